// Generated declarations of ATrelkPickup (pickups/TrelkPickup.h): the parameter record of its reflected function,
// its reflection constructions and the body that GENERATED_UCLASS_BODY() gives the class.
#pragma once

#include "UObject/ObjectMacros.h"

// Carries the sphere's begin-overlap event to the pickup's OnHit. The constructor binds OnHit with
// AddDynamic, which stores the function's name; on an overlap the engine fills the record and
// reaches the method through execOnHit. Without the reflected function that name could not be
// resolved, and touching the pickup would do nothing.
class AActor;
class UPrimitiveComponent;
struct FHitResult;

// Follows OnHit's parameters field for field; the order is set by the begin-overlap event, so it
// cannot be changed on the pickup's side alone.
struct TrelkPickup_eventOnHit_Parms
{
    AActor* OtherActor;
    UPrimitiveComponent* OtherComp;
    int32 OtherBodyIndex;
    bool bFromSweep;
    // The method takes a const reference, but the record stores a whole FHitResult; TrelkPickup.h
    // therefore includes EngineTypes.h before this header.
    FHitResult SweepResult;
};

UClass* Z_Construct_UClass_ATrelkPickup();
UClass* Z_Construct_UClass_ATrelkPickup_NoRegister();
UFunction* Z_Construct_UFunction_ATrelkPickup_OnHit();

#undef CURRENT_FILE_ID
#define CURRENT_FILE_ID Trelk_pickups_TrelkPickup_h

// The closing access specifier makes the pickup's fields and methods public, as the class writes
// none of its own. The name "Engine" matches config = Engine in UCLASS.
#define Trelk_pickups_TrelkPickup_h_GENERATED_UCLASS_BODY                                                              \
public:                                                                                                                \
    DECLARE_CLASS(ATrelkPickup, AActor, CLASS_Intrinsic, CASTCLASS_None, Trelk, NO_API)                                \
    DECLARE_WITHIN(UObject)                                                                                            \
    static const TCHAR* StaticConfigName()                                                                             \
    {                                                                                                                  \
        return TEXT("Engine");                                                                                         \
    }                                                                                                                  \
    static void StaticRegisterNativesATrelkPickup();                                                                   \
    friend UClass* Z_Construct_UClass_ATrelkPickup();                                                                  \
    NO_API ATrelkPickup(const FObjectInitializer& ObjectInitializer);                                                  \
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATrelkPickup)                                                   \
    DECLARE_FUNCTION(execOnHit);                                                                                       \
                                                                                                                       \
public:
