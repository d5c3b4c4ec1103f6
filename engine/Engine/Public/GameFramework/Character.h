// ACharacter: a walking pawn with a capsule root (its collision), a skeletal mesh and a character movement.
#pragma once

#include "GameFramework/Pawn.h"

class UCapsuleComponent;
class USkeletalMeshComponent;
class UCharacterMovementComponent;

class ENGINE_API ACharacter : public APawn
{
    DECLARE_CLASS(ACharacter, APawn, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit ACharacter(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ACharacter)

    // The names of the inherited default subobjects.
    static constexpr const TCHAR* CapsuleComponentName = TEXT("CollisionCylinder");
    static constexpr const TCHAR* MeshComponentName = TEXT("CharacterMesh0");
    static constexpr const TCHAR* CharacterMovementComponentName = TEXT("CharMoveComp");

    UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
    USkeletalMeshComponent* GetMesh() const { return Mesh; }
    UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
    UPawnMovementComponent* GetMovementComponent() const override;
    FVector GetNavAgentLocation() const override;

    // The base input setup: a fatal check that an input component is given.
    void SetupPlayerInputComponent(UInputComponent* InInputComponent) override;

    // Requests a jump (bPressedJump); the character movement jumps when it can.
    virtual void Jump();
    virtual void StopJumping();
    virtual bool CanJump() const;

    // The jump request: while set, the character movement jumps when it can.
    bool bPressedJump = false;

    UCapsuleComponent* CapsuleComponent = nullptr;
    USkeletalMeshComponent* Mesh = nullptr;
    UCharacterMovementComponent* CharacterMovement = nullptr;
};

UClass* Z_Construct_UClass_ACharacter();
UClass* Z_Construct_UClass_ACharacter_NoRegister();
