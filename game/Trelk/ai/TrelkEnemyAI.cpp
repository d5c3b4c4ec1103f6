#include "Trelk.h"

#include "TrelkCharacter.h"
#include "TrelkEnemy.h"
#include "TrelkEnemyAI.h"
#include "TrelkMainCharacter.h"
#include "TrelkProjectile.h"
#include "TrelkWeapon.h"

namespace
{
// The enemy shoots at targets within this fraction of its aggro sphere's radius.
constexpr float ShootRangeFactor = 0.4f;
// Acceptance radius of a pursuit that is not shooting: close in on the target.
constexpr float ChaseAcceptanceRadius = 10.0f;
// An investigation is over once the enemy is closer than this to the point it investigates.
constexpr float InvestigationEndDistance = 150.0f;
// Patrol and investigation moves take the move request's own default acceptance.
constexpr float DefaultAcceptanceRadius = -1.0f;
// Degrees per radian, in single precision.
constexpr float DegreesPerRadian = 57.2957763671875f;
// How far below a projectile the surface trace looks for the floor, in world units.
constexpr float SurfaceTraceDepth = 1000000.0f;

// Releases the trigger and ends an aim, each only when it is on.
void StopFiringAndAiming(ATrelkCharacter& Character)
{
    if (Character.bIsFiring)
    {
        Character.StopFiring();
    }
    if (Character.bIsAiming)
    {
        Character.StopAiming();
    }
}
} // namespace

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

// Takes over the enemy possessed at this moment and listens to its aggro sphere; a controller without an enemy
// stays idle for good.
void ATrelkEnemyAI::BeginPlay()
{
    Super::BeginPlay();

    APawn* const ControlledPawn = GetPawn();
    if (!ControlledPawn)
    {
        return;
    }
    ControlledCharacter = Cast<ATrelkEnemy>(ControlledPawn);
    if (!ControlledCharacter)
    {
        return;
    }
    ControlledCharacter->AggroTrigger->OnComponentBeginOverlap.AddDynamic(this,
                                                                          &ATrelkEnemyAI::OnAggroTriggerBeginOverlap);
    ControlledCharacter->AggroTrigger->OnComponentEndOverlap.AddDynamic(this, &ATrelkEnemyAI::OnAggroTriggerEndOverlap);
}

// One frame: perceive the target, then shoot, then pursue, then patrol, each step reading the perception of this
// frame. Without a target the enemy patrols, unless it is investigating a hit.
void ATrelkEnemyAI::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);

    if (!ControlledCharacter || ControlledCharacter->bIsDead)
    {
        return;
    }

    if (Target)
    {
        const float ShootRange = ControlledCharacter->AggroTrigger->SphereRadius * ShootRangeFactor;
        bIsTargetInRange = IsTargetInRange(Target, ShootRange);
        bIsTargetInLineOfSight = IsTargetInLineOfSight(Target);
        if (bIsTargetInLineOfSight)
        {
            bIsRespondingToHit = false;
            TargetLastKnownLocation = Target->GetActorLocation();
        }

        ATrelkCharacter* const TargetCharacter = Cast<ATrelkCharacter>(Target);
        float Acceptance = ChaseAcceptanceRadius;
        if (ShootTarget(TargetCharacter))
        {
            // Engaging: stay where the target is within range.
            Acceptance = ShootRange;
        }
        if (!PerseguirTarget(TargetCharacter, Acceptance))
        {
            Patrol(ControlledCharacter->PatrolPoints);
        }
    }
    else if (!bIsRespondingToHit)
    {
        ControlledCharacter->bIsPatrolling = true;
        Patrol(ControlledCharacter->PatrolPoints);
    }
    else if (FVector::Dist(ControlledCharacter->GetActorLocation(), InvestigateLocation) < InvestigationEndDistance)
    {
        // The move that the hit started carries the enemy there; only its end is watched here.
        bIsRespondingToHit = false;
    }
}

AActor* ATrelkEnemyAI::GetTarget() const
{
    return Target;
}

FVector ATrelkEnemyAI::GetTargetLastKnownLocation() const
{
    return TargetLastKnownLocation;
}

// Distance in three dimensions between the target and the enemy; the radius itself counts as in range.
bool ATrelkEnemyAI::IsTargetInRange(AActor* Target, float AcceptanceRadius) const
{
    if (!Target || !ControlledCharacter)
    {
        return false;
    }
    return FVector::Dist(Target->GetActorLocation(), ControlledCharacter->GetActorLocation()) <= AcceptanceRadius;
}

// Seen: nothing blocks the line from the enemy's eyes to the target, and the target lies within the view cone
// around the enemy's forward direction (measured from the enemy's location, heights included).
bool ATrelkEnemyAI::IsTargetInLineOfSight(AActor* Target) const
{
    if (!Target)
    {
        return false;
    }
    UWorld* const World = GetWorld();
    if (!World || !ControlledCharacter)
    {
        return false;
    }

    const FVector EnemyLocation = ControlledCharacter->GetActorLocation();
    const FVector TargetLocation = Target->GetActorLocation();
    const FVector Start = EnemyLocation + FVector(0.0f, 0.0f, ControlledCharacter->BaseEyeHeight);

    static const FName TraceTag(TEXT("TargetVisibility"));
    FCollisionQueryParams TraceParams(TraceTag, false, this);
    TraceParams.AddIgnoredActor(ControlledCharacter);
    FHitResult Hit(ForceInit);
    if (!World->LineTraceSingle(Hit, Start, TargetLocation, ECC_Camera, TraceParams,
                                FCollisionResponseParams::DefaultResponseParam) ||
        Hit.GetActor() != Target)
    {
        return false;
    }

    FVector Forward = ControlledCharacter->GetActorForwardVector();
    FVector Direction = TargetLocation - EnemyLocation;
    Forward.Normalize();
    Direction.Normalize();
    const float Dot = FMath::Clamp(FVector::DotProduct(Forward, Direction), -1.0f, 1.0f);
    const float Angle = FMath::Acos(Dot) * DegreesPerRadian;
    return Angle <= FieldOfView * 0.5f;
}

// Reloads an empty weapon; otherwise faces a target that is seen and in range and fires at it. True while the
// enemy engages (a reload in sight and range counts).
bool ATrelkEnemyAI::ShootTarget(ATrelkCharacter* Target)
{
    if (!ControlledCharacter)
    {
        return false;
    }

    ATrelkWeapon* const Weapon = ControlledCharacter->CurrentWeapon;
    if (Weapon && Weapon->GetClip() == 0 && !ControlledCharacter->bIsReloading)
    {
        StopFiringAndAiming(*ControlledCharacter);
        // Refused without reserve rounds; then asked again next frame.
        ControlledCharacter->StartReloading();
        return bIsTargetInLineOfSight && bIsTargetInRange;
    }

    // Whether to shoot at all follows the controller's own target; where to aim follows the argument.
    const ATrelkCharacter* const CurrentTarget = Cast<ATrelkCharacter>(this->Target);
    if (!CurrentTarget || CurrentTarget->bIsDead)
    {
        StopFiringAndAiming(*ControlledCharacter);
        return false;
    }

    if (bIsTargetInLineOfSight && bIsTargetInRange && Target)
    {
        const FVector Direction = Target->GetActorLocation() - ControlledCharacter->GetActorLocation();
        const FRotator Aim = FRotationMatrix::MakeFromX(Direction).Rotator();
        if (AController* const EnemyController = ControlledCharacter->Controller)
        {
            EnemyController->SetControlRotation(Aim);
        }
        // The body turns about the vertical only; the aim's pitch stays in the control rotation.
        FRotator BodyRotation = ControlledCharacter->GetActorRotation();
        BodyRotation.Yaw = Aim.Yaw;
        ControlledCharacter->SetActorRotation(BodyRotation);
        if (!ControlledCharacter->bIsFiring)
        {
            ControlledCharacter->StartFiring();
        }
        return true;
    }

    StopFiringAndAiming(*ControlledCharacter);
    return false;
}

// Follows a target in sight; once it is out of sight, goes to where it was last seen, waits there and then gives
// the enemy back to its patrol. True while pursuing.
bool ATrelkEnemyAI::PerseguirTarget(ATrelkCharacter* Target, float AcceptanceRadius)
{
    if (!Target || !ControlledCharacter)
    {
        return false;
    }

    if (bIsTargetInLineOfSight && !Target->bIsDead)
    {
        ControlledCharacter->bIsPatrolling = false;
        MoveToLocation(TargetLastKnownLocation, AcceptanceRadius, true, true, false, true, nullptr);
        return true;
    }

    if (!ControlledCharacter->bIsPatrolling && !Target->bIsDead)
    {
        const EPathFollowingRequestResult::Type Result =
            MoveToLocation(TargetLastKnownLocation, AcceptanceRadius, true, true, false, true, nullptr);
        if (Result == EPathFollowingRequestResult::AlreadyAtGoal && !IsWaiting(WaitTimeAfterChase, ChaseWaitTimer))
        {
            ControlledCharacter->bIsPatrolling = true;
            return false;
        }
        return true;
    }

    return false;
}

// Walks the points in order, pausing at each, and wraps around after the last.
void ATrelkEnemyAI::Patrol(const TArray<ATargetPoint*>& PatrolPoints)
{
    if (PatrolPoints.Num() == 0 || !ControlledCharacter || !ControlledCharacter->bIsPatrolling)
    {
        return;
    }

    if (ControlledCharacter->bIsRunning)
    {
        ControlledCharacter->StopRunning();
    }
    StopFiringAndAiming(*ControlledCharacter);

    // The index follows the enemy's own list; a shorter list (passed by content, or the enemy's list shortened
    // during play) would leave it outside, so the route then restarts at its first point.
    if (!PatrolPoints.IsValidIndex(PatrolIndex))
    {
        PatrolIndex = 0;
    }
    const EPathFollowingRequestResult::Type Result =
        MoveToActor(PatrolPoints[PatrolIndex], DefaultAcceptanceRadius, true, true, true, nullptr);
    if (Result == EPathFollowingRequestResult::AlreadyAtGoal && !IsWaiting(WaitTimeAtPatrolPoint, PatrolWaitTimer))
    {
        PatrolIndex = (PatrolIndex + 1) % PatrolPoints.Num();
    }
}

// A hit from an unseen shooter: the enemy leaves its patrol and walks to the floor where the projectile was.
void ATrelkEnemyAI::RespondToUnawareHit(const FHitResult& Hit, const AActor* DamageCauser)
{
    bIsRespondingToHit = true;
    if (bIsTargetInLineOfSight)
    {
        bIsRespondingToHit = false;
        return;
    }
    if (!DamageCauser || !DamageCauser->IsA(ATrelkProjectile::StaticClass()))
    {
        return;
    }
    UWorld* const World = GetWorld();
    if (!World)
    {
        return;
    }

    // The destination must be ground the enemy can walk to: the trace runs from the projectile straight down, and
    // its first blocking hit is the floor beneath it (pawn capsules let visibility traces through).
    const FVector Start = DamageCauser->GetActorLocation();
    const FVector End = Start - FVector(0.0f, 0.0f, SurfaceTraceDepth);
    static const FName TraceTag(TEXT("SurfaceTrace"));
    FCollisionQueryParams TraceParams(TraceTag, true, this);
    FHitResult SurfaceHit(ForceInit);
    if (!World->LineTraceSingle(SurfaceHit, Start, End, ECC_Visibility, TraceParams,
                                FCollisionResponseParams::DefaultResponseParam))
    {
        return;
    }
    if (ControlledCharacter)
    {
        ControlledCharacter->bIsPatrolling = false;
    }
    MoveToLocation(SurfaceHit.Location, DefaultAcceptanceRadius, true, true, false, true, nullptr);
    InvestigateLocation = SurfaceHit.Location;
}

// Drops every action of the enemy and its patrol; the next frame decides afresh.
void ATrelkEnemyAI::StopAllActions()
{
    if (!ControlledCharacter)
    {
        return;
    }
    ControlledCharacter->StopFiring();
    ControlledCharacter->StopAiming();
    ControlledCharacter->StopRunning();
    ControlledCharacter->StopReloading();
    ControlledCharacter->bIsPatrolling = false;
}

// The frame's time counts towards the wait at once; a finished wait leaves the timer at 0 for the next one, an
// abandoned one keeps what it had run.
bool ATrelkEnemyAI::IsWaiting(float WaitTime, float& Timer)
{
    const UWorld* const World = GetWorld();
    Timer += World ? World->GetDeltaSeconds() : 0.0f;
    if (WaitTime > Timer)
    {
        return true;
    }
    Timer = 0.0f;
    return false;
}

// Any main character that enters the sphere becomes the target.
void ATrelkEnemyAI::OnAggroTriggerBeginOverlap(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
                                               bool bFromSweep, const FHitResult& SweepResult)
{
    if (OtherActor && OtherActor->IsA(ATrelkMainCharacter::StaticClass()))
    {
        Target = OtherActor;
    }
}

// Any main character that leaves the sphere clears the target, whether or not it was the one.
void ATrelkEnemyAI::OnAggroTriggerEndOverlap(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex)
{
    if (OtherActor && OtherActor->IsA(ATrelkMainCharacter::StaticClass()))
    {
        Target = nullptr;
    }
}
