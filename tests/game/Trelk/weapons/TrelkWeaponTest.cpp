// The weapon: the fire-interval limiter, the fire conditions, reloading, the launch of projectiles aimed and from
// the hip, the sound and the muzzle effect.
#include "TrelkTestWorld.h"

namespace
{
const FName MuzzleSocket(TEXT("MF"));

// Tests call the weapon directly or through a character holding the trigger, then read the clip,
// the limiter and the sound and muzzle components. The limiter advances only as the world ticks,
// so a second shot from one weapon needs a Step before it.
class TrelkWeaponTest : public FTrelkWorldTest
{
protected:
    // The fixture weapon (muzzle "MF" 50 ahead and 5 up, fire sound, muzzle effect, fixture projectile), alone in
    // the world at the origin facing +X.
    ATrelkWeapon* SpawnFixtureWeapon(const FRotator& Rotation = FRotator::ZeroRotator)
    {
        // The fixture starts with 30 rounds in its clip, which is why tests expect 29 after one
        // shot.
        return Cast<ATrelkWeapon>(
            Spawn(LoadFixtureClass(TestWeaponPath, ATrelkWeapon::StaticClass()), FVector::ZeroVector, Rotation));
    }
    // The same weapon firing no projectiles, for tests of several shots (a projectile that does not fly would
    // block the muzzle for the next).
    ATrelkWeapon* SpawnEmptyFixtureWeapon()
    {
        ATrelkWeapon* Weapon = SpawnFixtureWeapon();
        // Shots still spend rounds without a projectile class, so the clip can be used to count
        // them.
        Weapon->ProjectileClass = nullptr;
        return Weapon;
    }
    TArray<ATrelkProjectile*> Projectiles() const
    {
        TArray<ATrelkProjectile*> Found;
        for (AActor* Actor : World->GetActors())
        {
            // A destroyed actor can stay in the world's list until the frame ends. Skipping those
            // pending kill lets a test destroy a projectile and count again without a Step.
            if (ATrelkProjectile* Projectile = Cast<ATrelkProjectile>(Actor); Projectile && !Actor->IsPendingKill())
            {
                Found.Add(Projectile);
            }
        }
        return Found;
    }
};
} // namespace

// With the trigger held the character pulls it every frame and the weapon ticks after it: the interval between
// shots is Cadencia rounded up to whole frames, at least one.
TEST_F(TrelkWeaponTest, AHeldTriggerShootsOncePerIntervalRoundedUpToWholeFrames)
{
    struct FCase
    {
        float Cadencia;
        float FrameTime;
        int32 FramesBetweenShots;
    };
    // For 0.1 s in frames of 0.04 s, two frames give only 0.08 and the third gives 0.12, hence 3.
    // In the second case two frames give exactly 0.5, so reaching the interval is enough. Zero and
    // negative intervals still allow just one shot a frame.
    const FCase Cases[] = {{0.1f, 0.04f, 3}, {0.5f, 0.25f, 2}, {0.3f, 0.25f, 2}, {0.0f, 0.1f, 1}, {-1.0f, 0.1f, 1}};
    for (const FCase& Case : Cases)
    {
        ATrelkCharacter* Character = SpawnArmedCharacter(30, 0, 30, 1.5f, Case.Cadencia);
        ATrelkWeapon* Weapon = Character->CurrentWeapon;
        Character->StartFiring();
        TArray<int32> ShotFrames;
        for (int32 Frame = 1; Frame <= 7; ++Frame)
        {
            // A shot shows as a drop in the clip across a single frame, so the count is taken
            // afresh before each Step.
            const int32 Before = Weapon->GetClip();
            Step(1, Case.FrameTime);
            if (Weapon->GetClip() < Before)
            {
                ShotFrames.Add(Frame);
            }
        }
        TArray<int32> Expected;
        // The first shot falls in the first frame, so an interval of 3 expects frames 1, 4 and 7,
        // and an interval of 2 expects 1, 3, 5 and 7.
        for (int32 Frame = 1; Frame <= 7; Frame += Case.FramesBetweenShots)
        {
            Expected.Add(Frame);
        }
        EXPECT_EQ(ShotFrames, Expected) << Case.Cadencia << " s in frames of " << Case.FrameTime;
        // The character stays in the world for the later cases, so its trigger is released here to
        // keep it from shooting during their frames.
        Character->StopFiring();
    }
}

TEST_F(TrelkWeaponTest, ReleasingTheTriggerDoesNotShortenTheInterval)
{
    ATrelkWeapon* Weapon = SpawnEmptyFixtureWeapon();
    Weapon->WeaponConfig.Cadencia = 0.1f;
    Weapon->Fire(true);
    EXPECT_EQ(Weapon->GetClip(), 29);
    Step(1, 0.04f);
    Weapon->StopFire();
    Step(1, 0.04f);
    // Only 0.08 s of the 0.1 s have passed, so this call is refused even though the trigger was
    // released in between. The next frame brings the time to 0.12 s and opens the limiter.
    Weapon->Fire(true);
    EXPECT_EQ(Weapon->GetClip(), 29);
    Step(1, 0.04f);
    EXPECT_TRUE(Weapon->bCanFire);
    Weapon->Fire(true);
    EXPECT_EQ(Weapon->GetClip(), 28);
}

TEST_F(TrelkWeaponTest, AnEmptyClipShootsNothingPlaysNothingAndStillStartsTheLimiter)
{
    ATrelkWeapon* Weapon = SpawnFixtureWeapon();
    Weapon->WeaponConfig.ActualClip = 0;
    Weapon->Fire(false);
    EXPECT_TRUE(Weapon->bWantsToFire);
    EXPECT_EQ(Weapon->FireAC, nullptr);
    EXPECT_EQ(Weapon->MuzzlePSC, nullptr);
    EXPECT_EQ(Projectiles().Num(), 0);
    Step(1, 0.01f);
    EXPECT_FALSE(Weapon->bCanFire);
    // The timer holds exactly one frame's time, which shows that it started from zero with the
    // empty shot.
    EXPECT_EQ(Weapon->FireTimer, 0.01f);
    EXPECT_EQ(Weapon->GetClip(), 0);
}

TEST_F(TrelkWeaponTest, OnlyBulletsAreFired)
{
    ATrelkWeapon* Weapon = SpawnFixtureWeapon();
    Weapon->ProjectileType = static_cast<EWeaponProjectile::Type>(1);
    Weapon->Fire(true);
    EXPECT_EQ(Weapon->GetClip(), 30);
    EXPECT_EQ(Projectiles().Num(), 0);
    EXPECT_EQ(Weapon->FireAC, nullptr);
}

TEST_F(TrelkWeaponTest, WithoutAProjectileClassAShotStillSpendsARoundWithSoundAndMuzzleEffect)
{
    // Null and a class that is no projectile must behave alike. The cast gives both list elements
    // the type UClass*, without which the list's type could not be deduced.
    for (UClass* Class : {static_cast<UClass*>(nullptr), ATrelkWeapon::StaticClass()})
    {
        ATrelkWeapon* Weapon = SpawnFixtureWeapon();
        Weapon->ProjectileClass = Class;
        Weapon->Fire(false);
        EXPECT_EQ(Weapon->GetClip(), 29);
        ASSERT_NE(Weapon->FireAC, nullptr);
        EXPECT_TRUE(Weapon->FireAC->IsPlaying());
        ASSERT_NE(Weapon->MuzzlePSC, nullptr);
        EXPECT_TRUE(Weapon->MuzzlePSC->IsEmitting());
        EXPECT_EQ(Projectiles().Num(), 0);
    }
}

TEST_F(TrelkWeaponTest, WithoutSoundOrEffectTheShotGoesOnSilently)
{
    ATrelkWeapon* Weapon = SpawnFixtureWeapon();
    Weapon->FireSound = nullptr;
    Weapon->MuzzleFX = nullptr;
    Weapon->Fire(true);
    EXPECT_EQ(Weapon->FireAC, nullptr);
    EXPECT_EQ(Weapon->MuzzlePSC, nullptr);
    EXPECT_EQ(Weapon->GetClip(), 29);
    // The launch and the spent round must not depend on the sound or effect being set.
    EXPECT_EQ(Projectiles().Num(), 1);
}

TEST_F(TrelkWeaponTest, ReloadOverwritesTheClipFromTheReserve)
{
    struct FCase
    {
        int32 Clip;
        int32 Reserve;
        int32 MaxClip;
        int32 ExpectedClip;
        int32 ExpectedReserve;
    };
    // A positive reserve fills the clip with the smaller of reserve and MaxClip, and that amount
    // leaves the reserve. Rounds still in the clip are lost: 10 with 50 in reserve becomes 30 and
    // 20, and 10 with 1 in reserve drops to 1. A zero or negative reserve changes nothing.
    const FCase Cases[] = {
        {10, 50, 30, 30, 20}, {10, 20, 30, 20, 0},  {10, 30, 30, 30, 0},
        {10, 0, 30, 10, 0},   {10, -5, 30, 10, -5}, {10, 1, 30, 1, 0},
    };
    for (const FCase& Case : Cases)
    {
        ATrelkWeapon* Weapon = Spawn<ATrelkWeapon>();
        Weapon->WeaponConfig.ActualClip = Case.Clip;
        Weapon->WeaponConfig.ActualAmmo = Case.Reserve;
        Weapon->WeaponConfig.MaxClip = Case.MaxClip;
        Weapon->Reload();
        EXPECT_EQ(Weapon->GetClip(), Case.ExpectedClip) << Case.Clip << " + " << Case.Reserve;
        EXPECT_EQ(Weapon->GetActualAmmo(), Case.ExpectedReserve) << Case.Clip << " + " << Case.Reserve;
    }
}

TEST_F(TrelkWeaponTest, AnAimedShotLeavesAlongTheMuzzleAndAHipShotTiltedUpward)
{
    struct FCase
    {
        bool bAiming;
        FRotator WeaponRotation;
        FVector ExpectedVelocity;
    };
    // A hip shot adds 0.15 to the direction's world Z, so 0.15 x 30000 = 4500. The pitched case
    // tells world up from the weapon's own up: X stays at cos 30 x 30000, while a tilt along the
    // weapon's up would reduce it.
    const FCase Cases[] = {
        {true, FRotator::ZeroRotator, FVector(30000.0f, 0.0f, 0.0f)},
        {false, FRotator::ZeroRotator, FVector(30000.0f, 0.0f, 4500.0f)},
        {true, FRotator(0.0f, 90.0f, 0.0f), FVector(0.0f, 30000.0f, 0.0f)},
        {false, FRotator(0.0f, 90.0f, 0.0f), FVector(0.0f, 30000.0f, 4500.0f)},
        // Pitched 30 degrees up: (cos 30, 0, sin 30 + 0.15), not normalised again.
        {false, FRotator(30.0f, 0.0f, 0.0f), FVector(25980.762f, 0.0f, 19500.0f)},
    };
    for (const FCase& Case : Cases)
    {
        ATrelkWeapon* Weapon = SpawnFixtureWeapon(Case.WeaponRotation);
        Weapon->Fire(Case.bAiming);
        const TArray<ATrelkProjectile*> Found = Projectiles();
        ASSERT_EQ(Found.Num(), 1);
        ATrelkProjectile* Projectile = Found[0];
        const auto Label = testing::Message() << (Case.bAiming ? "aimed" : "hip") << " yaw " << Case.WeaponRotation.Yaw
                                              << " pitch " << Case.WeaponRotation.Pitch;
        EXPECT_TRUE(Projectile->ProjectileMovement->Velocity.Equals(Case.ExpectedVelocity, 0.05f))
            << Label << ": " << Projectile->ProjectileMovement->Velocity.ToString().ToUtf8();
        EXPECT_TRUE(Projectile->GetActorLocation().Equals(Weapon->WeaponMesh->GetSocketLocation(MuzzleSocket), 1.0e-3f))
            << Label;
        // The weapon's damage has replaced the 0.02 a new projectile carries.
        EXPECT_EQ(Projectile->Damage, 0.2f);
        EXPECT_EQ(Projectile->GetOwner(), Weapon);
        // The next weapon also spawns at the origin. A projectile left at the muzzle could block
        // its shot and would spoil the count of one.
        Projectile->Destroy();
    }
}

TEST_F(TrelkWeaponTest, TheWeaponsDamageTravelsWithEachProjectile)
{
    ATrelkWeapon* Weapon = SpawnFixtureWeapon();
    Weapon->SetDamage(0.02f);
    Weapon->Instant_Fire(true);
    const TArray<ATrelkProjectile*> Found = Projectiles();
    ASSERT_EQ(Found.Num(), 1);
    EXPECT_EQ(Found[0]->Damage, 0.02f);
}

TEST_F(TrelkWeaponTest, ABlockedMuzzleSpawnsNothingButTheRoundIsSpent)
{
    ATrelkWeapon* Weapon = SpawnFixtureWeapon();
    SpawnBlock(Weapon->WeaponMesh->GetSocketLocation(MuzzleSocket), FVector(20.0f, 20.0f, 20.0f));
    // The capture must be open before the shot, since the refused spawn is recognised by its log
    // message.
    FScopedLogCapture Capture;
    {
        FScopedQuietLog Quiet;
        Weapon->Fire(false);
    }
    EXPECT_TRUE(Capture.Contains(TEXT("SpawnActor failed because of collision")));
    EXPECT_EQ(Projectiles().Num(), 0);
    // The round is spent whether or not the spawn succeeds.
    EXPECT_EQ(Weapon->GetClip(), 29);
}

TEST_F(TrelkWeaponTest, TheMuzzleEffectShowsFromAShotUntilTheIntervalEndsAndIsReused)
{
    ATrelkWeapon* Weapon = SpawnEmptyFixtureWeapon();
    Weapon->WeaponConfig.Cadencia = 0.02f;
    // Stopping before any shot has to cope with there being no muzzle component, and must not
    // create one.
    Weapon->StopFire();
    EXPECT_EQ(Weapon->MuzzlePSC, nullptr);

    Weapon->Fire(true);
    UParticleSystemComponent* Muzzle = Weapon->MuzzlePSC;
    ASSERT_NE(Muzzle, nullptr);
    EXPECT_EQ(Muzzle->GetOwner(), Weapon);
    EXPECT_EQ(Muzzle->GetAttachParent(), Weapon->WeaponMesh);
    EXPECT_EQ(Muzzle->GetAttachSocketName(), MuzzleSocket);
    EXPECT_FALSE(Muzzle->bOwnerNoSee);
    EXPECT_TRUE(Muzzle->IsEmitting());

    // One frame of 0.02 s completes the interval, so the effect stops emitting although StopFire
    // has not been called since the shot.
    Step(1, 0.02f);
    EXPECT_TRUE(Muzzle->bSuppressSpawning);
    Weapon->Fire(true);
    EXPECT_EQ(Weapon->MuzzlePSC, Muzzle);
    EXPECT_FALSE(Muzzle->bSuppressSpawning);
    // Releasing the trigger suppresses the effect at once, with no frame in between.
    Weapon->StopFire();
    EXPECT_TRUE(Muzzle->bSuppressSpawning);
    EXPECT_FALSE(Weapon->bWantsToFire);
}

TEST_F(TrelkWeaponTest, AMuzzleComponentTheEngineRemovedIsMadeAnewAtTheNextShot)
{
    ATrelkWeapon* Weapon = SpawnEmptyFixtureWeapon();
    Weapon->WeaponConfig.Cadencia = 0.01f;
    Weapon->Fire(true);
    ASSERT_NE(Weapon->MuzzlePSC, nullptr);
    Weapon->StopFire();
    // The effect fades out after its 0.05 s and the auto-destroying component goes.
    Step(10, 0.02f);
    // Ten frames make 0.2 s, long enough for the component to go. The weapon's pointer must read
    // null by then, so that the next shot makes a new component instead of using a destroyed one.
    EXPECT_EQ(Weapon->MuzzlePSC, nullptr);
    Weapon->Fire(true);
    ASSERT_NE(Weapon->MuzzlePSC, nullptr);
    EXPECT_TRUE(Weapon->MuzzlePSC->IsEmitting());
}

TEST_F(TrelkWeaponTest, EachShotPlaysTheFireSoundAttachedToTheWeapon)
{
    ATrelkWeapon* Weapon = SpawnEmptyFixtureWeapon();
    // With no interval, the single Step below is enough to allow the second shot.
    Weapon->WeaponConfig.Cadencia = 0.0f;
    Weapon->Fire(true);
    UAudioComponent* First = Weapon->FireAC;
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->Sound, Weapon->FireSound);
    EXPECT_EQ(First->GetAttachParent(), Weapon->GetRootComponent());
    EXPECT_TRUE(First->IsPlaying());
    Step(1, 0.01f);
    Weapon->Fire(true);
    // Each shot gets its own audio component, unlike the muzzle component, which is reused while
    // it exists. Only the old pointer's value is compared here.
    EXPECT_NE(Weapon->FireAC, First);
    EXPECT_TRUE(Weapon->FireAC->IsPlaying());
}
