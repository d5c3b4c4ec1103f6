// The projectile: its launch, and its first blocking hit, reached through the sphere's hit event by the
// reflected function's name, on a wall, on a character and on nothing.
#include "TrelkTestWorld.h"

#include <functional>

namespace
{
// Tests launch with InitVelocity and step the world, or raise a hit without any launch, then read
// health and pending-kill state. Once a frame has ended after a hit, the projectile's pointer must
// not be used.
class TrelkProjectileTest : public FTrelkWorldTest
{
protected:
    // The fixture projectile (its sphere blocks the world and pawns) at the origin, facing +X, not launched.
    ATrelkProjectile* SpawnProjectile(const FVector& Location = FVector::ZeroVector)
    {
        return Cast<ATrelkProjectile>(Spawn(LoadFixtureClass(TestProjectilePath), Location));
    }
};
} // namespace

TEST_F(TrelkProjectileTest, LaunchVelocityIsTheDirectionTimesTheInitialSpeedUnnormalised)
{
    ATrelkProjectile* Projectile = SpawnProjectile();
    // With the initial speed of 30000 this gives 1 x 30000 and 0.15 x 30000 = 4500. Normalising
    // the direction first would pull X down to about 29668.
    Projectile->InitVelocity(FVector(1.0f, 0.0f, 0.15f));
    EXPECT_TRUE(Projectile->ProjectileMovement->Velocity.Equals(FVector(30000.0f, 0.0f, 4500.0f), 1.0e-2f));
    // InitVelocity reads the speed at the call and replaces the old velocity: -2 x 100 = -200, 0.5
    // x 100 = 50, and nothing is left of the earlier X.
    Projectile->ProjectileMovement->InitialSpeed = 100.0f;
    Projectile->InitVelocity(FVector(0.0f, -2.0f, 0.5f));
    EXPECT_EQ(Projectile->ProjectileMovement->Velocity, FVector(0.0f, -200.0f, 50.0f));
}

TEST_F(TrelkProjectileTest, AProjectileThatStrikesAWallIsDestroyedAndHurtsNobody)
{
    ATrelkCharacter* Bystander = SpawnCharacter(LoadFixtureClass(TestCharacterPath), nullptr, FVector(0, 500, 0));
    AActor* Wall = SpawnBlock(FVector(1000.0f, 0.0f, 0.0f), FVector(10.0f, 100.0f, 100.0f));
    ATrelkProjectile* Projectile = SpawnProjectile();
    Projectile->InitVelocity(FVector(1.0f, 0.0f, 0.0f));
    // The wall is 1000 units away, about 0.033 s of flight at 30000 units a second, which these
    // three frames have to cover.
    Step(3);
    EXPECT_EQ(CountActors(ATrelkProjectile::StaticClass()), 0);
    EXPECT_FALSE(Wall->IsPendingKill());
    EXPECT_EQ(Bystander->health, 1.0f);
}

TEST_F(TrelkProjectileTest, AProjectileThatStrikesACharacterTakesItsDamageOnceAndIsDestroyed)
{
    ATrelkCharacter* Target = SpawnCharacter(LoadFixtureClass(TestCharacterPath), nullptr, FVector(1000, 0, 0));
    ATrelkProjectile* Projectile = SpawnProjectile();
    // Overrides the projectile's own 0.02. From full health of 1.0 one hit leaves 0.8, and a
    // second would leave 0.6.
    Projectile->Damage = 0.2f;
    Projectile->InitVelocity(FVector(1.0f, 0.0f, 0.0f));
    // The world frees the projectile at the end of the frame it is destroyed in: only a weak reference may look.
    const TWeakObjectPtr<ATrelkProjectile> WeakProjectile(Projectile);
    Step(3);
    EXPECT_FLOAT_EQ(Target->health, 0.8f);
    EXPECT_FALSE(WeakProjectile.IsValid());
    Step();
    EXPECT_EQ(CountActors(ATrelkProjectile::StaticClass()), 0);
    EXPECT_FLOAT_EQ(Target->health, 0.8f);
}

TEST_F(TrelkProjectileTest, ADestroyedProjectileReceivesNoSecondHit)
{
    ATrelkCharacter* Target = SpawnCharacter(LoadFixtureClass(TestCharacterPath), nullptr, FVector(300, 0, 0));
    ATrelkProjectile* Projectile = SpawnProjectile();
    FHitResult Hit;
    // The swept move raises the hit event within this call, as the target at 300 lies inside the
    // 500 units. No frame ends in this test, so the projectile can still be read after its
    // destruction.
    Projectile->CollisionComp->MoveComponent(FVector(500.0f, 0.0f, 0.0f), FRotator::ZeroRotator, true, &Hit);
    ASSERT_TRUE(Hit.bBlockingHit);
    EXPECT_EQ(Hit.GetActor(), Target);
    EXPECT_TRUE(Projectile->IsPendingKill());
    // A projectile no weapon armed takes its own damage.
    EXPECT_FLOAT_EQ(Target->health, 0.98f);
    // Raises the event again by hand on the projectile already pending kill. A handled second hit
    // would bring health from 0.98 to 0.96.
    Projectile->CollisionComp->OnComponentHit.Broadcast(Target, Target->GetCapsuleComponent(), FVector::ZeroVector,
                                                        Hit);
    EXPECT_FLOAT_EQ(Target->health, 0.98f);
}

TEST_F(TrelkProjectileTest, TheHitEventCallsTheHandlerByNameForAnyActorOrNone)
{
    struct FCase
    {
        const char* Name;
        // A function rather than an actor, because the projectile and character it may return are
        // spawned afresh for each case.
        std::function<AActor*(ATrelkProjectile*, ATrelkCharacter*)> Struck;
        bool bDamaged;
    };
    const FCase Cases[] = {
        {"no actor", [](ATrelkProjectile*, ATrelkCharacter*) -> AActor* { return nullptr; }, false},
        {"itself", [](ATrelkProjectile* Self, ATrelkCharacter*) -> AActor* { return Self; }, false},
        {"a block",
         [this](ATrelkProjectile*, ATrelkCharacter*)
         { return SpawnBlock(FVector(0.0f, -900.0f, 0.0f), FVector(10.0f, 10.0f, 10.0f)); },
         false},
        {"a character", [](ATrelkProjectile*, ATrelkCharacter* Character) -> AActor* { return Character; }, true},
    };
    for (const FCase& Case : Cases)
    {
        ATrelkProjectile* Projectile = SpawnProjectile();
        ATrelkCharacter* Character = SpawnCharacter(ATrelkCharacter::StaticClass(), nullptr, FVector(0, 900, 0));
        AActor* Struck = Case.Struck(Projectile, Character);
        // The null component and empty hit result leave the struck actor as the handler's only
        // useful input.
        Projectile->CollisionComp->OnComponentHit.Broadcast(Struck, nullptr, FVector::ZeroVector, FHitResult());
        EXPECT_TRUE(Projectile->IsPendingKill()) << Case.Name;
        EXPECT_FLOAT_EQ(Character->health, Case.bDamaged ? 0.98f : 1.0f) << Case.Name;
    }
}

TEST_F(TrelkProjectileTest, AProjectileThatStrikesNothingIsGoneThreeSecondsAfterItBeganPlay)
{
    ATrelkProjectile* Projectile = SpawnProjectile();
    Projectile->InitVelocity(FVector(0.0f, 0.0f, 0.1f));
    // 29 frames make 2.9 s, just short of the 3 s life span. Two more reach 3.1 s, so rounding in
    // the summed frame times cannot decide the result.
    Step(29, 0.1f);
    EXPECT_FALSE(Projectile->IsPendingKill());
    Step(2, 0.1f);
    EXPECT_EQ(CountActors(ATrelkProjectile::StaticClass()), 0);
}
