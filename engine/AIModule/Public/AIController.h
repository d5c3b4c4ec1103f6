// AAIController: a controller driven by code: it possesses a pawn and moves it towards actors and places.
//
// Path following is straight-line: a move request remembers its goal and every frame the controller adds movement
// input towards it until the pawn is within the acceptance radius (measured horizontally, with the goal's and the
// pawn's capsules counted in when bStopOnOverlap), which ends the move.
#pragma once

#include "AI/Navigation/NavigationQueryFilter.h"
#include "GameFramework/Controller.h"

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

class AIMODULE_API AAIController : public AController
{
    DECLARE_CLASS(AAIController, AController, CLASS_Intrinsic | CLASS_NotPlaceable, CASTCLASS_None, AIModule,
                  AIMODULE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit AAIController(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AAIController)

    // Moves the pawn to Goal (following it as it moves). AcceptanceRadius below 0 means the default (0).
    // AlreadyAtGoal when the pawn is already within reach (no move is made); Failed without a pawn or goal.
    virtual EPathFollowingRequestResult::Type MoveToActor(AActor* Goal, float AcceptanceRadius = -1.0f,
                                                          bool bStopOnOverlap = true, bool bUsePathfinding = true,
                                                          bool bCanStrafe = true,
                                                          TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr);
    virtual EPathFollowingRequestResult::Type MoveToLocation(const FVector& Dest, float AcceptanceRadius = -1.0f,
                                                             bool bStopOnOverlap = true, bool bUsePathfinding = true,
                                                             bool bProjectDestinationToNavigation = false,
                                                             bool bCanStrafe = true,
                                                             TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr);
    virtual void StopMovement();
    EPathFollowingStatus::Type GetMoveStatus() const;
    // The point the current move heads for.
    FVector GetMoveGoalLocation() const;

    void Tick(float DeltaSeconds) override;
    void UnPossess() override;

protected:
    // True when the pawn is within Radius of Point (horizontally, and vertically within the pawn's half height).
    bool IsPawnAt(const FVector& Point, float Radius) const;
    // Adds movement input towards the goal, or ends the move when it is reached.
    void FollowPath();

private:
    float GetEffectiveRadius(float AcceptanceRadius, bool bStopOnOverlap, const AActor* Goal) const;

    TWeakObjectPtr<AActor> MoveGoalActor;
    FVector MoveGoalLocation;
    float MoveRadius = 0.0f;
    bool bMoveStopOnOverlap = true;
    EPathFollowingStatus::Type MoveStatus = EPathFollowingStatus::Idle;
};

UClass* Z_Construct_UClass_AAIController();
UClass* Z_Construct_UClass_AAIController_NoRegister();
UPackage* Z_Construct_UPackage_AIModule();
