// ATrelkPickup: a health pack that spins in place and heals a wounded character that touches it, then goes.
#pragma once

#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "TrelkPickup.generated.h"

class USphereComponent;
class UStaticMeshComponent;
class UPrimitiveComponent;

UCLASS(config = Engine)
class ATrelkPickup : public AActor
{
    GENERATED_UCLASS_BODY()

    // The touch volume.
    UPROPERTY(VisibleDefaultsOnly, BlueprintReadOnly, Category = Pickup)
    USphereComponent* BaseCollisionComponent = nullptr;

    UPROPERTY(VisibleDefaultsOnly, BlueprintReadOnly, Category = Pickup)
    UStaticMeshComponent* PickupMesh = nullptr;

    // Degrees per second about the vertical axis.
    UPROPERTY(EditDefaultsOnly, Category = Pickup)
    float RotationRate = 0.0f;

    virtual void BeginPlay() override;
    virtual void Tick(float DeltaSeconds) override;

    // Bound to the sphere's begin-overlap event.
    UFUNCTION()
    virtual void OnHit(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
                       const FHitResult& SweepResult);
};
