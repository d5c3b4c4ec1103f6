// The game mode: the player's pawn class (the player blueprint when the content has it, else the main character)
// and the display class; and the look-ups of the game's default assets by path at start-up.
#include "TrelkTestSupport.h"
#include "TrelkTestWorld.h"

#include "TrelkEnemy.h"
#include "TrelkGameMode.h"

namespace
{
// The class default object of T.
template <class T>
const T* Defaults()
{
    return T::StaticClass()->template GetDefaultObject<T>();
}

class TrelkGameModeTest : public FTrelkPlayedWorldTest
{
};

const FString ScenarioContentDir()
{
    return FString(TEXT(TRELK_SOURCE_DIR)) + TEXT("/tests/game/Trelk/scenarios/content");
}

// Content made only of engine classes: none of the game's default assets.
const FString EngineOnlyContentDir()
{
    return FString(TEXT(TRELK_SOURCE_DIR)) + TEXT("/tests/content");
}

int32 CountLines(const FScopedLogCapture& Capture, const TCHAR* Text)
{
    return Capture.Count(FString(Text));
}

const TCHAR* const MissingWeapon =
    TEXT("CDO Constructor (TrelkCharacter): Failed to find Blueprint'/Game/Blueprints/BP_Weapon.BP_Weapon'");
const TCHAR* const MissingPlayer =
    TEXT("CDO Constructor (TrelkGameMode): Failed to find /Game/Blueprints/BP_MainCharacter");
const TCHAR* const MissingCrosshair =
    TEXT("CDO Constructor (TrelkHUD): Failed to find Texture2D'/Game/HUD/crosshair.crosshair'");

// Start-up with the game's default assets at hand: each class default object takes its asset. The weapon class
// and the crosshair are looked up once for the whole run; the player blueprint by every game mode made.
FBeforeStartupScenario DefaultAssetsFound(
    "default-assets-found",
    []
    {
        FContentLoader::SetContentDir(ScenarioContentDir());
        FScopedLogCapture Capture;
        ProcessNewlyLoadedUObjects();
        Require(Capture.Count(FString(TEXT("Failed to find"))) == 0, "every default asset is found");

        UClass* Weapon = FContentLoader::LoadClass(ATrelkWeapon::StaticClass(), TEXT("/Game/Blueprints/BP_Weapon"));
        UClass* PlayerClass =
            FContentLoader::LoadClass(APawn::StaticClass(), TEXT("/Game/Blueprints/BP_MainCharacter"));
        Require(Weapon && PlayerClass, "the content's blueprints load");
        Require(Defaults<ATrelkCharacter>()->WeaponSpawn.Get() == Weapon, "characters spawn the weapon blueprint");
        Require(Defaults<ATrelkEnemy>()->WeaponSpawn.Get() == Weapon, "so do enemies");
        Require(Defaults<ATrelkGameMode>()->DefaultPawnClass.Get() == PlayerClass, "the player is the blueprint");
        Require(Defaults<ATrelkGameMode>()->HUDClass.Get() == ATrelkHUD::StaticClass(), "the display is the HUD");
        const UTexture2D* Crosshair = Defaults<ATrelkHUD>()->CrosshairTex;
        Require(Crosshair && Crosshair->GetSurfaceWidth() == 32.0f, "the display has the crosshair");

        // Without the assets, later objects keep what the first construction found; only the game mode looks
        // again, and falls back to the main character.
        FContentLoader::SetContentDir(EngineOnlyContentDir());
        Require(NewObject<ATrelkCharacter>()->WeaponSpawn.Get() == Weapon, "the weapon class is not looked up again");
        Require(NewObject<ATrelkHUD>()->CrosshairTex == Crosshair, "the crosshair is not looked up again");
        Require(NewObject<ATrelkGameMode>()->DefaultPawnClass.Get() == ATrelkMainCharacter::StaticClass(),
                "a new game mode looks again and falls back");
        Require(CountLines(Capture, MissingPlayer) == 1 && Capture.Count(FString(TEXT("Failed to find"))) == 1,
                "only the game mode's look-up failed");
    });

// Start-up without them: each look-up is reported once, by the class whose default object made it, and the
// members stay empty or at their fallback.
FBeforeStartupScenario DefaultAssetsMissing(
    "default-assets-missing",
    []
    {
        FContentLoader::SetContentDir(EngineOnlyContentDir());
        FScopedLogCapture Capture;
        ProcessNewlyLoadedUObjects();
        Require(CountLines(Capture, MissingWeapon) == 1, "the weapon's look-up is reported once");
        Require(CountLines(Capture, MissingPlayer) == 1, "the player blueprint's look-up is reported");
        Require(CountLines(Capture, MissingCrosshair) == 1, "the crosshair's look-up is reported");
        Require(Defaults<ATrelkCharacter>()->WeaponSpawn.Get() == nullptr, "characters have no weapon class");
        Require(Defaults<ATrelkGameMode>()->DefaultPawnClass.Get() == ATrelkMainCharacter::StaticClass(),
                "the player is a plain main character");
        Require(Defaults<ATrelkHUD>()->CrosshairTex == nullptr, "the display has no crosshair");

        FContentLoader::SetContentDir(ScenarioContentDir());
        Require(NewObject<ATrelkCharacter>()->WeaponSpawn.Get() == nullptr, "the weapon class stays missing");
        Require(NewObject<ATrelkHUD>()->CrosshairTex == nullptr, "the crosshair stays missing");
        Require(NewObject<ATrelkGameMode>()->DefaultPawnClass.Get() != ATrelkMainCharacter::StaticClass(),
                "a game mode made once the blueprint is there takes it");
    });
} // namespace

TEST(TrelkDefaultAssetsTest, StartUpFindsTheGamesDefaultAssetsByPath)
{
    EXPECT_EXIT(RunBeforeStartup("default-assets-found"), ::testing::ExitedWithCode(0), "scenario passed");
}

TEST(TrelkDefaultAssetsTest, StartUpWithoutThemReportsEachLookUpAndFallsBack)
{
    EXPECT_EXIT(RunBeforeStartup("default-assets-missing"), ::testing::ExitedWithCode(0), "scenario passed");
}

TEST_F(TrelkGameModeTest, WithoutThePlayerBlueprintAPlayableMainCharacterIsSpawned)
{
    FScopedLogCapture Capture;
    StartPlay(ATrelkGameMode::StaticClass());
    EXPECT_TRUE(Capture.Contains(MissingPlayer));
    EXPECT_EQ(GameMode->DefaultPawnClass.Get(), ATrelkMainCharacter::StaticClass());
    EXPECT_EQ(GameMode->HUDClass.Get(), ATrelkHUD::StaticClass());
    EXPECT_EQ(Character->GetClass(), ATrelkMainCharacter::StaticClass());
    ASSERT_NE(HUD, nullptr);
    EXPECT_EQ(HUD->GetClass(), ATrelkHUD::StaticClass());
    EXPECT_EQ(HUD->CachedCharacter, Character);

    Step(10);
    const FVector Start = Character->GetActorLocation();
    Press(TEXT("W"));
    Step(30);
    EXPECT_GT(Character->GetActorLocation().X, Start.X + 50.0f);
}
