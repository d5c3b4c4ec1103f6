// FSpatialHashGrid: items (body slots) filed under every cube-shaped cell their bounds touch, the cells kept in a
// hash table keyed by cell coordinates, so that space without bodies costs nothing and a query reads only the
// cells it covers. Cells are never freed once made: a world whose bodies keep moving over the same ground stops
// allocating once every cell it uses exists.
//
// Which cells hold items is kept in a bitmap too, while the occupied cells lie in a region small enough for one: a
// lookup of an empty cell (most of those that a trace or a sweep crosses) reads one bit of a small array instead of
// a table slot that is rarely in the cache.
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
    // Asks for the table slots of the cells in Range that hold items, ahead of a VisitRange of it: a query that
    // reads cells of several grids asks for all of them first, so that their cache misses overlap.
    void PrefetchRange(const FCellRange& Range) const
    {
        FCellRange Clipped;
        if (NumEntries == 0 || !Range.Intersect(Occupied, Clipped))
        {
            return;
        }
        const FCell* Cells = Table.GetData();
        const uint32 Mask = uint32(Table.Num() - 1);
        Clipped.ForEachCell(
            [&](const FCellCoord& Coord)
            {
                if (!bHasItemBits || HasItemBit(Coord))
                {
                    __builtin_prefetch(&Cells[HashCell(Coord) & Mask]);
                }
            });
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
    // else; crowded cells keep the rest in Overflow. A slot is one cache line long, and a large table's storage
    // starts on a line, so a slot is one line read.
    struct FCell
    {
        static constexpr int32 NumInline = 8;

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
    static_assert(sizeof(FCell) == FMemory::CacheLineBytes, "a table slot is one cache line long");

    // Coord lies in Occupied.
    template <typename FVisit>
    void VisitCell(const FCellCoord& Coord, FVisit& Visit) const
    {
        if (bHasItemBits && !HasItemBit(Coord))
        {
            return;
        }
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
    // Neighbouring cells must spread over the whole table (its index is the low bits), so the coordinates are mixed
    // thoroughly: a sum with large odd factors, then a 64-bit finaliser.
    static uint32 HashCell(const FCellCoord& Coord)
    {
        uint64 Hash = uint64(uint32(Coord.X)) * 0x9E3779B97F4A7C15ull +
                      uint64(uint32(Coord.Y)) * 0xC2B2AE3D27D4EB4Full + uint64(uint32(Coord.Z)) * 0x165667B19E3779F9ull;
        Hash = (Hash ^ (Hash >> 30)) * 0xBF58476D1CE4E5B9ull;
        Hash = (Hash ^ (Hash >> 27)) * 0x94D049BB133111EBull;
        return uint32(Hash ^ (Hash >> 31));
    }
    // The table slot of the cell, or INDEX_NONE when the cell does not exist.
    int32 FindSlot(const FCellCoord& Coord) const;
    FCell& FindOrAddCell(const FCellCoord& Coord);
    void AddToCell(int32 Item, const FCellCoord& Coord);
    void RemoveFromCell(int32 Item, const FCellCoord& Coord);
    void Grow();

    // The bit of a cell of ItemBitRegion.
    int64 ItemBitIndex(const FCellCoord& Coord) const
    {
        return int64(Coord.X - ItemBitRegion.Min.X) +
               ItemBitSizeX *
                   (int64(Coord.Y - ItemBitRegion.Min.Y) + ItemBitSizeY * int64(Coord.Z - ItemBitRegion.Min.Z));
    }
    bool HasItemBit(const FCellCoord& Coord) const
    {
        const int64 Index = ItemBitIndex(Coord);
        return (ItemBits.GetData()[Index >> 6] >> (Index & 63)) & 1u;
    }
    void SetItemBit(const FCellCoord& Coord, bool bHasItems);
    // Makes ItemBitRegion hold Coord (a cell just made), with room to grow along the axes it had to widen, and
    // fills the bitmap again; drops the bitmap for good when the region would be too large.
    void WidenItemBitRegion(const FCellCoord& Coord);

    float CellSize = 1.0f;
    float InvCellSize = 1.0f;
    // Open addressing with linear probing, a power of two long and at most half full.
    TArray<FCell> Table;
    int32 NumCells = 0;
    // Every cell that has ever held an item lies in Occupied (it grows, never shrinks).
    FCellRange Occupied;
    int64 NumEntries = 0;
    // One bit per cell of ItemBitRegion (X fastest, then Y, then Z), set while the cell holds items. The region
    // holds Occupied while bHasItemBits.
    TArray<uint64> ItemBits;
    FCellRange ItemBitRegion;
    int64 ItemBitSizeX = 0;
    int64 ItemBitSizeY = 0;
    bool bHasItemBits = true;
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
