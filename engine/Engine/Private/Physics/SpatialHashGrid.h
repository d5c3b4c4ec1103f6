// FSpatialHashGrid: items (body slots) filed under every cube-shaped cell their bounds touch, the cells kept in a
// hash table keyed by cell coordinates, so that space without bodies costs nothing and a query reads only the
// cells it covers. Cells are never freed once made: a world whose bodies keep moving over the same ground stops
// allocating once every cell it uses exists.
//
// A cell lists its items in the order they arrived (removal swaps the last into the gap), so the order depends
// only on the sequence of operations; callers that merge results order them by body id anyway.
#pragma once

#include "Physics/CellGrid.h"

class FSpatialHashGrid
{
public:
    void Init(float InCellSize);
    float GetCellSize() const { return CellSize; }
    bool IsEmpty() const { return NumEntries == 0; }

    FCellRange RangeOf(const FBox& Bounds) const { return CellRangeOf(Bounds, InvCellSize); }
    void Insert(int32 Item, const FCellRange& Range);
    void Remove(int32 Item, const FCellRange& Range);
    // Files Item under To instead of From, touching only the cells that are in one range but not the other.
    void Move(int32 Item, const FCellRange& From, const FCellRange& To);

    // Calls Visit(Item) for every item of every cell in Range (an item in several cells is visited once per cell).
    template <typename FVisit>
    void VisitRange(const FCellRange& Range, FVisit&& Visit) const
    {
        FCellRange Clipped;
        if (NumEntries == 0 || !Range.Intersect(Occupied, Clipped))
        {
            return;
        }
        Clipped.ForEachCell([&](const FCellCoord& Coord) { VisitCell(Coord, Visit); });
    }

    // Calls Visit(Item) for the items of the cells that the ray Start + t*Direction (unit) crosses, in the order it
    // crosses them, for 0 <= t <= Length; stops at the first cell that the ray enters beyond Limit, which Visit
    // may lower as it finds hits.
    template <typename FVisit>
    void VisitSegment(const FVector& Start, const FVector& Direction, float Length, const float& Limit,
                      FVisit&& Visit) const;

private:
    // A slot of the table: a cell with its coordinates and items, or free (NumItems < 0). The first few items live
    // in the slot itself, so looking up a cell of a sparse world reads one slot (rarely the next few) and nothing
    // else; crowded cells keep the rest in Overflow.
    struct FCell
    {
        static constexpr int32 NumInline = 4;

        FCellCoord Coord;
        int32 NumItems = -1;
        int32 Inline[NumInline] = {};
        TArray<int32> Overflow;

        bool IsUsed() const { return NumItems >= 0; }
        int32 GetItem(int32 Index) const { return Index < NumInline ? Inline[Index] : Overflow[Index - NumInline]; }
        void Add(int32 Item);
        // Removes Item, moving the last item into its place.
        void Remove(int32 Item);
    };

    template <typename FVisit>
    void VisitCell(const FCellCoord& Coord, FVisit& Visit) const
    {
        const int32 Slot = FindSlot(Coord);
        if (Slot != INDEX_NONE)
        {
            // Items are visited where they lie, inline ones first: no index is checked twice.
            const FCell& Cell = Table.GetData()[Slot];
            const int32 NumInlineUsed = Cell.NumItems < FCell::NumInline ? Cell.NumItems : FCell::NumInline;
            for (int32 Index = 0; Index < NumInlineUsed; ++Index)
            {
                Visit(Cell.Inline[Index]);
            }
            const int32* Overflow = Cell.Overflow.GetData();
            for (int32 Index = 0, NumOverflow = Cell.NumItems - NumInlineUsed; Index < NumOverflow; ++Index)
            {
                Visit(Overflow[Index]);
            }
        }
    }
    // The table slot of the cell, or INDEX_NONE when the cell does not exist.
    int32 FindSlot(const FCellCoord& Coord) const;
    FCell& FindOrAddCell(const FCellCoord& Coord);
    void AddToCell(int32 Item, const FCellCoord& Coord);
    void RemoveFromCell(int32 Item, const FCellCoord& Coord);
    void Grow();

    float CellSize = 1.0f;
    float InvCellSize = 1.0f;
    // Open addressing with linear probing, a power of two long and at most half full.
    TArray<FCell> Table;
    int32 NumCells = 0;
    // Every cell that has ever held an item lies in Occupied (it grows, never shrinks).
    FCellRange Occupied;
    int64 NumEntries = 0;
};

template <typename FVisit>
void FSpatialHashGrid::VisitSegment(const FVector& Start, const FVector& Direction, float Length, const float& Limit,
                                    FVisit&& Visit) const
{
    if (NumEntries != 0)
    {
        WalkCells(Start, Direction, Length, Limit, CellSize, Occupied,
                  [&](const FCellCoord& Cell) { VisitCell(Cell, Visit); });
    }
}
