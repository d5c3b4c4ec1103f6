// UParticleSystem: a particle effect asset. There are no particles: an effect is how long it stays visible after
// its last emission.
#pragma once

#include "CoreUObject.h"

class ENGINE_API UParticleSystem : public UObject
{
    DECLARE_CLASS(UParticleSystem, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UParticleSystem(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UParticleSystem)

    // Seconds the effect stays visible after its last emission.
    float Duration = 0.0f;
};

UClass* Z_Construct_UClass_UParticleSystem();
UClass* Z_Construct_UClass_UParticleSystem_NoRegister();
