// FMatrix: a 4x4 single-precision matrix in the row-vector convention: a point P maps to P * M, the first three
// rows are the transformed X, Y and Z axes and the fourth row is the origin.
#pragma once

#include "Math/Rotator.h"
#include "Math/Vector.h"

namespace EAxis
{
enum Type
{
    None,
    X,
    Y,
    Z
};
}

struct FMatrix
{
    float M[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const FMatrix Identity;

    constexpr FMatrix() = default;
    FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW);

    // Applying (A * B) to a point applies A first, then B.
    FMatrix operator*(const FMatrix& Other) const;
    FVector TransformPosition(const FVector& V) const;
    FVector TransformVector(const FVector& V) const;
    FVector GetScaledAxis(EAxis::Type Axis) const;
    FVector GetOrigin() const { return FVector(M[3][0], M[3][1], M[3][2]); }
    FMatrix GetTransposed() const;
    FMatrix Inverse() const;
    // The rotation of the matrix's axes: pitch and yaw from the X axis, roll from the Y and Z axes.
    FRotator Rotator() const;
};

// The rotation matrix of a rotator, built in single precision from the angles in radians.
struct FRotationMatrix : FMatrix
{
    explicit FRotationMatrix(const FRotator& Rot);
    // The rotation matrix whose X axis is the normalised XAxis; Y and Z are completed from the world up axis
    // (the world X axis when XAxis is nearly vertical).
    static FMatrix MakeFromX(const FVector& XAxis);
};

struct FRotationTranslationMatrix : FMatrix
{
    FRotationTranslationMatrix(const FRotator& Rot, const FVector& Origin);
};

inline constexpr FMatrix FMatrix::Identity{};
