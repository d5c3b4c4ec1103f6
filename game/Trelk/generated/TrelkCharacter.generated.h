// Generated declarations of ATrelkCharacter (characters/TrelkCharacter.h): the parameter records of its reflected
// functions, its reflection constructions and the body that GENERATED_UCLASS_BODY() gives the class.
#pragma once

#include "UObject/ObjectMacros.h"

// Ties the class to Unreal's reflection through parts that must agree. The body macro declares the
// natives through which script calls reach C++, the construct functions build the class and
// function objects that describe them, and the parameter record lays out the arguments of
// TakeDamage. The class header must include this file after its other includes, because
// GENERATED_UCLASS_BODY() finds its body through CURRENT_FILE_ID, which a later generated header
// would redefine.
class AActor;
struct FHitResult;

// A reflected call passes its arguments as one block of memory and finds them by offset, so the
// fields must keep the order and types of the function's parameters.
struct TrelkCharacter_eventTakeDamage_Parms
{
    float Damage;
    // Held by value, so the forward declaration above is not enough: the full FHitResult must be
    // known before this header is read.
    FHitResult Hit;
    const AActor* DamageCauser;
};

// The name of the blueprint event "OnFireEvent", interned while static objects are initialised.
extern FName Trelk_OnFireEvent;

UClass* Z_Construct_UClass_ATrelkCharacter();
// Yields the class object without building its functions and properties, so that other generated
// code can refer to the class without forcing its full construction.
UClass* Z_Construct_UClass_ATrelkCharacter_NoRegister();
UFunction* Z_Construct_UFunction_ATrelkCharacter_FireWeapon();
UFunction* Z_Construct_UFunction_ATrelkCharacter_HealthPickup();
// The one function here with no exec counterpart in the body macro: as a blueprint event it is
// implemented in blueprint and raised by name.
UFunction* Z_Construct_UFunction_ATrelkCharacter_OnFireEvent();
UFunction* Z_Construct_UFunction_ATrelkCharacter_StartAiming();
UFunction* Z_Construct_UFunction_ATrelkCharacter_StartFiring();
UFunction* Z_Construct_UFunction_ATrelkCharacter_StartReloading();
UFunction* Z_Construct_UFunction_ATrelkCharacter_StartRunning();
UFunction* Z_Construct_UFunction_ATrelkCharacter_StopAiming();
UFunction* Z_Construct_UFunction_ATrelkCharacter_StopFiring();
UFunction* Z_Construct_UFunction_ATrelkCharacter_StopReloading();
UFunction* Z_Construct_UFunction_ATrelkCharacter_StopRunning();
UFunction* Z_Construct_UFunction_ATrelkCharacter_TakeDamage();

#undef CURRENT_FILE_ID
// The body macro's name starts with this id, so the two must be changed together.
#define CURRENT_FILE_ID Trelk_characters_TrelkCharacter_h

// Every line but the last needs its trailing backslash, the blank one included, or the macro ends
// early. The constructor is only declared, so the class's source must define it. Friendship lets
// the construct function reach non-public members when it describes them. The closing access label
// leaves whatever follows the macro in the class public.
#define Trelk_characters_TrelkCharacter_h_GENERATED_UCLASS_BODY                                                        \
public:                                                                                                                \
    DECLARE_CLASS(ATrelkCharacter, ACharacter, CLASS_Intrinsic, CASTCLASS_None, Trelk, NO_API)                         \
    DECLARE_WITHIN(UObject)                                                                                            \
    static const TCHAR* StaticConfigName()                                                                             \
    {                                                                                                                  \
        return TEXT("Game");                                                                                           \
    }                                                                                                                  \
    static void StaticRegisterNativesATrelkCharacter();                                                                \
    friend UClass* Z_Construct_UClass_ATrelkCharacter();                                                               \
    NO_API ATrelkCharacter(const FObjectInitializer& ObjectInitializer);                                               \
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATrelkCharacter)                                                \
    DECLARE_FUNCTION(execFireWeapon);                                                                                  \
    DECLARE_FUNCTION(execHealthPickup);                                                                                \
    DECLARE_FUNCTION(execStartAiming);                                                                                 \
    DECLARE_FUNCTION(execStartFiring);                                                                                 \
    DECLARE_FUNCTION(execStartReloading);                                                                              \
    DECLARE_FUNCTION(execStartRunning);                                                                                \
    DECLARE_FUNCTION(execStopAiming);                                                                                  \
    DECLARE_FUNCTION(execStopFiring);                                                                                  \
    DECLARE_FUNCTION(execStopReloading);                                                                               \
    DECLARE_FUNCTION(execStopRunning);                                                                                 \
    DECLARE_FUNCTION(execTakeDamage);                                                                                  \
                                                                                                                       \
public:
