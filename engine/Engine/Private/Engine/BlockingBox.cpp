/*
 * Defines an actor whose root is a static box that uses the BlockAll collision profile, and
 * describes the class and its one component property to reflection.
 */
#include "Engine/BlockingBox.h"

#include "Components/BoxComponent.h"
#include "Engine/EngineReflection.h"

IMPLEMENT_ENGINE_CLASS(ABlockingBox)

UClass* Z_Construct_UClass_ABlockingBox()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_AActor, &Z_Construct_UPackage_Engine, &ABlockingBox::StaticClass, 0x20900080u,
        nullptr,
        [](UClass* Class)
        {
            // The offset comes from the C++ member itself, so moving the member in the class needs
            // no change here.
            ReflectionBuilder::ObjectProperty(Class, TEXT("BoxComponent"), STRUCT_OFFSET(ABlockingBox, BoxComponent),
                                              CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject |
                                                  CPF_BlueprintReadOnly | CPF_EditConst | CPF_InstancedReference,
                                              &Z_Construct_UClass_UBoxComponent_NoRegister);
        });
}

ABlockingBox::ABlockingBox(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    // The subobject name is a key: blueprint component defaults find their component by class and
    // name, so renaming it would make such defaults miss this box.
    BoxComponent = ObjectInitializer.CreateDefaultSubobject<UBoxComponent>(this, TEXT("BoxComponent0"));
    BoxComponent->SetCollisionProfileName(FName(TEXT("BlockAll")));
    BoxComponent->Mobility = EComponentMobility::Static;
    // Level geometry starts no overlap events of its own; what moves through it reports its overlaps.
    BoxComponent->bGenerateOverlapEvents = false;
    // The root supplies the actor's transform, so the box has to exist before this assignment.
    RootComponent = BoxComponent;
}
