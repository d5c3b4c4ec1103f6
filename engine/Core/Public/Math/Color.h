// Colours: FLinearColor (floats, 0 to 1 per channel) and FColor (8 bits per channel).
#pragma once

#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"

// Stores colours in byte and floating-point form and converts between the two with a plain factor
// of 255. In both types a default-constructed colour has zero in every channel, alpha included,
// whereas giving only red, green and blue makes it opaque. Named constants are declared inside
// each type and defined after it.
struct FColor
{
    uint8 R = 0;
    uint8 G = 0;
    uint8 B = 0;
    uint8 A = 0;

    static const FColor White;
    static const FColor Black;
    static const FColor Red;
    static const FColor Green;
    static const FColor Blue;
    static const FColor Yellow;
    static const FColor Cyan;
    static const FColor Magenta;

    constexpr FColor() = default;
    constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : R(InR), G(InG), B(InB), A(InA) {}
    constexpr bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
    constexpr bool operator!=(const FColor& C) const { return !(*this == C); }
    // "RRGGBBAA" in upper-case hexadecimal.
    FString ToHex() const;
};

// The definitions have to follow the struct, because a constexpr object needs a complete type.
// Being inline, they can sit in a header included by many source files.
inline constexpr FColor FColor::White{255, 255, 255, 255};
inline constexpr FColor FColor::Black{0, 0, 0, 255};
inline constexpr FColor FColor::Red{255, 0, 0, 255};
inline constexpr FColor FColor::Green{0, 255, 0, 255};
inline constexpr FColor FColor::Blue{0, 0, 255, 255};
inline constexpr FColor FColor::Yellow{255, 255, 0, 255};
inline constexpr FColor FColor::Cyan{0, 255, 255, 255};
inline constexpr FColor FColor::Magenta{255, 0, 255, 255};

struct FLinearColor
{
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 0.0f;

    static const FLinearColor White;
    static const FLinearColor Black;
    static const FLinearColor Transparent;
    static const FLinearColor Red;
    static const FLinearColor Green;
    static const FLinearColor Blue;
    static const FLinearColor Yellow;

    constexpr FLinearColor() = default;
    constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
    // Maps 0 to 0.0 and 255 to 1.0; a byte of 51 becomes 0.2. ToFColor brings every byte value
    // back unchanged, as the float error is far below half a step.
    explicit FLinearColor(const FColor& C)
        : R(C.R / 255.0f), G(C.G / 255.0f), B(C.B / 255.0f), A(C.A / 255.0f)
    {
    }
    // Compares exactly, without a tolerance, so computed colours that differ by a rounding error
    // are unequal.
    constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
    // Each channel clamped to [0, 1] and scaled to 0..255, rounding to nearest (no gamma curve).
    FColor ToFColor() const
    {
        // Clamping comes before the cast so that out-of-range input saturates instead of wrapping:
        // 1.5 gives 255 and -0.2 gives 0. In range, 0.25 scales to 63.75 and rounds to 64.
        auto Quantize = [](float V) { return static_cast<uint8>(FMath::RoundToInt(FMath::Clamp(V, 0.0f, 1.0f) * 255.0f)); };
        return FColor(Quantize(R), Quantize(G), Quantize(B), Quantize(A));
    }
};

inline constexpr FLinearColor FLinearColor::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Black{0.0f, 0.0f, 0.0f, 1.0f};
// Equal to a default-constructed FLinearColor, and differs from Black only in alpha.
inline constexpr FLinearColor FLinearColor::Transparent{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr FLinearColor FLinearColor::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Yellow{1.0f, 1.0f, 0.0f, 1.0f};
