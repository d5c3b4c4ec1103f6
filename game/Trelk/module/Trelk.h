// The game module's common include: the engine's framework, components and object system, which every source of
// the game uses.
#pragma once

#include "Engine.h"
