// UParticleSystemComponent: shows a particle system asset. There are no particles: the component emits while it
// is active and spawning is not suppressed, and its effect stays visible for the system's Duration after the last
// emission. An inactive or suppressed component whose effect has faded is complete, and destroys itself when
// bAutoDestroy is set.
#pragma once

#include "Components/PrimitiveComponent.h"

class UParticleSystem;

class ENGINE_API UParticleSystemComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UParticleSystemComponent, UPrimitiveComponent, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UParticleSystemComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UParticleSystemComponent)

    void SetTemplate(UParticleSystem* NewTemplate);
    // Starts emitting (clears bSuppressSpawning).
    void ActivateSystem(bool bFlagAsJustAttached = false);
    // Stops emitting (sets bSuppressSpawning); the effect then fades out.
    void DeactivateSystem();
    // True while the component emits.
    bool IsEmitting() const { return bIsActive && !bSuppressSpawning; }
    // True while the effect shows (emitting, or fading after the last emission).
    bool IsEffectVisible() const;

    void Activate(bool bReset = false) override;
    void Deactivate() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    UParticleSystem* Template = nullptr;
    // Spawning is suppressed: the component emits nothing, but stays.
    bool bSuppressSpawning = false;
    bool bAutoDestroy = false;
    bool bWasCompleted = false;
    bool bWasDeactivated = false;

private:
    // Seconds since the last frame in which the component emitted.
    float TimeSinceLastEmission = 0.0f;
};

UClass* Z_Construct_UClass_UParticleSystemComponent();
UClass* Z_Construct_UClass_UParticleSystemComponent_NoRegister();
