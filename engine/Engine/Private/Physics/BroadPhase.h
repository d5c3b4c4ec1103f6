// FBroadPhase: finds the moving bodies whose bounds may meet a query, without looking at the others, and keeps
// up with them cheaply as they move.
//
// A few spatial hash grids of growing cell size. A body's own level is the finest grid in which its bounds cover
// at most MaxCellsPerBody cells (a character or a projectile sits in one to eight fine cells, an aggro sphere in a
// handful of coarse ones); it is filed in that grid and in every coarser one. A query picks its level the same way
// and reads the cells it covers in that grid, which hold every body of that level or finer, and the cells of the
// coarser grids for the bodies that belong to them. So a large query (an aggro sphere looking for characters)
// reads a few coarse cells instead of hundreds of fine ones, and a small one reads a few fine cells.
//
// A grid entry is the item with its own level, its object type and whether it blocks any channel in the low bits, so
// a query skips the entries it reads elsewhere, the bodies of types it does not care about and (for traces and
// sweeps, which stop only at blocking bodies) bodies that only overlap, without looking at their bodies. Traces and
// sweeps skip a whole level that holds no blocking body of its own (the aggro spheres' level).
#pragma once

#include "Physics/SpatialHashGrid.h"

class FBroadPhase
{
public:
    static constexpr int32 NumLevels = 4;
    // Each grid's cells are this many times wider than the previous grid's.
    static constexpr float LevelScale = 8.0f;
    static constexpr int32 LevelBits = 2;
    static constexpr int32 TypeBits = 5;
    static constexpr int32 BlocksBit = LevelBits + TypeBits;
    static constexpr int32 ItemShift = BlocksBit + 1;
    static_assert((1 << LevelBits) >= NumLevels);
    // Items are below 2^(31 - ItemShift).
    static constexpr int32 MaxItems = 1 << (31 - ItemShift);

    // Where a body is filed: its own level, its object type, whether it blocks any channel, and the cells it covers
    // in that grid and every coarser one.
    struct FProxy
    {
        int32 Level = INDEX_NONE;
        int32 ObjectType = 0;
        bool bBlocks = false;
        FCellRange Ranges[NumLevels];
    };

    FBroadPhase(float FinestCellSize, int64 InMaxCellsPerBody);

    // ObjectType is below 2^TypeBits; queries pass a mask of the object types they look for, and whether they look
    // for blocking bodies only.
    void Add(int32 Item, int32 ObjectType, bool bBlocks, const FBox& Bounds, FProxy& OutProxy);
    void Update(int32 Item, const FBox& Bounds, FProxy& Proxy);
    void Remove(int32 Item, FProxy& Proxy);

    // Visit(Item) for the items of the types in TypeMask (and blocking, when bBlockingOnly) filed in cells that
    // Bounds touches (an item may come more than once).
    template <typename FVisit>
    void VisitBounds(const FBox& Bounds, uint32 TypeMask, bool bBlockingOnly, FVisit&& Visit) const
    {
        // The query's own grid holds the bodies of its level and every finer one; each coarser grid is read for the
        // bodies whose own level it is.
        const int32 QueryLevel = ChooseLevel(Bounds);
        for (int32 Level = QueryLevel; Level < NumLevels; ++Level)
        {
            const int32 FinestOwn = Level == QueryLevel ? 0 : Level;
            int32 NumOwn = 0;
            for (int32 Own = FinestOwn; Own <= Level; ++Own)
            {
                NumOwn += CountOwn(Own, bBlockingOnly);
            }
            if (NumOwn > 0)
            {
                const FSpatialHashGrid& Grid = Levels[Level];
                Grid.VisitRange(Grid.RangeOf(Bounds),
                                [&](int32 Entry)
                                {
                                    if ((Entry & LevelMask) >= FinestOwn && Wants(Entry, TypeMask, bBlockingOnly))
                                    {
                                        Visit(ItemOf(Entry));
                                    }
                                });
            }
        }
    }
    // Visit(Item) for the items of the types in TypeMask (and blocking, when bBlockingOnly) filed in cells that the
    // ray crosses before Limit (see FSpatialHashGrid).
    template <typename FVisit>
    void VisitSegment(const FVector& Start, const FVector& Direction, float Length, const float& Limit, uint32 TypeMask,
                      bool bBlockingOnly, FVisit&& Visit) const
    {
        for (int32 Level = 0; Level < NumLevels; ++Level)
        {
            if (CountOwn(Level, bBlockingOnly) > 0)
            {
                Levels[Level].VisitSegment(Start, Direction, Length, Limit,
                                           [&](int32 Entry)
                                           {
                                               if ((Entry & LevelMask) == Level &&
                                                   Wants(Entry, TypeMask, bBlockingOnly))
                                               {
                                                   Visit(ItemOf(Entry));
                                               }
                                           });
            }
        }
    }

private:
    static constexpr int32 LevelMask = (1 << LevelBits) - 1;
    static constexpr int32 TypeMaskBits = (1 << TypeBits) - 1;

    static int32 MakeEntry(int32 Item, const FProxy& Proxy)
    {
        return (Item << ItemShift) | (int32(Proxy.bBlocks) << BlocksBit) | (Proxy.ObjectType << LevelBits) |
               Proxy.Level;
    }
    static int32 ItemOf(int32 Entry) { return Entry >> ItemShift; }
    static bool Wants(int32 Entry, uint32 TypeMask, bool bBlockingOnly)
    {
        return ((TypeMask >> ((Entry >> LevelBits) & TypeMaskBits)) & 1u) &&
               (!bBlockingOnly || ((Entry >> BlocksBit) & 1));
    }
    int32 CountOwn(int32 Level, bool bBlockingOnly) const
    {
        return bBlockingOnly ? NumOwnBlocking[Level] : NumOwnItems[Level];
    }

    // The finest level whose cells Bounds covers at most MaxCellsPerBody of (the coarsest when none).
    int32 ChooseLevel(const FBox& Bounds) const;
    // Fills the proxy's level and ranges for Bounds.
    void Place(const FBox& Bounds, FProxy& OutProxy) const;

    FSpatialHashGrid Levels[NumLevels];
    // How many items have each level as their own, and how many of those block any channel.
    int32 NumOwnItems[NumLevels] = {};
    int32 NumOwnBlocking[NumLevels] = {};
    int64 MaxCellsPerBody;
};

using FBroadPhaseProxy = FBroadPhase::FProxy;
