// FPlayMonitor: watches a played world and reports, at the end of every frame (after the actors ticked and the
// displays were drawn, before destroyed actors leave the level), what happened in that frame: the actors that were
// spawned, those that were destroyed, the on-screen messages that appeared and the warnings and errors logged.
// The trace and the program's summary are built from these reports.
//
// The first report also holds what happened between attaching and the first frame (what starting play spawned)
// and every warning or error logged since the monitor was made.
#pragma once

#include "CoreUObject.h"
#include "Engine/Engine.h"

#include <functional>
#include <unordered_set>
#include <vector>

class AActor;
class UWorld;

struct FPlayLogLine
{
    FString Message;
    ELogVerbosity::Type Verbosity = ELogVerbosity::Warning;
    FString Category;
};

// One frame's events. The actors are valid while the report is handed out (destroyed ones are pending kill but
// still in memory); lists keep the world's actor order.
struct FPlayFrameEvents
{
    TArray<AActor*> Spawned;
    TArray<AActor*> Destroyed;
    TArray<FScreenMessageString> Messages;
    TArray<FPlayLogLine> LogLines;

    void Reset();
};

class LAUNCH_API FPlayMonitor : public FOutputDevice
{
public:
    using FFrameListener = std::function<void(UWorld& World, const FPlayFrameEvents& Events)>;

    // Starts collecting warnings and errors from the log.
    FPlayMonitor();
    ~FPlayMonitor() override;
    FPlayMonitor(const FPlayMonitor&) = delete;
    FPlayMonitor& operator=(const FPlayMonitor&) = delete;

    // Watches World from now on: the actors it holds now (the placed ones) are not spawns.
    void Attach(UWorld* World);
    void Detach();
    // Listeners are called in the order they were added, once per frame.
    void AddListener(FFrameListener Listener);

    void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category) override;

private:
    void OnEndOfFrame(UWorld* World, float DeltaSeconds);

    TWeakObjectPtr<UWorld> WatchedWorld;
    int32 HookHandle = 0;
    // The live actors seen so far.
    std::unordered_set<const AActor*> Known;
    FPlayFrameEvents Events;
    std::vector<FFrameListener> Listeners;
};
