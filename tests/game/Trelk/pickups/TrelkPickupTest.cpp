// The health pickup: a wounded character that touches it is healed and the pickup goes; one at full health leaves
// it for later. Touches are the engine's begin-overlap events reaching the reflected "OnHit" by name.
#include "TrelkTestWorld.h"

#include "TrelkEnemy.h"
#include "TrelkPickup.h"

namespace
{
// Moves characters and other actors onto a health pickup and checks their health and whether the
// pickup is gone. Most tests spawn their actors apart and then set a location, so the touch comes
// from the move and not from the spawn. The last test uses the played fixture instead and reaches
// the pickup by key press, so input and walking are covered as well. The positions PickupLocation
// and Away are shared by the tests and must stay far enough apart not to overlap.
const FVector PickupLocation(0.0f, 0.0f, 50.0f);
// Far enough from the pickup that nothing overlaps it.
const FVector Away(0.0f, 1000.0f, 100.0f);

class TrelkPickupTest : public FTrelkWorldTest
{
protected:
    ATrelkPickup* SpawnPickup(const FVector& Location = PickupLocation)
    {
        return Cast<ATrelkPickup>(Spawn(ATrelkPickup::StaticClass(), Location));
    }
    // The health is set while the character is still at Away, so it is in place before any move to
    // the pickup can trigger the healing.
    ATrelkCharacter* SpawnWounded(UClass* Class, float Health)
    {
        ATrelkCharacter* Character = SpawnCharacter(Class, nullptr, Away);
        Character->health = Health;
        return Character;
    }
};

class TrelkPickupPlayedTest : public FTrelkPlayedWorldTest
{
};
} // namespace

TEST_F(TrelkPickupTest, AWoundedCharacterThatTouchesThePickupIsHealedAndThePickupIsGone)
{
    struct FCase
    {
        float Health;
        float ExpectedHealth;
        bool bTaken;
    };
    // The pickup gives 0.25 and stops at 1: 0.5 becomes 0.75, while 0.9 is cut to 1.0. A health of
    // -0.1 is still raised, to 0.15. At 1.0 nothing is taken, and 1.2 is not pulled down to 1.
    const FCase Cases[] = {{0.5f, 0.75f, true},  {0.9f, 1.0f, true},  {0.75f, 1.0f, true},
                           {-0.1f, 0.15f, true}, {1.0f, 1.0f, false}, {1.2f, 1.2f, false}};
    for (const FCase& Case : Cases)
    {
        ATrelkPickup* Pickup = SpawnPickup();
        ATrelkCharacter* Character = SpawnWounded(ATrelkCharacter::StaticClass(), Case.Health);
        // The offset puts the centres 50 units apart (30 across, 40 up), so the touch depends on
        // the character's own extent and not on matching positions.
        Character->SetActorLocation(PickupLocation + FVector(30.0f, 0.0f, 40.0f));
        EXPECT_FLOAT_EQ(Character->health, Case.ExpectedHealth) << Case.Health;
        EXPECT_EQ(Pickup->IsPendingKill(), Case.bTaken) << Case.Health;
        // Clears the scene for the next row: the character goes to 1500 on the Y axis, away from
        // where the next one spawns, and a pickup that was not taken is destroyed.
        Character->SetActorLocation(Away + FVector(0.0f, 500.0f, 0.0f));
        Pickup->Destroy();
        Step();
    }
}

TEST_F(TrelkPickupTest, APickupLeftAtFullHealthIsTakenOnALaterVisit)
{
    ATrelkPickup* Pickup = SpawnPickup();
    ATrelkCharacter* Character = SpawnWounded(ATrelkCharacter::StaticClass(), 1.0f);
    Character->SetActorLocation(PickupLocation);
    EXPECT_FALSE(Pickup->IsPendingKill());
    // A begin-overlap event needs a fresh contact, so the character has to leave and come back. On
    // the way its health drops from 1.0 to 0.5, and the second touch brings it to 0.75.
    Character->SetActorLocation(Away);
    Character->TakeDamage(0.5f, FHitResult(), nullptr);
    Character->SetActorLocation(PickupLocation);
    EXPECT_FLOAT_EQ(Character->health, 0.75f);
    EXPECT_TRUE(Pickup->IsPendingKill());
}

TEST_F(TrelkPickupTest, AnEnemyTakesItLikeThePlayerAndOtherActorsLeaveItAlone)
{
    ATrelkPickup* Pickup = SpawnPickup();
    AActor* Block = SpawnBlock(Away, FVector(10.0f, 10.0f, 10.0f));
    // Moved in after spawning, as the projectile is below, so that both arrive the way a character
    // does.
    Block->SetActorLocation(PickupLocation);
    ATrelkProjectile* Projectile = Cast<ATrelkProjectile>(Spawn(ATrelkProjectile::StaticClass(), Away));
    Projectile->SetActorLocation(PickupLocation);
    EXPECT_FALSE(Pickup->IsPendingKill());

    // The same pickup is used again, which shows that the earlier touches left it working as well
    // as present.
    ATrelkCharacter* Enemy = SpawnWounded(ATrelkEnemy::StaticClass(), 0.5f);
    Enemy->SetActorLocation(PickupLocation);
    EXPECT_FLOAT_EQ(Enemy->health, 0.75f);
    EXPECT_TRUE(Pickup->IsPendingKill());
}

TEST_F(TrelkPickupTest, ItSpinsAtItsRateAboutTheVerticalAxis)
{
    ATrelkPickup* Pickup = SpawnPickup();
    // Pitch and roll start away from zero, so a spin that reset them would be noticed at the end.
    Pickup->SetActorRotation(FRotator(10.0f, 350.0f, 5.0f));
    Step(1, 0.02f);
    // One frame of 0.02 seconds at 100 degrees a second adds 2 to the starting 350.
    EXPECT_FLOAT_EQ(Pickup->GetActorRotation().Yaw, 352.0f);
    Step(49, 0.02f);
    // A second of frames turns it by 100 degrees; the yaw is not wrapped.
    EXPECT_NEAR(Pickup->GetActorRotation().Yaw, 450.0f, 1.0e-3f);
    EXPECT_FLOAT_EQ(Pickup->GetActorRotation().Pitch, 10.0f);
    EXPECT_FLOAT_EQ(Pickup->GetActorRotation().Roll, 5.0f);
}

TEST_F(TrelkPickupPlayedTest, APlayerWhoWalksIntoItIsHealed)
{
    StartPlay();
    ATrelkPickup* Pickup = Cast<ATrelkPickup>(Spawn(ATrelkPickup::StaticClass(), FVector(250.0f, 0.0f, 50.0f)));
    Character->health = 0.4f;
    // Five frames without input show that the pickup at 250 is out of reach from the start, so the
    // healing from 0.4 to 0.65 must come from the walk.
    Step(5);
    EXPECT_FALSE(Pickup->IsPendingKill());
    Press(TEXT("W"));
    Step(60);
    EXPECT_FLOAT_EQ(Character->health, 0.65f);
    // Counts the actors in the world instead of asking the Pickup pointer, whose object may no
    // longer exist after so many frames.
    EXPECT_EQ(CountActors(ATrelkPickup::StaticClass()), 0);
}
