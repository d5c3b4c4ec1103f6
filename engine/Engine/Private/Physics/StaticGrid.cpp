#include "Physics/StaticGrid.h"

template <typename TEntry, typename FFiles>
void FCellLists::Build(const TArray<FBox>& Bounds, const TArray<TEntry>& Items, float FinestCellSize, FFiles&& Files,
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

    // List the cells of each item (items in turn), counting each cell's entries; turn the counts into starts, then
    // fill each cell from its start. (Raw pointers: every index below is in range by construction, and a level's
    // build should not spend its time on checks.)
    TArray<int32> ItemCells;
    TArray<int32> ItemCellsEnd;
    ItemCells.Reserve(Bounds.Num() * 4);
    ItemCellsEnd.SetNum(Bounds.Num());
    CellStart.SetNum(NumCells + 1);
    int32* Starts = CellStart.GetData();
    for (int32 Cell = 0; Cell <= NumCells; ++Cell)
    {
        Starts[Cell] = 0;
    }
    for (int32 Item = 0; Item < Bounds.Num(); ++Item)
    {
        const FCellRange Range = CellRangeOf(Bounds.GetData()[Item], InvCellSize);
        if (!Range.HasAtMostCells(MaxCellsPerBody))
        {
            OutLargeEntries.Add(Items[Item]);
        }
        else
        {
            Range.ForEachCell(
                [&](const FCellCoord& Cell)
                {
                    if (Files(Item, Cell, CellSize))
                    {
                        const int32 Index = CellIndex(Cell);
                        ItemCells.Add(Index);
                        ++Starts[Index + 1];
                    }
                });
        }
        ItemCellsEnd.GetData()[Item] = ItemCells.Num();
    }
    for (int32 Cell = 0; Cell < NumCells; ++Cell)
    {
        Starts[Cell + 1] += Starts[Cell];
    }
    OutCellEntries.SetNum(Starts[NumCells]);
    TEntry* CellEntries = OutCellEntries.GetData();
    const TEntry* ItemEntries = Items.GetData();
    const int32* Cells = ItemCells.GetData();
    for (int32 Item = 0, Filed = 0; Item < Bounds.Num(); ++Item)
    {
        // Starts[I] runs ahead as cell I fills, and ends where cell I + 1 begins.
        for (const int32 End = ItemCellsEnd.GetData()[Item]; Filed < End; ++Filed)
        {
            CellEntries[Starts[Cells[Filed]]++] = ItemEntries[Item];
        }
    }
    for (int32 Cell = NumCells; Cell > 0; --Cell)
    {
        Starts[Cell] = Starts[Cell - 1];
    }
    Starts[0] = 0;
}

namespace
{
bool IsNaN(const FVector& Vector)
{
    return Vector.X != Vector.X || Vector.Y != Vector.Y || Vector.Z != Vector.Z;
}

// Whether a box meets cubic cells, grown by a sixteenth of a cell's width: false only where one of the box's own
// axes separates the two. The growth keeps the box in every cell next to a point of it, so that wherever a trace's
// walk through the cells rounds its way past a corner, a cell it does visit lists the box it hits there; it is far
// more than that rounding comes to.
class FTurnedBoxFiling
{
public:
    FTurnedBoxFiling() = default;
    FTurnedBoxFiling(const FStaticGrid::FRayBox& InBox, float InCellSize) : Box(&InBox), CellSize(InCellSize)
    {
        const float Half = CellSize * 0.5f;
        for (int32 Axis = 0; Axis < 3; ++Axis)
        {
            const FVector& Along = Box->Axes[Axis];
            Reach[Axis] = Half * (FMath::Abs(Along.X) + FMath::Abs(Along.Y) + FMath::Abs(Along.Z)) +
                          Box->HalfExtent[Axis] + Half * 0.125f;
        }
    }
    const FStaticGrid::FRayBox* GetBox() const { return Box; }
    bool Meets(const FCellCoord& Cell) const
    {
        const FVector FromBox =
            FVector(float(Cell.X) + 0.5f, float(Cell.Y) + 0.5f, float(Cell.Z) + 0.5f) * CellSize - Box->Center;
        for (int32 Axis = 0; Axis < 3; ++Axis)
        {
            if (FMath::Abs(FromBox | Box->Axes[Axis]) > Reach[Axis])
            {
                return false;
            }
        }
        return true;
    }

private:
    const FStaticGrid::FRayBox* Box = nullptr;
    float CellSize = 0.0f;
    // How far along each of the box's axes a cell's centre may lie from the box's and the two still meet.
    float Reach[3] = {0.0f, 0.0f, 0.0f};
};
} // namespace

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
        // Cells are found from the bounds without checks below: bounds that are not a number would land outside.
        checkf(!IsNaN(Item.Min) && !IsNaN(Item.Max), TEXT("Static body in slot %d has a shape that is not a number"),
               Item.Item);
        checkf(Entry.GetMin() == Item.Min && Entry.GetMax() == Item.Max,
               TEXT("Static body in slot %d is filed with bounds other than its shape's"), Item.Item);
        // A box with an extent of -0 keeps it apart from its reach: such a box takes the general test.
        if (IsWorldAlignedBox(Shape) && FMemory::BitwiseEqual(Entry.Reach, Shape.HalfExtent))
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

    BoundsCells.Build(
        Bounds, Items, BoundsCellSize, [](int32, const FCellCoord&, float) { return true; }, Entries, LargeBodies);
    // A turned box goes only in the cells along it, not in every cell of its bounds (a wall turned across the grid
    // would fill a square of them): fewer entries for a trace to read, and fewer of the boxes' table.
    RayCells.Build(
        Bounds, RayItems, RayCellSize,
        [&, Filing = FTurnedBoxFiling()](int32 Item, const FCellCoord& Cell, float CellSize) mutable
        {
            const FRayEntry& Entry = RayItems.GetData()[Item];
            if (Entry.Kind != FRayEntry::EKind::Box)
            {
                return true;
            }
            if (Filing.GetBox() != &Boxes[Entry.Index])
            {
                Filing = FTurnedBoxFiling(Boxes[Entry.Index], CellSize);
            }
            return Filing.Meets(Cell);
        },
        RayEntries, LargeRayBodies);
}
