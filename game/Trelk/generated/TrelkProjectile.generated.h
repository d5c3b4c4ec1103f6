// Generated declarations of ATrelkProjectile (weapons/TrelkProjectile.h): the parameter record of its reflected
// function, its reflection constructions and the body that GENERATED_UCLASS_BODY() gives the class.
#pragma once

#include "UObject/ObjectMacros.h"

// Carries the collision sphere's hit event to the projectile's OnHit. The binding made in the
// constructor goes by name, so a blocking hit passes through the record and execOnHit before the
// method deals damage and destroys the projectile. The record's fields must keep the order in
// which the hit event supplies them.
class AActor;
class UPrimitiveComponent;
struct FHitResult;

// Not interchangeable with the pickup's record of the same function name: that one serves a
// begin-overlap event, this one a blocking hit.
struct TrelkProjectile_eventOnHit_Parms
{
    AActor* OtherActor;
    UPrimitiveComponent* OtherComp;
    // OnHit does not read it, but the event supplies it, so it must stay to keep Hit in its place.
    FVector NormalImpulse;
    FHitResult Hit;
};

UClass* Z_Construct_UClass_ATrelkProjectile();
UClass* Z_Construct_UClass_ATrelkProjectile_NoRegister();
UFunction* Z_Construct_UFunction_ATrelkProjectile_OnHit();

#undef CURRENT_FILE_ID
#define CURRENT_FILE_ID Trelk_weapons_TrelkProjectile_h

// The weapon depends on two things here: DECLARE_CLASS provides the StaticClass that its
// CastChecked to ATrelkProjectile uses, and the final public lets it write Damage directly on the
// spawned projectile.
#define Trelk_weapons_TrelkProjectile_h_GENERATED_UCLASS_BODY                                                          \
public:                                                                                                                \
    DECLARE_CLASS(ATrelkProjectile, AActor, CLASS_Intrinsic, CASTCLASS_None, Trelk, NO_API)                            \
    DECLARE_WITHIN(UObject)                                                                                            \
    static const TCHAR* StaticConfigName()                                                                             \
    {                                                                                                                  \
        return TEXT("Engine");                                                                                         \
    }                                                                                                                  \
    static void StaticRegisterNativesATrelkProjectile();                                                               \
    friend UClass* Z_Construct_UClass_ATrelkProjectile();                                                              \
    NO_API ATrelkProjectile(const FObjectInitializer& ObjectInitializer);                                              \
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATrelkProjectile)                                               \
    DECLARE_FUNCTION(execOnHit);                                                                                       \
                                                                                                                       \
public:
