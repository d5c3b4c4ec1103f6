// FCanvasRaster: draws the canvas's items (tiles, text, rectangles) into an FImage.
//
// Positions and sizes are in pixels and may be fractional. Coverage rule: a rectangle from (X0, Y0) to (X1, Y1)
// covers the pixel (I, J) when the pixel's centre (I + 0.5, J + 0.5) lies inside it, the left and top edges
// included and the right and bottom edges excluded: X0 <= I + 0.5 < X1 and Y0 <= J + 0.5 < Y1. So a rectangle at
// whole-pixel coordinates covers exactly the pixels it outlines, a position is in effect rounded to the nearest
// pixel (halves round up), and two rectangles that share an edge never both cover a pixel nor leave a gap.
// Whatever falls outside the image is clipped.
//
// Textures are sampled at the covered pixels' centres, nearest texel, with texture coordinates outside [0, 1]
// (and outside the chosen part of the texture) clamped to its edge, so a part never shows its neighbours.
#pragma once

#include "Containers/UnrealString.h"
#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "Rendering/BitmapFont.h"
#include "Rendering/Image.h"

struct FCanvasRaster
{
    // The pixels that the rectangle from Min to Max covers, by the rule above (empty for a rectangle with no
    // area or with a coordinate that is not finite).
    static FPixelRect CoveredPixels(FVector2D Min, FVector2D Max);

    // Draws the part of Texture from UV0 to UV1 (texture coordinates: (0, 0) its top-left, (1, 1) its
    // bottom-right; UV1 left of or above UV0 mirrors it) stretched over the rectangle at Position of Size, each
    // texel tinted by Color and blended with BlendMode.
    static void DrawTile(FImage& Target, FVector2D Position, FVector2D Size, const FImage& Texture, FVector2D UV0,
                         FVector2D UV1, const FLinearColor& Color, ESimpleElementBlendMode BlendMode);
    // The whole texture.
    static void DrawTile(FImage& Target, FVector2D Position, FVector2D Size, const FImage& Texture,
                         const FLinearColor& Color, ESimpleElementBlendMode BlendMode)
    {
        DrawTile(Target, Position, Size, Texture, FVector2D::ZeroVector, FVector2D::UnitVector, Color, BlendMode);
    }

    // Draws Text with the top-left of its first line at Position, each font pixel Scale pixels large, the glyphs
    // tinted by Color and blended translucently. Missing glyphs are drawn as the font's replacement box.
    static void DrawText(FImage& Target, FVector2D Position, const FString& Text, const FBitmapFont& Font,
                         const FLinearColor& Color, FVector2D Scale = FVector2D::UnitVector);

    // Blends Color over the rectangle at Position of Size.
    static void DrawRect(FImage& Target, FVector2D Position, FVector2D Size, const FLinearColor& Color,
                         ESimpleElementBlendMode BlendMode);
};
