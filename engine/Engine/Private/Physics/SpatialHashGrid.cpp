/*
 * Files items under grid cells held in an open-addressed hash table, with a bitmap that mirrors
 * which cells hold items. Insert, Remove and Move break a range into single cells; adding finds or
 * makes the cell, then updates its list, its bit and the entry count in that order. Making a cell
 * can rebuild both the table and the bitmap, so slot references do not outlive the next addition.
 */
#include "Physics/SpatialHashGrid.h"

namespace
{
// The most cells a bitmap of cells with items covers (128 KiB of bits): beyond it, lookups use the table alone.
constexpr int64 MaxItemBitCells = int64(1) << 20;
// Cells added on each side along an axis that the region of the bitmap widens along (at least; more for a wide
// region), so that bodies moving into new ground rebuild it rarely.
constexpr int32 MinItemBitMargin = 4;
} // namespace

// Must come before ranges are computed, since RangeOf uses the inverse size; the size must not be
// zero.
void FSpatialHashGrid::Init(float InCellSize)
{
    CellSize = InCellSize;
    InvCellSize = 1.0f / InCellSize;
}

// Needs a used slot: the -1 of a free one would index before Inline. Overflow holds exactly the
// items past the first eight.
void FSpatialHashGrid::FCell::Add(int32 Item)
{
    if (NumItems < NumInline)
    {
        Inline[NumItems] = Item;
    }
    else
    {
        Overflow.Add(Item);
    }
    ++NumItems;
}

void FSpatialHashGrid::FCell::Remove(int32 Item)
{
    int32 Index = 0;
    while (Index < NumItems && GetItem(Index) != Item)
    {
        ++Index;
    }
    check(Index < NumItems);
    // Read before the pop, which may discard it. When Item is itself the last, Index equals the
    // lowered count and nothing is written back.
    const int32 Last = GetItem(NumItems - 1);
    if (NumItems > NumInline)
    {
        Overflow.Pop();
    }
    --NumItems;
    if (Index < NumItems)
    {
        (Index < NumInline ? Inline[Index] : Overflow[Index - NumInline]) = Last;
    }
}

int32 FSpatialHashGrid::FindSlot(const FCellCoord& Coord) const
{
    if (Table.IsEmpty())
    {
        return INDEX_NONE;
    }
    // Slots are masked into the table, so they are read without checks.
    const FCell* Cells = Table.GetData();
    const uint32 Mask = uint32(Table.Num() - 1);
    // Ends even for a missing cell, because the table is at most half full and so has a free slot
    // to stop at.
    for (uint32 Slot = HashCell(Coord) & Mask;; Slot = (Slot + 1) & Mask)
    {
        const FCell& Cell = Cells[Slot];
        if (!Cell.IsUsed())
        {
            return INDEX_NONE;
        }
        if (Cell.Coord == Coord)
        {
            return int32(Slot);
        }
    }
}

FSpatialHashGrid::FCell& FSpatialHashGrid::FindOrAddCell(const FCellCoord& Coord)
{
    // Checked before the slot is chosen, since growing moves every cell. A table of 64 slots takes
    // 32 cells and doubles for the 33rd.
    if ((NumCells + 1) * 2 > Table.Num())
    {
        Grow();
    }
    const uint32 Mask = uint32(Table.Num() - 1);
    uint32 Slot = HashCell(Coord) & Mask;
    while (Table[int32(Slot)].IsUsed())
    {
        if (Table[int32(Slot)].Coord == Coord)
        {
            return Table[int32(Slot)];
        }
        Slot = (Slot + 1) & Mask;
    }
    FCell& Cell = Table[int32(Slot)];
    Cell.NumItems = 0;
    Cell.Coord = Coord;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        // Queries are clipped to Occupied, so a new cell has to widen it; the first one replaces
        // the initial range.
        Occupied.Min[Axis] = NumCells == 0 ? Coord[Axis] : FMath::Min(Occupied.Min[Axis], Coord[Axis]);
        Occupied.Max[Axis] = NumCells == 0 ? Coord[Axis] : FMath::Max(Occupied.Max[Axis], Coord[Axis]);
    }
    ++NumCells;
    if (bHasItemBits && (NumCells == 1 || !ItemBitRegion.Contains(Coord)))
    {
        WidenItemBitRegion(Coord);
    }
    return Cell;
}

// Coord must lie in ItemBitRegion: one step past its X end would land on a bit of the next row.
// Index 70 is bit 6 of word 1.
void FSpatialHashGrid::SetItemBit(const FCellCoord& Coord, bool bHasItems)
{
    const int64 Index = ItemBitIndex(Coord);
    uint64& Word = ItemBits[int32(Index >> 6)];
    const uint64 Bit = uint64(1) << (Index & 63);
    Word = bHasItems ? (Word | Bit) : (Word & ~Bit);
}

void FSpatialHashGrid::WidenItemBitRegion(const FCellCoord& Coord)
{
    FCellRange Region;
    int64 NumBits = 1;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        const bool bFirst = NumCells == 1;
        const int32 Min = bFirst ? Coord[Axis] : ItemBitRegion.Min[Axis];
        const int32 Max = bFirst ? Coord[Axis] : ItemBitRegion.Max[Axis];
        // A first cell at 10 gets the region 6 to 14; a later cell at 15 moves only the upper end,
        // to 19.
        const int32 Margin = FMath::Max(MinItemBitMargin, (Max - Min + 1) / 2);
        // Coordinates stay well inside int32 (see CellCoordinateOf), so these cannot overflow.
        Region.Min[Axis] = bFirst || Coord[Axis] < Min ? FMath::Min(Min, Coord[Axis]) - Margin : Min;
        Region.Max[Axis] = bFirst || Coord[Axis] > Max ? FMath::Max(Max, Coord[Axis]) + Margin : Max;
        // The limit is tested after each axis, so the product is at most 2^20 before the next
        // factor and cannot overflow.
        NumBits *= int64(Region.Max[Axis] - Region.Min[Axis] + 1);
        if (NumBits > MaxItemBitCells)
        {
            bHasItemBits = false;
            ItemBits.Empty();
            return;
        }
    }
    ItemBitRegion = Region;
    ItemBitSizeX = int64(Region.Max.X - Region.Min.X + 1);
    ItemBitSizeY = int64(Region.Max.Y - Region.Min.Y + 1);
    ItemBits.Reset();
    ItemBits.SetNum(int32((NumBits + 63) >> 6));
    // The bit index depends on the region's corner and sizes, so old bits mean nothing now. The
    // cell just made still has no items; AddToCell sets its bit afterwards.
    for (const FCell& Cell : Table)
    {
        if (Cell.NumItems > 0)
        {
            SetItemBit(Cell.Coord, true);
        }
    }
}

void FSpatialHashGrid::Grow()
{
    TArray<FCell> Old = std::move(Table);
    Table.Reset();
    Table.SetNum(FMath::Max(64, Old.Num() * 2));
    const uint32 Mask = uint32(Table.Num() - 1);
    for (FCell& Cell : Old)
    {
        if (Cell.IsUsed())
        {
            // The mask has changed, so each cell is probed afresh. Coordinates are unique, so
            // looking for a free slot is enough.
            uint32 Slot = HashCell(Cell.Coord) & Mask;
            while (Table[int32(Slot)].IsUsed())
            {
                Slot = (Slot + 1) & Mask;
            }
            Table[int32(Slot)] = std::move(Cell);
        }
    }
}

void FSpatialHashGrid::AddToCell(int32 Item, const FCellCoord& Coord)
{
    FCell& Cell = FindOrAddCell(Coord);
    Cell.Add(Item);
    // Tested after FindOrAddCell, which may have dropped the bitmap. Only the step from no items
    // to one changes the bit.
    if (Cell.NumItems == 1 && bHasItemBits)
    {
        SetItemBit(Coord, true);
    }
    ++NumEntries;
}

void FSpatialHashGrid::RemoveFromCell(int32 Item, const FCellCoord& Coord)
{
    const int32 Slot = FindSlot(Coord);
    check(Slot != INDEX_NONE);
    FCell& Cell = Table[Slot];
    Cell.Remove(Item);
    // The emptied cell keeps its slot: freeing it would end FindSlot's probe early and hide cells
    // stored beyond it.
    if (Cell.NumItems == 0 && bHasItemBits)
    {
        SetItemBit(Coord, false);
    }
    --NumEntries;
}

void FSpatialHashGrid::Insert(int32 Item, const FCellRange& Range)
{
    Range.ForEachCell([&](const FCellCoord& Coord) { AddToCell(Item, Coord); });
}

// Range must be the one the item was filed under, or the checks on the cell and the item fail.
void FSpatialHashGrid::Remove(int32 Item, const FCellRange& Range)
{
    Range.ForEachCell([&](const FCellCoord& Coord) { RemoveFromCell(Item, Coord); });
}

// Going from X 2..3 to 3..4 leaves cell 2 and enters cell 4; in cell 3 the item keeps its place.
void FSpatialHashGrid::Move(int32 Item, const FCellRange& From, const FCellRange& To)
{
    From.ForEachCell(
        [&](const FCellCoord& Coord)
        {
            if (!To.Contains(Coord))
            {
                RemoveFromCell(Item, Coord);
            }
        });
    To.ForEachCell(
        [&](const FCellCoord& Coord)
        {
            if (!From.Contains(Coord))
            {
                AddToCell(Item, Coord);
            }
        });
}
