// FVector2D: two floats (screen positions and sizes in pixels).
#pragma once

#include "Math/UnrealMathUtility.h"

// A plain value type whose sums, differences and products work per component and can run at
// compile time; only Size needs a run-time square root. Equality is exact, with no tolerance.
struct FVector2D
{
    float X = 0.0f;
    float Y = 0.0f;

    static const FVector2D ZeroVector;
    static const FVector2D UnitVector;

    constexpr FVector2D() = default;
    constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}

    constexpr FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
    constexpr FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
    constexpr FVector2D operator*(float Scale) const { return FVector2D(X * Scale, Y * Scale); }
    constexpr FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
    constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
    float Size() const { return FMath::Sqrt(X * X + Y * Y); }
};

inline constexpr FVector2D FVector2D::ZeroVector{0.0f, 0.0f};
// One on each axis, so its Size is about 1.414; it is the neutral value for the component-wise
// product.
inline constexpr FVector2D FVector2D::UnitVector{1.0f, 1.0f};
