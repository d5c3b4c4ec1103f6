// FMeshSocket: a named transform on a mesh asset, relative to the mesh component that shows the mesh. Reflected as
// "MeshSocket" so that mesh assets list their sockets as content values.
#pragma once

#include "CoreUObject.h"

struct FMeshSocket
{
    FName SocketName;
    FVector RelativeLocation;
    FRotator RelativeRotation;
    FVector RelativeScale = FVector(1.0f, 1.0f, 1.0f);

    FTransform GetLocalTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale); }
};

// The socket of that name in Sockets, or null.
const FMeshSocket* FindMeshSocket(const TArray<FMeshSocket>& Sockets, FName SocketName);

UScriptStruct* Z_Construct_UScriptStruct_FMeshSocket();
