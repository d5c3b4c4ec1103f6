#include "Physics/ShapeSweep.h"

namespace
{
// Each step of the advance is a Newton step on the (convex) gap, so contacts head-on take one or two steps and
// grazing ones a few more; the cap is only a guard.
constexpr int32 MaxAdvanceSteps = 64;

// How much of a move into a touching body is taken for sliding along it (floating-point noise in the normal):
// world units, plus a part of the move's length.
float SlideTolerance(float MoveLength)
{
    return 1.0e-5f + 1.0e-4f * MoveLength;
}
} // namespace

bool SweepShape(const FCollisionCore& Moving, const FVector& Delta, const FCollisionCore& Target, float MaxTime,
                FSweepContact& OutContact)
{
    FShapeSeparation Separation = ComputeSeparation(Moving, Target);
    if (Separation.Gap <= CollisionTolerance::ContactGap)
    {
        const float IntoSurface = -(Delta | Separation.Normal);
        if (IntoSurface <= SlideTolerance(Delta.Size()))
        {
            return false;
        }
        OutContact.Time = 0.0f;
        OutContact.Separation = Separation;
        OutContact.bStartPenetrating = Separation.Gap < 0.0f;
        return true;
    }

    float Time = 0.0f;
    for (int32 Step = 0; Step < MaxAdvanceSteps; ++Step)
    {
        const float Approach = -(Delta | Separation.Normal); // gap closed per unit of Time, at most
        if (Approach <= 0.0f)
        {
            return false;
        }
        Time += (Separation.Gap - CollisionTolerance::TargetGap) / Approach;
        if (Time > MaxTime)
        {
            return false;
        }
        Separation = ComputeSeparation(Moving.Translated(Delta * Time), Target);
        if (Separation.Gap <= CollisionTolerance::ContactGap)
        {
            break;
        }
    }
    // A contact that has not been reached after every step is reported where the advance stopped: never beyond
    // the body, so nothing tunnels.
    OutContact.Time = Time;
    OutContact.Separation = Separation;
    OutContact.bStartPenetrating = false;
    return true;
}
