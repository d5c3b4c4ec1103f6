// A world played with the test game mode and the repository's default input mappings: a player controller, its
// input-binding character at a player start, and the test display.
#pragma once

#include "EngineTestWorld.h"
#include "FrameworkTestClasses.h"

class FPlayedWorldTest : public FEngineWorldTest
{
protected:
    void SetUp() override
    {
        FEngineWorldTest::SetUp();
        SavedSettings = FInputSettings::Get();
        FString Error;
        ASSERT_TRUE(
            FInputSettings::Get().LoadFromFile(GetRepositoryContentDir() + TEXT("/Config/DefaultInput.json"), Error))
            << Error.ToUtf8();
    }
    void TearDown() override
    {
        FInputSettings::Get() = SavedSettings;
        FEngineWorldTest::TearDown();
    }

    // Starts play with the test game mode, with a player start at StartLocation facing StartYaw.
    void StartPlay(const FVector& StartLocation = FVector(100.0f, 200.0f, 300.0f), float StartYaw = 90.0f)
    {
        PlayerStart = Spawn<APlayerStart>(StartLocation);
        PlayerStart->SetActorRotation(FRotator(0.0f, StartYaw, 0.0f));
        GameMode = AGameMode::StartPlayInWorld(World, ATestGameMode::StaticClass());
        ASSERT_NE(GameMode, nullptr);
        Player = World->GetFirstPlayerController();
        ASSERT_NE(Player, nullptr);
        Character = Cast<AInputTestCharacter>(Player->GetPawn());
        ASSERT_NE(Character, nullptr);
        HUD = Cast<ATestHUD>(Player->GetHUD());
        ASSERT_NE(HUD, nullptr);
    }
    // Takes the log of the character's input calls, leaving it empty.
    TArray<FString> TakeLog()
    {
        TArray<FString> Log = std::move(Character->Log);
        Character->Log.Empty();
        return Log;
    }

    FInputSettings SavedSettings;
    APlayerStart* PlayerStart = nullptr;
    AGameMode* GameMode = nullptr;
    APlayerController* Player = nullptr;
    AInputTestCharacter* Character = nullptr;
    ATestHUD* HUD = nullptr;
};
