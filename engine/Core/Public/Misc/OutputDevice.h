// Output devices receive log lines. GLog sends every line to standard error (unless switched off) and to each
// device added to it, which is how tests and the program capture what the engine reports.
#pragma once

#include "Containers/UnrealString.h"
#include "Logging/LogVerbosity.h"

#include <vector>

class FOutputDevice
{
public:
    virtual ~FOutputDevice() = default;
    // One finished line: the message without a trailing newline, its verbosity and its category name.
    virtual void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category) = 0;
};

class FOutputDeviceRedirector : public FOutputDevice
{
public:
    void AddOutputDevice(FOutputDevice* Device);
    void RemoveOutputDevice(FOutputDevice* Device);
    // Standard error shows lines of this verbosity or more severe (default: every line).
    void SetStdErrVerbosity(ELogVerbosity::Type Verbosity) { StdErrVerbosity = Verbosity; }
    ELogVerbosity::Type GetStdErrVerbosity() const { return StdErrVerbosity; }

    void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category) override;

private:
    std::vector<FOutputDevice*> Devices;
    ELogVerbosity::Type StdErrVerbosity = ELogVerbosity::All;
};

// The global log, created on first use.
FOutputDeviceRedirector* GetGlobalLogSingleton();
#define GLog (GetGlobalLogSingleton())

// Collects every line logged while it exists; for tests and tools.
class FScopedLogCapture : public FOutputDevice
{
public:
    struct FLine
    {
        FString Message;
        ELogVerbosity::Type Verbosity;
        FString Category;
    };

    FScopedLogCapture() { GLog->AddOutputDevice(this); }
    ~FScopedLogCapture() override { GLog->RemoveOutputDevice(this); }
    FScopedLogCapture(const FScopedLogCapture&) = delete;
    FScopedLogCapture& operator=(const FScopedLogCapture&) = delete;

    void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category) override
    {
        Lines.push_back({FString(Message), Verbosity, FString(Category)});
    }
    // True when a captured line contains Text.
    bool Contains(const FString& Text) const;
    int32 Count(const FString& Text) const;

    std::vector<FLine> Lines;
};
