// UPawnMovementComponent: a movement that reads its pawn's pending movement input.
#pragma once

#include "Components/MovementComponent.h"

class APawn;

class ENGINE_API UPawnMovementComponent : public UMovementComponent
{
    DECLARE_CLASS(UPawnMovementComponent, UMovementComponent, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, Engine,
                  ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UPawnMovementComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPawnMovementComponent)

    // The owner as a pawn, or null.
    APawn* GetPawnOwner() const;
    // Adds to the owner's pending movement input (see APawn::AddMovementInput).
    virtual void AddInputVector(FVector WorldVector, bool bForce = false);
    FVector GetPendingInputVector() const;
    // Takes the pending input and clears it.
    FVector ConsumeInputVector();

    virtual bool IsMovingOnGround() const { return false; }
    virtual bool IsFalling() const { return false; }
    virtual bool IsFlying() const { return false; }
    virtual bool IsSwimming() const { return false; }
};

UClass* Z_Construct_UClass_UPawnMovementComponent();
UClass* Z_Construct_UClass_UPawnMovementComponent_NoRegister();
