// ATrelkHUD: the heads-up display: the ammunition of the player's weapon near the lower right corner and a
// crosshair in the middle of the screen.
#pragma once

#include "GameFramework/HUD.h"
#include "TrelkHUD.generated.h"

class UFont;
class UTexture2D;
class ATrelkMainCharacter;

UCLASS()
class ATrelkHUD : public AHUD
{
    GENERATED_UCLASS_BODY()

    // The font of the ammunition text; without one no ammunition is drawn.
    UPROPERTY(EditDefaultsOnly, Category = HUD)
    UFont* Font = nullptr;

    // The player's character, taken once when play begins.
    ATrelkMainCharacter* CachedCharacter = nullptr;

    UTexture2D* CrosshairTex = nullptr;

    virtual void BeginPlay() override;
    virtual void DrawHUD() override;
};
