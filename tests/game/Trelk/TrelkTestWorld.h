// A played world for one game test, with the fixture content of tests/game/Trelk/content (/Game/Tests/...): a
// character and its weapon in a line, blocks of level geometry for walls and floors, and frame stepping.
#pragma once

#include "Trelk.h"

#include "Engine/BlockingBox.h"

#include "TrelkCharacter.h"
#include "TrelkHUD.h"
#include "TrelkMainCharacter.h"
#include "TrelkProjectile.h"
#include "TrelkWeapon.h"

#include <gtest/gtest.h>

// The fixture content's classes.
inline constexpr const TCHAR* TestWeaponPath = TEXT("/Game/Tests/BP_TestWeapon");
inline constexpr const TCHAR* TestProjectilePath = TEXT("/Game/Tests/BP_TestProjectile");
inline constexpr const TCHAR* TestCharacterPath = TEXT("/Game/Tests/BP_TestCharacter");
inline constexpr const TCHAR* TestPlayerPath = TEXT("/Game/Tests/BP_TestPlayer");
// A game mode of the game whose player is the fixture player.
inline constexpr const TCHAR* TestGameModePath = TEXT("/Game/Tests/BP_TestGameMode");

// Keeps lines that a test expects (warnings and errors it provokes on purpose) off standard error while it lives;
// captures still see them.
class FScopedQuietLog
{
public:
    FScopedQuietLog() : Saved(GLog->GetStdErrVerbosity()) { GLog->SetStdErrVerbosity(ELogVerbosity::Fatal); }
    ~FScopedQuietLog() { GLog->SetStdErrVerbosity(Saved); }
    FScopedQuietLog(const FScopedQuietLog&) = delete;
    FScopedQuietLog& operator=(const FScopedQuietLog&) = delete;

private:
    ELogVerbosity::Type Saved;
};

class FTrelkWorldTest : public ::testing::Test
{
protected:
    // Makes the engine object when the program has none, points content at the fixtures, makes a world and
    // starts its play (so that spawned actors begin play at once).
    void SetUp() override;
    // Destroys the world, collects it and restores the content folder.
    void TearDown() override;
    // False for worlds whose play a game mode starts.
    virtual bool BeginsPlayAtSetUp() const { return true; }

    static FString GetFixtureContentDir();
    // A class of the fixture content (or a compiled-in one by "/Script/..." path); fails the test when missing.
    static UClass* LoadFixtureClass(const TCHAR* Path, UClass* MetaClass = AActor::StaticClass());

    // Spawns Class at Location, even where it overlaps blocking geometry.
    AActor* Spawn(UClass* Class, const FVector& Location = FVector::ZeroVector,
                  const FRotator& Rotation = FRotator::ZeroRotator);
    template <class T>
    T* Spawn(const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator)
    {
        return Cast<T>(Spawn(T::StaticClass(), Location, Rotation));
    }
    // A character of Class whose weapon class is WeaponClass (none: no weapon, and the engine's warning about the
    // missing class is kept quiet), set before it begins play.
    ATrelkCharacter* SpawnCharacter(UClass* Class, UClass* WeaponClass, const FVector& Location = FVector::ZeroVector,
                                    const FRotator& Rotation = FRotator::ZeroRotator);
    // A plain character carrying a plain weapon with this clip and reserve (other tuning zero unless given).
    ATrelkCharacter* SpawnArmedCharacter(int32 Clip, int32 Reserve, int32 MaxClip = 30, float ReloadTime = 1.5f,
                                         float Cadencia = 0.1f);
    // Level geometry (blocking everything) of HalfExtent centred at Location.
    AActor* SpawnBlock(const FVector& Location, const FVector& HalfExtent);

    // Ticks the world Frames times with frames of DeltaSeconds.
    void Step(int32 Frames = 1, float DeltaSeconds = 1.0f / 60.0f);
    // The live actors of Class in the world.
    int32 CountActors(UClass* Class) const;

    UWorld* World = nullptr;

private:
    FString SavedContentDir;
};

// A world played as a level is: a floor, a player start, the repository's input mappings, and play started with a
// game mode, which gives the player a controller, a pawn (input bound) and a display.
class FTrelkPlayedWorldTest : public FTrelkWorldTest
{
protected:
    // Half the height of the fixture characters' capsules: standing on the floor (z = 0) they are this high.
    static constexpr float StandingHeight = 96.0f;

    void SetUp() override;
    void TearDown() override;
    bool BeginsPlayAtSetUp() const override { return false; }

    // Starts play with GameModeClass (the fixture game mode by default), the player start at the origin facing
    // +X. The game mode's look-up of the default player blueprint, missing from the fixtures, is kept quiet.
    void StartPlay(UClass* GameModeClass = nullptr);
    // A button goes down or up before the next frame.
    void Press(const TCHAR* Key);
    void Release(const TCHAR* Key);

    AGameMode* GameMode = nullptr;
    APlayerController* Player = nullptr;
    ATrelkMainCharacter* Character = nullptr;
    ATrelkHUD* HUD = nullptr;

private:
    FInputSettings SavedSettings;
};
