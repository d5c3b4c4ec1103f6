// Globals that the executable's primary game module defines and the engine reads.
#pragma once

#include "HAL/Platform.h"

// The game's name, zero-terminated ("Trelk"): the engine's check of the project name at launch and the "%GAME%"
// part of its paths and configuration read it.
extern TCHAR GInternalGameName[64];
// False when the executable belongs to one game only.
extern bool GIsGameAgnosticExe;
