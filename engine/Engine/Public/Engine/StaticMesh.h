// UStaticMesh: a rigid mesh asset. The engine keeps no geometry: a mesh is its sockets and, optionally, a
// collision box (BoundsOrigin and BoundsExtent, in the mesh's frame) that the components showing it collide with.
#pragma once

#include "Engine/MeshSocket.h"

class ENGINE_API UStaticMesh : public UObject
{
    DECLARE_CLASS(UStaticMesh, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UStaticMesh(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UStaticMesh)

    const FMeshSocket* FindSocket(FName InSocketName) const { return FindMeshSocket(Sockets, InSocketName); }
    // True when the mesh has a collision box (every half-extent above zero).
    bool HasCollisionBox() const { return BoundsExtent.X > 0.0f && BoundsExtent.Y > 0.0f && BoundsExtent.Z > 0.0f; }

    TArray<FMeshSocket> Sockets;
    FVector BoundsOrigin;
    FVector BoundsExtent;
};

UClass* Z_Construct_UClass_UStaticMesh();
UClass* Z_Construct_UClass_UStaticMesh_NoRegister();
