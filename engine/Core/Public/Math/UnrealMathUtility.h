// FMath: single-precision scalar math and the constants the engine uses. Every function takes and returns float
// unless its name says otherwise, so sums and comparisons stay in single precision.
#pragma once

#include "HAL/Platform.h"

#include <cmath>
#include <limits>

#undef PI
// Thin float wrappers over the standard library sit beside small templates that work on the type
// they are given, and nothing here holds state. The trigonometric functions work in radians, so
// degrees pass through DegreesToRadians first. Asin and Fmod guard their input, while Sqrt and
// InvSqrt hand a negative or zero argument on and return the resulting NaN or infinity.
#define PI (3.1415926535897932f)
#define SMALL_NUMBER (1.e-8f)
#define KINDA_SMALL_NUMBER (1.e-4f)
#define BIG_NUMBER (3.4e+38f)
#define THRESH_VECTOR_NORMALIZED (0.01f)

struct FMath
{
    static float Sqrt(float Value) { return std::sqrt(Value); }
    static float InvSqrt(float Value) { return 1.0f / std::sqrt(Value); }
    static float Sin(float Value) { return std::sin(Value); }
    static float Cos(float Value) { return std::cos(Value); }
    static float Tan(float Value) { return std::tan(Value); }
    // Rounding can push a computed sine to 1.0000001, for which std::asin would return NaN, so the
    // value is clamped first.
    static float Asin(float Value) { return std::asin(Clamp(Value, -1.0f, 1.0f)); }
    static float Acos(float Value) { return std::acos(Value); }
    static float Atan(float Value) { return std::atan(Value); }
    static float Atan2(float Y, float X) { return std::atan2(Y, X); }
    static void SinCos(float* ScalarSin, float* ScalarCos, float Value)
    {
        *ScalarSin = std::sin(Value);
        *ScalarCos = std::cos(Value);
    }
    // A zero divisor gives 0 instead of NaN. Otherwise the result keeps the sign of X, so
    // Fmod(-370, 360) is -10.
    static float Fmod(float X, float Y) { return Y == 0.0f ? 0.0f : std::fmod(X, Y); }
    static float Exp(float Value) { return std::exp(Value); }
    static float Pow(float A, float B) { return std::pow(A, B); }

    template <typename T>
    static constexpr T Abs(T Value)
    {
        return Value >= T(0) ? Value : -Value;
    }
    template <typename T>
    static constexpr T Min(T A, T B)
    {
        return A <= B ? A : B;
    }
    template <typename T>
    static constexpr T Max(T A, T B)
    {
        return A >= B ? A : B;
    }
    template <typename T>
    static constexpr T Clamp(T Value, T Low, T High)
    {
        // NaN fails both comparisons and so comes out as High.
        return Value < Low ? Low : (Value < High ? Value : High);
    }
    template <typename T>
    static constexpr T Square(T Value)
    {
        return Value * Value;
    }
    template <typename T>
    static constexpr T Sign(T Value)
    {
        return Value > T(0) ? T(1) : (Value < T(0) ? T(-1) : T(0));
    }
    template <typename T>
    static constexpr T Lerp(const T& A, const T& B, float Alpha)
    {
        // Alpha is not clamped: 1.5 between 10 and 20 gives 25. For integer T the float result is
        // cut toward zero, so halfway from 0 to 5 is 2.
        return static_cast<T>(A + (B - A) * Alpha);
    }

    static int32 TruncToInt(float Value) { return static_cast<int32>(Value); }
    static int32 FloorToInt(float Value) { return static_cast<int32>(std::floor(Value)); }
    static int32 CeilToInt(float Value) { return static_cast<int32>(std::ceil(Value)); }
    // Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
    static int32 RoundToInt(float Value) { return FloorToInt(Value + 0.5f); }
    static float FloorToFloat(float Value) { return std::floor(Value); }
    static float Frac(float Value) { return Value - std::floor(Value); }

    // The smallest power of two not below Value (0 stays 0).
    static constexpr uint32 RoundUpToPowerOfTwo(uint32 Value)
    {
        if (Value == 0)
        {
            return 0;
        }
        uint32 Result = 1;
        // The second condition stops at the top bit; one more shift would make Result 0 and the
        // loop would never end.
        while (Result < Value && Result != 0x80000000u)
        {
            Result <<= 1;
        }
        // 5 steps through 1, 2, 4 and returns 8; a value above 0x80000000 has no 32-bit answer and
        // gives 0.
        return Result < Value ? 0 : Result;
    }

    // Neighbouring floats just below 1 are about 6e-8 apart, so at that size the default tolerance
    // accepts only equal values.
    static bool IsNearlyEqual(float A, float B, float Tolerance = SMALL_NUMBER) { return Abs(A - B) <= Tolerance; }
    static bool IsNearlyZero(float Value, float Tolerance = SMALL_NUMBER) { return Abs(Value) <= Tolerance; }
    static bool IsFinite(float Value) { return std::isfinite(Value); }
    static bool IsNaN(float Value) { return std::isnan(Value); }

    static constexpr float DegreesToRadians(float Degrees) { return Degrees * (PI / 180.0f); }
    static constexpr float RadiansToDegrees(float Radians) { return Radians * (180.0f / PI); }

    // An angle in degrees brought into (-180, 180].
    static float UnwindDegrees(float Angle)
    {
        while (Angle > 180.0f)
        {
            Angle -= 360.0f;
        }
        while (Angle < -180.0f)
        {
            Angle += 360.0f;
        }
        return Angle;
    }
};
