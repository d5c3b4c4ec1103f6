// The player character: its input table, the keys reaching the character's actions, walking along the view,
// jumping at a stamina cost, the greeting, and the shot from the fire button to the damage.
#include "TrelkTestWorld.h"

#include <cmath>
#include <limits>

namespace
{
// Sends input to the played character at different depths and checks the state it leaves. Press
// and Release go through the key mappings and take effect in a following Step, which also runs the
// world. Jump and MovementOf dispatch straight to the input component with no frame between, so no
// regeneration or movement blurs the exact numbers. StartPlay has to come before any use of
// Character or Player.
class TrelkMainCharacterTest : public FTrelkPlayedWorldTest
{
protected:
    void Jump() { Character->InputComponent->DispatchAction(FName(TEXT("Jump")), IE_Pressed); }
    // The movement input that one delivery of the axis adds.
    FVector MovementOf(const TCHAR* Axis, float Value)
    {
        // Drops whatever input is still pending, so the vector returned below holds this one
        // delivery and nothing from an earlier case.
        Character->ConsumeMovementInputVector();
        Character->InputComponent->DispatchAxis(FName(Axis), Value);
        return Character->ConsumeMovementInputVector();
    }
};
} // namespace

TEST_F(TrelkMainCharacterTest, TheInputTableBindsFourAxesAndNineActionsInOrder)
{
    StartPlay();
    UInputComponent* Input = Character->InputComponent;
    ASSERT_NE(Input, nullptr);

    const TCHAR* const Axes[] = {TEXT("MoveForward"), TEXT("MoveRight"), TEXT("Turn"), TEXT("LookUp")};
    // A fatal check, because the loop indexes the bindings up to this count. The position in the
    // table matters as well as the name.
    ASSERT_EQ(Input->GetAxisBindings().Num(), 4);
    for (int32 I = 0; I < 4; ++I)
    {
        const FInputAxisBinding& Binding = Input->GetAxisBindings()[I];
        EXPECT_EQ(Binding.AxisName, FName(Axes[I]));
        EXPECT_TRUE(Binding.AxisDelegate.IsBoundToObject(Character));
        EXPECT_TRUE(Binding.bConsumeInput);
        EXPECT_FALSE(Binding.bExecuteWhenPaused);
    }

    // Four actions come as a press and release pair and Reload as a press alone, which makes the
    // nine. Each row is compared with the binding at the same index.
    const struct
    {
        const TCHAR* Name;
        EInputEvent Event;
    } Actions[] = {{TEXT("Fire"), IE_Pressed}, {TEXT("Fire"), IE_Released}, {TEXT("Aim"), IE_Pressed},
                   {TEXT("Aim"), IE_Released}, {TEXT("Jump"), IE_Pressed},  {TEXT("Jump"), IE_Released},
                   {TEXT("Run"), IE_Pressed},  {TEXT("Run"), IE_Released},  {TEXT("Reload"), IE_Pressed}};
    ASSERT_EQ(Input->GetNumActionBindings(), 9);
    for (int32 I = 0; I < 9; ++I)
    {
        const FInputActionBinding& Binding = Input->GetActionBinding(I);
        EXPECT_EQ(Binding.ActionName, FName(Actions[I].Name)) << I;
        EXPECT_EQ(Binding.KeyEvent, Actions[I].Event) << I;
        EXPECT_TRUE(Binding.ActionDelegate.IsBoundToObject(Character));
        EXPECT_TRUE(Binding.bConsumeInput);
        EXPECT_FALSE(Binding.bExecuteWhenPaused);
    }
}

TEST_F(TrelkMainCharacterTest, KeysReachTheCharactersActionsAndReleasesTheStopsEvenAfterARefusal)
{
    StartPlay();
    ATrelkWeapon* Weapon = Character->CurrentWeapon;
    ASSERT_NE(Weapon, nullptr);

    Press(TEXT("RightMouseButton"));
    Step();
    EXPECT_TRUE(Character->bIsAiming);
    EXPECT_TRUE(Character->IsTargeting());
    EXPECT_EQ(Character->Camera1P->FieldOfView, 35.0f);

    // A sprint ends the aim.
    Press(TEXT("LeftShift"));
    Step();
    EXPECT_TRUE(Character->bIsRunning);
    EXPECT_FALSE(Character->IsTargeting());
    EXPECT_EQ(Character->GetCharacterMovement()->MaxWalkSpeed, 850.0f);
    Release(TEXT("RightMouseButton"));
    Release(TEXT("LeftShift"));
    Step();
    EXPECT_FALSE(Character->bIsRunning);
    EXPECT_EQ(Character->GetCharacterMovement()->MaxWalkSpeed, 450.0f);

    Press(TEXT("LeftMouseButton"));
    Step();
    EXPECT_TRUE(Character->bIsFiring);
    EXPECT_EQ(Weapon->GetClip(), 29);
    Release(TEXT("LeftMouseButton"));
    Step();
    EXPECT_FALSE(Character->bIsFiring);
    EXPECT_FALSE(Weapon->bWantsToFire);

    // The reload key has no release binding: the reload ends by itself.
    Press(TEXT("R"));
    Step();
    EXPECT_TRUE(Character->bIsReloading);
    // The clip is full again in the very frame of the press, while bIsReloading stays true beyond
    // it. The rounds and the reloading state therefore do not change together.
    EXPECT_EQ(Weapon->GetClip(), 30);
    EXPECT_EQ(Weapon->GetActualAmmo(), 30);
    Release(TEXT("R"));
    Step();
    EXPECT_TRUE(Character->bIsReloading);

    // Refused while reloading, but the release still calls the stop.
    Press(TEXT("LeftMouseButton"));
    Step();
    EXPECT_FALSE(Character->bIsFiring);
    // Raised by hand because the press was refused. With the flag already false, the last check
    // would pass even if the release never reached the weapon.
    Weapon->bWantsToFire = true;
    Release(TEXT("LeftMouseButton"));
    Step();
    EXPECT_FALSE(Weapon->bWantsToFire);
}

TEST_F(TrelkMainCharacterTest, TheMouseTurnsAndPitchesTheView)
{
    StartPlay();
    // Starting from zero makes the expected angles absolute: 2 units of MouseX give 2 * 2.5 = 5
    // degrees of yaw, and 1 unit of MouseY gives 2.5 of pitch.
    Player->SetControlRotation(FRotator::ZeroRotator);
    // With the default mappings and the controller's scales, 2.5 degrees per unit; moving the mouse up looks up.
    Player->PlayerInput.InputAxis(FName(TEXT("MouseX")), 2.0f);
    Player->PlayerInput.InputAxis(FName(TEXT("MouseY")), 1.0f);
    Step();
    EXPECT_FLOAT_EQ(Player->GetControlRotation().Yaw, 5.0f);
    EXPECT_FLOAT_EQ(Player->GetControlRotation().Pitch, 2.5f);
}

TEST_F(TrelkMainCharacterTest, JumpPressesSpendAFifthOfStaminaUntilTooLittleIsLeft)
{
    StartPlay();
    // The last value is not zero because each step subtracts the double 0.2 and rounds back to
    // float. The fourth press leaves about 0.2000000328, still enough for a fifth, which leaves
    // the 3.278e-8 listed here.
    const float Expected[] = {0.8f, 0.6f, 0.4f, 0.2f, 3.27825553e-8f};
    for (const float After : Expected)
    {
        // Cleared before each press, so that the check below sees the flag raised by this press
        // and not by the one before.
        Character->bPressedJump = false;
        Jump();
        EXPECT_TRUE(Character->bPressedJump);
        EXPECT_FLOAT_EQ(Character->Stamina, After);
    }
    Character->bPressedJump = false;
    Jump();
    EXPECT_FALSE(Character->bPressedJump);
    EXPECT_FLOAT_EQ(Character->Stamina, 3.27825553e-8f);

    // The single-precision value nearest 0.2 is not below the double 0.2.
    Character->Stamina = 0.2f;
    Jump();
    EXPECT_TRUE(Character->bPressedJump);
    // 0.2f is about 0.20000000298, so taking away the double 0.2 leaves roughly 3e-9.
    EXPECT_LT(Character->Stamina, 1.0e-8f);
    Character->InputComponent->DispatchAction(FName(TEXT("Jump")), IE_Released);
    EXPECT_FALSE(Character->bPressedJump);
}

TEST_F(TrelkMainCharacterTest, AJumpPressWhileDeadOrInTheAirStillSpendsStamina)
{
    StartPlay();
    Character->bIsDead = true;
    // Neither state holds the press back: the flag goes up and stamina falls from 1.0 to 0.8. No
    // frame is stepped, so only the request is checked here, not whether the character rises.
    Character->GetCharacterMovement()->SetMovementMode(MOVE_Falling);
    Jump();
    EXPECT_TRUE(Character->bPressedJump);
    EXPECT_FLOAT_EQ(Character->Stamina, 0.8f);
}

TEST_F(TrelkMainCharacterTest, TheJumpKeyLiftsTheCharacterOffTheFloor)
{
    StartPlay();
    // Gives the character time to settle before its height is read, so that the rise measured
    // below comes from the jump.
    Step(10);
    const float StartZ = Character->GetActorLocation().Z;
    Press(TEXT("SpaceBar"));
    Step(10);
    EXPECT_GT(Character->GetActorLocation().Z, StartZ + 10.0f);
    // Spent on the press, then regained in each of the ten frames.
    EXPECT_NEAR(Character->Stamina, 0.81f, 1.0e-5f);
}

TEST_F(TrelkMainCharacterTest, WalkingFollowsTheControlRotationLevelOnTheGroundAndAlongTheViewInFlight)
{
    StartPlay();
    struct FCase
    {
        const TCHAR* Axis;
        FRotator Control;
        EMovementMode Mode;
        float Value;
        FVector Expected;
    };
    // Sine and cosine of 45 degrees, about 0.7071. Yaw 90 faces +Y, so flying forward at pitch -45
    // gives (0, H, -H), while walking or falling drops the pitch and keeps the full length, (0, 1,
    // 0).
    const float H = std::sqrt(0.5f);
    const FCase Cases[] = {
        {TEXT("MoveForward"), FRotator(-45.0f, 90.0f, 0.0f), MOVE_Walking, 1.0f, FVector(0.0f, 1.0f, 0.0f)},
        {TEXT("MoveForward"), FRotator(-45.0f, 90.0f, 0.0f), MOVE_Falling, 1.0f, FVector(0.0f, 1.0f, 0.0f)},
        {TEXT("MoveForward"), FRotator(-45.0f, 90.0f, 0.0f), MOVE_Flying, 1.0f, FVector(0.0f, H, -H)},
        {TEXT("MoveForward"), FRotator(0.0f, 0.0f, 0.0f), MOVE_Walking, -0.5f, FVector(-0.5f, 0.0f, 0.0f)},
        {TEXT("MoveRight"), FRotator(60.0f, 0.0f, 0.0f), MOVE_Walking, 1.0f, FVector(0.0f, 1.0f, 0.0f)},
        {TEXT("MoveRight"), FRotator(-30.0f, 0.0f, 0.0f), MOVE_Flying, 1.0f, FVector(0.0f, 1.0f, 0.0f)},
        {TEXT("MoveRight"), FRotator(0.0f, 90.0f, 0.0f), MOVE_Walking, 2.0f, FVector(-2.0f, 0.0f, 0.0f)},
        {TEXT("MoveForward"), FRotator(0.0f, 0.0f, 0.0f), MOVE_Walking, 0.0f, FVector::ZeroVector},
        {TEXT("MoveRight"), FRotator(0.0f, 0.0f, 0.0f), MOVE_Walking, 0.0f, FVector::ZeroVector},
        {TEXT("MoveForward"), FRotator(0.0f, 0.0f, 0.0f), MOVE_Walking, std::numeric_limits<float>::quiet_NaN(),
         FVector::ZeroVector},
    };
    // The mode and control rotation are set before the axis is delivered, since both decide the
    // direction. The value scales the result without a clamp to 1: MoveRight of 2 at yaw 90 gives
    // (-2, 0, 0). Zero and NaN both add nothing.
    for (const FCase& Case : Cases)
    {
        Player->SetControlRotation(Case.Control);
        Character->GetCharacterMovement()->SetMovementMode(Case.Mode);
        const FVector Moved = MovementOf(Case.Axis, Case.Value);
        EXPECT_TRUE(Moved.Equals(Case.Expected, 1.0e-5f))
            << FString(Case.Axis).ToUtf8() << " " << Case.Value << " at " << Case.Control.ToString().ToUtf8() << ": "
            << Moved.ToString().ToUtf8();
    }
}

TEST_F(TrelkMainCharacterTest, WithoutAControllerTheMovementFunctionsAddNothing)
{
    StartPlay();
    ATrelkMainCharacter* Unpossessed =
        Cast<ATrelkMainCharacter>(SpawnCharacter(ATrelkMainCharacter::StaticClass(), nullptr, FVector(500, 0, 100)));
    ASSERT_NE(Unpossessed, nullptr);
    for (const TCHAR* Name : {TEXT("MoveForward"), TEXT("MoveRight")})
    {
        // The same parameter block is handed to MoveRight too, so both functions must go on taking
        // a single float.
        TrelkMainCharacter_eventMoveForward_Parms Parms{1.0f};
        Unpossessed->ProcessEvent(Unpossessed->FindFunctionChecked(FName(Name)), &Parms);
        EXPECT_EQ(Unpossessed->GetPendingMovementInputVector(), FVector::ZeroVector) << FString(Name).ToUtf8();
    }
}

TEST_F(TrelkMainCharacterTest, TheGreetingShowsInOpaqueBlueForFiveSecondsWhenPlayBegins)
{
    StartPlay();
    const TArray<FScreenMessageString>& Messages = GEngine->GetOnScreenDebugMessages();
    ASSERT_EQ(Messages.Num(), 1);
    EXPECT_EQ(Messages[0].ScreenMessage, TEXT("We are using TrelkCharacter!"));
    EXPECT_EQ(Messages[0].Key, -1);
    EXPECT_EQ(Messages[0].TimeToDisplay, 5.0f);
    EXPECT_EQ(Messages[0].DisplayColor, FColor(0, 0, 255, 255));
    // 49 frames of 0.1 s make 4.9 s, just short of the five; two more make 5.1 s. Neither check
    // falls on the limit itself, where rounding could decide.
    Step(49, 0.1f);
    EXPECT_EQ(GEngine->GetOnScreenDebugMessages().Num(), 1);
    Step(2, 0.1f);
    EXPECT_EQ(GEngine->GetOnScreenDebugMessages().Num(), 0);
}

TEST_F(TrelkMainCharacterTest, NoGreetingShowsWhileOnScreenMessagesAreOff)
{
    // Has to be off before StartPlay, because the greeting is raised as play begins. The flag
    // belongs to the global engine object, so it is switched back on afterwards.
    GEngine->bEnableOnScreenDebugMessages = false;
    StartPlay();
    GEngine->bEnableOnScreenDebugMessages = true;
    EXPECT_EQ(GEngine->GetOnScreenDebugMessages().Num(), 0);
}

// The whole way of a shot: the fire key's binding, the character's tick, the weapon's limiter, the spawn at the
// muzzle, the projectile's flight, its hit event by name and the damage rule. Six hits of 0.2 kill; the dead
// character's collision is off, so later shots fly past it into the wall behind.
TEST_F(TrelkMainCharacterTest, HoldingFireShootsAnAimedTargetToDeathWithSixHits)
{
    StartPlay();
    ATrelkCharacter* Target = SpawnCharacter(LoadFixtureClass(TestCharacterPath), nullptr,
                                             FVector(600.0f, 0.0f, StandingHeight), FRotator(0.0f, 180.0f, 0.0f));
    SpawnBlock(FVector(1500.0f, 0.0f, 300.0f), FVector(20.0f, 2000.0f, 300.0f));
    Step(5);

    Press(TEXT("RightMouseButton"));
    Step();
    Press(TEXT("LeftMouseButton"));
    int32 Shots = 0;
    int32 Hits = 0;
    float LastHealth = Target->health;
    // Ends at ten shots; the 120 frames only keep the loop finite if firing stalls. Ten shots also
    // stay well within a clip of 30, since a refill would make the clip difference below negative.
    for (int32 Frame = 0; Frame < 120 && Shots < 10; ++Frame)
    {
        const int32 Clip = Character->CurrentWeapon->GetClip();
        Step();
        Shots += Clip - Character->CurrentWeapon->GetClip();
        // Hits are seen as drops in health between frames, so two landing in the same frame would
        // count as one.
        if (Target->health < LastHealth)
        {
            ++Hits;
            LastHealth = Target->health;
            EXPECT_EQ(Target->bIsDead, Hits == 6) << "after hit " << Hits;
        }
    }
    Release(TEXT("LeftMouseButton"));
    // Lets the shots still in flight reach the target or the wall, so that no projectile is left
    // to count.
    Step(5);
    EXPECT_EQ(Shots, 10);
    EXPECT_EQ(Hits, 6);
    EXPECT_TRUE(Target->bIsDead);
    // Five hits leave 2.98e-8 rather than zero, which is still alive, so a sixth is needed. Health
    // is not clamped and ends near -0.2.
    EXPECT_FLOAT_EQ(Target->health, 2.98023224e-8f - 0.2f);
    EXPECT_EQ(CountActors(ATrelkProjectile::StaticClass()), 0);
}
