#include "Physics/ClosestPoints.h"

namespace
{
FVector ClampToExtent(const FVector& Local, const FVector& Extent)
{
    return FVector(FMath::Clamp(Local.X, -Extent.X, Extent.X), FMath::Clamp(Local.Y, -Extent.Y, Extent.Y),
                   FMath::Clamp(Local.Z, -Extent.Z, Extent.Z));
}

float OutsideDistSquared(const FVector& Local, const FVector& Extent)
{
    return (Local - ClampToExtent(Local, Extent)).SizeSquared();
}

struct FStretchMinimum
{
    float T = 0.0f;
    // The distance does not change along the stretch (the segment runs parallel to the faces it is outside of).
    bool bFlat = false;
};

// The minimum of the squared distance from Origin + T*Dir to the box on a stretch of T where the same axes lie
// outside the box (read at Probe): each such axis adds (coordinate - face)^2, so the distance is a quadratic in T.
FStretchMinimum MinimumOnStretch(const FVector& Origin, const FVector& Dir, const FVector& Extent, float Probe,
                                 float Low, float High)
{
    float Slope = 0.0f;
    float Curvature = 0.0f;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        const float Coordinate = Origin[Axis] + Dir[Axis] * Probe;
        if (Coordinate > Extent[Axis] || Coordinate < -Extent[Axis])
        {
            const float Face = Coordinate > 0.0f ? Extent[Axis] : -Extent[Axis];
            Slope += Dir[Axis] * (Origin[Axis] - Face);
            Curvature += Dir[Axis] * Dir[Axis];
        }
    }
    FStretchMinimum Minimum;
    Minimum.bFlat = Curvature <= 1.0e-10f * Dir.SizeSquared();
    Minimum.T = Minimum.bFlat ? Low : FMath::Clamp(-Slope / Curvature, Low, High);
    return Minimum;
}
} // namespace

FVector ClosestPointOnBox(const FCollisionCore& Box, const FVector& Point)
{
    return Box.FromBoxSpace(ClampToExtent(Box.ToBoxSpace(Point), Box.HalfExtent));
}

FClosestPoints ClosestPointsSegmentBox(const FVector& Start, const FVector& End, const FCollisionCore& Box)
{
    // In box space the squared distance from the point at T to the box is convex and, between the values of T
    // where the point crosses a face plane, a plain quadratic. Minimising each stretch exactly and keeping the
    // best is exact, and costs at most seven stretches.
    const FVector Origin = Box.ToBoxSpace(Start);
    const FVector Dir = Box.ToBoxDirection(End - Start);
    const FVector& Extent = Box.HalfExtent;

    float Breaks[8];
    int32 NumBreaks = 0;
    Breaks[NumBreaks++] = 0.0f;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        if (FMath::Abs(Dir[Axis]) > SMALL_NUMBER)
        {
            for (const float Face : {-Extent[Axis], Extent[Axis]})
            {
                const float T = (Face - Origin[Axis]) / Dir[Axis];
                if (T > 0.0f && T < 1.0f)
                {
                    Breaks[NumBreaks++] = T;
                }
            }
        }
    }
    Breaks[NumBreaks++] = 1.0f;
    for (int32 I = 1; I < NumBreaks; ++I) // insertion sort of at most eight values
    {
        for (int32 J = I; J > 0 && Breaks[J] < Breaks[J - 1]; --J)
        {
            const float Swap = Breaks[J];
            Breaks[J] = Breaks[J - 1];
            Breaks[J - 1] = Swap;
        }
    }

    // A convex function that is flat on a stretch is at its minimum there; the minimum then spans every flat
    // stretch, and the middle of them is the contact point a reader expects (a capsule standing against a wall
    // touches it at its middle, not at one end).
    float BestT = 0.0f;
    float BestDistSq = BIG_NUMBER;
    float FlatLow = 0.0f;
    float FlatHigh = -1.0f;
    for (int32 I = 0; I + 1 < NumBreaks; ++I)
    {
        const float Low = Breaks[I];
        const float High = Breaks[I + 1];
        const FStretchMinimum Minimum = MinimumOnStretch(Origin, Dir, Extent, 0.5f * (Low + High), Low, High);
        const float DistSq = OutsideDistSquared(Origin + Dir * Minimum.T, Extent);
        if (DistSq < BestDistSq)
        {
            BestDistSq = DistSq;
            BestT = Minimum.T;
        }
        if (Minimum.bFlat)
        {
            FlatLow = FlatHigh < 0.0f ? Low : FlatLow;
            FlatHigh = High;
        }
    }
    if (FlatHigh >= 0.0f)
    {
        BestT = 0.5f * (FlatLow + FlatHigh);
        BestDistSq = OutsideDistSquared(Origin + Dir * BestT, Extent);
    }
    const FVector Local = Origin + Dir * BestT;
    FClosestPoints Result;
    Result.OnA = Start + (End - Start) * BestT;
    Result.OnB = Box.FromBoxSpace(ClampToExtent(Local, Extent));
    Result.DistSquared = BestDistSq;
    return Result;
}
