#include "Trelk.h"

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

void ATrelkProjectile::InitVelocity(const FVector& ShootDirection) {}

void ATrelkProjectile::OnHit(AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse,
                             const FHitResult& Hit)
{
}
