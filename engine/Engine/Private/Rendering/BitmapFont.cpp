/*
 * Loads a bitmap font from a JSON metrics file and the PNG atlas it names, then finds glyphs by
 * character code and measures text. Loading is a chain of checks that share one FMetricsReader:
 * the first to fail leaves its message there and the later ones are skipped. Results gather in
 * locals and reach the font's members only once everything has passed, so a failed load leaves the
 * font as it was. The last step sorts the glyphs by code, which the binary search in FindGlyph
 * depends on.
 */
#include "Rendering/BitmapFont.h"

#include "Content/ContentValues.h"
#include "Rendering/PngCodec.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>

namespace
{

constexpr int32 MetricsVersion = 1;
// The highest Unicode code point.
constexpr int32 MaxCode = 0x10FFFF;
// Offsets, sizes and advances are bounded by the largest atlas, which keeps every sum of them within int32.
constexpr int32 MaxExtent = FPngCodec::MaxDimension;

// Checks values of a parsed metrics file and, on the first bad one, words the error: the file, the place in it
// (a key path such as "glyphs[3].width") and what was expected.
class FMetricsReader
{
public:
    explicit FMetricsReader(std::string InFileName) : FileName(std::move(InFileName)) {}

    // Returns false in every case, so that a caller can write "return Fail(...)" or "Condition ||
    // Fail(...)". A second call would replace the message, so callers have to stop at the first
    // failure.
    bool Fail(const std::string& Place, const std::string& What)
    {
        Error = FileName + ": " + (Place.empty() ? "" : Place + ": ") + What;
        return false;
    }

    // Object[Key] as an integer from Min to Max. Without the key: an error, or Out unchanged when bOptional.
    bool ReadInt(const FJson& Object, const char* Key, const std::string& Parent, int32 Min, int32 Max, int32& Out,
                 bool bOptional = false)
    {
        const std::string Place = Parent.empty() ? std::string(Key) : Parent + "." + Key;
        const auto Found = Object.find(Key);
        if (Found == Object.end())
        {
            // A missing key is reported at its parent, since it has no place of its own. An
            // optional one succeeds without touching Out, so the caller must have initialised it.
            return bOptional || Fail(Parent, std::string("missing key \"") + Key + "\"");
        }
        const FJson& Value = *Found;
        std::optional<int64> Integer;
        // Unsigned has to be tested first, because is_number_integer() holds for unsigned values
        // too. Read as int64, 18446744073709551615 would become -1 and pass as an offset; here it
        // leaves Integer empty and is refused. A number written as 3.0 is a float, meets neither
        // test and is refused as well.
        if (Value.is_number_unsigned())
        {
            const uint64 Unsigned = Value.get<uint64>();
            Integer = Unsigned <= static_cast<uint64>(MAX_int32) ? std::optional<int64>(Unsigned) : std::nullopt;
        }
        else if (Value.is_number_integer())
        {
            Integer = Value.get<int64>();
        }
        // The range is compared in 64 bits, so the narrowing below cannot change the value.
        if (!Integer || *Integer < Min || *Integer > Max)
        {
            return Fail(Place, "expected an integer from " + std::to_string(Min) + " to " + std::to_string(Max) +
                                   ", found " + Describe(Value));
        }
        Out = static_cast<int32>(*Integer);
        return true;
    }

    bool ReadString(const FJson& Object, const char* Key, std::string& Out)
    {
        const auto Found = Object.find(Key);
        if (Found == Object.end())
        {
            return Fail("", std::string("missing key \"") + Key + "\"");
        }
        if (!Found->is_string())
        {
            return Fail(Key, "expected a string, found " + Describe(*Found));
        }
        Out = Found->get<std::string>();
        return true;
    }

    // A short rendering of a JSON value for messages.
    static std::string Describe(const FJson& Value)
    {
        std::string Text = Value.dump();
        if (Text.size() > 40)
        {
            // 37 bytes and the three dots make 40, the longest text returned.
            Text = Text.substr(0, 37) + "...";
        }
        return Text;
    }

    FString GetError() const { return FString::FromUtf8(Error); }

private:
    std::string FileName;
    std::string Error;
};

bool ReadTextFile(const std::string& Path, std::string& OutText, std::string& OutReason)
{
    // Binary mode hands the parser the file's bytes without line-ending translation.
    std::ifstream File(Path, std::ios::binary);
    if (!File)
    {
        OutReason = std::string("cannot open file (") + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream Buffer;
    // An empty file is not an error here: it gives an empty text, which the caller's JSON checks
    // turn down.
    Buffer << File.rdbuf();
    if (File.bad())
    {
        OutReason = "read error";
        return false;
    }
    OutText = std::move(Buffer).str();
    return true;
}

// The atlas is named relative to the metrics file and may not climb out of its folder (fonts live in the content
// folder, and a content path never reaches outside it).
bool IsContainedRelativePath(const std::filesystem::path& Path)
{
    // is_absolute() alone is not enough on Windows: "C:a.png" has a root name and "\a.png" a root
    // directory, yet neither is absolute, and joining either to the metrics folder would discard
    // some or all of that folder.
    if (Path.empty() || Path.is_absolute() || Path.has_root_name() || Path.has_root_directory())
    {
        return false;
    }
    // Whole path parts are compared, so "a..b.png" passes, while "sub/../a.png" is refused even
    // though it would end up inside the folder.
    return std::none_of(Path.begin(), Path.end(), [](const std::filesystem::path& Part) { return Part == ".."; });
}

bool ReadGlyph(FMetricsReader& Reader, const FJson& Entry, const std::string& Place, FFontGlyph& Out)
{
    if (!Entry.is_object())
    {
        return Reader.Fail(Place, "expected an object, found " + FMetricsReader::Describe(Entry));
    }
    // The chain stops at the first bad key, which keeps that key's message. A width or height of 0
    // is allowed: DrawGlyph draws nothing for such a glyph and only its advance counts, as for a
    // space. Omitted offsets keep the values of a new FFontGlyph.
    return Reader.ReadInt(Entry, "code", Place, 0, MaxCode, Out.Code) &&
           Reader.ReadInt(Entry, "x", Place, 0, MaxExtent, Out.Rect.X) &&
           Reader.ReadInt(Entry, "y", Place, 0, MaxExtent, Out.Rect.Y) &&
           Reader.ReadInt(Entry, "width", Place, 0, MaxExtent, Out.Rect.Width) &&
           Reader.ReadInt(Entry, "height", Place, 0, MaxExtent, Out.Rect.Height) &&
           Reader.ReadInt(Entry, "offsetX", Place, -MaxExtent, MaxExtent, Out.OffsetX, true) &&
           Reader.ReadInt(Entry, "offsetY", Place, -MaxExtent, MaxExtent, Out.OffsetY, true) &&
           Reader.ReadInt(Entry, "advance", Place, 0, MaxExtent, Out.Advance);
}

bool ReadGlyphs(FMetricsReader& Reader, const FJson& Root, TArray<FFontGlyph>& OutGlyphs)
{
    const auto Found = Root.find("glyphs");
    if (Found == Root.end())
    {
        return Reader.Fail("", "missing key \"glyphs\"");
    }
    if (!Found->is_array())
    {
        return Reader.Fail("glyphs", "expected an array of glyph objects, found " + FMetricsReader::Describe(*Found));
    }
    // Maps each code to the index of the glyph that first used it, so that the message about a
    // duplicate can name both.
    std::unordered_map<int32, SIZE_T> IndexOfCode;
    for (SIZE_T Index = 0; Index < Found->size(); ++Index)
    {
        const std::string Place = "glyphs[" + std::to_string(Index) + "]";
        FFontGlyph Glyph;
        if (!ReadGlyph(Reader, (*Found)[Index], Place, Glyph))
        {
            return false;
        }
        // emplace leaves an existing entry alone, so Existing->second is the earlier glyph. If
        // glyphs[0] and glyphs[5] both have code 65, the error is placed at glyphs[5].code and
        // names glyphs[0].
        const auto [Existing, bInserted] = IndexOfCode.emplace(Glyph.Code, Index);
        if (!bInserted)
        {
            return Reader.Fail(Place + ".code", "code " + std::to_string(Glyph.Code) + " is already used by glyphs[" +
                                                    std::to_string(Existing->second) + "]");
        }
        OutGlyphs.Add(Glyph);
    }
    return true;
}

// Expects Glyphs still in file order, since Index is what the message shows as the place in the
// file.
bool CheckGlyphsInAtlas(FMetricsReader& Reader, const TArray<FFontGlyph>& Glyphs, const FImage& Atlas)
{
    for (int32 Index = 0; Index < Glyphs.Num(); ++Index)
    {
        const FPixelRect& Rect = Glyphs[Index].Rect;
        // Only the far edges need testing, as ReadGlyph has already refused a negative x or y.
        // Touching the edge is fine: x 120 with width 8 ends at 128 and fits an atlas 128 wide.
        if (Rect.Right() > Atlas.GetWidth() || Rect.Bottom() > Atlas.GetHeight())
        {
            return Reader.Fail("glyphs[" + std::to_string(Index) + "]",
                               "the rectangle (x " + std::to_string(Rect.X) + ", y " + std::to_string(Rect.Y) +
                                   ", width " + std::to_string(Rect.Width) + ", height " + std::to_string(Rect.Height) +
                                   ") reaches outside the atlas (" + std::to_string(Atlas.GetWidth()) + " x " +
                                   std::to_string(Atlas.GetHeight()) + ")");
        }
    }
    return true;
}

// A box about as tall as a capital and two thirds as wide, so that a missing character is visible but does not
// dominate the line.
FMissingGlyphBox MakeMissingGlyphBox(int32 LineHeight, int32 Baseline)
{
    // With line height 20 and baseline 16 the box is 16 high, 32 / 3 = 10 wide and 1 thick, and
    // advances 10 + 2 = 12. A baseline of 0 falls back to the line height; the minimums keep the
    // box visible in tiny fonts, where the integer divisions would give 0.
    FMissingGlyphBox Box;
    Box.Height = FMath::Max(2, Baseline > 0 ? Baseline : LineHeight);
    Box.Width = FMath::Max(2, Box.Height * 2 / 3);
    Box.Thickness = FMath::Max(1, Box.Height / 10);
    Box.Advance = Box.Width + FMath::Max(1, Box.Height / 7);
    return Box;
}
} // namespace

bool FBitmapFont::LoadFromFile(const FString& MetricsPath, FString& OutError)
{
    const std::string Path = MetricsPath.ToUtf8();
    FMetricsReader Reader(Path);

    std::string Text;
    std::string Reason;
    if (!ReadTextFile(Path, Text, Reason))
    {
        Reader.Fail("", Reason);
        OutError = Reader.GetError();
        return false;
    }

    // Too large or too deeply nested to parse safely.
    if (const FString Limits = FContentValues::CheckJsonLimits(Text); !Limits.IsEmpty())
    {
        Reader.Fail("", "not valid JSON (" + Limits.ToUtf8() + ")");
        OutError = Reader.GetError();
        return false;
    }
    FJson Root;
    try
    {
        Root = FJson::parse(Text);
    }
    catch (const FJson::exception& Error)
    {
        // The library's text starts with its own error code in brackets; the rest says where and what.
        std::string What = Error.what();
        // "[json.exception.parse_error.101] parse error at..." is cut just after "] "; a text
        // without that mark is used whole.
        const SIZE_T EndOfCode = What.find("] ");
        Reader.Fail("",
                    "not valid JSON (" + (EndOfCode == std::string::npos ? What : What.substr(EndOfCode + 2)) + ")");
        OutError = Reader.GetError();
        return false;
    }

    int32 Version = 0;
    int32 NewLineHeight = 0;
    int32 NewBaseline = 0;
    std::string AtlasName;
    TArray<FFontGlyph> NewGlyphs;
    FImage NewAtlas;
    // Tested before any key, so that a top-level array is reported as such and not as a missing
    // "version".
    bool bValid = Root.is_object() ||
                  Reader.Fail("", "expected a JSON object at the top level, found " + FMetricsReader::Describe(Root));
    // Equal limits accept exactly MetricsVersion. Coming before the other keys, this refuses a
    // file of another version for its version and not for a key that differs.
    bValid = bValid && Reader.ReadInt(Root, "version", "", MetricsVersion, MetricsVersion, Version);
    bValid = bValid && Reader.ReadString(Root, "atlas", AtlasName);
    bValid = bValid && (IsContainedRelativePath(std::filesystem::path(AtlasName)) ||
                        Reader.Fail("atlas", "expected a file name relative to this file's folder and not climbing "
                                             "out of it with \"..\", found \"" +
                                                 AtlasName + "\""));
    bValid = bValid && Reader.ReadInt(Root, "lineHeight", "", 1, MaxExtent, NewLineHeight);
    // Must follow lineHeight, which is the upper limit here: with a line height of 20, a baseline
    // of 21 is refused.
    bValid = bValid && Reader.ReadInt(Root, "baseline", "", 0, NewLineHeight, NewBaseline);
    bValid = bValid && ReadGlyphs(Reader, Root, NewGlyphs);
    // The atlas is decoded only after all the metrics have passed. For a metrics path without a
    // folder parent_path() is empty, and the atlas name is then used as it stands.
    if (bValid)
    {
        const std::filesystem::path AtlasPath =
            std::filesystem::path(Path).parent_path() / std::filesystem::path(AtlasName);
        FString AtlasError;
        bValid = FPngCodec::Load(FString::FromUtf8(AtlasPath.string()), NewAtlas, AtlasError) ||
                 Reader.Fail("atlas", AtlasError.ToUtf8());
    }
    bValid = bValid && CheckGlyphsInAtlas(Reader, NewGlyphs, NewAtlas);
    if (!bValid)
    {
        OutError = Reader.GetError();
        return false;
    }

    // Must come after CheckGlyphsInAtlas, which reports glyphs by their index in the file. Codes
    // are unique by now, so the order is fully determined.
    NewGlyphs.Sort([](const FFontGlyph& A, const FFontGlyph& B) { return A.Code < B.Code; });
    Atlas = std::move(NewAtlas);
    LineHeight = NewLineHeight;
    Baseline = NewBaseline;
    Glyphs = std::move(NewGlyphs);
    // Reads the LineHeight and Baseline members, so it has to follow their assignment.
    MissingBox = MakeMissingGlyphBox(LineHeight, Baseline);
    return true;
}

const FFontGlyph* FBitmapFont::FindGlyph(int32 Code) const
{
    // Finds the first glyph whose code is not below Code, which may be a different one: among 32,
    // 65 and 97, a search for 66 stops at 97 and the comparison below turns that into null. The
    // pointer leads into Glyphs, so it must not be kept across another load.
    const FFontGlyph* Found = std::lower_bound(
        Glyphs.begin(), Glyphs.end(), Code, [](const FFontGlyph& Glyph, int32 Wanted) { return Glyph.Code < Wanted; });
    return Found != Glyphs.end() && Found->Code == Code ? Found : nullptr;
}

FVector2D FBitmapFont::MeasureText(const FString& Text, FVector2D Scale) const
{
    if (Text.IsEmpty())
    {
        return FVector2D::ZeroVector;
    }
    const std::wstring_view View = Text.View();
    // Each newline adds a line, even at the end of the text: "ab\n" measures two lines high.
    const int32 Lines = 1 + static_cast<int32>(std::count(View.begin(), View.end(), TEXT('\n')));
    int32 Widest = 0;
    // The width comes from pen positions plus advances, not from the pixels drawn, so a glyph's
    // offset or rectangle may reach beyond it. Missing characters count with the box that DrawText
    // draws for them.
    ForEachGlyph(Text, [&](const FFontGlyph* Glyph, int32 PenX, int32)
                 { Widest = FMath::Max(Widest, PenX + (Glyph ? Glyph->Advance : MissingBox.Advance)); });
    // Scale is applied once, to whole font pixels: a widest line of 30 and two lines of height 20
    // at scale 1.5 give 45 by 60.
    return FVector2D(Widest * Scale.X, static_cast<float>(Lines * LineHeight) * Scale.Y);
}
