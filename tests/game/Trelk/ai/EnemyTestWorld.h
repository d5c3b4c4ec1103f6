// A world for one test of the enemy: a floor, walls where the test puts them, enemies each possessed by its AI
// controller before it begins play, and player characters as targets. Frames are a sixteenth of a second: the
// waits of the AI (1.5 s, 5 s) then end after a whole number of frames without rounding, and a walking character
// covers less than its capsule's radius in one frame.
#pragma once

#include "Trelk.h"

#include "Engine/BlockingBox.h"

#include "TrelkCharacter.h"
#include "TrelkEnemy.h"
#include "TrelkEnemyAI.h"
#include "TrelkMainCharacter.h"
#include "TrelkProjectile.h"
#include "TrelkWeapon.h"

#include <gtest/gtest.h>

class FEnemyWorldTest : public ::testing::Test
{
protected:
    // The height of a character standing on the floor (z = 0): half its capsule's height (88) and the small gap
    // that walking keeps above the floor.
    static constexpr float StandingHeight = 90.0f;
    static constexpr float FrameSeconds = 0.0625f;

    void SetUp() override
    {
        World = UWorld::CreateWorld();
        SpawnBlock(FVector(0.0f, 0.0f, -50.0f), FVector(20000.0f, 20000.0f, 50.0f));
    }
    void TearDown() override
    {
        World->DestroyWorld();
        CollectGarbage();
    }

    // Level geometry that blocks everything: the floor, a wall.
    ABlockingBox* SpawnBlock(const FVector& Center, const FVector& Extent)
    {
        ABlockingBox* Block = SpawnDeferred<ABlockingBox>(ABlockingBox::StaticClass());
        Block->BoxComponent->InitBoxExtent(Extent);
        Block->FinishSpawning(FTransform(FRotator::ZeroRotator, Center));
        return Block;
    }
    // A wall across the x axis at X, from Y0 to Y1, reaching well above the characters.
    ABlockingBox* SpawnWallAtX(float X, float Y0 = -1000.0f, float Y1 = 1000.0f)
    {
        return SpawnBlock(FVector(X, (Y0 + Y1) * 0.5f, 300.0f), FVector(20.0f, (Y1 - Y0) * 0.5f, 300.0f));
    }

    // An enemy standing at FloorPoint facing Yaw, possessed by a new AI controller before the controller begins
    // play. With bArmed it carries the plain weapon (no projectile class), loaded when play begins.
    ATrelkEnemyAI* SpawnEnemy(const FVector& FloorPoint, float Yaw = 0.0f, bool bArmed = true)
    {
        return SpawnController(SpawnEnemyAlone(FloorPoint, Yaw, bArmed));
    }
    ATrelkEnemy* SpawnEnemyAlone(const FVector& FloorPoint, float Yaw = 0.0f, bool bArmed = true)
    {
        ATrelkEnemy* Enemy = SpawnDeferred<ATrelkEnemy>(ATrelkEnemy::StaticClass());
        Enemy->WeaponSpawn = bArmed ? ATrelkWeapon::StaticClass() : nullptr;
        Enemy->FinishSpawning(FTransform(FRotator(0.0f, Yaw, 0.0f), Stand(FloorPoint)));
        Load(Enemy);
        return Enemy;
    }
    // An AI controller that possesses Pawn (when given) before it begins play.
    ATrelkEnemyAI* SpawnController(APawn* Pawn)
    {
        ATrelkEnemyAI* Controller = SpawnDeferred<ATrelkEnemyAI>(ATrelkEnemyAI::StaticClass());
        if (Pawn)
        {
            Controller->Possess(Pawn);
        }
        Controller->FinishSpawning(FTransform());
        return Controller;
    }
    ATrelkMainCharacter* SpawnPlayer(const FVector& FloorPoint, float Yaw = 180.0f)
    {
        return SpawnAt<ATrelkMainCharacter>(ATrelkMainCharacter::StaticClass(), Stand(FloorPoint), Yaw);
    }
    ATargetPoint* SpawnPoint(const FVector& FloorPoint)
    {
        return SpawnAt<ATargetPoint>(ATargetPoint::StaticClass(), Stand(FloorPoint), 0.0f);
    }
    // Rounds in the clip and in reserve of a character's weapon; a shot every 0.1 s, a reload of 1 s.
    static void SetAmmo(ATrelkCharacter* Character, int32 Clip, int32 Reserve)
    {
        FWeaponFeatures& Config = Character->CurrentWeapon->WeaponConfig;
        Config.Cadencia = 0.1f;
        Config.TimeReload = 1.0f;
        Config.MaxClip = 30;
        Config.MaxAmmo = 120;
        Config.ActualClip = Clip;
        Config.ActualAmmo = Reserve;
    }
    // Puts a character at FloorPoint (standing) without sweeping; overlaps follow the move.
    static void Place(AActor* Actor, const FVector& FloorPoint) { Actor->SetActorLocation(Stand(FloorPoint)); }
    static FVector Stand(const FVector& FloorPoint) { return FloorPoint + FVector(0.0f, 0.0f, StandingHeight); }

    // Begins play: the enemies take their weapons, which are then loaded.
    void StartPlay()
    {
        World->BeginPlay();
        for (AActor* Actor : World->GetActors())
        {
            if (ATrelkEnemy* Enemy = Cast<ATrelkEnemy>(Actor))
            {
                Load(Enemy);
            }
        }
    }
    void Step(int32 Frames = 1)
    {
        for (int32 I = 0; I < Frames; ++I)
        {
            World->Tick(FrameSeconds);
        }
    }

    UWorld* World = nullptr;

private:
    // 30 rounds in the clip and 90 in reserve, once the enemy carries its weapon.
    static void Load(ATrelkEnemy* Enemy)
    {
        if (Enemy->CurrentWeapon)
        {
            SetAmmo(Enemy, 30, 90);
        }
    }
    template <class T>
    T* SpawnAt(UClass* Class, const FVector& Location, float Yaw)
    {
        FActorSpawnParameters Parameters;
        Parameters.bNoCollisionFail = true;
        const FRotator Rotation(0.0f, Yaw, 0.0f);
        return CastChecked<T>(World->SpawnActor(Class, &Location, &Rotation, Parameters));
    }
    // Spawned unfinished: the caller sets values, then calls FinishSpawning with the transform.
    template <class T>
    T* SpawnDeferred(UClass* Class)
    {
        FActorSpawnParameters Parameters;
        Parameters.bNoCollisionFail = true;
        Parameters.bDeferConstruction = true;
        return CastChecked<T>(World->SpawnActor(Class, nullptr, nullptr, Parameters));
    }
};
