/*
 * Turns move orders into requests to a path following component, which the controller creates as
 * its own subobject. The move calls fill a request and pass it on; the component finds the path,
 * steers the pawn on its ticks and reports the end of a move back to the controller. Taking or
 * leaving a pawn stops the move under way first, so a path found for one pawn is not walked by the
 * next. The rest describes the class and its package to the reflection system.
 */
#include "AIController.h"

#include "Engine/EngineReflection.h"
#include "GameFramework/Pawn.h"
#include "UObject/Package.h"

IMPLEMENT_ENGINE_CLASS(AAIController)

UPackage* Z_Construct_UPackage_AIModule()
{
    // Created on the first call and shared afterwards, so the classes of this module land in one
    // package.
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
                                            &AAIController::StaticClass, 0x20900280u, nullptr,
                                            [](UClass* Class)
                                            {
                                                // The flags mark the pointer as an instanced
                                                // subobject that can be seen but not replaced in an
                                                // editor, and read but not written from blueprints.
                                                ReflectionBuilder::ObjectProperty(
                                                    Class, TEXT("PathFollowingComponent"),
                                                    STRUCT_OFFSET(AAIController, PathFollowingComponent),
                                                    CPF_Edit | CPF_ExportObject | CPF_BlueprintReadOnly |
                                                        CPF_EditConst | CPF_InstancedReference | CPF_BlueprintVisible,
                                                    &Z_Construct_UClass_UPathFollowingComponent_NoRegister);
                                            });
}

namespace
{
// Fills what both kinds of move share. The goal is left to the caller, which sets either GoalActor
// or GoalLocation; the component treats a request with a GoalActor as a chase and looks at
// GoalLocation only without one.
FAIMoveRequest MakeMoveRequest(float AcceptanceRadius, bool bStopOnOverlap, bool bUsePathfinding, bool bCanStrafe)
{
    FAIMoveRequest Request;
    Request.AcceptanceRadius = AcceptanceRadius;
    Request.bStopOnOverlap = bStopOnOverlap;
    Request.bUsePathfinding = bUsePathfinding;
    Request.bCanStrafe = bCanStrafe;
    return Request;
}
} // namespace

AAIController::AAIController(const FObjectInitializer& ObjectInitializer) : AController(ObjectInitializer)
{
    PathFollowingComponent =
        ObjectInitializer.CreateDefaultSubobject<UPathFollowingComponent>(this, PathFollowingComponentName);
}

EPathFollowingRequestResult::Type AAIController::MoveToActor(AActor* Goal, float AcceptanceRadius, bool bStopOnOverlap,
                                                             bool bUsePathfinding, bool bCanStrafe,
                                                             TSubclassOf<UNavigationQueryFilter> FilterClass)
{
    // A goal that is null or being destroyed also ends the move under way, so the pawn does not go
    // on towards an earlier goal after a failed order. StopMovement copes with a missing component
    // itself.
    if (!Goal || Goal->IsPendingKill() || !PathFollowingComponent)
    {
        StopMovement();
        return EPathFollowingRequestResult::Failed;
    }
    FAIMoveRequest Request = MakeMoveRequest(AcceptanceRadius, bStopOnOverlap, bUsePathfinding, bCanStrafe);
    Request.GoalActor = Goal;
    return PathFollowingComponent->RequestMove(Request);
}

EPathFollowingRequestResult::Type AAIController::MoveToLocation(const FVector& Dest, float AcceptanceRadius,
                                                                bool bStopOnOverlap, bool bUsePathfinding,
                                                                bool bProjectDestinationToNavigation, bool bCanStrafe,
                                                                TSubclassOf<UNavigationQueryFilter> FilterClass)
{
    if (!PathFollowingComponent)
    {
        return EPathFollowingRequestResult::Failed;
    }
    FAIMoveRequest Request = MakeMoveRequest(AcceptanceRadius, bStopOnOverlap, bUsePathfinding, bCanStrafe);
    Request.GoalLocation = Dest;
    // Only a wish at this point: the component projects the destination when the world has a
    // navigation grid, and otherwise takes it as given.
    Request.bProjectGoalLocation = bProjectDestinationToNavigation;
    return PathFollowingComponent->RequestMove(Request);
}

// Can be called at any time: the component ignores an abort while idle, so only a move really
// under way is reported as Aborted.
void AAIController::StopMovement()
{
    if (PathFollowingComponent)
    {
        PathFollowingComponent->AbortMove(EPathFollowingResult::Aborted);
    }
}

EPathFollowingStatus::Type AAIController::GetMoveStatus() const
{
    // Without a component there can be no move, so the answer is Idle.
    return PathFollowingComponent ? PathFollowingComponent->GetStatus() : EPathFollowingStatus::Idle;
}

FVector AAIController::GetMoveGoalLocation() const
{
    return PathFollowingComponent ? PathFollowingComponent->GetGoalLocation() : FVector::ZeroVector;
}

void AAIController::Possess(APawn* InPawn)
{
    // Possessing the pawn already held leaves its move running. A null pawn goes straight to the
    // base class without a stop here.
    if (InPawn && InPawn != Pawn)
    {
        StopMovement();
    }
    AController::Possess(InPawn);
}

void AAIController::UnPossess()
{
    // Must come before the base call, so that the end of the move is reported while the controller
    // still has its pawn.
    StopMovement();
    AController::UnPossess();
}
