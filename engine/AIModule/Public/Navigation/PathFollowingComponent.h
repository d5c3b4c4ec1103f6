// UPathFollowingComponent: walks an AI controller's pawn to a goal: a goal actor (followed as it moves) or a
// location. A move finds a path first (over the world's navigation grid, around static blocking geometry), then
// every frame, in the component's tick (after its controller's), adds movement input to the pawn towards the next
// point of the path; the pawn's movement component walks it. The move ends, reporting success to the controller
// (AAIController::OnMoveCompleted), when the pawn is within the acceptance radius of the goal.
//
// When the goal is reached: the pawn's location is within the effective acceptance radius of the goal's location,
// measured horizontally, with the vertical difference at most the pawn's half height plus that radius (so a goal
// on the floor under a standing character counts). The effective radius is the request's AcceptanceRadius (a
// negative value, such as the -1 callers pass, means DefaultAcceptanceRadius, 0) plus, with bStopOnOverlap, the
// pawn's collision radius and the goal actor's (the horizontal radius of their root's collision shape): the move
// stops when the two shapes meet rather than when their centres do. A move also ends when the pawn has gone past
// the goal on the path's last stretch (at most its own radius to the side), so a radius smaller than one frame's
// walk is never stepped over and circled; and when the path ends short of a goal that cannot be reached (inside a
// wall, on ground not connected) and the pawn is within the radius of the path's end.
//
// Paths: with bUsePathfinding and a navigation grid in the world, FNavigationGrid::FindPath from the pawn to the
// goal (no path: the request fails); otherwise, or in a world without a grid, a straight line. A goal actor that
// moves more than RepathDistance from where the path was made for is found a new path (a straight line just ends at
// its new location). The component never turns the pawn, unless the request does not let it strafe: then the pawn
// faces the way it walks (yaw only).
//
// Units: world units and seconds. Runs on the game thread; a path is found at most once per request or goal move,
// and following allocates nothing.
#pragma once

#include "Components/ActorComponent.h"
#include "CoreUObject.h"

class AAIController;
class APawn;

namespace EPathFollowingRequestResult
{
enum Type
{
    Failed = 0,
    AlreadyAtGoal = 1,
    RequestSuccessful = 2,
};
}

namespace EPathFollowingStatus
{
enum Type
{
    Idle,
    Waiting,
    Paused,
    Moving,
};
}

// How a move ended.
namespace EPathFollowingResult
{
enum Type
{
    // The goal was reached.
    Success,
    // The goal actor moved where no path leads.
    Blocked,
    OffPath,
    // Stopped (StopMovement, another pawn or none, the pawn or the goal actor destroyed).
    Aborted,
    Skipped,
    Invalid,
};
}

// What a move asks for; see the top of this file for what each setting does.
struct FAIMoveRequest
{
    // The goal actor, followed as it moves; or null for a move to GoalLocation.
    AActor* GoalActor = nullptr;
    FVector GoalLocation;
    // How near counts as there, before the overlap radii are added. Negative: DefaultAcceptanceRadius.
    float AcceptanceRadius = -1.0f;
    bool bStopOnOverlap = true;
    bool bUsePathfinding = true;
    // Move the goal location onto the navigation grid first (a goal that cannot be projected fails).
    bool bProjectGoalLocation = false;
    bool bCanStrafe = true;
};

class AIMODULE_API UPathFollowingComponent : public UActorComponent
{
    DECLARE_CLASS(UPathFollowingComponent, UActorComponent, CLASS_Intrinsic, CASTCLASS_None, AIModule, AIMODULE_API)
    DECLARE_WITHIN(UObject)

public:
    // The acceptance radius a negative AcceptanceRadius (-1) stands for: 0, so without bStopOnOverlap the pawn walks
    // right up to the goal, and with it until its shape meets the goal actor's.
    static constexpr float DefaultAcceptanceRadius = 0.0f;
    // A goal actor that moves this far from where its path was made for gets a new path.
    static constexpr float RepathDistance = 50.0f;
    // A path point counts as passed once the pawn is this near it (horizontally) or beyond it.
    static constexpr float PathPointReachRadius = 10.0f;
    // A move to the same location as the current one (within this distance) keeps the current path.
    static constexpr float SameGoalTolerance = 1.0f;
    // How far ProjectPoint may move a goal location that is projected onto the grid.
    static constexpr float GoalProjectionDistance = 200.0f;

    explicit UPathFollowingComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPathFollowingComponent)

    // Starts a move of the owning controller's pawn, replacing the move under way (a replaced move reports
    // nothing). AlreadyAtGoal when the pawn is within the acceptance radius now: no move is started and the move
    // under way stops. Failed without a pawn, for a goal location that cannot be projected onto the grid, or when
    // no path leads there; the move under way stops then too.
    EPathFollowingRequestResult::Type RequestMove(const FAIMoveRequest& Request);
    // Ends the move under way, reporting Result (nothing happens when there is none).
    void AbortMove(EPathFollowingResult::Type Result = EPathFollowingResult::Aborted);

    EPathFollowingStatus::Type GetStatus() const { return Status; }
    // Grows with every request that starts a move.
    uint32 GetCurrentRequestId() const { return RequestId; }
    // The goal's location now (the goal actor's, when the move follows one).
    FVector GetGoalLocation() const;
    AActor* GetGoalActor() const { return GoalActor.Get(); }
    // The effective acceptance radius of the move under way.
    float GetAcceptanceRadius() const { return AcceptanceRadius; }
    // The path being followed (its first point is where the pawn was when it was found), and the point walked to.
    const TArray<FVector>& GetPath() const { return Path; }
    int32 GetNextPathIndex() const { return NextPathIndex; }

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

private:
    APawn* GetPawn() const;
    // A path from Start to Goal into OutPath: over the grid when asked for and there is one, else a straight line.
    bool FindPathTo(const FVector& Start, const FVector& Goal, bool bUsePathfinding, TArray<FVector>& OutPath) const;
    // Moves on to the next point while the pawn is at or past the current one.
    void AdvancePathIndex(const FVector& PawnLocation);
    // Whether a pawn of collision radius PawnRadius has gone past the path's last point.
    bool HasPassedLastPoint(float PawnRadius, const FVector& PawnLocation) const;
    // Ends the move under way without a report; FinishMove ends it with one.
    void ClearMove();
    void FinishMove(EPathFollowingResult::Type Result);

    EPathFollowingStatus::Type Status = EPathFollowingStatus::Idle;
    uint32 RequestId = 0;
    TWeakObjectPtr<AActor> GoalActor;
    bool bHasGoalActor = false;
    FVector GoalLocation;
    // Where the goal was when the path was found.
    FVector PathGoalLocation;
    float AcceptanceRadius = 0.0f;
    bool bUsePathfinding = true;
    bool bCanStrafe = true;
    TArray<FVector> Path;
    // Reused for new paths, so that a move allocates nothing once warmed up.
    mutable TArray<FVector> PathScratch;
    int32 NextPathIndex = 0;
    // The path ends short of the goal (the goal is off the connected floors).
    bool bPathEndsShort = false;
};

UClass* Z_Construct_UClass_UPathFollowingComponent();
UClass* Z_Construct_UClass_UPathFollowingComponent_NoRegister();
