// Generated declarations of FWeaponFeatures, EWeaponProjectile and ATrelkWeapon (weapons/TrelkWeapon.h): the
// parameter records of the weapon's reflected functions, the reflection constructions, and the bodies that
// GENERATED_USTRUCT_BODY() and GENERATED_UCLASS_BODY() give the struct and the class.
#pragma once

#include "UObject/ObjectMacros.h"

// Exposes the weapon's firing, reloading and ammunition queries to calls by name, along with the
// struct and enum its settings use. Arguments and results pass through the records to the exec
// thunks, which call the C++ methods. Methods such as SetDamage have no entry here and are
// reachable from C++ only.
struct TrelkWeapon_eventFire_Parms
{
    bool Aimming;
};
struct TrelkWeapon_eventGetActualAmmo_Parms
{
    // Rounds outside the clip. With MaxClip 10, Reload turns 25 of them into a clip of 10 and 15
    // left, and 7 into a clip of 7 and none left.
    int32 ReturnValue;
};
struct TrelkWeapon_eventGetClip_Parms
{
    int32 ReturnValue;
};
struct TrelkWeapon_eventGetReloadTime_Parms
{
    // Only reports TimeReload: Reload fills the clip at once, so any delay is up to the caller.
    float ReturnValue;
};
struct TrelkWeapon_eventInstant_Fire_Parms
{
    // Fire passes its own flag on unchanged. When false, 0.15 is added to the vertical part of the
    // shot: a level direction (1, 0, 0) becomes (1, 0, 0.15).
    bool Aimming;
};

class UEnum;
class UScriptStruct;

UClass* Z_Construct_UClass_ATrelkWeapon();
UClass* Z_Construct_UClass_ATrelkWeapon_NoRegister();
UEnum* Z_Construct_UEnum_ATrelkWeapon_EWeaponProjectile();
UScriptStruct* Z_Construct_UScriptStruct_FWeaponFeatures();
// A checksum of the struct's declaration, by which the engine can tell on a hot reload whether the
// struct has changed.
uint32 Get_Z_Construct_UScriptStruct_FWeaponFeatures_CRC();
UFunction* Z_Construct_UFunction_ATrelkWeapon_Fire();
UFunction* Z_Construct_UFunction_ATrelkWeapon_GetActualAmmo();
UFunction* Z_Construct_UFunction_ATrelkWeapon_GetClip();
UFunction* Z_Construct_UFunction_ATrelkWeapon_GetReloadTime();
UFunction* Z_Construct_UFunction_ATrelkWeapon_Instant_Fire();
// Reload and StopFire pass no values, so they have no records.
UFunction* Z_Construct_UFunction_ATrelkWeapon_Reload();
UFunction* Z_Construct_UFunction_ATrelkWeapon_StopFire();

#undef CURRENT_FILE_ID
// One prefix serves both bodies below; their suffixes keep the struct's and the class's apart.
// Neither name holds a line number, so the header has room for one struct and one class.
#define CURRENT_FILE_ID Trelk_weapons_TrelkWeapon_h

// Adds no access specifier, so the struct's members stay public by default.
#define Trelk_weapons_TrelkWeapon_h_GENERATED_USTRUCT_BODY static UScriptStruct* StaticStruct();

#define Trelk_weapons_TrelkWeapon_h_GENERATED_UCLASS_BODY                                                              \
public:                                                                                                                \
    DECLARE_CLASS(ATrelkWeapon, AActor, CLASS_Intrinsic, CASTCLASS_None, Trelk, NO_API)                                \
    DECLARE_WITHIN(UObject)                                                                                            \
    static const TCHAR* StaticConfigName()                                                                             \
    {                                                                                                                  \
        return TEXT("Engine");                                                                                         \
    }                                                                                                                  \
    static void StaticRegisterNativesATrelkWeapon();                                                                   \
    friend UClass* Z_Construct_UClass_ATrelkWeapon();                                                                  \
    NO_API ATrelkWeapon(const FObjectInitializer& ObjectInitializer);                                                  \
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATrelkWeapon)                                                   \
    DECLARE_FUNCTION(execFire);                                                                                        \
    DECLARE_FUNCTION(execGetActualAmmo);                                                                               \
    DECLARE_FUNCTION(execGetClip);                                                                                     \
    DECLARE_FUNCTION(execGetReloadTime);                                                                               \
    DECLARE_FUNCTION(execInstant_Fire);                                                                                \
    DECLARE_FUNCTION(execReload);                                                                                      \
    DECLARE_FUNCTION(execStopFire);                                                                                    \
                                                                                                                       \
public:
