/*
 * Builds a new world for each test, fills it with characters and blocks, and ticks it by hand.
 * SetUp swaps the content folder, and in the played variant the input settings too; TearDown puts
 * them back, because both outlive the world. Actors that need values before they begin play are
 * spawned deferred, configured, then finished. In the played variant StartPlay must succeed before
 * Press or Release, which go through the player controller it finds.
 */
#include "TrelkTestWorld.h"

void FTrelkWorldTest::SetUp()
{
    // The engine object is made once and shared by later tests; rooting it keeps it through the
    // garbage collection in TearDown.
    if (!GEngine)
    {
        GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("Engine")));
        GEngine->AddToRoot();
    }
    GEngine->ClearOnScreenDebugMessages();
    SavedContentDir = FContentLoader::GetContentDir();
    FContentLoader::SetContentDir(GetFixtureContentDir());
    World = UWorld::CreateWorld();
    if (BeginsPlayAtSetUp())
    {
        World->BeginPlay();
    }
}

void FTrelkWorldTest::TearDown()
{
    World->DestroyWorld();
    CollectGarbage();
    FContentLoader::SetContentDir(SavedContentDir);
}

FString FTrelkWorldTest::GetFixtureContentDir()
{
    return FString(TEXT(TRELK_SOURCE_DIR)) + TEXT("/tests/game/Trelk/content");
}

UClass* FTrelkWorldTest::LoadFixtureClass(const TCHAR* Path, UClass* MetaClass)
{
    FString Error;
    UClass* Class = FContentLoader::LoadClass(MetaClass, FString(Path), &Error);
    // A failed load is recorded but does not stop the test, so callers can still receive null.
    EXPECT_NE(Class, nullptr) << Error.ToUtf8();
    return Class;
}

AActor* FTrelkWorldTest::Spawn(UClass* Class, const FVector& Location, const FRotator& Rotation)
{
    FActorSpawnParameters Parameters;
    Parameters.bNoCollisionFail = true;
    return World->SpawnActor(Class, &Location, &Rotation, Parameters);
}

ATrelkCharacter* FTrelkWorldTest::SpawnCharacter(UClass* Class, UClass* WeaponClass, const FVector& Location,
                                                 const FRotator& Rotation)
{
    FActorSpawnParameters Parameters;
    Parameters.bNoCollisionFail = true;
    // Construction is held back so that WeaponSpawn is in place before FinishSpawning.
    Parameters.bDeferConstruction = true;
    ATrelkCharacter* Character = Cast<ATrelkCharacter>(World->SpawnActor(Class, &Location, &Rotation, Parameters));
    if (!Character)
    {
        ADD_FAILURE() << "no character spawned";
        return nullptr;
    }
    Character->WeaponSpawn = WeaponClass;
    if (WeaponClass)
    {
        Character->FinishSpawning(FTransform(Rotation, Location));
    }
    else
    {
        FScopedQuietLog Quiet;
        Character->FinishSpawning(FTransform(Rotation, Location));
    }
    return Character;
}

ATrelkCharacter* FTrelkWorldTest::SpawnArmedCharacter(int32 Clip, int32 Reserve, int32 MaxClip, float ReloadTime,
                                                      float Cadencia)
{
    ATrelkCharacter* Character = SpawnCharacter(ATrelkCharacter::StaticClass(), ATrelkWeapon::StaticClass());
    // On failure the result may be null or a character without a weapon, and the calling test
    // continues.
    if (!Character || !Character->CurrentWeapon)
    {
        ADD_FAILURE() << "the character has no weapon";
        return Character;
    }
    // A reference, so the assignments change the spawned weapon's own configuration.
    FWeaponFeatures& Config = Character->CurrentWeapon->WeaponConfig;
    Config.ActualClip = Clip;
    Config.ActualAmmo = Reserve;
    Config.MaxClip = MaxClip;
    Config.TimeReload = ReloadTime;
    Config.Cadencia = Cadencia;
    return Character;
}

AActor* FTrelkWorldTest::SpawnBlock(const FVector& Location, const FVector& HalfExtent)
{
    FActorSpawnParameters Parameters;
    Parameters.bNoCollisionFail = true;
    Parameters.bDeferConstruction = true;
    ABlockingBox* Block =
        CastChecked<ABlockingBox>(World->SpawnActor(ABlockingBox::StaticClass(), nullptr, nullptr, Parameters));
    // The extent is set while construction is still deferred; the location comes only with
    // FinishSpawning.
    Block->BoxComponent->InitBoxExtent(HalfExtent);
    Block->FinishSpawning(FTransform(FRotator::ZeroRotator, Location));
    return Block;
}

void FTrelkWorldTest::Step(int32 Frames, float DeltaSeconds)
{
    for (int32 I = 0; I < Frames; ++I)
    {
        World->Tick(DeltaSeconds);
    }
}

int32 FTrelkWorldTest::CountActors(UClass* Class) const
{
    int32 Count = 0;
    for (AActor* Actor : World->GetActors())
    {
        if (Actor && !Actor->IsPendingKill() && Actor->IsA(Class))
        {
            ++Count;
        }
    }
    return Count;
}

void FTrelkPlayedWorldTest::SetUp()
{
    FTrelkWorldTest::SetUp();
    // A copy taken before loading, as LoadFromFile changes the shared settings object.
    SavedSettings = FInputSettings::Get();
    FString Error;
    // A failure here leaves SetUp without a floor; GoogleTest then skips the test body but still
    // runs TearDown.
    ASSERT_TRUE(FInputSettings::Get().LoadFromFile(
        FString(TEXT(TRELK_SOURCE_DIR)) + TEXT("/content/Config/DefaultInput.json"), Error))
        << Error.ToUtf8();
    // Centred at z = -50 with a half height of 50, the floor has its top at z = 0.
    SpawnBlock(FVector(0.0f, 0.0f, -50.0f), FVector(5000.0f, 5000.0f, 50.0f));
}

void FTrelkPlayedWorldTest::TearDown()
{
    FTrelkWorldTest::TearDown();
    FInputSettings::Get() = SavedSettings;
}

void FTrelkPlayedWorldTest::StartPlay(UClass* GameModeClass)
{
    // The start must exist before the game mode starts play; at z = 96 a capsule of half height 96
    // just touches the floor.
    Spawn(APlayerStart::StaticClass(), FVector(0.0f, 0.0f, StandingHeight));
    {
        FScopedQuietLog Quiet;
        if (!GameModeClass)
        {
            GameModeClass = LoadFixtureClass(TestGameModePath, AGameMode::StaticClass());
        }
        GameMode = AGameMode::StartPlayInWorld(World, GameModeClass);
    }
    // A failed assertion leaves only StartPlay, not the calling test, and the members after it
    // stay unset.
    ASSERT_NE(GameMode, nullptr);
    Player = World->GetFirstPlayerController();
    ASSERT_NE(Player, nullptr);
    Character = Cast<ATrelkMainCharacter>(Player->GetPawn());
    ASSERT_NE(Character, nullptr);
    // Not asserted: HUD is null when the game mode gives the player another kind of display.
    HUD = Cast<ATrelkHUD>(Player->GetHUD());
}

void FTrelkPlayedWorldTest::Press(const TCHAR* Key)
{
    EXPECT_TRUE(Player->PlayerInput.InputKey(FName(Key), IE_Pressed)) << Key;
}

void FTrelkPlayedWorldTest::Release(const TCHAR* Key)
{
    EXPECT_TRUE(Player->PlayerInput.InputKey(FName(Key), IE_Released)) << Key;
}
