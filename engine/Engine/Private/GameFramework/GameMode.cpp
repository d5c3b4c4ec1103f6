/*
 * Starts a game in a world: it spawns the game mode, a player controller and a pawn, and then lets
 * the world begin play. Control runs from StartPlayInWorld through StartPlay and Login to
 * PostLogin, which gives the player a pawn through RestartPlayer and then a HUD. The three class
 * properties decide what is spawned. The steps depend on their order, since the game mode
 * registers itself with the world before login and the player is set up before play begins.
 */
#include "GameFramework/GameMode.h"

#include "Engine/EngineReflection.h"
#include "Engine/World.h"
#include "EngineLog.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"

IMPLEMENT_ENGINE_CLASS(AGameMode)

UClass* Z_Construct_UClass_AGameMode()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_AActor, &Z_Construct_UPackage_Engine, &AGameMode::StaticClass, 0x209002ACu,
        TEXT("Game"),
        [](UClass* Class)
        {
            constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
            ReflectionBuilder::ClassProperty(Class, TEXT("PlayerControllerClass"),
                                             STRUCT_OFFSET(AGameMode, PlayerControllerClass), Editable,
                                             &Z_Construct_UClass_APlayerController_NoRegister);
            ReflectionBuilder::ClassProperty(Class, TEXT("HUDClass"), STRUCT_OFFSET(AGameMode, HUDClass), Editable,
                                             &Z_Construct_UClass_AHUD_NoRegister);
            ReflectionBuilder::ClassProperty(Class, TEXT("DefaultPawnClass"),
                                             STRUCT_OFFSET(AGameMode, DefaultPawnClass), Editable,
                                             &Z_Construct_UClass_APawn_NoRegister);
        });
}

AGameMode::AGameMode(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    // These are only defaults; the properties are editable, so a derived class or its data can
    // name others.
    DefaultPawnClass = ACharacter::StaticClass();
    HUDClass = AHUD::StaticClass();
    PlayerControllerClass = APlayerController::StaticClass();
}

AGameMode* AGameMode::StartPlayInWorld(UWorld* World, TSubclassOf<AGameMode> GameModeClass)
{
    UClass* Class = GameModeClass.Get();
    if (!World)
    {
        UE_LOG(LogSpawn, Warning, TEXT("StartPlayInWorld failed because no world was given"));
        return nullptr;
    }
    // The class is checked before spawning, so a wrong one leaves no stray actor in the world.
    if (!Class || !Class->IsChildOf(AGameMode::StaticClass()))
    {
        UE_LOG(LogSpawn, Warning, TEXT("StartPlayInWorld failed because %s is not a game mode class"),
               Class ? *Class->GetName() : TEXT("None"));
        return nullptr;
    }
    FActorSpawnParameters SpawnParameters;
    // Game modes and controllers have no meaningful place in the level, so a blocked spot must not
    // stop the spawn.
    SpawnParameters.bNoCollisionFail = true;
    AGameMode* GameMode = Cast<AGameMode>(World->SpawnActor(Class, nullptr, nullptr, SpawnParameters));
    if (GameMode)
    {
        GameMode->StartPlay();
    }
    return GameMode;
}

void AGameMode::StartPlay()
{
    UWorld* World = GetWorld();
    // A second call on the game mode already in charge stops here, so the player is not logged in
    // twice.
    if (!World || World->AuthorityGameMode == this)
    {
        return;
    }
    // Set before Login, so that code run during login can already find the game mode through the
    // world.
    World->AuthorityGameMode = this;
    // The result is not needed: play begins even when no player controller could be made.
    Login();
    // A world already in play is not started again; the new game mode simply joins it.
    if (!World->HasBegunPlay())
    {
        World->BeginPlay();
    }
}

APlayerController* AGameMode::Login()
{
    UWorld* World = GetWorld();
    UClass* ControllerClass = PlayerControllerClass.Get();
    // A null PlayerControllerClass gives a game without a player, and no message is logged.
    if (!World || !ControllerClass)
    {
        return nullptr;
    }
    FActorSpawnParameters SpawnParameters;
    SpawnParameters.bNoCollisionFail = true;
    APlayerController* NewPlayer =
        Cast<APlayerController>(World->SpawnActor(ControllerClass, nullptr, nullptr, SpawnParameters));
    if (NewPlayer)
    {
        PostLogin(NewPlayer);
    }
    return NewPlayer;
}

void AGameMode::PostLogin(APlayerController* NewPlayer)
{
    // The pawn first, so that the display finds the player's character when it begins play.
    RestartPlayer(NewPlayer);
    NewPlayer->ClientSetHUD(HUDClass);
}

void AGameMode::RestartPlayer(AController* NewPlayer)
{
    if (!NewPlayer)
    {
        return;
    }
    AActor* StartSpot = ChoosePlayerStart(NewPlayer);
    // Without a pawn the controller is left as it was, so a null DefaultPawnClass yields a player
    // that only looks on.
    if (APawn* NewPawn = SpawnDefaultPawnFor(NewPlayer, StartSpot))
    {
        NewPlayer->Possess(NewPawn);
    }
}

UClass* AGameMode::GetDefaultPawnClassForController(AController* InController) const
{
    // The controller is ignored here, so each player gets the same pawn class.
    return DefaultPawnClass.Get();
}

APawn* AGameMode::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
    UWorld* World = GetWorld();
    UClass* PawnClass = GetDefaultPawnClassForController(NewPlayer);
    if (!World || !PawnClass)
    {
        return nullptr;
    }
    const FVector Location = StartSpot ? StartSpot->GetActorLocation() : FVector::ZeroVector;
    // Only the yaw is taken, so the pawn stands upright on a tilted start. A start with pitch 10,
    // yaw 90 and roll 5 gives pitch 0, yaw 90 and roll 0. With no start, the pawn appears at the
    // world origin with yaw 0.
    const FRotator Rotation(0.0f, StartSpot ? StartSpot->GetActorRotation().Yaw : 0.0f, 0.0f);
    FActorSpawnParameters SpawnParameters;
    SpawnParameters.bNoCollisionFail = true;
    return Cast<APawn>(World->SpawnActor(PawnClass, &Location, &Rotation, SpawnParameters));
}

AActor* AGameMode::ChoosePlayerStart(AController* Player)
{
    UWorld* World = GetWorld();
    if (!World)
    {
        return nullptr;
    }
    TActorIterator<APlayerStart> It(World);
    // The first start the iterator yields is used, whoever the player is; null means the level has
    // none, which SpawnDefaultPawnFor accepts.
    return It ? *It : nullptr;
}
