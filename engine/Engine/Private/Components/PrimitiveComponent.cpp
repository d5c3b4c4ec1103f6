/*
 * Gives a scene component a body in the world's collision scene and keeps the two in step as
 * settings, shape and transform change. MoveComponent sweeps the shape, stops at the first hit,
 * raises hit events on both sides and then refreshes the overlaps. An overlapping pair is entered
 * in both components' lists before either side is told. Cached placements, body lists and serial
 * numbers let repeated sweeps and overlap tests be skipped, so a change that affects their result
 * has to invalidate them. Event handlers run in the middle of these steps and may destroy
 * components, hence the weak pointers tested after broadcasts.
 */
#include "Components/PrimitiveComponent.h"

#include "Content/ContentLoader.h"

#include "Engine/EngineReflection.h"
#include "Engine/World.h"
#include "EngineLog.h"
#include "GameFramework/Actor.h"

// ----------------------------------------------------------------------------------------------------------------
// Reflection: the class, the event signatures, the collision enumerations and the response record

IMPLEMENT_ENGINE_CLASS(UPrimitiveComponent)

namespace
{
constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;

UEnum* GetCollisionEnabledEnum()
{
    return Z_Construct_UEnum_Engine_ECollisionEnabled();
}
UEnum* GetCollisionChannelEnum()
{
    return Z_Construct_UEnum_Engine_ECollisionChannel();
}
UEnum* GetCollisionResponseEnum()
{
    return Z_Construct_UEnum_Engine_ECollisionResponse();
}
} // namespace

// The entries carry the ECollisionEnabled:: prefix because this enumeration lives in a namespace,
// which the Namespaced form records; the other two collision enumerations are Regular and use bare
// names.
UEnum* Z_Construct_UEnum_Engine_ECollisionEnabled()
{
    static UEnum* ReturnEnum = nullptr;
    if (!ReturnEnum)
    {
        ReturnEnum = EngineReflection::MakeEnum(
            Z_Construct_UPackage_Engine(), TEXT("ECollisionEnabled"),
            {TEXT("ECollisionEnabled::NoCollision"), TEXT("ECollisionEnabled::QueryOnly"),
             TEXT("ECollisionEnabled::PhysicsOnly"), TEXT("ECollisionEnabled::QueryAndPhysics"),
             TEXT("ECollisionEnabled::ECollisionEnabled_MAX")},
            UEnum::ECppForm::Namespaced);
    }
    return ReturnEnum;
}

// The place of a name is the channel's index, from 0 for ECC_WorldStatic to 7 for
// ECC_Destructible. The response container uses the same index to pick a byte, so a new channel
// has to be added in both lists.
UEnum* Z_Construct_UEnum_Engine_ECollisionChannel()
{
    static UEnum* ReturnEnum = nullptr;
    if (!ReturnEnum)
    {
        ReturnEnum = EngineReflection::MakeEnum(Z_Construct_UPackage_Engine(), TEXT("ECollisionChannel"),
                                                {TEXT("ECC_WorldStatic"), TEXT("ECC_WorldDynamic"), TEXT("ECC_Pawn"),
                                                 TEXT("ECC_Visibility"), TEXT("ECC_Camera"), TEXT("ECC_PhysicsBody"),
                                                 TEXT("ECC_Vehicle"), TEXT("ECC_Destructible"), TEXT("ECC_MAX")},
                                                UEnum::ECppForm::Regular);
    }
    return ReturnEnum;
}

UEnum* Z_Construct_UEnum_Engine_ECollisionResponse()
{
    static UEnum* ReturnEnum = nullptr;
    if (!ReturnEnum)
    {
        ReturnEnum = EngineReflection::MakeEnum(
            Z_Construct_UPackage_Engine(), TEXT("ECollisionResponse"),
            {TEXT("ECR_Ignore"), TEXT("ECR_Overlap"), TEXT("ECR_Block"), TEXT("ECR_MAX")}, UEnum::ECppForm::Regular);
    }
    return ReturnEnum;
}

// Publishes the response array as one named byte property per channel, so each channel can be
// edited by itself.
UScriptStruct* Z_Construct_UScriptStruct_FCollisionResponseContainer()
{
    static UScriptStruct* ReturnStruct = nullptr;
    if (!ReturnStruct)
    {
        ReturnStruct = EngineReflection::MakeStruct<FCollisionResponseContainer>(
            Z_Construct_UPackage_Engine(), TEXT("CollisionResponseContainer"),
            [](UScriptStruct* Struct)
            {
                static const TCHAR* const ChannelNames[] = {
                    TEXT("WorldStatic"), TEXT("WorldDynamic"), TEXT("Pawn"),    TEXT("Visibility"),
                    TEXT("Camera"),      TEXT("PhysicsBody"),  TEXT("Vehicle"), TEXT("Destructible")};
                // Runs from 7 down to 0 because a property registered later is listed earlier.
                // Each response takes one byte: Pawn, channel 2, lies at the start of EnumArray
                // plus 2.
                for (int32 Channel = ECC_Destructible; Channel >= ECC_WorldStatic; --Channel)
                {
                    ReflectionBuilder::ByteProperty(Struct, ChannelNames[Channel],
                                                    STRUCT_OFFSET(FCollisionResponseContainer, EnumArray) + Channel,
                                                    Editable, &GetCollisionResponseEnum);
                }
            });
    }
    return ReturnStruct;
}

// Describes the parameters of a hit event. They are registered last first, so that they are listed
// as OtherActor, OtherComp, NormalImpulse, Hit, the order in which DispatchBlockingHit passes them
// to Broadcast. Offsets come from FParms, so the record and this list have to change together.
UFunction* Z_Construct_UDelegateFunction_Engine_ComponentHitSignature__DelegateSignature()
{
    using FParms = FComponentHitSignature::FParms;
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ReflectionBuilder::Function(
            Z_Construct_UPackage_Engine(), TEXT("ComponentHitSignature__DelegateSignature"),
            FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate | FUNC_HasOutParms | FUNC_HasDefaults, sizeof(FParms));
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("Hit"), STRUCT_OFFSET(FParms, Hit),
                                          CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm,
                                          &Z_Construct_UScriptStruct_FHitResult);
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("NormalImpulse"), STRUCT_OFFSET(FParms, NormalImpulse),
                                          CPF_Parm, &Z_Construct_UScriptStruct_FVector);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherComp"), STRUCT_OFFSET(FParms, OtherComp),
                                          CPF_Parm | CPF_InstancedReference,
                                          &Z_Construct_UClass_UPrimitiveComponent_NoRegister);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherActor"), STRUCT_OFFSET(FParms, OtherActor),
                                          CPF_Parm, &Z_Construct_UClass_AActor_NoRegister);
        // Linking works from the list of properties, so it comes after the last of them has been
        // added.
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UDelegateFunction_Engine_ComponentBeginOverlapSignature__DelegateSignature()
{
    using FParms = FComponentBeginOverlapSignature::FParms;
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ReflectionBuilder::Function(
            Z_Construct_UPackage_Engine(), TEXT("ComponentBeginOverlapSignature__DelegateSignature"),
            FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate | FUNC_HasOutParms, sizeof(FParms));
        // The sweep result is passed by const reference, which is why the function carries
        // FUNC_HasOutParms although handlers give nothing back.
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("SweepResult"), STRUCT_OFFSET(FParms, SweepResult),
                                          CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm,
                                          &Z_Construct_UScriptStruct_FHitResult);
        EngineReflection::BoolProperty(ReturnFunction, TEXT("bFromSweep"), STRUCT_OFFSET(FParms, bFromSweep),
                                       sizeof(FParms), CPF_Parm);
        ReflectionBuilder::IntProperty(ReturnFunction, TEXT("OtherBodyIndex"), STRUCT_OFFSET(FParms, OtherBodyIndex),
                                       CPF_Parm);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherComp"), STRUCT_OFFSET(FParms, OtherComp),
                                          CPF_Parm | CPF_InstancedReference,
                                          &Z_Construct_UClass_UPrimitiveComponent_NoRegister);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherActor"), STRUCT_OFFSET(FParms, OtherActor),
                                          CPF_Parm, &Z_Construct_UClass_AActor_NoRegister);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

// An ended overlap has no sweep behind it, so the parameters stop at OtherBodyIndex and the
// function needs no FUNC_HasOutParms.
UFunction* Z_Construct_UDelegateFunction_Engine_ComponentEndOverlapSignature__DelegateSignature()
{
    using FParms = FComponentEndOverlapSignature::FParms;
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ReflectionBuilder::Function(
            Z_Construct_UPackage_Engine(), TEXT("ComponentEndOverlapSignature__DelegateSignature"),
            FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate, sizeof(FParms));
        ReflectionBuilder::IntProperty(ReturnFunction, TEXT("OtherBodyIndex"), STRUCT_OFFSET(FParms, OtherBodyIndex),
                                       CPF_Parm);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherComp"), STRUCT_OFFSET(FParms, OtherComp),
                                          CPF_Parm | CPF_InstancedReference,
                                          &Z_Construct_UClass_UPrimitiveComponent_NoRegister);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherActor"), STRUCT_OFFSET(FParms, OtherActor),
                                          CPF_Parm, &Z_Construct_UClass_AActor_NoRegister);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UClass* Z_Construct_UClass_UPrimitiveComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_USceneComponent, &Z_Construct_UPackage_Engine, &UPrimitiveComponent::StaticClass,
        0x20B00081u, nullptr,
        [](UClass* Class)
        {
            // These three calls are made for their effect only: each builds its event signature in
            // the package if it is not there yet, and the returned pointer is not needed.
            Z_Construct_UDelegateFunction_Engine_ComponentHitSignature__DelegateSignature();
            Z_Construct_UDelegateFunction_Engine_ComponentBeginOverlapSignature__DelegateSignature();
            Z_Construct_UDelegateFunction_Engine_ComponentEndOverlapSignature__DelegateSignature();
            using ThisClass = UPrimitiveComponent;
            ReflectionBuilder::StructProperty(Class, TEXT("CollisionResponses"),
                                              STRUCT_OFFSET(ThisClass, CollisionResponses), Editable,
                                              &Z_Construct_UScriptStruct_FCollisionResponseContainer);
            ReflectionBuilder::ByteProperty(Class, TEXT("CollisionObjectType"),
                                            STRUCT_OFFSET(ThisClass, CollisionObjectType), Editable,
                                            &GetCollisionChannelEnum);
            ReflectionBuilder::ByteProperty(Class, TEXT("CollisionEnabled"), STRUCT_OFFSET(ThisClass, CollisionEnabled),
                                            Editable, &GetCollisionEnabledEnum);
            // Also registered in reverse, so CastShadow, the last row, is listed first.
            const struct
            {
                const TCHAR* Name;
                int32 Offset;
            } Bools[] = {
                {TEXT("bGenerateOverlapEvents"), STRUCT_OFFSET(ThisClass, bGenerateOverlapEvents)},
                {TEXT("bOwnerNoSee"), STRUCT_OFFSET(ThisClass, bOwnerNoSee)},
                {TEXT("bOnlyOwnerSee"), STRUCT_OFFSET(ThisClass, bOnlyOwnerSee)},
                {TEXT("bCastHiddenShadow"), STRUCT_OFFSET(ThisClass, bCastHiddenShadow)},
                {TEXT("bCastDynamicShadow"), STRUCT_OFFSET(ThisClass, bCastDynamicShadow)},
                {TEXT("CastShadow"), STRUCT_OFFSET(ThisClass, CastShadow)},
            };
            for (const auto& Bool : Bools)
            {
                EngineReflection::BoolProperty(Class, Bool.Name, Bool.Offset, sizeof(ThisClass), Editable);
            }
        });
}

// ----------------------------------------------------------------------------------------------------------------
// Collision profiles

bool FCollisionProfile::Find(FName ProfileName, FCollisionProfile& OutProfile)
{
    // Each branch changes only what differs from a default-constructed profile: BlockAll sets
    // nothing but an object type and takes its collision mode and responses from the defaults. A
    // change to those defaults therefore reaches most profiles here.
    const FString Name = ProfileName.ToString();
    FCollisionProfile Profile;
    if (Name == TEXT("NoCollision"))
    {
        Profile.CollisionEnabled = ECollisionEnabled::NoCollision;
        Profile.ObjectType = ECC_WorldStatic;
        Profile.Responses.SetAllChannels(ECR_Ignore);
    }
    else if (Name == TEXT("BlockAll"))
    {
        Profile.ObjectType = ECC_WorldStatic;
    }
    else if (Name == TEXT("BlockAllDynamic"))
    {
        Profile.ObjectType = ECC_WorldDynamic;
    }
    else if (Name == TEXT("OverlapAll"))
    {
        Profile.CollisionEnabled = ECollisionEnabled::QueryOnly;
        Profile.ObjectType = ECC_WorldStatic;
        Profile.Responses.SetAllChannels(ECR_Overlap);
    }
    else if (Name == TEXT("OverlapAllDynamic"))
    {
        Profile.CollisionEnabled = ECollisionEnabled::QueryOnly;
        Profile.ObjectType = ECC_WorldDynamic;
        Profile.Responses.SetAllChannels(ECR_Overlap);
    }
    else if (Name == TEXT("Pawn"))
    {
        // A character's capsule: blocks everything but visibility traces (which look past pawns at surfaces).
        Profile.ObjectType = ECC_Pawn;
        Profile.Responses.SetResponse(ECC_Visibility, ECR_Ignore);
    }
    else if (Name == TEXT("CharacterMesh"))
    {
        // A character's capsule and mesh both have the object type ECC_Pawn. Ignoring that channel
        // keeps the mesh from reacting to capsules, while traces on the other channels, apart from
        // vehicles, still get the default response.
        Profile.CollisionEnabled = ECollisionEnabled::QueryOnly;
        Profile.ObjectType = ECC_Pawn;
        Profile.Responses.SetResponse(ECC_Pawn, ECR_Ignore);
        Profile.Responses.SetResponse(ECC_Vehicle, ECR_Ignore);
    }
    else if (Name == TEXT("PhysicsActor"))
    {
        Profile.ObjectType = ECC_PhysicsBody;
    }
    else if (Name == TEXT("Projectile"))
    {
        // Blocks what it flies into; visibility and camera traces pass it.
        Profile.CollisionEnabled = ECollisionEnabled::QueryOnly;
        Profile.ObjectType = ECC_WorldDynamic;
        Profile.Responses.SetResponse(ECC_Visibility, ECR_Ignore);
        Profile.Responses.SetResponse(ECC_Camera, ECR_Ignore);
    }
    else
    {
        return false;
    }
    // OutProfile is written only for a known name; on false the caller's record is as it was.
    OutProfile = Profile;
    return true;
}

// ----------------------------------------------------------------------------------------------------------------
// Settings

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
    : USceneComponent(ObjectInitializer)
{
    // No body exists yet at this point, so the profile is only stored in the members;
    // CreatePhysicsState hands it to the scene later. Derived constructors run afterwards and may
    // choose another profile.
    SetCollisionProfileName(FName(TEXT("BlockAllDynamic")));
}

bool UPrimitiveComponent::IsQueryCollisionEnabled() const
{
    // PhysicsOnly counts as no query collision: such a component is moved without a sweep and has
    // no overlaps.
    return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
    CollisionEnabled = static_cast<uint8>(NewType);
    PushCollisionSettings();
    // Overlaps are ended after the new mode is stored and pushed, so the handlers of the end
    // events already see the component with its new setting.
    if (!IsQueryCollisionEnabled())
    {
        ClearComponentOverlaps();
    }
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
    CollisionObjectType = static_cast<uint8>(Channel);
    PushCollisionSettings();
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    CollisionResponses.SetResponse(Channel, NewResponse);
    PushCollisionSettings();
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
    CollisionResponses.SetAllChannels(NewResponse);
    PushCollisionSettings();
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
    CollisionResponses = NewResponses;
    PushCollisionSettings();
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
    return CollisionResponses.GetResponse(Channel);
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
    FCollisionProfile Profile;
    if (!FCollisionProfile::Find(InCollisionProfileName, Profile))
    {
        UE_LOG(LogPhysics, Warning, TEXT("%s: unknown collision profile \"%s\""), *GetName(),
               InCollisionProfileName.GetChars());
        // An unknown name leaves all the former settings in place and does not reach the scene.
        return;
    }
    CollisionEnabled = static_cast<uint8>(Profile.CollisionEnabled);
    CollisionObjectType = static_cast<uint8>(Profile.ObjectType);
    CollisionResponses = Profile.Responses;
    PushCollisionSettings();
    // A profile can turn queries off just as SetCollisionEnabled can, so the overlaps have to be
    // ended here as well.
    if (!IsQueryCollisionEnabled())
    {
        ClearComponentOverlaps();
    }
}

// Common last step of the collision setters: copies the settings to the body, if there is one.
// Setters that skipped it would leave the scene testing against old values.
void UPrimitiveComponent::PushCollisionSettings()
{
    // New settings can change the overlaps of a component that has not moved. Were the placement
    // left valid, the next UpdateOverlaps would return early and miss that.
    LastOverlapPlacement.bValid = false;
    NoteOverlapsOfTreeChange();
    FCollisionScene* Scene = BodyId != InvalidBodyId ? GetCollisionScene() : nullptr;
    if (!Scene)
    {
        return;
    }
    Scene->SetCollisionEnabled(BodyId, GetCollisionEnabled());
    Scene->SetObjectType(BodyId, GetCollisionObjectType());
    Scene->SetResponses(BodyId, CollisionResponses);
    // While collision was off, OnUpdateTransform left the body where it was. If the component went
    // from (0,0,0) to (500,0,0) meanwhile, the body is still at the origin and is brought along
    // now, before anything can find it in the wrong place.
    if (bBodyPlacementStale && IsCollisionEnabled())
    {
        bBodyPlacementStale = false;
        UpdateBodySetup();
    }
}

// ----------------------------------------------------------------------------------------------------------------
// The body

FCollisionScene* UPrimitiveComponent::GetCollisionScene() const
{
    // Null while the component has no world; the callers treat that as having no body.
    UWorld* World = GetWorld();
    return World ? &World->GetCollisionScene() : nullptr;
}

namespace
{
// Whether the collision scene can hold a body of Shape at Transform: a finite place and a size within the scene's
// limit. Only bad content (a huge radius, extent or scale, or a place far outside the world) makes one that it
// cannot: such a component gets no body, and the content is reported as bad.
bool FitsCollisionScene(const UPrimitiveComponent& Component, const FCollisionShape& Shape, const FTransform& Transform)
{
    // The furthest the shape extends by any of its measures; for a box that is the half diagonal.
    // A half extent of (30, 40, 0) gives 50.
    const float Reach = FMath::Max(FMath::Max(Shape.Radius, Shape.HalfHeight), Shape.HalfExtent.Size());
    if (Reach <= FCollisionScene::MaxBodyReach && !Transform.GetLocation().ContainsNaN() &&
        !Transform.GetRotation().ContainsNaN())
    {
        return true;
    }
    const AActor* Owner = Component.GetOwner();
    FContentLoader::ReportError(FString::Printf(
        TEXT("%s (%s), component %s: a collision body reaching %g units at (%g, %g, %g) does not fit the world (at "
             "most %g units, at a finite place): the content that sizes or places it is bad, and it has no "
             "collision"),
        Owner ? *Owner->GetName() : TEXT("no actor"), Owner ? *Owner->GetClass()->GetName() : TEXT("-"),
        *Component.GetName(), Reach, Transform.GetLocation().X, Transform.GetLocation().Y, Transform.GetLocation().Z,
        FCollisionScene::MaxBodyReach));
    return false;
}
} // namespace

FTransform UPrimitiveComponent::GetBodyTransform(const FVector& LocalCenter) const
{
    // The centre offset is turned with the component but not scaled, because the shape from
    // GetBodyShape already includes the world scale. With an offset of (50,0,0), a component at
    // (100,0,0) turned 90 degrees in yaw has its body at (100,50,0).
    const FQuat Rotation = ComponentToWorld.GetRotation();
    return FTransform(Rotation, ComponentToWorld.GetLocation() + Rotation.RotateVector(LocalCenter));
}

// Adds the body to the scene. It does nothing when there is no scene, when a body exists already
// or when the component has no shape, so a second call does not add a second body.
void UPrimitiveComponent::CreatePhysicsState()
{
    FCollisionScene* Scene = GetCollisionScene();
    FBodyDesc Desc;
    if (!Scene || BodyId != InvalidBodyId || !GetBodyShape(Desc.Shape, BodyLocalCenter))
    {
        return;
    }
    const AActor* Owner = GetOwner();
    Desc.Transform = GetBodyTransform(BodyLocalCenter);
    if (!FitsCollisionScene(*this, Desc.Shape, Desc.Transform))
    {
        return;
    }
    Desc.ObjectType = GetCollisionObjectType();
    Desc.Responses = CollisionResponses;
    Desc.CollisionEnabled = GetCollisionEnabled();
    Desc.bStatic = Mobility == EComponentMobility::Static;
    // Without an owner the component's own id stands in. PrepareQueryFilter makes the same choice,
    // and the two have to agree for a query to skip the bodies of its own actor.
    Desc.OwnerId = Owner ? Owner->GetUniqueID() : GetUniqueID();
    // UpdateOverlaps turns this pointer back into a component, so the body must not outlive the
    // component; OnUnregister removes it.
    Desc.UserData = this;
    BodyId = Scene->AddBody(Desc);
    // A new body has not been tested for overlaps yet, so the next update must not take an earlier
    // placement for a current one.
    LastOverlapPlacement.bValid = false;
    NoteOverlapsOfTreeChange();
}

// Ends the overlaps first, while the body still exists, and then takes the body out of the scene.
// The overlaps are cleared even when there is no body, and BodyId is reset even when the scene can
// no longer be reached, so CreatePhysicsState can run again afterwards.
void UPrimitiveComponent::DestroyPhysicsState()
{
    ClearComponentOverlaps();
    LastOverlapPlacement.bValid = false;
    if (BodyId == InvalidBodyId)
    {
        return;
    }
    NoteOverlapsOfTreeChange();
    if (FCollisionScene* Scene = GetCollisionScene())
    {
        Scene->RemoveBody(BodyId);
    }
    BodyId = InvalidBodyId;
}

// Reads shape and place afresh and gives them to an existing body. If the component has lost its
// shape, or the new one does not fit the scene, the body is removed; this method does not create
// one, which is left to CreatePhysicsState.
void UPrimitiveComponent::UpdateBodySetup()
{
    FCollisionScene* Scene = BodyId != InvalidBodyId ? GetCollisionScene() : nullptr;
    if (!Scene)
    {
        return;
    }
    NoteOverlapsOfTreeChange();
    FCollisionShape Shape;
    if (!GetBodyShape(Shape, BodyLocalCenter))
    {
        DestroyPhysicsState();
        return;
    }
    const FTransform Transform = GetBodyTransform(BodyLocalCenter);
    if (!FitsCollisionScene(*this, Shape, Transform))
    {
        DestroyPhysicsState();
        return;
    }
    Scene->SetShape(BodyId, Shape);
    Scene->SetTransform(BodyId, Transform);
}

void UPrimitiveComponent::OnRegister()
{
    USceneComponent::OnRegister();
    // The body is created after the base class has registered and removed before the base class
    // unregisters, so the two methods undo each other in reverse order.
    CreatePhysicsState();
}

void UPrimitiveComponent::OnUnregister()
{
    DestroyPhysicsState();
    USceneComponent::OnUnregister();
}

// Carries the body along when the component, or a parent it hangs from, has moved. Overlap events
// are not raised for the new place here; the tree is only marked, and UpdateOverlaps does the
// test.
void UPrimitiveComponent::OnUpdateTransform(bool bSkipPhysicsMove)
{
    // Only a component at a valid overlap placement can stop being at it: one without has its overlaps cleared or
    // tested at the next update wherever it stands, and its tree's flag is clear already if a test is due.
    if (LastOverlapPlacement.bValid)
    {
        NoteOverlapsOfTreeChange();
    }
    FCollisionScene* Scene = BodyId != InvalidBodyId ? GetCollisionScene() : nullptr;
    if (!Scene)
    {
        return;
    }
    // A body without collision is found by nothing: it is placed when its collision is turned on.
    if (!IsCollisionEnabled())
    {
        bBodyPlacementStale = true;
        return;
    }
    FCollisionShape Shape;
    FVector LocalCenter;
    if (GetBodyShape(Shape, LocalCenter))
    {
        if (!FitsCollisionScene(*this, Shape, GetBodyTransform(LocalCenter)))
        {
            // A move can make a good body unfit, for instance by a parent's huge scale. The body
            // is dropped instead of being left behind at the old place.
            DestroyPhysicsState();
            return;
        }
        // The shape carries the world scale, which a move of a parent may change.
        const FBodyDesc& Body = Scene->GetBody(BodyId);
        if (Body.Shape.Radius != Shape.Radius || Body.Shape.HalfHeight != Shape.HalfHeight ||
            Body.Shape.HalfExtent != Shape.HalfExtent)
        {
            // The shape is sent only when one of its sizes differs, so an ordinary move costs the
            // scene no more than a new transform.
            Scene->SetShape(BodyId, Shape);
        }
        BodyLocalCenter = LocalCenter;
    }
    Scene->SetTransform(BodyId, GetBodyTransform(BodyLocalCenter));
}

// ----------------------------------------------------------------------------------------------------------------
// Moving

namespace
{
// Adds the ids of the actors other than Owner whose components hang below Component (a weapon attached to a
// character's mesh): they move with it, so they never stand in its way.
void AddAttachedActorIds(const USceneComponent& Component, const AActor* Owner, TArray<int32>& OutIds)
{
    // Walks the whole tree, including through Owner's own components, since another actor may hang
    // from any of them. For a weapon on the character's mesh with a scope actor on the weapon,
    // both ids are added; an actor with several attached components is added once.
    for (const USceneComponent* Child : Component.GetAttachChildren())
    {
        if (!Child)
        {
            continue;
        }
        const AActor* ChildOwner = Child->GetOwner();
        if (ChildOwner && ChildOwner != Owner)
        {
            OutIds.AddUnique(static_cast<int32>(ChildOwner->GetUniqueID()));
        }
        AddAttachedActorIds(*Child, Owner, OutIds);
    }
}

// Brings the overlaps of Component and everything attached below it up to date.
void UpdateOverlapsOfTree(USceneComponent* Component)
{
    if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
    {
        Primitive->UpdateOverlaps();
    }
    const TArray<USceneComponent*>& Children = Component->GetAttachChildren();
    // Goes by index and reads the size on each pass, because the handlers run by the nested
    // updates may attach or detach children while the loop is under way.
    for (int32 I = 0; I < Children.Num(); ++I)
    {
        if (Children[I])
        {
            UpdateOverlapsOfTree(Children[I]);
        }
    }
}
} // namespace

// Fills the shared filter for one query by this component. The reference is good only until the
// next call on any component, so the caller runs its query at once and does not keep it.
FCollisionQueryFilter& UPrimitiveComponent::PrepareQueryFilter(bool bForSweep)
{
    // The component's own actor never blocks or overlaps it. Attached actors are skipped by sweeps only: overlaps
    // are kept symmetric, and the attached component's own overlap test would see this one.
    // One filter serves every component: each is filled just before one query and read by nothing after it, and a
    // single shared one stays in the cache where a filter of each component's own would be read from memory.
    static FCollisionQueryFilter& QueryFilterScratch = *new FCollisionQueryFilter();
    const AActor* Owner = GetOwner();
    QueryFilterScratch.IgnoredOwnerIds.Reset();
    QueryFilterScratch.IgnoredOwnerIds.Add(Owner ? Owner->GetUniqueID() : GetUniqueID());
    if (bForSweep && Owner && Owner->GetRootComponent())
    {
        // The owner's attachment serial tells whether its tree has changed. As long as it equals
        // the stored one, the ids gathered last time are used and the tree is not walked again.
        const uint32 Serial = Owner->GetAttachmentSerial();
        if (!bAttachedActorIdsValid || AttachedActorIdsSerial != Serial)
        {
            // Nothing runs while the tree is walked, so one scratch list serves every component.
            static TArray<int32>& Ids = *new TArray<int32>();
            Ids.Reset();
            AddAttachedActorIds(*Owner->GetRootComponent(), Owner, Ids);
            NumAttachedActorIds = Ids.Num();
            AttachedActorIdsOverflow.Reset();
            for (int32 I = 0; I < Ids.Num(); ++I)
            {
                // The first NumInlineAttachedActorIds ids lie in the component itself and only the
                // rest go to the overflow array. With room for N, the id at index N becomes entry
                // 0 of the overflow, which the read below undoes by subtracting N.
                if (I < NumInlineAttachedActorIds)
                {
                    InlineAttachedActorIds[I] = Ids[I];
                }
                else
                {
                    AttachedActorIdsOverflow.Add(Ids[I]);
                }
            }
            AttachedActorIdsSerial = Serial;
            bAttachedActorIdsValid = true;
        }
        for (int32 I = 0; I < NumAttachedActorIds; ++I)
        {
            QueryFilterScratch.IgnoredOwnerIds.AddUnique(I < NumInlineAttachedActorIds
                                                             ? InlineAttachedActorIds[I]
                                                             : AttachedActorIdsOverflow[I - NumInlineAttachedActorIds]);
        }
    }
    QueryFilterScratch.IgnoredBodies.Reset();
    QueryFilterScratch.IgnoredBodies.Add(BodyId);
    QueryFilterScratch.QuerierResponses = CollisionResponses;
    return QueryFilterScratch;
}

// Sweeps the component's shape from Start along Delta and reports the hit in terms of the
// component's origin, not of its body's centre. When it returns false, OutHit describes an
// unobstructed path from Start to Start + Delta; a component that is unregistered, without a shape
// or hardly moving gets that answer without a query.
bool UPrimitiveComponent::SweepShape(const FVector& Start, const FVector& Delta, const FQuat& Rotation,
                                     FHitResult& OutHit)
{
    OutHit = FHitResult(Start, Start + Delta);
    FCollisionScene* Scene = IsRegistered() ? GetCollisionScene() : nullptr;
    FCollisionShape Shape;
    FVector LocalCenter;
    if (!Scene || Delta.IsNearlyZero(1.0e-6f) || !GetBodyShape(Shape, LocalCenter))
    {
        return false;
    }
    const FCollisionQueryFilter& Filter = PrepareQueryFilter(true);
    const AActor* Owner = GetOwner();
    const uint32 AttachmentSerial = Owner ? Owner->GetAttachmentSerial() : 0;
    // Remembers the last sweep, so that a component pushing against the same wall in the same way
    // need not query again. The stored answer holds only while the input, the scene's static and
    // filter serials and the owner's attachments are unchanged and no moving body is near the
    // path.
    FSweepMemo& Memo = LastSweep;
    // Compares bits, not values, so even 0.0 against -0.0 counts as different. That costs one more
    // sweep but cannot bring back the answer to another question.
    auto Same = [](const auto& A, const auto& B) { return FMemory::BitwiseEqual(A, B); };
    // The same sweep covers the same bounds, so those the last one covered answer whether a moving body is near.
    if (Memo.bValid && Memo.StaticSerial == Scene->GetStaticSerial() && Memo.FilterSerial == Scene->GetFilterSerial() &&
        Memo.AttachmentSerial == AttachmentSerial && Same(Memo.Start, Start) && Same(Memo.Delta, Delta) &&
        Same(Memo.Rotation, Rotation) && Same(Memo.LocalCenter, LocalCenter) && Memo.Shape == Shape &&
        !Scene->SweepMeetsMovingBodies(Memo.SweptBounds, GetCollisionObjectType(), Filter))
    {
        OutHit = Memo.Hit;
        return Memo.bHit;
    }
    // The scene sweeps the body's centre, which may lie off the component's origin. The offset is
    // turned by the rotation the component will have, the one the shape is swept with.
    const FVector CenterStart = Start + Rotation.RotateVector(LocalCenter);
    FSceneHit SceneHit;
    FBox SweptBounds;
    const bool bHit = Scene->Sweep(Shape, Rotation, CenterStart, CenterStart + Delta, GetCollisionObjectType(), Filter,
                                   SceneHit, &SweptBounds);
    if (bHit)
    {
        UWorld::ConvertSceneHit(SceneHit, Start, Start + Delta, OutHit);
        // The path is that of the component's origin, so the location is worked out from Start.
        // With Start at the origin, Delta (100,0,0) and a hit at time 0.25, it is (25,0,0).
        OutHit.Location = Start + Delta * SceneHit.Time;
    }
    // A hit on a moving body is not kept: that body may go without anything else changing.
    Memo.bValid = !bHit || Scene->GetBody(SceneHit.Body).bStatic;
    if (Memo.bValid)
    {
        Memo.bHit = bHit;
        Memo.Start = Start;
        Memo.Delta = Delta;
        Memo.Rotation = Rotation;
        Memo.Shape = Shape;
        Memo.LocalCenter = LocalCenter;
        // Read after the sweep and stored with it; a later difference in any of these serials
        // makes the next call sweep afresh.
        Memo.StaticSerial = Scene->GetStaticSerial();
        Memo.FilterSerial = Scene->GetFilterSerial();
        Memo.AttachmentSerial = AttachmentSerial;
        Memo.SweptBounds = SweptBounds;
        Memo.Hit = OutHit;
    }
    return bHit;
}

// Moves the component, stopping at the first blocking hit if a sweep is asked for and possible.
// For Delta (100,0,0) and a hit at time 0.25 it goes 25 units, yet takes on the whole new
// rotation. The result is false only when a hit at time 0 kept it from going anywhere.
bool UPrimitiveComponent::MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep,
                                        FHitResult* OutHit, EMoveComponentFlags MoveFlags)
{
    const bool bCanSweep = BodyId != InvalidBodyId && GetCollisionScene() && IsQueryCollisionEnabled();
    // A pure rotation is never swept: with hardly any Delta the component turns in place, and
    // whatever it then touches shows up as an overlap only.
    if (!bSweep || !bCanSweep || Delta.IsNearlyZero(1.0e-6f))
    {
        USceneComponent::MoveComponent(Delta, NewRotation, false, OutHit, MoveFlags);
        if (IsRegistered())
        {
            UpdateOverlapsAfterMove();
        }
        return true;
    }

    // The move updates the transforms of the components attached to this one after the sweep: they are asked
    // for first.
    for (const USceneComponent* Child : AttachChildren)
    {
        PrefetchForUpdate(Child);
    }
    const FVector Start = ComponentToWorld.GetLocation();
    FHitResult Hit;
    const bool bHit = SweepShape(Start, Delta, NewRotation.Quaternion(), Hit);
    // Without a hit the time covers the whole Delta. The base class is told not to sweep and gets
    // no hit to fill, since both were dealt with above.
    USceneComponent::MoveComponent(Delta * Hit.Time, NewRotation, false, nullptr, MoveFlags);
    if (OutHit)
    {
        *OutHit = Hit;
    }
    // Hit handlers run with the component already at its final place and may destroy or unregister
    // it, so both are tested before the overlaps are updated. The overlaps come last in order to
    // reflect what the handlers did.
    TWeakObjectPtr<UPrimitiveComponent> WeakThis(this);
    if (AActor* Owner = GetOwner(); bHit && Owner)
    {
        DispatchBlockingHit(*Owner, Hit);
    }
    if (WeakThis.IsValid() && IsRegistered())
    {
        UpdateOverlapsAfterMove();
    }
    return !bHit || Hit.Time > 0.0f;
}

void UPrimitiveComponent::UpdateOverlapsAfterMove()
{
    // Only the root of a tree can take the short way out. A component attached to a parent walks
    // its own part of the tree on each move, since the flag speaks for the tree as a whole.
    if (!AttachParent)
    {
        if (bOverlapsOfTreeCurrent)
        {
            return;
        }
        // Set before the update: whatever its handlers change in the tree clears it again.
        bOverlapsOfTreeCurrent = true;
    }
    UpdateOverlapsOfTree(this);
}

// Tells this component of the hit first and the other one second. A hit without a component is
// still reported on this side; the weak pointer to it is then invalid and the method ends there.
// The same happens when a handler destroys either component.
void UPrimitiveComponent::DispatchBlockingHit(AActor& Owner, const FHitResult& BlockingHit)
{
    UPrimitiveComponent* OtherComp = BlockingHit.GetComponent();
    AActor* OtherActor = BlockingHit.GetActor();
    TWeakObjectPtr<UPrimitiveComponent> WeakThis(this);
    TWeakObjectPtr<UPrimitiveComponent> WeakOther(OtherComp);
    OnComponentHit.Broadcast(OtherActor, OtherComp, FVector::ZeroVector, BlockingHit);
    if (!WeakThis.IsValid() || !WeakOther.IsValid())
    {
        return;
    }
    // The other component sees the hit from its side.
    FHitResult OtherHit = BlockingHit;
    // The normals point the other way for the other side: a floor's (0,0,1) seen by the falling
    // body becomes (0,0,-1) for the floor.
    OtherHit.Normal = -BlockingHit.Normal;
    OtherHit.ImpactNormal = -BlockingHit.ImpactNormal;
    OtherHit.Actor = &Owner;
    OtherHit.Component = this;
    OtherComp->OnComponentHit.Broadcast(&Owner, this, FVector::ZeroVector, OtherHit);
}

// ----------------------------------------------------------------------------------------------------------------
// Overlaps

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
    // Entries hold weak pointers, so one whose component has gone reads as null and matches no
    // living component.
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        if (Info.OverlapComponent.Get() == OtherComp)
        {
            return true;
        }
    }
    return false;
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        const UPrimitiveComponent* Component = Info.OverlapComponent.Get();
        if (Component && Component->GetOwner() == Other)
        {
            return true;
        }
    }
    return false;
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OutOverlappingActors) const
{
    // The caller's array is replaced, not extended, and an actor touched through several of its
    // components appears once.
    OutOverlappingActors.Reset();
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        const UPrimitiveComponent* Component = Info.OverlapComponent.Get();
        if (Component && Component->GetOwner())
        {
            OutOverlappingActors.AddUnique(Component->GetOwner());
        }
    }
}

// Finds what the component overlaps now and raises begin and end events for the difference. Three
// checks come first, from cheap to dear: the same placement, the same bodies found, the same set
// of components. Events are raised only when all three fail, so a component at rest costs next to
// nothing.
void UPrimitiveComponent::UpdateOverlaps()
{
    FCollisionScene* Scene = BodyId != InvalidBodyId ? GetCollisionScene() : nullptr;
    if (!Scene || !bGenerateOverlapEvents || !IsQueryCollisionEnabled())
    {
        ClearComponentOverlaps();
        return;
    }
    FCollisionShape Shape;
    FVector LocalCenter;
    GetBodyShape(Shape, LocalCenter);
    const FTransform BodyTransform = GetBodyTransform(LocalCenter);
    // A component that stays put needs no test of its own when others move: the one that moves
    // does the test, and the begin and end methods change the lists of both.
    if (IsAtLastOverlapPlacement(Shape, BodyTransform))
    {
        return;
    }
    // Recorded before any handler runs: a handler that moves this component records its own placement.
    LastOverlapPlacement.bValid = true;
    LastOverlapPlacement.Shape = Shape;
    LastOverlapPlacement.Transform = BodyTransform;
    const FCollisionQueryFilter& Filter = PrepareQueryFilter(false);
    // The bodies found are compared with the last ones (most often the same) right after the test: start reading
    // them, which the test's own work hides.
    if (bLastOverlapBodiesValid)
    {
        __builtin_prefetch(LastOverlapBodies.GetData());
    }
    // No handler runs before the bodies found are compared with the last ones, so one scratch list serves all.
    static TArray<FBodyId>& Found = *new TArray<FBodyId>();
    Scene->Overlap(Shape, BodyTransform, GetCollisionObjectType(), Filter, ECR_Overlap, Found);
    // The serial catches a pair begun or ended from the other side since the last comparison. The
    // bodies are compared in order, so the same bodies in another order only lead to the longer
    // comparison below.
    if (bLastOverlapBodiesValid && LastOverlapListSerial == OverlapListSerial &&
        LastOverlapFilterSerial == Scene->GetFilterSerial() && LastOverlapBodies == Found)
    {
        return;
    }
    bLastOverlapBodiesValid = false;

    // The components overlapped now: only pairs whose response is an overlap (a block is a hit, not an
    // overlap), and only components that generate overlap events.
    TArray<UPrimitiveComponent*>& Current = OverlapCurrentScratch;
    Current.Reset();
    for (FBodyId Body : Found)
    {
        const FBodyDesc& Desc = Scene->GetBody(Body);
        // The query can return bodies that block, so each is judged again here by the response
        // between the two, and only a plain overlap goes on.
        if (Scene->GetQueryResponse(Body, GetCollisionObjectType(), CollisionResponses) != ECR_Overlap)
        {
            continue;
        }
        UPrimitiveComponent* Other = static_cast<UPrimitiveComponent*>(Desc.UserData);
        if (Other && Other != this && Other->bGenerateOverlapEvents && !Other->IsPendingKill())
        {
            Current.Add(Other);
        }
    }
    // The components overlapped before, each looked up once (no handler runs until the comparison is done, so one
    // scratch list serves every component).
    static TArray<UPrimitiveComponent*>& Previous = *new TArray<UPrimitiveComponent*>();
    Previous.Reset();
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        Previous.Add(Info.OverlapComponent.Get());
    }
    // Equal counts alone are not enough: with A and B before and A and C now, both have two
    // entries, and it is the missing C that shows the change. A component that has gone counts as
    // a null entry, so a list with a dead entry does not pass as unchanged.
    bool bChanged = Current.Num() != Previous.Num();
    for (int32 I = 0; I < Current.Num() && !bChanged; ++I)
    {
        bChanged = !Previous.Contains(Current[I]);
    }
    if (!bChanged)
    {
        // The bodies are remembered only when they lead to the list as it stands. After a change
        // the handlers may alter it again, so the next update makes the full comparison and
        // records the result.
        LastOverlapBodies = Found;
        LastOverlapListSerial = OverlapListSerial;
        LastOverlapFilterSerial = Scene->GetFilterSerial();
        bLastOverlapBodiesValid = true;
        return;
    }

    // Handlers may move or destroy components (this one included): work from copies.
    TArray<UPrimitiveComponent*> Begun = Current;
    TArray<UPrimitiveComponent*> Ended;
    // Begun holds all the present overlaps, old ones too, so whatever is in the list but not in
    // Begun has ended. With A and B before and A and C now, that is B. A dead entry gives a null,
    // which EndComponentOverlap uses to clean the list.
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        UPrimitiveComponent* Other = Info.OverlapComponent.Get();
        if (!Begun.Contains(Other))
        {
            Ended.Add(Other);
        }
    }
    TWeakObjectPtr<UPrimitiveComponent> WeakThis(this);
    // Ends are reported before begins, so a handler that hears of a new overlap no longer finds
    // the ones that were left.
    for (UPrimitiveComponent* Other : Ended)
    {
        if (!WeakThis.IsValid())
        {
            return;
        }
        EndComponentOverlap(Other);
    }
    for (UPrimitiveComponent* Other : Begun)
    {
        // An earlier handler may also have unregistered this component, which removed its body and
        // ended its overlaps; going on would enter new pairs for a component that is out of the
        // scene.
        if (!WeakThis.IsValid() || !IsRegistered())
        {
            return;
        }
        // Passes over the overlaps that were there before, and any that an earlier handler has
        // already begun.
        if (!IsOverlappingComponent(Other))
        {
            BeginComponentOverlap(Other, false, FHitResult());
        }
    }
}

// Tells whether a test at this shape and transform would cover the same space as the last one.
// Places are compared exactly, so the slightest move leads to a new test.
bool UPrimitiveComponent::IsAtLastOverlapPlacement(const FCollisionShape& Shape, const FTransform& Transform) const
{
    const FOverlapPlacement& Last = LastOverlapPlacement;
    if (!Last.bValid || Last.Shape != Shape || Last.Transform.GetLocation() != Transform.GetLocation())
    {
        return false;
    }
    switch (Shape.Type)
    {
        // A sphere looks the same however it is turned, so its centre and size, compared above,
        // decide.
        case FCollisionShape::EType::Sphere:
            return true;
        case FCollisionShape::EType::Capsule:
            // A capsule is round about its long axis, so only the direction of that axis counts:
            // an upright character turning on the spot keeps (0,0,1) and needs no new test.
            return Last.Transform.GetRotation().RotateVector(FVector::UpVector) ==
                   Transform.GetRotation().RotateVector(FVector::UpVector);
        default:
            return Last.Transform.GetRotation() == Transform.GetRotation();
    }
}

// Ends all overlaps of this component, with events on both sides. It is called freely, also for
// components that have none, and then only makes sure that the placement is invalid.
void UPrimitiveComponent::ClearComponentOverlaps()
{
    // The tree is marked only if there is something to undo. Marking it on each call would keep
    // the root from skipping its walk whenever the tree holds a component without overlaps.
    if (LastOverlapPlacement.bValid || !OverlappingComponents.IsEmpty())
    {
        NoteOverlapsOfTreeChange();
    }
    LastOverlapPlacement.bValid = false;
    if (OverlappingComponents.IsEmpty())
    {
        return;
    }
    // A copy, because EndComponentOverlap takes entries out of the list while the loop runs.
    TArray<UPrimitiveComponent*> Ended;
    for (const FOverlapInfo& Info : OverlappingComponents)
    {
        Ended.Add(Info.OverlapComponent.Get());
    }
    for (UPrimitiveComponent* Other : Ended)
    {
        EndComponentOverlap(Other);
    }
}

void UPrimitiveComponent::BeginComponentOverlap(UPrimitiveComponent* OtherComp, bool bFromSweep,
                                                const FHitResult& SweepResult)
{
    // A pair is entered once: if the other side has begun it already, the second call changes
    // nothing and raises no events.
    if (!OtherComp || IsOverlappingComponent(OtherComp))
    {
        return;
    }
    NoteOverlapsOfTreeChange();
    OtherComp->NoteOverlapsOfTreeChange();
    FOverlapInfo Mine;
    Mine.OverlapComponent = OtherComp;
    // Both lists are complete before the first event, so a handler on either side can ask about
    // the pair. The serials go up with them, which keeps either component from trusting the bodies
    // it remembered earlier.
    OverlappingComponents.Add(Mine);
    ++OverlapListSerial;
    FOverlapInfo Theirs;
    Theirs.OverlapComponent = this;
    OtherComp->OverlappingComponents.Add(Theirs);
    ++OtherComp->OverlapListSerial;

    TWeakObjectPtr<UPrimitiveComponent> WeakThis(this);
    TWeakObjectPtr<UPrimitiveComponent> WeakOther(OtherComp);
    // This component's handlers come first. INDEX_NONE stands for the other body's index, as
    // overlaps are kept by component here.
    OnComponentBeginOverlap.Broadcast(OtherComp->GetOwner(), OtherComp, INDEX_NONE, bFromSweep, SweepResult);
    // A handler may have ended the pair (destroying one side); then the other side hears nothing more.
    if (WeakThis.IsValid() && WeakOther.IsValid() && IsOverlappingComponent(OtherComp))
    {
        OtherComp->OnComponentBeginOverlap.Broadcast(GetOwner(), this, INDEX_NONE, bFromSweep, SweepResult);
    }
}

// Takes the pair off both lists and then raises the end event on this side and the other. With a
// null argument it only clears out entries whose components have gone, and no event is raised.
void UPrimitiveComponent::EndComponentOverlap(UPrimitiveComponent* OtherComp)
{
    OverlappingComponents.RemoveAll(
        [OtherComp](const FOverlapInfo& Info)
        { return Info.OverlapComponent.Get() == OtherComp || !Info.OverlapComponent.IsValid(); });
    ++OverlapListSerial;
    // A component that is already gone has no list and hears nothing.
    if (!OtherComp)
    {
        return;
    }
    // This side cleared its dead entries along the way; from the other list only the entry for
    // this component is taken.
    OtherComp->OverlappingComponents.RemoveAll([this](const FOverlapInfo& Info)
                                               { return Info.OverlapComponent.Get() == this; });
    ++OtherComp->OverlapListSerial;
    TWeakObjectPtr<UPrimitiveComponent> WeakThis(this);
    TWeakObjectPtr<UPrimitiveComponent> WeakOther(OtherComp);
    OnComponentEndOverlap.Broadcast(OtherComp->GetOwner(), OtherComp, INDEX_NONE);
    // Both are tested because the first handler may have destroyed either one. Whether they still
    // overlap is not asked, unlike at a begin, since the pair is already off both lists.
    if (WeakThis.IsValid() && WeakOther.IsValid())
    {
        OtherComp->OnComponentEndOverlap.Broadcast(GetOwner(), this, INDEX_NONE);
    }
}
