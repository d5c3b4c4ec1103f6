/*
 * Ties a component to the actor that is its outer and to a world, from construction to
 * destruction. PostInitProperties enters it in the owner's component list; registration then
 * stores the world, runs OnRegister and, where wanted, activates and initialises it.
 * DestroyComponent undoes this in reverse and leaves the memory to the garbage collector.
 */
#include "Components/ActorComponent.h"

#include "Engine/EngineReflection.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

IMPLEMENT_ENGINE_CLASS(UActorComponent)

UClass* Z_Construct_UClass_UActorComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_UObject, &Z_Construct_UPackage_Engine, &UActorComponent::StaticClass, 0x20100081u,
        nullptr,
        [](UClass* Class)
        {
            EngineReflection::BoolProperty(Class, TEXT("bAutoActivate"), STRUCT_OFFSET(UActorComponent, bAutoActivate),
                                           sizeof(UActorComponent), CPF_Edit | CPF_BlueprintVisible);
        });
}

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

void UActorComponent::PostInitProperties()
{
    UObject::PostInitProperties();
    // The collector clears references through the reflection data (a parent's child list, for one).
    EngineReflection::EnsureClassConstructed(GetClass());
    if (AActor* Owner = GetOwner())
    {
        Owner->AddOwnedComponent(this);
    }
}

// Writes its result into the cache although it is const. bOwnerCached is set for a null result
// too, which tells "no owning actor" from "not looked up yet".
AActor* UActorComponent::FindOwner() const
{
    UObject* Outer = GetOuter();
    CachedOwner = Outer && Outer->IsA(AActor::StaticClass()) ? static_cast<AActor*>(Outer) : nullptr;
    bOwnerCached = true;
    return CachedOwner;
}

UWorld* UActorComponent::GetWorld() const
{
    if (World)
    {
        return World;
    }
    return GetOuter() ? GetOuter()->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
    if (UWorld* OwnerWorld = GetOuter() ? GetOuter()->GetWorld() : nullptr)
    {
        RegisterComponentWithWorld(OwnerWorld);
    }
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
    if (bRegistered || !InWorld || IsPendingKill() || IsTemplate())
    {
        return;
    }
    // World and bRegistered are set before OnRegister, so the hook already sees this world through
    // GetWorld and a nested registration returns at once.
    World = InWorld;
    bRegistered = true;
    OnRegister();
    PrimaryComponentTick.ResetTickEnabled();
    if (bAutoActivate && !bIsActive)
    {
        Activate(true);
    }
    // A component added to an actor whose components were already initialised is initialised at once.
    AActor* Owner = GetOwner();
    if (Owner && Owner->bActorInitialized && bWantsInitializeComponent && !bHasBeenInitialized)
    {
        // Unregistering does not clear this flag, so a component that is registered again is not
        // initialised twice.
        bHasBeenInitialized = true;
        InitializeComponent();
    }
}

void UActorComponent::UnregisterComponent()
{
    if (!bRegistered)
    {
        return;
    }
    // The hook runs first, while World and bRegistered still hold.
    OnUnregister();
    bRegistered = false;
    World = nullptr;
}

void UActorComponent::OnRegister() {}

void UActorComponent::OnUnregister() {}

void UActorComponent::InitializeComponent() {}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
}

void UActorComponent::Activate(bool bReset)
{
    bIsActive = true;
}

void UActorComponent::Deactivate()
{
    bIsActive = false;
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
    if (bNewActive)
    {
        Activate(bReset);
    }
    else
    {
        Deactivate();
    }
}

void UActorComponent::DestroyComponent()
{
    if (IsPendingKill())
    {
        return;
    }
    // Read before UnregisterComponent sets World to null, because the world is needed at the end.
    UWorld* OwnerWorld = GetWorld();
    UnregisterComponent();
    if (AActor* Owner = GetOwner())
    {
        Owner->RemoveOwnedComponent(this);
        // Without this the owner would keep a root pointer to an object about to be freed.
        if (Owner->GetRootComponent() == this)
        {
            Owner->RootComponent = nullptr;
        }
    }
    MarkPendingKill();
    if (OwnerWorld)
    {
        OwnerWorld->bPendingGarbage = true;
    }
}
