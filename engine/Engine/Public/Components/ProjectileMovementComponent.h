// UProjectileMovementComponent: flies UpdatedComponent along Velocity under gravity, sweeping so that a blocking
// body stops (or bounces) it and raises its hit event. The flight itself runs in TickComponent.
#pragma once

#include "Components/MovementComponent.h"

class ENGINE_API UProjectileMovementComponent : public UMovementComponent
{
    DECLARE_CLASS(UProjectileMovementComponent, UMovementComponent, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UProjectileMovementComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UProjectileMovementComponent)

    float GetMaxSpeed() const override { return MaxSpeed; }
    // The velocity limited to MaxSpeed (MaxSpeed 0 means no limit).
    FVector LimitVelocity(FVector NewVelocity) const;
    void SetVelocityInLocalSpace(FVector NewVelocity);

    void InitializeComponent() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // Units per second; InitialSpeed replaces the length of Velocity when the component starts (0 keeps it).
    float InitialSpeed = 0.0f;
    float MaxSpeed = 0.0f;
    bool bRotationFollowsVelocity = false;
    bool bShouldBounce = false;
    bool bInitialVelocityInLocalSpace = true;
    // Fraction of the speed along the normal kept at a bounce.
    float Bounciness = 0.6f;
    // Fraction of the speed along the surface lost at a bounce.
    float Friction = 0.2f;
    // Speed below which a bouncing projectile stops, units per second.
    float BounceVelocityStopSimulatingThreshold = 5.0f;
    // Multiplies the world's gravity.
    float ProjectileGravityScale = 1.0f;
};

UClass* Z_Construct_UClass_UProjectileMovementComponent();
UClass* Z_Construct_UClass_UProjectileMovementComponent_NoRegister();
