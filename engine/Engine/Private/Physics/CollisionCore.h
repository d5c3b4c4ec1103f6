// FCollisionCore: a collision shape placed in the world, described by the core it is built around and a radius
// added all round that core. A sphere is a point (a segment of length 0) with its radius, a capsule a segment with
// its radius, and a box a box with radius 0; so distances, overlaps, traces and sweeps deal with two kinds only.
#pragma once

#include "Math/Box.h"
#include "Math/Transform.h"
#include "Physics/CollisionTypes.h"

namespace CollisionTolerance
{
// Shapes whose gap is at most this (world units) touch: overlap tests count them, a sweep that starts this close
// to a body may slide along it or leave it, and a sweep that reaches this gap has made contact.
inline constexpr float ContactGap = 0.005f;
// The gap a sweep aims for when it advances towards a body: below ContactGap, so the advance ends in contact, and
// above zero, so the swept shape never ends inside the body it hit.
inline constexpr float TargetGap = 0.0025f;
// Bounds put into the broadphase are this much larger than the shape, so that touching shapes always meet there.
inline constexpr float BoundsMargin = 0.01f;
} // namespace CollisionTolerance

struct FCollisionCore
{
    enum class EKind : uint8
    {
        Segment, // sphere or capsule: the points within Radius of the segment Center +- HalfSegment
        Box      // the box at Center with the half-extents HalfExtent along Axes
    };

    EKind Kind = EKind::Segment;
    float Radius = 0.0f;
    FVector Center;
    FVector HalfSegment;
    // Box only: the world directions of the box's local X, Y and Z axes (unit and orthogonal).
    FVector Axes[3] = {FVector(1.0f, 0.0f, 0.0f), FVector(0.0f, 1.0f, 0.0f), FVector(0.0f, 0.0f, 1.0f)};
    FVector HalfExtent;

    bool IsBox() const { return Kind == EKind::Box; }
    FVector SegmentStart() const { return Center - HalfSegment; }
    FVector SegmentEnd() const { return Center + HalfSegment; }

    // Box frame: a world point relative to the box centre in box axes, and back.
    FVector ToBoxSpace(const FVector& World) const { return ToBoxDirection(World - Center); }
    FVector ToBoxDirection(const FVector& World) const
    {
        return FVector(World | Axes[0], World | Axes[1], World | Axes[2]);
    }
    FVector FromBoxSpace(const FVector& Local) const
    {
        return Center + Axes[0] * Local.X + Axes[1] * Local.Y + Axes[2] * Local.Z;
    }

    // The world-aligned box that holds the whole shape: Center -+ GetReach().
    FBox GetBounds() const;
    // How far the shape reaches from its centre along each world axis.
    FVector GetReach() const;
    // How far the shape reaches from its centre along a unit direction.
    float ProjectedRadius(const FVector& UnitAxis) const;
    // The point of the shape farthest along a unit direction; where a flat side or an edge faces that way, the
    // middle of it.
    FVector SupportPoint(const FVector& UnitDirection) const;

    FCollisionCore Translated(const FVector& Offset) const
    {
        FCollisionCore Moved = *this;
        Moved.Center += Offset;
        return Moved;
    }
};

// The shape placed by a transform. Scale is applied per axis to a box's half-extents; a sphere's radius takes the
// smallest absolute scale; a capsule's radius takes the smaller absolute X or Y scale and its half-height the
// absolute Z scale (shapes stay spheres, capsules and boxes, never ellipsoids).
FCollisionCore MakeCollisionCore(const FCollisionShape& Shape, const FTransform& Transform);
// The shape rotated and placed, unscaled.
FCollisionCore MakeCollisionCore(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Location);
