// Generated declarations of ATrelkHUD (framework/TrelkHUD.h): its reflection constructions and the body that
// GENERATED_UCLASS_BODY() gives the class.
#pragma once

#include "UObject/ObjectMacros.h"

// Makes the HUD class known to the object system, pairing the functions that build or fetch its
// class object with the members the macro declares in the class; no method is callable by name
// through this header.
UClass* Z_Construct_UClass_ATrelkHUD();
UClass* Z_Construct_UClass_ATrelkHUD_NoRegister();

#undef CURRENT_FILE_ID
#define CURRENT_FILE_ID Trelk_framework_TrelkHUD_h

// Leaves the access level at public, so members written after it in the class are public until
// another specifier appears. The constructor is only declared: the class's source must define it
// with this FObjectInitializer parameter.
#define Trelk_framework_TrelkHUD_h_GENERATED_UCLASS_BODY                                                               \
public:                                                                                                                \
    DECLARE_CLASS(ATrelkHUD, AHUD, CLASS_Intrinsic | CLASS_Config | CLASS_Transient, CASTCLASS_None, Trelk, NO_API)    \
    DECLARE_WITHIN(UObject)                                                                                            \
    static void StaticRegisterNativesATrelkHUD();                                                                      \
    friend UClass* Z_Construct_UClass_ATrelkHUD();                                                                     \
    NO_API ATrelkHUD(const FObjectInitializer& ObjectInitializer);                                                     \
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATrelkHUD)                                                      \
                                                                                                                       \
public:
