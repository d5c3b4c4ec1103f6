// Projectile movement: the start velocity, the swept flight under gravity, bounces and the stop. The model is
// described in the header.
#include "Components/ProjectileMovementComponent.h"

#include "Components/SceneComponent.h"

namespace
{
// The rest of a tick shorter than this (seconds) is not flown.
constexpr float MinTickTime = 1.0e-6f;
} // namespace

UProjectileMovementComponent::UProjectileMovementComponent(const FObjectInitializer& ObjectInitializer)
    : UMovementComponent(ObjectInitializer)
{
}

FVector UProjectileMovementComponent::LimitVelocity(FVector NewVelocity) const
{
    if (MaxSpeed > 0.0f)
    {
        return NewVelocity.GetClampedToMaxSize(MaxSpeed);
    }
    return NewVelocity;
}

void UProjectileMovementComponent::SetVelocityInLocalSpace(FVector NewVelocity)
{
    Velocity =
        UpdatedComponent ? UpdatedComponent->GetComponentTransform().TransformVectorNoScale(NewVelocity) : NewVelocity;
}

void UProjectileMovementComponent::InitializeComponent()
{
    UMovementComponent::InitializeComponent();
    if (Velocity.SizeSquared() > 0.0f)
    {
        if (InitialSpeed > 0.0f)
        {
            Velocity = Velocity.GetSafeNormal() * InitialSpeed;
        }
        if (bInitialVelocityInLocalSpace)
        {
            SetVelocityInLocalSpace(Velocity);
        }
    }
    else if (InitialSpeed > 0.0f && UpdatedComponent)
    {
        Velocity = UpdatedComponent->GetForwardVector() * InitialSpeed;
    }
    Velocity = LimitVelocity(Velocity);
    UpdateComponentVelocity();
}

FVector UProjectileMovementComponent::ComputeBounceVelocity(const FVector& InVelocity, const FHitResult& Hit) const
{
    const FVector Normal = Hit.Normal;
    const float IntoSurface = InVelocity | Normal;
    if (IntoSurface >= 0.0f)
    {
        // Already leaving the surface: nothing to reflect.
        return InVelocity;
    }
    const FVector AlongNormal = Normal * IntoSurface;
    const FVector AlongSurface = InVelocity - AlongNormal;
    return LimitVelocity(AlongSurface * (1.0f - FMath::Clamp(Friction, 0.0f, 1.0f)) - AlongNormal * Bounciness);
}

void UProjectileMovementComponent::StopSimulating(const FHitResult& HitResult)
{
    Velocity = FVector::ZeroVector;
    UpdateComponentVelocity();
    SetUpdatedComponent(nullptr);
    SetComponentTickEnabled(false);
}

void UProjectileMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                 FActorComponentTickFunction* ThisTickFunction)
{
    if (!UpdatedComponent || DeltaTime <= 0.0f || !UpdatedComponent->IsRegistered())
    {
        return;
    }
    // Hit handlers run inside the moves and may destroy the projectile: after each move only these are trusted.
    const TWeakObjectPtr<UProjectileMovementComponent> WeakThis(this);
    const TWeakObjectPtr<USceneComponent> WeakUpdated(UpdatedComponent);
    const FVector Gravity(0.0f, 0.0f, GetGravityZ());
    float RemainingTime = DeltaTime;
    for (int32 Iteration = 0; Iteration < MaxSimulationIterations && RemainingTime > MinTickTime; ++Iteration)
    {
        const float TimeTick = RemainingTime;
        const FVector OldVelocity = LimitVelocity(Velocity);
        Velocity = LimitVelocity(OldVelocity + Gravity * TimeTick);
        // The mean of the velocities at the ends of the step: exact under constant gravity.
        const FVector Delta = (OldVelocity + Velocity) * (0.5f * TimeTick);
        const FRotator NewRotation = bRotationFollowsVelocity && !Velocity.IsNearlyZero()
                                         ? Velocity.Rotation()
                                         : UpdatedComponent->GetComponentRotation();
        FHitResult Hit;
        SafeMoveUpdatedComponent(Delta, NewRotation, true, Hit);
        if (!WeakThis.IsValid() || !WeakUpdated.IsValid() || WeakUpdated.Get() != UpdatedComponent ||
            !UpdatedComponent->IsRegistered())
        {
            return;
        }
        if (!Hit.bBlockingHit)
        {
            break;
        }
        if (!bShouldBounce)
        {
            StopSimulating(Hit);
            return;
        }
        // Bounce with the velocity at the moment of the hit; gravity for the rest of the tick comes after.
        Velocity = ComputeBounceVelocity(LimitVelocity(OldVelocity + Gravity * (TimeTick * Hit.Time)), Hit);
        if (Velocity.SizeSquared() < FMath::Square(BounceVelocityStopSimulatingThreshold))
        {
            StopSimulating(Hit);
            return;
        }
        RemainingTime = TimeTick * (1.0f - Hit.Time);
    }
    UpdateComponentVelocity();
}
