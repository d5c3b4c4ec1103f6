// The cost of one heads-up display frame on a 1280 x 720 canvas (clear, the ammunition text, the 32 x 32
// crosshair), and of encoding such a frame as PNG, as the program does for each frame it writes.
#include "Rendering/CanvasRaster.h"
#include "Rendering/PngCodec.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{
struct FHudContent
{
    FBitmapFont Font;
    FImage Crosshair;
    FString Error;
    bool bLoaded = false;
};

// The default content of the repository this file belongs to.
const FHudContent& GetHudContent()
{
    static const FHudContent Content = []
    {
        FHudContent Loaded;
        const std::filesystem::path Root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        const FString FontPath = FString::FromUtf8((Root / "content/Fonts/HudFont.json").string());
        const FString CrosshairPath = FString::FromUtf8((Root / "content/HUD/crosshair.png").string());
        Loaded.bLoaded = Loaded.Font.LoadFromFile(FontPath, Loaded.Error) &&
                         FPngCodec::Load(CrosshairPath, Loaded.Crosshair, Loaded.Error);
        return Loaded;
    }();
    return Content;
}

// The loaded content, or null (and the benchmark marked as failed) when it cannot be loaded.
const FHudContent* GetContentOrSkip(benchmark::State& State)
{
    const FHudContent& Content = GetHudContent();
    if (!Content.bLoaded)
    {
        State.SkipWithError(Content.Error.ToUtf8().c_str());
        return nullptr;
    }
    return &Content;
}

void DrawHudFrame(FImage& Frame, const FHudContent& Content, const FString& AmmoText)
{
    Frame.Clear(FColor(70, 90, 110, 255));
    FCanvasRaster::DrawText(Frame, FVector2D(1280.0f - 1280.0f / 8, 720.0f - 720.0f / 10), AmmoText, Content.Font,
                            FLinearColor::White);
    FCanvasRaster::DrawTile(Frame, FVector2D(640.0f - 16.0f, 360.0f - 16.0f), FVector2D(32.0f, 32.0f),
                            Content.Crosshair, FLinearColor::White, SE_BLEND_Translucent);
}

void BM_DrawHudFrame(benchmark::State& State)
{
    const FHudContent* Content = GetContentOrSkip(State);
    if (!Content)
    {
        return;
    }
    FImage Frame(1280, 720);
    const FString AmmoText(TEXT("30 / 120"));
    for (auto _ : State)
    {
        DrawHudFrame(Frame, *Content, AmmoText);
        benchmark::DoNotOptimize(Frame.GetData());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawHudFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawAndEncodeHudFrame(benchmark::State& State)
{
    const FHudContent* Content = GetContentOrSkip(State);
    if (!Content)
    {
        return;
    }
    FImage Frame(1280, 720);
    const FString AmmoText(TEXT("30 / 120"));
    TArray<uint8> Encoded;
    FString Error;
    for (auto _ : State)
    {
        DrawHudFrame(Frame, *Content, AmmoText);
        if (!FPngCodec::Encode(Frame, Encoded, Error))
        {
            State.SkipWithError(Error.ToUtf8().c_str());
            return;
        }
        benchmark::DoNotOptimize(Encoded.GetData());
    }
    State.counters["png_bytes"] = static_cast<double>(Encoded.Num());
}
BENCHMARK(BM_DrawAndEncodeHudFrame)->Unit(benchmark::kMillisecond);
} // namespace
