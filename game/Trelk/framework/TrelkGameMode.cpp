#include "Trelk.h"

#include "TrelkGameMode.h"
#include "TrelkHUD.h"
#include "TrelkMainCharacter.h"

ATrelkGameMode::ATrelkGameMode(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
    DefaultPawnClass = ATrelkMainCharacter::StaticClass();
    HUDClass = ATrelkHUD::StaticClass();
}
