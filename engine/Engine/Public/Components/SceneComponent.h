// USceneComponent: a component with a transform. Scene components form attachment trees: each has a transform
// relative to its parent (or to a socket of its parent), and its world transform follows the chain of parents.
// World transforms are kept up to date: whenever a component moves, it and everything attached below it are
// recomputed at once.
#pragma once

#include "Components/ActorComponent.h"

class ENGINE_API USceneComponent : public UActorComponent
{
    DECLARE_CLASS(USceneComponent, UActorComponent, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit USceneComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USceneComponent)

    // Attaches to InParent (at its socket InSocketName, the parent itself when the socket is none or unknown).
    // Returns false when the attachment would make a cycle or InParent is null.
    bool AttachTo(USceneComponent* InParent, FName InSocketName = NAME_None,
                  EAttachLocation::Type AttachType = EAttachLocation::KeepRelativeOffset,
                  bool bWeldSimulatedBodies = false);
    void SnapTo(USceneComponent* InParent, FName InSocketName = NAME_None);
    void DetachFromParent(bool bMaintainWorldPosition = false, bool bCallModify = true);
    USceneComponent* GetAttachParent() const { return AttachParent; }
    FName GetAttachSocketName() const { return AttachSocketName; }
    const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
    bool IsAttachedTo(const USceneComponent* TestComp) const;
    // Tells every actor that owns Parent or a component above it that the tree hanging from it changed (see
    // AActor::GetAttachmentSerial).
    static void NoteAttachmentChange(USceneComponent* Parent);
    // Clears bOverlapsOfTreeCurrent of this component and of every component above it.
    void NoteOverlapsOfTreeChange()
    {
        for (USceneComponent* Node = this; Node; Node = Node->AttachParent)
        {
            Node->bOverlapsOfTreeCurrent = false;
        }
    }

    // World transform.
    const FTransform& GetComponentTransform() const { return ComponentToWorld; }
    FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
    // The world rotation: exactly the relative rotation for a component without a parent.
    FRotator GetComponentRotation() const
    {
        if (bWorldRotationStale)
        {
            WorldRotation = ComponentToWorld.Rotator();
            bWorldRotationStale = false;
        }
        return WorldRotation;
    }
    FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
    FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
    FVector GetForwardVector() const;
    FVector GetRightVector() const;
    FVector GetUpVector() const;
    FTransform GetRelativeTransform() const;

    void SetRelativeLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr);
    void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr);
    void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
                                        FHitResult* OutSweepHitResult = nullptr);
    void SetRelativeScale3D(FVector NewScale3D);
    void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false,
                              FHitResult* OutSweepHitResult = nullptr);
    void SetWorldLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr);
    void SetWorldRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr);
    void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
                                     FHitResult* OutSweepHitResult = nullptr);
    void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false,
                           FHitResult* OutSweepHitResult = nullptr);
    void AddWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr);
    void AddLocalOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr);
    void AddWorldRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr);

    // Moves the component by Delta (world space) to the world rotation NewRotation. Without a sweep the move
    // always completes; a primitive component's sweep stops at the first blocking body and reports it in OutHit
    // (the base class has no shape and never sweeps). Returns false only when a sweep blocked the whole move.
    virtual bool MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep,
                               FHitResult* OutHit = nullptr, EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags);

    // Sockets: named transforms relative to the component. The base class has none; meshes take theirs from
    // their mesh asset. An unknown socket (or none) is the component itself.
    virtual FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const;
    FVector GetSocketLocation(FName InSocketName) const;
    FRotator GetSocketRotation(FName InSocketName) const;
    FQuat GetSocketQuaternion(FName InSocketName) const;
    virtual bool DoesSocketExist(FName InSocketName) const { return false; }
    virtual bool HasAnySockets() const { return false; }

    // Recomputes the world transform from the parent chain, then updates whatever follows it (the collision body)
    // and the attached children.
    void UpdateComponentToWorld(bool bSkipPhysicsMove = false);
    // Asks for the memory that an update of its world transform reads of a component (a hint: nothing is read),
    // ahead of work that comes first, so that the misses of a tree's components overlap with it.
    static void PrefetchForUpdate(const UObject* Component);

    // The other objects of this component's outer (its actor's components): an actor's constructor may set a
    // component's parent directly, before either is registered and the parent lists its children.
    void GetReferenceHolders(TArray<UObject*>& OutHolders) const override;

    void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
    void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);
    bool IsVisible() const { return bVisible && !bHiddenInGame; }

    // Relative transform (to the parent or its socket): location in world units, rotation in degrees.
    FVector RelativeLocation;
    FRotator RelativeRotation;
    FVector RelativeScale3D = FVector(1.0f, 1.0f, 1.0f);
    // The parent; set directly by constructors or through AttachTo. The child list is brought in step when the
    // component is registered.
    USceneComponent* AttachParent = nullptr;
    FName AttachSocketName;
    TArray<USceneComponent*> AttachChildren;
    // The world transform, valid while registered (and after UpdateComponentToWorld).
    FTransform ComponentToWorld;
    // ComponentToWorld's rotation as it was set (without a round trip through a quaternion where possible). Below a
    // parent it is read back from ComponentToWorld when first asked for (bWorldRotationStale): most components that
    // move with their parent are never asked.
    mutable FRotator WorldRotation;
    mutable bool bWorldRotationStale = false;
    // Set on a root primitive component when the overlaps of its tree were brought up to date after a move of it;
    // cleared on it and every component above whenever something changes in the tree that an overlap update reads
    // (a transform, a body, a shape, a collision setting, an overlap list, an attachment: NoteOverlapsOfTreeChange).
    // While it is set, an update of the tree's overlaps would find every component at its last overlap placement
    // or without overlaps to end, and a move that changed nothing (an actor turned to the rotation it has) skips
    // it. A component keeps its flag while attached below another, so it is still right when it is detached.
    bool bOverlapsOfTreeCurrent = false;
    // World velocity in units per second, as movement components report it.
    FVector ComponentVelocity;
    bool bVisible = true;
    bool bHiddenInGame = false;
    EComponentMobility::Type Mobility = EComponentMobility::Movable;

protected:
    void OnRegister() override;
    void OnUnregister() override;
    // The world transform (and its rotation as a rotator) this component has with its current relative transform;
    // cameras that follow the view replace the rotation. Below a parent the rotator is left to be read back from
    // the transform when asked for (bWorldRotationStale is set); an override that sets it clears the flag.
    virtual void CalcNewComponentToWorld(FTransform& OutComponentToWorld, FRotator& OutWorldRotation) const;
    // Called after the world transform changed.
    virtual void OnUpdateTransform(bool bSkipPhysicsMove) {}
    // The world transform of the parent's socket this component hangs on (identity without a parent).
    FTransform GetParentSocketTransform() const;
    // Sets the relative transform that gives the world location and rotation under the current parent (keeping
    // the world scale).
    void SetRelativeFromWorld(const FVector& NewLocation, const FRotator& NewRotation);

private:
    void UpdateChildTransforms(bool bSkipPhysicsMove);

    // RelativeRotation as a quaternion, kept for as long as RelativeRotation stays the same: a component that
    // only follows its parent reuses it on every move.
    mutable FRotator CachedRelativeRotation;
    mutable FQuat CachedRelativeQuat;
    mutable bool bRelativeQuatCached = false;
};

UClass* Z_Construct_UClass_USceneComponent();
UClass* Z_Construct_UClass_USceneComponent_NoRegister();
