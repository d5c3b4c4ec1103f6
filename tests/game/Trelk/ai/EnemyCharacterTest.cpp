// The enemy character: its aggro sphere, patrol defaults and the weapon it takes when play begins.
#include "EnemyTestWorld.h"

using FEnemyCharacterTest = FEnemyWorldTest;

// The values are read from the class default object, which the constructor alone has filled. No
// enemy is spawned and no play begins, so nothing done at begin-play can hide a wrong default.
TEST_F(FEnemyCharacterTest, ANewEnemyPatrolsAnEmptyRouteWithAWideSphereOnItsCapsule)
{
    const ATrelkEnemy* Enemy = ATrelkEnemy::StaticClass()->GetDefaultObject<ATrelkEnemy>();
    EXPECT_EQ(Enemy->PatrolPoints.Num(), 0);
    EXPECT_TRUE(Enemy->bIsPatrolling);
    ASSERT_NE(Enemy->AggroTrigger, nullptr);
    EXPECT_EQ(Enemy->AggroTrigger->GetFName(), FName(TEXT("AggroTrigger")));
    EXPECT_EQ(Enemy->AggroTrigger->SphereRadius, 1500.0f);
    // Attached to the capsule, the sphere moves with the enemy, so the 1500 units are measured
    // from wherever it stands.
    EXPECT_EQ(Enemy->AggroTrigger->GetAttachParent(), Enemy->GetCapsuleComponent());
}

TEST_F(FEnemyCharacterTest, BeginPlayPutsAWeakerWeaponOnTheThirdPersonMesh)
{
    ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
    ATrelkEnemy* Enemy = Controller->ControlledCharacter;
    ASSERT_EQ(Enemy, nullptr) << "the controller takes its enemy only when play begins";
    StartPlay();

    // The pointer has to be read again here: the local copy taken before play is still null.
    Enemy = Controller->ControlledCharacter;
    ASSERT_NE(Enemy, nullptr);
    ATrelkWeapon* Weapon = Enemy->CurrentWeapon;
    ASSERT_NE(Weapon, nullptr);
    EXPECT_EQ(ATrelkWeapon::StaticClass()->GetDefaultObject<ATrelkWeapon>()->Damage, 0.2f);
    // A tenth of the 0.2 checked on the class default just above, so the reduction is made on this
    // one weapon and leaves other weapons of the class alone.
    EXPECT_EQ(Weapon->Damage, 0.02f);
    EXPECT_EQ(Weapon->GetOwner(), Enemy);
    EXPECT_EQ(Weapon->GetRootComponent()->GetAttachParent(), Enemy->Mesh3P);
    EXPECT_EQ(Weapon->GetRootComponent()->GetAttachSocketName(), FName(TEXT("WeaponPoint")));
}

TEST_F(FEnemyCharacterTest, WithoutAWeaponClassTheEnemyPlaysUnarmed)
{
    ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector, 0.0f, false);
    // The capture has to exist before play begins, because the failed spawn is logged during
    // begin-play.
    FScopedLogCapture Log;
    StartPlay();
    EXPECT_TRUE(Log.Contains(TEXT("SpawnActor failed because no class was specified")));
    ATrelkEnemy* Enemy = Controller->ControlledCharacter;
    ASSERT_NE(Enemy, nullptr);
    EXPECT_EQ(Enemy->CurrentWeapon, nullptr);
    // A null CurrentWeapon alone would not rule out a weapon that was spawned and then left
    // unreferenced, so the whole world is searched.
    for (AActor* Actor : World->GetActors())
    {
        EXPECT_FALSE(Actor->IsA(ATrelkWeapon::StaticClass())) << "no weapon is spawned";
    }
}

// The enemy's begin-play is its own: the actor's base begin-play, which would start the life span, never runs.
TEST_F(FEnemyCharacterTest, BeginPlayAppliesNoInitialLifeSpan)
{
    ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
    // Set before play begins, the only moment at which the base begin-play would read it.
    Controller->GetPawn()->InitialLifeSpan = 0.5f;
    StartPlay();
    EXPECT_EQ(Controller->GetPawn()->GetLifeSpan(), 0.0f);
    Step(4);
    EXPECT_FALSE(Controller->GetPawn()->IsPendingKill());
}
