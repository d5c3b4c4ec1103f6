#include "Trelk.h"

#include "TrelkHUD.h"
#include "TrelkMainCharacter.h"
#include "TrelkWeapon.h"

ATrelkHUD::ATrelkHUD(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
    // Looked up once, by the first display constructed (the class default object at start-up).
    static ConstructorHelpers::FObjectFinder<UTexture2D> CrosshairTexObj(
        TEXT("Texture2D'/Game/HUD/crosshair.crosshair'"));
    CrosshairTex = CrosshairTexObj.Object;
}

// The player's character is taken once, here; a display that began play before its controller had one never
// shows the ammunition.
void ATrelkHUD::BeginPlay()
{
    Super::BeginPlay();

    if (PlayerOwner)
    {
        CachedCharacter = Cast<ATrelkMainCharacter>(PlayerOwner->GetCharacter());
    }
}

// The ammunition near the lower right corner, then the crosshair over it in the middle of the screen.
void ATrelkHUD::DrawHUD()
{
    Super::DrawHUD();

    if (Font && CachedCharacter && CachedCharacter->CurrentWeapon)
    {
        const FVector2D AmmoPosition(Canvas->ClipX - Canvas->ClipX / 8, Canvas->ClipY - Canvas->ClipY / 10);
        ATrelkWeapon* const Weapon = CachedCharacter->CurrentWeapon;
        const FString AmmoText = FString::Printf(TEXT("%d / %d"), Weapon->GetClip(), Weapon->GetActualAmmo());
        FCanvasTextItem AmmoTextItem(AmmoPosition, FText::FromString(AmmoText), Font, FLinearColor::White);
        Canvas->DrawItem(AmmoTextItem);
    }

    if (CrosshairTex)
    {
        const FVector2D Center(Canvas->ClipX * 0.5f, Canvas->ClipY * 0.5f);
        const FVector2D CrosshairDrawPosition(Center.X - CrosshairTex->GetSurfaceWidth() * 0.5f,
                                              Center.Y - CrosshairTex->GetSurfaceHeight() * 0.5f);
        FCanvasTileItem TileItem(CrosshairDrawPosition, CrosshairTex->Resource, FLinearColor::White);
        TileItem.BlendMode = SE_BLEND_Translucent;
        Canvas->DrawItem(TileItem);
    }
}
