// ATrelkEnemyAI: the controller of an enemy: it takes its target from the enemy's aggro sphere, tests range and
// sight, and every frame shoots, pursues or patrols.
#pragma once

#include "AIController.h"
#include "Engine/EngineTypes.h"
#include "TrelkEnemyAI.generated.h"

class ATrelkCharacter;
class ATrelkEnemy;
class ATargetPoint;
class UPrimitiveComponent;

UCLASS(config = Engine)
class ATrelkEnemyAI : public AAIController
{
    GENERATED_UCLASS_BODY()

    // Full opening angle of the view cone, degrees.
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = AI)
    float FieldOfView = 0.0f;

    // The enemy taken over when play begins.
    UPROPERTY(BlueprintReadOnly, Category = AI)
    ATrelkEnemy* ControlledCharacter = nullptr;

    // Seconds at each patrol point.
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = AI)
    float WaitTimeAtPatrolPoint = 0.0f;

    // Seconds at the target's last known location before patrolling again.
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = AI)
    float WaitTimeAfterChase = 0.0f;

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = AI)
    bool bIsTargetInRange = false;

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = AI)
    bool bIsTargetInLineOfSight = false;

    // The current target: the player's character, or null.
    AActor* Target = nullptr;
    FVector TargetLastKnownLocation;
    FVector InvestigateLocation;
    bool bIsRespondingToHit = false;
    float PatrolWaitTimer = 0.0f;
    float ChaseWaitTimer = 0.0f;
    int32 PatrolIndex = 0;

    virtual void BeginPlay() override;
    virtual void Tick(float DeltaSeconds) override;

    UFUNCTION(BlueprintPure, Category = AI)
    AActor* GetTarget() const;

    UFUNCTION(BlueprintPure, Category = AI)
    FVector GetTargetLastKnownLocation() const;

    UFUNCTION(BlueprintPure, Category = AI)
    bool IsTargetInRange(AActor* Target, float AcceptanceRadius) const;

    UFUNCTION(BlueprintPure, Category = AI)
    bool IsTargetInLineOfSight(AActor* Target) const;

    // True while the enemy is engaging the target.
    UFUNCTION(BlueprintCallable, Category = AI)
    bool ShootTarget(ATrelkCharacter* Target);

    // True while the enemy is pursuing the target's last known location.
    UFUNCTION(BlueprintCallable, Category = AI)
    bool PerseguirTarget(ATrelkCharacter* Target, float AcceptanceRadius);

    UFUNCTION(BlueprintCallable, Category = AI)
    void Patrol(const TArray<ATargetPoint*>& PatrolPoints);

    UFUNCTION(BlueprintCallable, Category = AI)
    void RespondToUnawareHit(const FHitResult& Hit, const AActor* DamageCauser);

    UFUNCTION(BlueprintCallable, Category = AI)
    void StopAllActions();

    // Adds the frame's delta time to Timer; true while WaitTime is still ahead.
    bool IsWaiting(float WaitTime, float& Timer);

protected:
    // Bound to the enemy's aggro-sphere overlap events when play begins.
    UFUNCTION()
    virtual void OnAggroTriggerBeginOverlap(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
                                            bool bFromSweep, const FHitResult& SweepResult);

    UFUNCTION()
    virtual void OnAggroTriggerEndOverlap(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);
};
