// FStaticGrid: the index of the bodies that never move (floors, walls, crates). Each body is filed in the cells of
// a dense grid over all their bounds that its own bounds touch; each cell lists its bodies together with what is
// tested first, and a cell's list lies next to its neighbour's along X, so a query turns most candidates away
// without reading anything but the lists of the cells it meets. Bodies that would cover too many cells (a floor
// under the whole level) are kept in a short list that every query reads instead.
//
// Bounds queries and traces read lists of their own. A bounds query's list holds each body's bounds. A trace's
// list holds what its bounds are worked out from, and is finer (traces are short, and the fewer bodies a cell holds
// the fewer a trace reads): a box whose axes are the world's (most level geometry) is kept as its centre and
// half-extents, all the exact test needs, so a trace reads nothing else of such a body unless it hits it; other
// boxes keep their axes in a table of their own, one cache line each, and are filed only in the cells of their
// bounds that their shape comes near (a wall turned across the grid would fill a square of them).
//
// The index is built in one go from all static bodies and rebuilt whenever one of them changes: loading a level
// adds its bodies before the first query, so that costs one build. Bodies that move belong in the moving
// broadphase.
#pragma once

#include "Physics/CellGrid.h"
#include "Physics/RayCast.h"

#include <cstddef>
#include <vector>

// The cells of one grid and which items each of them lists. Items are filed by their bounds; within a cell they
// keep the order given.
class FCellLists
{
public:
    // Files Items[I], whose bounds are Bounds[I], in cells FinestCellSize wide, or wider (by powers of two) where
    // the bounds of all would need more than MaxCells: in those of the cells its bounds touch for which
    // Files(I, Cell, CellSize) holds (asked for the cells of one item after another). OutCellEntries holds the
    // entries of each cell in turn (see ForEachCellEntry), OutLargeEntries the items whose bounds would touch more
    // than MaxCellsPerBody cells, in order.
    template <typename TEntry, typename FFiles>
    void Build(const TArray<FBox>& Bounds, const TArray<TEntry>& Items, float FinestCellSize, FFiles&& Files,
               TArray<TEntry>& OutCellEntries, TArray<TEntry>& OutLargeEntries);
    bool IsEmpty() const { return CellStart.IsEmpty(); }

    // Visit(Index) for the indexes in OutCellEntries of the entries of each cell that Box touches.
    template <typename FVisit>
    void ForEachEntryIn(const FBox& Box, FVisit&& Visit) const
    {
        FCellRange Range;
        if (IsEmpty() || !CellRangeOf(Box, InvCellSize).Intersect(Region, Range))
        {
            return;
        }
        Range.ForEachCell([&](const FCellCoord& Cell) { ForEachCellEntry(Cell, Visit); });
    }
    // Visit(Index) likewise for the cells that the ray crosses before Limit (see WalkCells).
    template <typename FVisit>
    void ForEachEntryAlong(const FBoundsRay& Ray, float Length, const float& Limit, FVisit&& Visit) const
    {
        if (!IsEmpty())
        {
            WalkCells(Ray, Length, Limit, CellSize, Region, RegionBounds,
                      [&](const FCellCoord& Cell) { ForEachCellEntry(Cell, Visit); });
        }
    }

private:
    // Cells held at most (the grid's cells grow for very large worlds), and the most cells one body may cover
    // before it goes into the list of large bodies.
    static constexpr int64 MaxCells = int64(1) << 20;
    static constexpr int64 MaxCellsPerBody = 4096;

    int32 CellIndex(const FCellCoord& Cell) const
    {
        return (Cell.X - Region.Min.X) + SizeX * ((Cell.Y - Region.Min.Y) + SizeY * (Cell.Z - Region.Min.Z));
    }
    template <typename FVisit>
    void ForEachCellEntry(const FCellCoord& Cell, FVisit& Visit) const
    {
        // Cell lies in Region (callers clip to it), so the starts are read without checks.
        const int32 Index = CellIndex(Cell);
        const int32* Starts = CellStart.GetData();
        for (int32 Entry = Starts[Index], End = Starts[Index + 1]; Entry < End; ++Entry)
        {
            Visit(Entry);
        }
    }

    float CellSize = 1.0f;
    float InvCellSize = 1.0f;
    FCellRange Region;
    FBox RegionBounds;
    int32 SizeX = 0;
    int32 SizeY = 0;
    // The entries of cell I are those from CellStart[I] to CellStart[I + 1] - 1.
    TArray<int32> CellStart;
};

class FStaticGrid
{
public:
    struct FEntry
    {
        FVector Min;
        FVector Max;
        int32 Item = INDEX_NONE;
        int32 ObjectType = 0;

        FBox GetBounds() const { return FBox(Min, Max); }
        bool Meets(const FBox& Box) const
        {
            return Min.X <= Box.Max.X && Box.Min.X <= Max.X && Min.Y <= Box.Max.Y && Box.Min.Y <= Max.Y &&
                   Min.Z <= Box.Max.Z && Box.Min.Z <= Max.Z;
        }
    };
    // What a trace reads of a body in a cell: the centre and reach its bounds are worked out from (so that a
    // world-aligned box needs nothing else), and where the rest of it is.
    struct FRayEntry
    {
        enum class EKind : uint8
        {
            // A box whose axes are exactly the world's: Reach is its half-extents, Index its slot.
            WorldAlignedBox,
            // Another box: Index is its place in the boxes (GetBox).
            Box,
            // A sphere or capsule: Index is its slot.
            Round
        };

        FVector Center;
        FVector Reach;
        int32 Index = INDEX_NONE;
        uint8 ObjectType = 0;
        EKind Kind = EKind::Round;

        // The bounds the scene files the body with: its shape's grown by CollisionTolerance::BoundsMargin, to the
        // bit (FBoundsRay::CrossesGrownBox works them out the same way).
        FVector GetMin() const { return Center - Reach - FVector(CollisionTolerance::BoundsMargin); }
        FVector GetMax() const { return Center + Reach + FVector(CollisionTolerance::BoundsMargin); }
    };
    static_assert(offsetof(FRayEntry, Reach) == offsetof(FRayEntry, Center) + sizeof(FVector),
                  "FBoundsRay::CrossesGrownBox reads Center and Reach as one block");
    // A box that is not world-aligned, with what a ray test reads of it, in one cache line.
    struct alignas(64) FRayBox
    {
        FVector Center;
        FVector HalfExtent;
        FVector Axes[3];
        int32 Item = INDEX_NONE;
    };

    // Replaces the contents with Items; within a cell they keep the order given. ShapeOf(Item) is the placed shape
    // of the body in slot Item, whose bounds grown by CollisionTolerance::BoundsMargin are the item's.
    template <typename FShapeOf>
    void Build(const TArray<FEntry>& Items, FShapeOf&& ShapeOf);
    const FRayBox& GetBox(int32 Index) const { return Boxes[Index]; }

    // Visit(Entry) for each entry of a cell that Box touches whose bounds meet Box (a body in several such cells
    // comes once per cell).
    template <typename FVisit>
    void VisitBounds(const FBox& Box, FVisit&& Visit) const;
    // Visit(RayEntry) for the entries of the large bodies, then for those of the cells that the ray (of unit
    // direction) crosses before Limit (see WalkCells); a body in several such cells comes once per cell.
    template <typename FVisit>
    void VisitSegment(const FBoundsRay& Ray, float Length, const float& Limit, FVisit&& Visit) const;

private:
    // Cell sizes, world units: about a room for bounds queries, and finer for traces.
    static constexpr float BoundsCellSize = 256.0f;
    static constexpr float RayCellSize = 128.0f;

    // Shapes[I] is the placed shape of Items[I].
    void BuildFrom(const TArray<FEntry>& Items, const TArray<const FCollisionCore*>& Shapes);

    FCellLists BoundsCells;
    // In BoundsCells' order.
    TArray<FEntry> Entries;
    TArray<FEntry> LargeBodies;
    FCellLists RayCells;
    TArray<FRayEntry> RayEntries;
    TArray<FRayEntry> LargeRayBodies;
    // Aligned to cache lines, which TArray does not offer.
    std::vector<FRayBox> Boxes;
};

template <typename FShapeOf>
void FStaticGrid::Build(const TArray<FEntry>& Items, FShapeOf&& ShapeOf)
{
    TArray<const FCollisionCore*> Shapes;
    Shapes.Reserve(Items.Num());
    for (const FEntry& Item : Items)
    {
        Shapes.Add(&ShapeOf(Item.Item));
    }
    BuildFrom(Items, Shapes);
}

template <typename FVisit>
void FStaticGrid::VisitBounds(const FBox& Box, FVisit&& Visit) const
{
    for (const FEntry& Entry : LargeBodies)
    {
        if (Entry.Meets(Box))
        {
            Visit(Entry);
        }
    }
    const FEntry* CellEntries = Entries.GetData();
    BoundsCells.ForEachEntryIn(Box,
                               [&](int32 Index)
                               {
                                   if (CellEntries[Index].Meets(Box))
                                   {
                                       Visit(CellEntries[Index]);
                                   }
                               });
}

template <typename FVisit>
void FStaticGrid::VisitSegment(const FBoundsRay& Ray, float Length, const float& Limit, FVisit&& Visit) const
{
    for (const FRayEntry& Entry : LargeRayBodies)
    {
        Visit(Entry);
    }
    const FRayEntry* CellEntries = RayEntries.GetData();
    RayCells.ForEachEntryAlong(Ray, Length, Limit, [&](int32 Index) { Visit(CellEntries[Index]); });
}
