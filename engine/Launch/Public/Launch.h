// The Launch module: the engine's start-up, the project file, levels, and the watching and tracing of a played world.
#pragma once

#include "LaunchEngineLoop.h"
#include "LevelLoader.h"
#include "PlayMonitor.h"
#include "PlayTrace.h"
#include "ProjectDescriptor.h"
