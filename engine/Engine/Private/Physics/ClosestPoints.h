// Closest points between the cores of collision shapes: segments (a point is a segment of length 0) and boxes.
// Radii are not involved here; callers subtract them from the core distance.
#pragma once

#include "Physics/CollisionCore.h"

struct FClosestPoints
{
    FVector OnA;
    FVector OnB;
    float DistSquared = 0.0f;
};

namespace ClosestPointsDetail
{
// Squared lengths below this are treated as a point (a degenerate segment).
inline constexpr float DegenerateLengthSquared = 1.0e-10f;

// For parallel segments: the middle of the part of A (as a fraction of A) that lies alongside B, or A's end
// nearest B when no part does.
inline float MiddleOfFacingStretch(const FVector& StartA, const FVector& DirA, float LengthSqA, const FVector& StartB,
                                   const FVector& EndB)
{
    const float AtStartB = ((StartB - StartA) | DirA) / LengthSqA;
    const float AtEndB = ((EndB - StartA) | DirA) / LengthSqA;
    const float Low = FMath::Max(0.0f, FMath::Min(AtStartB, AtEndB));
    const float High = FMath::Min(1.0f, FMath::Max(AtStartB, AtEndB));
    return Low <= High ? 0.5f * (Low + High) : (High < 0.0f ? 0.0f : 1.0f);
}
} // namespace ClosestPointsDetail

// The closest points of the segments StartA-EndA and StartB-EndB. Where many pairs are equally close (parallel
// overlapping segments) the pair is the one nearest the segments' starts, so the answer is always the same.
// Inline: every overlap test of two round shapes asks for it, and most of those pairs are a point and a segment.
inline FClosestPoints ClosestPointsSegments(const FVector& StartA, const FVector& EndA, const FVector& StartB,
                                            const FVector& EndB)
{
    // Minimise |(StartA + S*DirA) - (StartB + T*DirB)| over S, T in [0, 1]: the unclamped minimum of S for the
    // infinite lines, clamped, then T for that S, and S again when T had to be clamped.
    const FVector DirA = EndA - StartA;
    const FVector DirB = EndB - StartB;
    const FVector Between = StartA - StartB;
    const float LengthSqA = DirA.SizeSquared();
    const float LengthSqB = DirB.SizeSquared();
    const float ProjB = DirB | Between;
    float S = 0.0f;
    float T = 0.0f;
    if (LengthSqA <= ClosestPointsDetail::DegenerateLengthSquared)
    {
        T = LengthSqB <= ClosestPointsDetail::DegenerateLengthSquared ? 0.0f
                                                                      : FMath::Clamp(ProjB / LengthSqB, 0.0f, 1.0f);
    }
    else
    {
        const float ProjA = DirA | Between;
        if (LengthSqB <= ClosestPointsDetail::DegenerateLengthSquared)
        {
            S = FMath::Clamp(-ProjA / LengthSqA, 0.0f, 1.0f);
        }
        else
        {
            const float Cross = DirA | DirB;
            const float Denominator = LengthSqA * LengthSqB - Cross * Cross;
            // Parallel segments are equally close all along the stretch where they face each other; the middle of
            // it is the contact point a reader expects.
            const bool bParallel = Denominator <= 1.0e-6f * LengthSqA * LengthSqB;
            S = bParallel ? ClosestPointsDetail::MiddleOfFacingStretch(StartA, DirA, LengthSqA, StartB, EndB)
                          : FMath::Clamp((Cross * ProjB - ProjA * LengthSqB) / Denominator, 0.0f, 1.0f);
            T = (Cross * S + ProjB) / LengthSqB;
            if (T < 0.0f)
            {
                T = 0.0f;
                S = FMath::Clamp(-ProjA / LengthSqA, 0.0f, 1.0f);
            }
            else if (T > 1.0f)
            {
                T = 1.0f;
                S = FMath::Clamp((Cross - ProjA) / LengthSqA, 0.0f, 1.0f);
            }
        }
    }
    FClosestPoints Result;
    Result.OnA = StartA + DirA * S;
    Result.OnB = StartB + DirB * T;
    Result.DistSquared = (Result.OnA - Result.OnB).SizeSquared();
    return Result;
}

// The squared distance from Point to the segment Start + S*Dir (S in [0, 1], LengthSq = Dir.SizeSquared() above
// DegenerateLengthSquared): what ClosestPointsSegments gives for a point (a segment of length zero) and a segment,
// bit for bit, without working out the point's own segment.
inline float PointSegmentDistSquared(const FVector& Point, const FVector& Start, const FVector& Dir, float LengthSq)
{
    const float S = FMath::Clamp((Dir | (Point - Start)) / LengthSq, 0.0f, 1.0f);
    return (Point - (Start + Dir * S)).SizeSquared();
}

// The point of a box core nearest to Point (Point itself when inside).
FVector ClosestPointOnBox(const FCollisionCore& Box, const FVector& Point);

// The closest points of the segment Start-End and a box core. When the segment passes through the box the
// distance is 0 and both points are the same point inside the box.
FClosestPoints ClosestPointsSegmentBox(const FVector& Start, const FVector& End, const FCollisionCore& Box);
