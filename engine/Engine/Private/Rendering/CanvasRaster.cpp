#include "Rendering/CanvasRaster.h"

#include <cmath>

namespace
{
// Beyond this a coordinate is off any image by far; clamping first keeps the conversion to int32 defined.
constexpr float CoordinateLimit = 1.0e9f;

// The first pixel whose centre lies at or right of Edge: ceil(Edge - 0.5).
int32 FirstCoveredIndex(float Edge)
{
    return static_cast<int32>(std::ceil(FMath::Clamp(Edge, -CoordinateLimit, CoordinateLimit) - 0.5f));
}

// Maps a pixel index along one axis to a texel index: pixel centres across the covered span are spread evenly
// over the texel span from SourceStart to SourceEnd (either order) and rounded down, then held inside it.
struct FAxisSampler
{
    double DestStart = 0.0;
    double SourceStart = 0.0;
    double TexelsPerPixel = 0.0;
    int32 FirstTexel = 0;
    int32 LastTexel = 0;

    FAxisSampler(float InDestStart, float DestSize, double InSourceStart, double SourceEnd, int32 TextureSize)
        : DestStart(InDestStart), SourceStart(InSourceStart), TexelsPerPixel((SourceEnd - InSourceStart) / DestSize)
    {
        const double Low = FMath::Min(InSourceStart, SourceEnd);
        const double High = FMath::Max(InSourceStart, SourceEnd);
        FirstTexel = ClampTexel(Low, TextureSize);
        LastTexel = FMath::Max(FirstTexel, ClampTexel(std::ceil(High) - 1.0, TextureSize));
    }

    int32 TexelAt(int32 Pixel) const
    {
        return FMath::Clamp(ClampTexel(SourceStart + (Pixel + 0.5 - DestStart) * TexelsPerPixel, MAX_int32), FirstTexel,
                            LastTexel);
    }

    // Texel rounded down and held in [0, TextureSize - 1]. Below 0 everything clamps to 0 and above it truncation
    // is rounding down, so no call to floor is needed on the per-pixel path.
    static int32 ClampTexel(double Texel, int32 TextureSize)
    {
        if (!(Texel > 0.0))
        {
            return 0; // also catches NaN from non-finite texture coordinates
        }
        return static_cast<int32>(FMath::Min(Texel, static_cast<double>(TextureSize) - 1.0));
    }
};

// Draws the texel span [SourceMin, SourceMax) of Texture (texel units, either order per axis) over the pixel
// rectangle from Position of Size.
void DrawTexels(FImage& Target, FVector2D Position, FVector2D Size, const FImage& Texture, double SourceMinX,
                double SourceMinY, double SourceMaxX, double SourceMaxY, const FLinearColor& Color,
                ESimpleElementBlendMode BlendMode)
{
    if (Texture.IsEmpty())
    {
        return;
    }
    const FPixelRect Covered = FCanvasRaster::CoveredPixels(Position, Position + Size).Intersect(Target.GetBounds());
    if (Covered.IsEmpty())
    {
        return;
    }
    const FAxisSampler Across(Position.X, Size.X, SourceMinX, SourceMaxX, Texture.GetWidth());
    const FAxisSampler Down(Position.Y, Size.Y, SourceMinY, SourceMaxY, Texture.GetHeight());
    for (int32 Y = Covered.Y; Y < Covered.Bottom(); ++Y)
    {
        FColor* Row = Target.GetRow(Y);
        const FColor* TextureRow = Texture.GetRow(Down.TexelAt(Y));
        for (int32 X = Covered.X; X < Covered.Right(); ++X)
        {
            Row[X] = BlendPixel(Row[X], TextureRow[Across.TexelAt(X)], Color, BlendMode);
        }
    }
}

// The replacement box's four edges, each a rectangle of the outline's thickness.
void DrawMissingGlyphBox(FImage& Target, FVector2D TopLeft, const FMissingGlyphBox& Box, const FLinearColor& Color,
                         FVector2D Scale)
{
    const FVector2D Outer(Box.Width * Scale.X, Box.Height * Scale.Y);
    const FVector2D Edge(FMath::Min(Box.Thickness, Box.Width) * Scale.X,
                         FMath::Min(Box.Thickness, Box.Height) * Scale.Y);
    const float InnerHeight = Outer.Y - 2.0f * Edge.Y;
    FCanvasRaster::DrawRect(Target, TopLeft, FVector2D(Outer.X, Edge.Y), Color, SE_BLEND_Translucent);
    FCanvasRaster::DrawRect(Target, FVector2D(TopLeft.X, TopLeft.Y + Outer.Y - Edge.Y), FVector2D(Outer.X, Edge.Y),
                            Color, SE_BLEND_Translucent);
    if (InnerHeight > 0.0f)
    {
        FCanvasRaster::DrawRect(Target, FVector2D(TopLeft.X, TopLeft.Y + Edge.Y), FVector2D(Edge.X, InnerHeight), Color,
                                SE_BLEND_Translucent);
        FCanvasRaster::DrawRect(Target, FVector2D(TopLeft.X + Outer.X - Edge.X, TopLeft.Y + Edge.Y),
                                FVector2D(Edge.X, InnerHeight), Color, SE_BLEND_Translucent);
    }
}

// One character with the pen at Pen (pixels, on the line's top); Glyph null for a character the font lacks.
void DrawGlyph(FImage& Target, FVector2D Pen, const FFontGlyph* Glyph, const FBitmapFont& Font,
               const FLinearColor& Color, FVector2D Scale)
{
    if (!Glyph)
    {
        DrawMissingGlyphBox(Target, Pen, Font.GetMissingGlyphBox(), Color, Scale);
        return;
    }
    const FPixelRect& Rect = Glyph->Rect;
    if (Rect.IsEmpty())
    {
        return;
    }
    const FVector2D TopLeft(Pen.X + Glyph->OffsetX * Scale.X, Pen.Y + Glyph->OffsetY * Scale.Y);
    DrawTexels(Target, TopLeft, FVector2D(Rect.Width * Scale.X, Rect.Height * Scale.Y), Font.GetAtlas(), Rect.X, Rect.Y,
               Rect.Right(), Rect.Bottom(), Color, SE_BLEND_Translucent);
}
} // namespace

FPixelRect FCanvasRaster::CoveredPixels(FVector2D Min, FVector2D Max)
{
    if (!FMath::IsFinite(Min.X) || !FMath::IsFinite(Min.Y) || !FMath::IsFinite(Max.X) || !FMath::IsFinite(Max.Y))
    {
        return FPixelRect{};
    }
    const int32 Left = FirstCoveredIndex(Min.X);
    const int32 Top = FirstCoveredIndex(Min.Y);
    const int32 Right = FirstCoveredIndex(Max.X);
    const int32 Bottom = FirstCoveredIndex(Max.Y);
    if (Right <= Left || Bottom <= Top)
    {
        return FPixelRect{};
    }
    return FPixelRect{Left, Top, Right - Left, Bottom - Top};
}

void FCanvasRaster::DrawTile(FImage& Target, FVector2D Position, FVector2D Size, const FImage& Texture, FVector2D UV0,
                             FVector2D UV1, const FLinearColor& Color, ESimpleElementBlendMode BlendMode)
{
    const double Width = Texture.GetWidth();
    const double Height = Texture.GetHeight();
    DrawTexels(Target, Position, Size, Texture, UV0.X * Width, UV0.Y * Height, UV1.X * Width, UV1.Y * Height, Color,
               BlendMode);
}

void FCanvasRaster::DrawText(FImage& Target, FVector2D Position, const FString& Text, const FBitmapFont& Font,
                             const FLinearColor& Color, FVector2D Scale)
{
    Font.ForEachGlyph(Text,
                      [&](const FFontGlyph* Glyph, int32 PenX, int32 LineTop)
                      {
                          const FVector2D Pen(Position.X + PenX * Scale.X, Position.Y + LineTop * Scale.Y);
                          DrawGlyph(Target, Pen, Glyph, Font, Color, Scale);
                      });
}

void FCanvasRaster::DrawRect(FImage& Target, FVector2D Position, FVector2D Size, const FLinearColor& Color,
                             ESimpleElementBlendMode BlendMode)
{
    Target.FillRect(CoveredPixels(Position, Position + Size), Color, BlendMode);
}
