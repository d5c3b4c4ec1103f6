// UActorComponent: a part of an actor (movement, input, audio, a scene node). Components are created in their
// actor's constructor as default subobjects (or later with NewObject, the actor as outer), registered with the
// actor's world when the actor is spawned, ticked after their actor, and destroyed with it.
#pragma once

#include "CoreUObject.h"
#include "Engine/EngineTypes.h"

class AActor;
class UWorld;

class ENGINE_API UActorComponent : public UObject
{
    DECLARE_CLASS(UActorComponent, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UActorComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UActorComponent)

    // The actor whose component this is (its outer), or null.
    AActor* GetOwner() const { return bOwnerCached ? CachedOwner : FindOwner(); }
    UWorld* GetWorld() const override;

    // Registers the component with its owner's world: it takes part in the world (collision, ticking) from now.
    void RegisterComponent();
    void RegisterComponentWithWorld(UWorld* InWorld);
    void UnregisterComponent();
    bool IsRegistered() const { return bRegistered; }

    // Called by the world once the component is registered and before its owner begins play, when
    // bWantsInitializeComponent is set.
    virtual void InitializeComponent();
    // The per-frame hook; called after the owner's tick while PrimaryComponentTick allows.
    virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

    virtual void Activate(bool bReset = false);
    virtual void Deactivate();
    void SetActive(bool bNewActive, bool bReset = false);
    bool IsActive() const { return bIsActive; }

    void SetComponentTickEnabled(bool bEnabled) { PrimaryComponentTick.SetTickFunctionEnable(bEnabled); }
    bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }

    // Unregisters the component, takes it from its owner and marks it for freeing.
    virtual void DestroyComponent();

    void PostInitProperties() override;

    FActorComponentTickFunction PrimaryComponentTick;
    // Registered automatically when its owner is spawned.
    bool bAutoRegister = true;
    bool bAutoActivate = false;
    bool bWantsInitializeComponent = false;
    bool bIsActive = false;

protected:
    // Joins the world: scene components compute their transform, primitives create their collision body.
    virtual void OnRegister();
    virtual void OnUnregister();

private:
    bool bRegistered = false;
    bool bHasBeenInitialized = false;
    UWorld* World = nullptr;
    // The owner, found on first use: a component's outer never changes once it is made, and moves and queries ask
    // for the owner many times a frame.
    mutable AActor* CachedOwner = nullptr;
    mutable bool bOwnerCached = false;
    AActor* FindOwner() const;

    friend class UWorld;
    friend class AActor;
};

UClass* Z_Construct_UClass_UActorComponent();
UClass* Z_Construct_UClass_UActorComponent_NoRegister();
