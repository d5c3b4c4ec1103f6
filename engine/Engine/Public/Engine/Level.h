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
    // The actors of Actors, in its order, that may tick or run out of life: those whose tick can ever run or that
    // own a component whose tick can, as they were when they joined the level or registered their components, and
    // those with a life span. The frame visits these only (most actors of a level, its props and markers, never
    // tick). Built again from Actors when an actor that is not last in Actors comes to need a place (bTickingStale).
    TArray<AActor*> TickingActors;
    bool bTickingStale = true;
};

UClass* Z_Construct_UClass_ULevel();
UClass* Z_Construct_UClass_ULevel_NoRegister();
