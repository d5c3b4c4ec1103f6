/*
 * Keeps a tree of components placed in the world. RelativeLocation, RelativeRotation and
 * RelativeScale3D are the source values; ComponentToWorld is derived from them and the parent's
 * socket, then pushed down through AttachChildren. Setters of location and rotation end in
 * MoveComponent, which turns the world target back into relative values and recomputes the
 * subtree, while scale is written straight to its field. Code that writes a relative field has to
 * run UpdateComponentToWorld afterwards, or this component and its children keep their old world
 * place. Attaching and detaching edit both ends of the link and report the change up to the root.
 */
#include "Components/SceneComponent.h"

#include "Engine/EngineReflection.h"
#include "EngineLog.h"
#include "GameFramework/Actor.h"

IMPLEMENT_ENGINE_CLASS(USceneComponent)

UClass* Z_Construct_UClass_USceneComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_UActorComponent, &Z_Construct_UPackage_Engine, &USceneComponent::StaticClass,
        0x20B00080u, nullptr,
        [](UClass* Class)
        {
            // Shared by the visibility flags and the relative transform. The attachment fields are
            // marked transient instead, so the links are not saved as part of the object's data.
            constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
            // STRUCT_OFFSET follows a member that moves within the class, but the name is plain
            // text: a renamed member needs both changed.
            EngineReflection::BoolProperty(Class, TEXT("bHiddenInGame"), STRUCT_OFFSET(USceneComponent, bHiddenInGame),
                                           sizeof(USceneComponent), Editable);
            EngineReflection::BoolProperty(Class, TEXT("bVisible"), STRUCT_OFFSET(USceneComponent, bVisible),
                                           sizeof(USceneComponent), Editable);
            EngineReflection::ObjectArrayProperty(
                Class, TEXT("AttachChildren"), STRUCT_OFFSET(USceneComponent, AttachChildren),
                CPF_Transient | CPF_KeptReference, &Z_Construct_UClass_USceneComponent_NoRegister);
            ReflectionBuilder::NameProperty(Class, TEXT("AttachSocketName"),
                                            STRUCT_OFFSET(USceneComponent, AttachSocketName), CPF_Transient);
            ReflectionBuilder::ObjectProperty(Class, TEXT("AttachParent"), STRUCT_OFFSET(USceneComponent, AttachParent),
                                              CPF_Transient | CPF_KeptReference,
                                              &Z_Construct_UClass_USceneComponent_NoRegister);
            ReflectionBuilder::StructProperty(Class, TEXT("RelativeScale3D"),
                                              STRUCT_OFFSET(USceneComponent, RelativeScale3D), Editable,
                                              &Z_Construct_UScriptStruct_FVector);
            ReflectionBuilder::StructProperty(Class, TEXT("RelativeRotation"),
                                              STRUCT_OFFSET(USceneComponent, RelativeRotation), Editable,
                                              &Z_Construct_UScriptStruct_FRotator);
            ReflectionBuilder::StructProperty(Class, TEXT("RelativeLocation"),
                                              STRUCT_OFFSET(USceneComponent, RelativeLocation), Editable,
                                              &Z_Construct_UScriptStruct_FVector);
        });
}

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer) {}

// ----------------------------------------------------------------------------------------------------------------
// Attachment

bool USceneComponent::IsAttachedTo(const USceneComponent* TestComp) const
{
    // The walk begins at the parent, so a component does not count as attached to itself, and a
    // null TestComp gives false. It ends at the root, which relies on the chain having no cycle.
    for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
    {
        if (Parent == TestComp)
        {
            return true;
        }
    }
    return false;
}

// Links this component under InParent at a socket, then places it as AttachType asks. A null
// parent or a would-be cycle returns false before anything is changed. Attaching again to the
// current parent is allowed: it can change the socket and the placement.
bool USceneComponent::AttachTo(USceneComponent* InParent, FName InSocketName, EAttachLocation::Type AttachType,
                               bool bWeldSimulatedBodies)
{
    if (!InParent)
    {
        return false;
    }
    // IsAttachedTo leaves out the component itself, so that case is tested separately. If A hangs
    // under B, B.AttachTo(A) finds B among A's parents and is refused; otherwise the recursive
    // update and the walks to the root would not end.
    if (InParent == this || InParent->IsAttachedTo(this))
    {
        UE_LOG(LogEngine, Warning, TEXT("AttachTo: %s cannot be attached to %s: that would make a cycle"),
               *GetPathName(), *InParent->GetPathName());
        return false;
    }
    // The world place before the attachment, for KeepWorldPosition.
    FTransform OldWorld;
    FRotator OldRotation;
    CalcNewComponentToWorld(OldWorld, OldRotation);

    // With an unchanged parent the entry stays where it is in the child list, and AddUnique below
    // does not add a second one.
    if (AttachParent && AttachParent != InParent)
    {
        AttachParent->AttachChildren.Remove(this);
        NoteAttachmentChange(AttachParent);
    }
    AttachParent = InParent;
    AttachSocketName = InSocketName;
    InParent->AttachChildren.AddUnique(this);
    NoteAttachmentChange(InParent);

    switch (AttachType)
    {
        // The relative values stay and are now read against the new parent, so the world place can
        // change: relative X 10 goes from world 110 to 210 when the parent's X goes from 100 to
        // 200.
        case EAttachLocation::KeepRelativeOffset:
            break;
        case EAttachLocation::KeepWorldPosition:
            SetRelativeFromWorld(OldWorld.GetLocation(), OldRotation);
            break;
        case EAttachLocation::SnapToTarget:
            // With the scale reset as well, the component takes on exactly the transform of the
            // socket.
            RelativeLocation = FVector::ZeroVector;
            RelativeRotation = FRotator::ZeroRotator;
            RelativeScale3D = FVector(1.0f, 1.0f, 1.0f);
            break;
    }
    UpdateComponentToWorld();
    return true;
}

void USceneComponent::GetReferenceHolders(TArray<UObject*>& OutHolders) const
{
    GetObjectsWithOuter(GetOuter(), OutHolders);
}

// Goes from Parent up to the root, both included, because a change below affects the state of
// every ancestor. An actor owning several components on the way is told once for each of them. A
// null Parent does nothing.
void USceneComponent::NoteAttachmentChange(USceneComponent* Parent)
{
    for (USceneComponent* Node = Parent; Node; Node = Node->AttachParent)
    {
        // What comes or goes below has overlaps of its own to bring up to date.
        Node->bOverlapsOfTreeCurrent = false;
        if (AActor* Owner = Node->GetOwner())
        {
            Owner->NoteAttachmentChange();
        }
    }
}

void USceneComponent::SnapTo(USceneComponent* InParent, FName InSocketName)
{
    AttachTo(InParent, InSocketName, EAttachLocation::SnapToTarget);
}

void USceneComponent::DetachFromParent(bool bMaintainWorldPosition, bool bCallModify)
{
    if (!AttachParent)
    {
        return;
    }
    AttachParent->AttachChildren.Remove(this);
    // Comes before AttachParent is cleared, as the walk up needs the old parent to start from.
    NoteAttachmentChange(AttachParent);
    AttachParent = nullptr;
    AttachSocketName = NAME_None;
    // Without a parent the relative values are the world values. For a parent at X 100 and a
    // relative X of 10, keeping the place stores 110; otherwise the 10 stays and the component
    // jumps to world X 10.
    if (bMaintainWorldPosition)
    {
        RelativeLocation = ComponentToWorld.GetLocation();
        RelativeRotation = GetComponentRotation();
        RelativeScale3D = ComponentToWorld.GetScale3D();
    }
    UpdateComponentToWorld();
}

// ----------------------------------------------------------------------------------------------------------------
// Transforms

FTransform USceneComponent::GetRelativeTransform() const
{
    // Compared bit for bit: -0 and 0 give quaternions that differ in a sign.
    if (!bRelativeQuatCached || !FMemory::BitwiseEqual(CachedRelativeRotation, RelativeRotation))
    {
        // The rotator is kept beside its quaternion as the key of the cache. Code here writes
        // RelativeRotation directly, and the comparison notices that without anyone having to
        // reset the flag.
        CachedRelativeRotation = RelativeRotation;
        CachedRelativeQuat = RelativeRotation.Quaternion();
        bRelativeQuatCached = true;
    }
    return FTransform(CachedRelativeQuat, RelativeLocation, RelativeScale3D);
}

// Identity for a root lets callers compose with the result without a case of their own.
FTransform USceneComponent::GetParentSocketTransform() const
{
    return AttachParent ? AttachParent->GetSocketTransform(AttachSocketName) : FTransform::Identity;
}

// Works out the world transform from the relative values and the parent's current one, so the
// parent has to be up to date first. A root passes its rotator on as it is, which keeps angles
// such as a yaw of 370 that a trip through a quaternion would not. With a parent the rotator is
// only marked stale, which saves the conversion on each update.
void USceneComponent::CalcNewComponentToWorld(FTransform& OutComponentToWorld, FRotator& OutWorldRotation) const
{
    if (!AttachParent)
    {
        OutComponentToWorld = GetRelativeTransform();
        OutWorldRotation = RelativeRotation;
        bWorldRotationStale = false;
        return;
    }
    // The left transform applies first: relative X 10 under a socket at X 100 with scale 2 gives
    // 10 * 2 + 100 = 120. Swapping the operands would give a different place.
    OutComponentToWorld = GetRelativeTransform() * GetParentSocketTransform();
    bWorldRotationStale = true;
}

// Recomputes this component and everything below it. Its own transform has to come first, because
// each child reads it through GetParentSocketTransform.
void USceneComponent::UpdateComponentToWorld(bool bSkipPhysicsMove)
{
    // The list of children is fetched while this component's own transform is worked out.
    __builtin_prefetch(AttachChildren.GetData());
    CalcNewComponentToWorld(ComponentToWorld, WorldRotation);
    OnUpdateTransform(bSkipPhysicsMove);
    UpdateChildTransforms(bSkipPhysicsMove);
}

void USceneComponent::PrefetchForUpdate(const UObject* Component)
{
    // What an update reads of a component: its scene component part and, of a primitive, the members laid out
    // right after it (its body and overlap state).
    FMemory::PrefetchRange(Component, sizeof(USceneComponent) + 32);
}

void USceneComponent::UpdateChildTransforms(bool bSkipPhysicsMove)
{
    // A tree's components lie apart in memory: every child is fetched before the first is updated, so that
    // their cache misses overlap instead of coming one after another.
    for (USceneComponent* Child : AttachChildren)
    {
        PrefetchForUpdate(Child);
    }
    // Indexing, not iterating: a child's update may attach or detach (never this component's children, but
    // keep the loop safe regardless).
    for (int32 I = 0; I < AttachChildren.Num(); ++I)
    {
        if (USceneComponent* Child = AttachChildren[I])
        {
            Child->UpdateComponentToWorld(bSkipPhysicsMove);
        }
    }
}

// The inverse of CalcNewComponentToWorld: finds the relative values that lead to a given world
// place. A world X of 120 under a socket at X 100 with scale 2 gives relative X 10. It writes only
// the relative fields; the caller runs UpdateComponentToWorld.
void USceneComponent::SetRelativeFromWorld(const FVector& NewLocation, const FRotator& NewRotation)
{
    if (!AttachParent)
    {
        RelativeLocation = NewLocation;
        RelativeRotation = NewRotation;
        return;
    }
    // The current world scale goes in so that it survives the conversion: under a parent of scale
    // 2, a world scale of 3 comes back as relative 1.5. During AttachTo, ComponentToWorld is not
    // yet updated, so this is the scale from before the attachment.
    const FTransform NewWorld(NewRotation, NewLocation, ComponentToWorld.GetScale3D());
    const FTransform Relative = NewWorld.GetRelativeTransform(GetParentSocketTransform());
    RelativeLocation = Relative.GetLocation();
    RelativeRotation = Relative.Rotator();
    RelativeScale3D = Relative.GetScale3D();
}

// This and the two axis getters below apply the rotation without the scale, so a scaled component
// still gives vectors of length 1. They reflect the last update, not relative values written
// since.
FVector USceneComponent::GetForwardVector() const
{
    return ComponentToWorld.TransformVectorNoScale(FVector(1.0f, 0.0f, 0.0f));
}

FVector USceneComponent::GetRightVector() const
{
    return ComponentToWorld.TransformVectorNoScale(FVector(0.0f, 1.0f, 0.0f));
}

FVector USceneComponent::GetUpVector() const
{
    return ComponentToWorld.TransformVectorNoScale(FVector(0.0f, 0.0f, 1.0f));
}

// ----------------------------------------------------------------------------------------------------------------
// Moving

bool USceneComponent::MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit,
                                    EMoveComponentFlags MoveFlags)
{
    // Read before the update overwrites ComponentToWorld, since the hit result needs the old
    // location. This implementation tests no collisions: the whole Delta is applied whatever
    // bSweep says, and the result is true.
    const FVector Start = ComponentToWorld.GetLocation();
    // A root asked to stay exactly where and as it is (an actor turned to the rotation it has) changes nothing:
    // its tree keeps its transforms.
    const bool bStays = !AttachParent && Delta.IsZero() && FMemory::BitwiseEqual(NewRotation, RelativeRotation) &&
                        FMemory::BitwiseEqual(Start, RelativeLocation);
    // Comparing with RelativeLocation as well means that a root whose field was written without an
    // update is still brought up to date. An attached component takes this path even for a zero
    // Delta.
    if (!bStays)
    {
        SetRelativeFromWorld(Start + Delta, NewRotation);
        UpdateComponentToWorld();
    }
    if (OutHit)
    {
        *OutHit = FHitResult(Start, Start + Delta);
    }
    return true;
}

void USceneComponent::SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult)
{
    SetRelativeLocationAndRotation(NewLocation, RelativeRotation, bSweep, OutSweepHitResult);
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult)
{
    SetRelativeLocationAndRotation(RelativeLocation, NewRotation, bSweep, OutSweepHitResult);
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
                                                     FHitResult* OutSweepHitResult)
{
    // For a root, relative and world are the same, so the values go on untouched. A trip through a
    // transform could alter the rotator's bits and defeat the test for an unchanged root in
    // MoveComponent.
    if (!AttachParent)
    {
        SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult);
        return;
    }
    // Moves are made in world space, so the target is first taken through the parent's socket;
    // MoveComponent converts it back to relative values.
    const FTransform NewWorld = FTransform(NewRotation, NewLocation, RelativeScale3D) * GetParentSocketTransform();
    SetWorldLocationAndRotation(NewWorld.GetLocation(), NewWorld.Rotator(), bSweep, OutSweepHitResult);
}

// A change of scale is not a move: it bypasses MoveComponent, so there is no sweep and no hit
// result.
void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
    RelativeScale3D = NewScale3D;
    UpdateComponentToWorld();
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult)
{
    RelativeScale3D = NewTransform.GetScale3D();
    SetRelativeLocationAndRotation(NewTransform.GetLocation(), NewTransform.Rotator(), bSweep, OutSweepHitResult);
}

void USceneComponent::SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult)
{
    SetWorldLocationAndRotation(NewLocation, GetComponentRotation(), bSweep, OutSweepHitResult);
}

void USceneComponent::SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult)
{
    SetWorldLocationAndRotation(ComponentToWorld.GetLocation(), NewRotation, bSweep, OutSweepHitResult);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
                                                  FHitResult* OutSweepHitResult)
{
    // The target becomes an offset from the last computed location: from X 105 to X 110 it is 5.
    // Asking for the present location gives a zero offset, which lets an unturned root skip the
    // update.
    MoveComponent(NewLocation - ComponentToWorld.GetLocation(), NewRotation, bSweep, OutSweepHitResult);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult)
{
    // MoveComponent carries only location and rotation, so the scale is settled first. A wanted
    // world scale of 3 under a parent of scale 2 is stored as 1.5.
    if (AttachParent)
    {
        const FTransform Relative = NewTransform.GetRelativeTransform(GetParentSocketTransform());
        RelativeScale3D = Relative.GetScale3D();
    }
    else
    {
        RelativeScale3D = NewTransform.GetScale3D();
    }
    // Needed before the move: for an attached component SetRelativeFromWorld takes the scale from
    // ComponentToWorld, and would otherwise put the old one back.
    UpdateComponentToWorld();
    SetWorldLocationAndRotation(NewTransform.GetLocation(), NewTransform.Rotator(), bSweep, OutSweepHitResult);
}

void USceneComponent::AddWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult)
{
    MoveComponent(DeltaLocation, GetComponentRotation(), bSweep, OutSweepHitResult);
}

void USceneComponent::AddLocalOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult)
{
    // The offset is turned but not scaled: 10 along local X moves 10 units even at scale 2, and at
    // a yaw of 90 they go along world Y.
    MoveComponent(ComponentToWorld.TransformVectorNoScale(DeltaLocation), GetComponentRotation(), bSweep,
                  OutSweepHitResult);
}

void USceneComponent::AddWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult)
{
    // In a quaternion product the right side applies first, so the delta turns the component about
    // the world axes, not its own. The location stays, as the move has no offset.
    const FQuat NewQuat = DeltaRotation.Quaternion() * ComponentToWorld.GetRotation();
    MoveComponent(FVector::ZeroVector, NewQuat.Rotator(), bSweep, OutSweepHitResult);
}

// ----------------------------------------------------------------------------------------------------------------
// Sockets

FTransform USceneComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
    // The socket name plays no part here: each socket stands for the component itself, expressed
    // in the space asked for.
    switch (TransformSpace)
    {
        case RTS_Component:
            return FTransform::Identity;
        case RTS_Actor:
        {
            const AActor* Owner = GetOwner();
            const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
            // Without an owner or a root component there is nothing to be relative to, and the
            // world transform is returned.
            return Root ? ComponentToWorld.GetRelativeTransform(Root->ComponentToWorld) : ComponentToWorld;
        }
        case RTS_World:
        default:
            return ComponentToWorld;
    }
}

FVector USceneComponent::GetSocketLocation(FName InSocketName) const
{
    return GetSocketTransform(InSocketName).GetLocation();
}

FRotator USceneComponent::GetSocketRotation(FName InSocketName) const
{
    // For an unknown socket the component's own rotator is returned, without a conversion from a
    // quaternion that could give equivalent but different angles.
    if (!DoesSocketExist(InSocketName))
    {
        return GetComponentRotation();
    }
    return GetSocketTransform(InSocketName).Rotator();
}

FQuat USceneComponent::GetSocketQuaternion(FName InSocketName) const
{
    return GetSocketTransform(InSocketName).GetRotation();
}

// ----------------------------------------------------------------------------------------------------------------
// Visibility and registration

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
    // Propagation overwrites the flag of every component below and remembers no earlier value:
    // hiding and then showing a tree also shows a child that had been hidden on its own.
    bVisible = bNewVisibility;
    if (bPropagateToChildren)
    {
        for (USceneComponent* Child : AttachChildren)
        {
            if (Child)
            {
                Child->SetVisibility(bNewVisibility, true);
            }
        }
    }
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
    // Works like SetVisibility on a separate flag; neither method changes the other's.
    bHiddenInGame = bNewHidden;
    if (bPropagateToChildren)
    {
        for (USceneComponent* Child : AttachChildren)
        {
            if (Child)
            {
                Child->SetHiddenInGame(bNewHidden, true);
            }
        }
    }
}

void USceneComponent::OnRegister()
{
    UActorComponent::OnRegister();
    // Constructors may set AttachParent directly: bring the parent's child list in step.
    if (AttachParent)
    {
        // Updates travel down through AttachChildren, so without this entry a later move of the
        // parent would not reach this component. AddUnique makes it harmless when AttachTo has
        // already made the link.
        AttachParent->AttachChildren.AddUnique(this);
        NoteAttachmentChange(AttachParent);
    }
    UpdateComponentToWorld(true);
}

void USceneComponent::OnUnregister()
{
    // Components of other actors hanging on this one stay where they are; this one leaves a parent of another
    // actor.
    const AActor* Owner = GetOwner();
    // Runs backwards because DetachFromParent removes the child from this very array. Going
    // forwards over two foreign children, removing index 0 would shift the second into its place
    // and the loop would miss it.
    for (int32 I = AttachChildren.Num() - 1; I >= 0; --I)
    {
        USceneComponent* Child = AttachChildren[I];
        if (Child && Child->GetOwner() != Owner)
        {
            Child->DetachFromParent(true);
        }
    }
    // Links within one actor are kept on both sides, so its tree is still whole when its
    // components register again.
    if (AttachParent && AttachParent->GetOwner() != Owner)
    {
        AttachParent->AttachChildren.Remove(this);
        NoteAttachmentChange(AttachParent);
        AttachParent = nullptr;
        AttachSocketName = NAME_None;
    }
    UActorComponent::OnUnregister();
}
