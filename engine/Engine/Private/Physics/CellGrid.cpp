/*
 * Turns a cell range into its world box; Max is included, hence the + 1.
 */
#include "Physics/CellGrid.h"

FBox CellRegionBounds(const FCellRange& Region, float CellSize)
{
    return FBox(FVector(float(Region.Min.X), float(Region.Min.Y), float(Region.Min.Z)) * CellSize,
                FVector(float(Region.Max.X + 1), float(Region.Max.Y + 1), float(Region.Max.Z + 1)) * CellSize);
}
