/*
 * Places spheres, capsules and boxes in the world as one FCollisionCore and measures how far the
 * result extends. MakeCollisionCore settles scale and rotation once, so the measuring methods need
 * only the placed core. Each of them branches on IsBox(): a box sums contributions from its three
 * axes, a segment adds its radius to the half-segment's share.
 */
#include "Physics/CollisionCore.h"

FBox FCollisionCore::GetBounds() const
{
    const FVector Reach = GetReach();
    return FBox(Center - Reach, Center + Reach);
}

FVector FCollisionCore::GetReach() const
{
    if (IsBox())
    {
        // Taking absolute values per axis gives the farthest corner without visiting all eight.
        // Half-extents (2, 1, 1) turned 45 degrees about Z reach 0.707 * 2 + 0.707 * 1 = 2.12
        // along world X.
        return Axes[0].GetAbs() * HalfExtent.X + Axes[1].GetAbs() * HalfExtent.Y + Axes[2].GetAbs() * HalfExtent.Z;
    }
    return HalfSegment.GetAbs() + FVector(Radius);
}

float FCollisionCore::ProjectedRadius(const FVector& UnitAxis) const
{
    if (IsBox())
    {
        return HalfExtent.X * FMath::Abs(Axes[0] | UnitAxis) + HalfExtent.Y * FMath::Abs(Axes[1] | UnitAxis) +
               HalfExtent.Z * FMath::Abs(Axes[2] | UnitAxis);
    }
    return FMath::Abs(HalfSegment | UnitAxis) + Radius;
}

namespace
{
// Which way along an axis the support point lies: 0 when the axis is (nearly) square to the direction, so that a
// face or an edge facing the direction gives its middle.
float SupportSign(float Projection)
{
    constexpr float SquareTolerance = 1.0e-4f;
    return Projection > SquareTolerance ? 1.0f : (Projection < -SquareTolerance ? -1.0f : 0.0f);
}
} // namespace

FVector FCollisionCore::SupportPoint(const FVector& UnitDirection) const
{
    if (IsBox())
    {
        FVector Point = Center;
        for (int32 Axis = 0; Axis < 3; ++Axis)
        {
            // A sign of 0 drops the axis, so a box seen straight along its X axis yields the
            // centre of that face, not a corner.
            Point += Axes[Axis] * (SupportSign(Axes[Axis] | UnitDirection) * HalfExtent[Axis]);
        }
        return Point;
    }
    // Dividing by the length makes the tolerance depend on angle, not on capsule size; the floor
    // avoids 0 / 0 for a sphere.
    const float Along = SupportSign((HalfSegment | UnitDirection) / FMath::Max(HalfSegment.Size(), SMALL_NUMBER));
    return Center + HalfSegment * Along + UnitDirection * Radius;
}

FCollisionCore MakeCollisionCore(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Location)
{
    return MakeCollisionCore(Shape, FTransform(Rotation, Location));
}

FCollisionCore MakeCollisionCore(const FCollisionShape& Shape, const FTransform& Transform)
{
    const FVector Scale = Transform.GetScale3D().GetAbs();
    const FQuat& Rotation = Transform.GetRotation();
    FCollisionCore Core;
    Core.Center = Transform.GetLocation();
    switch (Shape.Type)
    {
        case FCollisionShape::EType::Sphere:
            Core.Radius = Shape.Radius * Scale.GetMin();
            break;
        case FCollisionShape::EType::Capsule:
        {
            Core.Radius = Shape.Radius * FMath::Min(Scale.X, Scale.Y);
            // HalfHeight includes the round cap. Radius 30 and half-height 80 leave a half-segment
            // of 50; a half-height of 20 is raised to 30, leaving a sphere.
            const float HalfHeight = FMath::Max(Shape.HalfHeight * Scale.Z, Core.Radius);
            Core.HalfSegment = Rotation.GetNormalized().RotateVector(FVector(0.0f, 0.0f, HalfHeight - Core.Radius));
            break;
        }
        case FCollisionShape::EType::Box:
        {
            Core.Kind = FCollisionCore::EKind::Box;
            Core.HalfExtent = Shape.HalfExtent.GetAbs() * Scale;
            const FQuat Unit = Rotation.GetNormalized();
            Core.Axes[0] = Unit.RotateVector(FVector(1.0f, 0.0f, 0.0f));
            Core.Axes[1] = Unit.RotateVector(FVector(0.0f, 1.0f, 0.0f));
            Core.Axes[2] = Unit.RotateVector(FVector(0.0f, 0.0f, 1.0f));
            break;
        }
    }
    return Core;
}
