// ATrelkCharacter: the character of the game, the base of the player character and of the enemy. It carries a
// first-person camera, two meshes and a weapon, and owns the rules every character shares: aiming, firing,
// reloading, sprinting, stamina, healing, damage and death.
#pragma once

#include "Engine/EngineTypes.h"
#include "GameFramework/Character.h"
#include "TrelkCharacter.generated.h"

class UCameraComponent;
class USkeletalMeshComponent;
class ATrelkWeapon;

UCLASS(config = Game)
class ATrelkCharacter : public ACharacter
{
    GENERATED_UCLASS_BODY()

    // The first-person view.
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Camera)
    UCameraComponent* Camera1P = nullptr;

    // The first-person mesh, seen only by the controlling player; the player's weapon sits on its socket
    // "WeaponPoint".
    UPROPERTY(VisibleDefaultsOnly, Category = Mesh)
    USkeletalMeshComponent* Mesh1P = nullptr;

    // The third-person mesh, hidden from the controlling player; an enemy's weapon sits on its "WeaponPoint".
    UPROPERTY(VisibleDefaultsOnly, Category = Mesh)
    USkeletalMeshComponent* Mesh3P = nullptr;

    // The weapon class spawned when play begins.
    UPROPERTY(VisibleAnywhere, Category = Weapon)
    TSubclassOf<ATrelkWeapon> WeaponSpawn;

    // The carried weapon, set when play begins.
    ATrelkWeapon* CurrentWeapon = nullptr;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = State)
    bool bIsRunning = false;

    UPROPERTY(BlueprintReadOnly, Category = State)
    bool bIsReloading = false;

    // Set when health reaches 0 or goes below; never cleared.
    UPROPERTY(BlueprintReadOnly, Category = State)
    bool bIsDead = false;

    // The trigger is held: the weapon is fired every frame.
    UPROPERTY(BlueprintReadOnly, Category = State)
    bool bIsFiring = false;

    UPROPERTY(BlueprintReadOnly, Category = State)
    bool bIsAiming = false;

    // Maximum walk speeds, world units per second.
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Movement)
    float SprintSpeed = 0.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Movement)
    float AimSpeed = 0.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Movement)
    float NormalSpeed = 0.0f;

    // Fraction of 1; may fall below 0.
    UPROPERTY(BlueprintReadOnly, Category = State)
    float health = 0.0f;

    // Fraction of 1, between 0 and 1.
    UPROPERTY(BlueprintReadOnly, Category = State)
    float Stamina = 0.0f;

    // Seconds run in the current reload.
    UPROPERTY()
    float delayReload = 0.0f;

    virtual void BeginPlay() override;
    virtual void Tick(float DeltaSeconds) override;

    UFUNCTION()
    void StartAiming();

    UFUNCTION()
    void StopAiming();

    UFUNCTION()
    void StartFiring();

    UFUNCTION()
    void StopFiring();

    UFUNCTION()
    void StartReloading();

    UFUNCTION()
    void StopReloading();

    UFUNCTION()
    void StartRunning();

    UFUNCTION()
    void StopRunning();

    // One pull of the weapon's trigger.
    UFUNCTION()
    void FireWeapon();

    // Heals by 0.25, up to 1.
    UFUNCTION()
    void HealthPickup();

    // Loses Damage of health; dies at 0 or below.
    UFUNCTION(BlueprintCallable, Category = Damage)
    virtual void TakeDamage(float Damage, const FHitResult& Hit, const AActor* DamageCauser);

    // A blueprint event; this raises it by name.
    UFUNCTION(BlueprintImplementableEvent, Category = Weapon)
    void OnFireEvent();
};
