/*
 * Checks PNG encoding and decoding in memory and through files, both for images the codec writes
 * itself and for layouts, damage and sizes it has to cope with from elsewhere. Good input comes
 * either from the codec's own encoder or from libpng called directly; bad input is made by cutting
 * or altering good bytes, or by building a bare header. Nearly all in-memory input reaches the
 * decoder through one helper that gives it a fixed file name, which the error checks then look
 * for. Failures must name the file and the reason and leave the output image alone.
 */
#include "RenderingTestSupport.h"

#include "Rendering/PngCodec.h"

#include <gmock/gmock.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <vector>

using ::testing::AllOf;
using ::testing::HasSubstr;

namespace
{
// An image whose every pixel differs from its neighbours in every channel, alpha included.
FImage MakePattern(int32 Width, int32 Height)
{
    FImage Image(Width, Height);
    for (int32 Y = 0; Y < Height; ++Y)
    {
        for (int32 X = 0; X < Width; ++X)
        {
            // The casts keep the low 8 bits, so larger images wrap: at X = 19, Y = 0 red is 703,
            // stored as 191. Alpha varies too, so a round trip that lost it would not compare
            // equal.
            Image.SetPixel(X, Y,
                           FColor(uint8(X * 37 + Y), uint8(Y * 53 + X * 3), uint8(X * Y + 7), uint8(255 - X * 11 - Y)));
        }
    }
    return Image;
}

std::string EncodeToString(const FImage& Image)
{
    TArray<uint8> Bytes;
    FString Error;
    // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and cannot be
    // used in a function that returns a string.
    EXPECT_TRUE(FPngCodec::Encode(Image, Bytes, Error)) << Utf8(Error);
    // The length is passed explicitly since PNG data contains zero bytes, at which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.Num());
}

struct FPngWriteJob
{
    std::string Out;
};

void AppendBytes(png_structp Png, png_bytep Data, png_size_t Count)
{
    // libpng hands over the file in pieces, so each call adds to what is already there. The job is
    // found through the pointer registered with png_set_write_fn.
    static_cast<FPngWriteJob*>(png_get_io_ptr(Png))->Out.append(reinterpret_cast<const char*>(Data), Count);
}

// Writes a PNG of any layout with libpng itself, so loading is tested on files our encoder never makes. Rows hold
// the packed samples of each row as the PNG format defines them (16-bit samples big-endian).
std::string WriteRawPng(int Width, int Height, int ColorType, int BitDepth, const std::vector<std::string>& Rows,
                        const std::vector<png_color>& Palette = {}, const std::vector<png_byte>& PaletteAlpha = {},
                        bool bInterlaced = false)
{
    FPngWriteJob Job;
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = png_create_info_struct(Png);
    // libpng reports an error by jumping back to this point, where setjmp then returns nonzero. It
    // must therefore be set before the calls below that can fail; the branch frees both structs
    // and gives an empty string.
    if (setjmp(png_jmpbuf(Png)))
    {
        ADD_FAILURE() << "libpng could not write the fixture";
        png_destroy_write_struct(&Png, &Info);
        return std::string();
    }
    png_set_write_fn(Png, &Job, AppendBytes, nullptr);
    png_set_IHDR(Png, Info, Width, Height, BitDepth, ColorType, bInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!Palette.empty())
    {
        png_set_PLTE(Png, Info, Palette.data(), static_cast<int>(Palette.size()));
    }
    // May hold fewer entries than the palette; palette entries without one are opaque. It has to
    // be set before png_write_info, which writes the chunks that precede the pixels.
    if (!PaletteAlpha.empty())
    {
        png_set_tRNS(Png, Info, PaletteAlpha.data(), static_cast<int>(PaletteAlpha.size()), nullptr);
    }
    png_write_info(Png, Info);
    // Gives 7 passes for Adam7 and 1 without interlacing. Every pass is fed all the full rows, and
    // libpng picks out the pixels that belong to it.
    const int Passes = png_set_interlace_handling(Png);
    for (int Pass = 0; Pass < Passes; ++Pass)
    {
        for (const std::string& Row : Rows)
        {
            // Only a pointer is passed, so each string must hold a full packed row for the
            // declared width, colour type and depth.
            png_write_row(Png, reinterpret_cast<png_const_bytep>(Row.data()));
        }
    }
    png_write_end(Png, Info);
    png_destroy_write_struct(&Png, &Info);
    return Job.Out;
}

// Takes int values because a braced list of char would reject constants such as 0x89 as narrowing
// where char is signed.
std::string Bytes(std::initializer_list<int> Values)
{
    std::string Out;
    for (int Value : Values)
    {
        Out.push_back(static_cast<char>(Value));
    }
    return Out;
}

// A file of just the signature and an IHDR chunk (with a correct checksum) declaring Width x Height.
std::string HeaderOnlyPng(uint32 Width, uint32 Height)
{
    std::string Chunk = "IHDR";
    for (uint32 Value : {Width, Height})
    {
        // Sizes are stored high byte first: 8193 becomes 0, 0, 32, 1.
        Chunk += Bytes({int(Value >> 24), int((Value >> 16) & 255), int((Value >> 8) & 255), int(Value & 255)});
    }
    Chunk += Bytes({8, 6, 0, 0, 0});
    // The checksum covers the chunk's type and data but not its length. It has to be right, or the
    // decoder could refuse the file for the checksum instead of the declared size.
    const uLong Crc = crc32(0, reinterpret_cast<const Bytef*>(Chunk.data()), static_cast<uInt>(Chunk.size()));
    // The length 13 counts the two 4-byte sizes and the five bytes after them, without the type or
    // checksum.
    return Bytes({0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13}) + Chunk +
           Bytes({int(Crc >> 24), int((Crc >> 16) & 255), int((Crc >> 8) & 255), int(Crc & 255)});
}

bool DecodeString(const std::string& Data, FImage& Out, FString& Error)
{
    return FPngCodec::Decode(reinterpret_cast<const uint8*>(Data.data()), Data.size(), FString(TEXT("fixture.png")),
                             Out, Error);
}
} // namespace

TEST(PngCodecTest, SaveThenLoadGivesTheSamePixels)
{
    FScratchDir Dir;
    // Width and height differ, so swapping them would show.
    const FImage Original = MakePattern(7, 5);
    FString Error;
    ASSERT_TRUE(FPngCodec::Save(Dir.FilePath("pattern.png"), Original, Error)) << Utf8(Error);
    FImage Loaded;
    ASSERT_TRUE(FPngCodec::Load(Dir.FilePath("pattern.png"), Loaded, Error)) << Utf8(Error);
    EXPECT_EQ(Loaded.GetWidth(), 7);
    EXPECT_EQ(Loaded.GetHeight(), 5);
    EXPECT_TRUE(Loaded == Original);
}

TEST(PngCodecTest, EncodingIsDeterministicAndReusesTheBuffer)
{
    const FImage Image = MakePattern(16, 16);
    TArray<uint8> Bytes;
    FString Error;
    ASSERT_TRUE(FPngCodec::Encode(Image, Bytes, Error));
    const TArray<uint8> First = Bytes;
    // Taken before the second call: an equal pointer afterwards shows that the encoder wrote into
    // the storage it was given instead of moving to a new block.
    const uint8* Storage = Bytes.GetData();
    ASSERT_TRUE(FPngCodec::Encode(Image, Bytes, Error));
    EXPECT_TRUE(Bytes == First);
    EXPECT_EQ(Bytes.GetData(), Storage);
}

TEST(PngCodecTest, EmptyImageIsNotEncoded)
{
    TArray<uint8> Bytes;
    FString Error;
    EXPECT_FALSE(FPngCodec::Encode(FImage(), Bytes, Error));
    EXPECT_THAT(Utf8(Error), HasSubstr("empty image"));
    EXPECT_TRUE(Bytes.IsEmpty());
}

TEST(PngCodecTest, OtherLayoutsLoadAsRgba)
{
    struct FCase
    {
        const char* Name;
        std::string Png;
        FColor First;
        FColor Second;
    };
    const std::vector<png_color> Palette = {{10, 20, 30}, {200, 150, 100}};
    // Packed samples start at the high bit, so 0x40 (binary 01000000) is a 0 followed by a 1. The
    // first palette case lists index 1 before 0, so its first pixel is the second palette colour;
    // in the other, the single alpha 64 applies to entry 0 only.
    const FCase Cases[] = {
        {"grey 8-bit", WriteRawPng(2, 1, PNG_COLOR_TYPE_GRAY, 8, {Bytes({0, 200})}), FColor(0, 0, 0, 255),
         FColor(200, 200, 200, 255)},
        // 1-bit grey expands to 0 and 255.
        {"grey 1-bit", WriteRawPng(2, 1, PNG_COLOR_TYPE_GRAY, 1, {Bytes({0x40})}), FColor(0, 0, 0, 255),
         FColor(255, 255, 255, 255)},
        {"grey and alpha", WriteRawPng(2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {Bytes({50, 128, 250, 0})}),
         FColor(50, 50, 50, 128), FColor(250, 250, 250, 0)},
        {"rgb", WriteRawPng(2, 1, PNG_COLOR_TYPE_RGB, 8, {Bytes({1, 2, 3, 4, 5, 6})}), FColor(1, 2, 3, 255),
         FColor(4, 5, 6, 255)},
        {"palette", WriteRawPng(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {Bytes({1, 0})}, Palette), FColor(200, 150, 100, 255),
         FColor(10, 20, 30, 255)},
        {"palette with transparency", WriteRawPng(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {Bytes({0, 1})}, Palette, {64}),
         FColor(10, 20, 30, 64), FColor(200, 150, 100, 255)},
        // 16-bit samples keep their high byte.
        {"rgba 16-bit",
         WriteRawPng(2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16,
                     {Bytes({0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xFF, 0xFF, 0, 1, 0, 2, 0, 3, 0x80, 0})}),
         FColor(0x12, 0x56, 0x9A, 0xFF), FColor(0, 0, 0, 0x80)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FImage Image;
        FString Error;
        ASSERT_TRUE(DecodeString(Case.Png, Image, Error)) << Utf8(Error);
        // The size is asserted before any pixel is read, as reading outside an image is fatal and
        // would end the whole test run.
        ASSERT_EQ(Image.GetWidth(), 2);
        ASSERT_EQ(Image.GetHeight(), 1);
        EXPECT_EQ(Image.GetPixel(0, 0), Case.First);
        EXPECT_EQ(Image.GetPixel(1, 0), Case.Second);
    }
}

TEST(PngCodecTest, InterlacedImageLoadsWhole)
{
    std::vector<std::string> Rows;
    // 9 is one more than the 8 x 8 block Adam7 repeats, so the passes also have to handle
    // incomplete blocks. The largest sample, 8 x 20 = 160, still fits a byte.
    for (int Y = 0; Y < 9; ++Y)
    {
        std::string Row;
        for (int X = 0; X < 9; ++X)
        {
            Row += Bytes({X * 20, Y * 20, 7});
        }
        Rows.push_back(Row);
    }
    FImage Image;
    FString Error;
    ASSERT_TRUE(DecodeString(WriteRawPng(9, 9, PNG_COLOR_TYPE_RGB, 8, Rows, {}, {}, true), Image, Error))
        << Utf8(Error);
    for (int Y = 0; Y < 9; ++Y)
    {
        for (int X = 0; X < 9; ++X)
        {
            ASSERT_EQ(Image.GetPixel(X, Y), FColor(uint8(X * 20), uint8(Y * 20), 7, 255)) << X << ", " << Y;
        }
    }
}

TEST(PngCodecTest, BadFilesAreRefusedWithTheNameAndTheReason)
{
    const std::string Good = EncodeToString(MakePattern(20, 20));
    std::string BadHeaderCrc = Good;
    BadHeaderCrc[20] ^= 0x01; // a byte of the width inside IHDR: its checksum no longer matches
    std::string BadPixels = Good;
    // Damage the compressed pixel data (IDAT's payload starts 8 bytes after its length field).
    const SIZE_T Idat = Good.find("IDAT");
    ASSERT_NE(Idat, std::string::npos);
    // The payload starts at Idat + 4, after the four letters. The damage begins two bytes later,
    // past the zlib header, and the chunk's checksum is not updated.
    for (SIZE_T I = Idat + 6; I < Idat + 14; ++I)
    {
        BadPixels[I] = static_cast<char>(0xFF);
    }

    struct FCase
    {
        const char* Name;
        std::string Data;
        const char* Reason;
    };
    // Cutting 6 bytes leaves half of the 12-byte end chunk: all pixel data is there, yet the file
    // is refused. 8193 x 16 is a small image, which shows that the limit holds for each side. The
    // header-only files carry no pixels, so their size must be refused from the header alone,
    // before a truncation is noticed.
    const FCase Cases[] = {
        {"empty", "", "not a PNG file (the file is empty)"},
        {"too short", Good.substr(0, 5), "not a PNG file (only 5 bytes long)"},
        {"text", "hello, this is not an image", "not a PNG file (the PNG signature is missing)"},
        {"cut in the header", Good.substr(0, 20), "truncated PNG file"},
        {"cut in the pixels", Good.substr(0, Good.size() / 2), "truncated PNG file"},
        {"cut before the end marker", Good.substr(0, Good.size() - 6), "truncated PNG file"},
        {"header checksum", BadHeaderCrc, "corrupt PNG file (IHDR: CRC error)"},
        {"pixel data", BadPixels, "corrupt PNG file"},
        {"larger than allowed", HeaderOnlyPng(8193, 16),
         "image is 8193 x 16 pixels, larger than the 8192 x 8192 allowed"},
        {"huge", HeaderOnlyPng(1000000, 1000000), "image is 1000000 x 1000000 pixels"},
        {"zero width", HeaderOnlyPng(0, 16), "corrupt PNG file"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Starts with known content so that a failed decode that resized, cleared or partly filled
        // it would be seen.
        FImage Image(3, 3, FColor::Red);
        FString Error;
        EXPECT_FALSE(DecodeString(Case.Data, Image, Error));
        EXPECT_THAT(Utf8(Error), AllOf(HasSubstr("fixture.png: "), HasSubstr(Case.Reason)));
        // The output is left as it was.
        EXPECT_TRUE(Image == FImage(3, 3, FColor::Red));
    }
}

TEST(PngCodecTest, FileErrorsNameThePath)
{
    FScratchDir Dir;
    FImage Image;
    FString Error;
    EXPECT_FALSE(FPngCodec::Load(Dir.FilePath("missing.png"), Image, Error));
    EXPECT_THAT(Utf8(Error),
                AllOf(HasSubstr(Dir.Path("missing.png") + ": cannot open file"), HasSubstr("No such file")));

    const std::string Good = EncodeToString(MakePattern(20, 20));
    // The end chunk takes the last 12 bytes, so removing 30 also cuts into the data before it.
    const FString Cut = Dir.Write("cut.png", Good.substr(0, Good.size() - 30));
    EXPECT_FALSE(FPngCodec::Load(Cut, Image, Error));
    // Compares the whole text: Error still held the message about the missing file, which must be
    // replaced, not added to.
    EXPECT_EQ(Utf8(Error), Dir.Path("cut.png") + ": truncated PNG file (the data ends before the image is complete)");

    const FString Text = Dir.Write("notes.png", "not a picture");
    EXPECT_FALSE(FPngCodec::Load(Text, Image, Error));
    EXPECT_EQ(Utf8(Error), Dir.Path("notes.png") + ": not a PNG file (the PNG signature is missing)");

    // Save does not create missing folders, so this path fails when the file is created.
    EXPECT_FALSE(FPngCodec::Save(Dir.FilePath("no/such/folder/out.png"), MakePattern(2, 2), Error));
    EXPECT_THAT(Utf8(Error), HasSubstr(Dir.Path("no/such/folder/out.png") + ": cannot create file"));
    // Still empty after three failed loads, none of which may touch it.
    EXPECT_TRUE(Image.IsEmpty());
}
