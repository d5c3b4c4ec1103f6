// UPrimitiveComponent: a scene component with a shape that takes part in collision (and in drawing). A registered
// primitive with a shape owns one body in its world's collision scene, created from its shape, object type,
// responses and collision setting and kept at its world transform as it moves. Its hit and overlap events are
// dynamic multicast delegates bound to reflected functions by name.
#pragma once

#include "Components/SceneComponent.h"
#include "Physics/CollisionScene.h"

class UPrimitiveComponent;
class FCollisionScene;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentHitSignature, AActor*, OtherActor, UPrimitiveComponent*,
                                              OtherComp, FVector, NormalImpulse, const FHitResult&, Hit)
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FComponentBeginOverlapSignature, AActor*, OtherActor,
                                                  UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool,
                                                  bFromSweep, const FHitResult&, SweepResult)
        DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FComponentEndOverlapSignature, AActor*, OtherActor,
                                                       UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex)

    // One component this one overlaps.
    struct FOverlapInfo
{
    TWeakObjectPtr<UPrimitiveComponent> OverlapComponent;
    int32 BodyIndex = INDEX_NONE;
};

// Named collision settings (object type, responses, collision setting), as content and constructors pick them.
//   NoCollision, BlockAll, BlockAllDynamic, OverlapAll, OverlapAllDynamic, Pawn, CharacterMesh, PhysicsActor,
//   Projectile
struct FCollisionProfile
{
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionChannel ObjectType = ECC_WorldStatic;
    FCollisionResponseContainer Responses;

    // The profile of that name; false for an unknown name.
    static bool Find(FName ProfileName, FCollisionProfile& OutProfile);
};

class ENGINE_API UPrimitiveComponent : public USceneComponent
{
    DECLARE_CLASS(UPrimitiveComponent, USceneComponent, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, Engine,
                  ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UPrimitiveComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPrimitiveComponent)

    // Collision settings. Changing them on a registered component updates its body at once; turning collision
    // off ends its overlaps.
    void SetCollisionEnabled(ECollisionEnabled::Type NewType);
    ECollisionEnabled::Type GetCollisionEnabled() const
    {
        return static_cast<ECollisionEnabled::Type>(CollisionEnabled);
    }
    bool IsCollisionEnabled() const { return CollisionEnabled != ECollisionEnabled::NoCollision; }
    // True when the component takes part in traces, sweeps and overlaps.
    bool IsQueryCollisionEnabled() const;
    void SetCollisionObjectType(ECollisionChannel Channel);
    ECollisionChannel GetCollisionObjectType() const { return static_cast<ECollisionChannel>(CollisionObjectType); }
    void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
    void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
    void SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses);
    ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;
    const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return CollisionResponses; }
    // Applies a named profile (see FCollisionProfile); an unknown name is reported and changes nothing.
    void SetCollisionProfileName(FName InCollisionProfileName);

    void SetOnlyOwnerSee(bool bNewOnlyOwnerSee) { bOnlyOwnerSee = bNewOnlyOwnerSee; }
    void SetOwnerNoSee(bool bNewOwnerNoSee) { bOwnerNoSee = bNewOwnerNoSee; }
    void SetCastShadow(bool bNewCastShadow) { CastShadow = bNewCastShadow; }

    // The collision shape at the scale Scale3D, in the component's frame, and the offset of its centre from the
    // component's origin (unscaled frame, scale applied); false for a component without a shape (no body is
    // made). Subclasses give their shape.
    virtual bool GetShapeAtScale(const FVector& Scale3D, FCollisionShape& OutShape, FVector& OutLocalCenter) const
    {
        return false;
    }
    // The shape at the component's world scale.
    bool GetBodyShape(FCollisionShape& OutShape, FVector& OutLocalCenter) const
    {
        return GetShapeAtScale(GetComponentScale(), OutShape, OutLocalCenter);
    }

    // The body in the world's collision scene, or InvalidBodyId.
    FBodyId GetBodyId() const { return BodyId; }
    FCollisionScene* GetCollisionScene() const;
    // Remakes the body after the shape changed.
    void UpdateBodySetup();

    // The first blocking hit of this component's shape moved from its place Start by Delta, turned to Rotation,
    // filtered as its sweeping moves are (its own responses; its own actor and the actors attached to it, such as
    // a carried weapon, never block it). The collision setting is not consulted, so a movement can keep a body
    // that no longer collides out of the floor and the walls. The hit's Location, TraceStart and TraceEnd are
    // places of the component (not of the shape's centre). False, with a clear record, when nothing blocks.
    bool SweepShape(const FVector& Start, const FVector& Delta, const FQuat& Rotation, FHitResult& OutHit);
    // A sweeping move stops at the first blocking body (see SweepShape) and sends the hit events of both
    // components. A component whose collision is off moves without sweeping.
    bool MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
                       EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags) override;
    // Broadcasts OnComponentHit of this component and of the component hit.
    void DispatchBlockingHit(AActor& Owner, const FHitResult& BlockingHit);

    // Overlaps: recomputes which components this one overlaps and sends begin and end events for the changes.
    void UpdateOverlaps();
    // Ends every overlap of this component (with its end events).
    void ClearComponentOverlaps();
    bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;
    bool IsOverlappingActor(const AActor* Other) const;
    void GetOverlappingActors(TArray<AActor*>& OutOverlappingActors) const;
    const TArray<FOverlapInfo>& GetOverlapInfos() const { return OverlappingComponents; }

    // The members that a transform update and an overlap update read of every primitive of a moving tree, colliding
    // or not, come first: they share the cache line after the scene component's own.
private:
    FBodyId BodyId = InvalidBodyId;
    // The component moved while its collision was off, and its body was left where it was (nothing finds such a
    // body); turning collision on places it.
    bool bBodyPlacementStale = false;

public:
    // Overlap events are sent for this component (both components of a pair need it).
    bool bGenerateOverlapEvents = true;
    // Collision settings (ECollisionEnabled::Type, ECollisionChannel, one response per channel).
    uint8 CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    uint8 CollisionObjectType = ECC_WorldStatic;

private:
    TArray<FOverlapInfo> OverlappingComponents;
    // Where the last overlap test placed this component's shape. While the shape stands where it stood (a sphere
    // turned about its centre, a capsule about its axis, or a move of nothing) and no collision setting changed, the
    // overlaps cannot have changed on this side: the other side's moves test them from there.
    struct FOverlapPlacement
    {
        bool bValid = false;
        FCollisionShape Shape;
        FTransform Transform;
    };
    FOverlapPlacement LastOverlapPlacement;

public:
    FCollisionResponseContainer CollisionResponses;

    // Then what a colliding primitive's move reads: its overlap test's memo, its body's offset, its sweep's filter.
private:
    // The bodies the last overlap test found, when it changed nothing. While a new test finds the same bodies, the
    // overlap list was not changed from either side since (OverlapListSerial) and no body's collision settings
    // changed (the scene's filter serial), the overlaps are what they were, and the components found need not be
    // looked at again.
    TArray<FBodyId> LastOverlapBodies;
    uint32 LastOverlapListSerial = 0;
    uint32 LastOverlapFilterSerial = 0;
    bool bLastOverlapBodiesValid = false;
    // Raised whenever OverlappingComponents changes.
    uint32 OverlapListSerial = 0;
    FVector BodyLocalCenter;
    // The actors attached below this component's actor, which its sweeps skip: worked out again after the actor's
    // attachment tree changed. An attached actor leaves the tree (its components detach) when it is destroyed, so
    // the list never holds the id of an object that is gone. The first few ids are kept here, beside the serial
    // that a sweep reads with them (an actor mostly carries a weapon or two); the rest in AttachedActorIdsOverflow.
    static constexpr int32 NumInlineAttachedActorIds = 3;
    int32 NumAttachedActorIds = 0;
    int32 InlineAttachedActorIds[NumInlineAttachedActorIds] = {};
    TArray<int32> AttachedActorIdsOverflow;
    uint32 AttachedActorIdsSerial = 0;
    bool bAttachedActorIdsValid = false;

public:
    FComponentHitSignature OnComponentHit;
    FComponentBeginOverlapSignature OnComponentBeginOverlap;
    FComponentEndOverlapSignature OnComponentEndOverlap;

    // Drawing settings (read by the renderer).
    bool CastShadow = false;
    bool bCastDynamicShadow = true;
    bool bCastHiddenShadow = false;
    // Drawn only in the view of the player who owns the component's actor.
    bool bOnlyOwnerSee = false;
    // Never drawn in the view of the player who owns the component's actor.
    bool bOwnerNoSee = false;

protected:
    void OnRegister() override;
    void OnUnregister() override;
    void OnUpdateTransform(bool bSkipPhysicsMove) override;

    void CreatePhysicsState();
    void DestroyPhysicsState();

private:
    void BeginComponentOverlap(UPrimitiveComponent* OtherComp, bool bFromSweep, const FHitResult& SweepResult);
    void EndComponentOverlap(UPrimitiveComponent* OtherComp);
    FTransform GetBodyTransform(const FVector& LocalCenter) const;
    void PushCollisionSettings();

    // The filter of this component's sweeps (bForSweep: the actors attached to it are skipped too) and overlap
    // tests, in scratch shared by all components: valid until the next call on any component.
    FCollisionQueryFilter& PrepareQueryFilter(bool bForSweep);

    bool IsAtLastOverlapPlacement(const FCollisionShape& Shape, const FTransform& Transform) const;

    // Brings the overlaps of this component and everything attached below it up to date after a move: nothing to
    // do for a root whose tree's overlaps are current (USceneComponent::bOverlapsOfTreeCurrent).
    void UpdateOverlapsAfterMove();

    // Reused by UpdateOverlaps, so that a component whose overlaps do not change allocates nothing.
    TArray<UPrimitiveComponent*> OverlapCurrentScratch;

    // The last sweep of SweepShape that hit nothing or a static body, with its result. The same sweep again (the
    // same start, move, rotation and shape, to the bit) gives the same result while the static bodies, the
    // collision settings and the actors attached to this one's (which sweeps skip) stay as they were and no moving
    // body is in the way: a character standing still checks its floor so every frame.
    struct FSweepMemo
    {
        bool bValid = false;
        bool bHit = false;
        FVector Start;
        FVector Delta;
        FQuat Rotation;
        FCollisionShape Shape;
        FVector LocalCenter;
        uint32 StaticSerial = 0;
        uint32 FilterSerial = 0;
        uint32 AttachmentSerial = 0;
        // The bounds the sweep covered, where a moving body would have to be to change its result.
        FBox SweptBounds;
        FHitResult Hit;
    };
    FSweepMemo LastSweep;
};

UClass* Z_Construct_UClass_UPrimitiveComponent();
UClass* Z_Construct_UClass_UPrimitiveComponent_NoRegister();
UFunction* Z_Construct_UDelegateFunction_Engine_ComponentHitSignature__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_Engine_ComponentBeginOverlapSignature__DelegateSignature();
UFunction* Z_Construct_UDelegateFunction_Engine_ComponentEndOverlapSignature__DelegateSignature();
// The reflected collision enumerations and the response record, for content values.
UEnum* Z_Construct_UEnum_Engine_ECollisionEnabled();
UEnum* Z_Construct_UEnum_Engine_ECollisionChannel();
UEnum* Z_Construct_UEnum_Engine_ECollisionResponse();
UScriptStruct* Z_Construct_UScriptStruct_FCollisionResponseContainer();
