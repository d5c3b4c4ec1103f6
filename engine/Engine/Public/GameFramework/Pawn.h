// APawn: an actor that a controller (a player or an AI) possesses and drives: movement input, view rotation.
#pragma once

#include "AI/Navigation/NavAgentInterface.h"
#include "GameFramework/Actor.h"

class AController;
class UInputComponent;
class UPawnMovementComponent;

class ENGINE_API APawn : public AActor, public INavAgentInterface
{
    DECLARE_CLASS(APawn, AActor, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit APawn(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(APawn)

    // Binds the pawn's input; called when a player takes control of the pawn, with the input component made for
    // it.
    virtual void SetupPlayerInputComponent(UInputComponent* InInputComponent) {}
    // Makes the pawn's InputComponent (when it has none) and binds it through SetupPlayerInputComponent.
    void CreatePlayerInputComponent();
    void DestroyPlayerInputComponent();

    virtual void PossessedBy(AController* NewController);
    virtual void UnPossessed();
    AController* GetController() const { return Controller; }
    bool IsControlled() const { return Controller != nullptr; }
    // Spawns an AIControllerClass controller to possess the pawn, when it has none. The controller possesses the
    // pawn before it begins play (its construction is finished after the possession).
    virtual void SpawnDefaultController();
    // A pawn with an AIControllerClass (placed or spawned) is possessed by a new controller of that class here:
    // once its components are set up, before it or its controller begins play.
    void PostInitializeComponents() override;

    // Rotation input for the player controller that possesses the pawn (in input units; its Input*Scale turn them
    // into degrees, applied once per frame); nothing for other controllers.
    virtual void AddControllerYawInput(float Val);
    virtual void AddControllerPitchInput(float Val);
    virtual void AddControllerRollInput(float Val);
    // Adds to the movement input of this frame: WorldDirection times ScaleValue (summed, not normalised). Ignored
    // without a controller unless bForce. The player's input adds to it in the frame's BeforeActorTick phase and
    // AI path following in its controller's tick.
    virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
    // The movement input added since it was last consumed.
    FVector GetPendingMovementInputVector() const { return ControlInputVector; }
    // The input the last ConsumeMovementInputVector returned.
    FVector GetLastMovementInputVector() const { return LastControlInputVector; }
    // Returns the pending movement input and clears it: the pawn's movement component calls this once per frame,
    // in its tick, and moves by the result.
    FVector ConsumeMovementInputVector();
    virtual UPawnMovementComponent* GetMovementComponent() const;

    // The controller's control rotation, or zero without a controller.
    FRotator GetControlRotation() const;
    virtual FRotator GetViewRotation() const;
    // The eye point: the actor location raised by BaseEyeHeight.
    virtual FVector GetPawnViewLocation() const;
    // Turns the pawn to the control rotation on the axes selected by bUseControllerRotation*.
    virtual void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.0f);
    // Brings the cameras that follow the control rotation in step with it.
    void OnControlRotationChanged();

    UObject* _getUObject() const override { return const_cast<APawn*>(this); }
    // The actor location (a character's: the bottom of its capsule).
    FVector GetNavAgentLocation() const override;

    // The controller that possesses the pawn, or null.
    AController* Controller = nullptr;
    // Height of the eyes above the actor's location, in world units.
    float BaseEyeHeight = 64.0f;
    // The controller class that SpawnDefaultController makes.
    TSubclassOf<AController> AIControllerClass;
    bool bUseControllerRotationPitch = false;
    bool bUseControllerRotationYaw = true;
    bool bUseControllerRotationRoll = false;

private:
    FVector ControlInputVector;
    FVector LastControlInputVector;

    friend class UPawnMovementComponent;
};

UClass* Z_Construct_UClass_APawn();
UClass* Z_Construct_UClass_APawn_NoRegister();
