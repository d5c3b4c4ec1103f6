// Navigation grid speed: building a 4000 x 4000 level, and path queries across it.
#include "Core.h"
#include "Math/RandomStream.h"
#include "Navigation/NavigationGrid.h"
#include "Physics/CollisionScene.h"

#include <benchmark/benchmark.h>

namespace
{
void AddStaticBox(FCollisionScene& Scene, const FVector& Center, const FVector& HalfExtent, float Yaw = 0.0f)
{
    FBodyDesc Desc;
    Desc.Shape = FCollisionShape::MakeBox(HalfExtent);
    Desc.Transform = FTransform(FRotator(0, Yaw, 0), Center);
    Desc.bStatic = true;
    Scene.AddBody(Desc);
}

// A 4000 x 4000 arena: a floor, rooms of walls with doorways, crates, raised platforms with steps up, and an
// upper walkway on pillars.
void BuildArena(FCollisionScene& Scene)
{
    // The fixed seed gives both benchmarks the same arena, so their figures belong together and
    // can be compared between runs.
    FRandomStream Random(11);
    AddStaticBox(Scene, FVector(0, 0, -10), FVector(2000, 2000, 10));
    for (int32 RoomX = 0; RoomX < 4; ++RoomX)
    {
        for (int32 RoomY = 0; RoomY < 4; ++RoomY)
        {
            // Two walls per room, each with a doorway 200 wide at a random place.
            const float X = -2000.0f + 1000.0f * float(RoomX);
            // Walls stand only on the two low sides of each room; the high sides come from the
            // next room's walls, so the arena's edges at +2000 stay open.
            const float Y = -2000.0f + 1000.0f * float(RoomY);
            // The doorway's centre along the 1000 long side. At 300 the wall pieces span 0 to 200
            // and 400 to 1000, leaving 200 between them. The range 150 to 850 keeps each piece at
            // least 50 long; beyond 100 or 900 a half extent would turn negative.
            const float Door = Random.FRandRange(150, 850);
            AddStaticBox(Scene, FVector(X + 0.5f * (Door - 100), Y, 150), FVector(0.5f * (Door - 100), 10, 150));
            AddStaticBox(Scene, FVector(X + 0.5f * (Door + 100 + 1000), Y, 150), FVector(0.5f * (900 - Door), 10, 150));
            const float Side = Random.FRandRange(150, 850);
            AddStaticBox(Scene, FVector(X, Y + 0.5f * (Side - 100), 150), FVector(10, 0.5f * (Side - 100), 150));
            AddStaticBox(Scene, FVector(X, Y + 0.5f * (Side + 100 + 1000), 150), FVector(10, 0.5f * (900 - Side), 150));
        }
    }
    for (int32 Crate = 0; Crate < 60; ++Crate)
    {
        // Half the edge length, so crates are 40 to 120 wide; the same value as the centre's
        // height rests them on the floor.
        const float Size = Random.FRandRange(20, 60);
        AddStaticBox(Scene, FVector(Random.FRandRange(-1900, 1900), Random.FRandRange(-1900, 1900), Size),
                     FVector(Size), Random.FRandRange(0, 90));
    }
    for (int32 Platform = 0; Platform < 6; ++Platform)
    {
        const FVector Center(Random.FRandRange(-1600, 1600), Random.FRandRange(-1600, 1600), 0);
        AddStaticBox(Scene, Center + FVector(0, 0, 50), FVector(150, 150, 30));  // 80 high
        // The step spans -230 to -150 from the centre in X, so it touches the platform's side and
        // splits the climb of 80 into two of 40.
        AddStaticBox(Scene, Center + FVector(-190, 0, 20), FVector(40, 80, 20)); // with a step 40 high
    }
    // A walkway 400 up along X, on pillars.
    AddStaticBox(Scene, FVector(0, 300, 390), FVector(1500, 100, 10));
    // Eight pillars, from -1400 to 1400. Each is 380 high and so ends exactly at the walkway's
    // underside.
    for (float X = -1400; X <= 1400; X += 400)
    {
        AddStaticBox(Scene, FVector(X, 300, 190), FVector(15, 15, 190));
    }
}

void BM_NavigationBuild(benchmark::State& State)
{
    // The scene is made once outside the loop, so only the grid's build is timed, over and over
    // into the same Grid.
    FCollisionScene Scene;
    BuildArena(Scene);
    FNavigationBuildSettings Settings;
    Settings.CellSize = float(State.range(0));
    FNavigationGrid Grid;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Grid.Build(Scene, FNavigationAgent(), Settings));
    }
    State.counters["walkable_cells"] = double(Grid.GetNumWalkableCells());
}
// The cell size drives the cost: 4000 units make 160 x 160 columns at 25 but only 80 x 80 at 50, a
// quarter as many.
BENCHMARK(BM_NavigationBuild)->ArgName("cell")->Arg(25)->Arg(32)->Arg(50)->Unit(benchmark::kMillisecond);

// Paths between random walkable points of the arena (most cross several rooms).
void BM_NavigationFindPath(benchmark::State& State)
{
    FCollisionScene Scene;
    BuildArena(Scene);
    FNavigationGrid Grid;
    Grid.Build(Scene, FNavigationAgent());
    FRandomStream Random(12);
    TArray<FVector> Points;
    // Draws again whenever a point cannot be projected, so the list ends up with exactly 256
    // entries, as the index mask of 255 below requires.
    while (Points.Num() < 256)
    {
        FVector Point;
        if (Grid.ProjectPoint(FVector(Random.FRandRange(-1950, 1950), Random.FRandRange(-1950, 1950), 96), Point))
        {
            // Raised by 96, the same height above the floor at which the projection was asked for.
            Points.Add(Point + FVector(0, 0, 96));
        }
    }
    TArray<FVector> Path;
    int32 Next = 0;
    int64 NumFound = 0;
    int64 NumPoints = 0;
    for (auto _ : State)
    {
        // The goal lies 97 entries further on, wrapping at 256: start 200 goes with (200 + 97) &
        // 255 = 41. The two indices can never be equal, so no query is from a point to itself.
        NumFound += Grid.FindPath(Points[Next], Points[(Next + 97) & 255], Path) ? 1 : 0;
        NumPoints += Path.Num();
        Next = (Next + 1) & 255;
    }
    State.counters["found_fraction"] = double(NumFound) / double(State.iterations());
    // The lower limit of 1 avoids a division by zero when no path was found.
    State.counters["points_per_path"] = double(NumPoints) / double(FMath::Max<int64>(NumFound, 1));
}
BENCHMARK(BM_NavigationFindPath)->Unit(benchmark::kMicrosecond);
} // namespace
