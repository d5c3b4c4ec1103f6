// The shape components: sphere, capsule and box.
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/ShapeComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/EngineReflection.h"

// Registers the shape component classes with reflection and keeps the physics body in step with
// their dimensions. A setter stores the unscaled size, calls UpdateBodySetup and then, if asked
// and the component is registered, UpdateOverlaps. GetShapeAtScale turns the stored size and a
// given scale into an FCollisionShape, while the GetScaled functions apply the same rules to the
// component's current scale. Negative (mirroring) scales count by their magnitude. The shapes
// differ in which scale axes act on which dimension.
IMPLEMENT_ENGINE_CLASS(UShapeComponent)
IMPLEMENT_ENGINE_CLASS(USphereComponent)
IMPLEMENT_ENGINE_CLASS(UCapsuleComponent)
IMPLEMENT_ENGINE_CLASS(UBoxComponent)

namespace
{
constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
// Shared by the four classes here; the base class adds CLASS_Abstract to it.
constexpr uint32 ShapeClassFlags = 0x20B00080u;

// Compares magnitudes, so a mirrored axis cannot give a negative size: -2 and 3 give 2.
float MinAbs(float A, float B)
{
    return FMath::Min(FMath::Abs(A), FMath::Abs(B));
}
} // namespace

UClass* Z_Construct_UClass_UShapeComponent()
{
    // Static, so that ConstructClass is handed the same variable on each call. The other construct
    // functions do this with a variable of their own.
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_UPrimitiveComponent,
                                            &Z_Construct_UPackage_Engine, &UShapeComponent::StaticClass,
                                            ShapeClassFlags | CLASS_Abstract, nullptr, nullptr);
}

UClass* Z_Construct_UClass_USphereComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_UShapeComponent, &Z_Construct_UPackage_Engine,
                                            &USphereComponent::StaticClass, ShapeClassFlags, nullptr,
                                            [](UClass* Class)
                                            {
                                                // Reflection knows the field by this text and finds
                                                // it through the offset, so renaming the member
                                                // means changing both.
                                                ReflectionBuilder::FloatProperty(
                                                    Class, TEXT("SphereRadius"),
                                                    STRUCT_OFFSET(USphereComponent, SphereRadius), Editable);
                                            });
}

UClass* Z_Construct_UClass_UCapsuleComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_UShapeComponent, &Z_Construct_UPackage_Engine, &UCapsuleComponent::StaticClass,
        ShapeClassFlags, nullptr,
        [](UClass* Class)
        {
            ReflectionBuilder::FloatProperty(Class, TEXT("CapsuleRadius"),
                                             STRUCT_OFFSET(UCapsuleComponent, CapsuleRadius), Editable);
            ReflectionBuilder::FloatProperty(Class, TEXT("CapsuleHalfHeight"),
                                             STRUCT_OFFSET(UCapsuleComponent, CapsuleHalfHeight), Editable);
        });
}

UClass* Z_Construct_UClass_UBoxComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_UShapeComponent, &Z_Construct_UPackage_Engine,
                                            &UBoxComponent::StaticClass, ShapeClassFlags, nullptr,
                                            [](UClass* Class)
                                            {
                                                ReflectionBuilder::StructProperty(
                                                    Class, TEXT("BoxExtent"), STRUCT_OFFSET(UBoxComponent, BoxExtent),
                                                    Editable, &Z_Construct_UScriptStruct_FVector);
                                            });
}

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer) : UPrimitiveComponent(ObjectInitializer)
{
    // Set in the base constructor, so the three shapes start with this profile and a derived
    // constructor can still replace it.
    SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")));
}

// ----------------------------------------------------------------------------------------------------------------
// Sphere

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer) : UShapeComponent(ObjectInitializer) {}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
    // Stored as given, without a range check, and before UpdateBodySetup so that the body is
    // updated with the new radius in place.
    SphereRadius = InSphereRadius;
    UpdateBodySetup();
    if (bUpdateOverlaps && IsRegistered())
    {
        UpdateOverlaps();
    }
}

float USphereComponent::GetScaledSphereRadius() const
{
    const FVector Scale = GetComponentScale();
    // A sphere stays round under uneven scale by taking the smallest axis: radius 10 at scale (2,
    // -3, 1) gives 10 * min(min(2, 3), 1) = 10.
    return SphereRadius * FMath::Min(MinAbs(Scale.X, Scale.Y), FMath::Abs(Scale.Z));
}

// Must keep the same formula as GetScaledSphereRadius, or the reported radius and the collision
// shape would disagree. The sphere is centred on the component, hence the zero local centre.
bool USphereComponent::GetShapeAtScale(const FVector& Scale3D, FCollisionShape& OutShape, FVector& OutLocalCenter) const
{
    OutShape =
        FCollisionShape::MakeSphere(SphereRadius * FMath::Min(MinAbs(Scale3D.X, Scale3D.Y), FMath::Abs(Scale3D.Z)));
    OutLocalCenter = FVector::ZeroVector;
    return true;
}

// ----------------------------------------------------------------------------------------------------------------
// Capsule

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer) : UShapeComponent(ObjectInitializer)
{
}

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps)
{
    CapsuleRadius = InRadius;
    // The half height includes the round caps, so it cannot be less than the radius: radius 50
    // with half height 30 is stored as 50 and 50, which is a sphere.
    CapsuleHalfHeight = FMath::Max(InHalfHeight, InRadius);
    UpdateBodySetup();
    if (bUpdateOverlaps && IsRegistered())
    {
        UpdateOverlaps();
    }
}

// A radius above the current half height raises that too, and a later smaller radius does not
// lower it again: from 20/50, setting 60 gives 60/60, and setting 20 then gives 20/60.
void UCapsuleComponent::SetCapsuleRadius(float InRadius, bool bUpdateOverlaps)
{
    SetCapsuleSize(InRadius, CapsuleHalfHeight, bUpdateOverlaps);
}

// A value below the current radius is raised to the radius by SetCapsuleSize.
void UCapsuleComponent::SetCapsuleHalfHeight(float InHalfHeight, bool bUpdateOverlaps)
{
    SetCapsuleSize(CapsuleRadius, InHalfHeight, bUpdateOverlaps);
}

// Stores the sizes with the same clamp as SetCapsuleSize but updates neither the body nor the
// overlaps; use SetCapsuleSize when those have to follow.
void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
    CapsuleRadius = InRadius;
    CapsuleHalfHeight = FMath::Max(InHalfHeight, InRadius);
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
    const FVector Scale = GetComponentScale();
    // The capsule stands along Z, so X and Y scale the radius, the smaller one deciding, and Z
    // scales the half height.
    return CapsuleRadius * MinAbs(Scale.X, Scale.Y);
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
    return CapsuleHalfHeight * FMath::Abs(GetComponentScale().Z);
}

bool UCapsuleComponent::GetShapeAtScale(const FVector& Scale3D, FCollisionShape& OutShape,
                                        FVector& OutLocalCenter) const
{
    OutShape = FCollisionShape::MakeCapsule(CapsuleRadius * MinAbs(Scale3D.X, Scale3D.Y),
                                            CapsuleHalfHeight * FMath::Abs(Scale3D.Z));
    OutLocalCenter = FVector::ZeroVector;
    return true;
}

// ----------------------------------------------------------------------------------------------------------------
// Box

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer) : UShapeComponent(ObjectInitializer) {}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps)
{
    BoxExtent = InBoxExtent;
    UpdateBodySetup();
    if (bUpdateOverlaps && IsRegistered())
    {
        UpdateOverlaps();
    }
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
    // Unlike the other shapes, a box scales axis by axis: extent (10, 20, 30) at scale (-1, 2,
    // 0.5) gives (10, 40, 15).
    return BoxExtent * GetComponentScale().GetAbs();
}

bool UBoxComponent::GetShapeAtScale(const FVector& Scale3D, FCollisionShape& OutShape, FVector& OutLocalCenter) const
{
    // BoxExtent is measured from the centre to the faces, so the full box is twice this on each
    // axis.
    OutShape = FCollisionShape::MakeBox(BoxExtent * Scale3D.GetAbs());
    OutLocalCenter = FVector::ZeroVector;
    return true;
}
