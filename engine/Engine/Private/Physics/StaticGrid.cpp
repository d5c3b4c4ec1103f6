#include "Physics/StaticGrid.h"

FCellRange FStaticGrid::RangeOf(const FBox& Bounds) const
{
    return CellRangeOf(Bounds, InvCellSize);
}

void FStaticGrid::Build(const TArray<FEntry>& Items)
{
    CellStart.Reset();
    Entries.Reset();
    LargeBodies.Reset();
    if (Items.IsEmpty())
    {
        return;
    }
    FBox Everything = Items[0].GetBounds();
    for (const FEntry& Item : Items)
    {
        Everything += Item.GetBounds();
    }
    // The finest cells that keep the grid within MaxCells.
    CellSize = FinestCellSize;
    for (;;)
    {
        InvCellSize = 1.0f / CellSize;
        Region = RangeOf(Everything);
        if (Region.HasAtMostCells(MaxCells))
        {
            break;
        }
        CellSize *= 2.0f;
    }
    SizeX = Region.Max.X - Region.Min.X + 1;
    SizeY = Region.Max.Y - Region.Min.Y + 1;
    const int32 NumCells = SizeX * SizeY * (Region.Max.Z - Region.Min.Z + 1);

    // Count each cell's entries, turn the counts into starts, then fill each cell from its start.
    CellStart.SetNum(NumCells + 1);
    for (int32& Start : CellStart)
    {
        Start = 0;
    }
    for (const FEntry& Item : Items)
    {
        const FCellRange Range = RangeOf(Item.GetBounds());
        if (!Range.HasAtMostCells(MaxCellsPerBody))
        {
            LargeBodies.Add(Item);
            continue;
        }
        Range.ForEachCell([&](const FCellCoord& Cell) { ++CellStart[CellIndex(Cell) + 1]; });
    }
    for (int32 Cell = 0; Cell < NumCells; ++Cell)
    {
        CellStart[Cell + 1] += CellStart[Cell];
    }
    Entries.SetNum(CellStart[NumCells]);
    for (const FEntry& Item : Items)
    {
        const FCellRange Range = RangeOf(Item.GetBounds());
        if (Range.HasAtMostCells(MaxCellsPerBody))
        {
            // CellStart[I] runs ahead as cell I fills, and ends where cell I + 1 begins.
            Range.ForEachCell([&](const FCellCoord& Cell) { Entries[CellStart[CellIndex(Cell)]++] = Item; });
        }
    }
    for (int32 Cell = NumCells; Cell > 0; --Cell)
    {
        CellStart[Cell] = CellStart[Cell - 1];
    }
    CellStart[0] = 0;
}
