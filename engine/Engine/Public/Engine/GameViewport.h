// FGameViewport: the player's screen: draws each frame of a world into an image of a fixed size.
//
// Attached to a world, it draws once per frame in the world's AfterActorTick phase, after every actor ticked:
//   1. the canvas takes the viewport's size (ClipX, ClipY) and its draw list is emptied;
//   2. the display of the world's first player controller draws (AHUD::PostRender, which calls DrawHUD);
//   3. the engine's on-screen debug messages (GEngine) that show are added as text items, top first, one line each
//      in its own colour, from DebugMessageOrigin down;
//   4. the draw list is rendered into the frame image: cleared to BackgroundColor, then each item in order (text in
//      its font with the bitmap font raster, tiles with their texture and blend mode; FCanvasRaster's rules).
// The draw list of the frame (GetDrawnItems) says what was drawn where, for tests and traces.
#pragma once

#include "Engine/Canvas.h"
#include "Rendering/Image.h"

class APlayerController;
class UFont;
class UWorld;

class ENGINE_API FGameViewport
{
public:
    static constexpr int32 DefaultSizeX = 1280;
    static constexpr int32 DefaultSizeY = 720;
    // A neutral mid grey, on which white, black and coloured items all show.
    static constexpr FColor BackgroundColor = FColor(96, 96, 96, 255);
    // The top-left of the first debug message, pixels.
    static constexpr float DebugMessageOriginX = 8.0f;
    static constexpr float DebugMessageOriginY = 8.0f;
    // The font debug messages are drawn in, unless another is set.
    static constexpr const TCHAR* DefaultDebugFontPath = TEXT("/Game/Fonts/HudFont");

    // A viewport of InSizeX x InSizeY pixels (each 1 to FPngCodec::MaxDimension). Loads the debug font (none when
    // the content has no such font).
    explicit FGameViewport(int32 InSizeX = DefaultSizeX, int32 InSizeY = DefaultSizeY);
    ~FGameViewport();
    FGameViewport(const FGameViewport&) = delete;
    FGameViewport& operator=(const FGameViewport&) = delete;

    // Draws every frame of World from now on (replacing any world attached before).
    void Attach(UWorld* World);
    void Detach();
    // Draws one frame of World now (what the attached viewport does each frame).
    void Draw(UWorld* World);

    // The font of the debug messages; without one they are listed but not drawn.
    void SetDebugMessageFont(const UFont* Font) { DebugMessageFont = Font; }
    const UFont* GetDebugMessageFont() const { return DebugMessageFont; }
    // Off: frames keep their draw list but render no pixels (the image keeps the last rendered frame).
    void SetRenderPixels(bool bInRenderPixels) { bRenderPixels = bInRenderPixels; }

    int32 GetSizeX() const { return SizeX; }
    int32 GetSizeY() const { return SizeY; }
    // The last rendered frame (BackgroundColor before the first).
    const FImage& GetFrameImage() const { return FrameImage; }
    // What the last frame drew, in drawing order: the display's items, then the debug messages.
    const TArray<FCanvasElement>& GetDrawnItems() const { return Canvas->GetDrawList().GetElements(); }
    UCanvas* GetCanvas() const { return Canvas; }
    uint64 GetNumFramesDrawn() const { return NumFramesDrawn; }

private:
    void DrawDebugMessages();
    void RenderDrawList();
    APlayerController* FindPlayer(UWorld* World);

    int32 SizeX;
    int32 SizeY;
    UCanvas* Canvas = nullptr;
    FImage FrameImage;
    const UFont* DebugMessageFont = nullptr;
    bool bRenderPixels = true;
    uint64 NumFramesDrawn = 0;
    TWeakObjectPtr<UWorld> AttachedWorld;
    int32 FrameHookHandle = 0;
    // The player whose display is drawn, found once and again only when it is gone.
    TWeakObjectPtr<APlayerController> Player;
};
