/*
 * Creates a sound or particle component at run time, attaches it to an existing scene component
 * and starts it. Both public functions refuse null input, pick an outer, set the new component up,
 * pass it to AttachNewComponent for placing and registration, and only then start playback. Each
 * returns the new component, or null when refused.
 */
#include "Kismet/GameplayStatics.h"

#include "Components/AudioComponent.h"
#include "Components/ParticleSystemComponent.h"
#include "GameFramework/Actor.h"

namespace
{
// Attaches a new component to AttachToComponent's socket: at Location (and Rotation) relative to the socket, or
// at that world place (KeepWorldPosition), and registers it.
void AttachNewComponent(USceneComponent* Component, USceneComponent* AttachToComponent, FName AttachPointName,
                        const FVector& Location, const FRotator& Rotation, EAttachLocation::Type LocationType)
{
    if (LocationType == EAttachLocation::KeepWorldPosition)
    {
        // Attached first, then moved: the world placement is turned into an offset from the
        // socket, which needs the parent to be set already.
        Component->AttachTo(AttachToComponent, AttachPointName, EAttachLocation::SnapToTarget);
        Component->SetWorldLocationAndRotation(Location, Rotation);
    }
    else
    {
        // Set before attaching because KeepRelativeOffset leaves the relative values as they are.
        // SnapToTarget ignores the caller's Location and Rotation and uses zero for both.
        Component->RelativeLocation = LocationType == EAttachLocation::SnapToTarget ? FVector::ZeroVector : Location;
        Component->RelativeRotation = LocationType == EAttachLocation::SnapToTarget ? FRotator::ZeroRotator : Rotation;
        Component->AttachTo(AttachToComponent, AttachPointName, EAttachLocation::KeepRelativeOffset);
    }
    Component->RegisterComponent();
}
} // namespace

UAudioComponent* UGameplayStatics::PlaySoundAttached(USoundBase* Sound, USceneComponent* AttachToComponent,
                                                     FName AttachPointName, FVector Location,
                                                     EAttachLocation::Type LocationType,
                                                     bool bStopWhenAttachedToDestroyed, float VolumeMultiplier,
                                                     float PitchMultiplier, float StartTime,
                                                     USoundAttenuation* AttenuationSettings)
{
    if (!Sound || !AttachToComponent)
    {
        return nullptr;
    }
    // The owning actor is preferred as outer, so that the component belongs to it; an
    // AttachToComponent without an owner becomes the outer itself.
    UObject* Outer = AttachToComponent->GetOwner() ? static_cast<UObject*>(AttachToComponent->GetOwner())
                                                   : static_cast<UObject*>(AttachToComponent);
    UAudioComponent* AudioComponent = NewObject<UAudioComponent>(Outer, UAudioComponent::StaticClass());
    AudioComponent->Sound = Sound;
    // The component may destroy itself when the sound has finished, so a caller should not rely on
    // the returned pointer for long.
    AudioComponent->bAutoDestroy = true;
    // Keeps registration from starting the sound by itself; Play below starts it once, at
    // StartTime.
    AudioComponent->bAutoActivate = false;
    AudioComponent->bStopWhenOwnerDestroyed = bStopWhenAttachedToDestroyed;
    AudioComponent->VolumeMultiplier = VolumeMultiplier;
    AudioComponent->PitchMultiplier = PitchMultiplier;
    // With KeepWorldPosition the zero rotation is a world rotation, otherwise it is relative to
    // the socket.
    AttachNewComponent(AudioComponent, AttachToComponent, AttachPointName, Location, FRotator::ZeroRotator,
                       LocationType);
    AudioComponent->Play(StartTime);
    return AudioComponent;
}

UParticleSystemComponent* UGameplayStatics::SpawnEmitterAttached(UParticleSystem* EmitterTemplate,
                                                                 USceneComponent* AttachToComponent,
                                                                 FName AttachPointName, FVector Location,
                                                                 FRotator Rotation, EAttachLocation::Type LocationType,
                                                                 bool bAutoDestroy)
{
    if (!EmitterTemplate || !AttachToComponent)
    {
        return nullptr;
    }
    UObject* Outer = AttachToComponent->GetOwner() ? static_cast<UObject*>(AttachToComponent->GetOwner())
                                                   : static_cast<UObject*>(AttachToComponent);
    UParticleSystemComponent* ParticleComponent =
        NewObject<UParticleSystemComponent>(Outer, UParticleSystemComponent::StaticClass());
    ParticleComponent->SetTemplate(EmitterTemplate);
    ParticleComponent->bAutoDestroy = bAutoDestroy;
    AttachNewComponent(ParticleComponent, AttachToComponent, AttachPointName, Location, Rotation, LocationType);
    ParticleComponent->ActivateSystem(true);
    return ParticleComponent;
}
