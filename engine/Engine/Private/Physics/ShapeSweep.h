// A shape moved in a straight line against one other shape: the first time of contact.
#pragma once

#include "Physics/ShapeSeparation.h"

struct FSweepContact
{
    // Fraction of the move at contact (0 to 1).
    float Time = 0.0f;
    // The separation at that time: Normal from the body hit towards the moving shape, the contact points, and the
    // gap (at most CollisionTolerance::ContactGap at contact, negative when the move started inside).
    FShapeSeparation Separation;
    bool bStartPenetrating = false;
};

// When Moving, translated by Delta, first touches Target, if it does so at a fraction no later than MaxTime.
//
// The advance is conservative: the gap between two convex shapes cannot close faster than the move's component
// along the normal between their nearest points, so each step moves exactly as far as the gap allows and no
// further. The shape therefore never passes through a body, however thin the body or long the move, and stops
// with a gap between TargetGap and ContactGap. When the normal turns away from the move, the shapes can never
// meet (the plane between them separates them for the whole move).
//
// A shape that starts touching or inside Target counts only when the move goes deeper (its component into the
// surface exceeds a small tolerance); it then reports Time 0, bStartPenetrating when it was inside.
bool SweepShape(const FCollisionCore& Moving, const FVector& Delta, const FCollisionCore& Target, float MaxTime,
                FSweepContact& OutContact);
