// AGameMode: the rules of a played level: which pawn, controller and display classes the players get, and how
// play starts (a player controller logs in, gets its display, and its pawn is spawned at a player start).
#pragma once

#include "GameFramework/Actor.h"

class APawn;
class AHUD;
class AController;
class APlayerController;

class ENGINE_API AGameMode : public AActor
{
    DECLARE_CLASS(AGameMode, AActor, CLASS_Intrinsic | CLASS_Config | CLASS_Transient | CLASS_NotPlaceable,
                  CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)
    static const TCHAR* StaticConfigName() { return TEXT("Game"); }

public:
    explicit AGameMode(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AGameMode)

    // Spawns a game mode of GameModeClass in World and starts play with it (StartPlay). Null, with the reason in
    // the log, when World is null, the class is not a game mode class or the spawn fails.
    static AGameMode* StartPlayInWorld(UWorld* World, TSubclassOf<AGameMode> GameModeClass);

    // Starts play for the world, once: becomes the world's game mode, logs in the player (one local player: its
    // controller, its pawn possessed at a player start with its input bound, its display), then begins play for
    // every actor in spawn order (when the world does not play yet). So every begin-play, the display's too, sees
    // the player's pawn possessed.
    virtual void StartPlay();
    // Spawns a PlayerControllerClass controller, gives it its display and its pawn; returns the controller.
    virtual APlayerController* Login();
    // Spawns the player's pawn (RestartPlayer), then the player's display (HUDClass).
    virtual void PostLogin(APlayerController* NewPlayer);
    // Spawns the player's pawn at a player start (at the origin without one) and has the controller possess it.
    virtual void RestartPlayer(AController* NewPlayer);
    virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
    // The first player start of the level, or null.
    virtual AActor* ChoosePlayerStart(AController* Player);
    // The pawn class spawned for a player: DefaultPawnClass.
    UClass* GetDefaultPawnClassForController(AController* InController) const;

    TSubclassOf<APawn> DefaultPawnClass;
    TSubclassOf<AHUD> HUDClass;
    TSubclassOf<APlayerController> PlayerControllerClass;
};

UClass* Z_Construct_UClass_AGameMode();
UClass* Z_Construct_UClass_AGameMode_NoRegister();
