#include "Physics/RayCast.h"

namespace
{
// Where the ray Origin + t*Direction first enters the points within Radius of the line through LineStart along
// the unit LineAxis (or of the point LineStart when LineAxis is zero), for an origin outside. The square of the
// distance to the line is a quadratic in t; it is solved about the ray's point of closest approach, whose offset
// from the line is computed as a vector, so that far from the shape the answer keeps its precision (subtracting
// squared lengths of far points would lose it).
bool RayEntersRound(const FVector& LineStart, const FVector& LineAxis, float Radius, const FVector& Origin,
                    const FVector& Direction, float& OutT)
{
    const FVector FromLine = Origin - LineStart;
    const FVector OriginAcross = FromLine - LineAxis * (FromLine | LineAxis);
    const FVector DirectionAcross = Direction - LineAxis * (Direction | LineAxis);
    const float SpeedSq = DirectionAcross.SizeSquared();
    if (SpeedSq <= SMALL_NUMBER)
    {
        return false; // running along the line: never enters through the side
    }
    const float Closest = -(OriginAcross | DirectionAcross) / SpeedSq;
    if (Closest < 0.0f)
    {
        return false; // heading away
    }
    const FVector Miss = OriginAcross + DirectionAcross * Closest;
    const float HalfChordSq = (Radius * Radius - Miss.SizeSquared()) / SpeedSq;
    if (HalfChordSq < 0.0f)
    {
        return false;
    }
    OutT = FMath::Max(0.0f, Closest - FMath::Sqrt(HalfChordSq));
    return true;
}

bool RaySphere(const FVector& Center, float Radius, const FVector& Origin, const FVector& Direction, float MaxDistance,
               FRayHit& OutHit)
{
    float T = 0.0f;
    if (!RayEntersRound(Center, FVector::ZeroVector, Radius, Origin, Direction, T) || T > MaxDistance)
    {
        return false;
    }
    OutHit.Distance = T;
    OutHit.Normal = (Origin + Direction * T - Center).GetSafeNormal();
    return true;
}

// The side of a capsule: the infinite cylinder round the segment, hit where the hit lies along the segment.
bool RayCapsuleSide(const FCollisionCore& Capsule, const FVector& Origin, const FVector& Direction, float MaxDistance,
                    FRayHit& OutHit)
{
    const float Length = 2.0f * Capsule.HalfSegment.Size();
    const FVector Axis = Capsule.HalfSegment * (2.0f / Length);
    const FVector Start = Capsule.SegmentStart();
    float T = 0.0f;
    if (!RayEntersRound(Start, Axis, Capsule.Radius, Origin, Direction, T) || T > MaxDistance)
    {
        return false;
    }
    const FVector FromStart = Origin + Direction * T - Start;
    const float Along = FromStart | Axis;
    if (Along < 0.0f || Along > Length)
    {
        return false; // the caps' spheres are met first
    }
    OutHit.Distance = T;
    OutHit.Normal = (FromStart - Axis * Along).GetSafeNormal();
    return true;
}

bool RayRound(const FCollisionCore& Shape, const FVector& Origin, const FVector& Direction, float MaxDistance,
              FRayHit& OutHit)
{
    const FVector Start = Shape.SegmentStart();
    const FVector End = Shape.SegmentEnd();
    const FVector Segment = End - Start;
    const float LengthSq = Segment.SizeSquared();
    const float Along =
        LengthSq > SMALL_NUMBER ? FMath::Clamp(((Origin - Start) | Segment) / LengthSq, 0.0f, 1.0f) : 0.0f;
    if ((Origin - (Start + Segment * Along)).SizeSquared() < Shape.Radius * Shape.Radius)
    {
        OutHit.bStartInside = true;
        return true;
    }
    // The capsule is its side and two end spheres; from outside, the first of their hits is the capsule's.
    bool bHit = false;
    FRayHit Part;
    float Nearest = MaxDistance;
    if (LengthSq > SMALL_NUMBER && RayCapsuleSide(Shape, Origin, Direction, Nearest, Part))
    {
        OutHit = Part;
        Nearest = Part.Distance;
        bHit = true;
    }
    for (const FVector& Center : {Start, End})
    {
        if (RaySphere(Center, Shape.Radius, Origin, Direction, Nearest, Part) && (!bHit || Part.Distance < Nearest))
        {
            OutHit = Part;
            Nearest = Part.Distance;
            bHit = true;
        }
        if (LengthSq <= SMALL_NUMBER)
        {
            break;
        }
    }
    return bHit;
}

bool RayBox(const FCollisionCore& Box, const FVector& Origin, const FVector& Direction, float MaxDistance,
            FRayHit& OutHit)
{
    const FVector LocalOrigin = Box.ToBoxSpace(Origin);
    const FVector LocalDirection = Box.ToBoxDirection(Direction);
    if (FMath::Abs(LocalOrigin.X) < Box.HalfExtent.X && FMath::Abs(LocalOrigin.Y) < Box.HalfExtent.Y &&
        FMath::Abs(LocalOrigin.Z) < Box.HalfExtent.Z)
    {
        OutHit.bStartInside = true;
        return true;
    }
    // Slabs: the ray is inside the box between the latest entry into a slab and the earliest exit from one.
    float Enter = -BIG_NUMBER;
    float Exit = BIG_NUMBER;
    int32 EnterAxis = 0;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        const float Extent = Box.HalfExtent[Axis];
        if (FMath::Abs(LocalDirection[Axis]) <= SMALL_NUMBER)
        {
            if (FMath::Abs(LocalOrigin[Axis]) > Extent)
            {
                return false;
            }
            continue;
        }
        const float Inverse = 1.0f / LocalDirection[Axis];
        float Near = (-Extent - LocalOrigin[Axis]) * Inverse;
        float Far = (Extent - LocalOrigin[Axis]) * Inverse;
        if (Near > Far)
        {
            const float Swap = Near;
            Near = Far;
            Far = Swap;
        }
        if (Near > Enter)
        {
            Enter = Near;
            EnterAxis = Axis;
        }
        Exit = FMath::Min(Exit, Far);
    }
    if (Enter < 0.0f || Enter > Exit || Enter > MaxDistance)
    {
        return false;
    }
    OutHit.Distance = Enter;
    OutHit.Normal = LocalDirection[EnterAxis] > 0.0f ? -Box.Axes[EnterAxis] : Box.Axes[EnterAxis];
    return true;
}
} // namespace

bool RayCastShape(const FCollisionCore& Shape, const FVector& Origin, const FVector& Direction, float MaxDistance,
                  FRayHit& OutHit)
{
    OutHit = FRayHit();
    const bool bHit = Shape.IsBox() ? RayBox(Shape, Origin, Direction, MaxDistance, OutHit)
                                    : RayRound(Shape, Origin, Direction, MaxDistance, OutHit);
    if (bHit && OutHit.bStartInside)
    {
        OutHit.Distance = 0.0f;
        OutHit.Normal = -Direction;
    }
    return bHit;
}

FBoundsRay::FBoundsRay(const FVector& InOrigin, const FVector& Direction) : Origin(InOrigin)
{
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        bStill[Axis] = FMath::Abs(Direction[Axis]) <= SMALL_NUMBER;
        Reciprocal[Axis] = bStill[Axis] ? 0.0f : 1.0f / Direction[Axis];
    }
}

bool FBoundsRay::Enters(const FBox& Bounds, float MaxDistance, float& OutEntry) const
{
    float Enter = 0.0f;
    float Exit = MaxDistance;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        const float Low = Bounds.Min[Axis] - Origin[Axis];
        const float High = Bounds.Max[Axis] - Origin[Axis];
        if (bStill[Axis])
        {
            if (Low > 0.0f || High < 0.0f)
            {
                return false;
            }
            continue;
        }
        const float Near = Reciprocal[Axis] > 0.0f ? Low * Reciprocal[Axis] : High * Reciprocal[Axis];
        const float Far = Reciprocal[Axis] > 0.0f ? High * Reciprocal[Axis] : Low * Reciprocal[Axis];
        Enter = FMath::Max(Enter, Near);
        Exit = FMath::Min(Exit, Far);
        if (Enter > Exit)
        {
            return false;
        }
    }
    OutEntry = Enter;
    return true;
}
