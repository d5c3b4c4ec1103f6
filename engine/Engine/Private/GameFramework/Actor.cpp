/*
 * Gives actors their place, events, life span and components. The place is that of RootComponent,
 * to which the location, movement and attachment methods forward; the world is found through the
 * level that is the actor's outer. A spawned actor passes through RegisterAllComponents,
 * InitializeComponents and, once the world plays, DispatchBeginPlay, and leaves through
 * UWorld::DestroyActor. OwnedComponents and TickableComponents are walked by index during the
 * frame, so removal leaves null entries for the world to close later.
 */
#include "GameFramework/Actor.h"

#include "Components/ActorComponent.h"
#include "Components/InputComponent.h"
#include "Engine/EngineReflection.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

namespace
{
void RegisterActorNatives()
{
    // Ties the script name to execK2_DestroyActor. The string must match the name of the UFunction
    // built below, as Bind finds the native code by it.
    FNativeFunctionRegistrar::RegisterFunction(AActor::StaticClass(), "K2_DestroyActor",
                                               static_cast<Native>(&AActor::execK2_DestroyActor));
}

FName ReceiveBeginPlayName()
{
    static const FName Name(TEXT("ReceiveBeginPlay"));
    return Name;
}

UFunction* Z_Construct_UFunction_AActor_K2_DestroyActor()
{
    // The setup lambda of the class calls this function, so the call goes back into a construction
    // under way and depends on Cache being filled before the lambda runs.
    UObject* Outer = Z_Construct_UClass_AActor();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ReflectionBuilder::Function(
            Outer, TEXT("K2_DestroyActor"), FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable, 0);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_AActor_ReceiveBeginPlay()
{
    UObject* Outer = Z_Construct_UClass_AActor();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("ReceiveBeginPlay"),
                                                     FUNC_Event | FUNC_Public | FUNC_BlueprintEvent, 0);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}
} // namespace

IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(AActor, &RegisterActorNatives)

UClass* Z_Construct_UClass_AActor()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_UObject, &Z_Construct_UPackage_Engine, &AActor::StaticClass, 0x20900080u, nullptr,
        [](UClass* Class)
        {
            Class->LinkChild(Z_Construct_UFunction_AActor_K2_DestroyActor());
            Class->LinkChild(Z_Construct_UFunction_AActor_ReceiveBeginPlay());
            EngineReflection::ObjectArrayProperty(
                Class, TEXT("OwnedComponents"), STRUCT_OFFSET(AActor, OwnedComponents),
                CPF_Transient | CPF_KeptReference, &Z_Construct_UClass_UActorComponent_NoRegister);
            EngineReflection::ObjectArrayProperty(
                Class, TEXT("TickableComponents"), STRUCT_OFFSET(AActor, TickableComponents),
                CPF_Transient | CPF_KeptReference, &Z_Construct_UClass_UActorComponent_NoRegister);
            ReflectionBuilder::ObjectProperty(Class, TEXT("Owner"), STRUCT_OFFSET(AActor, Owner),
                                              CPF_Transient | CPF_KeptReference, &Z_Construct_UClass_AActor_NoRegister);
            EngineReflection::ObjectArrayProperty(Class, TEXT("Children"), STRUCT_OFFSET(AActor, Children),
                                                  CPF_Transient | CPF_KeptReference,
                                                  &Z_Construct_UClass_AActor_NoRegister);
            ReflectionBuilder::ObjectProperty(Class, TEXT("RootComponent"), STRUCT_OFFSET(AActor, RootComponent),
                                              CPF_ExportObject | CPF_InstancedReference | CPF_KeptReference,
                                              &Z_Construct_UClass_USceneComponent_NoRegister);
            ReflectionBuilder::ObjectProperty(Class, TEXT("InputComponent"), STRUCT_OFFSET(AActor, InputComponent),
                                              CPF_ExportObject | CPF_InstancedReference | CPF_Transient,
                                              &Z_Construct_UClass_UInputComponent_NoRegister);
            // The flags decide what the world's CopyTemplateProperties takes from a template:
            // bHidden, Instigator and InitialLifeSpan are copied, while the transient and
            // instanced entries above are skipped and stay the new actor's own.
            EngineReflection::BoolProperty(Class, TEXT("bHidden"), STRUCT_OFFSET(AActor, bHidden), sizeof(AActor),
                                           CPF_Edit | CPF_BlueprintVisible);
            ReflectionBuilder::ObjectProperty(Class, TEXT("Instigator"), STRUCT_OFFSET(AActor, Instigator),
                                              CPF_BlueprintVisible, &Z_Construct_UClass_APawn_NoRegister);
            ReflectionBuilder::FloatProperty(Class, TEXT("InitialLifeSpan"), STRUCT_OFFSET(AActor, InitialLifeSpan),
                                             CPF_Edit | CPF_BlueprintVisible);
            Class->AddFunctionToFunctionMap(Z_Construct_UFunction_AActor_K2_DestroyActor());
            Class->AddFunctionToFunctionMap(Z_Construct_UFunction_AActor_ReceiveBeginPlay());
        });
}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

// ----------------------------------------------------------------------------------------------------------------
// World and events

UWorld* AActor::GetWorld() const
{
    // Templates report no world, so work that needs one, such as registering components or setting
    // a life span, is left out for them.
    if (IsTemplate())
    {
        return nullptr;
    }
    const ULevel* Level = GetLevel();
    return Level ? Level->OwningWorld : nullptr;
}

ULevel* AActor::GetLevel() const
{
    return Cast<ULevel>(GetOuter());
}

void AActor::ProcessEvent(UFunction* Function, void* Parameters)
{
    // A destroyed actor runs no more script, though it stays in memory until it is collected.
    if (IsPendingKill())
    {
        return;
    }
    UObject::ProcessEvent(Function, Parameters);
}

void AActor::BeginPlay()
{
    // The span counts from begin play, not from the spawn, and is set before the script event so
    // that script can still change it.
    if (InitialLifeSpan > 0.0f)
    {
        SetLifeSpan(InitialLifeSpan);
    }
    ReceiveBeginPlay();
}

void AActor::ReceiveBeginPlay()
{
    UFunction* Function = FindFunction(ReceiveBeginPlayName());
    // Only a content class's own script implements the event; the compiled-in declaration has no body.
    if (Function && !Function->Script.IsEmpty())
    {
        ProcessEvent(Function, nullptr);
    }
}

void AActor::Tick(float DeltaSeconds) {}

void AActor::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
    Tick(DeltaTime);
}

bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
    if (IsPendingKill())
    {
        return true;
    }
    // With a world, its DestroyActor does the full work on components, owner and lists. Without
    // one, as for a template, the actor is only told and marked.
    if (UWorld* World = GetWorld())
    {
        return World->DestroyActor(this, bNetForce, bShouldModifyLevel);
    }
    Destroyed();
    MarkPendingKill();
    return true;
}

void AActor::K2_DestroyActor()
{
    Destroy(false, true);
}

void AActor::execK2_DestroyActor(FFrame& Stack, RESULT_DECL)
{
    // P_FINISH moves the script past the end of the parameter list and must run even though there
    // are no parameters.
    P_FINISH;
    K2_DestroyActor();
}

// ----------------------------------------------------------------------------------------------------------------
// Place

FVector AActor::GetActorLocation() const
{
    // Without a root the actor counts as being at the origin; the getters below fall back in the
    // same way to no rotation, unit scale and the world axes.
    return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
    return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
    return RootComponent ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

FVector AActor::GetActorScale3D() const
{
    return RootComponent ? RootComponent->GetComponentScale() : FVector(1.0f, 1.0f, 1.0f);
}

FTransform AActor::GetTransform() const
{
    return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorForwardVector() const
{
    return RootComponent ? RootComponent->GetForwardVector() : FVector(1.0f, 0.0f, 0.0f);
}

FVector AActor::GetActorRightVector() const
{
    return RootComponent ? RootComponent->GetRightVector() : FVector(0.0f, 1.0f, 0.0f);
}

FVector AActor::GetActorUpVector() const
{
    return RootComponent ? RootComponent->GetUpVector() : FVector(0.0f, 0.0f, 1.0f);
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult)
{
    if (!RootComponent)
    {
        return false;
    }
    // MoveComponent takes a step, not a target: going from (100, 0, 0) to (150, 0, 0) passes (50,
    // 0, 0). The present rotation is passed so that it stays.
    return RootComponent->MoveComponent(NewLocation - RootComponent->GetComponentLocation(),
                                        RootComponent->GetComponentRotation(), bSweep, OutSweepHitResult);
}

bool AActor::SetActorRotation(FRotator NewRotation)
{
    if (!RootComponent)
    {
        return false;
    }
    return RootComponent->MoveComponent(FVector::ZeroVector, NewRotation, false);
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, FRotator NewRotation, bool bSweep,
                                         FHitResult* OutSweepHitResult)
{
    if (!RootComponent)
    {
        return false;
    }
    return RootComponent->MoveComponent(NewLocation - RootComponent->GetComponentLocation(), NewRotation, bSweep,
                                        OutSweepHitResult);
}

void AActor::SetActorScale3D(const FVector& NewScale3D)
{
    if (RootComponent)
    {
        RootComponent->SetRelativeScale3D(NewScale3D);
    }
}

void AActor::SetActorTransform(const FTransform& NewTransform)
{
    if (RootComponent)
    {
        RootComponent->SetWorldTransform(NewTransform);
    }
}

void AActor::AttachRootComponentTo(USceneComponent* InParent, FName InSocketName,
                                   EAttachLocation::Type AttachLocationType, bool bWeldSimulatedBodies)
{
    if (RootComponent && InParent)
    {
        RootComponent->AttachTo(InParent, InSocketName, AttachLocationType, bWeldSimulatedBodies);
    }
}

void AActor::AttachRootComponentToActor(AActor* InParentActor, FName InSocketName,
                                        EAttachLocation::Type AttachLocationType, bool bWeldSimulatedBodies)
{
    // A parent actor without a root passes null on, and nothing is attached.
    if (InParentActor)
    {
        AttachRootComponentTo(InParentActor->GetRootComponent(), InSocketName, AttachLocationType,
                              bWeldSimulatedBodies);
    }
}

void AActor::DetachRootComponentFromParent(bool bMaintainWorldPosition)
{
    if (RootComponent)
    {
        RootComponent->DetachFromParent(bMaintainWorldPosition);
    }
}

AActor* AActor::GetAttachParentActor() const
{
    const USceneComponent* Parent = RootComponent ? RootComponent->GetAttachParent() : nullptr;
    return Parent ? Parent->GetOwner() : nullptr;
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
    // A component of another actor is refused, as it would tie this actor's place to something
    // that is destroyed with the other. Null is allowed and leaves the actor without a root.
    if (NewRootComponent && NewRootComponent->GetOwner() != this)
    {
        return false;
    }
    RootComponent = NewRootComponent;
    NoteAttachmentChange();
    return true;
}

void AActor::SetOwner(AActor* NewOwner)
{
    // Owner and the owner's Children mirror each other and change together here. Returning early
    // spares a repeated call from removing and adding the same entry.
    if (Owner == NewOwner)
    {
        return;
    }
    if (Owner)
    {
        Owner->Children.Remove(this);
    }
    Owner = NewOwner;
    if (Owner)
    {
        // Entries the collector cleared (owned actors freed without being destroyed) go here.
        Owner->Children.RemoveAll([](const AActor* Child) { return Child == nullptr; });
        Owner->Children.Add(this);
    }
}

AController* AActor::GetInstigatorController() const
{
    return Instigator ? Instigator->GetController() : nullptr;
}

// ----------------------------------------------------------------------------------------------------------------
// Life span

void AActor::SetLifeSpan(float InLifespan)
{
    // Sets the expiry as a moment in world time: 3 seconds asked for at 12.5 gives 15.5. Zero, a
    // negative span or no world gives -1, which means none and cancels an earlier span.
    UWorld* World = GetWorld();
    LifeSpanExpiry =
        InLifespan > 0.0f && World ? World->GetTimeSecondsPrecise() + static_cast<double>(InLifespan) : -1.0;
    // An expiry of 0 or more proves that World is not null. The actor may have had no reason to be
    // in the ticking list until now, so the world has to be told.
    if (LifeSpanExpiry >= 0.0)
    {
        World->NoteActorMayTick(this);
    }
}

float AActor::GetLifeSpan() const
{
    const UWorld* World = GetWorld();
    // Gives 0 both for no life span and for one that is due, so the result alone cannot tell them
    // apart.
    if (LifeSpanExpiry < 0.0 || !World)
    {
        return 0.0f;
    }
    return static_cast<float>(FMath::Max(LifeSpanExpiry - World->GetTimeSecondsPrecise(), 0.0));
}

// ----------------------------------------------------------------------------------------------------------------
// Components

void AActor::AddOwnedComponent(UActorComponent* Component)
{
    // bCanEverTick is read at this moment to decide on the ticking list. While the actor is being
    // constructed the note has no effect, as bAddedToLevel is not set yet; SpawnActor makes it up
    // later.
    OwnedComponents.AddUnique(Component);
    if (Component->PrimaryComponentTick.bCanEverTick)
    {
        TickableComponents.AddUnique(Component);
        if (UWorld* World = GetWorld())
        {
            World->NoteActorMayTick(this);
        }
    }
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
    // Leaves a hole rather than shifting, so that a frame walking the list by index misses nothing; the world
    // closes the holes at the end of the frame.
    const int32 Index = OwnedComponents.Find(Component);
    if (Index != INDEX_NONE)
    {
        OwnedComponents[Index] = nullptr;
        const int32 TickableIndex = TickableComponents.Find(Component);
        if (TickableIndex != INDEX_NONE)
        {
            TickableComponents[TickableIndex] = nullptr;
        }
        // The flag puts the actor on the world's list once, however many components go before the
        // holes are closed.
        if (!bHasNullComponents)
        {
            bHasNullComponents = true;
            if (UWorld* World = GetWorld())
            {
                World->ActorsWithNullComponents.Add(this);
            }
        }
    }
}

void AActor::RegisterAllComponents()
{
    UWorld* World = GetWorld();
    if (!World)
    {
        return;
    }
    // Constructors set attach parents directly: link the children first, then compute the world transforms of
    // every tree from its top, so that each component registers at its final place.
    for (UActorComponent* Component : OwnedComponents)
    {
        USceneComponent* Scene = Cast<USceneComponent>(Component);
        if (Scene && Scene->AttachParent)
        {
            Scene->AttachParent->AttachChildren.AddUnique(Scene);
            USceneComponent::NoteAttachmentChange(Scene->AttachParent);
        }
    }
    for (UActorComponent* Component : OwnedComponents)
    {
        USceneComponent* Scene = Cast<USceneComponent>(Component);
        if (Scene && !Scene->AttachParent)
        {
            Scene->UpdateComponentToWorld(true);
        }
    }
    // By index and with a fresh count, as registering a component may add others to the list,
    // which would break a range-based loop. Components without bAutoRegister are left unregistered
    // here.
    for (int32 I = 0; I < OwnedComponents.Num(); ++I)
    {
        UActorComponent* Component = OwnedComponents[I];
        if (Component && Component->bAutoRegister)
        {
            Component->RegisterComponentWithWorld(World);
        }
    }
}

void AActor::FinishSpawning(const FTransform& Transform)
{
    UWorld* World = GetWorld();
    // Second half of a spawn with bDeferConstruction. bActorInitialized makes it work once: a
    // repeated call, or one on an actor spawned the normal way, does nothing.
    if (!World || bActorInitialized || IsPendingKill())
    {
        return;
    }
    // Written before registration, so that components register at the final place. These values
    // replace those SpawnActor gave the root.
    if (RootComponent)
    {
        RootComponent->RelativeLocation = Transform.GetLocation();
        RootComponent->RelativeRotation = Transform.Rotator();
        RootComponent->RelativeScale3D = Transform.GetScale3D();
    }
    World->FinishSpawningActor(this);
}

void AActor::UnregisterAllComponents()
{
    // From last to first, with the index checked again, as unregistering may change the list.
    for (int32 I = OwnedComponents.Num() - 1; I >= 0; --I)
    {
        if (I < OwnedComponents.Num() && OwnedComponents[I])
        {
            OwnedComponents[I]->UnregisterComponent();
        }
    }
}

void AActor::InitializeComponents()
{
    for (int32 I = 0; I < OwnedComponents.Num(); ++I)
    {
        UActorComponent* Component = OwnedComponents[I];
        if (Component && Component->IsRegistered() && Component->bWantsInitializeComponent &&
            !Component->bHasBeenInitialized)
        {
            // Set before the call, so that code which comes back here does not initialise the
            // component twice.
            Component->bHasBeenInitialized = true;
            Component->InitializeComponent();
        }
    }
    // Set before PostInitializeComponents, so a FinishSpawning call made from there does nothing.
    bActorInitialized = true;
    PostInitializeComponents();
}

void AActor::DispatchBeginPlay()
{
    if (bActorHasBegunPlay || IsPendingKill())
    {
        return;
    }
    // Set before BeginPlay so that a nested call returns at once; UWorld::TickActors also passes
    // over the actor until it is set.
    bActorHasBegunPlay = true;
    // The reset comes first, so a tick setting that BeginPlay changes is not overwritten.
    PrimaryActorTick.ResetTickEnabled();
    BeginPlay();
}
