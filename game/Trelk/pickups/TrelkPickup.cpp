#include "Trelk.h"

#include "TrelkCharacter.h"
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

// The spin about the vertical axis; the yaw is read back from the root each frame and never wrapped.
void ATrelkPickup::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);

    FRotator Rotation = GetActorRotation();
    Rotation.Yaw = Rotation.Yaw + RotationRate * DeltaSeconds;
    SetActorRotation(Rotation);
}

// Any wounded character of the game takes the pickup; one at full health leaves it for a later visit.
void ATrelkPickup::OnHit(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
                         const FHitResult& SweepResult)
{
    if (!OtherActor || OtherActor == this)
    {
        return;
    }
    ATrelkCharacter* const Character = Cast<ATrelkCharacter>(OtherActor);
    if (Character && Character->health < 1.0f)
    {
        Character->HealthPickup();
        Destroy();
    }
}
