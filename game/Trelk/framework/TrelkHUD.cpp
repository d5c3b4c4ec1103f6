#include "Trelk.h"

#include "TrelkHUD.h"
#include "TrelkMainCharacter.h"

ATrelkHUD::ATrelkHUD(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void ATrelkHUD::BeginPlay()
{
    Super::BeginPlay();
}

void ATrelkHUD::DrawHUD()
{
    Super::DrawHUD();
}
