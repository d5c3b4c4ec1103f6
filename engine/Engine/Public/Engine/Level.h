// ULevel: the actors of a world, in the order they were spawned (placed actors first). Actors have their level as
// their outer.
#pragma once

#include "CoreUObject.h"

class AActor;
class UWorld;

class ENGINE_API ULevel : public UObject
{
    DECLARE_CLASS(ULevel, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit ULevel(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ULevel)

    UWorld* GetWorld() const override { return OwningWorld; }

    // Spawn order; destroyed actors stay until the end of the frame in which they were destroyed.
    TArray<AActor*> Actors;
    UWorld* OwningWorld = nullptr;
};

UClass* Z_Construct_UClass_ULevel();
UClass* Z_Construct_UClass_ULevel_NoRegister();
