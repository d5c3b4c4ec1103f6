// UAudioComponent: plays a sound asset. There is no audio output: playing is a clock that runs for the sound's
// duration, after which the component stops (and destroys itself when bAutoDestroy is set).
#pragma once

#include "Components/SceneComponent.h"

class USoundBase;

class ENGINE_API UAudioComponent : public USceneComponent
{
    DECLARE_CLASS(UAudioComponent, USceneComponent, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UAudioComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UAudioComponent)

    // (Re)starts the sound StartTime seconds into it. Nothing plays without a sound.
    virtual void Play(float StartTime = 0.0f);
    virtual void Stop();
    bool IsPlaying() const { return bIsPlaying; }
    void SetSound(USoundBase* NewSound);
    // Seconds since the start of the sound.
    float GetPlaybackTime() const { return PlaybackTime; }

    void Activate(bool bReset = false) override;
    void Deactivate() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    USoundBase* Sound = nullptr;
    bool bAutoDestroy = false;
    bool bStopWhenOwnerDestroyed = true;
    bool bIsPlaying = false;
    float VolumeMultiplier = 1.0f;
    float PitchMultiplier = 1.0f;

private:
    float PlaybackTime = 0.0f;
};

UClass* Z_Construct_UClass_UAudioComponent();
UClass* Z_Construct_UClass_UAudioComponent_NoRegister();
