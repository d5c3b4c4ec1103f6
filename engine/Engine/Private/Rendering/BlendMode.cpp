#include "Rendering/BlendMode.h"

namespace
{
// 8-bit channel to [0, 1].
constexpr float ToUnit(uint8 Value)
{
    return Value * (1.0f / 255.0f);
}

// [0, 1] to the nearest 8-bit value; out-of-range input saturates and NaN (from a NaN tint) gives 0. The clamped
// value is not negative, so the conversion's truncation rounds down (no call to floor on the per-pixel path).
uint8 ToByte(float Value)
{
    if (!(Value > 0.0f))
    {
        return 0;
    }
    return static_cast<uint8>(FMath::Clamp(Value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

float TintChannel(uint8 Value, float Tint)
{
    return FMath::Clamp(ToUnit(Value) * Tint, 0.0f, 1.0f);
}
} // namespace

FColor BlendPixel(FColor Destination, FColor Source, const FLinearColor& Tint, ESimpleElementBlendMode BlendMode)
{
    const float SrcA = TintChannel(Source.A, Tint.A);
    // Most texels of a crosshair or a glyph are transparent: skip the rest of the arithmetic for them.
    if (SrcA <= 0.0f && BlendMode != SE_BLEND_Opaque)
    {
        return Destination;
    }
    const float SrcR = TintChannel(Source.R, Tint.R);
    const float SrcG = TintChannel(Source.G, Tint.G);
    const float SrcB = TintChannel(Source.B, Tint.B);

    switch (BlendMode)
    {
        case SE_BLEND_Opaque:
            return FColor(ToByte(SrcR), ToByte(SrcG), ToByte(SrcB), 255);
        case SE_BLEND_Masked:
            return SrcA >= 0.5f ? FColor(ToByte(SrcR), ToByte(SrcG), ToByte(SrcB), 255) : Destination;
        case SE_BLEND_Additive:
        {
            return FColor(ToByte(ToUnit(Destination.R) + SrcR * SrcA), ToByte(ToUnit(Destination.G) + SrcG * SrcA),
                          ToByte(ToUnit(Destination.B) + SrcB * SrcA), ToByte(ToUnit(Destination.A) + SrcA));
        }
        case SE_BLEND_Translucent:
        default:
        {
            // Straight-alpha "over": the destination shows through by (1 - a) of its own coverage d.
            const float DestWeight = ToUnit(Destination.A) * (1.0f - SrcA);
            const float OutA = SrcA + DestWeight;
            auto Over = [&](float Src, uint8 Dest) { return ToByte((Src * SrcA + ToUnit(Dest) * DestWeight) / OutA); };
            return FColor(Over(SrcR, Destination.R), Over(SrcG, Destination.G), Over(SrcB, Destination.B),
                          ToByte(OutA));
        }
    }
}
