// How a drawn pixel combines with the pixel already on the canvas, and the arithmetic of each mode.
#pragma once

#include "Math/Color.h"

// The blend modes of canvas items (tiles, text, rectangles). The values are stable: content and game code store them.
enum ESimpleElementBlendMode
{
    // The source colour replaces the destination; the result is fully opaque whatever the source alpha.
    SE_BLEND_Opaque = 0,
    // Like opaque where the source alpha is at least one half; elsewhere the destination is left alone.
    SE_BLEND_Masked = 1,
    // Straight-alpha "over": the source covers the destination in proportion to its alpha.
    SE_BLEND_Translucent = 2,
    // The source colour, weighted by its alpha, is added to the destination (saturating at full intensity).
    SE_BLEND_Additive = 3,
    SE_BLEND_MAX
};

// Combines one source pixel, tinted, with one destination pixel.
//
// The tint multiplies the source channel by channel (colour and alpha); the tinted values are clamped to [0, 1].
// With source alpha a (after the tint) and destination alpha d, the modes give:
//   Opaque:      rgb = src,                                      alpha = 1
//   Masked:      as Opaque when a >= 0.5, else the destination unchanged
//   Translucent: alpha = a + d (1 - a),  rgb = (src a + dst d (1 - a)) / alpha   (the destination when a = 0)
//   Additive:    rgb = min(1, dst + src a),                      alpha = min(1, d + a)
// Results are rounded to the nearest 8-bit value. Over an opaque destination Translucent is the familiar
// src a + dst (1 - a); over a transparent one it keeps the source colour with alpha a (straight alpha).
FColor BlendPixel(FColor Destination, FColor Source, const FLinearColor& Tint, ESimpleElementBlendMode BlendMode);
