/*
 * Declares log categories that default to Log verbosity; each needs one DEFINE_LOG_CATEGORY in a
 * source file.
 */
#pragma once

#include "Logging/LogMacros.h"

DECLARE_LOG_CATEGORY_EXTERN(LogObj, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogClass, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogScript, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogGarbage, Log, All);
