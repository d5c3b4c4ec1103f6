// ATrelkWeapon: the gun every character carries: its tuning and ammunition record, the projectile class it fires
// from the muzzle socket "MF", the fire-interval limiter, reloading, the fire sound and the muzzle effect.
#pragma once

#include "GameFramework/Actor.h"
#include "TrelkWeapon.generated.h"

class UBoxComponent;
class USkeletalMeshComponent;
class UParticleSystem;
class UParticleSystemComponent;
class UAudioComponent;
class USoundCue;
class ATrelkProjectile;

// What a weapon fires.
UENUM(BlueprintType)
namespace EWeaponProjectile
{
enum Type
{
    EBullet UMETA(DisplayName = "Bullet"),
};
}

// The weapon's tuning: times in seconds, rounds as counts. Constructed, it is all zero.
USTRUCT()
struct FWeaponFeatures
{
    GENERATED_USTRUCT_BODY()

    // Seconds between two shots.
    UPROPERTY(EditDefaultsOnly, Category = Config)
    float Cadencia;

    UPROPERTY(EditDefaultsOnly, Category = Config)
    float Range;

    UPROPERTY(EditDefaultsOnly, Category = Config)
    float WeaponSpread;

    // Seconds a reload takes.
    UPROPERTY(EditDefaultsOnly, Category = Config)
    float TimeReload;

    UPROPERTY(EditDefaultsOnly, Category = Ammo)
    int32 MaxAmmo;

    // Rounds in reserve.
    UPROPERTY(EditDefaultsOnly, Category = Ammo)
    int32 ActualAmmo;

    UPROPERTY(EditDefaultsOnly, Category = Ammo)
    int32 MaxClip;

    // Rounds in the clip.
    UPROPERTY(EditDefaultsOnly, Category = Ammo)
    int32 ActualClip;
};

UCLASS(config = Engine)
class ATrelkWeapon : public AActor
{
    GENERATED_UCLASS_BODY()

    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = Config)
    FWeaponFeatures WeaponConfig{};

    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = Config)
    TEnumAsByte<EWeaponProjectile::Type> ProjectileType;

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Collision)
    UBoxComponent* CollisionComp = nullptr;

    // The visible gun; carries the socket "MF".
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Config)
    USkeletalMeshComponent* WeaponMesh = nullptr;

    UPROPERTY(EditDefaultsOnly, Category = Effects)
    UParticleSystem* MuzzleFX = nullptr;

    // The mesh socket the muzzle effect is attached to.
    UPROPERTY(EditDefaultsOnly, Category = Effects)
    FName MuzzleAttachPoint;

    // Spawned at the first shot and kept.
    UPROPERTY(Transient)
    UParticleSystemComponent* MuzzlePSC = nullptr;

    // The audio of the latest shot.
    UPROPERTY(Transient)
    UAudioComponent* FireAC = nullptr;

    UPROPERTY(EditDefaultsOnly, Category = Sound)
    USoundCue* FireSound = nullptr;

    UPROPERTY(EditDefaultsOnly, Category = Projectile)
    TSubclassOf<ATrelkProjectile> ProjectileClass;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Projectile)
    FVector MuzzleOffset;

    // Health taken by each projectile fired (a fraction of 1).
    float Damage = 0.0f;
    // Seconds run since the fire-interval limiter started.
    float FireTimer = 0.0f;
    // The limiter allows a shot.
    bool bCanFire = false;
    // The trigger is held.
    bool bWantsToFire = false;

    virtual void BeginPlay() override;
    virtual void Tick(float DeltaSeconds) override;

    // One shot, if the clip, the limiter and the projectile kind allow it.
    UFUNCTION()
    void Fire(bool Aimming);

    // Spawns and launches one projectile from the muzzle.
    UFUNCTION()
    void Instant_Fire(bool Aimming);

    // Refills the clip from the reserve.
    UFUNCTION()
    void Reload();

    UFUNCTION()
    void StopFire();

    // Rounds in reserve.
    UFUNCTION()
    int32 GetActualAmmo();

    // Rounds in the clip.
    UFUNCTION()
    int32 GetClip();

    // Seconds a reload takes.
    UFUNCTION()
    float GetReloadTime();

    void SetDamage(float NewDamage);
    void StartMuzzleEffect();
    void StopMuzzleEffect();
    // Plays Sound attached to the weapon; the audio component, or null.
    UAudioComponent* PlayWeaponSound(USoundCue* Sound);
    // A persistent black line from Origin to the trace end of Impact.
    void DrawInstantHitDebug(const FHitResult& Impact, const FVector& Origin, const FVector& ShootDir);
};
