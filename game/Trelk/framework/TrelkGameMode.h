// ATrelkGameMode: the game's rules of play: the player's pawn class and the heads-up display class.
#pragma once

#include "GameFramework/GameMode.h"
#include "TrelkGameMode.generated.h"

UCLASS(minimalapi)
class ATrelkGameMode : public AGameMode
{
    GENERATED_UCLASS_BODY()
};
