#include "CollisionTestScene.h"

namespace
{
struct FPairCase
{
    const char* Name;
    FCollisionShape ShapeA;
    FTransform TransformA;
    FCollisionShape ShapeB;
    // B is placed at each of these: first just apart (a gap of 0.1), then just overlapping (0.1 deep).
    FTransform Apart;
    FTransform Overlapping;
};

constexpr float Root2 = 1.41421356f;
constexpr float Root3 = 1.73205081f;

FTransform At(float X, float Y, float Z, const FRotator& Rotation = FRotator(0, 0, 0))
{
    return FTransform(Rotation, FVector(X, Y, Z));
}
} // namespace

TEST(OverlapTest, EveryPairOfShapesTouchesExactlyWhenItShould)
{
    const FCollisionShape Sphere = FCollisionShape::MakeSphere(10);
    const FCollisionShape Ball = FCollisionShape::MakeSphere(20);
    // Radius 20, segment from z = -30 to 30.
    const FCollisionShape Capsule = FCollisionShape::MakeCapsule(20, 50);
    // As short as it is wide: a segment of length zero, a sphere of radius 20 in all but name.
    const FCollisionShape RoundCapsule = FCollisionShape::MakeCapsule(20, 20);
    const FCollisionShape Block = FCollisionShape::MakeBox(FVector(50, 50, 50));
    const FCollisionShape Cube = FCollisionShape::MakeBox(FVector(10, 10, 10));
    const FRotator Lying(90, 0, 0); // a capsule pitched 90 degrees lies along X
    const FRotator Turned(0, 45, 0);
    // Distances worked out by hand: touching at the sum of the reaches, then 0.1 either side.
    const FPairCase Cases[] = {
        {"sphere sphere", Ball, At(0, 0, 0), Sphere, At(30.1f, 0, 0), At(29.9f, 0, 0)},
        {"sphere capsule side", Capsule, At(0, 0, 0), Sphere, At(30.1f, 0, 10), At(29.9f, 0, 10)},
        {"sphere capsule cap", Capsule, At(0, 0, 0), Sphere, At(0, 0, 60.1f), At(0, 0, 59.9f)},
        // Off the ends at 45 degrees, where the bounds meet and only the nearest end of the segment decides.
        {"sphere capsule bottom cap edge", Capsule, At(0, 0, 0), Sphere, At(30.1f / Root2, 0, -30 - 30.1f / Root2),
         At(29.9f / Root2, 0, -30 - 29.9f / Root2)},
        {"sphere capsule top cap edge", Capsule, At(0, 0, 0), Sphere, At(0, 30.1f / Root2, 30 + 30.1f / Root2),
         At(0, 29.9f / Root2, 30 + 29.9f / Root2)},
        {"sphere lying capsule side", Capsule, At(0, 0, 0, Lying), Sphere, At(-15, 0, 30.1f), At(-15, 0, 29.9f)},
        {"sphere lying capsule end", Capsule, At(0, 0, 0, Lying), Sphere, At(-60.1f, 0, 0), At(-59.9f, 0, 0)},
        {"sphere round capsule", RoundCapsule, At(0, 0, 0), Sphere, At(30.1f / Root2, 30.1f / Root2, 0),
         At(29.9f / Root2, 29.9f / Root2, 0)},
        {"round capsule capsule", Capsule, At(0, 0, 0), RoundCapsule, At(0, 40.1f, -20), At(0, 39.9f, -20)},
        {"sphere box face", Block, At(0, 0, 0), Sphere, At(60.1f, 0, 0), At(59.9f, 0, 0)},
        {"sphere box corner", Block, At(0, 0, 0), Sphere,
         At(50 + 10.1f / Root3, 50 + 10.1f / Root3, 50 + 10.1f / Root3),
         At(50 + 9.9f / Root3, 50 + 9.9f / Root3, 50 + 9.9f / Root3)},
        {"sphere inside box", Block, At(0, 0, 0), Sphere, At(500, 0, 0), At(5, 5, 5)},
        {"capsule capsule parallel", Capsule, At(0, 0, 0), Capsule, At(40.1f, 0, 0), At(39.9f, 0, 0)},
        {"capsule capsule crossed", Capsule, At(0, 0, 0), Capsule, At(0, 0, 70.1f, Lying), At(0, 0, 69.9f, Lying)},
        {"capsule box face", Block, At(0, 0, 0), Capsule, At(70.1f, 0, 0), At(69.9f, 0, 0)},
        // Lying along X over the box's top edge along X: the axis is 20 from the edge at 45 degrees.
        {"capsule box edge", Block, At(0, 0, 0), Capsule,
         At(0, 50 + (20 + 0.1f) / Root2, 50 + (20 + 0.1f) / Root2, Lying),
         At(0, 50 + (20 - 0.1f) / Root2, 50 + (20 - 0.1f) / Root2, Lying)},
        // Turned 45 degrees the box's vertical edge reaches 50 * sqrt(2) along X.
        {"capsule turned box", Block, At(0, 0, 0, Turned), Capsule, At(50 * Root2 + 20.1f, 0, 0),
         At(50 * Root2 + 19.9f, 0, 0)},
        {"capsule through box", Block, At(0, 0, 0), Capsule, At(0, 0, 500), At(0, 0, 0, Lying)},
        {"box box face", Block, At(0, 0, 0), Cube, At(60.1f, 0, 0), At(59.9f, 0, 0)},
        {"box box turned edge", Block, At(0, 0, 0), Cube, At(50 + 10 * Root2 + 0.1f, 0, 0, Turned),
         At(50 + 10 * Root2 - 0.1f, 0, 0, Turned)},
        {"box box corner to corner", Block, At(0, 0, 0), Cube, At(60.1f, 60.1f, 60.1f), At(59.9f, 59.9f, 59.9f)},
        {"box box inside", Block, At(0, 0, 0), Cube, At(0, 200, 0), At(0, 0, 0, Turned)},
    };
    for (const FPairCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FCollisionTestScene World;
        const FBodyId A = World.AddBody(Case.ShapeA, Case.TransformA);
        const FBodyId B = World.AddBody(Case.ShapeB, Case.Apart, false);
        EXPECT_FALSE(World.Scene.BodiesOverlap(A, B));
        EXPECT_FALSE(World.Scene.BodiesOverlap(B, A));
        EXPECT_TRUE(World.Overlaps(Case.ShapeB, Case.Apart, ECR_Overlap, IgnoringBody(B)).IsEmpty());
        World.Scene.SetTransform(B, Case.Overlapping);
        EXPECT_TRUE(World.Scene.BodiesOverlap(A, B));
        EXPECT_TRUE(World.Scene.BodiesOverlap(B, A));
        EXPECT_EQ(World.Overlaps(Case.ShapeB, Case.Overlapping, ECR_Overlap, IgnoringBody(B)), TArray<FBodyId>{A});
    }
}

TEST(OverlapTest, QueriesFilterByResponseAndListBodiesInIdOrder)
{
    FCollisionTestScene World;
    const FBodyId Floor = World.AddFloor(0.0f);
    const FBodyId Pickup = World.AddSphere(FVector(0, 0, 50), 20, false);
    const FBodyId Trigger = World.AddSphere(FVector(100, 0, 0), 1500, false);
    const FBodyId Wall = World.AddBox(FVector(50, 0, 100), FVector(10, 100, 100));
    World.AddBox(FVector(900, 0, 100), FVector(10, 100, 100)); // out of reach
    const FBodyId Ghost = World.AddSphere(FVector(0, 0, 90), 10, false);
    World.Scene.SetResponses(Pickup, FCollisionResponseContainer(ECR_Overlap));
    World.Scene.SetResponses(Trigger, FCollisionResponseContainer(ECR_Overlap));
    World.Scene.SetCollisionEnabled(Ghost, ECollisionEnabled::NoCollision);

    // A character standing on the floor, in the pickup, against the wall, inside the trigger.
    const FCollisionShape Capsule = FCollisionShape::MakeCapsule(40, 90);
    const FTransform Standing(FVector(0, 0, 90));
    EXPECT_EQ(World.Overlaps(Capsule, Standing, ECR_Overlap), (TArray<FBodyId>{Floor, Pickup, Trigger, Wall}));
    EXPECT_EQ(World.Overlaps(Capsule, Standing, ECR_Ignore), (TArray<FBodyId>{Floor, Pickup, Trigger, Wall}));
    EXPECT_EQ(World.Overlaps(Capsule, Standing, ECR_Block), (TArray<FBodyId>{Floor, Wall}));

    FCollisionQueryFilter Filter;
    Filter.IgnoredBodies.Add(Trigger);
    Filter.IgnoredOwnerIds.Add(World.Scene.GetBody(Wall).OwnerId + 1); // nobody's
    Filter.QuerierResponses.SetResponse(ECC_WorldStatic, ECR_Overlap);
    EXPECT_EQ(World.Overlaps(Capsule, Standing, ECR_Overlap, Filter), (TArray<FBodyId>{Floor, Pickup, Wall}));
    EXPECT_EQ(World.Overlaps(Capsule, Standing, ECR_Block, Filter), TArray<FBodyId>{});

    // The out-parameter is emptied before it is filled.
    TArray<FBodyId> Bodies{12345};
    World.Scene.Overlap(FCollisionShape::MakeSphere(1), FTransform(FVector(5000, 0, 500)), ECC_Pawn,
                        FCollisionQueryFilter(), ECR_Overlap, Bodies);
    EXPECT_TRUE(Bodies.IsEmpty());
}
