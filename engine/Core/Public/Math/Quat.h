// FQuat: a unit quaternion. Components carry transforms as quaternions so that attached rotations compose
// exactly; rotators are converted at the edges.
#pragma once

#include "Math/Rotator.h"
#include "Math/Vector.h"

struct FQuat
{
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 1.0f;

    static const FQuat Identity;

    constexpr FQuat() = default;
    constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
    explicit FQuat(const FRotator& R);
    // A rotation of AngleRad radians about the unit Axis.
    FQuat(const FVector& Axis, float AngleRad);

    // The composed rotation: applying (A * B) to a vector applies B first, then A.
    FQuat operator*(const FQuat& Q) const;
    constexpr bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }

    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;
    FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }
    void Normalize();
    FQuat GetNormalized() const
    {
        FQuat Q = *this;
        Q.Normalize();
        return Q;
    }
    FRotator Rotator() const;
    FVector GetForwardVector() const { return RotateVector(FVector(1.0f, 0.0f, 0.0f)); }
    FVector GetRightVector() const { return RotateVector(FVector(0.0f, 1.0f, 0.0f)); }
    FVector GetUpVector() const { return RotateVector(FVector(0.0f, 0.0f, 1.0f)); }
    bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const;
    bool ContainsNaN() const
    {
        return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W);
    }
};

inline constexpr FQuat FQuat::Identity{0.0f, 0.0f, 0.0f, 1.0f};

// The operations every transform update runs are inline: they are a few multiplies each, and a call would cost as
// much again. (Inline or not, each is the same sequence of single float operations, so results are identical.)
inline FQuat FQuat::operator*(const FQuat& Q) const
{
    return FQuat(W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
                 W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
}

inline FVector FQuat::RotateVector(const FVector& V) const
{
    const FVector Q(X, Y, Z);
    const FVector T = (Q ^ V) * 2.0f;
    return V + T * W + (Q ^ T);
}

inline void FQuat::Normalize()
{
    const float SquareSum = X * X + Y * Y + Z * Z + W * W;
    if (SquareSum >= SMALL_NUMBER)
    {
        const float Scale = FMath::InvSqrt(SquareSum);
        X *= Scale;
        Y *= Scale;
        Z *= Scale;
        W *= Scale;
    }
    else
    {
        *this = Identity;
    }
}
