#include "Physics/RayCast.h"

#include <bit>
#include <limits>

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

} // namespace

bool RayCastShape(const FCollisionCore& Shape, const FVector& Origin, const FVector& Direction, float MaxDistance,
                  FRayHit& OutHit)
{
    OutHit = FRayHit();
    if (Shape.IsBox())
    {
        return RayCastBox(Shape.Center, Shape.Axes, Shape.HalfExtent, Origin, Direction, MaxDistance, OutHit);
    }
    if (!RayRound(Shape, Origin, Direction, MaxDistance, OutHit))
    {
        return false;
    }
    if (OutHit.bStartInside)
    {
        OutHit.Distance = 0.0f;
        OutHit.Normal = -Direction;
    }
    return true;
}

bool RayCastBox(const FVector& Center, const FVector (&Axes)[3], const FVector& HalfExtent, const FVector& Origin,
                const FVector& Direction, float MaxDistance, FRayHit& OutHit)
{
    OutHit = FRayHit();
    const FVector FromCenter = Origin - Center;
    const FVector LocalOrigin(FromCenter | Axes[0], FromCenter | Axes[1], FromCenter | Axes[2]);
    const FVector LocalDirection(Direction | Axes[0], Direction | Axes[1], Direction | Axes[2]);
    FVector Inverse;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        Inverse[Axis] = std::fabs(LocalDirection[Axis]) <= SMALL_NUMBER ? 0.0f : 1.0f / LocalDirection[Axis];
    }
    int32 EnterAxis = 0;
    if (!RayBoxInFrame(HalfExtent, LocalOrigin, LocalDirection, Inverse, MaxDistance, OutHit, EnterAxis))
    {
        return false;
    }
    if (OutHit.bStartInside)
    {
        OutHit.Normal = -Direction;
        return true;
    }
    OutHit.Normal = LocalDirection[EnterAxis] > 0.0f ? -Axes[EnterAxis] : Axes[EnterAxis];
    return true;
}

bool IsWorldAlignedBox(const FCollisionCore& Shape)
{
    if (!Shape.IsBox())
    {
        return false;
    }
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        for (int32 Component = 0; Component < 3; ++Component)
        {
            const float Unit = Component == Axis ? 1.0f : 0.0f;
            if (std::bit_cast<uint32>(Shape.Axes[Axis][Component]) != std::bit_cast<uint32>(Unit))
            {
                return false;
            }
        }
    }
    return true;
}

FBoundsRay::FBoundsRay(const FVector& InOrigin, const FVector& InDirection) : Origin(InOrigin), Direction(InDirection)
{
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        bStill[Axis] = std::fabs(Direction[Axis]) <= SMALL_NUMBER;
        Reciprocal[Axis] = bStill[Axis] ? 0.0f : 1.0f / Direction[Axis];
    }
#if defined(__SSE2__)
    OriginLanes = _mm_setr_ps(Origin.X, Origin.Y, Origin.Z, 0.0f);
    ReciprocalLanes = _mm_setr_ps(Reciprocal.X, Reciprocal.Y, Reciprocal.Z, 0.0f);
    const __m128 Still =
        _mm_castsi128_ps(_mm_setr_epi32(bStill[0] ? -1 : 0, bStill[1] ? -1 : 0, bStill[2] ? -1 : 0, 0));
    const __m128 Fourth = _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, -1));
    StillLanes = Still;
    MovingLanes = _mm_andnot_ps(_mm_or_ps(Still, Fourth), _mm_castsi128_ps(_mm_set1_epi32(-1)));
    UnboundedLanes = _mm_and_ps(_mm_or_ps(Still, Fourth), _mm_set1_ps(std::numeric_limits<float>::infinity()));
#endif
}
