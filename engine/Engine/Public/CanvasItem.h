#pragma once

#include "Engine/Canvas.h"
