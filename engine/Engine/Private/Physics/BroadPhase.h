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
// Bodies that block some channel and bodies that only overlap (triggers, aggro spheres) are filed in grids of
// their own: traces and sweeps, which stop only at blocking bodies, never read the others, and an overlap query
// reads the overlap-only grids only where they hold bodies of a type it looks for (an aggro sphere looking for
// pawns reads none of the other aggro spheres). Each grid's levels keep which object types have bodies of their
// own there, so a query skips a grid that holds none it cares about. A grid entry is the item with its own level
// and object type in the low bits, so a query skips the entries it reads elsewhere and the bodies of types it does
// not care about without looking at their bodies.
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
    static constexpr int32 NumTypes = 1 << TypeBits;
    static constexpr int32 ItemShift = LevelBits + TypeBits;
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
        // The grids to read are listed first and their cells asked for, then read in the same order.
        struct FRead
        {
            const FSpatialHashGrid* Grid;
            int32 FinestOwn;
            FCellRange Range;
        };
        FRead Reads[NumLevels * NumFilings];
        int32 NumReads = 0;
        FCellRange Range;
        const int32 QueryLevel = ChooseLevel(Bounds, Range);
        for (int32 Level = QueryLevel; Level < NumLevels; ++Level)
        {
            const int32 FinestOwn = Level == QueryLevel ? 0 : Level;
            bool bRangeKnown = Level == QueryLevel;
            for (int32 Filing = 0; Filing < (bBlockingOnly ? 1 : NumFilings); ++Filing)
            {
                uint32 Types = 0;
                for (int32 Own = FinestOwn; Own <= Level; ++Own)
                {
                    Types |= OwnTypes[Filing][Own];
                }
                if ((Types & TypeMask) == 0)
                {
                    continue;
                }
                const FSpatialHashGrid& Grid = Grids[Filing][Level];
                if (!bRangeKnown)
                {
                    Range = Grid.RangeOf(Bounds);
                    bRangeKnown = true;
                }
                Grid.PrefetchRange(Range);
                Reads[NumReads++] = FRead{&Grid, FinestOwn, Range};
            }
        }
        for (int32 Read = 0; Read < NumReads; ++Read)
        {
            const int32 FinestOwn = Reads[Read].FinestOwn;
            Reads[Read].Grid->VisitRange(Reads[Read].Range,
                                         [&](int32 Entry)
                                         {
                                             if ((Entry & LevelMask) >= FinestOwn && HasType(Entry, TypeMask))
                                             {
                                                 Visit(ItemOf(Entry));
                                             }
                                         });
        }
    }
    // Visit(Item) for the items of the types in TypeMask (and blocking, when bBlockingOnly) filed in cells that the
    // ray crosses before Limit (see FSpatialHashGrid).
    template <typename FVisit>
    void VisitSegment(const FVector& Start, const FVector& Direction, float Length, const float& Limit, uint32 TypeMask,
                      bool bBlockingOnly, FVisit&& Visit) const
    {
        for (int32 Filing = 0; Filing < (bBlockingOnly ? 1 : NumFilings); ++Filing)
        {
            for (int32 Level = 0; Level < NumLevels; ++Level)
            {
                if (OwnTypes[Filing][Level] & TypeMask)
                {
                    Grids[Filing][Level].VisitSegment(Start, Direction, Length, Limit,
                                                      [&](int32 Entry)
                                                      {
                                                          if ((Entry & LevelMask) == Level && HasType(Entry, TypeMask))
                                                          {
                                                              Visit(ItemOf(Entry));
                                                          }
                                                      });
                }
            }
        }
    }

private:
    // Which grids a body is filed in: those of the bodies that block some channel come first, so that a query for
    // blocking bodies reads the first only.
    static constexpr int32 BlockingFiling = 0;
    static constexpr int32 OverlapOnlyFiling = 1;
    static constexpr int32 NumFilings = 2;
    static constexpr int32 LevelMask = (1 << LevelBits) - 1;
    static constexpr int32 TypeMaskBits = NumTypes - 1;

    static int32 FilingOf(const FProxy& Proxy) { return Proxy.bBlocks ? BlockingFiling : OverlapOnlyFiling; }
    static int32 MakeEntry(int32 Item, const FProxy& Proxy)
    {
        return (Item << ItemShift) | (Proxy.ObjectType << LevelBits) | Proxy.Level;
    }
    static int32 ItemOf(int32 Entry) { return Entry >> ItemShift; }
    static bool HasType(int32 Entry, uint32 TypeMask)
    {
        return (TypeMask >> ((Entry >> LevelBits) & TypeMaskBits)) & 1u;
    }

    // The finest level whose cells Bounds covers at most MaxCellsPerBody of (the coarsest when none), and the
    // cells it covers there.
    int32 ChooseLevel(const FBox& Bounds, FCellRange& OutRange) const
    {
        for (int32 Level = 0; Level < NumLevels - 1; ++Level)
        {
            OutRange = Grids[BlockingFiling][Level].RangeOf(Bounds);
            if (OutRange.HasAtMostCells(MaxCellsPerBody))
            {
                return Level;
            }
        }
        OutRange = Grids[BlockingFiling][NumLevels - 1].RangeOf(Bounds);
        return NumLevels - 1;
    }
    // Fills the proxy's level and ranges for Bounds.
    void Place(const FBox& Bounds, FProxy& OutProxy) const;
    // Counts a body in or out of its own level's types.
    void CountOwn(const FProxy& Proxy, int32 Change);

    // By filing, then level.
    FSpatialHashGrid Grids[NumFilings][NumLevels];
    // How many items of each object type have each level of each filing as their own, and the types of which there
    // are any, one bit each.
    int32 NumOwn[NumFilings][NumLevels][NumTypes] = {};
    uint32 OwnTypes[NumFilings][NumLevels] = {};
    int64 MaxCellsPerBody;
};

using FBroadPhaseProxy = FBroadPhase::FProxy;
