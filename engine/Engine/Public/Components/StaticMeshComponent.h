// UStaticMeshComponent: shows a static mesh. Collision "BlockAllDynamic" by default (a body exists only when the
// mesh has a collision box).
#pragma once

#include "Components/MeshComponent.h"

class UStaticMesh;

class ENGINE_API UStaticMeshComponent : public UMeshComponent
{
    DECLARE_CLASS(UStaticMeshComponent, UMeshComponent, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UStaticMeshComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UStaticMeshComponent)

    // Shows NewMesh and remakes the body; returns false when the mesh was already shown.
    bool SetStaticMesh(UStaticMesh* NewMesh);

    UStaticMesh* StaticMesh = nullptr;

protected:
    const TArray<FMeshSocket>* GetMeshSockets() const override;
    bool GetMeshBounds(FVector& OutOrigin, FVector& OutExtent) const override;
};

UClass* Z_Construct_UClass_UStaticMeshComponent();
UClass* Z_Construct_UClass_UStaticMeshComponent_NoRegister();
