#include "GameFramework/PlayerController.h"

#include "Engine/EngineReflection.h"
#include "Engine/World.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"

IMPLEMENT_ENGINE_CLASS(APlayerController)

UClass* Z_Construct_UClass_APlayerController()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_AController, &Z_Construct_UPackage_Engine, &APlayerController::StaticClass,
        0x20900284u, nullptr,
        [](UClass* Class)
        {
            constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
            ReflectionBuilder::FloatProperty(Class, TEXT("InputRollScale"),
                                             STRUCT_OFFSET(APlayerController, InputRollScale), Editable);
            ReflectionBuilder::FloatProperty(Class, TEXT("InputPitchScale"),
                                             STRUCT_OFFSET(APlayerController, InputPitchScale), Editable);
            ReflectionBuilder::FloatProperty(Class, TEXT("InputYawScale"),
                                             STRUCT_OFFSET(APlayerController, InputYawScale), Editable);
            ReflectionBuilder::ObjectProperty(Class, TEXT("MyHUD"), STRUCT_OFFSET(APlayerController, MyHUD),
                                              CPF_Transient, &Z_Construct_UClass_AHUD_NoRegister);
        });
}

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : AController(ObjectInitializer) {}

void APlayerController::Possess(APawn* InPawn)
{
    AController::Possess(InPawn);
    if (InPawn && Pawn == InPawn)
    {
        InPawn->CreatePlayerInputComponent();
    }
}

void APlayerController::UnPossess()
{
    if (Pawn)
    {
        Pawn->DestroyPlayerInputComponent();
    }
    AController::UnPossess();
}

void APlayerController::AddYawInput(float Val)
{
    RotationInput.Yaw += Val * InputYawScale;
}

void APlayerController::AddPitchInput(float Val)
{
    RotationInput.Pitch += Val * InputPitchScale;
}

void APlayerController::AddRollInput(float Val)
{
    RotationInput.Roll += Val * InputRollScale;
}

void APlayerController::UpdateRotation(float DeltaTime)
{
    FRotator NewRotation = GetControlRotation() + RotationInput;
    NewRotation.Pitch = FMath::Clamp(FRotator::NormalizeAxis(NewRotation.Pitch), -89.0f, 89.0f);
    RotationInput = FRotator::ZeroRotator;
    SetControlRotation(NewRotation);
    if (Pawn)
    {
        Pawn->FaceRotation(NewRotation, DeltaTime);
    }
}

void APlayerController::PlayerTick(float DeltaTime)
{
    UpdateRotation(DeltaTime);
}

void APlayerController::ClientSetHUD(TSubclassOf<AHUD> NewHUDClass)
{
    if (MyHUD)
    {
        MyHUD->Destroy();
        MyHUD = nullptr;
    }
    UWorld* World = GetWorld();
    UClass* HUDClass = NewHUDClass.Get();
    if (!World || !HUDClass)
    {
        return;
    }
    FActorSpawnParameters SpawnParameters;
    SpawnParameters.Owner = this;
    SpawnParameters.Instigator = Pawn;
    SpawnParameters.bNoCollisionFail = true;
    MyHUD = Cast<AHUD>(World->SpawnActor(HUDClass, nullptr, nullptr, SpawnParameters));
}

void APlayerController::Destroyed()
{
    if (MyHUD)
    {
        MyHUD->Destroy();
        MyHUD = nullptr;
    }
    AController::Destroyed();
}
