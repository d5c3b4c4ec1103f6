// Checks and fatal errors. A failed check reports "Assertion failed: <expression>" with the file and line (and the
// message of checkf), sends it to the log, and ends the process with a non-zero status.
#pragma once

#include "HAL/Platform.h"

struct FDebug
{
    [[noreturn]] static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line,
                                          const TCHAR* Format = TEXT(""), ...);
    // Reports Message as a fatal error and ends the process.
    [[noreturn]] static void FatalError(const ANSICHAR* File, int32 Line, const TCHAR* Format, ...);
};

#define check(Expr)                                                                                                    \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(Expr)) [[unlikely]]                                                                                      \
        {                                                                                                              \
            FDebug::AssertFailed(#Expr, __FILE__, __LINE__);                                                           \
        }                                                                                                              \
    } while (0)

#define checkf(Expr, Format, ...)                                                                                      \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(Expr)) [[unlikely]]                                                                                      \
        {                                                                                                              \
            FDebug::AssertFailed(#Expr, __FILE__, __LINE__, Format, ##__VA_ARGS__);                                    \
        }                                                                                                              \
    } while (0)

#define verify(Expr) check(Expr)
#define checkSlow(Expr) check(Expr)
#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)

// An unconditional fatal error with a formatted message.
#define LowLevelFatalError(Format, ...) FDebug::FatalError(__FILE__, __LINE__, Format, ##__VA_ARGS__)
