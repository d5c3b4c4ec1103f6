// AActor: an object placed or spawned in a world. An actor owns components (its root component gives its place in
// the world), begins play once, may tick every frame, and lives until it is destroyed (or its life span runs out).
#pragma once

#include "Components/SceneComponent.h"
#include "CoreUObject.h"
#include "Engine/EngineTypes.h"

class APawn;
class AController;
class ULevel;
class UWorld;
class UActorComponent;
class UInputComponent;
class UPrimitiveComponent;

class ENGINE_API AActor : public UObject
{
    DECLARE_CLASS(AActor, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit AActor(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AActor)

    // The world of the level the actor is in; null for default objects and actors outside any world.
    UWorld* GetWorld() const override;
    ULevel* GetLevel() const;
    // Destroyed actors receive no calls by name.
    void ProcessEvent(UFunction* Function, void* Parameters) override;

    // Called once when play begins for the actor (at its spawn when the world already plays). The base starts
    // the life span (InitialLifeSpan) and raises the content event "ReceiveBeginPlay".
    virtual void BeginPlay();
    // Called every frame while PrimaryActorTick allows, before the actor's components tick.
    virtual void Tick(float DeltaSeconds);
    // The world's per-frame entry: calls Tick.
    virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
    // Called after the components were registered and initialised, before play begins.
    virtual void PostInitializeComponents() {}
    // Called when the actor is destroyed.
    virtual void Destroyed() {}

    // Removes the actor from its world: its components leave the collision scene at once, it receives no further
    // ticks or events, and its memory is freed at the end of the frame. Returns true when the actor is (now)
    // destroyed.
    bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
    // The reflected "K2_DestroyActor": Destroy(false, true).
    void K2_DestroyActor();
    // Raises the content event "ReceiveBeginPlay" when the actor's class implements it.
    void ReceiveBeginPlay();
    DECLARE_FUNCTION(execK2_DestroyActor);
    bool IsPendingKillPending() const { return IsPendingKill(); }
    bool HasActorBegunPlay() const { return bActorHasBegunPlay; }

    // The root component's world transform; zero without a root component.
    FVector GetActorLocation() const;
    FRotator GetActorRotation() const;
    FQuat GetActorQuat() const;
    FVector GetActorScale3D() const;
    FTransform GetTransform() const;
    FTransform GetActorTransform() const { return GetTransform(); }
    FVector GetActorForwardVector() const;
    FVector GetActorRightVector() const;
    FVector GetActorUpVector() const;
    // Moves the root component; false without one (or when a sweep was blocked at its start).
    bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr);
    bool SetActorRotation(FRotator NewRotation);
    bool SetActorLocationAndRotation(const FVector& NewLocation, FRotator NewRotation, bool bSweep = false,
                                     FHitResult* OutSweepHitResult = nullptr);
    void SetActorScale3D(const FVector& NewScale3D);
    void SetActorTransform(const FTransform& NewTransform);

    void AttachRootComponentTo(USceneComponent* InParent, FName InSocketName = NAME_None,
                               EAttachLocation::Type AttachLocationType = EAttachLocation::KeepRelativeOffset,
                               bool bWeldSimulatedBodies = false);
    void AttachRootComponentToActor(AActor* InParentActor, FName InSocketName = NAME_None,
                                    EAttachLocation::Type AttachLocationType = EAttachLocation::KeepRelativeOffset,
                                    bool bWeldSimulatedBodies = false);
    void DetachRootComponentFromParent(bool bMaintainWorldPosition = true);
    // The actor the root component is attached to, or null.
    AActor* GetAttachParentActor() const;

    USceneComponent* GetRootComponent() const { return RootComponent; }
    bool SetRootComponent(USceneComponent* NewRootComponent);
    AActor* GetOwner() const { return Owner; }
    virtual void SetOwner(AActor* NewOwner);
    APawn* GetInstigator() const { return Instigator; }
    AController* GetInstigatorController() const;

    // Destroys the actor InLifespan seconds from now (0 cancels).
    void SetLifeSpan(float InLifespan);
    // Seconds left of the life span, 0 when none runs.
    float GetLifeSpan() const;
    // A life span runs (it may have run out this frame, the actor not destroyed yet).
    bool HasLifeSpan() const { return LifeSpanExpiry >= 0.0; }

    // The components this actor owns, in creation order (entries may be null during the frame in which a
    // component was destroyed).
    const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
    template <class T>
    T* FindComponentByClass() const
    {
        for (UActorComponent* Component : OwnedComponents)
        {
            if (Component && Component->IsA(T::StaticClass()))
            {
                return static_cast<T*>(Component);
            }
        }
        return nullptr;
    }
    // Completes a spawn made with FActorSpawnParameters::bDeferConstruction, after the caller set values: places
    // the root at Transform, registers and initialises the components, and begins play when the world plays.
    void FinishSpawning(const FTransform& Transform);
    bool IsActorInitialized() const { return bActorInitialized; }
    // Registers every component with the actor's world (the world does this when it spawns the actor).
    void RegisterAllComponents();
    void UnregisterAllComponents();

    static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector) {}

    FActorTickFunction PrimaryActorTick;
    // Seconds the actor lives after it begins play; 0 for ever.
    float InitialLifeSpan = 0.0f;
    // The pawn responsible for what this actor does (the shooter of a projectile).
    APawn* Instigator = nullptr;
    bool bHidden = false;
    // The player input this actor receives, when it receives any.
    UInputComponent* InputComponent = nullptr;
    // One of this actor's own components (whose outer is this actor), or null.
    USceneComponent* RootComponent = nullptr;

    // Raised whenever the attachment tree below one of this actor's components changes (a component attached or
    // detached there, or a new root), so that what is worked out from the tree can be kept until then.
    uint32 GetAttachmentSerial() const { return AttachmentSerial; }
    void NoteAttachmentChange() { ++AttachmentSerial; }

protected:
    // Set through SetOwner, which keeps the owner's list of Children in step.
    AActor* Owner = nullptr;
    // The actors whose owner this one is (entries may be null after one was collected).
    TArray<AActor*> Children;

private:
    void AddOwnedComponent(UActorComponent* Component);
    void RemoveOwnedComponent(UActorComponent* Component);
    // Initialises the registered components that want it, then PostInitializeComponents (at the spawn).
    void InitializeComponents();
    // Begins play: marks the actor, enables its tick and calls BeginPlay.
    void DispatchBeginPlay();

    uint32 AttachmentSerial = 0;
    // Creation order; a destroyed component leaves a null entry until the end of the frame.
    TArray<UActorComponent*> OwnedComponents;
    // The components of OwnedComponents, in its order, whose tick could run when they were registered: the frame
    // visits these only. Holes as in OwnedComponents.
    TArray<UActorComponent*> TickableComponents;
    bool bHasNullComponents = false;
    // Listed among the level's ticking actors (ULevel::TickingActors).
    bool bInTickingActors = false;
    // In its level's list of actors (set by SpawnActor once the actor is made).
    bool bAddedToLevel = false;
    bool bActorInitialized = false;
    bool bActorHasBegunPlay = false;
    // World time (seconds) at which the life span runs out; negative when none runs.
    double LifeSpanExpiry = -1.0;

    friend class UActorComponent;
    friend class UWorld;
    friend UClass* Z_Construct_UClass_AActor();
};

UClass* Z_Construct_UClass_AActor();
UClass* Z_Construct_UClass_AActor_NoRegister();
