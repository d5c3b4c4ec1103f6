#pragma once

#include "Engine/SoundBase.h"
