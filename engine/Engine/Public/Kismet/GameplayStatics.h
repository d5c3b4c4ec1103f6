// UGameplayStatics: helpers that gameplay code calls on the world: sounds and effects attached to components.
#pragma once

#include "CoreUObject.h"
#include "Engine/EngineTypes.h"

class UAudioComponent;
class UParticleSystem;
class UParticleSystemComponent;
class USceneComponent;
class USoundAttenuation;
class USoundBase;

class ENGINE_API UGameplayStatics : public UObject
{
    DECLARE_CLASS(UGameplayStatics, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UGameplayStatics(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UGameplayStatics)

    // Plays Sound attached to AttachToComponent (at its socket AttachPointName, offset by Location as LocationType
    // says): a new audio component of the component's actor that destroys itself when the sound has played.
    // Null without a sound or a component.
    static UAudioComponent* PlaySoundAttached(USoundBase* Sound, USceneComponent* AttachToComponent,
                                              FName AttachPointName = NAME_None, FVector Location = FVector(ForceInit),
                                              EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset,
                                              bool bStopWhenAttachedToDestroyed = false, float VolumeMultiplier = 1.0f,
                                              float PitchMultiplier = 1.0f, float StartTime = 0.0f,
                                              USoundAttenuation* AttenuationSettings = nullptr);
    // Spawns the effect EmitterTemplate attached to AttachToComponent (at its socket AttachPointName, offset by
    // Location and Rotation as LocationType says): a new, active particle component of the component's actor.
    // Null without a template or a component.
    static UParticleSystemComponent* SpawnEmitterAttached(
        UParticleSystem* EmitterTemplate, USceneComponent* AttachToComponent, FName AttachPointName = NAME_None,
        FVector Location = FVector(ForceInit), FRotator Rotation = FRotator::ZeroRotator,
        EAttachLocation::Type LocationType = EAttachLocation::KeepRelativeOffset, bool bAutoDestroy = true);
};

UClass* Z_Construct_UClass_UGameplayStatics();
UClass* Z_Construct_UClass_UGameplayStatics_NoRegister();
