// Cube-shaped cells of a uniform grid: their coordinates, ranges of them, and the walk of a ray through them.
// Cell (X, Y, Z) of a grid with cell size S covers [X*S, (X+1)*S) and so on along each axis.
#pragma once

#include "Containers/Array.h"
#include "Math/Box.h"
#include "Physics/RayCast.h"

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

struct FCellCoord
{
    int32 X = 0;
    int32 Y = 0;
    int32 Z = 0;

    int32& operator[](int32 Axis) { return Axis == 0 ? X : (Axis == 1 ? Y : Z); }
    int32 operator[](int32 Axis) const { return Axis == 0 ? X : (Axis == 1 ? Y : Z); }
    bool operator==(const FCellCoord& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
};

// The cells from Min to Max, both included.
struct FCellRange
{
    FCellCoord Min;
    FCellCoord Max;

    bool operator==(const FCellRange& Other) const { return Min == Other.Min && Max == Other.Max; }
    bool Contains(const FCellCoord& Cell) const
    {
        return Cell.X >= Min.X && Cell.X <= Max.X && Cell.Y >= Min.Y && Cell.Y <= Max.Y && Cell.Z >= Min.Z &&
               Cell.Z <= Max.Z;
    }
    // Whether the range holds at most Count cells (without overflowing on huge ranges).
    bool HasAtMostCells(int64 Count) const
    {
        const int64 Columns = int64(Max.X - Min.X + 1) * int64(Max.Y - Min.Y + 1);
        return Columns <= Count && int64(Max.Z - Min.Z + 1) <= Count / Columns;
    }
    // The cells of both ranges; false when they share none.
    bool Intersect(const FCellRange& Other, FCellRange& OutShared) const
    {
        for (int32 Axis = 0; Axis < 3; ++Axis)
        {
            OutShared.Min[Axis] = FMath::Max(Min[Axis], Other.Min[Axis]);
            OutShared.Max[Axis] = FMath::Min(Max[Axis], Other.Max[Axis]);
            if (OutShared.Min[Axis] > OutShared.Max[Axis])
            {
                return false;
            }
        }
        return true;
    }
    template <typename FFunction>
    void ForEachCell(FFunction&& Function) const
    {
        for (int32 Z = Min.Z; Z <= Max.Z; ++Z)
        {
            for (int32 Y = Min.Y; Y <= Max.Y; ++Y)
            {
                for (int32 X = Min.X; X <= Max.X; ++X)
                {
                    Function(FCellCoord{X, Y, Z});
                }
            }
        }
    }
};

// The cell that holds a world coordinate, for a grid whose cells are 1 / InvCellSize wide. Coordinates are kept
// well inside int32 whatever the input (NaN included), so ranges and their sizes cannot overflow.
inline int32 CellCoordinateOf(float World, float InvCellSize)
{
    constexpr float MaxCellCoordinate = float(1 << 28);
    const float Scaled = FMath::Clamp(World * InvCellSize, -MaxCellCoordinate, MaxCellCoordinate);
    const int32 Truncated = int32(Scaled);
    return Truncated - (Scaled < float(Truncated) ? 1 : 0); // floor
}

// The cells that Bounds touches (CellCoordinateOf of each corner coordinate). Every query and every move of a
// moving body asks for a few of these, so the six coordinates are worked out together where the instructions
// allow it, to the same results.
inline FCellRange CellRangeOf(const FBox& Bounds, float InvCellSize)
{
    FCellRange Range;
#if defined(__SSE2__)
    // Two loads of four floats that lie inside the box: (Min.X, Min.Y, Min.Z, Max.X) and (Min.Z, Max.X, Max.Y,
    // Max.Z). The clamp takes the lower bound last, so NaN comes out as the upper bound, as FMath::Clamp gives it.
    static_assert(offsetof(FBox, Max) == offsetof(FBox, Min) + sizeof(FVector), "Max follows Min");
    constexpr float MaxCellCoordinate = float(1 << 28);
    const __m128 Inv = _mm_set1_ps(InvCellSize);
    const __m128 High = _mm_set1_ps(MaxCellCoordinate);
    const __m128 Low = _mm_set1_ps(-MaxCellCoordinate);
    auto Floor = [&](const float* Four)
    {
        const __m128 Scaled = _mm_max_ps(_mm_min_ps(_mm_mul_ps(_mm_loadu_ps(Four), Inv), High), Low);
        const __m128i Truncated = _mm_cvttps_epi32(Scaled);
        // Minus one where truncation went up (negative fractions).
        const __m128 WentUp = _mm_cmplt_ps(Scaled, _mm_cvtepi32_ps(Truncated));
        return _mm_add_epi32(Truncated, _mm_castps_si128(WentUp));
    };
    alignas(16) int32 MinCells[4];
    alignas(16) int32 MaxCells[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(MinCells), Floor(&Bounds.Min.X));
    _mm_store_si128(reinterpret_cast<__m128i*>(MaxCells), Floor(&Bounds.Min.Z));
    Range.Min = FCellCoord{MinCells[0], MinCells[1], MinCells[2]};
    Range.Max = FCellCoord{MaxCells[1], MaxCells[2], MaxCells[3]};
#else
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        Range.Min[Axis] = CellCoordinateOf(Bounds.Min[Axis], InvCellSize);
        Range.Max[Axis] = CellCoordinateOf(Bounds.Max[Axis], InvCellSize);
    }
#endif
    return Range;
}

// The world box that the cells of Region cover.
FBox CellRegionBounds(const FCellRange& Region, float CellSize);

// Calls VisitCell(Cell) for the cells of Region that the ray Start + t*Direction (unit) crosses, in the order it
// crosses them, for 0 <= t <= Length; stops at the first cell that the ray enters beyond Limit, which VisitCell may
// lower as it goes. (Amanatides and Woo: step into whichever neighbouring cell the ray reaches first.)
template <typename FVisitCell>
void WalkCells(const FVector& Start, const FVector& Direction, float Length, const float& Limit, float CellSize,
               const FCellRange& Region, FVisitCell&& VisitCell);
// The same for a ray prepared already, with RegionBounds the CellRegionBounds of Region.
template <typename FVisitCell>
void WalkCells(const FBoundsRay& Ray, float Length, const float& Limit, float CellSize, const FCellRange& Region,
               const FBox& RegionBounds, FVisitCell&& VisitCell);

template <typename FVisitCell>
void WalkCells(const FVector& Start, const FVector& Direction, float Length, const float& Limit, float CellSize,
               const FCellRange& Region, FVisitCell&& VisitCell)
{
    WalkCells(FBoundsRay(Start, Direction), Length, Limit, CellSize, Region, CellRegionBounds(Region, CellSize),
              VisitCell);
}

template <typename FVisitCell>
void WalkCells(const FBoundsRay& Ray, float Length, const float& Limit, float CellSize, const FCellRange& Region,
               const FBox& RegionBounds, FVisitCell&& VisitCell)
{
    float Enter = 0.0f;
    if (!Ray.Enters(RegionBounds, Length, Enter))
    {
        return;
    }
    const FVector& Start = Ray.GetOrigin();
    const FVector& Direction = Ray.GetDirection();
    const FVector EntryPoint = Start + Direction * Enter;
    const float InvCellSize = 1.0f / CellSize;
    FCellCoord Cell;
    int32 Step[3];
    float NextBoundary[3];
    float BoundaryStep[3];
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        Cell[Axis] = FMath::Clamp(CellCoordinateOf(EntryPoint[Axis], InvCellSize), Region.Min[Axis], Region.Max[Axis]);
        // Which way the ray goes along the axis is as good as random from one ray to the next: worked out with
        // selects rather than jumps. Along an axis it does not move, the boundary is never reached.
        const bool bUp = Direction[Axis] > SMALL_NUMBER;
        const bool bMoves = bUp || Direction[Axis] < -SMALL_NUMBER;
        const float Divisor = bMoves ? Direction[Axis] : 1.0f;
        Step[Axis] = bMoves ? (bUp ? 1 : -1) : 0;
        const float Boundary = (float(Cell[Axis] + (bUp ? 1 : 0)) * CellSize - Start[Axis]) / Divisor;
        const float Across = (bUp ? CellSize : -CellSize) / Divisor;
        NextBoundary[Axis] = bMoves ? Boundary : BIG_NUMBER;
        BoundaryStep[Axis] = bMoves ? Across : 0.0f;
    }
    for (;;)
    {
        VisitCell(Cell);
        const int32 Axis = NextBoundary[0] < NextBoundary[1] ? (NextBoundary[0] < NextBoundary[2] ? 0 : 2)
                                                             : (NextBoundary[1] < NextBoundary[2] ? 1 : 2);
        // Leaving the region ends the walk too (below), so a ray from far away costs little.
        if (NextBoundary[Axis] > Length || NextBoundary[Axis] > Limit)
        {
            return;
        }
        Cell[Axis] += Step[Axis];
        if (Cell[Axis] < Region.Min[Axis] || Cell[Axis] > Region.Max[Axis])
        {
            return;
        }
        NextBoundary[Axis] += BoundaryStep[Axis];
    }
}
