#include "Trelk.h"

#include "TrelkCharacter.h"
#include "TrelkWeapon.h"

ATrelkCharacter::ATrelkCharacter(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
    WeaponSpawn = nullptr;
    PrimaryActorTick.bCanEverTick = true;

    Camera1P = ObjectInitializer.CreateDefaultSubobject<UCameraComponent>(this, TEXT("Camera1P"));
    Camera1P->AttachParent = GetCapsuleComponent();
    // The eyes, 20 units above the pawn's eye height.
    Camera1P->RelativeLocation = FVector(0.0f, 0.0f, BaseEyeHeight + 20.0f);
    Camera1P->bUsePawnControlRotation = true;
    Camera1P->FieldOfView = 90.0f;

    Mesh1P = ObjectInitializer.CreateDefaultSubobject<USkeletalMeshComponent>(this, TEXT("Mesh1P"));
    Mesh1P->SetOnlyOwnerSee(true);
    Mesh1P->AttachParent = Camera1P;
    Mesh1P->bCastDynamicShadow = false;
    Mesh1P->CastShadow = false;

    Mesh3P = ObjectInitializer.CreateDefaultSubobject<USkeletalMeshComponent>(this, TEXT("Mesh3P"));
    Mesh3P->SetOwnerNoSee(true);
    Mesh3P->bCastDynamicShadow = true;
    Mesh3P->bCastHiddenShadow = true;
    Mesh3P->CastShadow = true;
    Mesh3P->AttachParent = GetCapsuleComponent();

    GetMesh()->SetOwnerNoSee(true);

    bIsRunning = false;
    bIsReloading = false;
    bIsDead = false;
    bIsFiring = false;
    bIsAiming = false;
    SprintSpeed = 850.0f;
    NormalSpeed = 450.0f;
    AimSpeed = 200.0f;
    delayReload = 0.0f;
    health = 1.0f;
    Stamina = 1.0f;
    GetCharacterMovement()->MaxWalkSpeed = NormalSpeed;
}

void ATrelkCharacter::BeginPlay() {}

void ATrelkCharacter::Tick(float DeltaSeconds)
{
    APawn::Tick(DeltaSeconds);
}

void ATrelkCharacter::StartAiming() {}

void ATrelkCharacter::StopAiming() {}

void ATrelkCharacter::StartFiring() {}

void ATrelkCharacter::StopFiring() {}

void ATrelkCharacter::StartReloading() {}

void ATrelkCharacter::StopReloading() {}

void ATrelkCharacter::StartRunning() {}

void ATrelkCharacter::StopRunning() {}

void ATrelkCharacter::FireWeapon() {}

void ATrelkCharacter::HealthPickup() {}

void ATrelkCharacter::TakeDamage(float Damage, const FHitResult& Hit, const AActor* DamageCauser) {}
