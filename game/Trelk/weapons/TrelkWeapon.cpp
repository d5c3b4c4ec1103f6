#include "Trelk.h"

#include "TrelkProjectile.h"
#include "TrelkWeapon.h"

namespace
{
// The muzzle socket of the weapon mesh: where projectiles leave and which way they go.
const TCHAR* const MuzzleSocket = TEXT("MF");
// Added to the vertical component of a shot fired from the hip.
constexpr double HipFireTilt = 0.15;
} // namespace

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

// The fire-interval limiter: after a shot (or any pull of the trigger) no shot leaves until the summed frame
// times reach Cadencia. Releasing the trigger does not reset it.
void ATrelkWeapon::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);

    if (!bWantsToFire && !(FireTimer > 0.0f))
    {
        return;
    }
    bCanFire = false;
    FireTimer = FireTimer + DeltaSeconds;
    if (WeaponConfig.Cadencia > FireTimer)
    {
        return;
    }
    StopMuzzleEffect();
    bCanFire = true;
    FireTimer = 0.0f;
}

void ATrelkWeapon::Fire(bool Aimming)
{
    bWantsToFire = true;
    if (WeaponConfig.ActualClip <= 0 || !bCanFire || ProjectileType != EWeaponProjectile::EBullet)
    {
        return;
    }
    FireAC = PlayWeaponSound(FireSound);
    if (FireAC)
    {
        FireAC->Play(0.0f);
    }
    Instant_Fire(Aimming);
    StartMuzzleEffect();
    // Spent whether or not a projectile could be spawned.
    WeaponConfig.ActualClip = WeaponConfig.ActualClip - 1;
}

void ATrelkWeapon::Instant_Fire(bool Aimming)
{
    const FName Muzzle(MuzzleSocket);
    FVector AimDir = WeaponMesh->GetSocketRotation(Muzzle).Vector();

    UClass* const Class = ProjectileClass.Get();
    if (!Class)
    {
        return;
    }
    const FVector MuzzleLocation = WeaponMesh->GetSocketLocation(Muzzle);
    UWorld* const World = GetWorld();
    if (!World)
    {
        return;
    }

    // Every other field keeps its default, so a blocked spawn point refuses the projectile.
    FActorSpawnParameters SpawnParams;
    SpawnParams.Owner = this;
    SpawnParams.Instigator = Instigator;
    const FRotator MuzzleRotation = WeaponMesh->GetSocketRotation(Muzzle);
    ATrelkProjectile* const Projectile = CastChecked<ATrelkProjectile>(
        World->SpawnActor(Class, &MuzzleLocation, &MuzzleRotation, SpawnParams), ECastCheckedType::NullAllowed);
    if (!Projectile)
    {
        return;
    }
    Projectile->Damage = Damage;
    // From the hip the shot leaves tilted upward; the direction is not normalised again, so it is also faster.
    if (!Aimming)
    {
        AimDir.Z = static_cast<float>(static_cast<double>(AimDir.Z) + HipFireTilt);
    }
    const FVector LaunchDir = AimDir;
    Projectile->InitVelocity(LaunchDir);
}

// Rounds left in the clip are lost: the clip is overwritten, not topped up.
void ATrelkWeapon::Reload()
{
    if (WeaponConfig.ActualAmmo < 1)
    {
        return;
    }
    if (WeaponConfig.ActualAmmo < WeaponConfig.MaxClip)
    {
        WeaponConfig.ActualClip = WeaponConfig.ActualAmmo;
        WeaponConfig.ActualAmmo = 0;
    }
    else
    {
        WeaponConfig.ActualClip = WeaponConfig.MaxClip;
        WeaponConfig.ActualAmmo = WeaponConfig.ActualAmmo - WeaponConfig.MaxClip;
    }
}

void ATrelkWeapon::StopFire()
{
    bWantsToFire = false;
    StopMuzzleEffect();
}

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

// The muzzle component is made at the first shot and then only switched between emitting and suppressed; when
// the engine has removed it, the next shot makes a new one.
void ATrelkWeapon::StartMuzzleEffect()
{
    if (MuzzleFX && !MuzzlePSC)
    {
        MuzzlePSC =
            UGameplayStatics::SpawnEmitterAttached(MuzzleFX, WeaponMesh, MuzzleAttachPoint, FVector(ForceInit),
                                                   FRotator::ZeroRotator, EAttachLocation::KeepRelativeOffset, true);
        if (MuzzlePSC)
        {
            MuzzlePSC->bOwnerNoSee = false;
        }
    }
    else if (MuzzlePSC)
    {
        MuzzlePSC->bSuppressSpawning = false;
    }
}

void ATrelkWeapon::StopMuzzleEffect()
{
    if (MuzzlePSC)
    {
        MuzzlePSC->bSuppressSpawning = true;
    }
}

UAudioComponent* ATrelkWeapon::PlayWeaponSound(USoundCue* Sound)
{
    return UGameplayStatics::PlaySoundAttached(Sound, RootComponent, NAME_None, FVector(ForceInit),
                                               EAttachLocation::KeepRelativeOffset, false, 1.0f, 1.0f, 0.0f, nullptr);
}

void ATrelkWeapon::DrawInstantHitDebug(const FHitResult& Impact, const FVector& Origin, const FVector& ShootDir)
{
    DrawDebugLine(GetWorld(), Origin, Impact.TraceEnd, FColor::Black, true, 10000.0f, 10, 0.0f);
}
