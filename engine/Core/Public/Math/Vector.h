// FVector: three single-precision floats (locations, directions, velocities), in world units.
#pragma once

#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"

// Supplies vector arithmetic, measurement and normalisation as small inline operations that depend
// only on the three components. FRotator is only declared here because Rotator.h includes this
// header; code that calls the functions returning one needs the full type. Most operators work
// component by component, while | and ^ are the dot and cross products. Length tests come in
// rooted and squared forms, and the tolerance of the normalising functions applies to the squared
// length.
struct FRotator;

struct FVector
{
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    static const FVector ZeroVector;
    static const FVector OneVector;
    static const FVector UpVector;
    static const FVector ForwardVector;
    static const FVector RightVector;

    // A new vector is the zero vector, so objects and records never hold indeterminate values.
    constexpr FVector() = default;
    constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
    // Explicit, so a lone float never turns into a vector unnoticed in an expression such as V +
    // 1.0f.
    explicit constexpr FVector(float InF) : X(InF), Y(InF), Z(InF) {}
    // The argument is ignored; the zeros come from the member initialisers.
    explicit constexpr FVector(EForceInit) {}

    constexpr FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
    constexpr FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
    // Scales each axis separately, as FTransform does with Scale3D; it is not the dot product.
    constexpr FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
    constexpr FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }
    constexpr FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
    constexpr FVector operator/(float Scale) const
    {
        // One division and three multiplications replace three divisions, at the cost of a
        // possible last-digit difference. Scale must not be zero: (1, 0, 0) / 0 gives infinity in
        // X and NaN in Y and Z.
        const float Inv = 1.0f / Scale;
        return FVector(X * Inv, Y * Inv, Z * Inv);
    }
    constexpr FVector operator-() const { return FVector(-X, -Y, -Z); }
    FVector& operator+=(const FVector& V)
    {
        X += V.X;
        Y += V.Y;
        Z += V.Z;
        return *this;
    }
    FVector& operator-=(const FVector& V)
    {
        X -= V.X;
        Y -= V.Y;
        Z -= V.Z;
        return *this;
    }
    FVector& operator*=(float Scale)
    {
        X *= Scale;
        Y *= Scale;
        Z *= Scale;
        return *this;
    }
    FVector& operator/=(float Scale) { return *this *= 1.0f / Scale; }
    // Dot product.
    constexpr float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
    // Cross product.
    constexpr FVector operator^(const FVector& V) const
    {
        // Order matters, since swapping the operands flips the sign: ForwardVector ^ RightVector
        // gives (0, 0, 1), which is UpVector. Both ^ and | bind more loosely than + and the
        // comparisons, so write (A | B) > 0 with the parentheses.
        return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
    }
    // Exact comparison, so a vector holding NaN is not equal even to itself; Equals allows for
    // rounding.
    constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
    constexpr bool operator!=(const FVector& V) const { return !(*this == V); }
    // There is no range check: an index other than 0 or 1 reaches Z.
    float& operator[](int32 Index) { return Index == 0 ? X : (Index == 1 ? Y : Z); }
    float operator[](int32 Index) const { return Index == 0 ? X : (Index == 1 ? Y : Z); }

    static constexpr float DotProduct(const FVector& A, const FVector& B) { return A | B; }
    static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
    static float Dist(const FVector& A, const FVector& B) { return (A - B).Size(); }
    // Saves the square root, so the limit must be squared too: within 10 units means a result of
    // at most 100.
    static constexpr float DistSquared(const FVector& A, const FVector& B) { return (A - B).SizeSquared(); }

    float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
    constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }
    float Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
    constexpr float SizeSquared2D() const { return X * X + Y * Y; }
    float GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
    // Compares magnitudes, where GetMax compares signed values: (-5, 2, 1) gives 5 here and 2
    // there.
    float GetAbsMax() const { return FMath::Max(FMath::Max(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
    float GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
    FVector GetAbs() const { return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
    // Works per axis, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give (1, 2,
    // 0).
    static FVector Min(const FVector& A, const FVector& B)
    {
        return FVector(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y), FMath::Min(A.Z, B.Z));
    }
    static FVector Max(const FVector& A, const FVector& B)
    {
        return FVector(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y), FMath::Max(A.Z, B.Z));
    }

    bool IsZero() const { return X == 0.0f && Y == 0.0f && Z == 0.0f; }
    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
    {
        // Each axis is tested alone, so the length may exceed Tolerance by up to a factor of about
        // 1.73. A NaN component makes the test fail.
        return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
    }
    bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
    }
    // The threshold applies to the squared length, which accepts lengths from about 0.995 to
    // 1.005.
    bool IsNormalized() const { return FMath::Abs(1.0f - SizeSquared()) < THRESH_VECTOR_NORMALIZED; }
    // Infinite components count as well, because the test is for finiteness.
    bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

    // Normalises in place when the squared length is greater than Tolerance, and reports whether it did; a
    // shorter vector is left unchanged.
    bool Normalize(float Tolerance = SMALL_NUMBER)
    {
        const float SquareSum = X * X + Y * Y + Z * Z;
        // The default of 1e-8 corresponds to a length of 0.0001. NaN also fails this test, so such
        // a vector stays as it was and the result is false.
        if (SquareSum > Tolerance)
        {
            // For (3, 4, 0) the sum is 25 and Scale is 0.2, giving (0.6, 0.8, 0).
            const float Scale = FMath::InvSqrt(SquareSum);
            X *= Scale;
            Y *= Scale;
            Z *= Scale;
            return true;
        }
        return false;
    }
    // A normalised copy, or the zero vector when the squared length is not above Tolerance.
    FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const
    {
        const float SquareSum = X * X + Y * Y + Z * Z;
        // An exactly unit vector comes back unchanged, without the cost or rounding of a root.
        if (SquareSum == 1.0f)
        {
            return *this;
        }
        // With the default tolerance a zero vector leaves here, before an infinite Scale could
        // turn it into NaN.
        if (SquareSum < Tolerance)
        {
            return ZeroVector;
        }
        const float Scale = FMath::InvSqrt(SquareSum);
        return FVector(X * Scale, Y * Scale, Z * Scale);
    }
    FVector GetClampedToMaxSize(float MaxSize) const;
    // The component of this vector in the plane with the given unit normal.
    FVector VectorPlaneProject(const FVector& PlaneNormal) const { return *this - PlaneNormal * (*this | PlaneNormal); }
    // The rotation whose forward direction is this vector (roll 0).
    FRotator Rotation() const;
    FRotator ToOrientationRotator() const;

    FString ToString() const;
};

// A free function, because the left operand is a float and a member operator needs the vector on
// the left.
constexpr FVector operator*(float Scale, const FVector& V)
{
    return V * Scale;
}

// Defined after the struct because FVector is incomplete inside its own body. As constexpr values
// they exist before any dynamic initialisation, so other static objects may use them.
inline constexpr FVector FVector::ZeroVector{0.0f, 0.0f, 0.0f};
inline constexpr FVector FVector::OneVector{1.0f, 1.0f, 1.0f};
inline constexpr FVector FVector::UpVector{0.0f, 0.0f, 1.0f};
inline constexpr FVector FVector::ForwardVector{1.0f, 0.0f, 0.0f};
inline constexpr FVector FVector::RightVector{0.0f, 1.0f, 0.0f};
