#pragma once

#include "HAL/Platform.h"

namespace ELogVerbosity
{
enum Type : uint8
{
    NoLogging = 0,
    Fatal,   // logged, then the process ends with a fatal error
    Error,
    Warning,
    Display,
    Log,
    Verbose,
    VeryVerbose,
    All = VeryVerbose
};

// "Fatal", "Error", "Warning", "Display", "Log", "Verbose" or "VeryVerbose".
const TCHAR* ToString(Type Verbosity);
} // namespace ELogVerbosity
