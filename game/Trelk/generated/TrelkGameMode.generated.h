// Generated declarations of ATrelkGameMode (framework/TrelkGameMode.h): its reflection constructions and the body
// that GENERATED_UCLASS_BODY() gives the class.
#pragma once

#include "UObject/ObjectMacros.h"

// Ties the game mode to the engine's object system through a function that builds the complete
// class object, another that gives just its pointer, and a macro for the class-side members; with
// no reflected methods it needs no parameter records or exec thunks.
UClass* Z_Construct_UClass_ATrelkGameMode();
UClass* Z_Construct_UClass_ATrelkGameMode_NoRegister();

#undef CURRENT_FILE_ID
#define CURRENT_FILE_ID Trelk_framework_TrelkGameMode_h

// CLASS_Config makes the class load config values and CLASS_Transient keeps its objects from being
// saved. No StaticConfigName is declared here, so the name lookup finds the one inherited through
// AGameMode.
#define Trelk_framework_TrelkGameMode_h_GENERATED_UCLASS_BODY                                                          \
public:                                                                                                                \
    DECLARE_CLASS(ATrelkGameMode, AGameMode, CLASS_Intrinsic | CLASS_Config | CLASS_Transient, CASTCLASS_None, Trelk,  \
                  NO_API)                                                                                              \
    DECLARE_WITHIN(UObject)                                                                                            \
    static void StaticRegisterNativesATrelkGameMode();                                                                 \
    friend UClass* Z_Construct_UClass_ATrelkGameMode();                                                                \
    NO_API ATrelkGameMode(const FObjectInitializer& ObjectInitializer);                                                \
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATrelkGameMode)                                                 \
                                                                                                                       \
public:
