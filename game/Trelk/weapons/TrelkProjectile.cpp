#include "Trelk.h"

#include "TrelkCharacter.h"
#include "TrelkProjectile.h"

ATrelkProjectile::ATrelkProjectile(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
    CollisionComp = ObjectInitializer.CreateDefaultSubobject<USphereComponent>(this, TEXT("SphereComp"));
    CollisionComp->OnComponentHit.AddDynamic(this, &ATrelkProjectile::OnHit);
    CollisionComp->SphereRadius = 2.0f;
    RootComponent = CollisionComp;

    ProjectileMovement =
        ObjectInitializer.CreateDefaultSubobject<UProjectileMovementComponent>(this, TEXT("ProjectileComp"));
    ProjectileMovement->UpdatedComponent = CollisionComp;
    ProjectileMovement->InitialSpeed = 30000.0f;
    ProjectileMovement->MaxSpeed = 30000.0f;
    ProjectileMovement->bRotationFollowsVelocity = true;
    ProjectileMovement->bShouldBounce = true;
    ProjectileMovement->Bounciness = 0.3f;

    InitialLifeSpan = 3.0f;
    Damage = 0.02f;
}

void ATrelkProjectile::BeginPlay()
{
    Super::BeginPlay();
}

void ATrelkProjectile::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}

// The direction is taken as it is, not normalised: a longer direction launches a faster projectile.
void ATrelkProjectile::InitVelocity(const FVector& ShootDirection)
{
    if (ProjectileMovement)
    {
        ProjectileMovement->Velocity = ShootDirection * ProjectileMovement->InitialSpeed;
    }
}

// The first blocking hit ends the flight, whatever was struck, so a projectile damages at most one character.
void ATrelkProjectile::OnHit(AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse,
                             const FHitResult& Hit)
{
    if (OtherActor && OtherActor != this && OtherActor->IsA(ATrelkCharacter::StaticClass()))
    {
        static_cast<ATrelkCharacter*>(OtherActor)->TakeDamage(Damage, Hit, this);
    }
    Destroy();
}
