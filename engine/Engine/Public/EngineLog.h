// The Engine module's log categories.
#pragma once

#include "Logging/LogMacros.h"

DECLARE_LOG_CATEGORY_EXTERN(LogEngine, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogPhysics, Log, All);
// Spawning and destroying actors.
DECLARE_LOG_CATEGORY_EXTERN(LogSpawn, Log, All);
// Loading content: asset descriptors, blueprints, content values.
DECLARE_LOG_CATEGORY_EXTERN(LogContent, Log, All);
