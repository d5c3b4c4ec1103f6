// FTransform: rotation, translation and per-axis scale. Composition is relative-then-parent: the world transform
// of a child is Child.Relative * Parent.World.
#pragma once

#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Vector.h"

struct FTransform
{
    FQuat Rotation = FQuat::Identity;
    FVector Translation = FVector::ZeroVector;
    FVector Scale3D = FVector::OneVector;

    static const FTransform Identity;

    FTransform() = default;
    FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale)
    {
    }
    FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale)
    {
    }
    explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}

    FVector GetLocation() const { return Translation; }
    FQuat GetRotation() const { return Rotation; }
    FRotator Rotator() const { return Rotation.Rotator(); }
    FVector GetScale3D() const { return Scale3D; }
    void SetLocation(const FVector& V) { Translation = V; }
    void SetRotation(const FQuat& Q) { Rotation = Q; }
    void SetScale3D(const FVector& V) { Scale3D = V; }

    FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
    FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
    FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
    FVector InverseTransformPosition(const FVector& V) const;
    FVector InverseTransformVector(const FVector& V) const;
    FVector InverseTransformVectorNoScale(const FVector& V) const { return Rotation.UnrotateVector(V); }

    // This transform applied first, then Parent.
    FTransform operator*(const FTransform& Parent) const;
    // This transform expressed relative to Other: (this) == Result * Other.
    FTransform GetRelativeTransform(const FTransform& Other) const;
    FMatrix ToMatrixNoScale() const;
};

// Composing is what every attached component's transform update does: inline, like the quaternion operations it
// is made of.
inline FTransform FTransform::operator*(const FTransform& Parent) const
{
    FTransform Result;
    Result.Rotation = Parent.Rotation * Rotation;
    Result.Rotation.Normalize();
    Result.Scale3D = Scale3D * Parent.Scale3D;
    Result.Translation = Parent.Rotation.RotateVector(Parent.Scale3D * Translation) + Parent.Translation;
    return Result;
}

inline constexpr FTransform FTransform::Identity{};
