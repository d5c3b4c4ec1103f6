// Reading and writing PNG files as FImage (RGBA, 8 bits per channel).
//
// Loading accepts 8- and 16-bit greyscale, greyscale with alpha, RGB, RGBA and palette images (with or without
// transparency, interlaced or not) and converts them to 8-bit RGBA; 16-bit channels keep their high byte and no
// gamma correction is applied. Saving always writes 8-bit RGBA, without any time stamp, so the same image gives
// the same bytes.
//
// Nothing here aborts on bad data: every function returns false with a message that starts with the file's name
// (or the name the caller gives for data in memory) and says what is wrong. A failed load or decode leaves its
// output image untouched; a failed encode leaves its output empty.
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Rendering/Image.h"

struct FPngCodec
{
    // The largest width and height accepted when loading; bigger images are refused before any pixel memory is
    // allocated.
    static constexpr int32 MaxDimension = 8192;

    static bool Load(const FString& Path, FImage& OutImage, FString& OutError);
    // Decodes PNG data in memory. SourceName names the data in error messages.
    static bool Decode(const uint8* Data, SIZE_T Size, const FString& SourceName, FImage& OutImage, FString& OutError);

    // Writes Image to Path (replacing the file). A file left half-written by a failure is removed.
    static bool Save(const FString& Path, const FImage& Image, FString& OutError);
    // Encodes Image into OutBytes (replacing its contents; its storage is reused, so encoding frame after frame
    // into the same array does not reallocate it).
    static bool Encode(const FImage& Image, TArray<uint8>& OutBytes, FString& OutError);
};
