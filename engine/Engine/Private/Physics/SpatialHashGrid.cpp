#include "Physics/SpatialHashGrid.h"

namespace
{
// Neighbouring cells must spread over the whole table (its index is the low bits), so the coordinates are mixed
// thoroughly: a sum with large odd factors, then a 64-bit finaliser.
uint32 HashCell(const FCellCoord& Coord)
{
    uint64 Hash = uint64(uint32(Coord.X)) * 0x9E3779B97F4A7C15ull + uint64(uint32(Coord.Y)) * 0xC2B2AE3D27D4EB4Full +
                  uint64(uint32(Coord.Z)) * 0x165667B19E3779F9ull;
    Hash = (Hash ^ (Hash >> 30)) * 0xBF58476D1CE4E5B9ull;
    Hash = (Hash ^ (Hash >> 27)) * 0x94D049BB133111EBull;
    return uint32(Hash ^ (Hash >> 31));
}
} // namespace

void FSpatialHashGrid::Init(float InCellSize)
{
    CellSize = InCellSize;
    InvCellSize = 1.0f / InCellSize;
}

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
        Occupied.Min[Axis] = NumCells == 0 ? Coord[Axis] : FMath::Min(Occupied.Min[Axis], Coord[Axis]);
        Occupied.Max[Axis] = NumCells == 0 ? Coord[Axis] : FMath::Max(Occupied.Max[Axis], Coord[Axis]);
    }
    ++NumCells;
    return Cell;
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
    FindOrAddCell(Coord).Add(Item);
    ++NumEntries;
}

void FSpatialHashGrid::RemoveFromCell(int32 Item, const FCellCoord& Coord)
{
    const int32 Slot = FindSlot(Coord);
    check(Slot != INDEX_NONE);
    Table[Slot].Remove(Item);
    --NumEntries;
}

void FSpatialHashGrid::Insert(int32 Item, const FCellRange& Range)
{
    Range.ForEachCell([&](const FCellCoord& Coord) { AddToCell(Item, Coord); });
}

void FSpatialHashGrid::Remove(int32 Item, const FCellRange& Range)
{
    Range.ForEachCell([&](const FCellCoord& Coord) { RemoveFromCell(Item, Coord); });
}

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
