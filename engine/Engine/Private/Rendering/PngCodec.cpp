#include "Rendering/PngCodec.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

// libpng reports errors by calling our error handler, which copies the message and longjmps back to the setjmp in
// the function that drives libpng. A longjmp skips destructors, so those driving functions (RunDecode, RunEncode)
// hold no local object with a destructor, keep everything they build in the caller's job record, and return at
// once after a jump. Everything else (strings, files, cleanup) lives in the callers.

namespace
{
constexpr SIZE_T SignatureSize = 8;
// The signature and the whole first chunk, which in a valid file is IHDR: length, type, 13 bytes of data (width
// and height first) and checksum.
constexpr SIZE_T HeaderSize = 33;

// Where libpng's messages and our own reasons for stopping go; reached through libpng's error pointer.
struct FPngErrorState
{
    char Message[256] = {};
    bool bTruncated = false;
    // A read failed for a reason other than the end of the data (errno of the failure).
    int ReadErrno = 0;
    // The first bytes of the file, kept to word an error about the image's size.
    uint8 Header[HeaderSize] = {};
    SIZE_T HeaderBytes = 0;

    void NoteRead(const uint8* Data, SIZE_T Count)
    {
        const SIZE_T Kept = FMath::Min(Count, HeaderSize - HeaderBytes);
        std::memcpy(Header + HeaderBytes, Data, Kept);
        HeaderBytes += Kept;
    }

    // The width and height the header declares, when it has been read whole and its checksum holds.
    bool GetDeclaredSize(uint32& OutWidth, uint32& OutHeight) const
    {
        const uLong Checksum = crc32(0, Header + 12, 17);
        if (HeaderBytes < HeaderSize || png_get_uint_32(Header + 8) != 13 || std::memcmp(Header + 12, "IHDR", 4) != 0 ||
            png_get_uint_32(Header + 29) != Checksum)
        {
            return false;
        }
        OutWidth = png_get_uint_32(Header + 16);
        OutHeight = png_get_uint_32(Header + 20);
        return true;
    }
};

FPngErrorState& GetState(png_structp Png)
{
    return *static_cast<FPngErrorState*>(png_get_error_ptr(Png));
}

void OnPngError(png_structp Png, png_const_charp Message)
{
    FPngErrorState& State = GetState(Png);
    std::snprintf(State.Message, sizeof(State.Message), "%s", Message ? Message : "unknown error");
    png_longjmp(Png, 1);
}

// Warnings (an ancillary chunk with a bad checksum, an unknown chunk) do not stop a load and are not reported.
void OnPngWarning(png_structp, png_const_charp) {}

struct FMemorySource
{
    const uint8* Data = nullptr;
    SIZE_T Size = 0;
    SIZE_T Offset = 0;
};

void ReadFromMemory(png_structp Png, png_bytep Out, png_size_t Count)
{
    auto* Source = static_cast<FMemorySource*>(png_get_io_ptr(Png));
    if (Count > Source->Size - Source->Offset)
    {
        GetState(Png).bTruncated = true;
        png_error(Png, "unexpected end of data");
    }
    std::memcpy(Out, Source->Data + Source->Offset, Count);
    Source->Offset += Count;
    GetState(Png).NoteRead(Out, Count);
}

void ReadFromFile(png_structp Png, png_bytep Out, png_size_t Count)
{
    FILE* File = static_cast<FILE*>(png_get_io_ptr(Png));
    if (std::fread(Out, 1, Count, File) != Count)
    {
        FPngErrorState& State = GetState(Png);
        if (std::ferror(File))
        {
            State.ReadErrno = errno != 0 ? errno : EIO;
        }
        else
        {
            State.bTruncated = true;
        }
        png_error(Png, "read failed");
    }
    GetState(Png).NoteRead(Out, Count);
}

void WriteToArray(png_structp Png, png_bytep Data, png_size_t Count)
{
    auto* Out = static_cast<TArray<uint8>*>(png_get_io_ptr(Png));
    const int32 Old = Out->Num();
    if (Count > static_cast<png_size_t>(MAX_int32 - Old))
    {
        png_error(Png, "encoded image is larger than 2 GiB");
    }
    Out->SetNum(Old + static_cast<int32>(Count));
    std::memcpy(Out->GetData() + Old, Data, Count);
}

void FlushNothing(png_structp) {}

// What a decode produced, or why it stopped.
struct FDecodeJob
{
    FImage* Image = nullptr;
    TArray<png_bytep>* Rows = nullptr;
    bool bUnsupportedLayout = false;
};

// Reads the header, sets up the conversion to 8-bit RGBA and reads every row. The signature has been checked and
// consumed already.
bool RunDecode(png_structp Png, png_infop Info, FDecodeJob* Job)
{
    if (setjmp(png_jmpbuf(Png)))
    {
        return false;
    }
    png_set_sig_bytes(Png, static_cast<int>(SignatureSize));
    // libpng then refuses a larger image as soon as it reads the header, before anything is allocated for it.
    png_set_user_limits(Png, FPngCodec::MaxDimension, FPngCodec::MaxDimension);
    png_read_info(Png, Info);

    png_uint_32 Width32 = 0;
    png_uint_32 Height32 = 0;
    int BitDepth = 0;
    int ColorType = 0;
    png_get_IHDR(Png, Info, &Width32, &Height32, &BitDepth, &ColorType, nullptr, nullptr, nullptr);

    if (BitDepth == 16)
    {
        png_set_strip_16(Png);
    }
    if (ColorType == PNG_COLOR_TYPE_PALETTE)
    {
        png_set_palette_to_rgb(Png);
    }
    if (ColorType == PNG_COLOR_TYPE_GRAY && BitDepth < 8)
    {
        png_set_expand_gray_1_2_4_to_8(Png);
    }
    if (png_get_valid(Png, Info, PNG_INFO_tRNS))
    {
        png_set_tRNS_to_alpha(Png);
    }
    else if ((ColorType & PNG_COLOR_MASK_ALPHA) == 0)
    {
        png_set_filler(Png, 0xFF, PNG_FILLER_AFTER);
    }
    if ((ColorType & PNG_COLOR_MASK_COLOR) == 0)
    {
        png_set_gray_to_rgb(Png);
    }
    png_set_interlace_handling(Png);
    png_read_update_info(Png, Info);
    if (png_get_rowbytes(Png, Info) != static_cast<png_size_t>(Width32) * 4)
    {
        Job->bUnsupportedLayout = true;
        return false;
    }

    const int32 Width = static_cast<int32>(Width32);
    const int32 Height = static_cast<int32>(Height32);
    Job->Image->Init(Width, Height);
    Job->Rows->SetNum(Height);
    for (int32 Y = 0; Y < Height; ++Y)
    {
        (*Job->Rows)[Y] = reinterpret_cast<png_bytep>(Job->Image->GetRow(Y));
    }
    png_read_image(Png, Job->Rows->GetData());
    // Reads the chunks after the pixels up to the end marker, so a file cut short after its image data is
    // refused too.
    png_read_end(Png, nullptr);
    return true;
}

bool RunEncode(png_structp Png, png_infop Info, const FImage* Image)
{
    if (setjmp(png_jmpbuf(Png)))
    {
        return false;
    }
    png_set_IHDR(Png, Info, static_cast<png_uint_32>(Image->GetWidth()), static_cast<png_uint_32>(Image->GetHeight()),
                 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Frames are written often: one cheap row filter and a fast zlib level encode a 1280 x 720 frame about four
    // times faster than libpng's defaults (which try every filter on every row), for slightly larger files.
    png_set_compression_level(Png, 3);
    png_set_filter(Png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(Png, Info);
    for (int32 Y = 0; Y < Image->GetHeight(); ++Y)
    {
        png_write_row(Png, reinterpret_cast<png_const_bytep>(Image->GetRow(Y)));
    }
    png_write_end(Png, Info);
    return true;
}

FString NotPngReason(const uint8* Header, SIZE_T Size)
{
    if (Size == 0)
    {
        return FString(TEXT("not a PNG file (the file is empty)"));
    }
    if (Size < SignatureSize)
    {
        return FString::Printf(TEXT("not a PNG file (only %d bytes long)"), static_cast<int32>(Size));
    }
    if (png_sig_cmp(Header, 0, SignatureSize) != 0)
    {
        return FString(TEXT("not a PNG file (the PNG signature is missing)"));
    }
    return FString();
}

// Decodes from libpng's reader ReadFn over IoPtr, the signature already read (into Signature) and checked.
bool DecodeAfterSignature(const uint8* Signature, png_rw_ptr ReadFn, void* IoPtr, const FString& SourceName,
                          FImage& OutImage, FString& OutError)
{
    FPngErrorState ErrorState;
    ErrorState.NoteRead(Signature, SignatureSize);
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &ErrorState, OnPngError, OnPngWarning);
    png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
    if (!Info)
    {
        png_destroy_read_struct(&Png, nullptr, nullptr);
        OutError = SourceName + TEXT(": out of memory while starting the PNG reader");
        return false;
    }
    png_set_read_fn(Png, IoPtr, ReadFn);

    FImage Decoded;
    TArray<png_bytep> Rows;
    FDecodeJob Job;
    Job.Image = &Decoded;
    Job.Rows = &Rows;
    const bool bDecoded = RunDecode(Png, Info, &Job);
    png_destroy_read_struct(&Png, &Info, nullptr);

    if (bDecoded)
    {
        OutImage = std::move(Decoded);
        return true;
    }
    uint32 DeclaredWidth = 0;
    uint32 DeclaredHeight = 0;
    const bool bKnownSize = ErrorState.GetDeclaredSize(DeclaredWidth, DeclaredHeight);
    if (bKnownSize &&
        (DeclaredWidth > uint32(FPngCodec::MaxDimension) || DeclaredHeight > uint32(FPngCodec::MaxDimension)))
    {
        OutError = FString::Printf(TEXT("%s: image is %u x %u pixels, larger than the %d x %d allowed"), *SourceName,
                                   DeclaredWidth, DeclaredHeight, FPngCodec::MaxDimension, FPngCodec::MaxDimension);
    }
    else if (ErrorState.bTruncated)
    {
        OutError = SourceName + TEXT(": truncated PNG file (the data ends before the image is complete)");
    }
    else if (ErrorState.ReadErrno != 0)
    {
        OutError = FString::Printf(TEXT("%s: read error (%hs)"), *SourceName, std::strerror(ErrorState.ReadErrno));
    }
    else if (Job.bUnsupportedLayout)
    {
        OutError = SourceName + TEXT(": unsupported PNG pixel layout (cannot convert it to 8-bit RGBA)");
    }
    else
    {
        OutError = FString::Printf(TEXT("%s: corrupt PNG file (%hs)"), *SourceName, ErrorState.Message);
    }
    return false;
}

// Closes the file on every path out of a function.
struct FFileCloser
{
    FILE* File = nullptr;
    ~FFileCloser()
    {
        if (File)
        {
            std::fclose(File);
        }
    }
};
} // namespace

bool FPngCodec::Decode(const uint8* Data, SIZE_T Size, const FString& SourceName, FImage& OutImage, FString& OutError)
{
    const FString NotPng = NotPngReason(Data, Size);
    if (!NotPng.IsEmpty())
    {
        OutError = SourceName + TEXT(": ") + NotPng;
        return false;
    }
    FMemorySource Source;
    Source.Data = Data;
    Source.Size = Size;
    Source.Offset = SignatureSize;
    return DecodeAfterSignature(Data, ReadFromMemory, &Source, SourceName, OutImage, OutError);
}

bool FPngCodec::Load(const FString& Path, FImage& OutImage, FString& OutError)
{
    FFileCloser Closer;
    Closer.File = std::fopen(TCHAR_TO_UTF8(*Path), "rb");
    if (!Closer.File)
    {
        OutError = FString::Printf(TEXT("%s: cannot open file (%hs)"), *Path, std::strerror(errno));
        return false;
    }
    uint8 Signature[SignatureSize] = {};
    const SIZE_T SignatureRead = std::fread(Signature, 1, SignatureSize, Closer.File);
    if (std::ferror(Closer.File))
    {
        OutError = FString::Printf(TEXT("%s: read error (%hs)"), *Path, std::strerror(errno));
        return false;
    }
    const FString NotPng = NotPngReason(Signature, SignatureRead);
    if (!NotPng.IsEmpty())
    {
        OutError = Path + TEXT(": ") + NotPng;
        return false;
    }
    return DecodeAfterSignature(Signature, ReadFromFile, Closer.File, Path, OutImage, OutError);
}

bool FPngCodec::Encode(const FImage& Image, TArray<uint8>& OutBytes, FString& OutError)
{
    if (Image.IsEmpty())
    {
        OutError =
            FString::Printf(TEXT("cannot encode an empty image (%d x %d) as PNG"), Image.GetWidth(), Image.GetHeight());
        return false;
    }
    FPngErrorState ErrorState;
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &ErrorState, OnPngError, OnPngWarning);
    png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
    if (!Info)
    {
        png_destroy_write_struct(&Png, nullptr);
        OutError = FString(TEXT("out of memory while starting the PNG writer"));
        return false;
    }
    OutBytes.Reset();
    png_set_write_fn(Png, &OutBytes, WriteToArray, FlushNothing);
    const bool bEncoded = RunEncode(Png, Info, &Image);
    png_destroy_write_struct(&Png, &Info);
    if (!bEncoded)
    {
        OutBytes.Reset();
        OutError = FString::Printf(TEXT("PNG encoding failed (%hs)"), ErrorState.Message);
        return false;
    }
    return true;
}

bool FPngCodec::Save(const FString& Path, const FImage& Image, FString& OutError)
{
    TArray<uint8> Bytes;
    FString EncodeError;
    if (!Encode(Image, Bytes, EncodeError))
    {
        OutError = Path + TEXT(": ") + EncodeError;
        return false;
    }
    const std::string NativePath = Path.ToUtf8();
    FILE* File = std::fopen(NativePath.c_str(), "wb");
    if (!File)
    {
        OutError = FString::Printf(TEXT("%s: cannot create file (%hs)"), *Path, std::strerror(errno));
        return false;
    }
    const bool bWritten =
        std::fwrite(Bytes.GetData(), 1, static_cast<SIZE_T>(Bytes.Num()), File) == static_cast<SIZE_T>(Bytes.Num());
    const int WriteErrno = errno;
    const bool bClosed = std::fclose(File) == 0;
    if (!bWritten || !bClosed)
    {
        std::remove(NativePath.c_str());
        OutError = FString::Printf(TEXT("%s: write error (%hs)"), *Path, std::strerror(bWritten ? errno : WriteErrno));
        return false;
    }
    return true;
}
