#include "Trelk.h"

#include "TrelkCharacter.h"
#include "TrelkWeapon.h"

namespace
{
// Stamina spent per frame of sprinting and regained per frame without.
constexpr double StaminaStep = 0.001;
// A sprint ends once stamina falls below this.
constexpr double StaminaExhausted = 0.01;
// A sprint starts only with more stamina than this.
constexpr double StaminaToSprint = 0.15;
// Health one pickup gives back, and its cap.
constexpr double HealthPickupAmount = 0.25;
constexpr double HealthCap = 1.0;
// Horizontal fields of view of the first-person camera, in degrees.
constexpr float AimingFieldOfView = 35.0f;
constexpr float NormalFieldOfView = 90.0f;
} // namespace

ATrelkCharacter::ATrelkCharacter(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
    WeaponSpawn = nullptr;
    PrimaryActorTick.bCanEverTick = true;

    // Looked up once, by the first character constructed (the class default object at start-up); every later
    // character takes the same class.
    static ConstructorHelpers::FObjectFinder<UBlueprint> WeaponBlueprint(
        TEXT("Blueprint'/Game/Blueprints/BP_Weapon.BP_Weapon'"));
    if (WeaponBlueprint.Object)
    {
        WeaponSpawn = WeaponBlueprint.Object->GeneratedClass;
    }

    Camera1P = ObjectInitializer.CreateDefaultSubobject<UCameraComponent>(this, TEXT("Camera1P"));
    Camera1P->AttachParent = GetCapsuleComponent();
    // The eyes, 20 units above the pawn's eye height.
    Camera1P->RelativeLocation = FVector(0.0f, 0.0f, BaseEyeHeight + 20.0f);
    Camera1P->bUsePawnControlRotation = true;
    Camera1P->FieldOfView = NormalFieldOfView;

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

// The engine's base begin-play is left out on purpose: a character raises no blueprint begin-play event and
// starts no life span.
void ATrelkCharacter::BeginPlay()
{
    FActorSpawnParameters SpawnParams;
    SpawnParams.Owner = this;
    SpawnParams.Instigator = Instigator;

    UWorld* const World = GetWorld();
    if (!World)
    {
        return;
    }
    // Only a weapon class is spawned: any other class in WeaponSpawn counts as none.
    ATrelkWeapon* const Spawner = World->SpawnActor<ATrelkWeapon>(WeaponSpawn, SpawnParams);
    if (Spawner)
    {
        Spawner->AttachRootComponentTo(Mesh1P, TEXT("WeaponPoint"), EAttachLocation::SnapToTarget, false);
        CurrentWeapon = Spawner;
    }
}

void ATrelkCharacter::Tick(float DeltaSeconds)
{
    APawn::Tick(DeltaSeconds);

    // An empty clip releases the trigger; the weapon itself is not told.
    if (CurrentWeapon && CurrentWeapon->GetClip() == 0)
    {
        bIsFiring = false;
    }
    if (bIsFiring)
    {
        FireWeapon();
    }
    if (bIsReloading && CurrentWeapon)
    {
        delayReload = delayReload + DeltaSeconds;
        if (!(CurrentWeapon->GetReloadTime() > delayReload))
        {
            delayReload = 0.0f;
            StopReloading();
        }
    }

    // Per frame, not per second: a sprint lasts fewer seconds at a higher frame rate.
    if (bIsRunning)
    {
        Stamina = static_cast<float>(static_cast<double>(Stamina) - StaminaStep);
        if (static_cast<double>(Stamina) < StaminaExhausted)
        {
            StopRunning();
        }
    }
    else if (Stamina + static_cast<float>(StaminaStep) <= 1.0f)
    {
        Stamina = static_cast<float>(static_cast<double>(Stamina) + StaminaStep);
    }
}

void ATrelkCharacter::StartAiming()
{
    if (bIsAiming || bIsReloading || bIsRunning || bIsDead)
    {
        return;
    }
    bIsAiming = true;
    GetCharacterMovement()->MaxWalkSpeed = AimSpeed;
    Camera1P->FieldOfView = AimingFieldOfView;
}

void ATrelkCharacter::StopAiming()
{
    if (!bIsAiming)
    {
        return;
    }
    bIsAiming = false;
    GetCharacterMovement()->MaxWalkSpeed = NormalSpeed;
    Camera1P->FieldOfView = NormalFieldOfView;
}

void ATrelkCharacter::StartFiring()
{
    if (bIsReloading || !CurrentWeapon || CurrentWeapon->GetClip() <= 0 || bIsDead)
    {
        return;
    }
    bIsFiring = true;
}

void ATrelkCharacter::StopFiring()
{
    bIsFiring = false;
    if (CurrentWeapon)
    {
        CurrentWeapon->StopFire();
    }
}

// The rounds move into the clip at once; the reload state only lasts until the weapon's reload time has run
// (Tick). A sprint it interrupts keeps its walk speed.
void ATrelkCharacter::StartReloading()
{
    if (bIsReloading || !CurrentWeapon || CurrentWeapon->GetActualAmmo() <= 0 || bIsDead)
    {
        return;
    }
    bIsReloading = true;
    bIsRunning = false;
    StopAiming();
    bIsFiring = false;
    CurrentWeapon->Reload();
}

void ATrelkCharacter::StopReloading()
{
    bIsReloading = false;
}

void ATrelkCharacter::StartRunning()
{
    if (bIsReloading || !(static_cast<double>(Stamina) > StaminaToSprint) || bIsDead)
    {
        return;
    }
    bIsRunning = true;
    StopFiring();
    StopAiming();
    GetCharacterMovement()->MaxWalkSpeed = SprintSpeed;
}

void ATrelkCharacter::StopRunning()
{
    if (!bIsRunning)
    {
        return;
    }
    bIsRunning = false;
    GetCharacterMovement()->MaxWalkSpeed = NormalSpeed;
}

void ATrelkCharacter::FireWeapon()
{
    if (bIsDead)
    {
        return;
    }
    StopRunning();
    if (CurrentWeapon)
    {
        CurrentWeapon->Fire(bIsAiming);
    }
}

void ATrelkCharacter::HealthPickup()
{
    if (!(health < 1.0f))
    {
        return;
    }
    if (static_cast<double>(health) + HealthPickupAmount > HealthCap)
    {
        health = 1.0f;
    }
    else
    {
        health = health + static_cast<float>(HealthPickupAmount);
    }
}

// No lower bound and no test of death: every hit lowers health and, at 0 or below, switches the collision off
// (again).
void ATrelkCharacter::TakeDamage(float Damage, const FHitResult& Hit, const AActor* DamageCauser)
{
    health = health - Damage;
    if (health <= 0.0f)
    {
        bIsDead = true;
        GetCapsuleComponent()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
        GetMesh()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    }
}
