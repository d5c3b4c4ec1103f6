// Rays against placed shapes and against world-aligned bounds: the exact tests behind line traces.
#pragma once

#include "Physics/CollisionCore.h"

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

// A ray prepared for testing against many world-aligned bounds (the reciprocal of its direction is worked out
// once). Direction need not be unit length: distances are then in multiples of it.
class FBoundsRay
{
public:
    FBoundsRay(const FVector& InOrigin, const FVector& Direction);
    // Where the ray enters Bounds (0 when it starts inside), if it does so by MaxDistance.
    bool Enters(const FBox& Bounds, float MaxDistance, float& OutEntry) const;

private:
    FVector Origin;
    FVector Reciprocal;
    // Axes along which the ray does not move (their Reciprocal is unused).
    bool bStill[3];
};
