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

int32 FBroadPhase::ChooseLevel(const FBox& Bounds) const
{
    for (int32 Level = 0; Level < NumLevels - 1; ++Level)
    {
        if (Levels[Level].RangeOf(Bounds).HasAtMostCells(MaxCellsPerBody))
        {
            return Level;
        }
    }
    return NumLevels - 1;
}

void FBroadPhase::Place(const FBox& Bounds, FProxy& OutProxy) const
{
    OutProxy.Level = ChooseLevel(Bounds);
    for (int32 Level = OutProxy.Level; Level < NumLevels; ++Level)
    {
        OutProxy.Ranges[Level] = Levels[Level].RangeOf(Bounds);
    }
    // The coarsest cells are over a kilometre wide; a body that still covers this many is no part of a level.
    constexpr int64 MaxCoarseCells = int64(1) << 20;
    const FCellRange& Coarsest = OutProxy.Ranges[NumLevels - 1];
    checkf(Coarsest.HasAtMostCells(MaxCoarseCells),
           TEXT("Collision body too large: bounds (%f, %f, %f) to (%f, %f, %f)"), Bounds.Min.X, Bounds.Min.Y,
           Bounds.Min.Z, Bounds.Max.X, Bounds.Max.Y, Bounds.Max.Z);
}

void FBroadPhase::Add(int32 Item, int32 ObjectType, bool bBlocks, const FBox& Bounds, FProxy& OutProxy)
{
    check(Item >= 0 && Item < MaxItems && ObjectType >= 0 && ObjectType <= TypeMaskBits);
    Place(Bounds, OutProxy);
    OutProxy.ObjectType = ObjectType;
    OutProxy.bBlocks = bBlocks;
    const int32 Entry = MakeEntry(Item, OutProxy);
    for (int32 Level = OutProxy.Level; Level < NumLevels; ++Level)
    {
        Levels[Level].Insert(Entry, OutProxy.Ranges[Level]);
    }
    ++NumOwnItems[OutProxy.Level];
    NumOwnBlocking[OutProxy.Level] += bBlocks ? 1 : 0;
}

void FBroadPhase::Update(int32 Item, const FBox& Bounds, FProxy& Proxy)
{
    FProxy Next;
    Place(Bounds, Next);
    if (Next.Level != Proxy.Level)
    {
        const int32 ObjectType = Proxy.ObjectType;
        const bool bBlocks = Proxy.bBlocks;
        Remove(Item, Proxy);
        Add(Item, ObjectType, bBlocks, Bounds, Proxy);
        return;
    }
    const int32 Entry = MakeEntry(Item, Proxy);
    for (int32 Level = Proxy.Level; Level < NumLevels; ++Level)
    {
        if (!(Next.Ranges[Level] == Proxy.Ranges[Level]))
        {
            Levels[Level].Move(Entry, Proxy.Ranges[Level], Next.Ranges[Level]);
            Proxy.Ranges[Level] = Next.Ranges[Level];
        }
    }
}

void FBroadPhase::Remove(int32 Item, FProxy& Proxy)
{
    if (Proxy.Level == INDEX_NONE)
    {
        return;
    }
    const int32 Entry = MakeEntry(Item, Proxy);
    for (int32 Level = Proxy.Level; Level < NumLevels; ++Level)
    {
        Levels[Level].Remove(Entry, Proxy.Ranges[Level]);
    }
    --NumOwnItems[Proxy.Level];
    NumOwnBlocking[Proxy.Level] -= Proxy.bBlocks ? 1 : 0;
    Proxy.Level = INDEX_NONE;
}
