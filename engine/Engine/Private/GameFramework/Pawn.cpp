/*
 * Implements the actor that a controller can possess, and links the controller's input and view to
 * it. Possession sets Controller, through which look input goes out and the control rotation comes
 * back. Movement input takes another path: it adds up in ControlInputVector until
 * ConsumeMovementInputVector hands it over and clears it. A pawn with an AI controller class can
 * also spawn its own controller once its components are initialized.
 */
#include "GameFramework/Pawn.h"

#include "Components/CameraComponent.h"
#include "Components/InputComponent.h"
#include "Components/PawnMovementComponent.h"
#include "Engine/EngineReflection.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

IMPLEMENT_ENGINE_CLASS(APawn)

UClass* Z_Construct_UClass_APawn()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_AActor, &Z_Construct_UPackage_Engine, &APawn::StaticClass, 0x20900080u, nullptr,
        [](UClass* Class)
        {
            constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
            // Keeps each name next to its offset, so another rotation flag needs just one more
            // row.
            const struct
            {
                const TCHAR* Name;
                int32 Offset;
            } Bools[] = {
                {TEXT("bUseControllerRotationRoll"), STRUCT_OFFSET(APawn, bUseControllerRotationRoll)},
                {TEXT("bUseControllerRotationYaw"), STRUCT_OFFSET(APawn, bUseControllerRotationYaw)},
                {TEXT("bUseControllerRotationPitch"), STRUCT_OFFSET(APawn, bUseControllerRotationPitch)},
            };
            for (const auto& Bool : Bools)
            {
                EngineReflection::BoolProperty(Class, Bool.Name, Bool.Offset, sizeof(APawn), Editable);
            }
            ReflectionBuilder::ClassProperty(Class, TEXT("AIControllerClass"), STRUCT_OFFSET(APawn, AIControllerClass),
                                             Editable, &Z_Construct_UClass_AController_NoRegister);
            ReflectionBuilder::FloatProperty(Class, TEXT("BaseEyeHeight"), STRUCT_OFFSET(APawn, BaseEyeHeight),
                                             Editable);
            // Transient and without the edit flags, since possession sets this pointer at run time
            // and it should not be saved with the pawn.
            ReflectionBuilder::ObjectProperty(Class, TEXT("Controller"), STRUCT_OFFSET(APawn, Controller),
                                              CPF_Transient, &Z_Construct_UClass_AController_NoRegister);
        });
}

APawn::APawn(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
}

// ----------------------------------------------------------------------------------------------------------------
// Control

void APawn::CreatePlayerInputComponent()
{
    // Possessing the pawn again keeps the existing component, so SetupPlayerInputComponent does
    // not bind its inputs a second time.
    if (InputComponent)
    {
        return;
    }
    InputComponent =
        NewObject<UInputComponent>(this, UInputComponent::StaticClass(), FName(TEXT("PawnInputComponent0")));
    InputComponent->RegisterComponent();
    // Runs last, so an override receives a component that is already registered and stored in
    // InputComponent.
    SetupPlayerInputComponent(InputComponent);
}

void APawn::DestroyPlayerInputComponent()
{
    if (InputComponent)
    {
        InputComponent->DestroyComponent();
        // The null lets a later possession create a new component, and the controller then leaves
        // the pawn out of its input stack.
        InputComponent = nullptr;
    }
}

void APawn::PossessedBy(AController* NewController)
{
    // Set before the cameras are updated, so a look at GetControlRotation from there already gives
    // the new controller's rotation.
    Controller = NewController;
    OnControlRotationChanged();
}

void APawn::UnPossessed()
{
    Controller = nullptr;
}

void APawn::SpawnDefaultController()
{
    UWorld* World = GetWorld();
    UClass* ControllerClass = AIControllerClass.Get();
    // A pawn that already has a controller keeps it, so calling this again does not spawn a second
    // one.
    if (Controller || !ControllerClass || !World)
    {
        return;
    }
    FActorSpawnParameters SpawnParameters;
    SpawnParameters.Instigator = this;
    // The controller spawns where the pawn stands, so an overlap at that spot must not stop it.
    SpawnParameters.bNoCollisionFail = true;
    // Deferred, so that the controller already possesses the pawn when it begins play (which a playing world
    // would otherwise start inside the spawn).
    SpawnParameters.bDeferConstruction = true;
    const FVector Location = GetActorLocation();
    const FRotator Rotation = GetActorRotation();
    AActor* Spawned = World->SpawnActor(ControllerClass, &Location, &Rotation, SpawnParameters);
    AController* NewController = Cast<AController>(Spawned);
    if (!NewController)
    {
        // The class turned out not to be a controller. The actor exists but its spawn is
        // unfinished, so it is removed instead of being left in the world.
        if (Spawned)
        {
            Spawned->Destroy();
        }
        return;
    }
    NewController->Possess(this);
    // Completes the deferred spawn with the same place and rotation that SpawnActor was given.
    NewController->FinishSpawning(FTransform(Rotation, Location));
}

void APawn::PostInitializeComponents()
{
    AActor::PostInitializeComponents();
    // Tested after the base call, because initialization may have destroyed the pawn. Templates
    // are never played, so they get no controller.
    if (!IsPendingKill() && !IsTemplate() && AIControllerClass.Get())
    {
        SpawnDefaultController();
    }
}

// Just a player controller takes look input; without one, or under another kind of controller, the
// value is dropped. The controller scales and collects it, and the turn happens in its
// UpdateRotation. Pitch and roll below work the same way.
void APawn::AddControllerYawInput(float Val)
{
    if (APlayerController* Player = Cast<APlayerController>(Controller); Player && Val != 0.0f)
    {
        Player->AddYawInput(Val);
    }
}

void APawn::AddControllerPitchInput(float Val)
{
    if (APlayerController* Player = Cast<APlayerController>(Controller); Player && Val != 0.0f)
    {
        Player->AddPitchInput(Val);
    }
}

void APawn::AddControllerRollInput(float Val)
{
    if (APlayerController* Player = Cast<APlayerController>(Controller); Player && Val != 0.0f)
    {
        Player->AddRollInput(Val);
    }
}

// Calls add up until the vector is consumed: forward (1, 0, 0) and right (0, 1, 0) at scale 1 give
// (1, 1, 0). The length is not limited here, so diagonal input is longer than 1. Without a
// controller the input is dropped unless bForce is set.
void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
    if (bForce || Controller)
    {
        ControlInputVector += WorldDirection * ScaleValue;
    }
}

// Meant for one call per frame: a second call without new input returns zero and also sets
// LastControlInputVector to zero.
FVector APawn::ConsumeMovementInputVector()
{
    LastControlInputVector = ControlInputVector;
    ControlInputVector = FVector::ZeroVector;
    return LastControlInputVector;
}

// Searches the components on each call, so a caller that needs the result often should hold on to
// it.
UPawnMovementComponent* APawn::GetMovementComponent() const
{
    return FindComponentByClass<UPawnMovementComponent>();
}

// ----------------------------------------------------------------------------------------------------------------
// View

FRotator APawn::GetControlRotation() const
{
    // Without a controller this is zero, while GetViewRotation below falls back to the actor's own
    // rotation.
    return Controller ? Controller->GetControlRotation() : FRotator::ZeroRotator;
}

FRotator APawn::GetViewRotation() const
{
    return Controller ? Controller->GetControlRotation() : GetActorRotation();
}

FVector APawn::GetPawnViewLocation() const
{
    // The eye height goes along the world's Z axis whatever the pawn's rotation: at Z 100 with a
    // height of 64 the view is at Z 164.
    return GetActorLocation() + FVector(0.0f, 0.0f, BaseEyeHeight);
}

FVector APawn::GetNavAgentLocation() const
{
    return GetActorLocation();
}

void APawn::FaceRotation(FRotator NewControlRotation, float DeltaTime)
{
    // With none of the flags set, the actor's rotation is not written at all.
    if (!bUseControllerRotationPitch && !bUseControllerRotationYaw && !bUseControllerRotationRoll)
    {
        return;
    }
    // Starts from the actor's rotation so that axes without a flag stay as they are. With just yaw
    // in use, an actor at yaw 10 and pitch 0 and a control rotation of yaw 90 and pitch -30 give
    // yaw 90 and pitch 0.
    FRotator NewRotation = GetActorRotation();
    if (bUseControllerRotationPitch)
    {
        NewRotation.Pitch = NewControlRotation.Pitch;
    }
    if (bUseControllerRotationYaw)
    {
        NewRotation.Yaw = NewControlRotation.Yaw;
    }
    if (bUseControllerRotationRoll)
    {
        NewRotation.Roll = NewControlRotation.Roll;
    }
    SetActorRotation(NewRotation);
}

void APawn::OnControlRotationChanged()
{
    for (UActorComponent* Component : GetComponents())
    {
        UCameraComponent* Camera = Cast<UCameraComponent>(Component);
        // Cameras that do not follow the control rotation are left alone, as are other components,
        // for which the cast gives null.
        if (Camera && Camera->bUsePawnControlRotation)
        {
            Camera->UpdateForControlRotation();
        }
    }
}
