/*
 * Draws a world's HUD and the debug messages once per frame, optionally down to pixels. Attach
 * hooks Draw into the world's frame; Draw resets the canvas, lets the HUD and the messages fill
 * its draw list, and RenderDrawList rasterises that list into FrameImage. The world's hook holds a
 * raw pointer to this viewport, so Detach must run before the viewport dies.
 */
#include "Engine/GameViewport.h"

#include "Content/ContentLoader.h"
#include "Engine/Engine.h"
#include "Engine/Font.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "Rendering/CanvasRaster.h"
#include "Rendering/PngCodec.h"

FGameViewport::FGameViewport(int32 InSizeX, int32 InSizeY) : SizeX(InSizeX), SizeY(InSizeY)
{
    // Each side must lie between 1 and the PNG codec's largest dimension.
    checkf(SizeX > 0 && SizeY > 0 && SizeX <= FPngCodec::MaxDimension && SizeY <= FPngCodec::MaxDimension,
           TEXT("A viewport of %d x %d pixels"), SizeX, SizeY);
    Canvas = NewObject<UCanvas>(GetTransientPackage());
    // Rooting keeps garbage collection from taking the canvas while this plain C++ object holds
    // it; the destructor undoes it.
    Canvas->AddToRoot();
    Canvas->Init(SizeX, SizeY);
    FrameImage.Init(SizeX, SizeY, BackgroundColor);
    DebugMessageFont = FContentLoader::LoadObject<UFont>(DefaultDebugFontPath);
}

FGameViewport::~FGameViewport()
{
    // Must come first: the hook's lambda captures this, and a later frame would otherwise call
    // into a destroyed viewport.
    Detach();
    Canvas->RemoveFromRoot();
    Canvas->MarkPendingKill();
}

void FGameViewport::Attach(UWorld* World)
{
    // Drops the old hook first, so a viewport has at most one. Attaching null therefore amounts to
    // detaching.
    Detach();
    if (!World)
    {
        return;
    }
    AttachedWorld = World;
    // The phase places the drawing after the actors have ticked, so the HUD shows this frame's
    // state.
    FrameHookHandle =
        World->AddFrameHook(EWorldFramePhase::AfterActorTick,
                            FWorldFrameHook::CreateLambda([this](UWorld* FrameWorld, float) { Draw(FrameWorld); }));
}

void FGameViewport::Detach()
{
    // A destroyed world took its hooks with it.
    if (UWorld* World = AttachedWorld.Get())
    {
        World->RemoveFrameHook(FrameHookHandle);
    }
    // Clearing both values makes a second Detach harmless, as the destructor may follow an
    // explicit one.
    AttachedWorld.Reset();
    FrameHookHandle = 0;
}

APlayerController* FGameViewport::FindPlayer(UWorld* World)
{
    APlayerController* Found = Player.Get();
    // The cached player is kept while it exists and belongs to this world; otherwise the world's
    // first controller is looked up, and a null result is tried again next frame.
    if (!Found || Found->GetWorld() != World)
    {
        Found = World ? World->GetFirstPlayerController() : nullptr;
        Player = Found;
    }
    return Found;
}

void FGameViewport::Draw(UWorld* World)
{
    Canvas->Init(SizeX, SizeY);
    if (APlayerController* PlayerController = FindPlayer(World))
    {
        AHUD* HUD = PlayerController->GetHUD();
        if (HUD && !HUD->IsPendingKill())
        {
            HUD->PostRender(Canvas);
        }
    }
    // Added after the HUD, so the messages land on top of it when the list is rendered in order.
    DrawDebugMessages();
    // With pixels off, the draw list is still built and the frame still counted; FrameImage just
    // keeps its old content.
    if (bRenderPixels)
    {
        RenderDrawList();
    }
    ++NumFramesDrawn;
}

void FGameViewport::DrawDebugMessages()
{
    if (!GEngine || !GEngine->bEnableOnScreenDebugMessages || !GEngine->bEnableOnScreenDebugMessagesDisplay)
    {
        return;
    }
    const int32 LineHeight = DebugMessageFont ? DebugMessageFont->GetBitmapFont().GetLineHeight() : 0;
    FVector2D Position(DebugMessageOriginX, DebugMessageOriginY);
    for (const FScreenMessageString& Message : GEngine->GetOnScreenDebugMessages())
    {
        FCanvasTextItem Item(Position, FText::FromString(Message.ScreenMessage), DebugMessageFont,
                             FLinearColor(Message.DisplayColor));
        Item.Scale = Message.TextScale;
        Canvas->DrawItem(Item);
        // Each message moves the next one down by its own scaled height: a line height of 16 at
        // scale 1.5 gives 24 pixels.
        Position.Y += static_cast<float>(LineHeight) * Message.TextScale.Y;
    }
}

void FGameViewport::RenderDrawList()
{
    FrameImage.Clear(BackgroundColor);
    for (const FCanvasElement& Element : Canvas->GetDrawList().GetElements())
    {
        if (Element.Kind == FCanvasElement::EKind::Text)
        {
            if (!Element.Font)
            {
                continue;
            }
            FVector2D Position = Element.Position;
            // Centring moves the origin by half the measured size: text of 100 x 20 centred both
            // ways on (200, 50) starts at (150, 40).
            Position.X -= Element.bCentreX ? Element.Size.X * 0.5f : 0.0f;
            Position.Y -= Element.bCentreY ? Element.Size.Y * 0.5f : 0.0f;
            FCanvasRaster::DrawText(FrameImage, Position, Element.Text, Element.Font->GetBitmapFont(), Element.Color,
                                    Element.Scale);
            continue;
        }
        // The raster needs an image, which is read from a UTexture2D here. Any other owner fails
        // the cast and the tile is drawn as a plain rectangle.
        const UTexture2D* Texture = Element.Texture ? Cast<UTexture2D>(Element.Texture->GetOwner()) : nullptr;
        if (Texture)
        {
            FCanvasRaster::DrawTile(FrameImage, Element.Position, Element.Size, Texture->GetImage(), Element.UV0,
                                    Element.UV1, Element.Color, Element.BlendMode);
        }
        else
        {
            // A tile without an image is a rectangle of its colour.
            FCanvasRaster::DrawRect(FrameImage, Element.Position, Element.Size, Element.Color, Element.BlendMode);
        }
    }
}
