/*
 * Draws a player's display once per PostRender call, on a canvas that is lent for that call. The
 * owning player controller is taken from the actor's owner when components are initialized.
 */
#include "GameFramework/HUD.h"

#include "Engine/EngineReflection.h"
#include "GameFramework/PlayerController.h"

IMPLEMENT_ENGINE_CLASS(AHUD)

UClass* Z_Construct_UClass_AHUD()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_AActor, &Z_Construct_UPackage_Engine, &AHUD::StaticClass, 0x2090028Cu, TEXT("Game"),
        [](UClass* Class)
        {
            EngineReflection::BoolProperty(Class, TEXT("bShowHUD"), STRUCT_OFFSET(AHUD, bShowHUD), sizeof(AHUD),
                                           CPF_Edit | CPF_BlueprintVisible);
            ReflectionBuilder::ObjectProperty(Class, TEXT("PlayerOwner"), STRUCT_OFFSET(AHUD, PlayerOwner),
                                              CPF_Transient, &Z_Construct_UClass_APlayerController_NoRegister);
        });
}

AHUD::AHUD(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}

void AHUD::PostInitializeComponents()
{
    AActor::PostInitializeComponents();
    // PlayerOwner stays null if the owner is missing or is not a player controller, so the owner
    // must be set before this point.
    PlayerOwner = Cast<APlayerController>(GetOwner());
}

void AHUD::PostRender(UCanvas* InCanvas)
{
    Canvas = InCanvas;
    if (bShowHUD && Canvas)
    {
        DrawHUD();
    }
    // Canvas is valid only while DrawHUD runs; clearing it keeps a pointer from outliving the
    // frame.
    Canvas = nullptr;
}
