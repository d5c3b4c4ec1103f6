// Projectile movement: the start velocity.
#include "Components/ProjectileMovementComponent.h"

#include "Components/SceneComponent.h"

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

void UProjectileMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                 FActorComponentTickFunction* ThisTickFunction)
{
    // The flight (gravity, sweeps, bounces) is not modelled yet.
}
