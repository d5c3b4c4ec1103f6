// The summary the play command prints at the end: frames and game time played, the input script played, each
// character's health and ammunition, how often it was hurt and healed during play (and by how much), who died, shots
// fired and pickups taken.
//
// What the summary reads of the game, by reflection and convention (no game header is needed):
//   - a character's health: its reflected float "health"; dead: its reflected bool "bIsDead" (or the character was
//     destroyed during play); hurt: a frame in which its health went down, healed: one in which it went up;
//   - the player's character: the pawn of the world's first player controller;
//   - a character's weapon: the actor it owns that is attached to it (FPlayTrace::FindCurrentWeapon); the weapon's
//     rounds in the clip and in reserve: the int32 fields "ActualClip" and "ActualAmmo" of its reflected struct
//     "WeaponConfig";
//   - a shot: a spawned actor with a projectile movement;
//   - a pickup taken: a destroyed actor of the class "/Script/Trelk.TrelkPickup" (or derived).
#pragma once

#include "Launch.h"

#include <cstdio>

class FPlaySummary
{
public:
    // Counts what Monitor reports from now on.
    explicit FPlaySummary(FPlayMonitor& Monitor);

    // The input script the run played, as the summary names it; empty when none.
    void SetInputScript(const FString& Name) { InputScript = Name; }

    void Print(std::FILE* Out, const UWorld& World, const FString& LevelName, int64 Frames, double GameSeconds) const;

    int32 GetShotsFired() const { return ShotsFired; }
    int32 GetPickupsTaken() const { return PickupsTaken; }

private:
    // What a character's health did during play.
    struct FHealthRecord
    {
        float Last = 0.0f;
        int32 TimesHurt = 0;
        float HealthLost = 0.0f;
        int32 TimesHealed = 0;
        float HealthGained = 0.0f;
    };

    void OnFrame(UWorld& World, const FPlayFrameEvents& Events);
    void TrackHealth(const UWorld& World);

    FString InputScript;
    UClass* PickupClass = nullptr;
    int32 ShotsFired = 0;
    int32 PickupsTaken = 0;
    // Characters destroyed during play.
    TArray<FString> DestroyedCharacters;
    // By live character; a destroyed character's record goes with it.
    TMap<const AActor*, FHealthRecord> HealthByCharacter;
};
