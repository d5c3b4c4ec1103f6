// USkeletalMesh: an animated mesh asset. As for static meshes, the engine keeps only its sockets and an optional
// collision box; there is no skeleton or animation.
#pragma once

#include "Engine/MeshSocket.h"

class ENGINE_API USkeletalMesh : public UObject
{
    DECLARE_CLASS(USkeletalMesh, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit USkeletalMesh(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USkeletalMesh)

    const FMeshSocket* FindSocket(FName InSocketName) const { return FindMeshSocket(Sockets, InSocketName); }
    bool HasCollisionBox() const { return BoundsExtent.X > 0.0f && BoundsExtent.Y > 0.0f && BoundsExtent.Z > 0.0f; }

    TArray<FMeshSocket> Sockets;
    FVector BoundsOrigin;
    FVector BoundsExtent;
};

UClass* Z_Construct_UClass_USkeletalMesh();
UClass* Z_Construct_UClass_USkeletalMesh_NoRegister();
