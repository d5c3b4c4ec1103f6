/*
 * Defines the two log category objects that engine logging refers to.
 */
#include "EngineLog.h"

DEFINE_LOG_CATEGORY(LogEngine);
DEFINE_LOG_CATEGORY(LogPhysics);
