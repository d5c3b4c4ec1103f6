// FBroadPhase: finds the moving bodies whose bounds may meet a query, without looking at the others, and keeps
// up with them cheaply as they move.
//
// A few spatial hash grids of growing cell size: a body goes into the finest grid in which its bounds cover at
// most MaxCellsPerBody cells, so a character or a projectile sits in one to eight fine cells while an aggro sphere
// sits in a handful of coarse ones, and moving a large body touches few cells. Queries read every grid that holds
// bodies (usually one or two).
#pragma once

#include "Physics/SpatialHashGrid.h"

struct FBroadPhaseProxy
{
    int32 Level = INDEX_NONE;
    FCellRange Range;
};

class FBroadPhase
{
public:
    static constexpr int32 NumLevels = 4;
    // Each grid's cells are this many times wider than the previous grid's.
    static constexpr float LevelScale = 8.0f;

    FBroadPhase(float FinestCellSize, int64 InMaxCellsPerBody);

    void Add(int32 Item, const FBox& Bounds, FBroadPhaseProxy& OutProxy);
    void Update(int32 Item, const FBox& Bounds, FBroadPhaseProxy& Proxy);
    void Remove(int32 Item, FBroadPhaseProxy& Proxy);

    // Visit(Item) for the items filed in cells that Bounds touches (an item may come more than once).
    template <typename FVisit>
    void VisitBounds(const FBox& Bounds, FVisit&& Visit) const
    {
        for (const FSpatialHashGrid& Grid : Levels)
        {
            if (!Grid.IsEmpty())
            {
                Grid.VisitRange(Grid.RangeOf(Bounds), Visit);
            }
        }
    }
    // Visit(Item) for the items filed in cells that the ray crosses before Limit (see FSpatialHashGrid).
    template <typename FVisit>
    void VisitSegment(const FVector& Start, const FVector& Direction, float Length, const float& Limit,
                      FVisit&& Visit) const
    {
        for (const FSpatialHashGrid& Grid : Levels)
        {
            if (!Grid.IsEmpty())
            {
                Grid.VisitSegment(Start, Direction, Length, Limit, Visit);
            }
        }
    }

private:
    void ChooseCells(const FBox& Bounds, FBroadPhaseProxy& OutProxy) const;

    FSpatialHashGrid Levels[NumLevels];
    int64 MaxCellsPerBody;
};
