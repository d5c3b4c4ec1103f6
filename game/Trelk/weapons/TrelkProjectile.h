// ATrelkProjectile: the bullet: a small sphere flown by the projectile movement. Its first blocking hit damages
// the character it struck, if any, and removes it; unstruck, it expires 3 seconds after it began play.
#pragma once

#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "TrelkProjectile.generated.h"

class USphereComponent;
class UProjectileMovementComponent;
class UPrimitiveComponent;

UCLASS(config = Engine)
class ATrelkProjectile : public AActor
{
    GENERATED_UCLASS_BODY()

    UPROPERTY(VisibleDefaultsOnly, Category = Projectile)
    USphereComponent* CollisionComp = nullptr;

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Movement)
    UProjectileMovementComponent* ProjectileMovement = nullptr;

    // Health taken from the character struck (a fraction of 1); the weapon sets it when it fires.
    float Damage = 0.0f;

    virtual void BeginPlay() override;
    virtual void Tick(float DeltaSeconds) override;

    // Velocity = ShootDirection times the movement's initial speed.
    void InitVelocity(const FVector& ShootDirection);

    // Bound to the sphere's hit event.
    UFUNCTION()
    virtual void OnHit(AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse,
                       const FHitResult& Hit);
};
