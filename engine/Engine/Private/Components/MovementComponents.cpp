// Movement components: the reflection of the movement classes, the updated component and the pawn's input. The
// character's and the projectile's movement are in their own files.
#include "Components/CharacterMovementComponent.h"
#include "Components/MovementComponent.h"
#include "Components/PawnMovementComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/ProjectileMovementComponent.h"
#include "Engine/EngineReflection.h"
#include "GameFramework/Character.h"

// Registers the movement classes with their editable properties, and links a movement component to
// the scene component it moves. InitializeComponent picks that component, SafeMoveUpdatedComponent
// moves it and UpdateComponentVelocity copies the velocity onto it; the last two have nothing to
// act on until a component is set. The pawn layer stores no input of its own: it adds to, reads
// and takes the input vector held by the owning pawn. Each Z_Construct function keeps its class
// pointer in a static cache that it hands to ConstructClass.
IMPLEMENT_ENGINE_CLASS(UMovementComponent)
IMPLEMENT_ENGINE_CLASS(UPawnMovementComponent)
IMPLEMENT_ENGINE_CLASS(UCharacterMovementComponent)
IMPLEMENT_ENGINE_CLASS(UProjectileMovementComponent)

namespace
{
constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
// Shared by the four classes below; the two abstract ones add CLASS_Abstract where they are
// constructed.
constexpr uint32 MovementClassFlags = 0x20B00080u;

// One row of an AddFloats table: the name a float is published under and its byte offset. The
// offset has to be taken from the class the row is registered on, since reflection reaches the
// value through it.
struct FFloatMember
{
    const TCHAR* Name;
    int32 Offset;
};

// Adds the float properties, last first (so that the class lists them in the order given).
void AddFloats(UClass* Class, std::initializer_list<FFloatMember> Members)
{
    // For the projectile's list, ProjectileGravityScale is registered first and InitialSpeed last.
    // A later property is listed ahead of the earlier ones, so a forward loop would turn the
    // listing round.
    for (auto It = std::rbegin(Members); It != std::rend(Members); ++It)
    {
        ReflectionBuilder::FloatProperty(Class, It->Name, It->Offset, Editable);
    }
}

// Built on the first call and kept for the later ones. Only names are passed, so a name's place in
// the list stands for its value (MOVE_None 0, MOVE_Walking 1, MOVE_Falling 2) and the order must
// follow the C++ enumeration.
UEnum* GetMovementModeEnum()
{
    static UEnum* Enum = nullptr;
    if (!Enum)
    {
        Enum = EngineReflection::MakeEnum(Z_Construct_UPackage_Engine(), TEXT("EMovementMode"),
                                          {TEXT("MOVE_None"), TEXT("MOVE_Walking"), TEXT("MOVE_Falling"),
                                           TEXT("MOVE_Swimming"), TEXT("MOVE_Flying"), TEXT("MOVE_Custom"),
                                           TEXT("MOVE_MAX")},
                                          UEnum::ECppForm::Regular);
    }
    return Enum;
}
} // namespace

UClass* Z_Construct_UClass_UMovementComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_UActorComponent, &Z_Construct_UPackage_Engine, &UMovementComponent::StaticClass,
        MovementClassFlags | CLASS_Abstract, nullptr,
        [](UClass* Class)
        {
            // These calls run in reverse of the listing order, as in AddFloats: UpdatedComponent,
            // registered last, is listed first, and Velocity comes last.
            ReflectionBuilder::StructProperty(Class, TEXT("Velocity"), STRUCT_OFFSET(UMovementComponent, Velocity),
                                              Editable, &Z_Construct_UScriptStruct_FVector);
            // Transient properties are not saved, so neither pointer comes back with a loaded
            // object; InitializeComponent works them out again.
            ReflectionBuilder::ObjectProperty(Class, TEXT("UpdatedPrimitive"),
                                              STRUCT_OFFSET(UMovementComponent, UpdatedPrimitive), CPF_Transient,
                                              &Z_Construct_UClass_UPrimitiveComponent_NoRegister);
            ReflectionBuilder::ObjectProperty(Class, TEXT("UpdatedComponent"),
                                              STRUCT_OFFSET(UMovementComponent, UpdatedComponent), CPF_Transient,
                                              &Z_Construct_UClass_USceneComponent_NoRegister);
        });
}

UClass* Z_Construct_UClass_UPawnMovementComponent()
{
    static UClass* Cache = nullptr;
    // The last argument is where the other classes pass the function that adds their properties.
    // It is null because this class publishes none beyond those it inherits from
    // UMovementComponent.
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_UMovementComponent, &Z_Construct_UPackage_Engine,
                                            &UPawnMovementComponent::StaticClass, MovementClassFlags | CLASS_Abstract,
                                            nullptr, nullptr);
}

UClass* Z_Construct_UClass_UCharacterMovementComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_UPawnMovementComponent, &Z_Construct_UPackage_Engine,
        &UCharacterMovementComponent::StaticClass, MovementClassFlags, nullptr,
        [](UClass* Class)
        {
            using ThisClass = UCharacterMovementComponent;
            // The listing is the reverse of these calls: MovementMode, the floats from
            // MaxWalkSpeed to WalkableFloorZ, bOrientRotationToMovement, then RotationRate. A
            // property added at the end of this function therefore shows up at the head of the
            // class.
            ReflectionBuilder::StructProperty(Class, TEXT("RotationRate"), STRUCT_OFFSET(ThisClass, RotationRate),
                                              Editable, &Z_Construct_UScriptStruct_FRotator);
            EngineReflection::BoolProperty(Class, TEXT("bOrientRotationToMovement"),
                                           STRUCT_OFFSET(ThisClass, bOrientRotationToMovement), sizeof(ThisClass),
                                           Editable);
            AddFloats(Class,
                      {{TEXT("MaxWalkSpeed"), STRUCT_OFFSET(ThisClass, MaxWalkSpeed)},
                       {TEXT("MaxWalkSpeedCrouched"), STRUCT_OFFSET(ThisClass, MaxWalkSpeedCrouched)},
                       {TEXT("MaxSwimSpeed"), STRUCT_OFFSET(ThisClass, MaxSwimSpeed)},
                       {TEXT("MaxFlySpeed"), STRUCT_OFFSET(ThisClass, MaxFlySpeed)},
                       {TEXT("MaxAcceleration"), STRUCT_OFFSET(ThisClass, MaxAcceleration)},
                       {TEXT("BrakingDecelerationWalking"), STRUCT_OFFSET(ThisClass, BrakingDecelerationWalking)},
                       {TEXT("BrakingDecelerationFalling"), STRUCT_OFFSET(ThisClass, BrakingDecelerationFalling)},
                       {TEXT("BrakingDecelerationFlying"), STRUCT_OFFSET(ThisClass, BrakingDecelerationFlying)},
                       {TEXT("BrakingDecelerationSwimming"), STRUCT_OFFSET(ThisClass, BrakingDecelerationSwimming)},
                       {TEXT("GroundFriction"), STRUCT_OFFSET(ThisClass, GroundFriction)},
                       {TEXT("JumpZVelocity"), STRUCT_OFFSET(ThisClass, JumpZVelocity)},
                       {TEXT("AirControl"), STRUCT_OFFSET(ThisClass, AirControl)},
                       {TEXT("GravityScale"), STRUCT_OFFSET(ThisClass, GravityScale)},
                       {TEXT("MaxStepHeight"), STRUCT_OFFSET(ThisClass, MaxStepHeight)},
                       {TEXT("WalkableFloorZ"), STRUCT_OFFSET(ThisClass, WalkableFloorZ)}});
            // The mode is stored as one byte, and the getter ties its values to the names in
            // GetMovementModeEnum; without it the property would be a bare number.
            ReflectionBuilder::ByteProperty(Class, TEXT("MovementMode"), STRUCT_OFFSET(ThisClass, MovementMode),
                                            Editable, &GetMovementModeEnum);
        });
}

UClass* Z_Construct_UClass_UProjectileMovementComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_UMovementComponent, &Z_Construct_UPackage_Engine,
        &UProjectileMovementComponent::StaticClass, MovementClassFlags, nullptr,
        [](UClass* Class)
        {
            using ThisClass = UProjectileMovementComponent;
            AddFloats(Class, {{TEXT("InitialSpeed"), STRUCT_OFFSET(ThisClass, InitialSpeed)},
                              {TEXT("MaxSpeed"), STRUCT_OFFSET(ThisClass, MaxSpeed)},
                              {TEXT("Bounciness"), STRUCT_OFFSET(ThisClass, Bounciness)},
                              {TEXT("Friction"), STRUCT_OFFSET(ThisClass, Friction)},
                              {TEXT("BounceVelocityStopSimulatingThreshold"),
                               STRUCT_OFFSET(ThisClass, BounceVelocityStopSimulatingThreshold)},
                              {TEXT("ProjectileGravityScale"), STRUCT_OFFSET(ThisClass, ProjectileGravityScale)}});
            // Registered after the floats, so the three flags are listed ahead of InitialSpeed,
            // with bRotationFollowsVelocity first of all.
            EngineReflection::BoolProperty(Class, TEXT("bInitialVelocityInLocalSpace"),
                                           STRUCT_OFFSET(ThisClass, bInitialVelocityInLocalSpace), sizeof(ThisClass),
                                           Editable);
            EngineReflection::BoolProperty(Class, TEXT("bShouldBounce"), STRUCT_OFFSET(ThisClass, bShouldBounce),
                                           sizeof(ThisClass), Editable);
            EngineReflection::BoolProperty(Class, TEXT("bRotationFollowsVelocity"),
                                           STRUCT_OFFSET(ThisClass, bRotationFollowsVelocity), sizeof(ThisClass),
                                           Editable);
        });
}

// ----------------------------------------------------------------------------------------------------------------
// UMovementComponent

UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer)
{
    // The engine calls InitializeComponent only on components that ask for it. Without this flag
    // the fallback to the owner's root component would not run.
    bWantsInitializeComponent = true;
    PrimaryComponentTick.bCanEverTick = true;
}

// Sets both views of the moved component together. UpdatedPrimitive is null when the component is
// a plain scene component, and a null argument clears both. Writing UpdatedComponent directly
// would leave UpdatedPrimitive at its former value.
void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
    UpdatedComponent = NewUpdatedComponent;
    UpdatedPrimitive = Cast<UPrimitiveComponent>(NewUpdatedComponent);
}

void UMovementComponent::InitializeComponent()
{
    UActorComponent::InitializeComponent();
    USceneComponent* NewUpdatedComponent = UpdatedComponent;
    // A component chosen beforehand wins. The owner's root is taken only when none was chosen and
    // bAutoRegisterUpdatedComponent allows it; the root may itself be null, which is why the
    // methods below test UpdatedComponent.
    if (!NewUpdatedComponent && bAutoRegisterUpdatedComponent && GetOwner())
    {
        NewUpdatedComponent = GetOwner()->GetRootComponent();
    }
    // Called even when the choice has not changed, so that UpdatedPrimitive is derived again from
    // an UpdatedComponent that was set without it.
    SetUpdatedComponent(NewUpdatedComponent);
}

bool UMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep,
                                                  FHitResult& OutHit)
{
    if (!UpdatedComponent)
    {
        // With nothing to move, the caller still gets a freshly built hit in place of whatever
        // OutHit held before, and false says that no move took place.
        OutHit = FHitResult(1.0f);
        return false;
    }
    return UpdatedComponent->MoveComponent(Delta, NewRotation, bSweep, &OutHit);
}

void UMovementComponent::UpdateComponentVelocity()
{
    // Velocity is only a number of this component until it is copied here, so a change to it
    // reaches the moved component at the next call and not before.
    if (UpdatedComponent)
    {
        UpdatedComponent->ComponentVelocity = Velocity;
    }
}

// ----------------------------------------------------------------------------------------------------------------
// UPawnMovementComponent

UPawnMovementComponent::UPawnMovementComponent(const FObjectInitializer& ObjectInitializer)
    : UMovementComponent(ObjectInitializer)
{
}

// Null when there is no owner or the owner is not a pawn. The input methods below all go through
// this and treat null as no input.
APawn* UPawnMovementComponent::GetPawnOwner() const
{
    return Cast<APawn>(GetOwner());
}

void UPawnMovementComponent::AddInputVector(FVector WorldVector, bool bForce)
{
    if (APawn* Pawn = GetPawnOwner())
    {
        // Inputs add up until the pawn's vector is taken: (1,0,0) followed by (0,1,0) leaves
        // (1,1,0). Nothing is normalised or limited at this point.
        Pawn->ControlInputVector += WorldVector;
    }
}

// Reads through a const pawn, unlike ConsumeInputVector, which needs one it can change. Without a
// pawn the result is a zero vector, so callers can use it without a test.
FVector UPawnMovementComponent::GetPendingInputVector() const
{
    const APawn* Pawn = GetPawnOwner();
    return Pawn ? Pawn->GetPendingMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::ConsumeInputVector()
{
    APawn* Pawn = GetPawnOwner();
    return Pawn ? Pawn->ConsumeMovementInputVector() : FVector::ZeroVector;
}
