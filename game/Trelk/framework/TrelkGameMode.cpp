#include "Trelk.h"

#include "TrelkGameMode.h"
#include "TrelkHUD.h"
#include "TrelkMainCharacter.h"

ATrelkGameMode::ATrelkGameMode(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
    DefaultPawnClass = ATrelkMainCharacter::StaticClass();

    // Looked up by every game mode constructed; without the blueprint the player is a plain main character.
    ConstructorHelpers::FClassFinder<APawn> PlayerPawnBPClass(TEXT("/Game/Blueprints/BP_MainCharacter"));
    if (PlayerPawnBPClass.Class.Get())
    {
        DefaultPawnClass = PlayerPawnBPClass.Class;
    }

    HUDClass = ATrelkHUD::StaticClass();
}
