// UMeshComponent: a primitive that shows a mesh asset. Its sockets and its collision box come from the asset.
#pragma once

#include "Components/PrimitiveComponent.h"
#include "Engine/MeshSocket.h"

class ENGINE_API UMeshComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UMeshComponent, UPrimitiveComponent, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, Engine,
                  ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UMeshComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UMeshComponent)

    FTransform GetSocketTransform(FName InSocketName,
                                  ERelativeTransformSpace TransformSpace = RTS_World) const override;
    bool DoesSocketExist(FName InSocketName) const override;
    bool HasAnySockets() const override;
    bool GetShapeAtScale(const FVector& Scale3D, FCollisionShape& OutShape, FVector& OutLocalCenter) const override;

protected:
    // The shown mesh's sockets and collision box (null and false without a mesh).
    virtual const TArray<FMeshSocket>* GetMeshSockets() const { return nullptr; }
    virtual bool GetMeshBounds(FVector& OutOrigin, FVector& OutExtent) const { return false; }
};

UClass* Z_Construct_UClass_UMeshComponent();
UClass* Z_Construct_UClass_UMeshComponent_NoRegister();
