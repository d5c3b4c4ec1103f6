#include "CollisionTestScene.h"

#include <limits>

namespace
{
// A sweep stops within this of the exact contact (the scene leaves a gap of at most 0.005 units).
constexpr float ContactTolerance = 0.01f;

struct FSweepCase
{
    const char* Name;
    FCollisionShape Shape;
    FQuat Rotation;
    FVector Start;
    FVector End;
    FCollisionShape TargetShape;
    FTransform TargetTransform;
    FVector ExpectedLocation;
    FVector ExpectedNormal;
    FVector ExpectedImpactPoint;
    FVector ExpectedImpactNormal;
};
} // namespace

TEST(SweepTest, StopsAtFirstContactWithEachShape)
{
    const FCollisionShape Wall = FCollisionShape::MakeBox(FVector(5, 200, 200));
    const FVector Left(-1, 0, 0);
    // Expected values from the shapes' geometry, worked out by hand.
    const FSweepCase Cases[] = {
        {"sphere into wall", FCollisionShape::MakeSphere(10), FQuat::Identity, FVector(0, 0, 0), FVector(1000, 0, 0),
         Wall, FTransform(FVector(500, 0, 0)), FVector(485, 0, 0), Left, FVector(495, 0, 0), Left},
        // Centres 40 apart: x = 300 - sqrt(40^2 - 20^2).
        {"sphere into sphere", FCollisionShape::MakeSphere(10), FQuat::Identity, FVector(0, 0, 0), FVector(1000, 0, 0),
         FCollisionShape::MakeSphere(30), FTransform(FVector(300, 20, 0)), FVector(265.35898f, 0, 0),
         FVector(-0.8660254f, -0.5f, 0), FVector(274.01924f, 5, 0), FVector(-0.8660254f, -0.5f, 0)},
        {"capsule into capsule", FCollisionShape::MakeCapsule(40, 90), FQuat::Identity, FVector(0, 0, 0),
         FVector(1000, 0, 0), FCollisionShape::MakeCapsule(40, 90), FTransform(FVector(500, 0, 30)), FVector(420, 0, 0),
         Left, FVector(460, 0, 15), Left},
        {"capsule onto floor", FCollisionShape::MakeCapsule(40, 90), FQuat::Identity, FVector(10, 20, 200),
         FVector(10, 20, -200), FCollisionShape::MakeBox(FVector(500, 500, 10)), FTransform(FVector(0, 0, -10)),
         FVector(10, 20, 90), FVector(0, 0, 1), FVector(10, 20, 0), FVector(0, 0, 1)},
        // Passing 5 beyond the box's side, the sphere meets its edge: x = -50 - sqrt(10^2 - 5^2).
        {"sphere onto box edge", FCollisionShape::MakeSphere(10), FQuat::Identity, FVector(-200, 55, 0),
         FVector(200, 55, 0), FCollisionShape::MakeBox(FVector(50, 50, 50)), FTransform(FVector(0, 0, 0)),
         FVector(-58.660254f, 55, 0), FVector(-0.8660254f, 0.5f, 0), FVector(-50, 50, 0),
         FVector(-0.8660254f, 0.5f, 0)},
        // Pitched 90 degrees, the capsule lies along X and reaches 90 ahead of its centre.
        {"lying capsule into wall", FCollisionShape::MakeCapsule(40, 90), FQuat(FRotator(90, 0, 0)), FVector(0, 0, 0),
         FVector(1000, 0, 0), Wall, FTransform(FVector(500, 0, 0)), FVector(405, 0, 0), Left, FVector(495, 0, 0), Left},
        // A capsule against a wall turned 30 degrees: it meets the face whose normal is (-cos 30, -sin 30, 0) when
        // its axis is 40 from the face plane, x - 500 = -(5 + 40) / cos 30.
        {"capsule into turned wall", FCollisionShape::MakeCapsule(40, 90), FQuat::Identity, FVector(0, 0, 0),
         FVector(1000, 0, 0), Wall, FTransform(FRotator(0, 30, 0), FVector(500, 0, 0)), FVector(500 - 51.961524f, 0, 0),
         FVector(-0.8660254f, -0.5f, 0), FVector(500 - 51.961524f + 34.641016f, 20, 0), FVector(-0.8660254f, -0.5f, 0)},
        {"box into wall", FCollisionShape::MakeBox(FVector(10, 10, 10)), FQuat::Identity, FVector(0, 0, 0),
         FVector(1000, 0, 0), Wall, FTransform(FVector(500, 0, 0)), FVector(485, 0, 0), Left, FVector(495, 0, 0), Left},
        {"box into sphere", FCollisionShape::MakeBox(FVector(10, 10, 10)), FQuat::Identity, FVector(0, 0, 0),
         FVector(1000, 0, 0), FCollisionShape::MakeSphere(20), FTransform(FVector(300, 0, 0)), FVector(270, 0, 0), Left,
         FVector(280, 0, 0), Left},
    };
    for (const FSweepCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FCollisionTestScene World;
        const FBodyId Target = World.AddBody(Case.TargetShape, Case.TargetTransform);
        FSceneHit Hit;
        ASSERT_TRUE(World.Sweep(Case.Shape, Case.Start, Case.End, Hit, FCollisionQueryFilter(), Case.Rotation));
        EXPECT_EQ(Hit.Body, Target);
        EXPECT_FALSE(Hit.bStartPenetrating);
        ExpectVectorNear(Hit.Location, Case.ExpectedLocation, ContactTolerance);
        ExpectVectorNear(Hit.Normal, Case.ExpectedNormal, 1e-3f);
        ExpectVectorNear(Hit.ImpactPoint, Case.ExpectedImpactPoint, ContactTolerance);
        ExpectVectorNear(Hit.ImpactNormal, Case.ExpectedImpactNormal, 1e-3f);
        const float Length = FVector::Dist(Case.Start, Case.End);
        EXPECT_NEAR(Hit.Time, FVector::Dist(Case.Start, Hit.Location) / Length, 1e-5f);
        EXPECT_NEAR(Hit.Distance, FVector::Dist(Case.Start, Hit.Location), 1e-3f);
        // Contact is made, the shape is not inside the body and it stops short of it.
        const FTransform AtHit(Case.Rotation, Hit.Location);
        EXPECT_EQ(World.Overlaps(Case.Shape, AtHit, ECR_Block).Num(), 1);
        const FVector Back = Hit.Location + Case.ExpectedNormal * 0.01f;
        EXPECT_EQ(World.Overlaps(Case.Shape, FTransform(Case.Rotation, Back), ECR_Block).Num(), 0);
    }
}

TEST(SweepTest, FastThinSweepsNeverTunnel)
{
    // Projectiles (radius 2, 500 units per frame) and running capsules at random angles against 10 and 1 unit
    // thick walls turned every way: each step that crosses the wall's plane must hit it on the near side.
    FRandomStream Random(1234);
    for (int32 Round = 0; Round < 200; ++Round)
    {
        const float Thickness = Round % 2 == 0 ? 10.0f : 1.0f;
        const FRotator Turn(Random.FRandRange(-80, 80), Random.FRandRange(-180, 180), Random.FRandRange(-180, 180));
        const FQuat WallRotation(Turn);
        FCollisionTestScene World;
        World.AddBody(FCollisionShape::MakeBox(FVector(Thickness * 0.5f, 20000, 20000)),
                      FTransform(WallRotation, FVector(0)));
        const FVector WallNormal = WallRotation.GetForwardVector();
        const bool bCapsule = Round % 4 >= 2;
        const FCollisionShape Shape = bCapsule ? FCollisionShape::MakeCapsule(30, 80) : FCollisionShape::MakeSphere(2);
        const FQuat ShapeRotation =
            bCapsule ? FQuat(FRotator(Random.FRandRange(-90, 90), Random.FRandRange(0, 360), 0)) : FQuat::Identity;

        // Start on the normal's side, heading through the wall at a random angle, in steps of 500.
        FVector Direction = -WallNormal + RandomUnitVector(Random) * 0.8f;
        Direction.Normalize();
        FVector Across = RandomUnitVector(Random);
        Across -= WallNormal * (Across | WallNormal);
        FVector Position = WallNormal * Random.FRandRange(150.0f, 900.0f) + Across * 200.0f;
        bool bHit = false;
        for (int32 Step = 0; Step < 10 && !bHit; ++Step)
        {
            FSceneHit Hit;
            const FVector Next = Position + Direction * 500.0f;
            bHit = World.Sweep(Shape, Position, Next, Hit, FCollisionQueryFilter(), ShapeRotation);
            Position = bHit ? Hit.Location : Next;
            if (bHit)
            {
                EXPECT_GT(Hit.Normal | WallNormal, 0.99f) << "round " << Round;
                EXPECT_FALSE(Hit.bStartPenetrating);
            }
        }
        ASSERT_TRUE(bHit) << "round " << Round;
        // Where it stopped, the shape is on the near side and not inside the wall.
        const float Reach = bCapsule ? 30.0f + 50.0f * FMath::Abs(ShapeRotation.GetUpVector() | WallNormal) : 2.0f;
        EXPECT_GE((Position | WallNormal) - Thickness * 0.5f, Reach - 0.001f) << "round " << Round;
        EXPECT_LE((Position | WallNormal) - Thickness * 0.5f, Reach + ContactTolerance) << "round " << Round;
    }
}

TEST(SweepTest, RestingShapesSlideAndLeaveButCannotGoDeeper)
{
    FCollisionTestScene World;
    World.AddFloor(0.0f);
    const FCollisionShape Capsule = FCollisionShape::MakeCapsule(40, 90);

    // Resting where a fall stopped, exactly on the floor, and sunk 3 units into it.
    FSceneHit Landing;
    ASSERT_TRUE(World.Sweep(Capsule, FVector(0, 0, 300), FVector(0, 0, -300), Landing));
    const struct
    {
        const char* Name;
        FVector Start;
        bool bInside;
    } Rests[] = {
        {"landed", Landing.Location, false}, {"exact", FVector(0, 0, 90), false}, {"sunk", FVector(0, 0, 87), true}};
    for (const auto& Rest : Rests)
    {
        SCOPED_TRACE(Rest.Name);
        FSceneHit Hit;
        EXPECT_FALSE(World.Sweep(Capsule, Rest.Start, Rest.Start + FVector(500, 300, 0), Hit)) << "slide";
        EXPECT_FALSE(World.Sweep(Capsule, Rest.Start, Rest.Start + FVector(0, 0, 100), Hit)) << "jump";
        EXPECT_FALSE(World.Sweep(Capsule, Rest.Start, Rest.Start + FVector(100, 0, 50), Hit)) << "up a slope";

        ASSERT_TRUE(World.Sweep(Capsule, Rest.Start, Rest.Start + FVector(50, 0, -10), Hit)) << "down";
        EXPECT_EQ(Hit.Time, 0.0f);
        EXPECT_EQ(Hit.Location, Rest.Start);
        ExpectVectorNear(Hit.Normal, FVector(0, 0, 1), 1e-4f);
        ExpectVectorNear(Hit.ImpactNormal, FVector(0, 0, 1), 1e-4f);
        EXPECT_EQ(Hit.bStartPenetrating, Rest.bInside);
        EXPECT_NEAR(Hit.PenetrationDepth, Rest.bInside ? 3.0f : 0.0f, 1e-3f);
    }
}

TEST(SweepTest, StartPenetratingReportsThePushOut)
{
    FCollisionTestScene World;
    World.AddBox(FVector(0, 0, 0), FVector(50, 50, 50));
    World.AddBox(FVector(1000, 0, 0), FVector(5, 200, 200));
    const struct
    {
        const char* Name;
        FCollisionShape Shape;
        FVector Start;
        FVector Deeper;
        FVector Out;
        FVector Normal;
        float Depth;
    } Cases[] = {
        // The centre inside the box near its +Y face: out through that face, 50 - 45 + 10.
        {"sphere centre inside", FCollisionShape::MakeSphere(10), FVector(0, 45, 0), FVector(0, -20, 0),
         FVector(0, 20, 0), FVector(0, 1, 0), 15.0f},
        // A capsule 5 units into the wall's face from the side.
        {"capsule against wall", FCollisionShape::MakeCapsule(40, 90), FVector(960, 0, 0), FVector(20, 0, 0),
         FVector(0, 0, 20), FVector(-1, 0, 0), 5.0f},
        // A capsule whose axis runs through the wall: out by the nearer side, 5 + 40 from the axis.
        {"capsule through wall", FCollisionShape::MakeCapsule(40, 90), FVector(1002, 0, 0), FVector(-20, 0, 0),
         FVector(20, 0, 0), FVector(1, 0, 0), 43.0f},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FSceneHit Hit;
        ASSERT_TRUE(World.Sweep(Case.Shape, Case.Start, Case.Start + Case.Deeper, Hit));
        EXPECT_TRUE(Hit.bStartPenetrating);
        EXPECT_EQ(Hit.Time, 0.0f);
        EXPECT_EQ(Hit.Distance, 0.0f);
        ExpectVectorNear(Hit.Normal, Case.Normal, 1e-4f);
        EXPECT_NEAR(Hit.PenetrationDepth, Case.Depth, 1e-3f);
        EXPECT_FALSE(World.Sweep(Case.Shape, Case.Start, Case.Start + Case.Out, Hit));
        // Pushed out as reported, the shape is free.
        const FVector Freed = Case.Start + Case.Normal * (Case.Depth + 0.01f);
        EXPECT_EQ(World.Overlaps(Case.Shape, FTransform(Freed), ECR_Block).Num(), 0);
    }
}

TEST(SweepTest, FiltersIgnoreListsAndOverlapBodies)
{
    FCollisionTestScene World;
    const FCollisionShape Ball = FCollisionShape::MakeSphere(2);
    const FBodyId Shooter =
        World.AddBody(FCollisionShape::MakeCapsule(40, 90), FTransform(FVector(0, 0, 0)), false, 3, ECC_Pawn);
    const FBodyId Pickup = World.AddSphere(FVector(300, 0, 0), 20, false);
    const FBodyId Enemy =
        World.AddBody(FCollisionShape::MakeCapsule(40, 90), FTransform(FVector(600, 0, 0)), false, 5, ECC_Pawn);
    const FBodyId Wall = World.AddBox(FVector(900, 0, 0), FVector(5, 200, 200));
    FCollisionResponseContainer OverlapAll(ECR_Overlap);
    World.Scene.SetResponses(Pickup, OverlapAll);

    // Fired from inside the shooter, which it ignores: passes through the pickup and hits the enemy.
    FSceneHit Hit;
    ASSERT_TRUE(World.Sweep(Ball, FVector(0, 0, 50), FVector(1500, 0, 50), Hit, IgnoringBody(Shooter)));
    EXPECT_EQ(Hit.Body, Enemy);
    EXPECT_NEAR(Hit.Location.X, 558.0f, ContactTolerance);

    // A dead enemy no longer collides.
    World.Scene.SetCollisionEnabled(Enemy, ECollisionEnabled::NoCollision);
    ASSERT_TRUE(World.Sweep(Ball, FVector(0, 0, 50), FVector(1500, 0, 50), Hit, IgnoringBody(Shooter)));
    EXPECT_EQ(Hit.Body, Wall);

    // Leaving the shooter's capsule is never blocked by it; heading deeper is, from the start, unless the
    // shooter's body or its owner is ignored.
    const FVector Inside(10, 0, 50);
    ASSERT_TRUE(World.Sweep(Ball, Inside, FVector(1500, 0, 50), Hit));
    EXPECT_EQ(Hit.Body, Wall);
    ASSERT_TRUE(World.Sweep(Ball, Inside, FVector(-1500, 0, 50), Hit));
    EXPECT_EQ(Hit.Body, Shooter);
    EXPECT_TRUE(Hit.bStartPenetrating);
    ExpectVectorNear(Hit.Normal, FVector(1, 0, 0), 1e-4f);
    EXPECT_NEAR(Hit.PenetrationDepth, 32.0f, 1e-3f);
    EXPECT_FALSE(World.Sweep(Ball, Inside, FVector(-1500, 0, 50), Hit, IgnoringBody(Shooter)));
    FCollisionQueryFilter ByOwner;
    ByOwner.IgnoredOwnerIds.Add(3);
    EXPECT_FALSE(World.Sweep(Ball, Inside, FVector(-1500, 0, 50), Hit, ByOwner));

    // A querier that ignores static geometry passes the wall.
    FCollisionQueryFilter Ghost = IgnoringBody(Shooter);
    Ghost.QuerierResponses.SetResponse(ECC_WorldStatic, ECR_Ignore);
    EXPECT_FALSE(World.Sweep(Ball, FVector(0, 0, 50), FVector(1500, 0, 50), Hit, Ghost));
    // A sweep of no length hits nothing, even inside a body.
    EXPECT_FALSE(World.Sweep(Ball, FVector(0, 0, 50), FVector(0, 0, 50), Hit));
}

TEST(SweepTest, SlidingIntoACornerNeverEndsInsideAWall)
{
    // A character pushed along a diagonal into a corner, sliding along each wall it meets as a movement
    // component would; every position it reaches must be free of the walls.
    FCollisionTestScene World;
    World.AddFloor(0.0f);
    World.AddBox(FVector(500, 0, 100), FVector(10, 500, 100));
    World.AddBox(FVector(0, 500, 100), FVector(500, 10, 100), FRotator(0, 3, 0));
    const FCollisionShape Capsule = FCollisionShape::MakeCapsule(40, 90);
    const FCollisionShape Inner = FCollisionShape::MakeCapsule(39.99f, 89.99f);
    FVector Position(0, 0, 90);
    for (int32 Frame = 0; Frame < 120; ++Frame)
    {
        FVector Move = FVector(7, 9, -0.5f) * (1.0f + float(Frame % 5));
        for (int32 Iteration = 0; Iteration < 4 && !Move.IsNearlyZero(1e-3f); ++Iteration)
        {
            FSceneHit Hit;
            if (!World.Sweep(Capsule, Position, Position + Move, Hit))
            {
                Position += Move;
                break;
            }
            Position = Hit.Location;
            const FVector Rest = Move * (1.0f - Hit.Time);
            Move = Rest - Hit.Normal * (Rest | Hit.Normal);
        }
        ASSERT_EQ(World.Overlaps(Inner, FTransform(Position), ECR_Block).Num(), 0) << "frame " << Frame;
    }
    // It ended in the corner: against the first wall and the turned one.
    EXPECT_NEAR(Position.X, 450.0f, 1.0f);
    EXPECT_GT(Position.Y, 400.0f);
}

TEST(SweepTest, SphereSweepsAgreeWithTracesAgainstInflatedShapes)
{
    // A sphere of radius R swept against a sphere or capsule meets it where a trace of its centre meets the same
    // shape grown by R: the two answers come from different code (advancement against distances, and the exact
    // ray tests).
    FRandomStream Random(99);
    int32 NumHits = 0;
    for (int32 Round = 0; Round < 300; ++Round)
    {
        const float Radius = Random.FRandRange(1, 40);
        const float TargetRadius = Random.FRandRange(5, 60);
        const float HalfHeight = Random.RandBool() ? TargetRadius : TargetRadius + Random.FRandRange(0, 150);
        const FTransform Target(FQuat(FRotator(Random.FRandRange(-90, 90), Random.FRandRange(-180, 180), 0)),
                                FVector(Random.FRandRange(-3000, 3000), Random.FRandRange(-3000, 3000), 0));
        FCollisionTestScene Swept;
        Swept.AddBody(FCollisionShape::MakeCapsule(TargetRadius, HalfHeight), Target);
        FCollisionTestScene Traced;
        Traced.AddBody(FCollisionShape::MakeCapsule(TargetRadius + Radius, HalfHeight + Radius), Target);

        const FVector Aim = Target.GetLocation() + RandomUnitVector(Random) * (HalfHeight + Radius);
        const FVector Start = Aim + RandomUnitVector(Random) * Random.FRandRange(HalfHeight + Radius + 10, 2000);
        const FVector End = Start + (Aim - Start) * 2.0f;
        FSceneHit SweepHit;
        FSceneHit TraceHit;
        const bool bSwept = Swept.Sweep(FCollisionShape::MakeSphere(Radius), Start, End, SweepHit);
        const bool bTraced = Traced.Trace(Start, End, TraceHit);
        // How squarely the trace meets the grown shape (or, when only the sweep touches it, the sweep the shape): a
        // sweep stops up to 0.005 short along the normal.
        const FVector Direction = (End - Start).GetSafeNormal();
        const float Squareness =
            bTraced ? -(TraceHit.Normal | Direction) : (bSwept ? -(SweepHit.Normal | Direction) : 1.0f);
        if (Squareness < 0.05f || TraceHit.bStartPenetrating)
        {
            continue; // grazing (the two may rightly disagree on whether they touch at all), or starting inside
        }
        ASSERT_EQ(bSwept, bTraced) << "round " << Round;
        if (bSwept)
        {
            ++NumHits;
            const float Short = TraceHit.Distance - SweepHit.Distance;
            EXPECT_GE(Short, -0.002f) << "round " << Round;
            EXPECT_LE(Short, 0.006f / Squareness + 0.002f) << "round " << Round;
            // The sweep stops that little way short, where the direction to the shape is a little different.
            ExpectVectorNear(SweepHit.Normal, TraceHit.Normal, 0.006f / Squareness / (TargetRadius + Radius) + 1e-4f);
        }
    }
    EXPECT_GT(NumHits, 150);
}

TEST(SweepTest, CapsuleSweepsAmongTurnedBoxesMakeNoEarlierContact)
{
    // Turned capsules swept past turned boxes: where a sweep stops the shapes touch, and at no earlier point of
    // the path do they overlap.
    FRandomStream Random(7);
    int32 NumHits = 0;
    for (int32 Round = 0; Round < 200; ++Round)
    {
        FCollisionTestScene World;
        const FRotator BoxTurn(Random.FRandRange(-90, 90), Random.FRandRange(-180, 180), Random.FRandRange(-180, 180));
        World.AddBox(FVector(0, 0, 0),
                     FVector(Random.FRandRange(5, 200), Random.FRandRange(5, 200), Random.FRandRange(5, 200)), BoxTurn);
        const FCollisionShape Capsule =
            FCollisionShape::MakeCapsule(Random.FRandRange(5, 50), Random.FRandRange(50, 120));
        const FQuat Rotation(FRotator(Random.FRandRange(-90, 90), Random.FRandRange(-180, 180), 0));
        const FVector Start = RandomUnitVector(Random) * 600.0f;
        const FVector End = RandomUnitVector(Random) * Random.FRandRange(0, 200) - Start * 0.5f;
        FSceneHit Hit;
        if (!World.Sweep(Capsule, Start, End, Hit, FCollisionQueryFilter(), Rotation))
        {
            continue;
        }
        ++NumHits;
        EXPECT_FALSE(Hit.bStartPenetrating);
        EXPECT_EQ(World.Overlaps(Capsule, FTransform(Rotation, Hit.Location), ECR_Block).Num(), 1) << "round " << Round;
        for (int32 Sample = 0; Sample < 50; ++Sample)
        {
            const FVector Earlier = FMath::Lerp(Start, Hit.Location, float(Sample) / 50.0f);
            ASSERT_TRUE(World.Overlaps(Capsule, FTransform(Rotation, Earlier), ECR_Block).IsEmpty())
                << "round " << Round << " sample " << Sample;
        }
    }
    EXPECT_GT(NumHits, 100);
}

TEST(SweepTest, CoveredBoundsTellWhetherAMovingBodyIsNear)
{
    // The bounds a sweep reports answer whether a moving body could change it as the sweep's own shape and ends
    // do: a moving capsule beside the path, beyond its end, ignored, or only overlapping; a sweep turned away for
    // a coordinate that is not a number covers nothing.
    FCollisionTestScene World;
    World.AddFloor();
    const FBodyId Near = World.AddCapsule(FVector(200, 60, 100), 30, 90);
    World.AddCapsule(FVector(200, -400, 100), 30, 90);
    const FBodyId Ghost = World.AddCapsule(FVector(-300, 0, 100), 30, 90);
    World.Scene.SetResponses(Ghost, FCollisionResponseContainer(ECR_Overlap));
    const FCollisionShape Capsule = FCollisionShape::MakeCapsule(30, 90);
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    struct FCase
    {
        const char* Name;
        FVector Start;
        FVector End;
        FCollisionQueryFilter Filter;
        bool bMeets;
    };
    const FCase Cases[] = {
        {"past the near body", FVector(0, 0, 100), FVector(400, 0, 100), FCollisionQueryFilter(), true},
        {"the near body ignored", FVector(0, 0, 100), FVector(400, 0, 100), IgnoringBody(Near), false},
        {"stopping short of it", FVector(0, 0, 100), FVector(100, 0, 100), FCollisionQueryFilter(), false},
        {"down to the floor", FVector(0, 0, 100), FVector(0, 0, 50), FCollisionQueryFilter(), false},
        {"through the overlap-only body", FVector(-100, 0, 100), FVector(-500, 0, 100), FCollisionQueryFilter(), false},
        {"from no place", FVector(NaN, 0, 100), FVector(400, 0, 100), FCollisionQueryFilter(), false},
    };
    for (const FCase& Case : Cases)
    {
        FSceneHit Hit;
        FBox Covered(FVector(1, 1, 1), FVector(2, 2, 2));
        World.Scene.Sweep(Capsule, FQuat::Identity, Case.Start, Case.End, ECC_Pawn, Case.Filter, Hit, &Covered);
        EXPECT_EQ(World.Scene.SweepMeetsMovingBodies(Covered, ECC_Pawn, Case.Filter), Case.bMeets) << Case.Name;
        EXPECT_EQ(
            World.Scene.SweepMeetsMovingBodies(Capsule, FQuat::Identity, Case.Start, Case.End, ECC_Pawn, Case.Filter),
            Case.bMeets)
            << Case.Name;
    }
}
