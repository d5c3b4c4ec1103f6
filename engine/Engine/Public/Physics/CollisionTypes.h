// Collision channels, responses and the shapes that collision works with.
#pragma once

#include "Math/UnrealMath.h"

// The channel a body belongs to (its object type) and the channel a query traces on.
enum ECollisionChannel : uint8
{
    ECC_WorldStatic = 0,
    ECC_WorldDynamic = 1,
    ECC_Pawn = 2,
    ECC_Visibility = 3,
    ECC_Camera = 4,
    ECC_PhysicsBody = 5,
    ECC_Vehicle = 6,
    ECC_Destructible = 7,
    ECC_MAX = 32,
};

enum ECollisionResponse : uint8
{
    ECR_Ignore = 0,
    ECR_Overlap = 1,
    ECR_Block = 2,
};

namespace ECollisionEnabled
{
enum Type : uint8
{
    NoCollision,     // takes part in nothing
    QueryOnly,       // traces, sweeps and overlaps
    PhysicsOnly,     // no queries (there is no rigid-body simulation; such a body is inert)
    QueryAndPhysics, // as QueryOnly
};
}

// A response per channel.
struct FCollisionResponseContainer
{
    ECollisionResponse EnumArray[ECC_MAX];

    FCollisionResponseContainer() { SetAllChannels(ECR_Block); }
    explicit FCollisionResponseContainer(ECollisionResponse Response) { SetAllChannels(Response); }

    void SetAllChannels(ECollisionResponse Response)
    {
        for (ECollisionResponse& Entry : EnumArray)
        {
            Entry = Response;
        }
    }
    void SetResponse(ECollisionChannel Channel, ECollisionResponse Response) { EnumArray[Channel] = Response; }
    ECollisionResponse GetResponse(ECollisionChannel Channel) const { return EnumArray[Channel]; }
    bool operator==(const FCollisionResponseContainer& Other) const
    {
        for (int32 I = 0; I < ECC_MAX; ++I)
        {
            if (EnumArray[I] != Other.EnumArray[I])
            {
                return false;
            }
        }
        return true;
    }
};

// A convex collision shape in its own frame: a sphere (radius) or a capsule (radius and half-height, along the
// local Z axis, the half-height including the caps) centred on the origin, or a box (half-extents).
struct FCollisionShape
{
    enum class EType : uint8
    {
        Sphere,
        Capsule,
        Box
    };

    EType Type = EType::Sphere;
    float Radius = 0.0f;
    float HalfHeight = 0.0f;
    FVector HalfExtent;

    // The same kind and sizes (compared as numbers).
    bool operator==(const FCollisionShape& Other) const
    {
        return Type == Other.Type && Radius == Other.Radius && HalfHeight == Other.HalfHeight &&
               HalfExtent == Other.HalfExtent;
    }

    static FCollisionShape MakeSphere(float InRadius)
    {
        FCollisionShape Shape;
        Shape.Type = EType::Sphere;
        Shape.Radius = InRadius;
        return Shape;
    }
    static FCollisionShape MakeCapsule(float InRadius, float InHalfHeight)
    {
        FCollisionShape Shape;
        Shape.Type = EType::Capsule;
        Shape.Radius = InRadius;
        Shape.HalfHeight = InHalfHeight < InRadius ? InRadius : InHalfHeight;
        return Shape;
    }
    static FCollisionShape MakeBox(const FVector& InHalfExtent)
    {
        FCollisionShape Shape;
        Shape.Type = EType::Box;
        Shape.HalfExtent = InHalfExtent;
        return Shape;
    }
};
