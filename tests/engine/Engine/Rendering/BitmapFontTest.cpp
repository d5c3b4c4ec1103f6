/*
 * Checks that a bitmap font loads from a JSON metrics file and its atlas picture, and that text
 * drawn and measured with it lands on exact pixels. Most tests write a small font into a scratch
 * folder, load it, draw on a black image and compare the lit pixels with a map built from expected
 * rectangles, so a missing, stray or wrongly coloured pixel fails. The failure tests write broken
 * metrics or atlases and check the message and what the font holds afterwards. The last test loads
 * the display font from the content folder instead.
 */
#include "RenderingTestSupport.h"

#include "Rendering/BitmapFont.h"
#include "Rendering/CanvasRaster.h"
#include "Rendering/PngCodec.h"

#include <gmock/gmock.h>

#include <map>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace
{
// A small font: 'A' is a solid 3 x 4 block at the atlas's top-left, 'B' a solid 2 x 2 block drawn 1 right of and 2
// below the pen, the space has no picture. Line height 12, baseline 9 (so the missing-glyph box is 6 x 9 with a
// 1-pixel outline and an advance of 7).
const char* const FixtureMetrics = R"({
  "version": 1,
  "atlas": "atlas.png",
  "lineHeight": 12,
  "baseline": 9,
  "glyphs": [
    {"code": 65, "x": 0, "y": 0, "width": 3, "height": 4, "advance": 4},
    {"code": 66, "x": 4, "y": 0, "width": 2, "height": 2, "offsetX": 1, "offsetY": 2, "advance": 3},
    {"code": 32, "x": 0, "y": 0, "width": 0, "height": 0, "advance": 2}
  ]
})";

// The two filled rectangles must stay in step with the entries for codes 65 and 66 in
// FixtureMetrics. The 8 x 4 size matters too: the case of a glyph outside the atlas quotes it in
// its expected message.
FImage MakeFixtureAtlas()
{
    // The background is white with zero alpha, so a glyph differs from its surroundings by alpha
    // alone.
    FImage Atlas(8, 4, FColor(255, 255, 255, 0));
    Atlas.FillRect(FPixelRect{0, 0, 3, 4}, FLinearColor::White, SE_BLEND_Opaque);
    Atlas.FillRect(FPixelRect{4, 0, 2, 2}, FLinearColor::White, SE_BLEND_Opaque);
    return Atlas;
}

// Writes the atlas and Metrics into Dir and returns the metrics file's path.
FString WriteFixtureFont(const FScratchDir& Dir, const std::string& Metrics)
{
    FString Error;
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    // After a failure the caller carries on, and the streamed error text tells why.
    EXPECT_TRUE(FPngCodec::Save(Dir.FilePath("atlas.png"), MakeFixtureAtlas(), Error)) << Utf8(Error);
    // The atlas is written under a fixed name, whatever Metrics says. Metrics that name atlas.png
    // therefore find a good picture beside them, and an error comes from the metrics alone.
    return Dir.Write("font.json", Metrics);
}

FBitmapFont LoadFixtureFont(const FScratchDir& Dir)
{
    FBitmapFont Font;
    FString Error;
    EXPECT_TRUE(Font.LoadFromFile(WriteFixtureFont(Dir, FixtureMetrics), Error)) << Utf8(Error);
    return Font;
}

// The pixels of Image that are not black, as a set of (x, y).
std::map<std::pair<int32, int32>, FColor> LitPixels(const FImage& Image)
{
    // Keeps the colour along with the place, so one map comparison checks both.
    std::map<std::pair<int32, int32>, FColor> Lit;
    for (int32 Y = 0; Y < Image.GetHeight(); ++Y)
    {
        for (int32 X = 0; X < Image.GetWidth(); ++X)
        {
            if (Image.GetPixel(X, Y) != FColor::Black)
            {
                Lit[{X, Y}] = Image.GetPixel(X, Y);
            }
        }
    }
    return Lit;
}

// The pixels of the rectangle Rect, all of colour Color.
void AddRect(std::map<std::pair<int32, int32>, FColor>& Pixels, FPixelRect Rect, FColor Color)
{
    // Right and Bottom are exclusive: a rectangle at (10, 20) of size 3 x 4 covers columns 10 to
    // 12 and rows 20 to 23.
    for (int32 Y = Rect.Y; Y < Rect.Bottom(); ++Y)
    {
        for (int32 X = Rect.X; X < Rect.Right(); ++X)
        {
            Pixels[{X, Y}] = Color;
        }
    }
}
} // namespace

TEST(BitmapFontTest, GlyphsArePlacedFromTheTopLeftOfTheText)
{
    FScratchDir Dir;
    const FBitmapFont Font = LoadFixtureFont(Dir);
    ASSERT_TRUE(Font.IsLoaded());

    struct FCase
    {
        const char* Text;
        FVector2D Position;
        FVector2D Scale;
        // One rectangle for each glyph that should leave pixels; the space gets none.
        std::vector<FPixelRect> Expected;
    };
    // The expected places follow from the fixture's numbers. In "A B" the pen goes 10 + 4 for A +
    // 2 for the space, and B's offset of 1 gives 17. With scale (2, 3), B in "AB" starts at 5 + (4
    // + 1) * 2 = 15 across and 6 + 2 * 3 = 12 down, and its 2 x 2 block grows to 4 x 6.
    const FCase Cases[] = {
        // The first glyph's top-left is the position.
        {"A", FVector2D(10, 20), FVector2D(1, 1), {FPixelRect{10, 20, 3, 4}}},
        // 'B' starts at the pen after A's advance of 4, plus its own offset (1, 2); the space draws nothing.
        {"A B", FVector2D(10, 20), FVector2D(1, 1), {FPixelRect{10, 20, 3, 4}, FPixelRect{17, 22, 2, 2}}},
        // A new line starts back at the left, one line height down.
        {"B\nA", FVector2D(0, 0), FVector2D(1, 1), {FPixelRect{1, 2, 2, 2}, FPixelRect{0, 12, 3, 4}}},
        // Scale multiplies sizes, advances and offsets, not the position.
        {"AB", FVector2D(5, 6), FVector2D(2, 3), {FPixelRect{5, 6, 6, 12}, FPixelRect{15, 12, 4, 6}}},
        // A fractional position rounds to the nearest pixel.
        {"A", FVector2D(10.6f, 20.4f), FVector2D(1, 1), {FPixelRect{11, 20, 3, 4}}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Text);
        // A new black screen for each case keeps earlier text out of the comparison; 40 x 40 is
        // large enough that no case is clipped.
        FImage Screen(40, 40, FColor::Black);
        FCanvasRaster::DrawText(Screen, Case.Position, FString(Case.Text), Font, FLinearColor::White, Case.Scale);
        std::map<std::pair<int32, int32>, FColor> Expected;
        for (const FPixelRect& Rect : Case.Expected)
        {
            AddRect(Expected, Rect, FColor::White);
        }
        EXPECT_EQ(LitPixels(Screen), Expected);
    }
}

TEST(BitmapFontTest, TextTakesTheColourAndIsClipped)
{
    FScratchDir Dir;
    const FBitmapFont Font = LoadFixtureFont(Dir);
    // The screen ends at column 11 and row 21, so of the 3 x 4 glyph at (10, 20) only its top-left
    // 2 x 2 pixels fit.
    FImage Screen(12, 22, FColor::Black);
    FCanvasRaster::DrawText(Screen, FVector2D(10, 20), FString("A"), Font, FLinearColor(1.0f, 0.2f, 0.0f, 1.0f));
    std::map<std::pair<int32, int32>, FColor> Expected;
    // Green 0.2 becomes 0.2 * 255 = 51, a straight scaling; an sRGB curve would give about 124.
    AddRect(Expected, FPixelRect{10, 20, 2, 2}, FColor(255, 51, 0, 255));
    EXPECT_EQ(LitPixels(Screen), Expected);
}

TEST(BitmapFontTest, MissingGlyphsDrawAReplacementBox)
{
    FScratchDir Dir;
    const FBitmapFont Font = LoadFixtureFont(Dir);
    const FMissingGlyphBox& Box = Font.GetMissingGlyphBox();
    EXPECT_EQ(Box.Width, 6);
    EXPECT_EQ(Box.Height, 9);
    EXPECT_EQ(Box.Thickness, 1);
    // One more than the width, which leaves a blank column between the box and the next glyph.
    EXPECT_EQ(Box.Advance, 7);

    // An unknown character between two A's: a hollow 6 x 9 box at the pen, and the next glyph one box advance on.
    FImage Screen(40, 20, FColor::Black);
    FCanvasRaster::DrawText(Screen, FVector2D(2, 3), FString(TEXT("A\u00e9A")), Font, FLinearColor::White);
    std::map<std::pair<int32, int32>, FColor> Expected;
    AddRect(Expected, FPixelRect{2, 3, 3, 4}, FColor::White);
    // The pen stands at 2 + 4 = 6 after the first A. The full box is added here and its inside
    // taken out below.
    AddRect(Expected, FPixelRect{6, 3, 6, 9}, FColor::White);
    // Rows 4 to 10 and columns 7 to 10 are the inside; erasing them leaves the outline one pixel
    // thick on all four sides.
    for (int32 Y = 4; Y < 11; ++Y)
    {
        for (int32 X = 7; X < 11; ++X)
        {
            Expected.erase({X, Y});
        }
    }
    // The box's advance of 7 moves the pen from 6 to 13.
    AddRect(Expected, FPixelRect{13, 3, 3, 4}, FColor::White);
    EXPECT_EQ(LitPixels(Screen), Expected);
}

TEST(BitmapFontTest, MeasureText)
{
    FScratchDir Dir;
    const FBitmapFont Font = LoadFixtureFont(Dir);
    struct FCase
    {
        const TCHAR* Text;
        FVector2D Scale;
        FVector2D Expected;
    };
    // Width is the sum of advances on the widest line, not the extent of the pictures: "A"
    // measures 4 though its block is 3 wide, and "AB A" is 4 + 3 + 2 + 4 = 13. Height is 12 for
    // each line, and a trailing line break opens another: "AB\nA\n" has three lines, so 36. Empty
    // text has no height at all. An unknown character counts with the box's advance, 4 + 7 = 11.
    const FCase Cases[] = {
        {TEXT(""), FVector2D(1, 1), FVector2D(0, 0)},       {TEXT("A"), FVector2D(1, 1), FVector2D(4, 12)},
        {TEXT("AB A"), FVector2D(1, 1), FVector2D(13, 12)}, {TEXT("AB\nA\n"), FVector2D(1, 1), FVector2D(7, 36)},
        {TEXT("AB"), FVector2D(2, 0.5f), FVector2D(14, 6)}, {TEXT("A\u00e9"), FVector2D(1, 1), FVector2D(11, 12)},
    };
    for (const FCase& Case : Cases)
    {
        const FVector2D Size = Font.MeasureText(FString(Case.Text), Case.Scale);
        // Exact comparison works because whole numbers and halves of this size have exact
        // floating-point values.
        EXPECT_EQ(Size, Case.Expected) << Utf8(FString(Case.Text)) << ": " << Size.X << " x " << Size.Y;
    }
}

TEST(BitmapFontTest, BadMetricsNameTheFileAndThePlace)
{
    struct FCase
    {
        const char* Name;
        std::string Metrics;
        // A part of the message, not all of it; the file's path in front is checked separately for
        // each case.
        std::string Expected;
    };
    // A valid entry, so that in the header cases only the header is at fault.
    const std::string Glyph = R"({"code": 65, "x": 0, "y": 0, "width": 3, "height": 4, "advance": 4})";
    auto WithHeader = [](const std::string& Header, const std::string& Glyphs)
    { return "{" + Header + ", \"glyphs\": [" + Glyphs + "]}"; };
    // The valid counterpart for the glyph cases. Its baseline of 9 lies within the line height of
    // 12, which is the upper limit for a baseline.
    const std::string Header = R"("version": 1, "atlas": "atlas.png", "lineHeight": 12, "baseline": 9)";
    // Some limits depend on other values: baseline 13 fails against line height 12, and a glyph at
    // x 6 with width 3 reaches column 9 of an atlas 8 wide. The zero line height comes with
    // baseline 0, so that the baseline is not out of range as well. Columns count from 1: the
    // cut-off JSON has 14 characters and fails at column 15. Changing a header's text before the
    // number 1e999 shifts the expected column 52.
    const FCase Cases[] = {
        {"not JSON", "{\"version\": 1,", "not valid JSON (parse error at line 1, column 15"},
        {"not an object", "[1, 2]", "expected a JSON object at the top level, found [1,2]"},
        {"no version", R"({"atlas": "atlas.png"})", "missing key \"version\""},
        {"other version", WithHeader(R"("version": 2, "atlas": "atlas.png", "lineHeight": 12, "baseline": 9)", Glyph),
         "version: expected an integer from 1 to 1, found 2"},
        {"atlas not text", WithHeader(R"("version": 1, "atlas": 5, "lineHeight": 12, "baseline": 9)", Glyph),
         "atlas: expected a string, found 5"},
        {"atlas above the folder",
         WithHeader(R"("version": 1, "atlas": "../atlas.png", "lineHeight": 12, "baseline": 9)", Glyph),
         "atlas: expected a file name relative to this file's folder"},
        {"atlas absolute",
         WithHeader(R"("version": 1, "atlas": "/tmp/atlas.png", "lineHeight": 12, "baseline": 9)", Glyph),
         "atlas: expected a file name relative to this file's folder"},
        {"atlas missing", WithHeader(R"("version": 1, "atlas": "nope.png", "lineHeight": 12, "baseline": 9)", Glyph),
         "atlas: "},
        {"line height zero", WithHeader(R"("version": 1, "atlas": "atlas.png", "lineHeight": 0, "baseline": 0)", Glyph),
         "lineHeight: expected an integer from 1 to 8192, found 0"},
        {"line height text",
         WithHeader(R"("version": 1, "atlas": "atlas.png", "lineHeight": "12", "baseline": 9)", Glyph),
         "lineHeight: expected an integer from 1 to 8192, found \"12\""},
        {"line height fraction",
         WithHeader(R"("version": 1, "atlas": "atlas.png", "lineHeight": 12.5, "baseline": 9)", Glyph),
         "lineHeight: expected an integer from 1 to 8192, found 12.5"},
        {"line height too large to read",
         WithHeader(R"("version": 1, "atlas": "atlas.png", "lineHeight": 1e999, "baseline": 9)", Glyph),
         "not valid JSON (the number 1e999 at line 1, column 52 is too large to be read)"},
        {"baseline below the line",
         WithHeader(R"("version": 1, "atlas": "atlas.png", "lineHeight": 12, "baseline": 13)", Glyph),
         "baseline: expected an integer from 0 to 12, found 13"},
        {"no glyphs", "{" + Header + "}", "missing key \"glyphs\""},
        {"glyphs not a list", "{" + Header + R"(, "glyphs": {"65": {}}})",
         "glyphs: expected an array of glyph objects, found {\"65\":{}}"},
        {"glyph not an object", WithHeader(Header, Glyph + ", 7"), "glyphs[1]: expected an object, found 7"},
        {"glyph without width", WithHeader(Header, R"({"code": 65, "x": 0, "y": 0, "height": 4, "advance": 4})"),
         "glyphs[0]: missing key \"width\""},
        {"negative x", WithHeader(Header, R"({"code": 65, "x": -1, "y": 0, "width": 3, "height": 4, "advance": 4})"),
         "glyphs[0].x: expected an integer from 0 to 8192, found -1"},
        {"huge advance",
         WithHeader(Header, R"({"code": 65, "x": 0, "y": 0, "width": 3, "height": 4, "advance": 99999999999})"),
         "glyphs[0].advance: expected an integer from 0 to 8192, found 99999999999"},
        {"code beyond Unicode",
         WithHeader(Header, R"({"code": 1114112, "x": 0, "y": 0, "width": 3, "height": 4, "advance": 4})"),
         "glyphs[0].code: expected an integer from 0 to 1114111, found 1114112"},
        {"code twice", WithHeader(Header, Glyph + ", " + Glyph),
         "glyphs[1].code: code 65 is already used by glyphs[0]"},
        {"glyph outside the atlas",
         WithHeader(Header, R"({"code": 65, "x": 6, "y": 0, "width": 3, "height": 4, "advance": 4})"),
         "glyphs[0]: the rectangle (x 6, y 0, width 3, height 4) reaches outside the atlas (8 x 4)"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FScratchDir Dir;
        const FString Path = WriteFixtureFont(Dir, Case.Metrics);
        // A new font for each case, since a failed load leaves an earlier font in place and
        // IsLoaded would then stay true.
        FBitmapFont Font;
        FString Error;
        EXPECT_FALSE(Font.LoadFromFile(Path, Error));
        EXPECT_THAT(Utf8(Error), StartsWith(Utf8(Path) + ": "));
        EXPECT_THAT(Utf8(Error), HasSubstr(Case.Expected));
        EXPECT_FALSE(Font.IsLoaded());
    }
}

TEST(BitmapFontTest, FileErrorsAndFailedReloads)
{
    FScratchDir Dir;
    FBitmapFont Font;
    FString Error;
    EXPECT_FALSE(Font.LoadFromFile(Dir.FilePath("absent.json"), Error));
    // The text in brackets is the system's own wording for a missing file.
    EXPECT_EQ(Utf8(Error), Dir.Path("absent.json") + ": cannot open file (No such file or directory)");

    // The atlas's own error comes through, naming both files.
    Dir.Write("font.json", FixtureMetrics);
    // The metrics are valid here, so loading gets as far as the atlas and fails there.
    Dir.Write("atlas.png", "not a png");
    EXPECT_FALSE(Font.LoadFromFile(Dir.FilePath("font.json"), Error));
    EXPECT_EQ(Utf8(Error), Dir.Path("font.json") + ": atlas: " + Dir.Path("atlas.png") +
                               ": not a PNG file (the PNG signature is missing)");

    // A failed load keeps the font that was loaded before.
    ASSERT_TRUE(Font.LoadFromFile(WriteFixtureFont(Dir, FixtureMetrics), Error)) << Utf8(Error);
    // The successful load just above also replaced the broken atlas. An empty object is valid JSON
    // but lacks the required keys.
    Dir.Write("font.json", "{}");
    EXPECT_FALSE(Font.LoadFromFile(Dir.FilePath("font.json"), Error));
    // Both the metrics and the glyphs must survive, so one value of each is looked up.
    EXPECT_EQ(Font.GetLineHeight(), 12);
    EXPECT_NE(Font.FindGlyph('A'), nullptr);
}

TEST(BitmapFontTest, DisplayFontContent)
{
    FBitmapFont Font;
    FString Error;
    // The path is relative, so the test must run from the folder that holds content. ASSERT stops
    // here because nothing below makes sense without the font.
    ASSERT_TRUE(Font.LoadFromFile(FString(TEXT("content/Fonts/HudFont.json")), Error)) << Utf8(Error);
    EXPECT_EQ(Font.GetLineHeight(), 30);
    EXPECT_EQ(Font.GetBaseline(), 21);
    // The count together with the lookups below proves that the font holds exactly the codes 32 to
    // 126, with no extra glyphs.
    ASSERT_EQ(Font.GetGlyphs().Num(), 126 - 32 + 1);
    for (int32 Code = 32; Code <= 126; ++Code)
    {
        EXPECT_NE(Font.FindGlyph(Code), nullptr) << Code;
    }
    // A typical ammunition text fits in the lower right corner of a 1280 x 720 screen from (1120, 648).
    const FVector2D Size = Font.MeasureText(FString(TEXT("30 / 120")));
    // This leaves 1280 - 1120 = 160 pixels across and 720 - 648 = 72 down for the text.
    EXPECT_LE(1120 + Size.X, 1280);
    EXPECT_LE(648 + Size.Y, 720);

    // "1" has its top stroke in the middle column of its top row: design pixel (2, 0), 3 x 3 screen pixels.
    FImage Screen(40, 40, FColor::Black);
    FCanvasRaster::DrawText(Screen, FVector2D(4, 5), FString(TEXT("1")), Font, FLinearColor::White);
    // With the text at (4, 5), design pixel (2, 0) covers columns 10 to 12 and rows 5 to 7. These
    // two checks take its top-left and bottom-right corners.
    EXPECT_EQ(Screen.GetPixel(4 + 6, 5), FColor::White);
    EXPECT_EQ(Screen.GetPixel(4 + 8, 5 + 2), FColor::White);
    // Columns 9 and 13 lie just outside that block, so the stroke is neither wider than 3 pixels
    // nor shifted.
    EXPECT_EQ(Screen.GetPixel(4 + 5, 5), FColor::Black);
    EXPECT_EQ(Screen.GetPixel(4 + 9, 5), FColor::Black);
}
