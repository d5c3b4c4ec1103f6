#include "Physics/BroadPhase.h"

FBroadPhase::FBroadPhase(float FinestCellSize, int64 InMaxCellsPerBody) : MaxCellsPerBody(InMaxCellsPerBody)
{
    float CellSize = FinestCellSize;
    for (FSpatialHashGrid& Grid : Levels)
    {
        Grid.Init(CellSize);
        CellSize *= LevelScale;
    }
}

void FBroadPhase::ChooseCells(const FBox& Bounds, FBroadPhaseProxy& OutProxy) const
{
    for (int32 Level = 0; Level < NumLevels; ++Level)
    {
        OutProxy.Level = Level;
        OutProxy.Range = Levels[Level].RangeOf(Bounds);
        if (OutProxy.Range.HasAtMostCells(MaxCellsPerBody))
        {
            return;
        }
    }
    // The coarsest cells are over a kilometre wide; a body that still covers this many is no part of a level.
    constexpr int64 MaxCoarseCells = int64(1) << 20;
    checkf(OutProxy.Range.HasAtMostCells(MaxCoarseCells),
           TEXT("Collision body too large: bounds (%f, %f, %f) to (%f, %f, %f)"), Bounds.Min.X, Bounds.Min.Y,
           Bounds.Min.Z, Bounds.Max.X, Bounds.Max.Y, Bounds.Max.Z);
}

void FBroadPhase::Add(int32 Item, const FBox& Bounds, FBroadPhaseProxy& OutProxy)
{
    ChooseCells(Bounds, OutProxy);
    Levels[OutProxy.Level].Insert(Item, OutProxy.Range);
}

void FBroadPhase::Update(int32 Item, const FBox& Bounds, FBroadPhaseProxy& Proxy)
{
    FBroadPhaseProxy Next;
    ChooseCells(Bounds, Next);
    if (Next.Level != Proxy.Level)
    {
        Remove(Item, Proxy);
        Levels[Next.Level].Insert(Item, Next.Range);
    }
    else if (!(Next.Range == Proxy.Range))
    {
        Levels[Next.Level].Move(Item, Proxy.Range, Next.Range);
    }
    Proxy = Next;
}

void FBroadPhase::Remove(int32 Item, FBroadPhaseProxy& Proxy)
{
    if (Proxy.Level != INDEX_NONE)
    {
        Levels[Proxy.Level].Remove(Item, Proxy.Range);
        Proxy.Level = INDEX_NONE;
    }
}
