// Generated declarations of ATrelkEnemyAI (ai/TrelkEnemyAI.h): the parameter records of its reflected functions,
// its reflection constructions and the body that GENERATED_UCLASS_BODY() gives the class.
#pragma once

#include "UObject/ObjectMacros.h"

// Lets the engine call the AI controller's methods by name. Such a caller fills a parameter
// record, the engine passes its memory to the function's exec thunk, and the thunk unpacks the
// values and calls the C++ method. The construction functions describe the class and its functions
// to the object system, while the body macro declares the matching members inside the class. A
// changed signature must reach the record, the construction and the thunk together, or values are
// read from the wrong place.
class AActor;
class ATargetPoint;
class ATrelkCharacter;
class UPrimitiveComponent;
struct FHitResult;

// The sole field is an output with no initialiser, so it means nothing until the call has written
// it.
struct TrelkEnemyAI_eventGetTarget_Parms
{
    AActor* ReturnValue;
};
struct TrelkEnemyAI_eventGetTargetLastKnownLocation_Parms
{
    FVector ReturnValue;
};
struct TrelkEnemyAI_eventIsTargetInLineOfSight_Parms
{
    AActor* Target;
    bool ReturnValue;
};
// Inputs come first in parameter order and ReturnValue last. The reflected parameters must match
// this layout, so moving or retyping a field here alone would make the thunk read the wrong bytes.
struct TrelkEnemyAI_eventIsTargetInRange_Parms
{
    AActor* Target;
    float AcceptanceRadius;
    bool ReturnValue;
};
struct TrelkEnemyAI_eventOnAggroTriggerBeginOverlap_Parms
{
    AActor* OtherActor;
    UPrimitiveComponent* OtherComp;
    int32 OtherBodyIndex;
    bool bFromSweep;
    // Held by value, so FHitResult must be fully defined before this header is included; the
    // forward declaration above is not enough.
    FHitResult SweepResult;
};
// Shorter than the begin-overlap record: without bFromSweep and SweepResult, neither record can
// stand in for the other.
struct TrelkEnemyAI_eventOnAggroTriggerEndOverlap_Parms
{
    AActor* OtherActor;
    UPrimitiveComponent* OtherComp;
    int32 OtherBodyIndex;
};
struct TrelkEnemyAI_eventPatrol_Parms
{
    // The array owns its list of pointers but not the points: destroying the record frees the list
    // and leaves the actors alone.
    TArray<ATargetPoint*> PatrolPoints;
};
struct TrelkEnemyAI_eventPerseguirTarget_Parms
{
    // Typed as the game's character, while the range and line-of-sight records accept any AActor;
    // C++ code holding the result of GetTarget must cast it before filling this field.
    ATrelkCharacter* Target;
    float AcceptanceRadius;
    bool ReturnValue;
};
struct TrelkEnemyAI_eventRespondToUnawareHit_Parms
{
    FHitResult Hit;
    const AActor* DamageCauser;
};
struct TrelkEnemyAI_eventShootTarget_Parms
{
    ATrelkCharacter* Target;
    bool ReturnValue;
};

UClass* Z_Construct_UClass_ATrelkEnemyAI();
UClass* Z_Construct_UClass_ATrelkEnemyAI_NoRegister();
UFunction* Z_Construct_UFunction_ATrelkEnemyAI_GetTarget();
UFunction* Z_Construct_UFunction_ATrelkEnemyAI_GetTargetLastKnownLocation();
UFunction* Z_Construct_UFunction_ATrelkEnemyAI_IsTargetInLineOfSight();
UFunction* Z_Construct_UFunction_ATrelkEnemyAI_IsTargetInRange();
UFunction* Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerBeginOverlap();
UFunction* Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerEndOverlap();
UFunction* Z_Construct_UFunction_ATrelkEnemyAI_Patrol();
UFunction* Z_Construct_UFunction_ATrelkEnemyAI_PerseguirTarget();
UFunction* Z_Construct_UFunction_ATrelkEnemyAI_RespondToUnawareHit();
UFunction* Z_Construct_UFunction_ATrelkEnemyAI_ShootTarget();
// Takes and returns nothing, so it has a construction and a thunk but no parameter record.
UFunction* Z_Construct_UFunction_ATrelkEnemyAI_StopAllActions();

#undef CURRENT_FILE_ID
// The prefix from which GENERATED_UCLASS_BODY() forms the name of the macro below, so both must
// change together. This header has to be the last include of the class header: another generated
// header after it would redefine the prefix and the class would get the wrong body.
#define CURRENT_FILE_ID Trelk_ai_TrelkEnemyAI_h

// Keep two-slash comments out of these lines: the backslashes join them first, so such a comment
// would swallow the rest of the body.
#define Trelk_ai_TrelkEnemyAI_h_GENERATED_UCLASS_BODY                                                                  \
public:                                                                                                                \
    DECLARE_CLASS(ATrelkEnemyAI, AAIController, CLASS_Intrinsic, CASTCLASS_None, Trelk, NO_API)                        \
    DECLARE_WITHIN(UObject)                                                                                            \
    static const TCHAR* StaticConfigName()                                                                             \
    {                                                                                                                  \
        return TEXT("Engine");                                                                                         \
    }                                                                                                                  \
    static void StaticRegisterNativesATrelkEnemyAI();                                                                  \
    friend UClass* Z_Construct_UClass_ATrelkEnemyAI();                                                                 \
    NO_API ATrelkEnemyAI(const FObjectInitializer& ObjectInitializer);                                                 \
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATrelkEnemyAI)                                                  \
    DECLARE_FUNCTION(execGetTarget);                                                                                   \
    DECLARE_FUNCTION(execGetTargetLastKnownLocation);                                                                  \
    DECLARE_FUNCTION(execIsTargetInLineOfSight);                                                                       \
    DECLARE_FUNCTION(execIsTargetInRange);                                                                             \
    DECLARE_FUNCTION(execOnAggroTriggerBeginOverlap);                                                                  \
    DECLARE_FUNCTION(execOnAggroTriggerEndOverlap);                                                                    \
    DECLARE_FUNCTION(execPatrol);                                                                                      \
    DECLARE_FUNCTION(execPerseguirTarget);                                                                             \
    DECLARE_FUNCTION(execRespondToUnawareHit);                                                                         \
    DECLARE_FUNCTION(execShootTarget);                                                                                 \
    DECLARE_FUNCTION(execStopAllActions);                                                                              \
                                                                                                                       \
public:
