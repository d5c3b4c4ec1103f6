// AStaticMeshActor: a placed static mesh (level geometry: floors, walls, crates).
#pragma once

#include "GameFramework/Actor.h"

class UStaticMeshComponent;

class ENGINE_API AStaticMeshActor : public AActor
{
    DECLARE_CLASS(AStaticMeshActor, AActor, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit AStaticMeshActor(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AStaticMeshActor)

    UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

    // Named "StaticMeshComponent0"; the root. Collision "BlockAll" (static world geometry).
    UStaticMeshComponent* StaticMeshComponent = nullptr;
};

UClass* Z_Construct_UClass_AStaticMeshActor();
UClass* Z_Construct_UClass_AStaticMeshActor_NoRegister();
