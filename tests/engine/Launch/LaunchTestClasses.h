// Classes of the start-up and level tests, registered through the deferred start-up lists as a game's classes are
// (package "/Script/LaunchTests"): a character with reflected values of the kinds levels set and the trace reads,
// and an AI controller that records what it possesses when it begins play.
#pragma once

#include "AIController.h"
#include "Engine.h"

// Reflected as "LaunchTestRecord".
struct FLaunchTestRecord
{
    float Weight = 0.0f;
    int32 Rounds = 0;
};

class ALaunchTestCharacter : public ACharacter
{
    DECLARE_CLASS(ALaunchTestCharacter, ACharacter, CLASS_Intrinsic, CASTCLASS_None, LaunchTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit ALaunchTestCharacter(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ALaunchTestCharacter)

    void BeginPlay() override;

    // Reflected values.
    float Speed = 1.0f;
    int32 Count = 0;
    bool bFlag = false;
    uint8 Mode = 0; // an ECollisionEnabled::Type
    FName Tag;
    FLaunchTestRecord Record;
    TArray<ATargetPoint*> PatrolPoints;

    // What happened (not reflected): the controller that possessed the character when it began play.
    AController* ControllerAtBeginPlay = nullptr;
    int32 BeginPlayCalls = 0;
};

class ALaunchTestAIController : public AAIController
{
    DECLARE_CLASS(ALaunchTestAIController, AAIController, CLASS_Intrinsic, CASTCLASS_None, LaunchTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit ALaunchTestAIController(const FObjectInitializer& ObjectInitializer) : AAIController(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ALaunchTestAIController)

    void BeginPlay() override;

    APawn* PawnAtBeginPlay = nullptr;
};

UClass* Z_Construct_UClass_ALaunchTestCharacter();
UClass* Z_Construct_UClass_ALaunchTestAIController();
UScriptStruct* Z_Construct_UScriptStruct_FLaunchTestRecord();

// The order in which test characters and controllers began play, across all of them; tests clear it.
TArray<UObject*>& GetBeginPlayLog();
