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

// The closest points of the segments StartA-EndA and StartB-EndB. Where many pairs are equally close (parallel
// overlapping segments) the pair is the one nearest the segments' starts, so the answer is always the same.
FClosestPoints ClosestPointsSegments(const FVector& StartA, const FVector& EndA, const FVector& StartB,
                                     const FVector& EndB);

// The point of a box core nearest to Point (Point itself when inside).
FVector ClosestPointOnBox(const FCollisionCore& Box, const FVector& Point);

// The closest points of the segment Start-End and a box core. When the segment passes through the box the
// distance is 0 and both points are the same point inside the box.
FClosestPoints ClosestPointsSegmentBox(const FVector& Start, const FVector& End, const FCollisionCore& Box);
