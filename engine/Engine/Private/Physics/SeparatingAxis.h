// Separating-axis tests for cores with flat sides: a segment against a box, and a box against a box. The axes
// tried are every face direction of the two cores' Minkowski difference, so the largest separation found is the
// penetration depth (negated) when the cores overlap, and a lower bound of their distance when they do not.
#pragma once

#include "Physics/CollisionCore.h"

struct FAxisSeparation
{
    // Positive: the cores are at least this far apart. Negative: moving A by -Separation along Axis separates them.
    float Separation = -BIG_NUMBER;
    // Unit, pointing from B towards A.
    FVector Axis = FVector(0.0f, 0.0f, 1.0f);
};

// A's segment (its radius ignored) against box B.
FAxisSeparation SeparateSegmentFromBox(const FCollisionCore& A, const FCollisionCore& B);
// Box A against box B.
FAxisSeparation SeparateBoxes(const FCollisionCore& A, const FCollisionCore& B);
