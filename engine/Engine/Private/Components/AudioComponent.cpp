/*
 * Tracks playback of a sound as a clock: Play starts it, TickComponent advances it and Stop resets
 * it once the sound's duration is reached. Activation and deactivation are mapped onto Play and
 * Stop, so registering the component, which auto-activates, also starts its sound.
 */
#include "Components/AudioComponent.h"

#include "Engine/EngineReflection.h"
#include "Engine/SoundBase.h"

IMPLEMENT_ENGINE_CLASS(UAudioComponent)

UClass* Z_Construct_UClass_UAudioComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_USceneComponent, &Z_Construct_UPackage_Engine, &UAudioComponent::StaticClass,
        0x20B00080u, nullptr,
        [](UClass* Class)
        {
            constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
            ReflectionBuilder::FloatProperty(Class, TEXT("PitchMultiplier"),
                                             STRUCT_OFFSET(UAudioComponent, PitchMultiplier), Editable);
            ReflectionBuilder::FloatProperty(Class, TEXT("VolumeMultiplier"),
                                             STRUCT_OFFSET(UAudioComponent, VolumeMultiplier), Editable);
            EngineReflection::BoolProperty(Class, TEXT("bAutoDestroy"), STRUCT_OFFSET(UAudioComponent, bAutoDestroy),
                                           sizeof(UAudioComponent), Editable);
            ReflectionBuilder::ObjectProperty(Class, TEXT("Sound"), STRUCT_OFFSET(UAudioComponent, Sound), Editable,
                                              &Z_Construct_UClass_USoundBase_NoRegister);
        });
}

UAudioComponent::UAudioComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = true;
    bAutoActivate = true;
}

void UAudioComponent::SetSound(USoundBase* NewSound)
{
    // Must be read before Stop, which clears bIsPlaying. A null NewSound leaves the component
    // stopped, since Play returns early without a sound.
    const bool bWasPlaying = bIsPlaying;
    Stop();
    Sound = NewSound;
    if (bWasPlaying)
    {
        Play();
    }
}

void UAudioComponent::Play(float StartTime)
{
    if (!Sound)
    {
        return;
    }
    bIsActive = true;
    bIsPlaying = true;
    // A negative start is raised to zero: -1.5 begins at 0, while 2.0 begins at 2.0.
    PlaybackTime = FMath::Max(StartTime, 0.0f);
}

void UAudioComponent::Stop()
{
    bIsPlaying = false;
    PlaybackTime = 0.0f;
}

void UAudioComponent::Activate(bool bReset)
{
    USceneComponent::Activate(bReset);
    // Without bReset a sound already playing keeps its position; with it, playback starts over.
    if (bReset || !bIsPlaying)
    {
        Play();
    }
}

void UAudioComponent::Deactivate()
{
    Stop();
    USceneComponent::Deactivate();
}

void UAudioComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    if (!bIsPlaying)
    {
        return;
    }
    PlaybackTime += DeltaTime;
    // With a duration of 2.0, a time of 1.9 and a step of 0.2 give 2.1, which ends playback.
    // Losing the sound midway ends it as well.
    if (!Sound || PlaybackTime >= Sound->GetDuration())
    {
        Stop();
        if (bAutoDestroy)
        {
            DestroyComponent();
        }
    }
}
