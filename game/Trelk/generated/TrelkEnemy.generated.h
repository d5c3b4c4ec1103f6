// Generated declarations of ATrelkEnemy (ai/TrelkEnemy.h): its reflection constructions and the body that
// GENERATED_UCLASS_BODY() gives the class.
#pragma once

#include "UObject/ObjectMacros.h"

// Hooks the enemy class into reflection as a child of ATrelkCharacter, adding no reflected
// functions of its own.
UClass* Z_Construct_UClass_ATrelkEnemy();
UClass* Z_Construct_UClass_ATrelkEnemy_NoRegister();

#undef CURRENT_FILE_ID
// Replaces the id left by the parent's generated header; if that header came last,
// GENERATED_UCLASS_BODY() would give this class the parent's body.
#define CURRENT_FILE_ID Trelk_ai_TrelkEnemy_h

// No exec functions appear because the parent's are inherited. StaticConfigName() is also absent,
// so lookup finds the parent's and yields "Game". Friendship is not inherited, so this class must
// name its own construct function.
#define Trelk_ai_TrelkEnemy_h_GENERATED_UCLASS_BODY                                                                    \
public:                                                                                                                \
    DECLARE_CLASS(ATrelkEnemy, ATrelkCharacter, CLASS_Intrinsic, CASTCLASS_None, Trelk, NO_API)                        \
    DECLARE_WITHIN(UObject)                                                                                            \
    static void StaticRegisterNativesATrelkEnemy();                                                                    \
    friend UClass* Z_Construct_UClass_ATrelkEnemy();                                                                   \
    NO_API ATrelkEnemy(const FObjectInitializer& ObjectInitializer);                                                   \
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATrelkEnemy)                                                    \
                                                                                                                       \
public:
