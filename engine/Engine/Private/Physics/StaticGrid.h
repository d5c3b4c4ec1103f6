// FStaticGrid: the index of the bodies that never move (floors, walls, crates). One dense grid over their common
// bounds; each cell lists its bodies together with their bounds, and a cell's list lies next to its neighbour's
// along X, so a trace turns most candidates away without reading anything but the lists of the cells it walks
// through. Bodies that would cover too many cells (a floor under the whole level) are kept in a short list that
// every query reads instead.
//
// The index is built in one go from all static bodies and rebuilt whenever one of them changes: loading a level
// adds its bodies before the first query, so that costs one build. Bodies that move belong in the moving
// broadphase.
#pragma once

#include "Physics/CellGrid.h"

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

    // Replaces the contents with Items; within a cell they keep the order given.
    void Build(const TArray<FEntry>& Items);

    // Visit(Entry) for each entry of a cell that Box touches whose bounds meet Box (a body in several such cells
    // comes once per cell).
    template <typename FVisit>
    void VisitBounds(const FBox& Box, FVisit&& Visit) const;
    // Visit(Entry) for the entries of the cells that the ray crosses before Limit (see WalkCells), and for the
    // entries of the large bodies.
    template <typename FVisit>
    void VisitSegment(const FVector& Start, const FVector& Direction, float Length, const float& Limit,
                      FVisit&& Visit) const;

private:
    // Cells held at most (the grid's cells grow for very large worlds), and the most cells one body may cover
    // before it goes into the list of large bodies.
    static constexpr int64 MaxCells = int64(1) << 20;
    static constexpr int64 MaxCellsPerBody = 4096;
    static constexpr float FinestCellSize = 256.0f;

    FCellRange RangeOf(const FBox& Bounds) const;
    int32 CellIndex(const FCellCoord& Cell) const
    {
        return (Cell.X - Region.Min.X) + SizeX * ((Cell.Y - Region.Min.Y) + SizeY * (Cell.Z - Region.Min.Z));
    }
    template <typename FVisit>
    void VisitCellEntries(const FCellCoord& Cell, FVisit& Visit) const
    {
        // Cell lies in Region (callers clip to it), so the starts and entries are read without checks.
        const int32 Index = CellIndex(Cell);
        const int32* Starts = CellStart.GetData();
        const FEntry* CellEntries = Entries.GetData();
        for (int32 Entry = Starts[Index], End = Starts[Index + 1]; Entry < End; ++Entry)
        {
            Visit(CellEntries[Entry]);
        }
    }

    float CellSize = FinestCellSize;
    float InvCellSize = 1.0f / FinestCellSize;
    FCellRange Region;
    int32 SizeX = 0;
    int32 SizeY = 0;
    // The entries of cell I are Entries[CellStart[I]] to Entries[CellStart[I + 1] - 1].
    TArray<int32> CellStart;
    TArray<FEntry> Entries;
    TArray<FEntry> LargeBodies;
};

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
    FCellRange Range;
    if (CellStart.IsEmpty() || !RangeOf(Box).Intersect(Region, Range))
    {
        return;
    }
    auto VisitMeeting = [&](const FEntry& Entry)
    {
        if (Entry.Meets(Box))
        {
            Visit(Entry);
        }
    };
    Range.ForEachCell([&](const FCellCoord& Cell) { VisitCellEntries(Cell, VisitMeeting); });
}

template <typename FVisit>
void FStaticGrid::VisitSegment(const FVector& Start, const FVector& Direction, float Length, const float& Limit,
                               FVisit&& Visit) const
{
    for (const FEntry& Entry : LargeBodies)
    {
        Visit(Entry);
    }
    if (!CellStart.IsEmpty())
    {
        WalkCells(Start, Direction, Length, Limit, CellSize, Region,
                  [&](const FCellCoord& Cell) { VisitCellEntries(Cell, Visit); });
    }
}
