#include "CollisionTestScene.h"

#include <bit>
#include <limits>

namespace
{
struct FTraceCase
{
    const char* Name;
    FCollisionShape Shape;
    FTransform Transform;
    FVector Start;
    FVector End;
    FVector ExpectedPoint;
    FVector ExpectedNormal;
};

constexpr float Root2 = 0.70710678f;
} // namespace

TEST(LineTraceTest, HitsEachShapeAtItsSurface)
{
    // Expected points and normals worked out by hand from the shapes' geometry.
    const FTraceCase Cases[] = {
        {"box face", FCollisionShape::MakeBox(FVector(50, 100, 100)), FTransform(FVector(500, 0, 0)), FVector(0, 0, 0),
         FVector(1000, 0, 0), FVector(450, 0, 0), FVector(-1, 0, 0)},
        // Turned 45 degrees: the ray at y = 10 meets the face x - y = -70.71 (relative to the centre).
        {"turned box", FCollisionShape::MakeBox(FVector(50, 50, 50)),
         FTransform(FRotator(0, 45, 0), FVector(500, 0, 0)), FVector(0, 10, 0), FVector(1000, 10, 0),
         FVector(500 - 70.710678f + 10, 10, 0), FVector(-Root2, Root2, 0)},
        {"box top from above", FCollisionShape::MakeBox(FVector(100, 100, 10)), FTransform(FVector(0, 0, -10)),
         FVector(20, 30, 500), FVector(20, 30, -500), FVector(20, 30, 0), FVector(0, 0, 1)},
        // 50^2 - 30^2 = 40^2.
        {"sphere", FCollisionShape::MakeSphere(50), FTransform(FVector(300, 0, 0)), FVector(0, 30, 0),
         FVector(600, 30, 0), FVector(260, 30, 0), FVector(-0.8f, 0.6f, 0)},
        {"capsule side", FCollisionShape::MakeCapsule(40, 100), FTransform(FVector(300, 0, 0)), FVector(0, 0, 30),
         FVector(600, 0, 30), FVector(260, 0, 30), FVector(-1, 0, 0)},
        // Cap centre at z = 60; 30 above it the cap is sqrt(40^2 - 30^2) = 26.458 wide.
        {"capsule cap", FCollisionShape::MakeCapsule(40, 100), FTransform(FVector(300, 0, 0)), FVector(0, 0, 90),
         FVector(600, 0, 90), FVector(300 - 26.457513f, 0, 90), FVector(-0.66143783f, 0, 0.75f)},
        // Pitched 90 degrees the capsule lies along X, its segment from x = -60 to 60.
        {"lying capsule top", FCollisionShape::MakeCapsule(40, 100), FTransform(FRotator(90, 0, 0), FVector(0, 0, 0)),
         FVector(30, 0, 200), FVector(30, 0, -200), FVector(30, 0, 40), FVector(0, 0, 1)},
        {"lying capsule end", FCollisionShape::MakeCapsule(40, 100), FTransform(FRotator(90, 0, 0), FVector(0, 0, 0)),
         FVector(80, 0, 200), FVector(80, 0, -200), FVector(80, 0, 34.641016f), FVector(0.5f, 0, 0.8660254f)},
        {"scaled box", FCollisionShape::MakeBox(FVector(10, 10, 10)),
         FTransform(FQuat::Identity, FVector(100, 0, 0), FVector(2, 1, 1)), FVector(0, 0, 0), FVector(200, 0, 0),
         FVector(80, 0, 0), FVector(-1, 0, 0)},
    };
    for (const FTraceCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FCollisionTestScene World;
        const FBodyId Body = World.AddBody(Case.Shape, Case.Transform);
        FSceneHit Hit;
        ASSERT_TRUE(World.Trace(Case.Start, Case.End, Hit));
        EXPECT_EQ(Hit.Body, Body);
        ExpectVectorNear(Hit.Location, Case.ExpectedPoint, 0.01f);
        ExpectVectorNear(Hit.ImpactPoint, Case.ExpectedPoint, 0.01f);
        ExpectVectorNear(Hit.Normal, Case.ExpectedNormal, 1e-3f);
        ExpectVectorNear(Hit.ImpactNormal, Case.ExpectedNormal, 1e-3f);
        const float Length = FVector::Dist(Case.Start, Case.End);
        EXPECT_NEAR(Hit.Distance, FVector::Dist(Case.Start, Case.ExpectedPoint), 0.01f);
        EXPECT_NEAR(Hit.Time, Hit.Distance / Length, 1e-5f);
        EXPECT_FALSE(Hit.bStartPenetrating);

        // Stopping short of the surface misses.
        const FVector Short = Case.Start + (Case.End - Case.Start) * (Hit.Time * 0.99f);
        EXPECT_FALSE(World.Trace(Case.Start, Short, Hit));
        EXPECT_EQ(Hit.Body, InvalidBodyId);
    }
}

TEST(LineTraceTest, StartInsideAndOnTheSurface)
{
    FCollisionTestScene World;
    const FBodyId Box = World.AddBox(FVector(0, 0, 0), FVector(50, 50, 50));
    const FBodyId Sphere = World.AddSphere(FVector(500, 0, 0), 50);
    const FBodyId Capsule = World.AddCapsule(FVector(1000, 0, 0), 40, 100);
    const struct
    {
        FBodyId Body;
        FVector Inside;
    } Insides[] = {{Box, FVector(10, 10, 10)}, {Sphere, FVector(520, 0, 0)}, {Capsule, FVector(1000, 10, 80)}};
    for (const auto& Case : Insides)
    {
        FSceneHit Hit;
        ASSERT_TRUE(World.Trace(Case.Inside, Case.Inside + FVector(0, 0, 300), Hit));
        EXPECT_EQ(Hit.Body, Case.Body);
        EXPECT_TRUE(Hit.bStartPenetrating);
        EXPECT_EQ(Hit.Time, 0.0f);
        EXPECT_EQ(Hit.Location, Case.Inside);
        ExpectVectorNear(Hit.Normal, FVector(0, 0, -1), 1e-6f);
    }

    // On the box's top face: heading out misses, heading in hits at once without having started inside.
    FSceneHit Hit;
    EXPECT_FALSE(World.Trace(FVector(0, 0, 50), FVector(0, 0, 300), Hit));
    ASSERT_TRUE(World.Trace(FVector(0, 0, 50), FVector(0, 0, -300), Hit));
    EXPECT_EQ(Hit.Body, Box);
    EXPECT_EQ(Hit.Time, 0.0f);
    EXPECT_FALSE(Hit.bStartPenetrating);
    ExpectVectorNear(Hit.Normal, FVector(0, 0, 1), 1e-6f);

    // A trace of no length finds the body its point is in, and nothing elsewhere.
    ASSERT_TRUE(World.Trace(FVector(500, 0, 10), FVector(500, 0, 10), Hit));
    EXPECT_EQ(Hit.Body, Sphere);
    EXPECT_FALSE(World.Trace(FVector(250, 0, 0), FVector(250, 0, 0), Hit));
}

TEST(LineTraceTest, NearestBodyWinsAndTiesGoToTheLowerId)
{
    FCollisionTestScene World;
    const FBodyId Far = World.AddBox(FVector(800, 0, 0), FVector(10, 100, 100));
    const FBodyId Near = World.AddBox(FVector(400, 0, 0), FVector(10, 100, 100));
    const FBodyId Twin = World.AddBox(FVector(400, 0, 0), FVector(10, 100, 100));
    FSceneHit Hit;
    ASSERT_TRUE(World.Trace(FVector(0, 0, 0), FVector(1000, 0, 0), Hit));
    EXPECT_EQ(Hit.Body, FMath::Min(Near, Twin));
    EXPECT_NEAR(Hit.Location.X, 390.0f, 1e-3f);

    World.Scene.RemoveBody(Near);
    World.Scene.RemoveBody(Twin);
    ASSERT_TRUE(World.Trace(FVector(0, 0, 0), FVector(1000, 0, 0), Hit));
    EXPECT_EQ(Hit.Body, Far);
}

TEST(LineTraceTest, ChannelsResponsesAndCollisionSettingsFilterBodies)
{
    FCollisionTestScene World;
    const FBodyId Wall = World.AddBox(FVector(300, 0, 0), FVector(10, 200, 200));
    const FBodyId Pawn =
        World.AddBody(FCollisionShape::MakeCapsule(40, 90), FTransform(FVector(600, 0, 0)), false, 7, ECC_Pawn);
    const FVector Start(0, 0, 0);
    const FVector End(1000, 0, 0);
    auto FirstHit = [&](ECollisionChannel Channel, const FCollisionQueryFilter& Filter)
    {
        FSceneHit Hit;
        return World.Scene.LineTrace(Start, End, Channel, Filter, Hit) ? Hit.Body : InvalidBodyId;
    };
    const FCollisionQueryFilter Default;
    EXPECT_EQ(FirstHit(ECC_Camera, Default), Wall);

    // The wall ignores the camera channel and only overlaps visibility: neither stops a trace.
    FCollisionResponseContainer WallResponses;
    WallResponses.SetResponse(ECC_Camera, ECR_Ignore);
    WallResponses.SetResponse(ECC_Visibility, ECR_Overlap);
    World.Scene.SetResponses(Wall, WallResponses);
    EXPECT_EQ(FirstHit(ECC_Camera, Default), Pawn);
    EXPECT_EQ(FirstHit(ECC_Visibility, Default), Pawn);
    EXPECT_EQ(FirstHit(ECC_WorldStatic, Default), Wall);
    EXPECT_EQ(World.Scene.GetQueryResponse(Wall, ECC_Visibility, Default.QuerierResponses), ECR_Overlap);
    World.Scene.SetResponses(Wall, FCollisionResponseContainer());

    // The querier's own response to the wall's object type counts as much as the wall's.
    FCollisionQueryFilter IgnoresStatic;
    IgnoresStatic.QuerierResponses.SetResponse(ECC_WorldStatic, ECR_Ignore);
    EXPECT_EQ(FirstHit(ECC_Camera, IgnoresStatic), Pawn);
    World.Scene.SetObjectType(Wall, ECC_WorldDynamic);
    EXPECT_EQ(FirstHit(ECC_Camera, IgnoresStatic), Wall);
    World.Scene.SetObjectType(Wall, ECC_WorldStatic);
    // A moving body's type counts the same way, also after it changed.
    World.Scene.SetObjectType(Pawn, ECC_WorldStatic);
    EXPECT_EQ(FirstHit(ECC_Camera, IgnoresStatic), InvalidBodyId);
    World.Scene.SetObjectType(Pawn, ECC_Pawn);
    EXPECT_EQ(FirstHit(ECC_Camera, IgnoresStatic), Pawn);
    // A moving body that only overlaps, or takes part in no query, never stops a trace; it does again once it
    // blocks.
    World.Scene.SetResponses(Pawn, FCollisionResponseContainer(ECR_Overlap));
    EXPECT_EQ(FirstHit(ECC_Camera, IgnoresStatic), InvalidBodyId);
    World.Scene.SetResponses(Pawn, FCollisionResponseContainer());
    World.Scene.SetCollisionEnabled(Pawn, ECollisionEnabled::NoCollision);
    EXPECT_EQ(FirstHit(ECC_Camera, IgnoresStatic), InvalidBodyId);
    World.Scene.SetCollisionEnabled(Pawn, ECollisionEnabled::QueryAndPhysics);
    EXPECT_EQ(FirstHit(ECC_Camera, IgnoresStatic), Pawn);

    // Ignore lists by owner and by body.
    FCollisionQueryFilter IgnoresOwner;
    IgnoresOwner.IgnoredOwnerIds.Add(World.Scene.GetBody(Wall).OwnerId);
    EXPECT_EQ(FirstHit(ECC_Camera, IgnoresOwner), Pawn);
    FCollisionQueryFilter IgnoresBoth = IgnoringBody(Wall);
    IgnoresBoth.IgnoredOwnerIds.Add(7);
    EXPECT_EQ(FirstHit(ECC_Camera, IgnoresBoth), InvalidBodyId);
    // Static bodies only: the moving pawn is passed by.
    FCollisionQueryFilter StaticOnly = IgnoringBody(Wall);
    StaticOnly.bStaticOnly = true;
    EXPECT_EQ(FirstHit(ECC_Camera, StaticOnly), InvalidBodyId);
    TArray<FBodyId> Touching;
    World.Scene.Overlap(FCollisionShape::MakeSphere(700), FTransform(FVector(0)), ECC_Camera, StaticOnly, ECR_Overlap,
                        Touching);
    EXPECT_TRUE(Touching.IsEmpty());

    // Only query-enabled bodies take part.
    const struct
    {
        ECollisionEnabled::Type Setting;
        FBodyId Expected;
    } Settings[] = {{ECollisionEnabled::NoCollision, Pawn},
                    {ECollisionEnabled::PhysicsOnly, Pawn},
                    {ECollisionEnabled::QueryOnly, Wall},
                    {ECollisionEnabled::QueryAndPhysics, Wall}};
    for (const auto& Case : Settings)
    {
        World.Scene.SetCollisionEnabled(Wall, Case.Setting);
        EXPECT_EQ(FirstHit(ECC_Camera, Default), Case.Expected) << int(Case.Setting);
        EXPECT_EQ(World.Scene.GetQueryResponse(Wall, ECC_Camera, Default.QuerierResponses),
                  Case.Expected == Wall ? ECR_Block : ECR_Ignore);
    }
}

TEST(LineTraceTest, LongAndMovedTraces)
{
    FCollisionTestScene World;
    World.AddFloor();
    const FBodyId Crate =
        World.AddBody(FCollisionShape::MakeBox(FVector(20, 20, 20)), FTransform(FVector(300, 0, 50)), false);
    // A trace a million units long that starts near the crate finds it.
    FSceneHit Hit;
    ASSERT_TRUE(World.Trace(FVector(100, 0, 50), FVector(1.0e6f, 0, 50), Hit));
    EXPECT_EQ(Hit.Body, Crate);
    EXPECT_NEAR(Hit.Location.X, 280.0f, 0.05f);
    // Down a million units onto the floor.
    ASSERT_TRUE(World.Trace(FVector(-500, 0, 100), FVector(-500, 0, -1.0e6f), Hit));
    ExpectVectorNear(Hit.Location, FVector(-500, 0, 0), 0.01f);

    // Moved, the crate is found where it went and not where it was.
    World.Scene.SetTransform(Crate, FTransform(FVector(300, 900, 50)));
    EXPECT_FALSE(World.Trace(FVector(100, 0, 50), FVector(1000, 0, 50), Hit));
    ASSERT_TRUE(World.Trace(FVector(100, 900, 50), FVector(1000, 900, 50), Hit));
    EXPECT_EQ(Hit.Body, Crate);
    EXPECT_EQ(Hit.UserData, nullptr);
}

// Static bodies are traced from an index of their own, with a test of their own for world-aligned boxes; the same
// bodies added as moving ones take the general path. Both must give the same hits, to the bit, wherever rounding
// could tell them apart: traces along axes and faces, from surfaces, corners and insides, of no length, ending on a
// face, with ties between touching boxes, and among turned, scaled, flat and round bodies and filters. (Even the sign
// of a zero must come out the same: a trace that starts at x = -0 on a box of no thickness in x at x = 0.)
TEST(LineTraceTest, StaticBodiesAreHitExactlyAsMovingOnes)
{
    FCollisionTestScene Worlds[2];
    FRandomStream Random(31);
    // Corners and points on faces of the world-aligned boxes.
    TArray<FVector> OnSurfaces;
    TArray<int32> Tags;
    Tags.Reserve(1000);
    auto AddToBoth = [&](const FCollisionShape& Shape, const FTransform& Transform, int32 OwnerId)
    {
        FCollisionResponseContainer Responses;
        if (Random.FRand() < 0.1f)
        {
            Responses.SetResponse(Random.RandBool() ? ECC_Visibility : ECC_Camera, ECR_Overlap);
        }
        // Each body reports a user data of its own: the place of a tag in a list (reserved, so that they stay put).
        Tags.Add(Tags.Num());
        for (int32 World = 0; World < 2; ++World)
        {
            FBodyDesc Desc;
            Desc.Shape = Shape;
            Desc.Transform = Transform;
            Desc.bStatic = World == 0;
            Desc.OwnerId = OwnerId;
            Desc.UserData = &Tags.Last();
            const FBodyId Body = Worlds[World].Scene.AddBody(Desc);
            Worlds[World].Scene.SetResponses(Body, Responses);
        }
    };
    auto Grid = [&](float Step, float Half)
    { return float(Random.RandRange(-int32(Half / Step), int32(Half / Step))) * Step; };
    AddToBoth(FCollisionShape::MakeBox(FVector(1500, 1500, 10)), FTransform(FVector(0, 0, -10)), 1);
    for (int32 I = 0; I < 400; ++I)
    {
        const FVector Center(Grid(10, 1000), Grid(10, 1000), Grid(10, 200));
        const FVector HalfExtent(float(Random.RandRange(1, 12)) * 5, float(Random.RandRange(1, 12)) * 5,
                                 float(Random.RandRange(0, 12)) * 5);
        const float Pick = Random.FRand();
        const int32 OwnerId = Random.RandRange(1, 4);
        if (Pick < 0.5f)
        {
            // World-aligned, some flat, some scaled (mirrored too), some sharing faces with their neighbours.
            const FVector Scale =
                Random.FRand() < 0.2f ? FVector(Random.RandBool() ? -1.0f : 1.5f, 1, 0.5f) : FVector(1);
            AddToBoth(FCollisionShape::MakeBox(HalfExtent), FTransform(FQuat::Identity, Center, Scale), OwnerId);
            const FVector Reach = HalfExtent * Scale.GetAbs();
            OnSurfaces.Add(Center + Reach);
            OnSurfaces.Add(Center - Reach);
            FVector OnFace =
                Center + FVector(float(Random.RandRange(-1, 1)) * Reach.X, float(Random.RandRange(-1, 1)) * Reach.Y, 0);
            OnFace.Z += Random.RandBool() ? Reach.Z : -Reach.Z;
            OnSurfaces.Add(OnFace);
        }
        else if (Pick < 0.8f)
        {
            const float Yaw = Random.RandBool() ? float(Random.RandRange(0, 4)) * 90.0f : Random.FRandRange(0, 360);
            const FRotator Rotation(Random.FRand() < 0.3f ? Random.FRandRange(-90, 90) : 0.0f, Yaw,
                                    Random.FRand() < 0.3f ? 180.0f : 0.0f);
            AddToBoth(FCollisionShape::MakeBox(HalfExtent), FTransform(Rotation, Center), OwnerId);
        }
        else
        {
            const FCollisionShape Shape = Random.RandBool()
                                              ? FCollisionShape::MakeSphere(HalfExtent.X)
                                              : FCollisionShape::MakeCapsule(HalfExtent.X, HalfExtent.X + HalfExtent.Y);
            AddToBoth(Shape, FTransform(FRotator(Random.FRandRange(0, 90), 0, 0), Center), OwnerId);
        }
    }
    // Long walls turned across the grid's cells, which a trace meets far from the middle of their bounds.
    for (int32 I = 0; I < 30; ++I)
    {
        const FVector Center(Grid(10, 1000), Grid(10, 1000), 150);
        AddToBoth(FCollisionShape::MakeBox(FVector(Random.FRandRange(200, 600), 10, 150)),
                  FTransform(FRotator(0, Random.FRandRange(0, 180), 0), Center), 1);
    }
    for (const float Y : {-300.0f, 0.0f, 300.0f})
    {
        AddToBoth(FCollisionShape::MakeBox(FVector(0, 40, 40)), FTransform(FVector(0, Y, 100)), 1);
        OnSurfaces.Add(FVector(-0.0f, Y + (Y < 0 ? -20.0f : 20.0f), Y > 0 ? 80.0f : 120.0f));
    }
    const FVector Axes[] = {FVector(1, 0, 0),  FVector(-1, 0, 0), FVector(0, 1, 0),
                            FVector(0, -1, 0), FVector(0, 0, 1),  FVector(0, 0, -1)};
    FCollisionQueryFilter Filters[3];
    Filters[1].IgnoredOwnerIds.Add(2);
    Filters[2].QuerierResponses.SetResponse(ECC_WorldStatic, ECR_Overlap);
    Filters[2].QuerierResponses.SetResponse(ECC_WorldDynamic, ECR_Block);
    int32 NumHits = 0;
    for (int32 Query = 0; Query < 6000; ++Query)
    {
        FVector Start;
        FVector End;
        const float Pick = Random.FRand();
        if (Pick < 0.3f)
        {
            Start =
                FVector(Random.FRandRange(-1100, 1100), Random.FRandRange(-1100, 1100), Random.FRandRange(-50, 300));
            End = Start + RandomUnitVector(Random) * Random.FRandRange(0, 1500);
        }
        else if (Pick < 0.9f)
        {
            // From a surface or a grid point, along an axis or a diagonal, or of no length.
            Start = Random.RandBool() ? OnSurfaces[Random.RandRange(0, OnSurfaces.Num() - 1)]
                                      : FVector(Grid(5, 1000), Grid(5, 1000), Grid(5, 200));
            const FVector Along =
                Axes[Random.RandRange(0, 5)] + (Random.RandBool() ? Axes[Random.RandRange(0, 5)] : FVector(0));
            End = Start + Along * float(Random.RandRange(0, 60)) * 5;
        }
        else
        {
            // Ending on a surface.
            End = OnSurfaces[Random.RandRange(0, OnSurfaces.Num() - 1)];
            Start = End - Axes[Random.RandRange(0, 5)] * float(Random.RandRange(1, 60)) * 5;
        }
        const ECollisionChannel Channel = Random.RandBool() ? ECC_Visibility : ECC_Camera;
        const FCollisionQueryFilter& Filter = Filters[Random.RandRange(0, 2)];
        FSceneHit Hits[2];
        bool bHit[2];
        for (int32 World = 0; World < 2; ++World)
        {
            bHit[World] = Worlds[World].Scene.LineTrace(Start, End, Channel, Filter, Hits[World]);
        }
        SCOPED_TRACE(testing::Message() << "query " << Query);
        ASSERT_EQ(bHit[0], bHit[1]);
        NumHits += bHit[0] ? 1 : 0;
        EXPECT_EQ(Hits[0].Body, Hits[1].Body);
        EXPECT_EQ(Hits[0].UserData, Hits[1].UserData);
        EXPECT_EQ(Hits[0].UserData != nullptr, bHit[0]);
        const auto Bits = [](const FSceneHit& Hit)
        {
            const FVector Vectors[] = {Hit.Location, Hit.ImpactPoint, Hit.Normal, Hit.ImpactNormal};
            TArray<uint32> Result = {std::bit_cast<uint32>(Hit.Time), std::bit_cast<uint32>(Hit.Distance),
                                     std::bit_cast<uint32>(Hit.PenetrationDepth), uint32(Hit.bStartPenetrating)};
            for (const FVector& Vector : Vectors)
            {
                Result.Append({std::bit_cast<uint32>(Vector.X), std::bit_cast<uint32>(Vector.Y),
                               std::bit_cast<uint32>(Vector.Z)});
            }
            return Result;
        };
        EXPECT_EQ(Bits(Hits[0]), Bits(Hits[1]));
    }
    // A good part of the queries hit something, so hits were compared and not only misses.
    EXPECT_GT(NumHits, 1500);
}

TEST(LineTraceTest, StaleBodyIdsAreFatal)
{
    FCollisionTestScene World;
    const FBodyId Body = World.AddSphere(FVector(0, 0, 0), 10);
    World.Scene.RemoveBody(Body);
    EXPECT_FALSE(World.Scene.IsValidBody(Body));
    EXPECT_DEATH(World.Scene.GetBody(Body), "Invalid collision body id");
    // The slot is reused under a new id; the old one still names nothing.
    const FBodyId Next = World.AddSphere(FVector(0, 0, 0), 10);
    EXPECT_NE(Next, Body);
    EXPECT_TRUE(World.Scene.IsValidBody(Next));
    EXPECT_DEATH(World.Scene.SetTransform(Body, FTransform(FVector(1, 0, 0))), "Invalid collision body id");
    EXPECT_DEATH(World.Scene.GetBody(InvalidBodyId), "Invalid collision body id");
}

TEST(LineTraceTest, StaticShapesThatAreNotANumberAreFatal)
{
    // The static index files bodies by their bounds; bounds that are not a number name no cell.
    FCollisionTestScene World;
    World.AddFloor();
    World.AddBox(FVector(0, 0, 100), FVector(std::numeric_limits<float>::quiet_NaN(), 10, 10));
    FSceneHit Hit;
    EXPECT_DEATH(World.Trace(FVector(0, 0, 500), FVector(0, 0, -500), Hit), "has a shape that is not a number");
}
