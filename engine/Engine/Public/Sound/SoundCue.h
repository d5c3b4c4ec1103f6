#pragma once

#include "Engine/SoundCue.h"
