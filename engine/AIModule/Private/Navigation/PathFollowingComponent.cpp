/*
 * Walks a controller's pawn to a place or after an actor. RequestMove checks the goal, finds a
 * path and stores the move; each tick then updates a moving goal, tests for arrival, picks the
 * next path point and gives the pawn movement input towards it. A request that fails or is already
 * at its goal answers through its return value alone, while a move that ends later goes through
 * FinishMove, which tells the controller. New paths are found into a scratch array and swapped
 * with the current one, so both keep their memory for reuse.
 */
#include "Navigation/PathFollowingComponent.h"

#include "AIController.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/EngineReflection.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Navigation/NavigationGrid.h"

IMPLEMENT_ENGINE_CLASS(UPathFollowingComponent)

UClass* Z_Construct_UClass_UPathFollowingComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_UActorComponent, &Z_Construct_UPackage_AIModule,
                                            &UPathFollowingComponent::StaticClass, 0x20B00080u, nullptr, nullptr);
}

namespace
{
// The horizontal radius of an actor's collision (its root's sphere or capsule radius, or the larger horizontal
// half-extent of a box) and half its height; both 0 without a shape. One read of the shape serves both, as a move
// request asks for both every frame.
struct FCollisionExtent
{
    float Radius = 0.0f;
    float HalfHeight = 0.0f;
};

FCollisionExtent GetCollisionExtent(const AActor* Actor)
{
    const UPrimitiveComponent* Root = Actor ? Cast<UPrimitiveComponent>(Actor->GetRootComponent()) : nullptr;
    FCollisionShape Shape;
    FVector Center;
    // A null actor leaves Root null, so it ends here with both sizes 0, as does a root without a
    // body shape.
    if (!Root || !Root->GetBodyShape(Shape, Center))
    {
        return FCollisionExtent();
    }
    switch (Shape.Type)
    {
        case FCollisionShape::EType::Box:
            // Half-extents of 30, 50 and 90 give a radius of 50 and a half height of 90.
            return {FMath::Max(Shape.HalfExtent.X, Shape.HalfExtent.Y), Shape.HalfExtent.Z};
        case FCollisionShape::EType::Capsule:
            return {Shape.Radius, Shape.HalfHeight};
        default:
            return {Shape.Radius, Shape.Radius};
    }
}

// The effective acceptance radius of Request for a pawn of collision radius PawnRadius: the given radius
// (DefaultAcceptanceRadius when negative) plus, with bStopOnOverlap, the pawn's and the goal actor's collision radii.
float EffectiveAcceptanceRadius(float PawnRadius, const FAIMoveRequest& Request)
{
    // Zero is a valid radius; only a negative one selects the default. With a given radius of 5,
    // overlap on, and a pawn and goal actor of radius 34 each, the result is 5 + 34 + 34 = 73. For
    // a place the goal actor is null and adds 0.
    float Radius =
        Request.AcceptanceRadius < 0.0f ? UPathFollowingComponent::DefaultAcceptanceRadius : Request.AcceptanceRadius;
    if (Request.bStopOnOverlap)
    {
        Radius += PawnRadius + GetCollisionExtent(Request.GoalActor).Radius;
    }
    return Radius;
}

// Whether a pawn at PawnLocation, of half height PawnHalfHeight, is within Radius of Goal.
bool IsAt(const FVector& PawnLocation, float PawnHalfHeight, const FVector& Goal, float Radius)
{
    const FVector Delta = Goal - PawnLocation;
    // Height is tested apart from horizontal distance, as a goal on the floor lies about half a
    // height below the pawn's centre. With half height 88 and radius 50, a goal 88 lower passes,
    // since 88 is at most 138.
    return Delta.Size2D() <= Radius && FMath::Abs(Delta.Z) <= PawnHalfHeight + Radius;
}

FVector Horizontal(const FVector& V)
{
    return FVector(V.X, V.Y, 0.0f);
}

// Whether Point lies at or beyond End along the stretch From-End (horizontally).
bool IsAtOrBeyond(const FVector& Point, const FVector& From, const FVector& End)
{
    const FVector Along = Horizontal(End - From);
    // The sign tells the side of End. From (0, 0) to (100, 0), the point (120, 30) gives 20 * 100
    // + 30 * 0 = 2000, so it is beyond. A stretch with no horizontal length gives 0 and counts as
    // passed.
    return FVector::DotProduct(Horizontal(Point - End), Along) >= 0.0f;
}
} // namespace

UPathFollowingComponent::UPathFollowingComponent(const FObjectInitializer& ObjectInitializer)
    : UActorComponent(ObjectInitializer)
{
    // The component must tick, as the pawn is steered only from TickComponent.
    PrimaryComponentTick.bCanEverTick = true;
}

APawn* UPathFollowingComponent::GetPawn() const
{
    const AController* Controller = Cast<AController>(GetOwner());
    APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
    // A pawn being destroyed counts as no pawn, so requests fail and a running move is aborted.
    return Pawn && !Pawn->IsPendingKill() ? Pawn : nullptr;
}

FVector UPathFollowingComponent::GetGoalLocation() const
{
    const AActor* Goal = GoalActor.Get();
    // Follows the goal actor while it exists; for a place, or once the actor is gone, the last
    // stored location is used.
    return Goal ? Goal->GetActorLocation() : GoalLocation;
}

bool UPathFollowingComponent::FindPathTo(const FVector& Start, const FVector& Goal, bool bInUsePathfinding,
                                         TArray<FVector>& OutPath) const
{
    const UWorld* World = GetWorld();
    const FNavigationGrid* Grid = World ? World->GetNavigationGrid() : nullptr;
    if (bInUsePathfinding && Grid)
    {
        // A found path has at least one point. Together with the two-point line below, this means
        // Path is never empty while a move is under way, which the tick relies on when it reads
        // Path.Last().
        return Grid->FindPath(Start, Goal, OutPath) && OutPath.Num() >= 1;
    }
    // Without pathfinding or a grid the path is the straight line from start to goal.
    OutPath.Reset();
    OutPath.Add(Start);
    OutPath.Add(Goal);
    return true;
}

EPathFollowingRequestResult::Type UPathFollowingComponent::RequestMove(const FAIMoveRequest& Request)
{
    APawn* Pawn = GetPawn();
    if (!Pawn)
    {
        // Clears without calling OnMoveCompleted, as the caller learns the outcome from the return
        // value. The other early returns here do the same.
        ClearMove();
        return EPathFollowingRequestResult::Failed;
    }
    FVector Goal = Request.GoalActor ? Request.GoalActor->GetActorLocation() : Request.GoalLocation;
    const UWorld* World = GetWorld();
    const FNavigationGrid* Grid = World ? World->GetNavigationGrid() : nullptr;
    // Only a place is projected onto the grid; an actor's own location is used as it is.
    if (!Request.GoalActor && Request.bProjectGoalLocation && Grid)
    {
        FVector Projected;
        if (!Grid->ProjectPoint(Goal, Projected, GoalProjectionDistance))
        {
            ClearMove();
            return EPathFollowingRequestResult::Failed;
        }
        Goal = Projected;
    }
    const FCollisionExtent PawnExtent = GetCollisionExtent(Pawn);
    const FVector PawnLocation = Pawn->GetActorLocation();
    const float Radius = EffectiveAcceptanceRadius(PawnExtent.Radius, Request);
    if (IsAt(PawnLocation, PawnExtent.HalfHeight, Goal, Radius))
    {
        // Already there: the move under way (if any) is replaced by none.
        ClearMove();
        return EPathFollowingRequestResult::AlreadyAtGoal;
    }

    // The same goal as the move under way: keep its path.
    const bool bSameGoal =
        Status == EPathFollowingStatus::Moving && bUsePathfinding == Request.bUsePathfinding &&
        (Request.GoalActor ? (bHasGoalActor && GoalActor.Get() == Request.GoalActor)
                           : (!bHasGoalActor && FVector::Dist(GoalLocation, Goal) <= SameGoalTolerance));
    // Callers may repeat the same request every frame. Then the path and the progress along it are
    // kept, and only the radius, the flags and the request id are renewed. An actor that has moved
    // still counts as the same goal, since the tick finds a new path when it strays too far.
    if (!bSameGoal)
    {
        if (!FindPathTo(PawnLocation, Goal, Request.bUsePathfinding, PathScratch))
        {
            ClearMove();
            return EPathFollowingRequestResult::Failed;
        }
        // A goal off the connected floors: the path ends at the nearest point there is; being there is being at
        // the goal.
        const bool bEndsShort = (PathScratch.Last() - Goal).Size2D() > SameGoalTolerance;
        if (bEndsShort && IsAt(PawnLocation, PawnExtent.HalfHeight, PathScratch.Last(), Radius))
        {
            ClearMove();
            return EPathFollowingRequestResult::AlreadyAtGoal;
        }
        Swap(Path, PathScratch);
        // Point 0 is where the pawn stands, so it heads for point 1. A path of one point gives the
        // smaller of 1 and 0, so index 0.
        NextPathIndex = FMath::Min(1, Path.Num() - 1);
        bPathEndsShort = bEndsShort;
        // Where the goal was when the path was found. GoalLocation is renewed as an actor moves,
        // so the drift that calls for a new path has to be measured from this copy.
        PathGoalLocation = Goal;
        // The same goal is held already.
        GoalActor = Request.GoalActor;
    }
    // Kept beside the actor reference, which goes null when the actor is destroyed. This flag lets
    // the tick tell a lost actor from a move to a place.
    bHasGoalActor = Request.GoalActor != nullptr;
    GoalLocation = Goal;
    AcceptanceRadius = Radius;
    bUsePathfinding = Request.bUsePathfinding;
    bCanStrafe = Request.bCanStrafe;
    Status = EPathFollowingStatus::Moving;
    // Counts repeated requests too, so a finished move is reported with the id of the latest
    // successful request.
    ++RequestId;
    return EPathFollowingRequestResult::RequestSuccessful;
}

void UPathFollowingComponent::AbortMove(EPathFollowingResult::Type Result)
{
    // When idle there is nothing to end, so the controller gets no report.
    if (Status != EPathFollowingStatus::Idle)
    {
        FinishMove(Result);
    }
}

// Drops the move silently. RequestId stays, because FinishMove still reports it after the
// clearing.
void UPathFollowingComponent::ClearMove()
{
    Status = EPathFollowingStatus::Idle;
    GoalActor.Reset();
    bHasGoalActor = false;
    Path.Reset();
    NextPathIndex = 0;
}

void UPathFollowingComponent::FinishMove(EPathFollowingResult::Type Result)
{
    // The state is cleared before the controller is told, so a new move requested from
    // OnMoveCompleted is not wiped out afterwards. Path is empty after this call unless such a
    // move was started, so the tick returns right after it.
    ClearMove();
    if (AAIController* Controller = Cast<AAIController>(GetOwner()))
    {
        Controller->OnMoveCompleted(RequestId, Result);
    }
}

void UPathFollowingComponent::AdvancePathIndex(const FVector& PawnLocation)
{
    // Stops at the last point, whose reaching is decided by the arrival tests. A path long enough
    // to enter the loop starts at index 1, so the point before always exists. Several points can
    // be skipped in one tick when the pawn is already near or past them.
    while (NextPathIndex < Path.Num() - 1)
    {
        const FVector& Point = Path[NextPathIndex];
        const bool bNear = (PawnLocation - Point).Size2D() <= PathPointReachRadius;
        if (!bNear && !IsAtOrBeyond(PawnLocation, Path[NextPathIndex - 1], Point))
        {
            return;
        }
        ++NextPathIndex;
    }
}

bool UPathFollowingComponent::HasPassedLastPoint(float PawnRadius, const FVector& PawnLocation) const
{
    // Needs a stretch of two points, and the pawn must already be heading for the last one.
    if (Path.Num() < 2 || NextPathIndex != Path.Num() - 1)
    {
        return false;
    }
    const FVector& From = Path[Path.Num() - 2];
    const FVector& End = Path.Last();
    if (!IsAtOrBeyond(PawnLocation, From, End))
    {
        return false;
    }
    // Gone by the end point (not around it): its distance from the line of the stretch is at most its radius.
    const FVector Along = Horizontal(End - From).GetSafeNormal();
    const FVector Offset = Horizontal(PawnLocation - End);
    // Taking away the part along the stretch leaves the sideways distance. With a stretch from (0,
    // 0) to (100, 0) and the pawn at (120, 30), the offset is (20, 30), the part along is 20 and
    // 30 remains, which a pawn of radius 34 passes.
    const float Sideways = (Offset - Along * FVector::DotProduct(Offset, Along)).Size();
    // The larger of the two, so a pawn without a collision shape, whose radius is 0, still has
    // some width to pass by.
    return Sideways <= FMath::Max(PawnRadius, PathPointReachRadius);
}

void UPathFollowingComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                            FActorComponentTickFunction* ThisTickFunction)
{
    if (Status != EPathFollowingStatus::Moving)
    {
        return;
    }
    APawn* Pawn = GetPawn();
    // A pawn or goal actor lost since the request ends the move as Aborted, before either is used
    // below.
    if (!Pawn || (bHasGoalActor && !GoalActor.IsValid()))
    {
        FinishMove(EPathFollowingResult::Aborted);
        return;
    }
    const FVector PawnLocation = Pawn->GetActorLocation();
    if (bHasGoalActor)
    {
        GoalLocation = GoalActor.Get()->GetActorLocation();
        if (!bUsePathfinding || !GetWorld()->GetNavigationGrid())
        {
            // On a straight line it is enough to move the end point along with the actor.
            Path.Last() = GoalLocation;
        }
        else if (FVector::Dist(GoalLocation, PathGoalLocation) > RepathDistance)
        {
            // The goal has strayed more than RepathDistance from where the path was made for.
            // Smaller drifts keep the old path, which saves a search on every tick; if no new path
            // is found the move ends as Blocked.
            if (!FindPathTo(PawnLocation, GoalLocation, true, PathScratch))
            {
                FinishMove(EPathFollowingResult::Blocked);
                return;
            }
            Swap(Path, PathScratch);
            NextPathIndex = FMath::Min(1, Path.Num() - 1);
            // Must be worked out again for each new path, as it decides whether reaching the
            // path's end counts as arriving.
            bPathEndsShort = (Path.Last() - GoalLocation).Size2D() > SameGoalTolerance;
            PathGoalLocation = GoalLocation;
        }
    }
    const FCollisionExtent PawnExtent = GetCollisionExtent(Pawn);
    // Tested before steering, so a pawn that has arrived gets no further input. GoalLocation is
    // already up to date for a moving actor.
    if (IsAt(PawnLocation, PawnExtent.HalfHeight, GoalLocation, AcceptanceRadius) ||
        (bPathEndsShort && IsAt(PawnLocation, PawnExtent.HalfHeight, Path.Last(), AcceptanceRadius)))
    {
        FinishMove(EPathFollowingResult::Success);
        return;
    }
    AdvancePathIndex(PawnLocation);
    // A pawn can step over the end point between two ticks without ever being within a small
    // acceptance radius. Counting that as success keeps it from turning back and forth around the
    // point.
    if (HasPassedLastPoint(PawnExtent.Radius, PawnLocation))
    {
        FinishMove(EPathFollowingResult::Success);
        return;
    }
    const FVector Direction = Horizontal(Path[NextPathIndex] - PawnLocation).GetSafeNormal();
    // The pawn is right above or below the point, so there is no horizontal direction to take; it
    // gets no input and keeps its facing for this tick.
    if (Direction.IsZero())
    {
        return;
    }
    Pawn->AddMovementInput(Direction, 1.0f);
    if (!bCanStrafe)
    {
        // The pawn faces the way it walks.
        AController* Controller = Pawn->GetController();
        const FRotator Facing(0.0f, Direction.Rotation().Yaw, 0.0f);
        if (Controller)
        {
            // The control rotation is turned along with the pawn so that the two agree in yaw.
            // Both keep their own pitch, as Direction is horizontal and says nothing about it.
            Controller->SetControlRotation(FRotator(Controller->GetControlRotation().Pitch, Facing.Yaw, 0.0f));
        }
        Pawn->SetActorRotation(FRotator(Pawn->GetActorRotation().Pitch, Facing.Yaw, Pawn->GetActorRotation().Roll));
    }
}
