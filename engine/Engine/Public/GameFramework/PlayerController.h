// APlayerController: the controller of a human player: turns the player's input into control rotation and into
// the input bindings of its pawn, and owns the player's heads-up display.
#pragma once

#include "GameFramework/Controller.h"

class AHUD;

class ENGINE_API APlayerController : public AController
{
    DECLARE_CLASS(APlayerController, AController, CLASS_Intrinsic | CLASS_NotPlaceable, CASTCLASS_None, Engine,
                  ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit APlayerController(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(APlayerController)

    bool IsLocalPlayerController() const override { return true; }
    // Possesses the pawn, then has it bind its input (APawn::CreatePlayerInputComponent).
    void Possess(APawn* InPawn) override;
    void UnPossess() override;

    // View input of this frame, in input units; scaled by the Input*Scale factors into degrees.
    virtual void AddYawInput(float Val);
    virtual void AddPitchInput(float Val);
    virtual void AddRollInput(float Val);
    // Applies the rotation input gathered this frame to the control rotation (pitch kept within -89..89
    // degrees), turns the pawn (FaceRotation) and clears the input.
    virtual void UpdateRotation(float DeltaTime);
    // The player's per-frame work: the input system calls it once input is delivered.
    virtual void PlayerTick(float DeltaTime);

    // Replaces the player's display with a new one of NewHUDClass (none with null).
    void ClientSetHUD(TSubclassOf<AHUD> NewHUDClass);
    AHUD* GetHUD() const { return MyHUD; }

    void Destroyed() override;

    AHUD* MyHUD = nullptr;
    // The rotation input gathered this frame, in degrees.
    FRotator RotationInput;
    // Degrees per input unit.
    float InputYawScale = 2.5f;
    float InputPitchScale = -2.5f;
    float InputRollScale = 1.0f;
};

UClass* Z_Construct_UClass_APlayerController();
UClass* Z_Construct_UClass_APlayerController_NoRegister();
