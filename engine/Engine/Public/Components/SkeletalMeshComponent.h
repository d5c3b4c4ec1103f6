// USkeletalMeshComponent: shows a skeletal mesh. Collision "PhysicsActor" by default (a body exists only when the
// mesh has a collision box).
#pragma once

#include "Components/MeshComponent.h"

class USkeletalMesh;

class ENGINE_API USkeletalMeshComponent : public UMeshComponent
{
    DECLARE_CLASS(USkeletalMeshComponent, UMeshComponent, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USkeletalMeshComponent)

    void SetSkeletalMesh(USkeletalMesh* NewMesh);

    USkeletalMesh* SkeletalMesh = nullptr;

protected:
    const TArray<FMeshSocket>* GetMeshSockets() const override;
    bool GetMeshBounds(FVector& OutOrigin, FVector& OutExtent) const override;
};

UClass* Z_Construct_UClass_USkeletalMeshComponent();
UClass* Z_Construct_UClass_USkeletalMeshComponent_NoRegister();
