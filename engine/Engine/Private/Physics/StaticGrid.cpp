#include "Physics/StaticGrid.h"

#include <cstring>

template <typename TEntry>
void FCellLists::Build(const TArray<FBox>& Bounds, const TArray<TEntry>& Items, float FinestCellSize,
                       TArray<TEntry>& OutCellEntries, TArray<TEntry>& OutLargeEntries)
{
    CellStart.Reset();
    OutCellEntries.Reset();
    OutLargeEntries.Reset();
    if (Bounds.IsEmpty())
    {
        return;
    }
    FBox Everything = Bounds[0];
    for (const FBox& ItemBounds : Bounds)
    {
        Everything += ItemBounds;
    }
    // The finest cells that keep the grid within MaxCells.
    CellSize = FinestCellSize;
    for (;;)
    {
        InvCellSize = 1.0f / CellSize;
        Region = CellRangeOf(Everything, InvCellSize);
        if (Region.HasAtMostCells(MaxCells))
        {
            break;
        }
        CellSize *= 2.0f;
    }
    RegionBounds = CellRegionBounds(Region, CellSize);
    SizeX = Region.Max.X - Region.Min.X + 1;
    SizeY = Region.Max.Y - Region.Min.Y + 1;
    const int32 NumCells = SizeX * SizeY * (Region.Max.Z - Region.Min.Z + 1);

    // Count each cell's entries, turn the counts into starts, then fill each cell from its start. (Raw pointers:
    // every index below is in range by construction, and a level's build should not spend its time on checks.)
    TArray<FCellRange> Ranges;
    Ranges.SetNum(Bounds.Num());
    CellStart.SetNum(NumCells + 1);
    int32* Starts = CellStart.GetData();
    for (int32 Cell = 0; Cell <= NumCells; ++Cell)
    {
        Starts[Cell] = 0;
    }
    for (int32 Item = 0; Item < Bounds.Num(); ++Item)
    {
        FCellRange& Range = Ranges.GetData()[Item];
        Range = CellRangeOf(Bounds.GetData()[Item], InvCellSize);
        if (!Range.HasAtMostCells(MaxCellsPerBody))
        {
            OutLargeEntries.Add(Items[Item]);
            continue;
        }
        Range.ForEachCell([&](const FCellCoord& Cell) { ++Starts[CellIndex(Cell) + 1]; });
    }
    for (int32 Cell = 0; Cell < NumCells; ++Cell)
    {
        Starts[Cell + 1] += Starts[Cell];
    }
    OutCellEntries.SetNum(Starts[NumCells]);
    TEntry* CellEntries = OutCellEntries.GetData();
    const TEntry* ItemEntries = Items.GetData();
    for (int32 Item = 0; Item < Bounds.Num(); ++Item)
    {
        const FCellRange& Range = Ranges.GetData()[Item];
        if (Range.HasAtMostCells(MaxCellsPerBody))
        {
            // Starts[I] runs ahead as cell I fills, and ends where cell I + 1 begins.
            Range.ForEachCell([&](const FCellCoord& Cell)
                              { CellEntries[Starts[CellIndex(Cell)]++] = ItemEntries[Item]; });
        }
    }
    for (int32 Cell = NumCells; Cell > 0; --Cell)
    {
        Starts[Cell] = Starts[Cell - 1];
    }
    Starts[0] = 0;
}

void FStaticGrid::BuildFrom(const TArray<FEntry>& Items, const TArray<const FCollisionCore*>& Shapes)
{
    // Each body's ray entry, and its box where it has one.
    TArray<FRayEntry> RayItems;
    RayItems.SetNum(Items.Num());
    TArray<FBox> Bounds;
    Bounds.SetNum(Items.Num());
    Boxes.clear();
    for (int32 Index = 0; Index < Items.Num(); ++Index)
    {
        const FEntry& Item = Items[Index];
        const FCollisionCore& Shape = *Shapes[Index];
        Bounds[Index] = Item.GetBounds();
        FRayEntry& Entry = RayItems[Index];
        Entry.Center = Shape.Center;
        Entry.Reach = Shape.GetReach();
        Entry.ObjectType = uint8(Item.ObjectType);
        Entry.Index = Item.Item;
        checkf(Entry.GetMin() == Item.Min && Entry.GetMax() == Item.Max,
               TEXT("Static body in slot %d is filed with bounds other than its shape's"), Item.Item);
        // A box with an extent of -0 keeps it apart from its reach: such a box takes the general test.
        if (IsWorldAlignedBox(Shape) && std::memcmp(&Entry.Reach, &Shape.HalfExtent, sizeof(FVector)) == 0)
        {
            Entry.Kind = FRayEntry::EKind::WorldAlignedBox;
        }
        else if (Shape.IsBox())
        {
            Entry.Kind = FRayEntry::EKind::Box;
            Entry.Index = int32(Boxes.size());
            FRayBox& Box = Boxes.emplace_back();
            Box.Center = Shape.Center;
            Box.HalfExtent = Shape.HalfExtent;
            for (int32 Axis = 0; Axis < 3; ++Axis)
            {
                Box.Axes[Axis] = Shape.Axes[Axis];
            }
            Box.Item = Item.Item;
        }
    }

    BoundsCells.Build(Bounds, Items, BoundsCellSize, Entries, LargeBodies);
    RayCells.Build(Bounds, RayItems, RayCellSize, RayEntries, LargeRayBodies);
}
