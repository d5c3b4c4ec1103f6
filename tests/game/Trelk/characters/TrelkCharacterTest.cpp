// The character base: defaults and components, the weapon it is given when play begins, damage and death,
// healing, stamina, the reload delay and the actions' refusals.
#include "TrelkTestWorld.h"

#include <cmath>
#include <functional>

namespace
{
// Adds an unarmed character to the shared world fixture, for the tests of health, stamina and
// refusals that need no weapon. A character returned by the spawn helpers has already begun play:
// its weapon, or the logged failure to spawn one, can be checked at once.
class TrelkCharacterTest : public FTrelkWorldTest
{
protected:
    ATrelkCharacter* SpawnUnarmed() { return SpawnCharacter(ATrelkCharacter::StaticClass(), nullptr); }
};

// The single-precision neighbours of a value.
float Below(float Value)
{
    // Steps to the next float towards -1, which is the next smaller one for values above -1.
    // Below(1.0f) is about 0.99999994, the closest a float gets to 1 from beneath, so the tests
    // can probe a limit from its very edge.
    return std::nextafter(Value, -1.0f);
}
} // namespace

TEST_F(TrelkCharacterTest, BeginPlayAttachesTheWeaponToTheFirstPersonMeshAtWeaponPoint)
{
    UClass* WeaponClass = LoadFixtureClass(TestWeaponPath, ATrelkWeapon::StaticClass());
    // The location away from the origin and the quarter turn matter: a weapon left at the world
    // origin, or attached without following the character's transform, would miss the socket
    // location compared below.
    ATrelkCharacter* Character = SpawnCharacter(LoadFixtureClass(TestCharacterPath), WeaponClass,
                                                FVector(100.0f, 200.0f, 300.0f), FRotator(0.0f, 90.0f, 0.0f));
    ASSERT_NE(Character, nullptr);
    ATrelkWeapon* Weapon = Character->CurrentWeapon;
    ASSERT_NE(Weapon, nullptr);
    EXPECT_EQ(Weapon->GetClass(), WeaponClass);
    EXPECT_EQ(Weapon->GetOwner(), Character);
    EXPECT_EQ(Weapon->GetRootComponent()->GetAttachParent(), Character->Mesh1P);
    EXPECT_EQ(Weapon->GetRootComponent()->GetAttachSocketName(), FName(TEXT("WeaponPoint")));
    EXPECT_TRUE(
        Weapon->GetActorLocation().Equals(Character->Mesh1P->GetSocketLocation(FName(TEXT("WeaponPoint"))), 1.0e-3f));
    EXPECT_TRUE(Weapon->HasActorBegunPlay());
}

TEST_F(TrelkCharacterTest, BeginPlayRaisesNoBlueprintEventAndStartsNoLifeSpan)
{
    // The fixture implements "ReceiveBeginPlay" as a call of StartAiming and sets a life span of half a second.
    ATrelkCharacter* Character =
        SpawnCharacter(LoadFixtureClass(TEXT("/Game/Tests/BP_TestCharacterWithEvents")), nullptr);
    ASSERT_NE(Character, nullptr);
    // Without this the survival checked below would prove nothing, since a fixture that lost its
    // life span would live on anyway.
    ASSERT_EQ(Character->InitialLifeSpan, 0.5f);
    Step(60);
    EXPECT_FALSE(Character->IsPendingKill());
    // StartAiming would have set this flag, so it shows whether the Blueprint event was raised.
    EXPECT_FALSE(Character->bIsAiming);
}

TEST_F(TrelkCharacterTest, WithoutAWeaponClassNoWeaponIsSpawnedAndFiringAndReloadingAreRefused)
{
    FScopedLogCapture Capture;
    FScopedQuietLog Quiet;
    ATrelkCharacter* Character = SpawnUnarmed();
    ASSERT_NE(Character, nullptr);
    EXPECT_TRUE(Capture.Contains(TEXT("SpawnActor failed because no class was specified")));
    EXPECT_EQ(Character->CurrentWeapon, nullptr);

    Character->StartFiring();
    Character->StartReloading();
    EXPECT_FALSE(Character->bIsFiring);
    EXPECT_FALSE(Character->bIsReloading);

    // The rest of the frame still runs: a sprint drains stamina and firing only ends it.
    Character->StartRunning();
    Step();
    EXPECT_TRUE(Character->bIsRunning);
    EXPECT_FLOAT_EQ(Character->Stamina, 0.999f);
    // Called directly, with no weapon to fire: the sprint must still be ended before the missing
    // weapon makes the call stop.
    Character->FireWeapon();
    EXPECT_FALSE(Character->bIsRunning);
    // Nothing is asserted after this call. It must simply return when there is no weapon whose
    // trigger could be released.
    Character->StopFiring();
}

TEST_F(TrelkCharacterTest, DamageIsSubtractedInSinglePrecisionAndKillsAtZeroOrBelow)
{
    struct FCase
    {
        float StartHealth;
        float Damage;
        int32 Hits;
        float ExpectedHealth;
        bool bExpectedDead;
    };
    // Negative damage adds health, as 0.1 less -0.5 gives 0.6. A character already below zero
    // still loses health, from -0.1 to -0.4, and the hit marks it dead. Exactly 0 counts as dead,
    // as the single hit of 0.5 on 0.5 shows.
    const FCase Cases[] = {
        // Four hits of 0.2 leave 0.2 in single precision, a fifth leaves a remainder just above 0.
        {1.0f, 0.2f, 5, 2.98023224e-8f, false},
        {1.0f, 0.2f, 6, 2.98023224e-8f - 0.2f, true},
        {1.0f, 0.02f, 50, 1.0f - 50 * 0.02f, false},
        {1.0f, 0.02f, 51, -0.0199996121f, true},
        {0.5f, 0.5f, 1, 0.0f, true},
        {0.1f, -0.5f, 1, 0.6f, false},
        {-0.1f, 0.3f, 1, -0.4f, true},
    };
    for (const FCase& Case : Cases)
    {
        ATrelkCharacter* Character = SpawnUnarmed();
        Character->health = Case.StartHealth;
        for (int32 Hit = 0; Hit < Case.Hits; ++Hit)
        {
            Character->TakeDamage(Case.Damage, FHitResult(), nullptr);
        }
        const auto Label = testing::Message() << Case.StartHealth << " - " << Case.Hits << " x " << Case.Damage;
        // Fifty hits of 0.02 would leave 0 in exact arithmetic, but rounding leaves about 4e-7.
        // EXPECT_FLOAT_EQ allows only a few representable steps, which are tiny next to zero, so
        // comparing with the table's value would fail. Only the sign is checked, as it decides
        // between life and death.
        if (Case.Hits == 50)
        {
            EXPECT_GT(Character->health, 0.0f) << Label;
        }
        else
        {
            EXPECT_FLOAT_EQ(Character->health, Case.ExpectedHealth) << Label;
        }
        EXPECT_EQ(Character->bIsDead, Case.bExpectedDead) << Label;
        const ECollisionEnabled::Type Expected =
            Case.bExpectedDead ? ECollisionEnabled::NoCollision : ECollisionEnabled::QueryAndPhysics;
        EXPECT_EQ(Character->GetCapsuleComponent()->GetCollisionEnabled(), Expected) << Label;
        // Both sides are booleans: the mesh must have no collision exactly when the character is
        // dead. Which collision mode a living character's mesh uses is left open, unlike the
        // capsule's.
        EXPECT_EQ(Character->GetMesh()->GetCollisionEnabled() == ECollisionEnabled::NoCollision, Case.bExpectedDead)
            << Label;
    }
}

TEST_F(TrelkCharacterTest, FiveHitsOfAFifthLeaveTheCharacterAliveByARemainder)
{
    ATrelkCharacter* Character = SpawnUnarmed();
    for (int32 Hit = 0; Hit < 5; ++Hit)
    {
        Character->TakeDamage(0.2f, FHitResult(), nullptr);
    }
    // Compared exactly, because the remainder itself is the point: it is 2 to the power of -25,
    // and with death at 0 or below even that much keeps the character alive.
    EXPECT_EQ(Character->health, 2.98023224e-8f);
    EXPECT_FALSE(Character->bIsDead);
}

TEST_F(TrelkCharacterTest, HealthPickupHealsAQuarterUpToOneEvenWhenDead)
{
    struct FCase
    {
        float StartHealth;
        bool bDead;
        float ExpectedHealth;
    };
    // The gain is 0.25 with a cap at 1: 0.5 becomes 0.75, while 0.8 would reach 1.05 and is held
    // at 1. The cap limits the gain only, so a health of 1.5 is not pulled down. The dead
    // character goes from -0.1 to 0.15.
    const FCase Cases[] = {
        {0.8f, false, 1.0f}, {0.75f, false, 1.0f}, {0.5f, false, 0.75f}, {Below(1.0f), false, 1.0f},
        {1.0f, false, 1.0f}, {1.5f, false, 1.5f},  {-0.1f, true, 0.15f},
    };
    for (const FCase& Case : Cases)
    {
        ATrelkCharacter* Character = SpawnUnarmed();
        Character->health = Case.StartHealth;
        Character->bIsDead = Case.bDead;
        Character->HealthPickup();
        EXPECT_FLOAT_EQ(Character->health, Case.ExpectedHealth) << Case.StartHealth;
        // Health above zero does not revive: the pickup leaves the dead flag as it was.
        EXPECT_EQ(Character->bIsDead, Case.bDead) << Case.StartHealth;
    }
}

TEST_F(TrelkCharacterTest, ASprintFromFullStaminaEndsByItselfInItsNineHundredNinetyFirstFrame)
{
    ATrelkCharacter* Character = SpawnUnarmed();
    Character->StartRunning();
    ASSERT_TRUE(Character->bIsRunning);
    EXPECT_EQ(Character->GetCharacterMovement()->MaxWalkSpeed, 850.0f);
    int32 Frames = 0;
    // The bound of 2000 frames turns a sprint that never ends into a failed count instead of a
    // test that hangs.
    while (Character->bIsRunning && Frames < 2000)
    {
        Step();
        ++Frames;
    }
    // Each frame drains 0.001 and then compares with 0.01. Exact arithmetic would stand at 0.01
    // after 990 frames, but the rounded sum is then still about 0.0100093, so one more frame is
    // needed and leaves 0.0090093.
    EXPECT_EQ(Frames, 991);
    EXPECT_NEAR(Character->Stamina, 0.0090093f, 1.0e-7f);
    EXPECT_EQ(Character->GetCharacterMovement()->MaxWalkSpeed, 450.0f);
}

TEST_F(TrelkCharacterTest, StaminaBelowTheSinglePrecisionHundredthEndsTheSprint)
{
    struct FCase
    {
        float Stamina;
        bool bStillRunning;
    };
    // 0.011 less the step is the single-precision value nearest 0.01, which is below the double 0.01.
    const FCase Cases[] = {{0.011f, false}, {std::nextafter(0.011f, 1.0f), true}};
    for (const FCase& Case : Cases)
    {
        ATrelkCharacter* Character = SpawnUnarmed();
        // The flag is set directly because StartRunning refuses a sprint below 0.15 stamina, far
        // above the values tried here.
        Character->bIsRunning = true;
        Character->Stamina = Case.Stamina;
        Step();
        EXPECT_EQ(Character->bIsRunning, Case.bStillRunning) << Case.Stamina;
    }
}

TEST_F(TrelkCharacterTest, StaminaIsRegainedPerFrameAndNeverPassesOne)
{
    struct FCase
    {
        float Start;
        int32 Frames;
        float Expected;
        // Rounding errors add up with the number of frames, so each case states its own tolerance.
        // The single step from 0.999 has to land on 1 exactly.
        float Tolerance;
    };
    // The runs of 1000 and 1100 frames expect the same value, which shows that the regain has
    // stopped and does not creep on. A step is 0.001, so 200 frames lift 0.5 to 0.7.
    const FCase Cases[] = {
        // One more step from 0.9999907 would pass 1.0, so regain stops there.
        {0.0f, 1000, 0.9999907f, 1.0e-7f},
        {0.0f, 1100, 0.9999907f, 1.0e-7f},
        {0.999f, 1, 1.0f, 0.0f},
        // About 200 frames make up for one jump.
        {0.5f, 200, 0.7f, 1.0e-5f},
    };
    for (const FCase& Case : Cases)
    {
        ATrelkCharacter* Character = SpawnUnarmed();
        Character->Stamina = Case.Start;
        Step(Case.Frames);
        EXPECT_NEAR(Character->Stamina, Case.Expected, Case.Tolerance) << Case.Start << " after " << Case.Frames;
        EXPECT_LE(Character->Stamina, 1.0f);
    }
    // Dead characters regain too.
    ATrelkCharacter* Dead = SpawnUnarmed();
    Dead->Stamina = 0.5f;
    Dead->bIsDead = true;
    Step();
    EXPECT_FLOAT_EQ(Dead->Stamina, 0.501f);
}

TEST_F(TrelkCharacterTest, ReloadEndsInTheFirstFrameWhoseSummedTimesReachTheReloadTime)
{
    struct FCase
    {
        float ReloadTime;
        float FrameTime;
        int32 ExpectedFrames;
    };
    // Six frames of 0.25 s sum to exactly 1.5, and reaching the time is enough. With 0.4 s, three
    // frames give 1.2 and the fourth gives 1.6, which ends the reload. A reload time of 0 still
    // takes one frame, because the end is tested in the tick and not in StartReloading.
    const FCase Cases[] = {{1.5f, 0.25f, 6}, {1.5f, 0.4f, 4}, {0.0f, 0.25f, 1}};
    for (const FCase& Case : Cases)
    {
        ATrelkCharacter* Character = SpawnArmedCharacter(3, 50, 30, Case.ReloadTime);
        Character->StartReloading();
        ASSERT_TRUE(Character->bIsReloading);
        // The rounds are in the clip when the reload starts; the three left in it are lost.
        EXPECT_EQ(Character->CurrentWeapon->GetClip(), 30);
        // A full clip of 30 is taken from the reserve of 50, whatever the clip still held.
        EXPECT_EQ(Character->CurrentWeapon->GetActualAmmo(), 20);
        int32 Frames = 0;
        while (Character->bIsReloading && Frames < 100)
        {
            Step(1, Case.FrameTime);
            ++Frames;
        }
        EXPECT_EQ(Frames, Case.ExpectedFrames) << Case.ReloadTime << " s in frames of " << Case.FrameTime;
        // The summed time must be cleared at the end, or the next reload would start partly done.
        EXPECT_EQ(Character->delayReload, 0.0f);
    }
}

TEST_F(TrelkCharacterTest, AReloadStoppedFromOutsideKeepsItsTimeForTheNext)
{
    ATrelkCharacter* Character = SpawnArmedCharacter(0, 90, 30, 1.0f);
    Character->StartReloading();
    Step(1, 0.25f);
    Character->StopReloading();
    EXPECT_EQ(Character->delayReload, 0.25f);
    Character->StartReloading();
    // The 0.25 s kept from the stopped reload and these 0.75 s make up the full second.
    Step(3, 0.25f);
    EXPECT_FALSE(Character->bIsReloading);
    EXPECT_EQ(Character->delayReload, 0.0f);
}

TEST_F(TrelkCharacterTest, HoldingTheTriggerStopsFiringInTheFirstFrameWithAnEmptyClip)
{
    // Two rounds, no reserve and, through the last argument, no delay between shots, so each frame
    // fires one round.
    ATrelkCharacter* Character = SpawnArmedCharacter(2, 0, 30, 1.5f, 0.0f);
    ATrelkWeapon* Weapon = Character->CurrentWeapon;
    Character->StartFiring();
    ASSERT_TRUE(Character->bIsFiring);
    Step();
    EXPECT_EQ(Weapon->GetClip(), 1);
    Step();
    EXPECT_EQ(Weapon->GetClip(), 0);
    // The frame that fires the last round does not stop the firing. The empty clip is noticed in
    // the next frame.
    EXPECT_TRUE(Character->bIsFiring);
    Step();
    EXPECT_FALSE(Character->bIsFiring);
    // The weapon is not told: its trigger stays held.
    EXPECT_TRUE(Weapon->bWantsToFire);
}

TEST_F(TrelkCharacterTest, FiringEndsASprintInTheFirstFrameTheWeaponIsFired)
{
    ATrelkCharacter* Character = SpawnArmedCharacter(30, 0);
    Character->StartRunning();
    // The flag is set directly, without StartFiring, so that what ends the sprint can only be the
    // firing done within the frame.
    Character->bIsFiring = true;
    Step();
    EXPECT_FALSE(Character->bIsRunning);
    EXPECT_EQ(Character->GetCharacterMovement()->MaxWalkSpeed, 450.0f);
    EXPECT_EQ(Character->CurrentWeapon->GetClip(), 29);
}

TEST_F(TrelkCharacterTest, ADeadCharacterKeepsFiringFlagButItsFireWeaponDoesNothing)
{
    ATrelkCharacter* Character = SpawnArmedCharacter(30, 0);
    Character->StartFiring();
    Character->TakeDamage(1.0f, FHitResult(), nullptr);
    Step(3);
    // Death clears neither this flag nor the trigger state here. The frames go on asking for
    // shots, and FireWeapon turns them down because the character is dead, so the clip stays at
    // 30.
    EXPECT_TRUE(Character->bIsFiring);
    EXPECT_EQ(Character->CurrentWeapon->GetClip(), 30);
}

// Each case starts from a fresh armed character (clip 10, reserve 50, stamina 1), puts it in a state, runs one
// action and checks the flags, the walk speed and the field of view. A walk speed of 123 marks "not written".
TEST_F(TrelkCharacterTest, ActionsAreAcceptedOrRefusedByTheStateFlags)
{
    // One bit for each state flag, so that a case can give any combination as a single number,
    // such as Firing | Aiming for 3.
    enum EFlag : uint8
    {
        Aiming = 1,
        Firing = 2,
        Reloading = 4,
        Running = 8,
        Dead = 16,
    };
    struct FCase
    {
        const char* Name;
        uint8 Before;
        // Runs after the flags and the marker speed are set, so a case can replace either. The
        // sprint interrupted by a reload uses this to start at 850 instead of 123.
        std::function<void(ATrelkCharacter&)> Prepare;
        void (ATrelkCharacter::*Action)();
        uint8 After;
        float ExpectedSpeed;
        float ExpectedFieldOfView;
    };
    const auto None = [](ATrelkCharacter&) {};
    // Aiming is refused while already aiming, reloading, sprinting or dead, but not while firing.
    // Firing is refused while reloading, dead or without a round in the clip. Sprinting is refused
    // while reloading, dead or below 0.15 stamina, and ends aiming and firing. Reloading is
    // refused while already reloading, dead or without reserve, and ends aiming, firing and
    // sprinting. In the reload rows the walk speed is written only where aiming is ended: 450
    // after aiming, but still 123 with no flag set.
    const FCase Cases[] = {
        {"aim", 0, None, &ATrelkCharacter::StartAiming, Aiming, 200.0f, 35.0f},
        {"aim again", Aiming, None, &ATrelkCharacter::StartAiming, Aiming, 123.0f, 90.0f},
        {"aim while reloading", Reloading, None, &ATrelkCharacter::StartAiming, Reloading, 123.0f, 90.0f},
        {"aim while sprinting", Running, None, &ATrelkCharacter::StartAiming, Running, 123.0f, 90.0f},
        {"aim while dead", Dead, None, &ATrelkCharacter::StartAiming, Dead, 123.0f, 90.0f},
        {"aim while firing", Firing, None, &ATrelkCharacter::StartAiming, Firing | Aiming, 200.0f, 35.0f},
        {"stop aiming", Aiming, [](ATrelkCharacter& C) { C.Camera1P->FieldOfView = 35.0f; },
         &ATrelkCharacter::StopAiming, 0, 450.0f, 90.0f},
        {"stop aiming when not aiming", 0, None, &ATrelkCharacter::StopAiming, 0, 123.0f, 90.0f},
        {"fire", 0, None, &ATrelkCharacter::StartFiring, Firing, 123.0f, 90.0f},
        {"fire while reloading", Reloading, None, &ATrelkCharacter::StartFiring, Reloading, 123.0f, 90.0f},
        {"fire while dead", Dead, None, &ATrelkCharacter::StartFiring, Dead, 123.0f, 90.0f},
        {"fire with an empty clip", 0, [](ATrelkCharacter& C) { C.CurrentWeapon->WeaponConfig.ActualClip = 0; },
         &ATrelkCharacter::StartFiring, 0, 123.0f, 90.0f},
        {"fire with a negative clip", 0, [](ATrelkCharacter& C) { C.CurrentWeapon->WeaponConfig.ActualClip = -1; },
         &ATrelkCharacter::StartFiring, 0, 123.0f, 90.0f},
        {"stop firing", Firing, None, &ATrelkCharacter::StopFiring, 0, 123.0f, 90.0f},
        {"sprint", 0, None, &ATrelkCharacter::StartRunning, Running, 850.0f, 90.0f},
        {"sprint again", Running, None, &ATrelkCharacter::StartRunning, Running, 850.0f, 90.0f},
        {"sprint while aiming and firing", Aiming | Firing, [](ATrelkCharacter& C) { C.Camera1P->FieldOfView = 35.0f; },
         &ATrelkCharacter::StartRunning, Running, 850.0f, 90.0f},
        {"sprint while reloading", Reloading, None, &ATrelkCharacter::StartRunning, Reloading, 123.0f, 90.0f},
        {"sprint while dead", Dead, None, &ATrelkCharacter::StartRunning, Dead, 123.0f, 90.0f},
        {"sprint at the single-precision 0.15", 0, [](ATrelkCharacter& C) { C.Stamina = 0.15f; },
         &ATrelkCharacter::StartRunning, Running, 850.0f, 90.0f},
        {"sprint just below it", 0, [](ATrelkCharacter& C) { C.Stamina = Below(0.15f); },
         &ATrelkCharacter::StartRunning, 0, 123.0f, 90.0f},
        {"stop sprinting", Running, None, &ATrelkCharacter::StopRunning, 0, 450.0f, 90.0f},
        {"stop sprinting when not sprinting", 0, None, &ATrelkCharacter::StopRunning, 0, 123.0f, 90.0f},
        {"reload", Aiming | Firing, [](ATrelkCharacter& C) { C.Camera1P->FieldOfView = 35.0f; },
         &ATrelkCharacter::StartReloading, Reloading, 450.0f, 90.0f},
        // A reload that interrupts a sprint keeps the sprint speed.
        {"reload while sprinting", Running, [](ATrelkCharacter& C) { C.GetCharacterMovement()->MaxWalkSpeed = 850.0f; },
         &ATrelkCharacter::StartReloading, Reloading, 850.0f, 90.0f},
        {"reload again", Reloading, None, &ATrelkCharacter::StartReloading, Reloading, 123.0f, 90.0f},
        {"reload while dead", Dead, None, &ATrelkCharacter::StartReloading, Dead, 123.0f, 90.0f},
        {"reload with an empty reserve", 0, [](ATrelkCharacter& C) { C.CurrentWeapon->WeaponConfig.ActualAmmo = 0; },
         &ATrelkCharacter::StartReloading, 0, 123.0f, 90.0f},
        {"reload with one round in reserve", 0,
         [](ATrelkCharacter& C) { C.CurrentWeapon->WeaponConfig.ActualAmmo = 1; }, &ATrelkCharacter::StartReloading,
         Reloading, 123.0f, 90.0f},
        {"stop reloading", Reloading, None, &ATrelkCharacter::StopReloading, 0, 123.0f, 90.0f},
        {"fire the weapon while sprinting", Running, None, &ATrelkCharacter::FireWeapon, 0, 450.0f, 90.0f},
        {"fire the weapon while dead and sprinting", Dead | Running, None, &ATrelkCharacter::FireWeapon, Dead | Running,
         123.0f, 90.0f},
    };
    for (const FCase& Case : Cases)
    {
        ATrelkCharacter* Character = SpawnArmedCharacter(10, 50);
        // The flags are written directly instead of through the actions, whose own checks and side
        // effects on speed and view would blur the starting state.
        Character->bIsAiming = (Case.Before & Aiming) != 0;
        Character->bIsFiring = (Case.Before & Firing) != 0;
        Character->bIsReloading = (Case.Before & Reloading) != 0;
        Character->bIsRunning = (Case.Before & Running) != 0;
        Character->bIsDead = (Case.Before & Dead) != 0;
        // No action sets this speed, so finding it afterwards proves that the action left the walk
        // speed alone. A real speed such as 450 could not tell "unchanged" from "written again".
        Character->GetCharacterMovement()->MaxWalkSpeed = 123.0f;
        Case.Prepare(*Character);
        (Character->*Case.Action)();
        EXPECT_EQ(Character->bIsAiming, (Case.After & Aiming) != 0) << Case.Name;
        EXPECT_EQ(Character->bIsFiring, (Case.After & Firing) != 0) << Case.Name;
        EXPECT_EQ(Character->bIsReloading, (Case.After & Reloading) != 0) << Case.Name;
        EXPECT_EQ(Character->bIsRunning, (Case.After & Running) != 0) << Case.Name;
        EXPECT_EQ(Character->bIsDead, (Case.After & Dead) != 0) << Case.Name;
        EXPECT_EQ(Character->GetCharacterMovement()->MaxWalkSpeed, Case.ExpectedSpeed) << Case.Name;
        // Characters start with a field of view of 90. The cases that must restore it therefore
        // set 35 in Prepare first, as otherwise 90 would prove nothing.
        EXPECT_EQ(Character->Camera1P->FieldOfView, Case.ExpectedFieldOfView) << Case.Name;
    }
}

TEST_F(TrelkCharacterTest, StopFiringReleasesTheWeaponsTriggerEvenWhenNotFiring)
{
    ATrelkCharacter* Character = SpawnArmedCharacter(10, 50);
    // Only the weapon's trigger is held while the character's own firing flag is false. The same
    // mismatch arises when a held trigger runs the clip empty, so StopFiring must not return early
    // on its own flag.
    Character->CurrentWeapon->bWantsToFire = true;
    Character->StopFiring();
    EXPECT_FALSE(Character->CurrentWeapon->bWantsToFire);
}

TEST_F(TrelkCharacterTest, AReloadDuringASprintKeepsTheSprintSpeedWithoutDrainUntilTheNextChange)
{
    ATrelkCharacter* Character = SpawnArmedCharacter(10, 50);
    // Above the 0.15 a sprint needs, and far enough below 1 for a regained step to show.
    Character->Stamina = 0.5f;
    Character->StartRunning();
    Character->StartReloading();
    EXPECT_FALSE(Character->bIsRunning);
    Step();
    // The reload has cleared the running flag, so the frame adds 0.001 instead of draining it,
    // although the walk speed is still that of a sprint.
    EXPECT_FLOAT_EQ(Character->Stamina, 0.501f);
    // Releasing the sprint input changes nothing.
    Character->StopRunning();
    // StopRunning restores the normal speed only if the running flag is set. The reload has
    // already cleared that flag, so the 850 remains.
    EXPECT_EQ(Character->GetCharacterMovement()->MaxWalkSpeed, 850.0f);
    // One long frame is enough to finish the reload, and finishing it does not write the walk
    // speed either.
    Step(1, 1.5f);
    EXPECT_FALSE(Character->bIsReloading);
    EXPECT_EQ(Character->GetCharacterMovement()->MaxWalkSpeed, 850.0f);
    // Aiming is accepted again now that the reload is over, and it is the first action since then
    // to write the speed.
    Character->StartAiming();
    EXPECT_EQ(Character->GetCharacterMovement()->MaxWalkSpeed, 200.0f);
}

TEST_F(TrelkCharacterTest, AimingWhileFiringFiresTheWeaponAimed)
{
    ATrelkCharacter* Character = SpawnArmedCharacter(10, 50);
    ATrelkWeapon* Weapon = Character->CurrentWeapon;
    // The weapon needs a projectile class here, because the test reads the shot's direction from
    // the projectile it spawns.
    Weapon->ProjectileClass = ATrelkProjectile::StaticClass();
    Character->StartFiring();
    // StartFiring does not shoot by itself; the first round leaves in the next frame. Aiming begun
    // in between therefore already applies to that round.
    Character->StartAiming();
    Step();
    ATrelkProjectile* Projectile = nullptr;
    for (AActor* Actor : World->GetActors())
    {
        // Keeps the first projectile found and passes over all other actors.
        Projectile = Projectile ? Projectile : Cast<ATrelkProjectile>(Actor);
    }
    ASSERT_NE(Projectile, nullptr);
    // An aimed shot must fly exactly along the socket's forward direction at the initial speed. A
    // shot with spread would differ from this vector by more than the 0.01 allowed for rounding on
    // each axis.
    const FVector Expected = Weapon->WeaponMesh->GetSocketRotation(FName(TEXT("MF"))).Vector() *
                             Projectile->ProjectileMovement->InitialSpeed;
    EXPECT_TRUE(Projectile->ProjectileMovement->Velocity.Equals(Expected, 1.0e-2f));
}
