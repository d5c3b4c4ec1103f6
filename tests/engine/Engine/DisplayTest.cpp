// The game viewport: the display drawn every frame after the actors ticked, its text and tile items rendered at
// their positions, the debug messages after it, and a fresh background each frame.
#include "FrameworkTestWorld.h"
#include "Rendering/PngCodec.h"

namespace
{
// Taken from the viewport class, so the counts below follow its background colour if that changes.
constexpr FColor Background = FGameViewport::BackgroundColor;

// The pixels of Rect (clipped to the image) that are not the background.
int32 CountDrawnPixels(const FImage& Image, FPixelRect Rect)
{
    // Clipping first keeps GetPixel inside the image, so callers may pass a rectangle that reaches
    // over an edge.
    Rect = Rect.Intersect(Image.GetBounds());
    int32 Count = 0;
    for (int32 Y = Rect.Y; Y < Rect.Bottom(); ++Y)
    {
        for (int32 X = Rect.X; X < Rect.Right(); ++X)
        {
            Count += Image.GetPixel(X, Y) != Background ? 1 : 0;
        }
    }
    return Count;
}

// Counts exact matches only, alpha included. A glyph edge blended with the background does not
// match, so text is tested against a lower bound while solid tiles are tested for an exact count.
int32 CountPixelsOfColour(const FImage& Image, FPixelRect Rect, FColor Colour)
{
    Rect = Rect.Intersect(Image.GetBounds());
    int32 Count = 0;
    for (int32 Y = Rect.Y; Y < Rect.Bottom(); ++Y)
    {
        for (int32 X = Rect.X; X < Rect.Right(); ++X)
        {
            Count += Image.GetPixel(X, Y) == Colour ? 1 : 0;
        }
    }
    return Count;
}
} // namespace

// Adds a font and a solid red tile to the played world. The tests give them to HUD after
// StartPlay, and a test that sets neither the text font nor the tile gets no item for it.
class DisplayTest : public FPlayedWorldTest
{
protected:
    void SetUp() override
    {
        FPlayedWorldTest::SetUp();
        Font = NewObject<UFont>(GetTransientPackage());
        FString Error;
        ASSERT_TRUE(Font->LoadFromFile(GetRepositoryContentDir() + TEXT("/Fonts/HudFont.json"), Error))
            << Error.ToUtf8();
        // Opaque and of one colour, so a tile drawn at its own size covers exactly 32 * 32 = 1024
        // red pixels.
        RedTile = UTexture2D::CreateTransient(32, 32, FColor(255, 0, 0, 255));
    }
    void TearDown() override
    {
        // Debug messages belong to the global engine, not to the world, so without this they could
        // still be showing in the next test's frames.
        GEngine->ClearOnScreenDebugMessages();
        Font->MarkPendingKill();
        RedTile->MarkPendingKill();
        FPlayedWorldTest::TearDown();
    }

    UFont* Font = nullptr;
    UTexture2D* RedTile = nullptr;
};

// Runs one frame with text and tile, checks the recorded items and then the pixels, and runs a
// second frame without the tile to show that nothing is carried over.
TEST_F(DisplayTest, TheDisplayDrawsEveryFrameAfterTheActorsTickedAtTheGivenPositions)
{
    FGameViewport Viewport;
    Viewport.SetDebugMessageFont(Font);
    Viewport.Attach(World);
    StartPlay();
    Spawn<ATestActor>();
    HUD->TextFont = Font;
    HUD->TileTexture = RedTile;
    Step();
    EXPECT_EQ(HUD->DrawCalls, 1);
    // One actor was spawned and one frame stepped, so a count of 1 at draw time means the tick
    // came before the draw.
    EXPECT_EQ(HUD->TicksBeforeDraw, 1);
    EXPECT_EQ(HUD->ClipSeen, FVector2D(1280.0f, 720.0f));
    // The canvas is set for the HUD just while it draws; after the frame the pointer must be null
    // again.
    EXPECT_EQ(HUD->Canvas, nullptr);

    // Seven eighths across and nine tenths down; the 32 x 32 tile centred.
    const TArray<FCanvasElement>& Items = Viewport.GetDrawnItems();
    // An assertion rather than an expectation, because the lines below index both items.
    ASSERT_EQ(Items.Num(), 2);
    EXPECT_EQ(Items[0].Kind, FCanvasElement::EKind::Text);
    // 1280 * 7 / 8 = 1120 and 720 * 9 / 10 = 648.
    EXPECT_EQ(Items[0].Position, FVector2D(1120.0f, 648.0f));
    EXPECT_EQ(Items[0].Text, TEXT("12 / 90"));
    EXPECT_EQ(Items[0].Color, FLinearColor::White);
    // The HUD font advances 18 pixels a character on lines 30 high.
    EXPECT_EQ(Items[0].Size, FVector2D(7.0f * 18.0f, 30.0f));
    EXPECT_EQ(Items[1].Kind, FCanvasElement::EKind::Tile);
    // Centring leaves (1280 - 32) / 2 = 624 on the left and (720 - 32) / 2 = 344 above.
    EXPECT_EQ(Items[1].Position, FVector2D(624.0f, 344.0f));
    EXPECT_EQ(Items[1].Size, FVector2D(32.0f, 32.0f));
    EXPECT_EQ(Items[1].BlendMode, SE_BLEND_Translucent);

    const FImage& Frame = Viewport.GetFrameImage();
    ASSERT_EQ(Frame.GetWidth(), 1280);
    ASSERT_EQ(Frame.GetHeight(), 720);
    const FColor Red(255, 0, 0, 255);
    EXPECT_EQ(CountPixelsOfColour(Frame, FPixelRect{624, 344, 32, 32}, Red), 32 * 32);
    // The same count in a rectangle 10 pixels larger on every side (32 + 2 * 10 = 52) shows that
    // the tile did not spill over its edges.
    EXPECT_EQ(CountDrawnPixels(Frame, FPixelRect{614, 334, 52, 52}), 32 * 32);
    // The text's glyphs lie inside its box, which starts at its position; white glyphs come out white.
    EXPECT_GT(CountPixelsOfColour(Frame, FPixelRect{1120, 648, 126, 30}, FColor::White), 100);
    // Strips 20 pixels wide to the left of the text box and above it must stay empty, which
    // catches glyphs placed too far left or too high.
    EXPECT_EQ(CountDrawnPixels(Frame, FPixelRect{1100, 628, 20, 70}), 0);
    EXPECT_EQ(CountDrawnPixels(Frame, FPixelRect{1100, 628, 166, 20}), 0);
    EXPECT_EQ(CountDrawnPixels(Frame, FPixelRect{0, 0, 600, 720}), 0);

    // Each frame starts from the background.
    HUD->TileTexture = nullptr;
    // The text font is still set, so this frame has one item, and the tile's old area must be
    // background again.
    Step();
    EXPECT_EQ(Viewport.GetDrawnItems().Num(), 1);
    EXPECT_EQ(CountDrawnPixels(Viewport.GetFrameImage(), FPixelRect{624, 344, 32, 32}), 0);
    EXPECT_EQ(Viewport.GetNumFramesDrawn(), 2u);
}

// Recomputes the blend for each texel of the 32 x 32 crosshair and compares it with the frame. The
// text font is left unset, so the tile is the one drawn item.
TEST_F(DisplayTest, TheCrosshairIsBlendedOverTheBackgroundAtItsOwnSize)
{
    UTexture2D* Crosshair = NewObject<UTexture2D>(GetTransientPackage());
    FImage Image;
    FString Error;
    ASSERT_TRUE(FPngCodec::Load(GetRepositoryContentDir() + TEXT("/HUD/crosshair.png"), Image, Error))
        << Error.ToUtf8();
    // The image is moved into the texture, so the comparison below reads the source back from
    // Crosshair and not from Image.
    Crosshair->SetImage(std::move(Image));
    FGameViewport Viewport(1920, 1080);
    Viewport.Attach(World);
    StartPlay();
    HUD->TileTexture = Crosshair;
    Step();
    ASSERT_EQ(Viewport.GetDrawnItems().Num(), 1);
    // (1920 - 32) / 2 = 944 and (1080 - 32) / 2 = 524.
    EXPECT_EQ(Viewport.GetDrawnItems()[0].Position, FVector2D(944.0f, 524.0f));
    EXPECT_EQ(HUD->ClipSeen, FVector2D(1920.0f, 1080.0f));
    const FImage& Frame = Viewport.GetFrameImage();
    const FImage& Source = Crosshair->GetImage();
    for (int32 Y = 0; Y < 32; ++Y)
    {
        for (int32 X = 0; X < 32; ++X)
        {
            const FColor Texel = Source.GetPixel(X, Y);
            const float Alpha = Texel.A / 255.0f;
            // Source over destination on 8-bit channels: a source of 200 with alpha 51 (0.2) over
            // 100 gives 40 + 80 = 120.
            auto Over = [Alpha](uint8 Src, uint8 Dst)
            { return static_cast<uint8>(FMath::RoundToInt(Src * Alpha + Dst * (1.0f - Alpha))); };
            const FColor Expected(Over(Texel.R, Background.R), Over(Texel.G, Background.G), Over(Texel.B, Background.B),
                                  255);
            const FColor Drawn = Frame.GetPixel(944 + X, 524 + Y);
            // One step of tolerance per colour channel allows for a different rounding in the
            // renderer; alpha must be exactly 255.
            EXPECT_NEAR(Drawn.R, Expected.R, 1) << X << ", " << Y;
            EXPECT_NEAR(Drawn.G, Expected.G, 1) << X << ", " << Y;
            EXPECT_NEAR(Drawn.B, Expected.B, 1) << X << ", " << Y;
            EXPECT_EQ(Drawn.A, 255);
        }
    }
    // The fixture's TearDown does not know this texture, so the test releases it itself.
    Crosshair->MarkPendingKill();
}

// Steps six seconds with messages lasting five and two. With the tile, the item counts are 3, 3,
// 2, 2, 2 and 1.
TEST_F(DisplayTest, DebugMessagesShowAfterTheDisplayInTheirColourWhileTheirTimeLasts)
{
    FGameViewport Viewport;
    Viewport.SetDebugMessageFont(Font);
    Viewport.Attach(World);
    StartPlay();
    HUD->TileTexture = RedTile;
    const FColor Blue(0, 0, 255, 255);
    // Key -1 adds a separate message instead of replacing an earlier one, so both can show
    // together.
    GEngine->AddOnScreenDebugMessage(-1, 5.0f, Blue, TEXT("We are using TrelkCharacter!"));
    GEngine->AddOnScreenDebugMessage(-1, 2.0f, FColor::Yellow, TEXT("newer"));
    const FPixelRect FirstLine{8, 8, 600, 30};
    // One font line of 30 pixels below the first: 8 + 30 = 38.
    const FPixelRect SecondLine{8, 38, 600, 30};
    for (int32 Second = 1; Second <= 6; ++Second)
    {
        Step(1, 1.0f);
        const TArray<FCanvasElement>& Items = Viewport.GetDrawnItems();
        // A message still shows on the frame in which its time runs out, hence <= and not <.
        const bool bNewerShows = Second <= 2;
        const bool bOlderShows = Second <= 5;
        ASSERT_EQ(Items.Num(), 1 + (bNewerShows ? 1 : 0) + (bOlderShows ? 1 : 0)) << "second " << Second;
        EXPECT_EQ(Items[0].Kind, FCanvasElement::EKind::Tile);
        const FImage& Frame = Viewport.GetFrameImage();
        if (bOlderShows)
        {
            // Newer messages on top.
            const FCanvasElement& Older = Items.Last();
            EXPECT_EQ(Older.Text, TEXT("We are using TrelkCharacter!"));
            // The older message moves up to the first line once the newer one has gone, from
            // second 3 on.
            EXPECT_EQ(Older.Position, FVector2D(8.0f, bNewerShows ? 38.0f : 8.0f));
            EXPECT_EQ(Older.Color, FLinearColor(0.0f, 0.0f, 1.0f, 1.0f));
            EXPECT_GT(CountPixelsOfColour(Frame, bNewerShows ? SecondLine : FirstLine, Blue), 100);
        }
        else
        {
            // Reached in second 6 alone; the area covers both message lines.
            EXPECT_EQ(CountDrawnPixels(Frame, FPixelRect{0, 0, 640, 80}), 0);
        }
        EXPECT_EQ(CountPixelsOfColour(Frame, FirstLine, FColor::Yellow) > 0, bNewerShows) << "second " << Second;
    }
}

// Covers both orders of destruction: a viewport that goes before its world, and a world destroyed
// while a viewport is attached to it.
TEST_F(DisplayTest, ViewportsOutliveOrPrecedeTheirWorlds)
{
    StartPlay();
    HUD->TileTexture = RedTile;
    {
        FGameViewport Viewport;
        Viewport.Attach(World);
        // Without pixel rendering the HUD is still drawn and its items recorded, but the frame
        // image stays plain background.
        Viewport.SetRenderPixels(false);
        Step();
        EXPECT_EQ(Viewport.GetDrawnItems().Num(), 1);
        EXPECT_EQ(CountDrawnPixels(Viewport.GetFrameImage(), Viewport.GetFrameImage().GetBounds()), 0);
    }
    // The viewport is gone and no longer draws.
    Step();
    // Still the single draw from the step inside the block.
    EXPECT_EQ(HUD->DrawCalls, 1);

    UWorld* Other = UWorld::CreateWorld();
    FGameViewport Viewport;
    Viewport.Attach(Other);
    Other->DestroyWorld();
    // Collecting here frees the world's objects before the viewport is used again, so detaching
    // and drawing must not depend on them.
    CollectGarbage();
    Viewport.Detach();
    Viewport.Draw(nullptr);
    EXPECT_TRUE(Viewport.GetDrawnItems().IsEmpty());
}
