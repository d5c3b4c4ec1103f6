/*
 * Registers the APlayerStart class with two reflected properties and builds each instance round a
 * capsule that serves as its root but takes no part in collision.
 */
#include "GameFramework/PlayerStart.h"

#include "Components/CapsuleComponent.h"
#include "Engine/EngineReflection.h"

IMPLEMENT_ENGINE_CLASS(APlayerStart)

UClass* Z_Construct_UClass_APlayerStart()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_AActor, &Z_Construct_UPackage_Engine, &APlayerStart::StaticClass, 0x20900080u,
        nullptr,
        [](UClass* Class)
        {
            ReflectionBuilder::NameProperty(Class, TEXT("PlayerStartTag"), STRUCT_OFFSET(APlayerStart, PlayerStartTag),
                                            CPF_Edit | CPF_BlueprintVisible);
            ReflectionBuilder::ObjectProperty(
                Class, TEXT("CapsuleComponent"), STRUCT_OFFSET(APlayerStart, CapsuleComponent),
                CPF_ExportObject | CPF_InstancedReference, &Z_Construct_UClass_UCapsuleComponent_NoRegister);
        });
}

APlayerStart::APlayerStart(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    CapsuleComponent = ObjectInitializer.CreateDefaultSubobject<UCapsuleComponent>(this, TEXT("CollisionCapsule"));
    // Radius and half-height, so the capsule is 80 units wide and 184 tall.
    CapsuleComponent->InitCapsuleSize(40.0f, 92.0f);
    CapsuleComponent->SetCollisionProfileName(FName(TEXT("NoCollision")));
    CapsuleComponent->bGenerateOverlapEvents = false;
    // As the root, the capsule carries the actor's transform, so placing the actor places the
    // capsule. It has to be created first.
    RootComponent = CapsuleComponent;
}
