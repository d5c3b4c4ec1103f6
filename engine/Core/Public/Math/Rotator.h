// FRotator: a rotation as pitch (about the right axis, nose up positive), yaw (about the up axis) and roll
// (about the forward axis), in degrees.
#pragma once

#include "Containers/UnrealString.h"
#include "Math/Vector.h"

struct FQuat;

struct FRotator
{
    float Pitch = 0.0f;
    float Yaw = 0.0f;
    float Roll = 0.0f;

    static const FRotator ZeroRotator;

    constexpr FRotator() = default;
    constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
    explicit constexpr FRotator(EForceInit) {}
    explicit FRotator(const FQuat& Quat);

    constexpr FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
    constexpr FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
    constexpr FRotator operator*(float Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
    FRotator& operator+=(const FRotator& R)
    {
        Pitch += R.Pitch;
        Yaw += R.Yaw;
        Roll += R.Roll;
        return *this;
    }
    constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
    constexpr bool operator!=(const FRotator& R) const { return !(*this == R); }

    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;
    bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const;
    bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }

    // The unit vector along the rotation's forward axis: (cos P cos Y, cos P sin Y, sin P).
    FVector Vector() const;
    FQuat Quaternion() const;
    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;

    // Each angle brought into (-180, 180].
    FRotator GetNormalized() const;
    void Normalize() { *this = GetNormalized(); }
    // Each angle brought into [0, 360).
    FRotator Clamp() const;
    static float ClampAxis(float Angle);
    static float NormalizeAxis(float Angle);

    FString ToString() const;
};

inline constexpr FRotator FRotator::ZeroRotator{0.0f, 0.0f, 0.0f};
