// Tick settings of actors and components, and the input events the input system delivers.
#pragma once

#include "HAL/Platform.h"

// What a world tick updates. The world ticks everything (LEVELTICK_All); the other values exist for callers that
// pass them on.
enum ELevelTick
{
    LEVELTICK_TimeOnly = 0,
    LEVELTICK_ViewportsOnly = 1,
    LEVELTICK_All = 2,
    LEVELTICK_PauseTick = 3,
};

enum ETickingGroup
{
    TG_PrePhysics,
    TG_StartPhysics,
    TG_DuringPhysics,
    TG_EndPhysics,
    TG_PostPhysics,
    TG_PostUpdateWork,
    TG_MAX,
};

// Whether and how an actor or component is ticked. Only objects whose bCanEverTick is set are ever ticked; among
// those, the ones whose tick is enabled (bStartWithTickEnabled when play begins, SetTickFunctionEnable later).
struct FTickFunction
{
    ETickingGroup TickGroup = TG_PrePhysics;
    bool bCanEverTick = false;
    bool bStartWithTickEnabled = true;
    bool bTickEvenWhenPaused = false;

    void SetTickFunctionEnable(bool bInEnabled) { bTickEnabled = bInEnabled; }
    bool IsTickFunctionEnabled() const { return bTickEnabled; }
    // Sets the enabled state from bStartWithTickEnabled; the world calls it when the owner starts ticking.
    void ResetTickEnabled() { bTickEnabled = bStartWithTickEnabled; }
    // True when the world ticks the owner this frame.
    bool ShouldTick() const { return bCanEverTick && bTickEnabled; }

private:
    bool bTickEnabled = true;
};

struct FActorTickFunction : FTickFunction
{
};

struct FActorComponentTickFunction : FTickFunction
{
};

// The key events an action binding responds to.
enum EInputEvent
{
    IE_Pressed = 0,
    IE_Released = 1,
    IE_Repeat = 2,
    IE_DoubleClick = 3,
    IE_Axis = 4,
    IE_MAX = 5,
};
