#include "Physics/ShapeSeparation.h"

#include "Physics/ClosestPoints.h"
#include "Physics/SeparatingAxis.h"

namespace
{
// Cores closer than this have no reliable direction between their closest points; the separating axes (or a
// fixed choice, for two round cores) give the normal instead.
constexpr float MinCoreDistance = 1.0e-3f;

FShapeSeparation FromClosestPoints(const FClosestPoints& Closest, float RadiusA, float RadiusB, float Distance)
{
    FShapeSeparation Result;
    Result.Normal = (Closest.OnA - Closest.OnB) / Distance;
    Result.Gap = Distance - RadiusA - RadiusB;
    Result.PointOnA = Closest.OnA - Result.Normal * RadiusA;
    Result.PointOnB = Closest.OnB + Result.Normal * RadiusB;
    return Result;
}

// Penetration along a separating axis: A's deepest point into B and that point moved out of B.
FShapeSeparation FromAxis(const FCollisionCore& A, const FAxisSeparation& Axis)
{
    FShapeSeparation Result;
    Result.Normal = Axis.Axis;
    Result.Gap = Axis.Separation - A.Radius;
    Result.PointOnA = A.SupportPoint(-Result.Normal);
    Result.PointOnB = Result.PointOnA - Result.Normal * Result.Gap;
    return Result;
}

// A direction square to a segment (or up, for a point), for round cores that meet exactly.
FVector FallbackNormal(const FCollisionCore& A, const FCollisionCore& B)
{
    FVector Across = A.HalfSegment ^ B.HalfSegment;
    if (!Across.Normalize())
    {
        const FVector Along = A.HalfSegment.SizeSquared() > B.HalfSegment.SizeSquared() ? A.HalfSegment : B.HalfSegment;
        Across = Along ^ FVector(0.0f, 0.0f, 1.0f);
        if (!Across.Normalize())
        {
            Across = Along.IsNearlyZero(SMALL_NUMBER) ? FVector(0.0f, 0.0f, 1.0f) : FVector(1.0f, 0.0f, 0.0f);
        }
    }
    return ((A.Center - B.Center) | Across) < 0.0f ? -Across : Across;
}

FShapeSeparation SeparateRound(const FCollisionCore& A, const FCollisionCore& B)
{
    const FClosestPoints Closest =
        ClosestPointsSegments(A.SegmentStart(), A.SegmentEnd(), B.SegmentStart(), B.SegmentEnd());
    const float Distance = FMath::Sqrt(Closest.DistSquared);
    if (Distance > MinCoreDistance)
    {
        return FromClosestPoints(Closest, A.Radius, B.Radius, Distance);
    }
    FShapeSeparation Result;
    Result.Normal = FallbackNormal(A, B);
    Result.Gap = Distance - A.Radius - B.Radius;
    Result.PointOnA = Closest.OnA - Result.Normal * A.Radius;
    Result.PointOnB = Closest.OnB + Result.Normal * B.Radius;
    return Result;
}

// The squared distance between the cores of two round shapes, as ClosestPointsSegments gives it. Most pairs that
// overlap tests meet are a sphere (a core of one point) and a capsule, so a sphere is measured as a point against
// the other's segment, leaving out the work for a segment of its own. A sphere's half segment is exactly zero, so
// its segment is degenerate wherever its centre is finite (elsewhere both ways give no finite distance).
float RoundCoreDistSquared(const FCollisionCore& A, const FCollisionCore& B)
{
    constexpr float Degenerate = ClosestPointsDetail::DegenerateLengthSquared;
    const FVector Zero(0.0f);
    if (A.HalfSegment == Zero || B.HalfSegment == Zero)
    {
        const bool bPointA = A.HalfSegment == Zero;
        const FCollisionCore& Point = bPointA ? A : B;
        const FCollisionCore& Segment = bPointA ? B : A;
        const FVector Start = Segment.SegmentStart();
        const FVector Dir = Segment.SegmentEnd() - Start;
        const float LengthSq = Dir.SizeSquared();
        if (LengthSq > Degenerate)
        {
            return PointSegmentDistSquared(Point.Center, Start, Dir, LengthSq);
        }
        // A point against a degenerate segment: the distance between them when A is the point. When B is (and A
        // a segment too short to count), ClosestPointsSegments takes A as the point: left to the general case.
        if (bPointA)
        {
            return (Point.Center - Start).SizeSquared();
        }
    }
    return ClosestPointsSegments(A.SegmentStart(), A.SegmentEnd(), B.SegmentStart(), B.SegmentEnd()).DistSquared;
}

FShapeSeparation SeparateRoundFromBox(const FCollisionCore& A, const FCollisionCore& Box)
{
    const FClosestPoints Closest = ClosestPointsSegmentBox(A.SegmentStart(), A.SegmentEnd(), Box);
    const float Distance = FMath::Sqrt(Closest.DistSquared);
    if (Distance > MinCoreDistance)
    {
        return FromClosestPoints(Closest, A.Radius, 0.0f, Distance);
    }
    return FromAxis(A, SeparateSegmentFromBox(A, Box));
}

FShapeSeparation SeparateBoxFromBox(const FCollisionCore& A, const FCollisionCore& B)
{
    const FAxisSeparation Axis = SeparateBoxes(A, B);
    FShapeSeparation Result = FromAxis(A, Axis);
    if (Result.Gap > 0.0f)
    {
        Result.PointOnB = ClosestPointOnBox(B, Result.PointOnA);
    }
    return Result;
}

FShapeSeparation Swapped(const FShapeSeparation& Separation)
{
    FShapeSeparation Result = Separation;
    Result.Normal = -Separation.Normal;
    Result.PointOnA = Separation.PointOnB;
    Result.PointOnB = Separation.PointOnA;
    return Result;
}
} // namespace

FShapeSeparation ComputeSeparation(const FCollisionCore& A, const FCollisionCore& B)
{
    if (A.IsBox())
    {
        return B.IsBox() ? SeparateBoxFromBox(A, B) : Swapped(SeparateRoundFromBox(B, A));
    }
    return B.IsBox() ? SeparateRoundFromBox(A, B) : SeparateRound(A, B);
}

bool ShapesTouch(const FCollisionCore& A, const FCollisionCore& B)
{
    if (!A.IsBox() && !B.IsBox())
    {
        // Two round shapes (an aggro sphere and a capsule): only the gap is needed, worked out as SeparateRound
        // does, without the normal and the contact points.
        return FMath::Sqrt(RoundCoreDistSquared(A, B)) - A.Radius - B.Radius <= CollisionTolerance::ContactGap;
    }
    return ComputeSeparation(A, B).Gap <= CollisionTolerance::ContactGap;
}

FVector SurfaceNormalAt(const FCollisionCore& Body, const FVector& Point, const FVector& ContactNormal)
{
    if (!Body.IsBox())
    {
        return ContactNormal;
    }
    constexpr float FaceTolerance = 0.01f;
    const FVector Local = Body.ToBoxSpace(Point);
    int32 FaceAxis = INDEX_NONE;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        if (FMath::Abs(Local[Axis]) >= Body.HalfExtent[Axis] - FaceTolerance)
        {
            if (FaceAxis != INDEX_NONE)
            {
                return ContactNormal;
            }
            FaceAxis = Axis;
        }
    }
    if (FaceAxis == INDEX_NONE)
    {
        return ContactNormal;
    }
    return Local[FaceAxis] > 0.0f ? Body.Axes[FaceAxis] : -Body.Axes[FaceAxis];
}
