// APlayerController: the controller of a human player: turns the player's input into control rotation and into
// the input bindings of its pawn, and owns the player's heads-up display.
//
// Each frame, in the world's BeforeActorTick phase (PlayerTick):
//   1. the input source, when one is set (an input script), feeds the frame's key events and axis values;
//   2. the input stack is built: the possessed pawn's input component at the bottom, then the controller's own,
//      then the components pushed with PushInputComponent (higher Priority nearer the top);
//   3. the frame's input is delivered to the stack (FPlayerInput: axis bindings, then action bindings);
//   4. the rotation input the bindings gathered (AddYawInput, AddPitchInput) turns the control rotation, and the
//      pawn faces it on the axes it follows (APawn::FaceRotation).
// This runs while the world is paused too; then only bindings with bExecuteWhenPaused are called.
#pragma once

#include "Delegates/Delegate.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerInput.h"

class AHUD;

// Feeds a player's input for one frame. Frame counts the frames of input the controller has processed: 0 for the
// first frame after the controller began play.
using FPlayerInputSource = TDelegate<void(FPlayerInput& PlayerInput, int64 Frame)>;

class ENGINE_API APlayerController : public AController
{
    DECLARE_CLASS(APlayerController, AController, CLASS_Intrinsic | CLASS_NotPlaceable, CASTCLASS_None, Engine,
                  ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit APlayerController(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(APlayerController)

    bool IsLocalPlayerController() const override { return true; }
    // Possesses the pawn, then makes its input component and has it bind its input
    // (APawn::CreatePlayerInputComponent, which calls SetupPlayerInputComponent).
    void Possess(APawn* InPawn) override;
    // Destroys the pawn's input component, then gives the pawn up.
    void UnPossess() override;

    // Takes the input mappings (FInputSettings::Get()) and makes the controller's own input component.
    void PostInitializeComponents() override;
    // Starts processing input every frame.
    void BeginPlay() override;
    void Destroyed() override;

    // Makes InputComponent (when there is none) and binds the controller's own input; subclasses add bindings.
    virtual void SetupInputComponent();

    // View input of this frame, in input units; the Input*Scale factors turn them into degrees.
    virtual void AddYawInput(float Val);
    virtual void AddPitchInput(float Val);
    virtual void AddRollInput(float Val);
    // Applies the rotation input gathered this frame to the control rotation (pitch kept within -89..89 degrees,
    // yaw wrapped into 0..360, roll into -180..180), turns the pawn (FaceRotation) and clears the input.
    virtual void UpdateRotation(float DeltaTime);
    // The player's per-frame work (see the top of this file).
    virtual void PlayerTick(float DeltaTime);
    // Steps 1 to 3 of the frame: feeds, builds the stack and delivers the input.
    void TickPlayerInput(float DeltaSeconds, bool bGamePaused);

    // The input stack, bottom first (see the top of this file).
    void BuildInputStack(TArray<UInputComponent*>& OutInputStack) const;
    // Adds a component to the input stack (above the controller's own, ordered by Priority) or removes it.
    void PushInputComponent(UInputComponent* Component);
    bool PopInputComponent(UInputComponent* Component);

    // Feeds input each frame before it is delivered (an input script's player); an unbound delegate feeds nothing.
    void SetInputSource(const FPlayerInputSource& Source) { InputSource = Source; }
    // The frames of input processed so far; the next frame's number for the input source.
    int64 GetInputFrameNumber() const { return InputFrameNumber; }

    // Pauses or resumes the world (its actors stop ticking; input still runs, for bExecuteWhenPaused bindings).
    // Returns true when the world's pause state is now bPause.
    virtual bool SetPause(bool bPause);
    bool IsPaused() const;

    // Replaces the player's display with a new one of NewHUDClass (none with null).
    void ClientSetHUD(TSubclassOf<AHUD> NewHUDClass);
    AHUD* GetHUD() const { return MyHUD; }

    AHUD* MyHUD = nullptr;
    // The player's key state and mappings.
    FPlayerInput PlayerInput;
    // The rotation input gathered this frame, in degrees.
    FRotator RotationInput;
    // Degrees per input unit.
    float InputYawScale = 2.5f;
    float InputPitchScale = -2.5f;
    float InputRollScale = 1.0f;

private:
    // Pushed components; weak, since their owners may be destroyed while they are on the stack.
    TArray<TWeakObjectPtr<UInputComponent>> CurrentInputStack;
    // Reused every frame.
    TArray<UInputComponent*> InputStackScratch;
    FPlayerInputSource InputSource;
    int64 InputFrameNumber = 0;
    int32 FrameHookHandle = 0;
};

UClass* Z_Construct_UClass_APlayerController();
UClass* Z_Construct_UClass_APlayerController_NoRegister();
