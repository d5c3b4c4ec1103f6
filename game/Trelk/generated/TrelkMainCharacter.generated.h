// Generated declarations of ATrelkMainCharacter (characters/TrelkMainCharacter.h): the parameter records of its
// reflected functions, its reflection constructions and the body that GENERATED_UCLASS_BODY() gives the class.
#pragma once

#include "UObject/ObjectMacros.h"

// Makes five methods of the main character callable by name from the engine's reflection. Values
// travel in a record to the function's exec thunk, which calls the C++ method and, for
// IsTargeting, writes the result back into the record. The constructions and the class body have
// to list the same five functions, since each reflected native function needs its thunk.
struct TrelkMainCharacter_eventIsTargeting_Parms
{
    bool ReturnValue;
};
// Identical in layout to the MoveRight record, yet a separate type: each function's description
// belongs to its own record, so one signature can change without disturbing the other.
struct TrelkMainCharacter_eventMoveForward_Parms
{
    float Value;
};
struct TrelkMainCharacter_eventMoveRight_Parms
{
    float Value;
};

UClass* Z_Construct_UClass_ATrelkMainCharacter();
UClass* Z_Construct_UClass_ATrelkMainCharacter_NoRegister();
UFunction* Z_Construct_UFunction_ATrelkMainCharacter_IsTargeting();
UFunction* Z_Construct_UFunction_ATrelkMainCharacter_MoveForward();
UFunction* Z_Construct_UFunction_ATrelkMainCharacter_MoveRight();
// The two jump functions have no parameters and no result, hence no records above.
UFunction* Z_Construct_UFunction_ATrelkMainCharacter_OnStartJump();
UFunction* Z_Construct_UFunction_ATrelkMainCharacter_OnStopJump();

#undef CURRENT_FILE_ID
#define CURRENT_FILE_ID Trelk_characters_TrelkMainCharacter_h

// The parent is ATrelkCharacter, not an engine class, so its definition must be visible before the
// class is declared. It also means that the pickup's cast to ATrelkCharacter accepts this class.
// StaticConfigName hides the parent's version and selects the Game config.
#define Trelk_characters_TrelkMainCharacter_h_GENERATED_UCLASS_BODY                                                    \
public:                                                                                                                \
    DECLARE_CLASS(ATrelkMainCharacter, ATrelkCharacter, CLASS_Intrinsic, CASTCLASS_None, Trelk, NO_API)                \
    DECLARE_WITHIN(UObject)                                                                                            \
    static const TCHAR* StaticConfigName()                                                                             \
    {                                                                                                                  \
        return TEXT("Game");                                                                                           \
    }                                                                                                                  \
    static void StaticRegisterNativesATrelkMainCharacter();                                                            \
    friend UClass* Z_Construct_UClass_ATrelkMainCharacter();                                                           \
    NO_API ATrelkMainCharacter(const FObjectInitializer& ObjectInitializer);                                           \
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATrelkMainCharacter)                                            \
    DECLARE_FUNCTION(execIsTargeting);                                                                                 \
    DECLARE_FUNCTION(execMoveForward);                                                                                 \
    DECLARE_FUNCTION(execMoveRight);                                                                                   \
    DECLARE_FUNCTION(execOnStartJump);                                                                                 \
    DECLARE_FUNCTION(execOnStopJump);                                                                                  \
                                                                                                                       \
public:
