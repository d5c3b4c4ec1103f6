// Rays against placed shapes and against world-aligned bounds: the exact tests behind line traces.
#pragma once

#include "Physics/CollisionCore.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

struct FRayHit
{
    // Along the ray from its origin, in world units.
    float Distance = 0.0f;
    // The outward surface normal at the hit; for a ray that starts inside, the reverse of the ray's direction.
    FVector Normal;
    // The origin lies strictly inside the shape (Distance is then 0). An origin on the surface is not inside: the
    // ray hits at 0 when it heads into the shape and misses when it heads out.
    bool bStartInside = false;
};

// The first point of the shape on the ray Origin + t*Direction, 0 <= t <= MaxDistance; Direction is unit length.
bool RayCastShape(const FCollisionCore& Shape, const FVector& Origin, const FVector& Direction, float MaxDistance,
                  FRayHit& OutHit);

// RayCastShape for a box given by its centre, its (unit, orthogonal) axes and its half-extents along them.
bool RayCastBox(const FVector& Center, const FVector (&Axes)[3], const FVector& HalfExtent, const FVector& Origin,
                const FVector& Direction, float MaxDistance, FRayHit& OutHit);

// Whether the shape is a box whose axes are exactly the world's (RayCastWorldAlignedBox takes it).
bool IsWorldAlignedBox(const FCollisionCore& Shape);

// A < B ? A : B, and A > B ? A : B: the machine's minimum and maximum where it has them, since a compiler may
// otherwise choose a jump, which costs dearly where the outcome is as good as random.
inline float FirstIfLess(float A, float B)
{
#if defined(__SSE2__)
    return _mm_cvtss_f32(_mm_min_ss(_mm_set_ss(A), _mm_set_ss(B)));
#else
    return A < B ? A : B;
#endif
}
inline float FirstIfGreater(float A, float B)
{
#if defined(__SSE2__)
    return _mm_cvtss_f32(_mm_max_ss(_mm_set_ss(A), _mm_set_ss(B)));
#else
    return A > B ? A : B;
#endif
}

// A ray prepared for testing against many world-aligned bounds (the reciprocal of its direction is worked out
// once). Direction need not be unit length: distances are then in multiples of it.
class FBoundsRay
{
public:
    FBoundsRay(const FVector& InOrigin, const FVector& InDirection);
    // Where the ray enters the bounds from Min to Max (0 when it starts inside), if it does so by MaxDistance.
    bool Enters(const FVector& Min, const FVector& Max, float MaxDistance, float& OutEntry) const
    {
        float Enter = 0.0f;
        float Exit = MaxDistance;
        for (int32 Axis = 0; Axis < 3; ++Axis)
        {
            const float Low = Min[Axis] - Origin[Axis];
            const float High = Max[Axis] - Origin[Axis];
            if (bStill[Axis])
            {
                if (Low > 0.0f || High < 0.0f)
                {
                    return false;
                }
                continue;
            }
            // With Low <= High, the nearer end is the one at Low when the ray heads up the axis, at High when it
            // heads down: the smaller of the two products, found without a jump. (Where they are equal they may
            // differ in the sign of a zero, which Enter, never below +0 and kept on a tie, does not take up.)
            const float AtLow = Low * Reciprocal[Axis];
            const float AtHigh = High * Reciprocal[Axis];
            Enter = FMath::Max(Enter, FirstIfLess(AtLow, AtHigh));
            Exit = FMath::Min(Exit, FirstIfGreater(AtLow, AtHigh));
            if (Enter > Exit)
            {
                return false;
            }
        }
        OutEntry = Enter;
        return true;
    }
    bool Enters(const FBox& Bounds, float MaxDistance, float& OutEntry) const
    {
        return Enters(Bounds.Min, Bounds.Max, MaxDistance, OutEntry);
    }
    // Whether Enters would find the ray entering Center - Reach - Margin to Center + Reach + Margin by
    // MaxDistance (Reach and Margin not negative): the same answer, worked out on all axes at once where the
    // machine can, and without a branch on the bounds, so that turning most bounds away costs no mispredicted
    // jumps. Reach must follow Center in memory, as in a static body's trace entry: the three axes are read as
    // lanes of 16 bytes, all of them within the two.
    bool CrossesGrownBox(const FVector& Center, const FVector& Reach, float Margin, float MaxDistance) const
    {
#if defined(__SSE2__)
        const __m128 CenterLanes = _mm_loadu_ps(&Center.X);                                          // cx cy cz rx
        const __m128 FromCenterZ = _mm_loadu_ps(&Center.Z);                                          // cz rx ry rz
        const __m128 ReachLanes = _mm_shuffle_ps(FromCenterZ, FromCenterZ, _MM_SHUFFLE(0, 3, 2, 1)); // rx ry rz cz
        const __m128 Grow = _mm_set1_ps(Margin);
        // As Enters has them, to the bit; the fourth lane is left out below.
        const __m128 Low = _mm_sub_ps(_mm_sub_ps(_mm_sub_ps(CenterLanes, ReachLanes), Grow), OriginLanes);
        const __m128 High = _mm_sub_ps(_mm_add_ps(_mm_add_ps(CenterLanes, ReachLanes), Grow), OriginLanes);
        // With Low <= High, the nearer of the two is the one Enters picks by the direction's sign. Axes the ray
        // does not move along bound neither end.
        const __m128 AtLow = _mm_mul_ps(Low, ReciprocalLanes);
        const __m128 AtHigh = _mm_mul_ps(High, ReciprocalLanes);
        const __m128 Near = _mm_and_ps(_mm_min_ps(AtLow, AtHigh), MovingLanes);
        const __m128 Far = _mm_or_ps(_mm_and_ps(_mm_max_ps(AtLow, AtHigh), MovingLanes), UnboundedLanes);
        __m128 Enter = _mm_max_ps(Near, _mm_shuffle_ps(Near, Near, _MM_SHUFFLE(2, 3, 0, 1)));
        Enter = _mm_max_ps(Enter, _mm_shuffle_ps(Enter, Enter, _MM_SHUFFLE(1, 0, 3, 2)));
        __m128 Exit = _mm_min_ps(Far, _mm_shuffle_ps(Far, Far, _MM_SHUFFLE(2, 3, 0, 1)));
        Exit = _mm_min_ps(Exit, _mm_shuffle_ps(Exit, Exit, _MM_SHUFFLE(1, 0, 3, 2)));
        const __m128 Zero = _mm_setzero_ps();
        const int32 Outside =
            _mm_movemask_ps(_mm_and_ps(_mm_or_ps(_mm_cmpgt_ps(Low, Zero), _mm_cmplt_ps(High, Zero)), StillLanes));
        return (Outside == 0) & (_mm_cvtss_f32(Enter) <= FMath::Min(_mm_cvtss_f32(Exit), MaxDistance));
#else
        const FVector Min = Center - Reach - FVector(Margin);
        const FVector Max = Center + Reach + FVector(Margin);
        float Enter = 0.0f;
        float Exit = MaxDistance;
        bool bOutside = false;
        for (int32 Axis = 0; Axis < 3; ++Axis)
        {
            const float Low = Min[Axis] - Origin[Axis];
            const float High = Max[Axis] - Origin[Axis];
            if (bStill[Axis])
            {
                bOutside |= (Low > 0.0f) | (High < 0.0f);
                continue;
            }
            // As above. (These minima and maxima may differ from FMath's in the sign of a zero, which no
            // comparison sees.)
            const float AtLow = Low * Reciprocal[Axis];
            const float AtHigh = High * Reciprocal[Axis];
            const float Near = AtLow < AtHigh ? AtLow : AtHigh;
            const float Far = AtLow > AtHigh ? AtLow : AtHigh;
            Enter = Near > Enter ? Near : Enter;
            Exit = Far < Exit ? Far : Exit;
        }
        return !bOutside & (Enter <= Exit);
#endif
    }

    const FVector& GetOrigin() const
    {
        return Origin;
    }
    const FVector& GetDirection() const
    {
        return Direction;
    }
    // 1 / the direction's component along each axis that it moves along, 0 along the others.
    const FVector& GetReciprocal() const
    {
        return Reciprocal;
    }

private:
    FVector Origin;
    FVector Direction;
    FVector Reciprocal;
    // Axes along which the ray does not move (their Reciprocal is unused).
    bool bStill[3];
#if defined(__SSE2__)
    // Origin and Reciprocal as four lanes, the fourth 0.
    __m128 OriginLanes;
    __m128 ReciprocalLanes;
    // All bits set in the lanes of the axes the ray moves along, and in those of the axes it does not move along.
    __m128 MovingLanes;
    __m128 StillLanes;
    // Infinity in the lanes of the axes the ray does not move along and in the fourth, 0 in the others.
    __m128 UnboundedLanes;
#endif
};

// The slab test of a box in its own frame: LocalOrigin and LocalDirection are the ray's origin and (unit) direction
// in the box's axes, Inverse the reciprocal of each component of LocalDirection that is not (nearly) zero. Sets
// OutHit.bStartInside for an origin strictly inside; otherwise OutHit.Distance and OutEnterAxis, the axis of the
// face the ray enters through. Written to compile to few branches: which way a ray meets a box is as good as
// random from one box to the next. (std::fabs stands in for FMath::Abs in comparisons, which no sign of a zero
// changes.)
inline bool RayBoxInFrame(const FVector& HalfExtent, const FVector& LocalOrigin, const FVector& LocalDirection,
                          const FVector& Inverse, float MaxDistance, FRayHit& OutHit, int32& OutEnterAxis)
{
    if ((int(std::fabs(LocalOrigin.X) < HalfExtent.X) & int(std::fabs(LocalOrigin.Y) < HalfExtent.Y) &
         int(std::fabs(LocalOrigin.Z) < HalfExtent.Z)) != 0)
    {
        OutHit.bStartInside = true;
        return true;
    }
    // Slabs: the ray is inside the box between the latest entry into a slab and the earliest exit from one.
    float Enter = -BIG_NUMBER;
    float Exit = BIG_NUMBER;
    int32 EnterAxis = 0;
    bool bMissed = false;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        const float Extent = HalfExtent[Axis];
        if (std::fabs(LocalDirection[Axis]) <= SMALL_NUMBER)
        {
            bMissed |= std::fabs(LocalOrigin[Axis]) > Extent;
            continue;
        }
        const float ToLow = (-Extent - LocalOrigin[Axis]) * Inverse[Axis];
        const float ToHigh = (Extent - LocalOrigin[Axis]) * Inverse[Axis];
        // The nearer and the farther (ToLow when they are equal or not ordered).
        const float Near = FirstIfLess(ToHigh, ToLow);
        const float Far = FirstIfGreater(ToLow, ToHigh);
        EnterAxis = Near > Enter ? Axis : EnterAxis;
        Enter = Near > Enter ? Near : Enter;
        Exit = FMath::Min(Exit, Far);
    }
    if (bMissed | (Enter < 0.0f) | (Enter > Exit) | (Enter > MaxDistance))
    {
        return false;
    }
    OutHit.Distance = Enter;
    OutEnterAxis = EnterAxis;
    return true;
}

// RayCastShape for a box whose axes are exactly the world's, given its centre and half-extents, with the same
// answer to the bit. Its frame is worked out with the products with the axes' ones and zeros kept as they stand:
// multiplying by 1 changes nothing, but adding a product with 0 can turn -0 into +0, so the origin's coordinates
// in the box frame come out bit for bit as for any box. The direction's come out the same wherever their sign or
// value is read (only the reciprocals of components away from zero are taken), so the ray's own stand in.
inline bool RayCastWorldAlignedBox(const FVector& Center, const FVector& HalfExtent, const FBoundsRay& Ray,
                                   float MaxDistance, FRayHit& OutHit)
{
    OutHit = FRayHit();
    const FVector FromCenter = Ray.GetOrigin() - Center;
    const FVector LocalOrigin((FromCenter.X + FromCenter.Y * 0.0f) + FromCenter.Z * 0.0f,
                              (FromCenter.X * 0.0f + FromCenter.Y) + FromCenter.Z * 0.0f,
                              (FromCenter.X * 0.0f + FromCenter.Y * 0.0f) + FromCenter.Z);
    const FVector& Direction = Ray.GetDirection();
    int32 EnterAxis = 0;
    if (!RayBoxInFrame(HalfExtent, LocalOrigin, Direction, Ray.GetReciprocal(), MaxDistance, OutHit, EnterAxis))
    {
        return false;
    }
    if (OutHit.bStartInside)
    {
        OutHit.Normal = -Direction;
        return true;
    }
    FVector Axis(0.0f, 0.0f, 0.0f);
    Axis[EnterAxis] = 1.0f;
    OutHit.Normal = Direction[EnterAxis] > 0.0f ? -Axis : Axis;
    return true;
}
