/*
 * Pins down exact pixel results for blending, filling and copying, so that a change of rounding or
 * clipping shows as a failure. One table drives BlendPixel on single pixels; the tests after it go
 * through FImage, where FillRect and Blit cut their rectangles to the image. Both are called in
 * opaque mode, which keeps partial alpha out of the clipping results. Direct pixel access does not
 * clip: a bad coordinate ends the process.
 */
#include "RenderingTestSupport.h"

#include "Rendering/Image.h"

TEST(ImageBlendTest, BlendArithmetic)
{
    struct FCase
    {
        const char* Name;
        ESimpleElementBlendMode Mode;
        FColor Destination;
        FColor Source;
        FLinearColor Tint;
        FColor Expected;
    };
    const FLinearColor White = FLinearColor::White;
    // Expected values worked out by hand from a = source alpha x tint alpha and the "over" rule.
    const FCase Cases[] = {
        // a = 128/255: 255a + 100(1 - a) = 177.8, 150(1 - a) = 74.7, 200(1 - a) = 99.6.
        {"translucent over opaque", SE_BLEND_Translucent, FColor(100, 150, 200, 255), FColor(255, 0, 0, 128), White,
         FColor(178, 75, 100, 255)},
        // The tint's alpha scales the source's: a = 0.25 over black.
        {"tint alpha", SE_BLEND_Translucent, FColor(0, 0, 0, 255), FColor(200, 100, 40, 255),
         FLinearColor(1.0f, 1.0f, 1.0f, 0.25f), FColor(50, 25, 10, 255)},
        // The tint's colour multiplies the source's: 255 x (0.2, 0.6, 1).
        {"tint colour", SE_BLEND_Translucent, FColor(9, 9, 9, 255), FColor(255, 255, 255, 255),
         FLinearColor(0.2f, 0.6f, 1.0f, 1.0f), FColor(51, 153, 255, 255)},
        // Straight alpha: over nothing, the colour stays and only the alpha is partial.
        {"translucent over transparent", SE_BLEND_Translucent, FColor(0, 0, 0, 0), FColor(200, 100, 50, 128), White,
         FColor(200, 100, 50, 128)},
        // alpha = a + d(1 - a) = 191.7; red = 255a / alpha = 170.2; blue = 255 d(1 - a) / alpha = 84.8.
        {"translucent over translucent", SE_BLEND_Translucent, FColor(0, 0, 255, 128), FColor(255, 0, 0, 128), White,
         FColor(170, 0, 85, 192)},
        {"transparent source", SE_BLEND_Translucent, FColor(10, 20, 30, 40), FColor(255, 255, 255, 0), White,
         FColor(10, 20, 30, 40)},
        {"opaque ignores alpha", SE_BLEND_Opaque, FColor(1, 2, 3, 4), FColor(10, 20, 30, 0), White,
         FColor(10, 20, 30, 255)},
        {"masked at the threshold", SE_BLEND_Masked, FColor(1, 2, 3, 4), FColor(10, 20, 30, 128), White,
         FColor(10, 20, 30, 255)},
        {"masked below the threshold", SE_BLEND_Masked, FColor(1, 2, 3, 4), FColor(10, 20, 30, 127), White,
         FColor(1, 2, 3, 4)},
        // a = 0.5: 100 + 50, 200 + 50, 250 + 50 saturates; alpha 128 + 127.5 saturates.
        {"additive", SE_BLEND_Additive, FColor(100, 200, 250, 128), FColor(100, 100, 100, 255),
         FLinearColor(1.0f, 1.0f, 1.0f, 0.5f), FColor(150, 250, 255, 255)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The comparison is exact, so results must round to the nearest value: in the first case
        // 177.8 has to give 178, where dropping the fraction would give 177.
        EXPECT_EQ(BlendPixel(Case.Destination, Case.Source, Case.Tint, Case.Mode), Case.Expected);
    }
}

TEST(ImageBlendTest, FillRectIsClippedToTheImage)
{
    FImage Image(4, 3, FColor::Black);
    // Asks for columns 2 to 11 and rows -5 to 1, as the right and bottom edges are exclusive. Cut
    // to 4 x 3, columns 2 and 3 of rows 0 and 1 remain.
    Image.FillRect(FPixelRect{2, -5, 10, 7}, FLinearColor::Red, SE_BLEND_Opaque);
    for (int32 Y = 0; Y < 3; ++Y)
    {
        for (int32 X = 0; X < 4; ++X)
        {
            const bool bInside = X >= 2 && Y <= 1;
            EXPECT_EQ(Image.GetPixel(X, Y), bInside ? FColor::Red : FColor::Black) << X << ", " << Y;
        }
    }
    // Wholly outside, or empty: nothing changes.
    const FImage Before = Image;
    Image.FillRect(FPixelRect{4, 0, 3, 3}, FLinearColor::Green, SE_BLEND_Opaque);
    // Ends at -3 + 3 = 0, so column 0 is just outside it, as column 4 is in the call before.
    Image.FillRect(FPixelRect{-3, -3, 3, 10}, FLinearColor::Green, SE_BLEND_Opaque);
    Image.FillRect(FPixelRect{1, 1, 0, 2}, FLinearColor::Green, SE_BLEND_Opaque);
    EXPECT_TRUE(Image == Before);
}

TEST(ImageBlendTest, BlitClipsAgainstBothImages)
{
    // Source pixels carry their own coordinates, so each destination pixel tells where it came from.
    FImage Source(4, 4);
    for (int32 Y = 0; Y < 4; ++Y)
    {
        for (int32 X = 0; X < 4; ++X)
        {
            Source.SetPixel(X, Y, FColor(uint8(X), uint8(Y), 99, 255));
        }
    }
    // Blue is 0 here and 99 in the source; without that, source pixel (0, 0) would look like an
    // untouched one.
    const FColor Background(0, 0, 0, 255);
    struct FCase
    {
        const char* Name;
        int32 DestX;
        int32 DestY;
        FPixelRect SourceRect;
    };
    const FCase Cases[] = {
        {"inside", 1, 1, FPixelRect{0, 0, 4, 4}},
        {"off the top-left", -2, -1, FPixelRect{0, 0, 4, 4}},
        {"off the bottom-right", 3, 4, FPixelRect{0, 0, 4, 4}},
        {"part of the source", 0, 2, FPixelRect{1, 2, 2, 2}},
        {"source rectangle beyond the source", 2, 0, FPixelRect{2, -1, 5, 3}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FImage Target(5, 6, Background);
        Target.Blit(Case.DestX, Case.DestY, Source, Case.SourceRect, FLinearColor::White, SE_BLEND_Opaque);
        // In the last case columns 2 to 6 and rows -1 to 1 are cut to columns 2 and 3, rows 0 and
        // 1.
        const FPixelRect Valid = Case.SourceRect.Intersect(Source.GetBounds());
        for (int32 Y = 0; Y < 6; ++Y)
        {
            for (int32 X = 0; X < 5; ++X)
            {
                // Maps back from the uncut SourceRect, because clipping must not shift what
                // remains: in the last case target (2, 1) shows source (2, 0), while target (2, 0)
                // maps to row -1 and stays background.
                const int32 SourceX = X - Case.DestX + Case.SourceRect.X;
                const int32 SourceY = Y - Case.DestY + Case.SourceRect.Y;
                const bool bCovered =
                    SourceX >= Valid.X && SourceX < Valid.Right() && SourceY >= Valid.Y && SourceY < Valid.Bottom();
                const FColor Expected = bCovered ? FColor(uint8(SourceX), uint8(SourceY), 99, 255) : Background;
                EXPECT_EQ(Target.GetPixel(X, Y), Expected) << X << ", " << Y;
            }
        }
    }
}

TEST(ImageBlendDeathTest, PixelAccessOutsideTheImageIsFatal)
{
    FImage Image(2, 2);
    // EXPECT_DEATH runs the statement in a child process, so the test goes on afterwards. X equals
    // the width here, the first column past the end.
    EXPECT_DEATH(Image.GetPixel(2, 0), "Assertion failed");
    EXPECT_DEATH(Image.SetPixel(0, -1, FColor::White), "Assertion failed");
}
