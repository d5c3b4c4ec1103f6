#include "PlayMonitor.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

void FPlayFrameEvents::Reset()
{
    Spawned.Reset();
    Destroyed.Reset();
    Messages.Reset();
    LogLines.Reset();
}

FPlayMonitor::FPlayMonitor()
{
    GLog->AddOutputDevice(this);
}

FPlayMonitor::~FPlayMonitor()
{
    Detach();
    GLog->RemoveOutputDevice(this);
}

void FPlayMonitor::Attach(UWorld* World)
{
    Detach();
    if (!World)
    {
        return;
    }
    WatchedWorld = World;
    for (const AActor* Actor : World->GetActors())
    {
        if (Actor && !Actor->IsPendingKill())
        {
            Known.insert(Actor);
        }
    }
    HookHandle = World->AddFrameHook(EWorldFramePhase::EndOfFrame,
                                     FWorldFrameHook::CreateRaw(this, &FPlayMonitor::OnEndOfFrame));
}

void FPlayMonitor::Detach()
{
    // A destroyed world took its hooks with it.
    if (UWorld* World = WatchedWorld.Get())
    {
        World->RemoveFrameHook(HookHandle);
    }
    WatchedWorld.Reset();
    Known.clear();
}

void FPlayMonitor::AddListener(FFrameListener Listener)
{
    Listeners.push_back(std::move(Listener));
}

void FPlayMonitor::Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category)
{
    if (Verbosity != ELogVerbosity::NoLogging && Verbosity <= ELogVerbosity::Warning)
    {
        Events.LogLines.Add(FPlayLogLine{FString(Message), Verbosity, FString(Category)});
    }
}

void FPlayMonitor::OnEndOfFrame(UWorld* World, float DeltaSeconds)
{
    for (AActor* Actor : World->GetActors())
    {
        if (!Actor)
        {
            continue;
        }
        const bool bKnown = Known.count(Actor) != 0;
        if (!bKnown)
        {
            // Spawned since the last report (and maybe destroyed again within the frame).
            Events.Spawned.Add(Actor);
        }
        if (Actor->IsPendingKill())
        {
            Events.Destroyed.Add(Actor);
            Known.erase(Actor);
        }
        else if (!bKnown)
        {
            Known.insert(Actor);
        }
    }
    if (GEngine)
    {
        // A message has been aged once, by this frame's step, when it appeared during this frame (or after the
        // previous report); older ones have been aged more.
        for (const FScreenMessageString& Message : GEngine->GetOnScreenDebugMessages())
        {
            if (Message.CurrentTimeDisplayed <= DeltaSeconds)
            {
                Events.Messages.Add(Message);
            }
        }
    }
    for (const FFrameListener& Listener : Listeners)
    {
        Listener(*World, Events);
    }
    Events.Reset();
}
