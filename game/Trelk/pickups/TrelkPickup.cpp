#include "Trelk.h"

#include "TrelkPickup.h"

ATrelkPickup::ATrelkPickup(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;

    BaseCollisionComponent =
        ObjectInitializer.CreateDefaultSubobject<USphereComponent>(this, TEXT("BaseSphereComponent"));
    BaseCollisionComponent->OnComponentBeginOverlap.AddDynamic(this, &ATrelkPickup::OnHit);
    BaseCollisionComponent->SetSphereRadius(20.0f, false);
    RootComponent = BaseCollisionComponent;

    PickupMesh = ObjectInitializer.CreateDefaultSubobject<UStaticMeshComponent>(this, TEXT("PickupMesh"));
    PickupMesh->AttachTo(RootComponent, NAME_None, EAttachLocation::KeepRelativeOffset, false);

    RotationRate = 100.0f;
}

void ATrelkPickup::BeginPlay()
{
    Super::BeginPlay();
}

void ATrelkPickup::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}

void ATrelkPickup::OnHit(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
                         const FHitResult& SweepResult)
{
}
