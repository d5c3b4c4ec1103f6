/*
 * Keeps a list of debug lines for each world in one store shared by the whole process. Drawing
 * appends to a world's list, ticking ages the lines and drops the expired ones, and clearing
 * removes the world's entry. The key is a plain world pointer, so an entry stays until
 * ClearDebugLines is called for that world.
 */
#include "DrawDebugHelpers.h"

namespace
{
TMap<const UWorld*, TArray<FDebugLine>>& GetDebugLineStore()
{
    // The map is made on first use and not deleted, so it outlives static destruction at exit.
    static TMap<const UWorld*, TArray<FDebugLine>>* Store = new TMap<const UWorld*, TArray<FDebugLine>>();
    return *Store;
}
} // namespace

void DrawDebugLine(const UWorld* InWorld, const FVector& LineStart, const FVector& LineEnd, const FColor& Color,
                   bool bPersistentLines, float LifeTime, uint8 DepthPriority, float Thickness)
{
    if (!InWorld)
    {
        return;
    }
    FDebugLine Line;
    Line.Start = LineStart;
    Line.End = LineEnd;
    Line.Color = Color;
    Line.bPersistent = bPersistentLines;
    Line.RemainingLifeTime = LifeTime;
    // A persistent line with lifetime -1 stays until cleared, while a persistent one with lifetime
    // 2 expires after two seconds.
    Line.bForever = bPersistentLines && LifeTime < 0.0f;
    Line.DepthPriority = DepthPriority;
    Line.Thickness = Thickness;
    GetDebugLineStore().FindOrAdd(InWorld).Add(Line);
}

const TArray<FDebugLine>& GetDebugLines(const UWorld* InWorld)
{
    // A world without lines gets an empty entry here. The reference points into the map, so do not
    // hold it while worlds are added or removed.
    return GetDebugLineStore().FindOrAdd(InWorld);
}

void TickDebugLines(const UWorld* InWorld, float DeltaSeconds)
{
    TArray<FDebugLine>* Lines = GetDebugLineStore().Find(InWorld);
    if (!Lines)
    {
        return;
    }
    for (FDebugLine& Line : *Lines)
    {
        Line.RemainingLifeTime -= DeltaSeconds;
    }
    // Persistent lines with a negative lifetime last for ever; other lines last their lifetime, at least a frame.
    Lines->RemoveAll([](const FDebugLine& Line) { return !Line.bForever && Line.RemainingLifeTime <= 0.0f; });
}

void ClearDebugLines(const UWorld* InWorld)
{
    GetDebugLineStore().Remove(InWorld);
}
