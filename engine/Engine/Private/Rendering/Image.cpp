/*
 * Stores an image as one array of 4-byte pixels, row after row, and draws into it. Init sets the
 * size, and the pixel and row accessors rely on Pixels holding exactly Width * Height entries.
 * FillRect and Blit clip to the image first, then walk it through GetRow and mix each pixel with
 * BlendPixel.
 */
#include "Rendering/Image.h"

#include <algorithm>
#include <cstring>

FPixelRect FPixelRect::Intersect(const FPixelRect& Other) const
{
    const int32 Left = FMath::Max(X, Other.X);
    const int32 Top = FMath::Max(Y, Other.Y);
    const int32 RightEdge = FMath::Min(Right(), Other.Right());
    const int32 BottomEdge = FMath::Min(Bottom(), Other.Bottom());
    // Rectangles that only touch do not intersect: columns 0 to 10 and 10 to 20 give Left 10 and
    // RightEdge 10.
    if (RightEdge <= Left || BottomEdge <= Top)
    {
        return FPixelRect{};
    }
    return FPixelRect{Left, Top, RightEdge - Left, BottomEdge - Top};
}

void FImage::Init(int32 InWidth, int32 InHeight, FColor Fill)
{
    check(InWidth >= 0 && InHeight >= 0);
    // Multiplied in 64 bits because 65536 x 65536 would overflow int32; the int32 products below
    // and in GetPixel rely on this limit.
    check(static_cast<int64>(InWidth) * InHeight <= MAX_int32);
    Width = InWidth;
    Height = InHeight;
    Pixels.Reset(Width * Height);
    Pixels.SetNum(Width * Height);
    Clear(Fill);
}

FColor FImage::GetPixel(int32 X, int32 Y) const
{
    check(Contains(X, Y));
    return Pixels[Y * Width + X];
}

void FImage::SetPixel(int32 X, int32 Y, FColor Color)
{
    check(Contains(X, Y));
    Pixels[Y * Width + X] = Color;
}

FColor* FImage::GetRow(int32 Y)
{
    check(Y >= 0 && Y < Height);
    return Pixels.GetData() + static_cast<SIZE_T>(Y) * Width;
}

const FColor* FImage::GetRow(int32 Y) const
{
    check(Y >= 0 && Y < Height);
    return Pixels.GetData() + static_cast<SIZE_T>(Y) * Width;
}

void FImage::Clear(FColor Color)
{
    // With a height of 0, GetRow(0) would fail its check.
    if (IsEmpty())
    {
        return;
    }
    // One row by value, then whole-row copies: a byte copy is much faster than a loop over 4-byte structs.
    std::fill(GetRow(0), GetRow(0) + Width, Color);
    for (int32 Y = 1; Y < Height; ++Y)
    {
        std::memcpy(GetRow(Y), GetRow(0), static_cast<SIZE_T>(Width) * sizeof(FColor));
    }
}

void FImage::FillRect(const FPixelRect& Rect, const FLinearColor& Color, ESimpleElementBlendMode BlendMode)
{
    const FPixelRect Clipped = Rect.Intersect(GetBounds());
    const FColor White = FColor::White;
    for (int32 Y = Clipped.Y; Y < Clipped.Bottom(); ++Y)
    {
        FColor* Row = GetRow(Y);
        for (int32 X = Clipped.X; X < Clipped.Right(); ++X)
        {
            Row[X] = BlendPixel(Row[X], White, Color, BlendMode);
        }
    }
}

void FImage::Blit(int32 DestX, int32 DestY, const FImage& Source, const FPixelRect& SourceRect,
                  const FLinearColor& Tint, ESimpleElementBlendMode BlendMode)
{
    // Blending within one image could read pixels this loop has already overwritten.
    check(&Source != this);
    // Clip in source space first, then the destination rectangle it maps to against this image.
    const FPixelRect From = SourceRect.Intersect(Source.GetBounds());
    // Taken from the unclipped SourceRect, so clipping does not move the picture: with
    // SourceRect.X -2 and DestX 10 the shift is 12, and source column 0 lands on column 12.
    const int32 ShiftX = DestX - SourceRect.X;
    const int32 ShiftY = DestY - SourceRect.Y;
    const FPixelRect To = FPixelRect{From.X + ShiftX, From.Y + ShiftY, From.Width, From.Height}.Intersect(GetBounds());
    for (int32 Y = To.Y; Y < To.Bottom(); ++Y)
    {
        FColor* Row = GetRow(Y);
        const FColor* SourceRow = Source.GetRow(Y - ShiftY);
        for (int32 X = To.X; X < To.Right(); ++X)
        {
            Row[X] = BlendPixel(Row[X], SourceRow[X - ShiftX], Tint, BlendMode);
        }
    }
}
