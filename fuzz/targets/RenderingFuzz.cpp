// PNG images (decoded from memory) and bitmap font metrics files (read beside a copy of the default font's atlas).
#include "FuzzEngine.h"
#include "FuzzTargets.h"
#include "Rendering/BitmapFont.h"
#include "Rendering/PngCodec.h"

#include <filesystem>

// PNG bytes are decoded straight from memory, while font metrics go through a file in a folder
// that is set up once per process and reused by later inputs.
void RunPngFuzz(const uint8_t* Data, size_t Size)
{
    FImage Image;
    FString Error;
    if (!FPngCodec::Decode(Data, Size, TEXT("Fuzz.png"), Image, Error))
    {
        FuzzEngine::ExpectError(Error, TEXT("Fuzz.png"));
        return;
    }
    // A width or height equal to MaxDimension still passes.
    if (Image.GetWidth() > FPngCodec::MaxDimension || Image.GetHeight() > FPngCodec::MaxDimension)
    {
        FuzzFailure("decoded an image larger than allowed", "");
    }
}

void RunFontFuzz(const uint8_t* Data, size_t Size)
{
    // The lambda runs on the first call only. Without an overwrite option copy_file throws when
    // its destination exists, so repeating the copy into the same folder would fail.
    static const std::string Dir = []
    {
        const std::string Folder = FuzzEngine::MakeTempPath("font");
        std::filesystem::create_directories(Folder);
        std::filesystem::copy_file(std::filesystem::path(TRELK_SOURCE_DIR) / "content/Fonts/HudFont.png",
                                   std::filesystem::path(Folder) / "HudFont.png");
        return Folder;
    }();
    const std::string Metrics = Dir + "/Font.json";
    FuzzEngine::WriteFile(Metrics, Data, Size);
    FBitmapFont Font;
    FString Error;
    if (!Font.LoadFromFile(FString::FromUtf8(Metrics), Error))
    {
        FuzzEngine::ExpectError(Error, FString::FromUtf8(Metrics));
        return;
    }
    // Measuring walks every glyph's metrics.
    Font.MeasureText(TEXT("0123456789 / 30\nAmmo"));
}
