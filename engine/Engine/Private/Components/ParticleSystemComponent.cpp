/*
 * Runs the life cycle of a particle effect with a few flags and a timer. ActivateSystem resets
 * them all, DeactivateSystem only stops the spawning, and TickComponent then counts up to the
 * template's Duration before it marks the effect complete and, if asked to, destroys the
 * component.
 */
#include "Components/ParticleSystemComponent.h"

#include "Engine/EngineReflection.h"
#include "Engine/ParticleSystem.h"

IMPLEMENT_ENGINE_CLASS(UParticleSystemComponent)

UClass* Z_Construct_UClass_UParticleSystemComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_UPrimitiveComponent, &Z_Construct_UPackage_Engine,
        &UParticleSystemComponent::StaticClass, 0x20B00080u, nullptr,
        [](UClass* Class)
        {
            constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
            using ThisClass = UParticleSystemComponent;
            EngineReflection::BoolProperty(Class, TEXT("bAutoDestroy"), STRUCT_OFFSET(ThisClass, bAutoDestroy),
                                           sizeof(ThisClass), Editable);
            EngineReflection::BoolProperty(Class, TEXT("bSuppressSpawning"),
                                           STRUCT_OFFSET(ThisClass, bSuppressSpawning), sizeof(ThisClass), CPF_None);
            ReflectionBuilder::ObjectProperty(Class, TEXT("Template"), STRUCT_OFFSET(ThisClass, Template), Editable,
                                              &Z_Construct_UClass_UParticleSystem_NoRegister);
        });
}

UParticleSystemComponent::UParticleSystemComponent(const FObjectInitializer& ObjectInitializer)
    : UPrimitiveComponent(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = true;
    bAutoActivate = true;
    // The effect takes no part in collision: it raises no overlap events, and the profile replaces
    // the one set by the base constructor.
    bGenerateOverlapEvents = false;
    SetCollisionProfileName(FName(TEXT("NoCollision")));
}

void UParticleSystemComponent::SetTemplate(UParticleSystem* NewTemplate)
{
    Template = NewTemplate;
    // A new template starts with a full fade time, even if the former one had completed.
    TimeSinceLastEmission = 0.0f;
    bWasCompleted = false;
}

void UParticleSystemComponent::ActivateSystem(bool bFlagAsJustAttached)
{
    bIsActive = true;
    bSuppressSpawning = false;
    bWasDeactivated = false;
    bWasCompleted = false;
    TimeSinceLastEmission = 0.0f;
}

void UParticleSystemComponent::DeactivateSystem()
{
    // bIsActive stays set here; the suppressed spawning is what starts the fade.
    bSuppressSpawning = true;
    bWasDeactivated = true;
}

bool UParticleSystemComponent::IsEffectVisible() const
{
    if (!Template)
    {
        return false;
    }
    // With a Duration of 2, an effect that stopped emitting 1.5 seconds ago still shows; at 2 it
    // does not.
    return IsEmitting() || (!bWasCompleted && TimeSinceLastEmission < Template->Duration);
}

void UParticleSystemComponent::Activate(bool bReset)
{
    ActivateSystem();
}

void UParticleSystemComponent::Deactivate()
{
    DeactivateSystem();
}

void UParticleSystemComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                             FActorComponentTickFunction* ThisTickFunction)
{
    if (IsEmitting())
    {
        TimeSinceLastEmission = 0.0f;
        bWasCompleted = false;
        return;
    }
    if (bWasCompleted)
    {
        return;
    }
    // Neither active nor emitting: the effect fades; once faded the system is complete.
    TimeSinceLastEmission += DeltaTime;
    // Without a template there is no fade time, so the first tick after emission completes the
    // effect.
    if (!Template || TimeSinceLastEmission >= Template->Duration)
    {
        bWasCompleted = true;
        if (bAutoDestroy)
        {
            // Kept as the last step, since no member is touched once the component is destroyed.
            DestroyComponent();
        }
    }
}
