// Player input: mappings from content, delivery to the input stack, consumption, pause, control rotation and the
// pawn's movement input.
#include "FrameworkTestWorld.h"

namespace
{
const FName W(TEXT("W"));
const FName S(TEXT("S"));
const FName LeftMouseButton(TEXT("LeftMouseButton"));
const FName SpaceBar(TEXT("SpaceBar"));
const FName MouseX(TEXT("MouseX"));
const FName MouseY(TEXT("MouseY"));

using FLog = TArray<FString>;
} // namespace

// Pins down the shipped mapping file. Other tests rely on it, for example on W giving 1 and MouseY
// being turned around for "LookUp".
TEST(InputSettingsTest, DefaultContentMapsTheGamesAxesAndActions)
{
    // A separate object, so the shared settings stay as they are.
    FInputSettings Settings;
    FString Error;
    ASSERT_TRUE(Settings.LoadFromFile(GetRepositoryContentDir() + TEXT("/Config/DefaultInput.json"), Error))
        << Error.ToUtf8();
    const struct
    {
        // Compared by position, so the order of the entries in the file counts as well as their
        // content.
        const TCHAR* Axis;
        const TCHAR* Key;
        float Scale;
    } Axes[] = {
        {TEXT("MoveForward"), TEXT("W"), 1.0f}, {TEXT("MoveForward"), TEXT("S"), -1.0f},
        {TEXT("MoveRight"), TEXT("D"), 1.0f},   {TEXT("MoveRight"), TEXT("A"), -1.0f},
        {TEXT("Turn"), TEXT("MouseX"), 1.0f},   {TEXT("LookUp"), TEXT("MouseY"), -1.0f},
    };
    // Stops on a wrong count, because the loop below indexes the array up to 5.
    ASSERT_EQ(Settings.AxisMappings.Num(), 6);
    for (int32 I = 0; I < 6; ++I)
    {
        EXPECT_EQ(Settings.AxisMappings[I].AxisName, FName(Axes[I].Axis)) << I;
        EXPECT_EQ(Settings.AxisMappings[I].Key, FName(Axes[I].Key)) << I;
        EXPECT_EQ(Settings.AxisMappings[I].Scale, Axes[I].Scale) << I;
    }
    const struct
    {
        const TCHAR* Action;
        const TCHAR* Key;
    } Actions[] = {
        {TEXT("Fire"), TEXT("LeftMouseButton")},
        {TEXT("Aim"), TEXT("RightMouseButton")},
        {TEXT("Jump"), TEXT("SpaceBar")},
        {TEXT("Run"), TEXT("LeftShift")},
        {TEXT("Reload"), TEXT("R")},
    };
    // Likewise guards the loop over the five actions.
    ASSERT_EQ(Settings.ActionMappings.Num(), 5);
    for (int32 I = 0; I < 5; ++I)
    {
        EXPECT_EQ(Settings.ActionMappings[I].ActionName, FName(Actions[I].Action)) << I;
        EXPECT_EQ(Settings.ActionMappings[I].Key, FName(Actions[I].Key)) << I;
    }
}

// Each case breaks one rule of the mapping format. The expected text names the axis or action and
// the index of the entry within it, as in axes.Turn[0].key.
TEST(InputSettingsTest, BadMappingsNameTheFileThePlaceAndWhatWasExpected)
{
    const struct
    {
        const char* Text;
        const TCHAR* Message;
    } Cases[] = {
        {R"({"axes": {}})", TEXT("Input.json: version: expected 1")},
        {R"({"version": 1, "axis": {}})", TEXT("Input.json: axis: expected only the fields")},
        {R"({"version": 1, "axes": {"Turn": [{"key": "Mouse_X"}]}})",
         TEXT("Input.json: axes.Turn[0].key: expected a key name (docs/content/input-format.md lists them), found "
              "\"Mouse_X\"")},
        {R"({"version": 1, "axes": {"Turn": [{"key": "MouseX", "scale": "1"}]}})",
         TEXT("Input.json: axes.Turn[0].scale: expected a finite number from -1000000 to 1000000, found \"1\"")},
        {R"({"version": 1, "axes": {"Turn": [{"key": "MouseX", "scale": 1e39}]}})",
         TEXT("Input.json: axes.Turn[0].scale: expected a finite number from -1000000 to 1000000, found 1e+39")},
        {R"({"version": 1, "axes": {"Turn": [{"key": "MouseX", "scale": -3e38}]}})",
         TEXT("Input.json: axes.Turn[0].scale: expected a finite number from -1000000 to 1000000, found -3e+38")},
        {"{\"version\": 1,\n \"axes\": {\"Turn\": [{\"key\": \"MouseX\", \"scale\": -1e400}]}}",
         TEXT("Input.json: not valid content JSON: the number -1e400 at line 2, column 47 is too large to be read")},
        {R"({"version": 1, "axes": {"Turn": [{"key": "W"}, {"key": "W"}]}})",
         TEXT("Input.json: axes.Turn[1]: expected a key not already mapped to this axis, found {\"key\":\"W\"}")},
        {R"({"version": 1, "actions": {"Fire": ["MouseX"]}})",
         TEXT("Input.json: actions.Fire[0]: expected a button key (an analog key can only drive an axis)")},
        {R"({"version": 1, "actions": {"Fire": "LeftMouseButton"}})",
         TEXT("Input.json: actions.Fire: expected an array of key names")},
        {R"({"version": 1, "actions": {"Fire": [)", TEXT("Input.json: not valid JSON")},
    };
    for (const auto& Case : Cases)
    {
        FInputSettings Settings;
        // A mapping to lose: if a failed load cleared or added to the settings, the count below
        // would no longer be 1.
        Settings.AddActionMapping({FName(TEXT("Kept")), FName(TEXT("K"))});
        FString Error;
        EXPECT_FALSE(Settings.LoadFromText(Case.Text, TEXT("Input.json"), Error)) << Case.Text;
        EXPECT_TRUE(Error.StartsWith(Case.Message)) << Error.ToUtf8();
        // A failed load changes nothing.
        EXPECT_EQ(Settings.ActionMappings.Num(), 1);
    }
    FInputSettings Settings;
    FString Error;
    EXPECT_FALSE(Settings.LoadFromFile(TEXT("no/such/Input.json"), Error));
    // A file that cannot be opened is reported by its path alone, as there is no place inside it
    // to name.
    EXPECT_EQ(Error, FString(TEXT("no/such/Input.json: cannot be opened")));
}

using InputTest = FPlayedWorldTest;

// Plays a row of key events per frame and compares the calls they cause. Keys stay held from one
// row to the next, so the rows only make sense in order.
TEST_F(InputTest, AxesReachTheirBindingsEveryFrameThenActionsInBindingOrder)
{
    StartPlay();
    const struct
    {
        TArray<TPair<FName, EInputEvent>> Events;
        // The axis line comes first in each row and is there even at 0. In the fourth row W and S
        // are both held and cancel out, 1 - 1 = 0; once W is released, S alone gives -1. In the
        // last row the space bar goes down before the mouse button, yet "Jump" comes after "Fire",
        // because "Fire" was bound first.
        FLog Expected;
    } Frames[] = {
        {{}, {TEXT("MoveForward 0")}},
        {{{W, IE_Pressed}, {LeftMouseButton, IE_Pressed}}, {TEXT("MoveForward 1"), TEXT("Fire pressed")}},
        {{}, {TEXT("MoveForward 1")}},
        {{{S, IE_Pressed}}, {TEXT("MoveForward 0")}},
        {{{W, IE_Released}, {LeftMouseButton, IE_Released}}, {TEXT("MoveForward -1"), TEXT("Fire released")}},
        // A press of a held key is no new press; a release of a key that is up is nothing.
        {{{S, IE_Pressed}, {W, IE_Released}}, {TEXT("MoveForward -1")}},
        // Pressed and released within one frame: both events, no axis value.
        {{{S, IE_Released},
          {SpaceBar, IE_Pressed},
          {SpaceBar, IE_Released},
          {LeftMouseButton, IE_Pressed},
          {LeftMouseButton, IE_Released}},
         {TEXT("MoveForward 0"), TEXT("Fire pressed"), TEXT("Fire released"), TEXT("Jump pressed")}},
    };
    int32 Frame = 0;
    for (const auto& Case : Frames)
    {
        for (const auto& Event : Case.Events)
        {
            // True means the key and event were accepted, not that they changed anything: the
            // repeated press of S and the second release of W return true as well.
            EXPECT_TRUE(Player->PlayerInput.InputKey(Event.Key, Event.Value));
        }
        Step();
        EXPECT_EQ(TakeLog(), Case.Expected) << "frame " << Frame;
        ++Frame;
    }
}

// Bad input is turned away when it is sent, with false as the answer, and must leave no trace in
// the next frame.
TEST_F(InputTest, UnknownAndAnalogKeysAreRefusedAsButtons)
{
    StartPlay();
    EXPECT_FALSE(Player->PlayerInput.InputKey(FName(TEXT("NoSuchKey")), IE_Pressed));
    EXPECT_FALSE(Player->PlayerInput.InputKey(MouseX, IE_Pressed));
    // Only presses and releases are taken; a repeat is refused even for a known button.
    EXPECT_FALSE(Player->PlayerInput.InputKey(W, IE_Repeat));
    EXPECT_FALSE(Player->PlayerInput.InputAxis(W, 1.0f));
    // Were a NaN let through, it would spread into the control rotation and stay there.
    EXPECT_FALSE(Player->PlayerInput.InputAxis(MouseX, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(Player->PlayerInput.InputAxis(MouseX, std::numeric_limits<float>::infinity()));
    Step();
    EXPECT_EQ(TakeLog(), FLog({TEXT("MoveForward 0")}));
    // The yaw is still the 90 degrees of the player start, so none of the refused axis values
    // turned the view.
    EXPECT_EQ(Player->GetControlRotation(), FRotator(0.0f, 90.0f, 0.0f));
}

TEST_F(InputTest, ConsumedInputDoesNotReachTheComponentsBelow)
{
    StartPlay();
    // The controller's own component sits above the pawn's.
    UInputComponent* ControllerInput = Player->InputComponent;
    ASSERT_NE(ControllerInput, nullptr);
    // The handlers belong to the character even though the bindings sit on the controller's
    // component, so both components write to one log and their order can be compared. Bindings
    // consume their input unless told otherwise, as this one does.
    ControllerInput->BindAction(FName(TEXT("Fire")), IE_Pressed, Character, &AInputTestCharacter::RecordControllerFire);
    ControllerInput->BindAxis(FName(TEXT("MoveForward")), Character, &AInputTestCharacter::RecordControllerForward)
        .bConsumeInput = false;

    Player->PlayerInput.InputKey(W, IE_Pressed);
    Player->PlayerInput.InputKey(LeftMouseButton, IE_Pressed);
    Step();
    // The axis was not consumed and reaches both; the action was, and so did its release next frame.
    EXPECT_EQ(TakeLog(), FLog({TEXT("Controller MoveForward 1"), TEXT("MoveForward 1"), TEXT("Controller Fire")}));
    Player->PlayerInput.InputKey(LeftMouseButton, IE_Released);
    Step();
    EXPECT_EQ(TakeLog(), FLog({TEXT("Controller MoveForward 1"), TEXT("MoveForward 1")}));

    // Consuming the axis hides W from the pawn, whose axis then reads 0; not consuming the action lets it through.
    ControllerInput->ClearAxisBindings();
    // Both kinds are cleared, so the new bindings, with the consume settings swapped, are the only
    // ones. W is still held from before and needs no new press.
    ControllerInput->ClearActionBindings();
    ControllerInput->BindAxis(FName(TEXT("MoveForward")), Character, &AInputTestCharacter::RecordControllerForward);
    ControllerInput->BindAction(FName(TEXT("Fire")), IE_Pressed, Character, &AInputTestCharacter::RecordControllerFire)
        .bConsumeInput = false;
    // The button was released in the frame before, so this counts as a new press.
    Player->PlayerInput.InputKey(LeftMouseButton, IE_Pressed);
    Step();
    EXPECT_EQ(TakeLog(), FLog({TEXT("Controller MoveForward 1"), TEXT("MoveForward 0"), TEXT("Controller Fire"),
                               TEXT("Fire pressed")}));

    // A pushed component that blocks input hides everything from the stack below it.
    UInputComponent* Blocker = NewObject<UInputComponent>(Player);
    Blocker->bBlockInput = true;
    Player->PushInputComponent(Blocker);
    Step();
    EXPECT_EQ(TakeLog(), FLog());
    // Returns true because the component was on the stack. The stack below it must work again at
    // once.
    EXPECT_TRUE(Player->PopInputComponent(Blocker));
    Step();
    // The mouse button is still down, but a held button is no new press, so "Fire" stays silent.
    EXPECT_EQ(TakeLog(), FLog({TEXT("Controller MoveForward 1"), TEXT("MoveForward 0")}));
}

TEST_F(InputTest, PausedWorldRunsOnlyBindingsThatExecuteWhenPaused)
{
    StartPlay();
    // Counts its ticks, to show that the world stands still during the pause and moves on after
    // it.
    ATestActor* Ticker = Spawn<ATestActor>();
    // The character's "Jump" binding (its third action binding) runs while paused.
    Character->SetupComponent->GetActionBinding(2).bExecuteWhenPaused = true;
    ASSERT_TRUE(Player->SetPause(true));
    EXPECT_TRUE(Player->IsPaused());
    const float TimeAtPause = World->GetTimeSeconds();

    // One input for each kind of binding: an axis, an action that stops in a pause, one that runs
    // in it, and the view. Only the third may have an effect.
    Player->PlayerInput.InputKey(W, IE_Pressed);
    Player->PlayerInput.InputKey(LeftMouseButton, IE_Pressed);
    Player->PlayerInput.InputKey(SpaceBar, IE_Pressed);
    Player->PlayerInput.InputAxis(MouseX, 4.0f);
    Step(2);
    // Two frames but one line: the press is delivered in the first and is no longer new in the
    // second. "MoveForward" is missing altogether, where a running world would log it even at 0.
    EXPECT_EQ(TakeLog(), FLog({TEXT("Jump pressed")}));
    EXPECT_EQ(Ticker->TickCalls, 0);
    EXPECT_EQ(World->GetTimeSeconds(), TimeAtPause);
    // MouseX 4 would have turned the view by 10 degrees to 100.
    EXPECT_EQ(Player->GetControlRotation().Yaw, 90.0f);

    // The presses made while paused were not delivered and do not come back; the held key still counts.
    ASSERT_TRUE(Player->SetPause(false));
    Step();
    // W is still down and reads 1 at once. The press of "Fire" is lost although its button is held
    // too, since an action needs a new press.
    EXPECT_EQ(TakeLog(), FLog({TEXT("MoveForward 1")}));
    // Just the one frame after the pause; the two paused frames gave no tick.
    EXPECT_EQ(Ticker->TickCalls, 1);
}

// Follows the view through a chain of mouse movements. Each row starts where the last one ended,
// so the expected angles are running totals.
TEST_F(InputTest, ViewInputTurnsTheControlRotationAndThePawnFollowsOnlyInYaw)
{
    StartPlay(FVector::ZeroVector, 0.0f);
    // Turn 4 per frame is 10 degrees of yaw (2.5 degrees per unit); LookUp is MouseY times -1, and the pitch
    // scale is -2.5, so MouseY 10 is 25 degrees of pitch up.
    const struct
    {
        float MouseXValue;
        float MouseYValue;
        int32 Frames;
        // Yaw and pitch after the last frame of the row. The yaw is kept from 0 up to 360 and the
        // pitch from -89 to 89. In the sixth row 89 - 250 = -161 is held at -89, and the last row
        // climbs from there by 2 times 10 to -69. It would end elsewhere if the part beyond the
        // limit were remembered.
        float Yaw;
        float Pitch;
    } Cases[] = {
        {4.0f, 0.0f, 9, 90.0f, 0.0f},       {4.0f, 0.0f, 28, 10.0f, 0.0f}, // 370 wraps to 10
        {-4.0f, 0.0f, 2, 350.0f, 0.0f},                                    // -10 wraps to 350
        {0.0f, 10.0f, 3, 350.0f, 75.0f},                                   // up
        {0.0f, 10.0f, 1, 350.0f, 89.0f},                                   // 100 is held at 89
        {0.0f, -100.0f, 1, 350.0f, -89.0f},                                // down past -89
        {0.0f, 4.0f, 2, 350.0f, -69.0f},
    };
    for (const auto& Case : Cases)
    {
        for (int32 I = 0; I < Case.Frames; ++I)
        {
            // Sent again before each step, because a mouse value counts for one frame only, unlike
            // a held key.
            Player->PlayerInput.InputAxis(MouseX, Case.MouseXValue);
            Player->PlayerInput.InputAxis(MouseY, Case.MouseYValue);
            Step();
        }
        const FRotator Control = Player->GetControlRotation();
        EXPECT_NEAR(Control.Yaw, Case.Yaw, 1.0e-3f);
        EXPECT_NEAR(Control.Pitch, Case.Pitch, 1.0e-3f);
        EXPECT_EQ(Control.Roll, 0.0f);
        // The character turns with the controller's yaw, never its pitch.
        const FRotator Facing = Character->GetActorRotation();
        // Brings the facing into the 0 to 360 range that the table uses, so that -10 and 350
        // compare as the same direction.
        EXPECT_NEAR(FRotator::ClampAxis(Facing.Yaw), Case.Yaw, 1.0e-3f);
        EXPECT_NEAR(Facing.Pitch, 0.0f, 1.0e-3f);
        EXPECT_EQ(Character->GetControlRotation(), Control);
    }

    // A pawn that does not use the controller's yaw keeps facing as it did.
    Character->bUseControllerRotationYaw = false;
    Player->PlayerInput.InputAxis(MouseX, 4.0f);
    Step();
    // The controller turns on from 350 by 10 degrees, and 360 wraps to 0, while the character
    // stays at 350.
    EXPECT_NEAR(Player->GetControlRotation().Yaw, 0.0f, 1.0e-3f);
    EXPECT_NEAR(FRotator::ClampAxis(Character->GetActorRotation().Yaw), 350.0f, 1.0e-3f);
}

TEST_F(InputTest, MovementInputSumsUntilConsumedAndNeedsAControllerOrForce)
{
    StartPlay();
    // Empties whatever is pending from the start of play, so the sums below start at zero.
    Character->ConsumeMovementInputVector();
    Character->AddMovementInput(FVector(1.0f, 0.0f, 0.0f), 0.5f);
    // The scale is not held to the range from -1 to 1: -2 goes into the sum in full.
    Character->AddMovementInput(FVector(0.0f, 1.0f, 0.0f), -2.0f);
    EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector(0.5f, -2.0f, 0.0f));
    EXPECT_EQ(Character->ConsumeMovementInputVector(), FVector(0.5f, -2.0f, 0.0f));
    EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector::ZeroVector);
    // Consuming moves the sum here, so it can still be read after the pending vector is back to
    // zero.
    EXPECT_EQ(Character->GetLastMovementInputVector(), FVector(0.5f, -2.0f, 0.0f));

    Player->UnPossess();
    // Without a controller the input is dropped, not saved for later.
    Character->AddMovementInput(FVector(1.0f, 0.0f, 0.0f), 1.0f);
    EXPECT_EQ(Character->GetPendingMovementInputVector(), FVector::ZeroVector);
    // The last argument forces the input through even with no controller.
    Character->AddMovementInput(FVector(0.0f, 0.0f, 1.0f), 3.0f, true);
    EXPECT_EQ(Character->ConsumeMovementInputVector(), FVector(0.0f, 0.0f, 3.0f));
}

TEST_F(InputTest, ViewInputReachesOnlyAPlayerController)
{
    StartPlay();
    Player->UnPossess();
    // A plain controller, not a player controller, so it has no view input to add to.
    AController* Other = Spawn<AController>(FVector::ZeroVector, AController::StaticClass());
    Other->Possess(Character);
    const FRotator Before = Other->GetControlRotation();
    // Called directly, because a pawn held by a plain controller has no input component whose
    // bindings could do it.
    Character->AddControllerYawInput(10.0f);
    Character->AddControllerPitchInput(10.0f);
    Step();
    EXPECT_EQ(Other->GetControlRotation(), Before);
    // The former player must not receive the input either, though it was the last to hold this
    // character.
    EXPECT_EQ(Player->RotationInput, FRotator::ZeroRotator);
}
