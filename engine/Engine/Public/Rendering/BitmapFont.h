// FBitmapFont: a font whose glyphs are pictures in an atlas image, placed by metrics read from a JSON file.
//
// The file format is described in docs/content/font-format.md. Metrics are in font pixels: one font pixel is one
// atlas pixel, and one screen pixel when the font is drawn at scale 1. Text is laid out left to right from a pen
// that starts at the top-left of the first line; "\n" starts a new line LineHeight below. A character the font
// has no glyph for takes the place of a replacement box (GetMissingGlyphBox).
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Math/Vector2D.h"
#include "Rendering/Image.h"

struct FFontGlyph
{
    // The character code (a Unicode code point).
    int32 Code = 0;
    // The glyph's picture in the atlas, atlas pixels. May be empty (a space).
    FPixelRect Rect;
    // From the pen position (X) and the top of the line (Y) to the picture's top-left, font pixels.
    int32 OffsetX = 0;
    int32 OffsetY = 0;
    // How far the pen moves right after this glyph, font pixels.
    int32 Advance = 0;
};

// The hollow box drawn in place of a missing glyph: Width x Height font pixels with its top-left at the pen position
// on the top of the line, outlined Thickness font pixels thick.
struct FMissingGlyphBox
{
    int32 Width = 0;
    int32 Height = 0;
    int32 Thickness = 0;
    int32 Advance = 0;
};

class FBitmapFont
{
public:
    // Reads the metrics file and the atlas it names (a path relative to the metrics file's folder). On failure
    // the font is left as it was and OutError names the file, the place in it and what was expected.
    bool LoadFromFile(const FString& MetricsPath, FString& OutError);

    bool IsLoaded() const { return LineHeight > 0; }
    const FImage& GetAtlas() const { return Atlas; }
    // The distance from the top of one line to the top of the next, font pixels.
    int32 GetLineHeight() const { return LineHeight; }
    // The distance from the top of a line down to its baseline, font pixels.
    int32 GetBaseline() const { return Baseline; }
    // Glyphs in ascending order of code.
    const TArray<FFontGlyph>& GetGlyphs() const { return Glyphs; }
    // The glyph for Code, or null when the font has none.
    const FFontGlyph* FindGlyph(int32 Code) const;
    const FMissingGlyphBox& GetMissingGlyphBox() const { return MissingBox; }

    // The size of Text drawn at Scale, pixels: the widest line's advances by the number of lines times the line
    // height. An empty text measures (0, 0).
    FVector2D MeasureText(const FString& Text, FVector2D Scale = FVector2D::UnitVector) const;

    // Calls Visit(const FFontGlyph* Glyph, int32 PenX, int32 LineTop) for each character of Text that is drawn,
    // in order, with the pen position in font pixels from the text's top-left; Glyph is null for a missing glyph.
    template <typename FVisitor>
    void ForEachGlyph(const FString& Text, FVisitor&& Visit) const
    {
        int32 PenX = 0;
        int32 LineTop = 0;
        for (const TCHAR Char : Text.View())
        {
            if (Char == TEXT('\n'))
            {
                PenX = 0;
                LineTop += LineHeight;
                continue;
            }
            const FFontGlyph* Glyph = FindGlyph(static_cast<int32>(Char));
            Visit(Glyph, PenX, LineTop);
            PenX += Glyph ? Glyph->Advance : MissingBox.Advance;
        }
    }

private:
    FImage Atlas;
    int32 LineHeight = 0;
    int32 Baseline = 0;
    TArray<FFontGlyph> Glyphs;
    FMissingGlyphBox MissingBox;
};
