// FBox: an axis-aligned box by its minimum and maximum corners.
#pragma once

#include "Math/Vector.h"

// Grows an axis-aligned box from points or other boxes and tests it for overlap and containment. A
// default box counts as empty until its first point, which becomes both corners. The expansions,
// measurements and tests do not consult bIsValid, so callers check it first when a box may be
// empty.
struct FBox
{
    FVector Min;
    FVector Max;
    bool bIsValid = false;

    constexpr FBox() = default;
    constexpr FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), bIsValid(true) {}
    static FBox BuildAABB(const FVector& Origin, const FVector& Extent) { return FBox(Origin - Extent, Origin + Extent); }

    FBox& operator+=(const FVector& Point)
    {
        if (bIsValid)
        {
            Min = FVector::Min(Min, Point);
            Max = FVector::Max(Max, Point);
        }
        else
        {
            Min = Max = Point;
            bIsValid = true;
        }
        return *this;
    }
    FBox& operator+=(const FBox& Other)
    {
        // An empty box adds nothing; without this test its meaningless corners would stretch the
        // result.
        if (Other.bIsValid)
        {
            *this += Other.Min;
            *this += Other.Max;
        }
        return *this;
    }
    FBox ExpandBy(float W) const { return FBox(Min - FVector(W), Max + FVector(W)); }
    FBox ExpandBy(const FVector& V) const { return FBox(Min - V, Max + V); }
    FVector GetCenter() const { return (Min + Max) * 0.5f; }
    // Half the size, as BuildAABB expects: Min.X 2 and Max.X 10 give centre 6 and extent 4.
    FVector GetExtent() const { return (Max - Min) * 0.5f; }
    bool Intersect(const FBox& Other) const
    {
        // Boxes that only touch count as intersecting: [0, 5] and [5, 9] overlap on an axis.
        return Min.X <= Other.Max.X && Other.Min.X <= Max.X && Min.Y <= Other.Max.Y && Other.Min.Y <= Max.Y &&
               Min.Z <= Other.Max.Z && Other.Min.Z <= Max.Z;
    }
    bool IsInside(const FVector& P) const
    {
        return P.X >= Min.X && P.X <= Max.X && P.Y >= Min.Y && P.Y <= Max.Y && P.Z >= Min.Z && P.Z <= Max.Z;
    }
};
