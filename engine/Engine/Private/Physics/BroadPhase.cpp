/*
 * Files each body in its own level's grid and every coarser one, and keeps that filing current as
 * the body moves or leaves. Place works out the level and cell ranges without changing the grids;
 * Add, Update and Remove then apply them to one filing. The proxy records what was inserted, so
 * later calls for an item need that same proxy.
 */
#include "Physics/BroadPhase.h"

FBroadPhase::FBroadPhase(float FinestCellSize, int64 InMaxCellsPerBody) : MaxCellsPerBody(InMaxCellsPerBody)
{
    // Both filings get the same cell sizes, so ranges worked out from the blocking grids hold for
    // the overlap-only ones too.
    for (FSpatialHashGrid(&Filing)[NumLevels] : Grids)
    {
        float CellSize = FinestCellSize;
        for (FSpatialHashGrid& Grid : Filing)
        {
            Grid.Init(CellSize);
            CellSize *= LevelScale;
        }
    }
}

void FBroadPhase::Place(const FBox& Bounds, FProxy& OutProxy) const
{
    FCellRange OwnRange;
    OutProxy.Level = ChooseLevel(Bounds, OwnRange);
    OutProxy.Ranges[OutProxy.Level] = OwnRange;
    for (int32 Level = OutProxy.Level + 1; Level < NumLevels; ++Level)
    {
        OutProxy.Ranges[Level] = Grids[BlockingFiling][Level].RangeOf(Bounds);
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
    // Needs the level and type set above: item 3 of type 2 at level 1 packs to 3 * 128 + 2 * 4 + 1
    // = 393.
    const int32 Entry = MakeEntry(Item, OutProxy);
    FSpatialHashGrid* Filing = Grids[FilingOf(OutProxy)];
    for (int32 Level = OutProxy.Level; Level < NumLevels; ++Level)
    {
        Filing[Level].Insert(Entry, OutProxy.Ranges[Level]);
    }
    CountOwn(OutProxy, 1);
}

void FBroadPhase::CountOwn(const FProxy& Proxy, int32 Change)
{
    const int32 FilingIndex = FilingOf(Proxy);
    int32& Count = NumOwn[FilingIndex][Proxy.Level][Proxy.ObjectType];
    Count += Change;
    const uint32 Bit = 1u << Proxy.ObjectType;
    uint32& Types = OwnTypes[FilingIndex][Proxy.Level];
    // The bit stays until the last body of the type goes, since queries skip a grid by it.
    Types = Count > 0 ? (Types | Bit) : (Types & ~Bit);
}

void FBroadPhase::Update(int32 Item, const FBox& Bounds, FProxy& Proxy)
{
    FProxy Next;
    Place(Bounds, Next);
    // The level is part of the entry, so a new one means refiling in every grid.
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
            Grids[FilingOf(Proxy)][Level].Move(Entry, Proxy.Ranges[Level], Next.Ranges[Level]);
            Proxy.Ranges[Level] = Next.Ranges[Level];
        }
    }
}

void FBroadPhase::Remove(int32 Item, FProxy& Proxy)
{
    // Already removed or never added, so nothing is filed.
    if (Proxy.Level == INDEX_NONE)
    {
        return;
    }
    const int32 Entry = MakeEntry(Item, Proxy);
    FSpatialHashGrid* Filing = Grids[FilingOf(Proxy)];
    for (int32 Level = Proxy.Level; Level < NumLevels; ++Level)
    {
        Filing[Level].Remove(Entry, Proxy.Ranges[Level]);
    }
    // Must come before the reset below, as the count is indexed by Level.
    CountOwn(Proxy, -1);
    Proxy.Level = INDEX_NONE;
}
