#include "AIController.h"

#include "Components/CapsuleComponent.h"
#include "Engine/EngineReflection.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"
#include "UObject/Package.h"

IMPLEMENT_ENGINE_CLASS(AAIController)

UPackage* Z_Construct_UPackage_AIModule()
{
    static UPackage* ReturnPackage = nullptr;
    if (!ReturnPackage)
    {
        ReturnPackage = CreatePackage(nullptr, TEXT("/Script/AIModule"));
        ReturnPackage->SetPackageFlags(PKG_CompiledIn);
        ReturnPackage->SetGuid(FGuid(0x5E0B77C3, 0x41A9D2F0, 0, 0));
    }
    return ReturnPackage;
}

UClass* Z_Construct_UClass_AAIController()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_AController, &Z_Construct_UPackage_AIModule,
                                            &AAIController::StaticClass, 0x20900280u, nullptr, nullptr);
}

namespace
{
// The radius of an actor's collision capsule (its root's), or 0.
float GetCapsuleRadius(const AActor* Actor)
{
    const UCapsuleComponent* Capsule = Actor ? Cast<UCapsuleComponent>(Actor->GetRootComponent()) : nullptr;
    return Capsule ? Capsule->GetScaledCapsuleRadius() : 0.0f;
}

float GetCapsuleHalfHeight(const AActor* Actor)
{
    const UCapsuleComponent* Capsule = Actor ? Cast<UCapsuleComponent>(Actor->GetRootComponent()) : nullptr;
    return Capsule ? Capsule->GetScaledCapsuleHalfHeight() : 0.0f;
}
} // namespace

AAIController::AAIController(const FObjectInitializer& ObjectInitializer) : AController(ObjectInitializer) {}

float AAIController::GetEffectiveRadius(float AcceptanceRadius, bool bStopOnOverlap, const AActor* Goal) const
{
    float Radius = FMath::Max(AcceptanceRadius, 0.0f);
    if (bStopOnOverlap)
    {
        Radius += GetCapsuleRadius(Pawn) + GetCapsuleRadius(Goal);
    }
    return Radius;
}

bool AAIController::IsPawnAt(const FVector& Point, float Radius) const
{
    if (!Pawn)
    {
        return false;
    }
    const FVector Delta = Point - Pawn->GetActorLocation();
    // A point on the floor below a standing pawn is where the pawn is: heights count within the pawn's half height.
    const float HeightTolerance = FMath::Max(GetCapsuleHalfHeight(Pawn), 1.0f);
    return Delta.Size2D() <= Radius && FMath::Abs(Delta.Z) <= HeightTolerance + Radius;
}

EPathFollowingRequestResult::Type AAIController::MoveToActor(AActor* Goal, float AcceptanceRadius, bool bStopOnOverlap,
                                                             bool bUsePathfinding, bool bCanStrafe,
                                                             TSubclassOf<UNavigationQueryFilter> FilterClass)
{
    if (!Pawn || !Goal)
    {
        return EPathFollowingRequestResult::Failed;
    }
    const float Radius = GetEffectiveRadius(AcceptanceRadius, bStopOnOverlap, Goal);
    if (IsPawnAt(Goal->GetActorLocation(), Radius))
    {
        StopMovement();
        return EPathFollowingRequestResult::AlreadyAtGoal;
    }
    MoveGoalActor = Goal;
    MoveGoalLocation = Goal->GetActorLocation();
    MoveRadius = Radius;
    bMoveStopOnOverlap = bStopOnOverlap;
    MoveStatus = EPathFollowingStatus::Moving;
    return EPathFollowingRequestResult::RequestSuccessful;
}

EPathFollowingRequestResult::Type AAIController::MoveToLocation(const FVector& Dest, float AcceptanceRadius,
                                                                bool bStopOnOverlap, bool bUsePathfinding,
                                                                bool bProjectDestinationToNavigation, bool bCanStrafe,
                                                                TSubclassOf<UNavigationQueryFilter> FilterClass)
{
    if (!Pawn)
    {
        return EPathFollowingRequestResult::Failed;
    }
    const float Radius = GetEffectiveRadius(AcceptanceRadius, bStopOnOverlap, nullptr);
    if (IsPawnAt(Dest, Radius))
    {
        StopMovement();
        return EPathFollowingRequestResult::AlreadyAtGoal;
    }
    MoveGoalActor.Reset();
    MoveGoalLocation = Dest;
    MoveRadius = Radius;
    bMoveStopOnOverlap = bStopOnOverlap;
    MoveStatus = EPathFollowingStatus::Moving;
    return EPathFollowingRequestResult::RequestSuccessful;
}

void AAIController::StopMovement()
{
    MoveStatus = EPathFollowingStatus::Idle;
    MoveGoalActor.Reset();
}

EPathFollowingStatus::Type AAIController::GetMoveStatus() const
{
    return MoveStatus;
}

FVector AAIController::GetMoveGoalLocation() const
{
    const AActor* Goal = MoveGoalActor.Get();
    return Goal ? Goal->GetActorLocation() : MoveGoalLocation;
}

void AAIController::FollowPath()
{
    if (MoveStatus != EPathFollowingStatus::Moving)
    {
        return;
    }
    if (!Pawn)
    {
        StopMovement();
        return;
    }
    const FVector Goal = GetMoveGoalLocation();
    if (IsPawnAt(Goal, MoveRadius))
    {
        StopMovement();
        return;
    }
    FVector Direction = Goal - Pawn->GetActorLocation();
    Direction.Z = 0.0f;
    Pawn->AddMovementInput(Direction.GetSafeNormal(), 1.0f);
}

void AAIController::Tick(float DeltaSeconds)
{
    AController::Tick(DeltaSeconds);
    FollowPath();
}

void AAIController::UnPossess()
{
    StopMovement();
    AController::UnPossess();
}
