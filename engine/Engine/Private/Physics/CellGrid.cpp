#include "Physics/CellGrid.h"

bool FCellRange::Intersect(const FCellRange& Other, FCellRange& OutShared) const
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

FCellRange CellRangeOf(const FBox& Bounds, float InvCellSize)
{
    FCellRange Range;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        Range.Min[Axis] = CellCoordinateOf(Bounds.Min[Axis], InvCellSize);
        Range.Max[Axis] = CellCoordinateOf(Bounds.Max[Axis], InvCellSize);
    }
    return Range;
}

FBox CellRegionBounds(const FCellRange& Region, float CellSize)
{
    return FBox(FVector(float(Region.Min.X), float(Region.Min.Y), float(Region.Min.Z)) * CellSize,
                FVector(float(Region.Max.X + 1), float(Region.Max.Y + 1), float(Region.Max.Z + 1)) * CellSize);
}
