#include "RenderingTestSupport.h"

#include "Rendering/CanvasRaster.h"
#include "Rendering/PngCodec.h"

#include <limits>

namespace
{
// A texture whose texels carry their own coordinates (and are opaque), so a drawn pixel tells which texel it shows.
FImage MakeCoordinateTexture(int32 Width, int32 Height)
{
    FImage Texture(Width, Height);
    for (int32 Y = 0; Y < Height; ++Y)
    {
        for (int32 X = 0; X < Width; ++X)
        {
            Texture.SetPixel(X, Y, FColor(uint8(X), uint8(Y), 200, 255));
        }
    }
    return Texture;
}

FColor Texel(int32 X, int32 Y)
{
    return FColor(uint8(X), uint8(Y), 200, 255);
}

const FColor Background(40, 60, 80, 255);
} // namespace

TEST(CanvasRasterTest, CoverageTakesPixelsWhoseCentresAreInside)
{
    struct FCase
    {
        FVector2D Min;
        FVector2D Max;
        FPixelRect Expected;
    };
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    const FCase Cases[] = {
        {FVector2D(624, 344), FVector2D(656, 376), FPixelRect{624, 344, 32, 32}},
        // Centres on the left and top edges are in, on the right and bottom edges out.
        {FVector2D(0.5f, 0.5f), FVector2D(2.5f, 1.5f), FPixelRect{0, 0, 2, 1}},
        // Positions round to the nearest pixel.
        {FVector2D(10.4f, 20.6f), FVector2D(12.4f, 22.6f), FPixelRect{10, 21, 2, 2}},
        {FVector2D(-1.5f, -0.5f), FVector2D(0.5f, 0.5f), FPixelRect{-2, -1, 2, 1}},
        // Narrower than a pixel and between two centres: nothing.
        {FVector2D(0.51f, 0.0f), FVector2D(1.49f, 1.0f), FPixelRect{}},
        {FVector2D(5, 5), FVector2D(5, 9), FPixelRect{}},
        {FVector2D(5, 5), FVector2D(3, 9), FPixelRect{}},
        {FVector2D(NaN, 0), FVector2D(4, 4), FPixelRect{}},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FCanvasRaster::CoveredPixels(Case.Min, Case.Max), Case.Expected)
            << Case.Min.X << ", " << Case.Min.Y << " to " << Case.Max.X << ", " << Case.Max.Y;
    }
    // Rectangles that share an edge share no pixel and leave none out.
    const FPixelRect Left = FCanvasRaster::CoveredPixels(FVector2D(0.3f, 0), FVector2D(3.7f, 1));
    const FPixelRect Right = FCanvasRaster::CoveredPixels(FVector2D(3.7f, 0), FVector2D(6.1f, 1));
    EXPECT_EQ(Left.Right(), Right.X);
}

TEST(CanvasRasterTest, CentredTileLandsOnTheScreensCentre)
{
    struct FCase
    {
        int32 ClipX;
        int32 ClipY;
        int32 TextureSize;
        int32 ExpectedX;
        int32 ExpectedY;
    };
    const FCase Cases[] = {
        {1280, 720, 32, 624, 344},
        {1920, 1080, 32, 944, 524},
        {1280, 720, 64, 608, 328},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.ClipX);
        FImage Screen(Case.ClipX, Case.ClipY, Background);
        const FImage Texture = MakeCoordinateTexture(Case.TextureSize, Case.TextureSize);
        // Placed the way the heads-up display places its crosshair: the centre less half the texture's size.
        const FVector2D Center(Case.ClipX * 0.5f, Case.ClipY * 0.5f);
        const FVector2D Size(float(Texture.GetWidth()), float(Texture.GetHeight()));
        FCanvasRaster::DrawTile(Screen, FVector2D(Center.X - Size.X * 0.5f, Center.Y - Size.Y * 0.5f), Size, Texture,
                                FLinearColor::White, SE_BLEND_Translucent);
        for (int32 Y = Case.ExpectedY - 1; Y <= Case.ExpectedY + Case.TextureSize; ++Y)
        {
            for (int32 X = Case.ExpectedX - 1; X <= Case.ExpectedX + Case.TextureSize; ++X)
            {
                const int32 TexelX = X - Case.ExpectedX;
                const int32 TexelY = Y - Case.ExpectedY;
                const bool bInside =
                    TexelX >= 0 && TexelY >= 0 && TexelX < Case.TextureSize && TexelY < Case.TextureSize;
                ASSERT_EQ(Screen.GetPixel(X, Y), bInside ? Texel(TexelX, TexelY) : Background) << X << ", " << Y;
            }
        }
    }
}

TEST(CanvasRasterTest, CrosshairContentBlendsOverTheFrame)
{
    FImage Crosshair;
    FString Error;
    ASSERT_TRUE(FPngCodec::Load(FString(TEXT("content/HUD/crosshair.png")), Crosshair, Error)) << Utf8(Error);
    ASSERT_EQ(Crosshair.GetWidth(), 32);
    ASSERT_EQ(Crosshair.GetHeight(), 32);
    // Symmetric about its centre, both ways.
    for (int32 Y = 0; Y < 32; ++Y)
    {
        for (int32 X = 0; X < 32; ++X)
        {
            ASSERT_EQ(Crosshair.GetPixel(X, Y), Crosshair.GetPixel(31 - X, Y)) << X << ", " << Y;
            ASSERT_EQ(Crosshair.GetPixel(X, Y), Crosshair.GetPixel(Y, X)) << X << ", " << Y;
        }
    }

    FImage Screen(1280, 720, Background);
    FCanvasRaster::DrawTile(Screen, FVector2D(624, 344), FVector2D(32, 32), Crosshair, FLinearColor::White,
                            SE_BLEND_Translucent);
    // The centre is white ink, the corners transparent (the frame shows), and the outline above the top arm is
    // black at alpha 160 over (40, 60, 80): each channel times 95/255.
    EXPECT_EQ(Screen.GetPixel(639, 359), FColor::White);
    EXPECT_EQ(Screen.GetPixel(640, 360), FColor::White);
    EXPECT_EQ(Screen.GetPixel(624, 344), Background);
    EXPECT_EQ(Screen.GetPixel(655, 375), Background);
    EXPECT_EQ(Screen.GetPixel(639, 347), FColor(15, 22, 30, 255));
}

TEST(CanvasRasterTest, TilesAreClippedAtTheImageEdges)
{
    const FImage Texture = MakeCoordinateTexture(32, 32);
    FImage Screen(20, 20, Background);
    FCanvasRaster::DrawTile(Screen, FVector2D(-10, -5), FVector2D(32, 32), Texture, FLinearColor::White,
                            SE_BLEND_Opaque);
    EXPECT_EQ(Screen.GetPixel(0, 0), Texel(10, 5));
    EXPECT_EQ(Screen.GetPixel(19, 19), Texel(29, 24));

    FImage Corner(20, 20, Background);
    FCanvasRaster::DrawTile(Corner, FVector2D(15, 18), FVector2D(32, 32), Texture, FLinearColor::White,
                            SE_BLEND_Opaque);
    EXPECT_EQ(Corner.GetPixel(15, 18), Texel(0, 0));
    EXPECT_EQ(Corner.GetPixel(19, 19), Texel(4, 1));
    EXPECT_EQ(Corner.GetPixel(14, 19), Background);

    // Entirely off the image, or at a position that is not a number: nothing is drawn.
    FImage Untouched(20, 20, Background);
    FCanvasRaster::DrawTile(Untouched, FVector2D(20, 0), FVector2D(32, 32), Texture, FLinearColor::White,
                            SE_BLEND_Opaque);
    FCanvasRaster::DrawTile(Untouched, FVector2D(-40, -40), FVector2D(32, 32), Texture, FLinearColor::White,
                            SE_BLEND_Opaque);
    FCanvasRaster::DrawTile(Untouched, FVector2D(std::numeric_limits<float>::infinity(), 0), FVector2D(32, 32), Texture,
                            FLinearColor::White, SE_BLEND_Opaque);
    EXPECT_TRUE(Untouched == FImage(20, 20, Background));
}

TEST(CanvasRasterTest, TexturesStretchAndTexCoordsSelectAndMirror)
{
    const FImage Texture = MakeCoordinateTexture(2, 2);
    struct FCase
    {
        const char* Name;
        FVector2D Position;
        FVector2D Size;
        FVector2D UV0;
        FVector2D UV1;
        // The texel column expected at each pixel of row 0 (-1: background) and the texel row it comes from; the
        // same columns are expected on row RowY from texel row RowYTexelY.
        int32 Row0[4];
        int32 Row0TexelY;
        int32 RowY;
        int32 RowYTexelY;
    };
    const FCase Cases[] = {
        // Twice the size: each texel becomes 2 x 2 pixels.
        {"stretched", FVector2D(0, 0), FVector2D(4, 4), FVector2D(0, 0), FVector2D(1, 1), {0, 0, 1, 1}, 0, 3, 1},
        // The right half only.
        {"right half", FVector2D(0, 0), FVector2D(4, 2), FVector2D(0.5f, 0), FVector2D(1, 1), {1, 1, 1, 1}, 0, 1, 1},
        // Mirrored left to right.
        {"mirrored", FVector2D(0, 0), FVector2D(2, 2), FVector2D(1, 0), FVector2D(0, 1), {1, 0, -1, -1}, 0, 1, 1},
        // A fractional position: pixel 1's centre is 0.45 of the way across, pixel 2's 0.95. One pixel tall, the
        // row's centre samples halfway down: texel row 1.
        {"sub-pixel", FVector2D(0.6f, 0), FVector2D(2, 1), FVector2D(0, 0), FVector2D(1, 1), {-1, 0, 1, -1}, 1, 0, 0},
        // Coordinates beyond the texture hold at its edge.
        {"clamped", FVector2D(0, 0), FVector2D(4, 1), FVector2D(-1, 0), FVector2D(2, 1), {0, 0, 1, 1}, 1, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FImage Screen(4, 4, Background);
        FCanvasRaster::DrawTile(Screen, Case.Position, Case.Size, Texture, Case.UV0, Case.UV1, FLinearColor::White,
                                SE_BLEND_Opaque);
        for (int32 X = 0; X < 4; ++X)
        {
            const int32 TexelX = Case.Row0[X];
            EXPECT_EQ(Screen.GetPixel(X, 0), TexelX < 0 ? Background : Texel(TexelX, Case.Row0TexelY)) << X;
            if (Case.RowY > 0)
            {
                EXPECT_EQ(Screen.GetPixel(X, Case.RowY), TexelX < 0 ? Background : Texel(TexelX, Case.RowYTexelY)) << X;
            }
        }
    }
}

TEST(CanvasRasterTest, RectanglesBlendOverTheirCoverage)
{
    FImage Screen(6, 4, FColor::Black);
    FCanvasRaster::DrawRect(Screen, FVector2D(0.6f, 1.2f), FVector2D(2.0f, 2.0f), FLinearColor(1, 1, 1, 0.5f),
                            SE_BLEND_Translucent);
    for (int32 Y = 0; Y < 4; ++Y)
    {
        for (int32 X = 0; X < 6; ++X)
        {
            const bool bCovered = X >= 1 && X <= 2 && Y >= 1 && Y <= 2;
            // Half of white over black: 127.5 rounds up.
            EXPECT_EQ(Screen.GetPixel(X, Y), bCovered ? FColor(128, 128, 128, 255) : FColor::Black) << X << ", " << Y;
        }
    }
}
