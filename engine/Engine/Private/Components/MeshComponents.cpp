// Mesh components: sockets and collision boxes from their mesh assets.
#include "Components/MeshComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/EngineReflection.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"

IMPLEMENT_ENGINE_CLASS(UMeshComponent)
IMPLEMENT_ENGINE_CLASS(UStaticMeshComponent)
IMPLEMENT_ENGINE_CLASS(USkeletalMeshComponent)

namespace
{
constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
constexpr uint32 MeshClassFlags = 0x20B00080u;
} // namespace

UClass* Z_Construct_UClass_UMeshComponent()
{
    static UClass* Cache = nullptr;
    // Only this base class adds CLASS_Abstract; the static and skeletal classes below pass the
    // shared flags unchanged.
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_UPrimitiveComponent,
                                            &Z_Construct_UPackage_Engine, &UMeshComponent::StaticClass,
                                            MeshClassFlags | CLASS_Abstract, nullptr, nullptr);
}

UClass* Z_Construct_UClass_UStaticMeshComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_UMeshComponent, &Z_Construct_UPackage_Engine,
                                            &UStaticMeshComponent::StaticClass, MeshClassFlags, nullptr,
                                            [](UClass* Class)
                                            {
                                                // The property is tied to the member by name and
                                                // offset, so a change to the member's name or type
                                                // has to be repeated here.
                                                ReflectionBuilder::ObjectProperty(
                                                    Class, TEXT("StaticMesh"),
                                                    STRUCT_OFFSET(UStaticMeshComponent, StaticMesh), Editable,
                                                    &Z_Construct_UClass_UStaticMesh_NoRegister);
                                            });
}

UClass* Z_Construct_UClass_USkeletalMeshComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_UMeshComponent, &Z_Construct_UPackage_Engine,
                                            &USkeletalMeshComponent::StaticClass, MeshClassFlags, nullptr,
                                            [](UClass* Class)
                                            {
                                                ReflectionBuilder::ObjectProperty(
                                                    Class, TEXT("SkeletalMesh"),
                                                    STRUCT_OFFSET(USkeletalMeshComponent, SkeletalMesh), Editable,
                                                    &Z_Construct_UClass_USkeletalMesh_NoRegister);
                                            });
}

// ----------------------------------------------------------------------------------------------------------------
// UMeshComponent

UMeshComponent::UMeshComponent(const FObjectInitializer& ObjectInitializer) : UPrimitiveComponent(ObjectInitializer)
{
    CastShadow = true;
}

// A socket's own transform is relative to the component, so the wider spaces are reached by
// multiplying it, on the left, with the component's transform. For a socket at (0, 0, 50) on an
// unrotated, unscaled component at (100, 0, 0), the world result is at (100, 0, 50).
FTransform UMeshComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
    // The name None means the component itself and skips the socket search.
    const TArray<FMeshSocket>* Sockets = InSocketName.IsNone() ? nullptr : GetMeshSockets();
    const FMeshSocket* Socket = Sockets ? FindMeshSocket(*Sockets, InSocketName) : nullptr;
    if (!Socket)
    {
        // With no mesh or an unknown name the base class answers, so a missing socket is not
        // reported as an error. Callers that must know ask DoesSocketExist first.
        return UPrimitiveComponent::GetSocketTransform(InSocketName, TransformSpace);
    }
    const FTransform Local = Socket->GetLocalTransform();
    switch (TransformSpace)
    {
        case RTS_Component:
            return Local;
        case RTS_Actor:
            // Asking the base class for None gives the component's transform relative to its
            // actor, which the socket's is then applied on top of.
            return Local * UPrimitiveComponent::GetSocketTransform(NAME_None, RTS_Actor);
        case RTS_World:
        default:
            return Local * ComponentToWorld;
    }
}

bool UMeshComponent::DoesSocketExist(FName InSocketName) const
{
    const TArray<FMeshSocket>* Sockets = GetMeshSockets();
    return Sockets && FindMeshSocket(*Sockets, InSocketName) != nullptr;
}

bool UMeshComponent::HasAnySockets() const
{
    const TArray<FMeshSocket>* Sockets = GetMeshSockets();
    return Sockets && !Sockets->IsEmpty();
}

// The box comes from the mesh's unscaled bounds. Extents take the absolute scale because a half
// size cannot be negative, while the centre keeps the sign so that a mirrored mesh has its box on
// the mirrored side. With origin X 10, extent X 5 and scale X -2, the centre is -20 and the extent
// 10: the box spans -30 to -10, the doubled mirror image of 5 to 15.
bool UMeshComponent::GetShapeAtScale(const FVector& Scale3D, FCollisionShape& OutShape, FVector& OutLocalCenter) const
{
    FVector Origin;
    FVector Extent;
    if (!GetMeshBounds(Origin, Extent))
    {
        // No mesh, or one without a collision box, gives no shape, and the outputs are left
        // unwritten.
        return false;
    }
    OutShape = FCollisionShape::MakeBox(Extent * Scale3D.GetAbs());
    OutLocalCenter = Origin * Scale3D;
    return true;
}

// ----------------------------------------------------------------------------------------------------------------
// Static and skeletal meshes

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer)
    : UMeshComponent(ObjectInitializer)
{
    SetCollisionProfileName(FName(TEXT("BlockAllDynamic")));
}

// The result tells whether the mesh changed. Setting the current mesh again does nothing, so it
// cannot be used to pick up edited bounds.
bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
    if (NewMesh == StaticMesh)
    {
        return false;
    }
    StaticMesh = NewMesh;
    if (IsRegistered())
    {
        // The bounds are read through the mesh pointer, so the state is rebuilt only after
        // StaticMesh has been replaced. An unregistered component just stores the pointer.
        DestroyPhysicsState();
        CreatePhysicsState();
    }
    return true;
}

// Points into the mesh asset rather than to a copy, so the list belongs to the mesh set at the
// time of the call.
const TArray<FMeshSocket>* UStaticMeshComponent::GetMeshSockets() const
{
    return StaticMesh ? &StaticMesh->Sockets : nullptr;
}

bool UStaticMeshComponent::GetMeshBounds(FVector& OutOrigin, FVector& OutExtent) const
{
    if (!StaticMesh || !StaticMesh->HasCollisionBox())
    {
        return false;
    }
    OutOrigin = StaticMesh->BoundsOrigin;
    OutExtent = StaticMesh->BoundsExtent;
    return true;
}

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer)
    : UMeshComponent(ObjectInitializer)
{
    SetCollisionProfileName(FName(TEXT("PhysicsActor")));
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh)
{
    if (NewMesh == SkeletalMesh)
    {
        return;
    }
    SkeletalMesh = NewMesh;
    if (IsRegistered())
    {
        DestroyPhysicsState();
        CreatePhysicsState();
        // Comes last, once the new mesh and its physics state are in place; SetStaticMesh has no
        // such step.
        UpdateComponentToWorld();
    }
}

const TArray<FMeshSocket>* USkeletalMeshComponent::GetMeshSockets() const
{
    return SkeletalMesh ? &SkeletalMesh->Sockets : nullptr;
}

// Gives the bounds in the mesh's own space; GetShapeAtScale applies the scale.
bool USkeletalMeshComponent::GetMeshBounds(FVector& OutOrigin, FVector& OutExtent) const
{
    if (!SkeletalMesh || !SkeletalMesh->HasCollisionBox())
    {
        return false;
    }
    OutOrigin = SkeletalMesh->BoundsOrigin;
    OutExtent = SkeletalMesh->BoundsExtent;
    return true;
}
