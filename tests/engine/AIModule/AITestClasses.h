// Classes of the AI tests, registered through the deferred start-up lists as a game's classes are (package
// "/Script/AIModuleTests"): a character and an AI controller that record what they see when they begin play and
// how their moves end.
#pragma once

#include "AIController.h"
#include "Engine.h"

class AAITestCharacter : public ACharacter
{
    DECLARE_CLASS(AAITestCharacter, ACharacter, CLASS_Intrinsic, CASTCLASS_None, AIModuleTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit AAITestCharacter(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AAITestCharacter)

    void BeginPlay() override;

    AController* ControllerAtBeginPlay = nullptr;
    int32 BeginPlayCalls = 0;
};

class AAITestController : public AAIController
{
    DECLARE_CLASS(AAITestController, AAIController, CLASS_Intrinsic, CASTCLASS_None, AIModuleTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit AAITestController(const FObjectInitializer& ObjectInitializer) : AAIController(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AAITestController)

    void BeginPlay() override;
    void OnMoveCompleted(uint32 RequestID, EPathFollowingResult::Type Result) override;

    APawn* PawnAtBeginPlay = nullptr;
    int32 BeginPlayCalls = 0;
    TArray<EPathFollowingResult::Type> MoveResults;
};

// A character class whose AI controller class is the test controller.
class AAITestDrivenCharacter : public AAITestCharacter
{
    DECLARE_CLASS(AAITestDrivenCharacter, AAITestCharacter, CLASS_Intrinsic, CASTCLASS_None, AIModuleTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit AAITestDrivenCharacter(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AAITestDrivenCharacter)
};

// The order in which test characters and controllers began play; tests clear it.
TArray<UObject*>& GetBeginPlayLog();
