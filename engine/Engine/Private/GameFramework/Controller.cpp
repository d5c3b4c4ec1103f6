/*
 * Links a controller to the pawn it drives and holds the rotation the player looks along. Possess
 * and UnPossess both go through SetPawn, which keeps the Pawn and Character pointers in step. The
 * view point combines the pawn's view location with the control rotation.
 */
#include "GameFramework/Controller.h"

#include "Engine/EngineReflection.h"
#include "GameFramework/Character.h"

IMPLEMENT_ENGINE_CLASS(AController)

UClass* Z_Construct_UClass_AController()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_AActor, &Z_Construct_UPackage_Engine, &AController::StaticClass, 0x20900280u,
        nullptr,
        [](UClass* Class)
        {
            ReflectionBuilder::StructProperty(Class, TEXT("ControlRotation"),
                                              STRUCT_OFFSET(AController, ControlRotation), CPF_BlueprintVisible,
                                              &Z_Construct_UScriptStruct_FRotator);
            ReflectionBuilder::ObjectProperty(Class, TEXT("Character"), STRUCT_OFFSET(AController, Character),
                                              CPF_Transient, &Z_Construct_UClass_ACharacter_NoRegister);
            ReflectionBuilder::ObjectProperty(Class, TEXT("Pawn"), STRUCT_OFFSET(AController, Pawn), CPF_Transient,
                                              &Z_Construct_UClass_APawn_NoRegister);
        });
}

AController::AController(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
    // The root gives the controller a location of its own, which GetPlayerViewPoint uses while
    // there is no pawn.
    RootComponent = ObjectInitializer.CreateDefaultSubobject<USceneComponent>(this, TEXT("TransformComponent0"));
}

void AController::Possess(APawn* InPawn)
{
    // Possessing the same pawn again changes nothing, so the current view rotation is not reset.
    if (!InPawn || InPawn == Pawn)
    {
        return;
    }
    if (Pawn)
    {
        UnPossess();
    }
    // A pawn has one controller at a time, so the former one lets go before this one takes over.
    if (InPawn->Controller && InPawn->Controller != this)
    {
        InPawn->Controller->UnPossess();
    }
    SetPawn(InPawn);
    // The view starts as the pawn faces.
    ControlRotation = InPawn->GetActorRotation();
    // Called last, so the pawn finds Pawn, Character and ControlRotation already set on its new
    // controller.
    InPawn->PossessedBy(this);
}

void AController::UnPossess()
{
    if (Pawn)
    {
        // The pawn is told while Pawn still points to it; SetPawn then clears both pointers.
        Pawn->UnPossessed();
    }
    SetPawn(nullptr);
}

void AController::SetPawn(APawn* InPawn)
{
    Pawn = InPawn;
    // Character is null when the pawn is of another class, even though Pawn is set.
    Character = Cast<ACharacter>(InPawn);
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
    // Stored before the call below, so a pawn that reads the rotation back gets the new value.
    ControlRotation = NewRotation;
    if (Pawn)
    {
        Pawn->OnControlRotationChanged();
    }
}

void AController::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
    OutLocation = Pawn ? Pawn->GetPawnViewLocation() : GetActorLocation();
    OutRotation = GetControlRotation();
}

void AController::Destroyed()
{
    UnPossess();
    AActor::Destroyed();
}
