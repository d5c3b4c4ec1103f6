/*
 * Formats log messages and hands them to standard error and to the registered output devices. Logf
 * turns its arguments into text and passes it to GLog, where Serialize prints it if it is severe
 * enough and then calls the devices in turn. A fatal message goes through FDebug::FatalError
 * instead, which reports it through the same Serialize and ends the process.
 */
#include "Logging/LogMacros.h"

#include "Misc/AssertionMacros.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

DEFINE_LOG_CATEGORY(LogTemp);
DEFINE_LOG_CATEGORY(LogCore);

const TCHAR* ELogVerbosity::ToString(Type Verbosity)
{
    switch (Verbosity)
    {
        case Fatal:
            return TEXT("Fatal");
        case Error:
            return TEXT("Error");
        case Warning:
            return TEXT("Warning");
        case Display:
            return TEXT("Display");
        case Log:
            return TEXT("Log");
        case Verbose:
            return TEXT("Verbose");
        case VeryVerbose:
            return TEXT("VeryVerbose");
        default:
            return TEXT("NoLogging");
    }
}

FOutputDeviceRedirector* GetGlobalLogSingleton()
{
    // Built on the first call, so static initialisers elsewhere can log before this file's own
    // globals are set up.
    static FOutputDeviceRedirector Singleton;
    return &Singleton;
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* Device)
{
    // Null and already listed devices are ignored, so a device hears a message once. Only the
    // pointer is kept: remove a device before destroying it.
    if (Device && std::find(Devices.begin(), Devices.end(), Device) == Devices.end())
    {
        Devices.push_back(Device);
    }
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* Device)
{
    Devices.erase(std::remove(Devices.begin(), Devices.end(), Device), Devices.end());
}

void FOutputDeviceRedirector::Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category)
{
    // Smaller values are more severe: with a threshold of Warning, Error prints and Log does not.
    // Fatal prints whatever the threshold.
    if (Verbosity <= StdErrVerbosity || Verbosity == ELogVerbosity::Fatal)
    {
        // "Category: Verbosity: Message", leaving out the verbosity for plain log lines.
        const FString Line = (Verbosity == ELogVerbosity::Log || Verbosity == ELogVerbosity::Display)
                                 ? FString::Printf(TEXT("%s: %s"), Category, Message)
                                 : FString::Printf(TEXT("%s: %s: %s"), Category, ELogVerbosity::ToString(Verbosity),
                                                   Message);
        std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(*Line));
        std::fflush(stderr);
    }
    // A device may remove itself while it is called; iterate over a copy.
    const std::vector<FOutputDevice*> Snapshot = Devices;
    for (FOutputDevice* Device : Snapshot)
    {
        Device->Serialize(Message, Verbosity, Category);
    }
}

bool FScopedLogCapture::Contains(const FString& Text) const
{
    return Count(Text) > 0;
}

int32 FScopedLogCapture::Count(const FString& Text) const
{
    int32 Result = 0;
    for (const FLine& Line : Lines)
    {
        // Counts lines, not occurrences: a line holding the text twice adds one.
        if (Line.Message.Contains(Text))
        {
            ++Result;
        }
    }
    return Result;
}

void FMsg::Logf(const ANSICHAR* File, int32 Line, const TCHAR* Category, ELogVerbosity::Type Verbosity,
                const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    const FString Message = FString::PrintfV(Format, Args);
    va_end(Args);
    if (Verbosity == ELogVerbosity::Fatal)
    {
        // The text is already formatted, so it goes through "%s"; otherwise a percent sign in it
        // would be read as a format. This call does not return.
        FDebug::FatalError(File, Line, TEXT("%s"), *Message);
    }
    GLog->Serialize(*Message, Verbosity, Category);
}
