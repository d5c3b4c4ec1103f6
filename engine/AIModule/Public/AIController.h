// AAIController: a controller driven by code. It possesses a pawn (the controller's Pawn; the pawn's Controller)
// and moves it to actors and places through its path following component, which finds a path over the world's
// navigation grid and steers the pawn along it every frame (Navigation/PathFollowingComponent.h).
//
// The move requests:
//   AcceptanceRadius: how near (horizontally, in world units) the pawn must come to the goal. -1.0 (any negative
//     value) means the default acceptance radius, UPathFollowingComponent::DefaultAcceptanceRadius, which is 0.
//   bStopOnOverlap: the pawn's and the goal actor's collision radii (the horizontal radius of their root's
//     collision shape; a location has none) are added to the acceptance radius, so the move stops when the shapes
//     meet: with -1, a character of radius 34 stops 34 units from a target point.
//   bUsePathfinding: the path goes around static blocking geometry over the navigation grid (a straight line when
//     false, or in a world without a grid); a goal no path leads to fails the request.
//   bProjectDestinationToNavigation (MoveToLocation): the destination is first moved onto the grid (a destination
//     more than 200 units from any walkable floor fails).
//   bCanStrafe: when false, the pawn is turned to face the way it walks; when true it keeps its facing.
//   FilterClass: accepted and ignored (the grid has one kind of area).
// A request replaces the move under way. A request made while the pawn is already within the acceptance radius
// returns AlreadyAtGoal (1) and starts no move (the move under way stops), so a behaviour may repeat its request
// every frame and wait for 1. Failed (0): no pawn, no goal actor, or no path; otherwise RequestSuccessful (2).
// MoveToActor follows a goal that moves, finding a new path when it has moved far enough. When a move ends,
// OnMoveCompleted reports how (Success when the goal was reached).
#pragma once

#include "AI/Navigation/NavigationQueryFilter.h"
#include "GameFramework/Controller.h"
#include "Navigation/PathFollowingComponent.h"

class AIMODULE_API AAIController : public AController
{
    DECLARE_CLASS(AAIController, AController, CLASS_Intrinsic | CLASS_NotPlaceable, CASTCLASS_None, AIModule,
                  AIMODULE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit AAIController(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AAIController)

    // The name of the path following default subobject.
    static constexpr const TCHAR* PathFollowingComponentName = TEXT("PathFollowingComponent");

    // Moves the pawn to Goal, following it as it moves (see the top of this file for the arguments).
    virtual EPathFollowingRequestResult::Type MoveToActor(AActor* Goal, float AcceptanceRadius = -1.0f,
                                                          bool bStopOnOverlap = true, bool bUsePathfinding = true,
                                                          bool bCanStrafe = true,
                                                          TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr);
    // Moves the pawn to Dest.
    virtual EPathFollowingRequestResult::Type MoveToLocation(const FVector& Dest, float AcceptanceRadius = -1.0f,
                                                             bool bStopOnOverlap = true, bool bUsePathfinding = true,
                                                             bool bProjectDestinationToNavigation = false,
                                                             bool bCanStrafe = true,
                                                             TSubclassOf<UNavigationQueryFilter> FilterClass = nullptr);
    // Stops the move under way (it reports Aborted).
    virtual void StopMovement();
    // Called when a move ends, with the id the path following gave it and how it ended.
    virtual void OnMoveCompleted(uint32 RequestID, EPathFollowingResult::Type Result) {}

    EPathFollowingStatus::Type GetMoveStatus() const;
    // The point the current move heads for (the goal actor's location when it follows one).
    FVector GetMoveGoalLocation() const;
    UPathFollowingComponent* GetPathFollowingComponent() const { return PathFollowingComponent; }

    // A new pawn (or none) ends the move under way.
    void Possess(APawn* InPawn) override;
    void UnPossess() override;

    UPathFollowingComponent* PathFollowingComponent = nullptr;
};

UClass* Z_Construct_UClass_AAIController();
UClass* Z_Construct_UClass_AAIController_NoRegister();
UPackage* Z_Construct_UPackage_AIModule();
