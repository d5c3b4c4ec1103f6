// FImage: an RGBA picture held in memory: a canvas a frame is drawn on, a texture's pixels, a font atlas.
//
// Pixels are stored row by row from the top, four 8-bit channels each in the order R, G, B, A, with straight
// (not premultiplied) alpha, the way PNG files store them. Coordinates are whole pixels, (0, 0) the top-left.
#pragma once

#include "Containers/Array.h"
#include "Math/Color.h"
#include "Rendering/BlendMode.h"

static_assert(sizeof(FColor) == 4 && alignof(FColor) == 1, "FImage hands its pixels to PNG code as RGBA bytes");

// A rectangle of whole pixels: X, Y its top-left, Width and Height its size. Empty when either size is <= 0.
struct FPixelRect
{
    int32 X = 0;
    int32 Y = 0;
    int32 Width = 0;
    int32 Height = 0;

    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    constexpr int32 Right() const { return X + Width; }
    constexpr int32 Bottom() const { return Y + Height; }
    constexpr bool operator==(const FPixelRect& Other) const = default;
    // The part of this rectangle that also lies in Other (empty when they do not meet).
    FPixelRect Intersect(const FPixelRect& Other) const;
};

class FImage
{
public:
    FImage() = default;
    FImage(int32 InWidth, int32 InHeight, FColor Fill = FColor(0, 0, 0, 0)) { Init(InWidth, InHeight, Fill); }

    // Resizes to Width x Height with every pixel set to Fill. Sizes must be >= 0 (0 gives an empty image).
    void Init(int32 InWidth, int32 InHeight, FColor Fill = FColor(0, 0, 0, 0));

    int32 GetWidth() const { return Width; }
    int32 GetHeight() const { return Height; }
    bool IsEmpty() const { return Width == 0 || Height == 0; }
    FPixelRect GetBounds() const { return FPixelRect{0, 0, Width, Height}; }
    bool Contains(int32 X, int32 Y) const { return X >= 0 && Y >= 0 && X < Width && Y < Height; }

    // Reading or writing a pixel outside the image is a programming error (a failed check).
    FColor GetPixel(int32 X, int32 Y) const;
    void SetPixel(int32 X, int32 Y, FColor Color);

    // Row Y's Width pixels, left to right.
    FColor* GetRow(int32 Y);
    const FColor* GetRow(int32 Y) const;
    FColor* GetData() { return Pixels.GetData(); }
    const FColor* GetData() const { return Pixels.GetData(); }

    // Sets every pixel to Color (no blending).
    void Clear(FColor Color);

    // Blends Color over the pixels of Rect that lie inside the image (a white source tinted by Color).
    void FillRect(const FPixelRect& Rect, const FLinearColor& Color, ESimpleElementBlendMode BlendMode);

    // Draws the SourceRect part of Source with its top-left at (DestX, DestY), one source pixel per pixel, each
    // tinted by Tint and blended with BlendMode. What falls outside either image is skipped. Source must be
    // another image.
    void Blit(int32 DestX, int32 DestY, const FImage& Source, const FPixelRect& SourceRect, const FLinearColor& Tint,
              ESimpleElementBlendMode BlendMode);
    // The whole of Source.
    void Blit(int32 DestX, int32 DestY, const FImage& Source, const FLinearColor& Tint = FLinearColor::White,
              ESimpleElementBlendMode BlendMode = SE_BLEND_Translucent)
    {
        Blit(DestX, DestY, Source, Source.GetBounds(), Tint, BlendMode);
    }

    friend bool operator==(const FImage& A, const FImage& B)
    {
        return A.Width == B.Width && A.Height == B.Height && A.Pixels == B.Pixels;
    }

private:
    int32 Width = 0;
    int32 Height = 0;
    TArray<FColor> Pixels;
};
