// UProjectileMovementComponent: flies UpdatedComponent along Velocity under gravity, sweeping, so that a blocking
// body stops (or bounces) it and raises the hit events of both components.
//
// Each tick: the velocity gains gravity (-980 x ProjectileGravityScale units/s^2) and is limited to MaxSpeed (0:
// no limit); the component moves by the mean of the old and new velocities x the time, swept (fast projectiles
// never pass through thin bodies), turned along the velocity when bRotationFollowsVelocity. At a blocking hit
// the hit events are delivered first; then a bouncing projectile (bShouldBounce) leaves with its velocity
// reflected about the hit normal, the part along the normal scaled by Bounciness and the part along the surface
// by (1 - Friction), and flies the rest of the tick; one that does not bounce, or whose bounce leaves less than
// BounceVelocityStopSimulatingThreshold, stops: no velocity, no further moves. A hit handler that destroys the
// projectile (or this component) ends the tick at once.
//
// Start: when the component is initialised (at its actor's spawn, before play begins) a Velocity already set (by
// a constructor or content) is taken as a direction in the component's own frame when
// bInitialVelocityInLocalSpace, and given the length InitialSpeed when that is above 0; a zero Velocity becomes
// the component's forward direction x InitialSpeed. A Velocity written after the spawn (a weapon launching the
// projectile) is used as it is: only MaxSpeed limits it, from the first tick on.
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
    float GetGravityZ() const override { return WorldGravityZ * ProjectileGravityScale; }
    // The velocity after a bounce off the surface Hit found (see above).
    FVector ComputeBounceVelocity(const FVector& InVelocity, const FHitResult& Hit) const;
    // Ends the flight: no velocity, no updated component, no ticks.
    void StopSimulating(const FHitResult& HitResult);

    void InitializeComponent() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // Units per second; see the start above.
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

    // Moves (bounces) at most this many times per tick.
    static constexpr int32 MaxSimulationIterations = 8;
};

UClass* Z_Construct_UClass_UProjectileMovementComponent();
UClass* Z_Construct_UClass_UProjectileMovementComponent_NoRegister();
