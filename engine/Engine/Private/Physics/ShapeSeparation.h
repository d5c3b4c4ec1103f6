// How far apart two placed shapes are, which way, and where they come closest: the one geometric question behind
// overlap tests, sweeps and the start-penetration report.
#pragma once

#include "Physics/CollisionCore.h"

struct FShapeSeparation
{
    // The gap between the shapes' surfaces; negative when they overlap (minus the penetration depth).
    float Gap = 0.0f;
    // Unit, from B towards A: moving A along it opens the gap fastest (when overlapping, by the least travel).
    FVector Normal = FVector(0.0f, 0.0f, 1.0f);
    // The nearest points of the two surfaces. For overlapping shapes: A's deepest point into B, and that point
    // pushed out along Normal by the penetration depth. Box against box: the middle of A's feature facing B.
    FVector PointOnA;
    FVector PointOnB;
};

FShapeSeparation ComputeSeparation(const FCollisionCore& A, const FCollisionCore& B);

// The shapes intersect or touch (their gap is at most CollisionTolerance::ContactGap).
bool ShapesTouch(const FCollisionCore& A, const FCollisionCore& B);

// The surface normal of Body at a point of its surface: a box's face normal when the point lies on one face only,
// otherwise (edges, corners, rounded shapes) ContactNormal, the direction from Body towards the other shape.
FVector SurfaceNormalAt(const FCollisionCore& Body, const FVector& Point, const FVector& ContactNormal);
