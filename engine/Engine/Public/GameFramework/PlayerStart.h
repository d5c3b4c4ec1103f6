// APlayerStart: where a player's pawn is spawned when play starts.
#pragma once

#include "GameFramework/Actor.h"

class UCapsuleComponent;

class ENGINE_API APlayerStart : public AActor
{
    DECLARE_CLASS(APlayerStart, AActor, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit APlayerStart(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(APlayerStart)

    // The size of a standing character; no collision.
    UCapsuleComponent* CapsuleComponent = nullptr;
    // Starts with this tag are preferred by game modes that look for one.
    FName PlayerStartTag;
};

UClass* Z_Construct_UClass_APlayerStart();
UClass* Z_Construct_UClass_APlayerStart_NoRegister();
