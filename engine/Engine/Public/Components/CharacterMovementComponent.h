// UCharacterMovementComponent: walking, falling, flying and swimming of a character's capsule, driven by the pawn's
// movement input and its jump request. The movement itself runs in TickComponent.
#pragma once

#include "Components/PawnMovementComponent.h"

class ACharacter;

class ENGINE_API UCharacterMovementComponent : public UPawnMovementComponent
{
    DECLARE_CLASS(UCharacterMovementComponent, UPawnMovementComponent, CLASS_Intrinsic, CASTCLASS_None, Engine,
                  ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UCharacterMovementComponent)

    ACharacter* GetCharacterOwner() const;
    virtual void SetMovementMode(EMovementMode NewMovementMode);
    EMovementMode GetMovementMode() const { return static_cast<EMovementMode>(MovementMode); }

    bool IsMovingOnGround() const override { return MovementMode == MOVE_Walking; }
    bool IsFalling() const override { return MovementMode == MOVE_Falling; }
    bool IsFlying() const override { return MovementMode == MOVE_Flying; }
    bool IsSwimming() const override { return MovementMode == MOVE_Swimming; }
    float GetMaxSpeed() const override;
    // Starts a jump when the character can jump (walking); returns true when it did.
    virtual bool DoJump();
    virtual bool CanAttemptJump() const;

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // The current mode (EMovementMode).
    uint8 MovementMode = MOVE_Walking;
    // Units per second.
    float MaxWalkSpeed = 600.0f;
    float MaxWalkSpeedCrouched = 300.0f;
    float MaxSwimSpeed = 300.0f;
    float MaxFlySpeed = 600.0f;
    // Units per second squared.
    float MaxAcceleration = 2048.0f;
    float BrakingDecelerationWalking = 2048.0f;
    float BrakingDecelerationFalling = 0.0f;
    float GroundFriction = 8.0f;
    // Upward speed at the start of a jump, units per second.
    float JumpZVelocity = 420.0f;
    // Fraction of the lateral acceleration available in the air.
    float AirControl = 0.05f;
    // Multiplies the world's gravity (-980 units per second squared).
    float GravityScale = 1.0f;
    // Highest step the character walks up, in units.
    float MaxStepHeight = 45.0f;
    // Steepest walkable floor: the cosine of its angle from horizontal (0.71: 45 degrees).
    float WalkableFloorZ = 0.71f;
    bool bOrientRotationToMovement = false;
};

UClass* Z_Construct_UClass_UCharacterMovementComponent();
UClass* Z_Construct_UClass_UCharacterMovementComponent_NoRegister();
