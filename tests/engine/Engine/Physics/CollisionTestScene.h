// A small world builder for collision tests: floors, walls and characters in a line each, and the checks most
// tests share.
#pragma once

#include "Core.h"
#include "Math/RandomStream.h"
#include "Physics/CollisionScene.h"

#include <gtest/gtest.h>

// Each axis is held to Tolerance on its own, so the points may lie up to about 1.73 times
// Tolerance apart. The checks don't stop the test, so one call can report all three axes.
inline void ExpectVectorNear(const FVector& Actual, const FVector& Expected, float Tolerance)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << "X of " << *Actual.ToString();
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << "Y of " << *Actual.ToString();
    EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance) << "Z of " << *Actual.ToString();
}

class FCollisionTestScene
{
public:
    FCollisionScene Scene;

    // bStatic and ObjectType are independent: a body added with bStatic false still has the type
    // ECC_WorldStatic unless the caller passes another, and filters that ignore that type skip it
    // too.
    FBodyId AddBody(const FCollisionShape& Shape, const FTransform& Transform, bool bStatic = true, int32 OwnerId = 0,
                    ECollisionChannel ObjectType = ECC_WorldStatic)
    {
        FBodyDesc Desc;
        Desc.Shape = Shape;
        Desc.Transform = Transform;
        Desc.bStatic = bStatic;
        Desc.OwnerId = OwnerId;
        Desc.ObjectType = ObjectType;
        return Scene.AddBody(Desc);
    }
    FBodyId AddBox(const FVector& Center, const FVector& HalfExtent, const FRotator& Rotation = FRotator(0, 0, 0))
    {
        return AddBody(FCollisionShape::MakeBox(HalfExtent), FTransform(Rotation, Center));
    }
    FBodyId AddSphere(const FVector& Center, float Radius, bool bStatic = true)
    {
        return AddBody(FCollisionShape::MakeSphere(Radius), FTransform(Center), bStatic);
    }
    // HalfHeight includes the round caps: radius 40 and half height 100 leave a straight part from
    // -60 to 60. Unlike the other helpers, this one adds a moving body by default.
    FBodyId AddCapsule(const FVector& Center, float Radius, float HalfHeight,
                       const FRotator& Rotation = FRotator(0, 0, 0), bool bStatic = false)
    {
        return AddBody(FCollisionShape::MakeCapsule(Radius, HalfHeight), FTransform(Rotation, Center), bStatic);
    }
    // A floor whose top face is at height Top, centred on the origin.
    FBodyId AddFloor(float Top = 0.0f, float HalfSize = 2000.0f)
    {
        // The box is 20 thick and its centre lies 10 below Top, so Top = 50 fills z from 30 to 50.
        return AddBox(FVector(0.0f, 0.0f, Top - 10.0f), FVector(HalfSize, HalfSize, 10.0f));
    }

    bool Trace(const FVector& Start, const FVector& End, FSceneHit& OutHit,
               const FCollisionQueryFilter& Filter = FCollisionQueryFilter(),
               ECollisionChannel Channel = ECC_Camera) const
    {
        return Scene.LineTrace(Start, End, Channel, Filter, OutHit);
    }
    bool Sweep(const FCollisionShape& Shape, const FVector& Start, const FVector& End, FSceneHit& OutHit,
               const FCollisionQueryFilter& Filter = FCollisionQueryFilter(), const FQuat& Rotation = FQuat::Identity,
               ECollisionChannel Channel = ECC_Pawn) const
    {
        return Scene.Sweep(Shape, Rotation, Start, End, Channel, Filter, OutHit);
    }
    // The channel is fixed to ECC_Pawn; a test that needs another one calls Scene.Overlap itself.
    TArray<FBodyId> Overlaps(const FCollisionShape& Shape, const FTransform& Transform,
                             ECollisionResponse MinResponse = ECR_Overlap,
                             const FCollisionQueryFilter& Filter = FCollisionQueryFilter()) const
    {
        TArray<FBodyId> Bodies;
        Scene.Overlap(Shape, Transform, ECC_Pawn, Filter, MinResponse, Bodies);
        return Bodies;
    }
};

inline FCollisionQueryFilter IgnoringBody(FBodyId Body)
{
    FCollisionQueryFilter Filter;
    Filter.IgnoredBodies.Add(Body);
    return Filter;
}

// A direction picked evenly over the sphere.
inline FVector RandomUnitVector(FRandomStream& Random)
{
    for (;;)
    {
        const FVector V(Random.FRandRange(-1, 1), Random.FRandRange(-1, 1), Random.FRandRange(-1, 1));
        const float LengthSq = V.SizeSquared();
        // Points outside the unit ball are drawn again, since keeping the cube's corners would
        // favour diagonals: (0.9, 0.9, 0.9) has a squared length of 2.43 and is rejected. The
        // lower bound keeps the division below away from zero. Retries make the number of draws
        // vary, so changing these bounds shifts everything a seeded test draws afterwards.
        if (LengthSq > 0.01f && LengthSq <= 1.0f)
        {
            return V / FMath::Sqrt(LengthSq);
        }
    }
}
