#include "Trelk.h"

#include "TrelkProjectile.h"
#include "TrelkWeapon.h"

ATrelkWeapon::ATrelkWeapon(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
    MuzzleAttachPoint = NAME_None;
    ProjectileClass = nullptr;
    PrimaryActorTick.bCanEverTick = true;

    CollisionComp = ObjectInitializer.CreateDefaultSubobject<UBoxComponent>(this, TEXT("CollisionComp"));
    RootComponent = CollisionComp;

    WeaponMesh = ObjectInitializer.CreateDefaultSubobject<USkeletalMeshComponent>(this, TEXT("WeaponMesh"));
    WeaponMesh->AttachTo(RootComponent, NAME_None, EAttachLocation::KeepRelativeOffset, false);
    WeaponMesh->bCastDynamicShadow = false;
    WeaponMesh->CastShadow = false;

    bCanFire = true;
    bWantsToFire = false;
    FireTimer = 0.0f;
    Damage = 0.2f;
}

void ATrelkWeapon::BeginPlay()
{
    Super::BeginPlay();
}

void ATrelkWeapon::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}

void ATrelkWeapon::Fire(bool Aimming) {}

void ATrelkWeapon::Instant_Fire(bool Aimming) {}

void ATrelkWeapon::Reload() {}

void ATrelkWeapon::StopFire() {}

int32 ATrelkWeapon::GetActualAmmo()
{
    return WeaponConfig.ActualAmmo;
}

int32 ATrelkWeapon::GetClip()
{
    return WeaponConfig.ActualClip;
}

float ATrelkWeapon::GetReloadTime()
{
    return WeaponConfig.TimeReload;
}

void ATrelkWeapon::SetDamage(float NewDamage)
{
    Damage = NewDamage;
}

void ATrelkWeapon::StartMuzzleEffect() {}

void ATrelkWeapon::StopMuzzleEffect() {}

UAudioComponent* ATrelkWeapon::PlayWeaponSound(USoundCue* Sound)
{
    return nullptr;
}

void ATrelkWeapon::DrawInstantHitDebug(const FHitResult& Impact, const FVector& Origin, const FVector& ShootDir) {}
