#include "Trelk.h"

#include "TrelkCharacter.h"
#include "TrelkEnemy.h"
#include "TrelkEnemyAI.h"

ATrelkEnemyAI::ATrelkEnemyAI(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
    FieldOfView = 360.0f;
    Target = nullptr;
    TargetLastKnownLocation = FVector::ZeroVector;
    bIsTargetInRange = false;
    bIsTargetInLineOfSight = false;
    bIsRespondingToHit = false;
    PatrolIndex = 0;
    WaitTimeAtPatrolPoint = 1.5f;
    PatrolWaitTimer = 0.0f;
    WaitTimeAfterChase = 5.0f;
    ChaseWaitTimer = 0.0f;
}

void ATrelkEnemyAI::BeginPlay()
{
    Super::BeginPlay();
}

void ATrelkEnemyAI::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
}

AActor* ATrelkEnemyAI::GetTarget() const
{
    return Target;
}

FVector ATrelkEnemyAI::GetTargetLastKnownLocation() const
{
    return TargetLastKnownLocation;
}

bool ATrelkEnemyAI::IsTargetInRange(AActor* Target, float AcceptanceRadius) const
{
    return false;
}

bool ATrelkEnemyAI::IsTargetInLineOfSight(AActor* Target) const
{
    return false;
}

bool ATrelkEnemyAI::ShootTarget(ATrelkCharacter* Target)
{
    return false;
}

bool ATrelkEnemyAI::PerseguirTarget(ATrelkCharacter* Target, float AcceptanceRadius)
{
    return false;
}

void ATrelkEnemyAI::Patrol(const TArray<ATargetPoint*>& PatrolPoints) {}

void ATrelkEnemyAI::RespondToUnawareHit(const FHitResult& Hit, const AActor* DamageCauser) {}

void ATrelkEnemyAI::StopAllActions() {}

bool ATrelkEnemyAI::IsWaiting(float WaitTime, float& Timer)
{
    return false;
}

void ATrelkEnemyAI::OnAggroTriggerBeginOverlap(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
                                               bool bFromSweep, const FHitResult& SweepResult)
{
}

void ATrelkEnemyAI::OnAggroTriggerEndOverlap(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex)
{
}
