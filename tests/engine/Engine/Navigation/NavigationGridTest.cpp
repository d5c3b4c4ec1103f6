#include "Core.h"
#include "Math/RandomStream.h"
#include "Navigation/NavigationGrid.h"
#include "Physics/CollisionScene.h"

#include <gtest/gtest.h>

namespace
{
// A level made of static boxes, and its navigation grid for a character of radius 42 and half-height 96.
class FNavTestLevel
{
public:
    FCollisionScene Scene;
    FNavigationGrid Grid;
    FNavigationAgent Agent;

    FBodyId AddBox(const FVector& Center, const FVector& HalfExtent, const FRotator& Rotation = FRotator(0, 0, 0))
    {
        FBodyDesc Desc;
        Desc.Shape = FCollisionShape::MakeBox(HalfExtent);
        Desc.Transform = FTransform(Rotation, Center);
        Desc.bStatic = true;
        return Scene.AddBody(Desc);
    }
    // A floor whose top is at Top over [MinX, MaxX] x [MinY, MaxY].
    FBodyId AddFloor(float MinX, float MinY, float MaxX, float MaxY, float Top = 0.0f)
    {
        return AddBox(FVector(0.5f * (MinX + MaxX), 0.5f * (MinY + MaxY), Top - 10.0f),
                      FVector(0.5f * (MaxX - MinX), 0.5f * (MaxY - MinY), 10.0f));
    }
    // A wall 20 thick and 300 high standing on the floor, from (X0, Y0) to (X1, Y1) along one axis.
    FBodyId AddWall(float X0, float Y0, float X1, float Y1)
    {
        return AddBox(FVector(0.5f * (X0 + X1), 0.5f * (Y0 + Y1), 150.0f),
                      FVector(FMath::Max(10.0f, 0.5f * FMath::Abs(X1 - X0)),
                              FMath::Max(10.0f, 0.5f * FMath::Abs(Y1 - Y0)), 150.0f));
    }
    void Build() { ASSERT_TRUE(Grid.Build(Scene, Agent)); }
    TArray<FVector> Path(const FVector& Start, const FVector& End)
    {
        TArray<FVector> Points;
        EXPECT_TRUE(Grid.FindPath(Start, End, Points)) << *Start.ToString() << " to " << *End.ToString();
        return Points;
    }
    // Every leg of the path is clear for a slightly slimmer agent: nothing blocks a capsule swept along it above
    // step height. (The grid keeps cell centres a radius from walls; a leg may pass up to half a cell closer.)
    void ExpectClear(const TArray<FVector>& Points)
    {
        const float Radius = Agent.Radius - 0.5f * Grid.GetCellSize() - 1.0f;
        const FCollisionShape Body = FCollisionShape::MakeCapsule(Radius, 60.0f);
        FCollisionQueryFilter Filter;
        Filter.bStaticOnly = true;
        for (int32 Leg = 0; Leg + 1 < Points.Num(); ++Leg)
        {
            const FVector Lift(0, 0, Agent.StepHeight + 62.0f);
            FSceneHit Hit;
            EXPECT_FALSE(
                Scene.Sweep(Body, FQuat::Identity, Points[Leg] + Lift, Points[Leg + 1] + Lift, ECC_Pawn, Filter, Hit))
                << "leg " << Leg << " from " << *Points[Leg].ToString() << " to " << *Points[Leg + 1].ToString();
        }
    }
};

float PathLength(const TArray<FVector>& Points)
{
    float Length = 0.0f;
    for (int32 I = 0; I + 1 < Points.Num(); ++I)
    {
        Length += FVector::Dist(Points[I], Points[I + 1]);
    }
    return Length;
}

void ExpectNear2D(const FVector& Actual, const FVector& Expected, float Tolerance)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << *Actual.ToString();
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << *Actual.ToString();
}
} // namespace

TEST(NavigationGridTest, OpenGroundIsOneStraightLeg)
{
    FNavTestLevel Level;
    Level.AddFloor(-1000, -1000, 1000, 1000);
    Level.Build();
    const TArray<FVector> Points = Level.Path(FVector(-700, -300, 96), FVector(650, 420, 96));
    ASSERT_EQ(Points.Num(), 2);
    EXPECT_EQ(Points[0], FVector(-700, -300, 0));
    EXPECT_EQ(Points[1], FVector(650, 420, 0));
}

TEST(NavigationGridTest, PathGoesRoundAWallThroughItsGap)
{
    FNavTestLevel Level;
    Level.AddFloor(-1000, -1000, 1000, 1000);
    Level.AddWall(0, -1000, 0, 600); // open from y = 600 to the level's edge at 1000
    Level.Build();
    const FVector Start(-500, 0, 96);
    const FVector Goal(500, 0, 96);
    const TArray<FVector> Points = Level.Path(Start, Goal);
    ASSERT_GE(Points.Num(), 3);
    ExpectNear2D(Points[0], Start, 1e-3f);
    ExpectNear2D(Points.Last(), Goal, 1e-3f);
    Level.ExpectClear(Points);
    // It turns past the wall's end, a radius or so clear of it.
    bool bPassesEnd = false;
    for (const FVector& Point : Points)
    {
        bPassesEnd |= FMath::Abs(Point.X) < 60.0f && Point.Y > 640.0f && Point.Y < 720.0f;
    }
    EXPECT_TRUE(bPassesEnd);
    // Nearly as short as the taut string round the wall's end (600 + 10 + 42 up, 500 across, each way).
    const float Taut = 2.0f * FMath::Sqrt(500.0f * 500.0f + 652.0f * 652.0f);
    EXPECT_LT(PathLength(Points), Taut * 1.06f);
    EXPECT_LE(Points.Num(), 5);
}

TEST(NavigationGridTest, UnreachableGoalsFailOrStopAtTheNearestReachablePoint)
{
    FNavTestLevel Level;
    Level.AddFloor(-1000, -1000, 0, 1000);
    Level.AddFloor(600, -1000, 1200, 1000); // an island beyond a 600-wide gap
    Level.AddWall(-500, -300, -500, 300);
    Level.Build();
    TArray<FVector> Points;

    // On the island: too far from any point the start can reach.
    EXPECT_FALSE(Level.Grid.FindPath(FVector(-800, 0, 96), FVector(900, 0, 96), Points));
    EXPECT_TRUE(Points.IsEmpty());
    // Off the grid, and from a start with no floor near it.
    EXPECT_FALSE(Level.Grid.FindPath(FVector(-800, 0, 96), FVector(-800, 5000, 96), Points));
    EXPECT_FALSE(Level.Grid.FindPath(FVector(300, 0, 96), FVector(-800, 0, 96), Points));
    EXPECT_TRUE(Points.IsEmpty());

    // Inside the wall: the path ends beside it, on a walkable point.
    ASSERT_TRUE(Level.Grid.FindPath(FVector(-800, 0, 96), FVector(-500, 0, 96), Points));
    const FVector& End = Points.Last();
    EXPECT_TRUE(Level.Grid.IsWalkable(End));
    EXPECT_NEAR(End.Y, 0.0f, 32.0f);
    EXPECT_GT(FMath::Abs(End.X + 500.0f), 10.0f + Level.Agent.Radius - 16.0f);
    EXPECT_LT(FMath::Abs(End.X + 500.0f), 10.0f + Level.Agent.Radius + 48.0f);
    Level.ExpectClear(Points);
    // Just over the gap's edge: the nearest reachable point is on this side.
    ASSERT_TRUE(Level.Grid.FindPath(FVector(-800, 0, 96), FVector(150, 200, 96), Points));
    EXPECT_LT(Points.Last().X, 0.0f);
    EXPECT_NEAR(Points.Last().Y, 200.0f, 32.0f);
}

TEST(NavigationGridTest, StepsAreClimbedAndLedgesAreNot)
{
    FNavTestLevel Level;
    Level.AddFloor(-1000, -1000, 1000, 1000);
    // A kerb 40 high (below the 45 step), a ledge 100 high without a way up, and stairs of 30 up to 90.
    Level.AddFloor(300, -700, 700, -300, 40.0f);
    Level.AddFloor(300, 300, 700, 700, 100.0f);
    Level.AddFloor(-700, 300, -300, 700, 90.0f);
    Level.AddFloor(-260, 300, -220, 700, 30.0f);
    Level.AddFloor(-300, 300, -260, 700, 60.0f);
    Level.Build();
    const FVector Start(0, 0, 96);

    const TArray<FVector> ToKerb = Level.Path(Start, FVector(500, -500, 40 + 96));
    EXPECT_EQ(ToKerb.Last(), FVector(500, -500, 40));

    const TArray<FVector> ToStairsTop = Level.Path(Start, FVector(-500, 500, 90 + 96));
    EXPECT_EQ(ToStairsTop.Last(), FVector(-500, 500, 90));
    EXPECT_GE(ToStairsTop.Num(), 2);

    // The ledge's top is walkable but not connected: the path stops at its foot.
    EXPECT_TRUE(Level.Grid.IsWalkable(FVector(500, 500, 100)));
    const TArray<FVector> ToLedge = Level.Path(Start, FVector(380, 380, 100 + 96));
    EXPECT_EQ(ToLedge.Last().Z, 0.0f);
    EXPECT_LT(FMath::Min(ToLedge.Last().X, ToLedge.Last().Y), 300.0f);
}

TEST(NavigationGridTest, WalkabilityKeepsARadiusFromWallsAndFindsEveryStorey)
{
    FNavTestLevel Level;
    Level.AddFloor(-1000, -1000, 1000, 1000);
    Level.AddWall(0, -1000, 0, 1000);
    // An upper storey 300 up: a slab from x = 200 to 800 on pillars.
    Level.AddFloor(200, -400, 800, 400, 300.0f);
    // A character standing about (moving bodies are not level geometry).
    FBodyDesc Character;
    Character.Shape = FCollisionShape::MakeCapsule(42, 96);
    Character.Transform = FTransform(FVector(-500, -500, 96));
    Level.Scene.AddBody(Character);
    Level.Build();
    const FNavigationGrid& Grid = Level.Grid;

    const struct
    {
        FVector Point;
        bool bWalkable;
    } Cases[] = {
        {FVector(-300, 0, 0), true},       // on the floor
        {FVector(-300, 0, 96), true},      // an agent's centre above it
        {FVector(-300, 0, -60), false},    // below the floor
        {FVector(-300, 0, 600), false},    // far above it
        {FVector(-40, 0, 0), false},       // 30 from the wall
        {FVector(-80, 0, 0), true},        // 70 from it
        {FVector(0, 0, 0), false},         // in the wall
        {FVector(-500, -500, 0), true},    // under the character
        {FVector(500, 0, 0), true},        // under the upper storey
        {FVector(500, 0, 300 + 96), true}, // on it
        {FVector(5000, 0, 0), false},      // off the grid
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Grid.IsWalkable(Case.Point), Case.bWalkable) << *Case.Point.ToString();
    }

    // Projection: a point inside the wall comes out beside it; an agent's centre comes down to the floor.
    FVector Projected;
    // (Cell centres lie at -1000 + 16 + 32k: the walkable ones nearest the wall are x = -56 and 72.)
    ASSERT_TRUE(Grid.ProjectPoint(FVector(9, 100, 96), Projected));
    EXPECT_TRUE(Grid.IsWalkable(Projected));
    EXPECT_EQ(Projected.X, 72.0f);
    EXPECT_NEAR(Projected.Y, 100.0f, 16.0f);
    ASSERT_TRUE(Grid.ProjectPoint(FVector(7, 100, 96), Projected));
    EXPECT_EQ(Projected.X, -56.0f);
    ASSERT_TRUE(Grid.ProjectPoint(FVector(-300, 7, 96), Projected));
    EXPECT_EQ(Projected, FVector(-300, 7, 0));
    ASSERT_TRUE(Grid.ProjectPoint(FVector(500, 0, 350), Projected));
    EXPECT_EQ(Projected.Z, 300.0f);
    EXPECT_FALSE(Grid.ProjectPoint(FVector(5000, 0, 0), Projected));

    // Under the upper storey, from one side to the other.
    const TArray<FVector> Under = Level.Path(FVector(150, -600, 96), FVector(850, 600, 96));
    for (const FVector& Point : Under)
    {
        EXPECT_EQ(Point.Z, 0.0f);
    }
    EXPECT_EQ(Under.Num(), 2);
}

TEST(NavigationGridTest, EveryCellKeepsARadiusFromAWallWhereverTheWallStands)
{
    // A wall 20 thick across a floor, moved a few units at a time past several columns in each direction: the
    // cells (centres at 16 + 32k) whose centre is within the agent's radius of it are not walkable, the others
    // are, whichever cells, rows or blocks of the grid the wall and the cells fall in.
    for (const bool bAlongY : {false, true})
    {
        for (float Wall = 200.0f; Wall < 560.0f; Wall += 13.0f)
        {
            FNavTestLevel Level;
            const FVector Across = bAlongY ? FVector(0, 1, 0) : FVector(1, 0, 0);
            const FVector Along = bAlongY ? FVector(1, 0, 0) : FVector(0, 1, 0);
            Level.AddFloor(0, 0, bAlongY ? 512 : 1024, bAlongY ? 1024 : 512);
            Level.AddBox(Across * (Wall + 10.0f) + Along * 256.0f + FVector(0, 0, 150),
                         Across * 10.0f + Along * 256.0f + FVector(0, 0, 150));
            Level.Build();
            for (float Center = 16.0f; Center < 1024.0f; Center += 32.0f)
            {
                const float Gap = FMath::Max(Wall - Center, Center - (Wall + 20.0f));
                if (FMath::Abs(Gap - Level.Agent.Radius) < 1.0f)
                {
                    continue; // too close to the limit to call
                }
                const FVector Point = Across * Center + Along * 240.0f;
                EXPECT_EQ(Level.Grid.IsWalkable(Point), Gap > Level.Agent.Radius)
                    << "wall at " << Wall << (bAlongY ? " along y" : " along x") << ", cell " << Center;
            }
        }
    }
}

TEST(NavigationGridTest, BodiesAboveTheBoundsGivenStillBlockTheAgent)
{
    // A beam from 100 to 150 over the floor, above the region the grid is told to cover (up to 50): the floors
    // are found below it, and the agent (192 tall) does not fit under it.
    FNavTestLevel Level;
    Level.AddFloor(0, 0, 1024, 512);
    Level.AddBox(FVector(450, 256, 125), FVector(50, 256, 25));
    FNavigationBuildSettings Settings;
    Settings.Bounds = FBox(FVector(0, 0, -20), FVector(1024, 512, 50));
    ASSERT_TRUE(Level.Grid.Build(Level.Scene, Level.Agent, Settings));
    for (float Center = 16.0f; Center < 1024.0f; Center += 32.0f)
    {
        const float Gap = FMath::Max(400.0f - Center, Center - 500.0f);
        EXPECT_EQ(Level.Grid.IsWalkable(FVector(Center, 240, 0)), Gap > Level.Agent.Radius) << "cell " << Center;
    }
}

TEST(NavigationGridTest, SameLevelSameQueriesSamePaths)
{
    auto BuildMaze = [](FNavTestLevel& Level)
    {
        FRandomStream Random(5);
        Level.AddFloor(-2000, -2000, 2000, 2000);
        for (int32 I = 0; I < 40; ++I)
        {
            const FVector Center(Random.FRandRange(-1800, 1800), Random.FRandRange(-1800, 1800), 150);
            Level.AddBox(Center, FVector(Random.FRandRange(20, 300), Random.FRandRange(10, 40), 150),
                         FRotator(0, Random.FRandRange(0, 180), 0));
        }
        Level.Build();
    };
    FNavTestLevel First;
    FNavTestLevel Second;
    BuildMaze(First);
    BuildMaze(Second);
    ASSERT_EQ(First.Grid.GetNumWalkableCells(), Second.Grid.GetNumWalkableCells());
    FRandomStream Random(6);
    int32 NumFound = 0;
    for (int32 Query = 0; Query < 50; ++Query)
    {
        const FVector Start(Random.FRandRange(-1900, 1900), Random.FRandRange(-1900, 1900), 96);
        const FVector End(Random.FRandRange(-1900, 1900), Random.FRandRange(-1900, 1900), 96);
        TArray<FVector> A;
        TArray<FVector> B;
        TArray<FVector> Again;
        const bool bFound = First.Grid.FindPath(Start, End, A);
        EXPECT_EQ(Second.Grid.FindPath(Start, End, B), bFound);
        First.Grid.FindPath(Start, End, Again);
        EXPECT_EQ(A, B);
        EXPECT_EQ(A, Again);
        if (bFound)
        {
            ++NumFound;
            First.ExpectClear(A);
        }
    }
    EXPECT_GT(NumFound, 30);
}

TEST(NavigationGridTest, BuildRefusesWhatItCannotCover)
{
    FNavTestLevel Empty;
    EXPECT_FALSE(Empty.Grid.Build(Empty.Scene, Empty.Agent));
    EXPECT_FALSE(Empty.Grid.IsBuilt());
    TArray<FVector> Points;
    EXPECT_FALSE(Empty.Grid.FindPath(FVector(0), FVector(100, 0, 0), Points));
    EXPECT_FALSE(Empty.Grid.IsWalkable(FVector(0)));

    FNavTestLevel Huge;
    Huge.AddFloor(-1.0e6f, -1.0e6f, 1.0e6f, 1.0e6f);
    EXPECT_FALSE(Huge.Grid.Build(Huge.Scene, Huge.Agent));
    FNavigationBuildSettings Bounded;
    Bounded.Bounds = FBox(FVector(-500, -500, -50), FVector(500, 500, 50));
    ASSERT_TRUE(Huge.Grid.Build(Huge.Scene, Huge.Agent, Bounded));
    EXPECT_TRUE(Huge.Grid.IsWalkable(FVector(0, 0, 0)));

    FNavigationBuildSettings NoCells;
    NoCells.CellSize = 0.0f;
    EXPECT_FALSE(Huge.Grid.Build(Huge.Scene, Huge.Agent, NoCells));
    EXPECT_FALSE(Huge.Grid.IsBuilt());
}
