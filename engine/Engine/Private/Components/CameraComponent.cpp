/*
 * Places a camera in the world and fills in the view seen from it. With bUsePawnControlRotation
 * set, the rotation of the owning pawn's controller replaces the one derived from the attachment,
 * while location and scale stay as the scene component computed them. UpdateForControlRotation
 * repeats that calculation as a trial and updates the component only when the outcome differs.
 */
#include "Components/CameraComponent.h"

#include "Engine/EngineReflection.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

IMPLEMENT_ENGINE_CLASS(UCameraComponent)

UClass* Z_Construct_UClass_UCameraComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_USceneComponent, &Z_Construct_UPackage_Engine, &UCameraComponent::StaticClass,
        0x20B00080u, nullptr,
        [](UClass* Class)
        {
            constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
            EngineReflection::BoolProperty(Class, TEXT("bUsePawnControlRotation"),
                                           STRUCT_OFFSET(UCameraComponent, bUsePawnControlRotation),
                                           sizeof(UCameraComponent), Editable);
            EngineReflection::BoolProperty(Class, TEXT("bConstrainAspectRatio"),
                                           STRUCT_OFFSET(UCameraComponent, bConstrainAspectRatio),
                                           sizeof(UCameraComponent), Editable);
            ReflectionBuilder::FloatProperty(Class, TEXT("AspectRatio"), STRUCT_OFFSET(UCameraComponent, AspectRatio),
                                             Editable);
            ReflectionBuilder::FloatProperty(Class, TEXT("FieldOfView"), STRUCT_OFFSET(UCameraComponent, FieldOfView),
                                             Editable);
        });
}

UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer) {}

void UCameraComponent::CalcNewComponentToWorld(FTransform& OutComponentToWorld, FRotator& OutWorldRotation) const
{
    USceneComponent::CalcNewComponentToWorld(OutComponentToWorld, OutWorldRotation);
    if (!bUsePawnControlRotation)
    {
        return;
    }
    // Without a pawn as owner, or while the pawn has no controller, the rotation computed by the
    // base class stands.
    const APawn* OwnerPawn = Cast<APawn>(GetOwner());
    const AController* Controller = OwnerPawn ? OwnerPawn->GetController() : nullptr;
    if (Controller)
    {
        OutWorldRotation = Controller->GetControlRotation();
        // The rotator now comes straight from the controller, so it need not be derived from the
        // quaternion. This also holds when UpdateForControlRotation returns early, because
        // WorldRotation then already equals this value.
        bWorldRotationStale = false;
        OutComponentToWorld.SetRotation(OutWorldRotation.Quaternion());
    }
}

void UCameraComponent::UpdateForControlRotation()
{
    FTransform NewToWorld;
    // A parent's rotation is left to be read back from the transform: the rotator then stays as it is.
    FRotator NewRotation = WorldRotation;
    CalcNewComponentToWorld(NewToWorld, NewRotation);
    // Compares bits, not values, with no tolerance: the smallest change counts, and even 0.0
    // against -0.0 leads to an update.
    auto Same = [](const auto& A, const auto& B) { return FMemory::BitwiseEqual(A, B); };
    if (Same(NewToWorld.GetRotation(), ComponentToWorld.GetRotation()) &&
        Same(NewToWorld.GetLocation(), ComponentToWorld.GetLocation()) &&
        Same(NewToWorld.GetScale3D(), ComponentToWorld.GetScale3D()) && Same(NewRotation, WorldRotation))
    {
        return;
    }
    UpdateComponentToWorld();
}

// Overwrites these four fields and leaves any others in DesiredView as the caller set them.
// DeltaTime has no effect here.
void UCameraComponent::GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView)
{
    DesiredView.Location = GetComponentLocation();
    DesiredView.Rotation = GetComponentRotation();
    DesiredView.FOV = FieldOfView;
    DesiredView.AspectRatio = AspectRatio;
}
