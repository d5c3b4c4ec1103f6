/*
 * Ends the process after a failed assertion or a fatal error. Both entry points build one report
 * with the source position and pass it to EndWithFatalError, which logs it, flushes and aborts, so
 * neither returns.
 */
#include "Misc/AssertionMacros.h"

#include "Logging/LogMacros.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
[[noreturn]] void EndWithFatalError(const FString& Report)
{
    // Every device hears the report; standard error always shows it, even if a device fails.
    GLog->Serialize(*Report, ELogVerbosity::Fatal, TEXT("LogCore"));
    // abort need not flush the standard streams, so buffered output is written out first.
    std::fflush(stdout);
    std::fflush(stderr);
    std::abort();
}
} // namespace

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
    FString Message;
    // An assertion without a message passes a null or empty format, and the report then has just
    // its first line.
    if (Format && *Format)
    {
        va_list Args;
        va_start(Args, Format);
        Message = FString::PrintfV(Format, Args);
        va_end(Args);
    }
    FString Report = FString::Printf(TEXT("Assertion failed: %hs [File:%hs] [Line: %d]"), Expr, File, Line);
    if (!Message.IsEmpty())
    {
        Report += TEXT("\n");
        Report += Message;
    }
    EndWithFatalError(Report);
}

void FDebug::FatalError(const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Message = FString::PrintfV(Format, Args);
    va_end(Args);
    EndWithFatalError(FString::Printf(TEXT("Fatal error: [File:%hs] [Line: %d]\n%s"), File, Line, *Message));
}
