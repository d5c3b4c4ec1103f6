// UMovementComponent: moves another component of its actor (UpdatedComponent, the actor's root by default) by a
// velocity. Subclasses give the rules (character walking and falling, projectile flight).
#pragma once

#include "Components/ActorComponent.h"

class USceneComponent;
class UPrimitiveComponent;

class ENGINE_API UMovementComponent : public UActorComponent
{
    DECLARE_CLASS(UMovementComponent, UActorComponent, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, Engine,
                  ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UMovementComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UMovementComponent)

    virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);
    // The largest speed the movement allows, in units per second.
    virtual float GetMaxSpeed() const { return 0.0f; }
    // Gravity on what this moves, units per second squared (the world's, scaled by the subclass's setting).
    virtual float GetGravityZ() const { return WorldGravityZ; }
    // Moves UpdatedComponent by Delta, sweeping when bSweep; see USceneComponent::MoveComponent.
    bool SafeMoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult& OutHit);
    void UpdateComponentVelocity();
    void StopMovementImmediately() { Velocity = FVector::ZeroVector; }

    void InitializeComponent() override;

    USceneComponent* UpdatedComponent = nullptr;
    // UpdatedComponent as a primitive, or null.
    UPrimitiveComponent* UpdatedPrimitive = nullptr;
    // Units per second.
    FVector Velocity;
    // Takes the owner's root when no UpdatedComponent was given.
    bool bAutoRegisterUpdatedComponent = true;
    bool bUpdateOnlyIfRendered = false;

    // The world's gravity, units per second squared.
    static constexpr float WorldGravityZ = -980.0f;
};

UClass* Z_Construct_UClass_UMovementComponent();
UClass* Z_Construct_UClass_UMovementComponent_NoRegister();
