// One world frame of N enemies of the game's content (BP_Enemy: ATrelkEnemy with its capsule, meshes, weapon and
// aggro sphere of radius 1500, possessed by ATrelkEnemyAI) patrolling a level with walls, built as a level file
// is and played the way a level is. Each enemy has a 1000 x 1000 cell of its own with a wall piece and three
// patrol points, so the density stays the same as N grows and the cost per enemy should stay about flat. One cell
// in every five by five holds a player character (BP_MainCharacter, no controller): the enemies around it see it
// through their aggro spheres, trace for sight, chase it and shoot at it (the player is given health enough never
// to die, and every enemy reserve rounds enough never to run dry, so the frames stay alike).
#include "BenchGame.h"

#include "TrelkEnemy.h"
#include "TrelkEnemyAI.h"
#include "TrelkMainCharacter.h"
#include "TrelkWeapon.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace
{
constexpr float CellSize = 1000.0f;
constexpr float FrameTime = 1.0f / 60.0f;
// A character's capsule centre stands this high above the floor (half the content's capsule height, and a little).
constexpr float StandingHeight = 97.0f;
constexpr int32 WarmUpFrames = 120;

FJson Vector(float X, float Y, float Z)
{
    return FJson::array({X, Y, Z});
}

// The level of N enemy cells, as a level file holds it.
FJson MakeLevel(int32 NumEnemies)
{
    const int32 Columns = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(NumEnemies))));
    const int32 Rows = (NumEnemies + Columns - 1) / Columns;
    const float HalfX = 0.5f * CellSize * static_cast<float>(Columns);
    const float HalfY = 0.5f * CellSize * static_cast<float>(Rows);

    FJson Blocks = FJson::array();
    Blocks.push_back(
        {{"name", "Floor"}, {"location", Vector(0, 0, -20)}, {"extent", Vector(HalfX + 500, HalfY + 500, 20)}});
    FJson Actors = FJson::array();
    for (int32 Row = 0; Row < Rows; ++Row)
    {
        for (int32 Column = 0; Column < Columns; ++Column)
        {
            const int32 Cell = Row * Columns + Column;
            const float X = -HalfX + CellSize * (static_cast<float>(Column) + 0.5f);
            const float Y = -HalfY + CellSize * (static_cast<float>(Row) + 0.5f);
            const std::string Suffix = std::to_string(Cell);
            // A wall between the patrol and the cell's far side in half the cells, along the cell's edge in the
            // others: some players are seen, some are hidden.
            const bool bCrossWall = (Row + Column) % 2 == 0;
            Blocks.push_back({{"name", "Wall" + Suffix},
                              {"location", bCrossWall ? Vector(X, Y + 150, 150) : Vector(X + 430, Y, 150)},
                              {"extent", bCrossWall ? Vector(220, 15, 150) : Vector(15, 250, 150)}});
            if (Row % 5 == 2 && Column % 5 == 2)
            {
                Actors.push_back({{"class", "/Game/Blueprints/BP_MainCharacter"},
                                  {"name", "Player" + Suffix},
                                  {"location", Vector(X, Y + 380, StandingHeight)},
                                  {"rotation", Vector(0, -90, 0)}});
            }
            if (Cell >= NumEnemies)
            {
                continue;
            }
            const float Points[3][2] = {{-300, -250}, {300, -250}, {300, 50}};
            FJson PointNames = FJson::array();
            for (int32 Point = 0; Point < 3; ++Point)
            {
                const std::string Name = "Point" + Suffix + "_" + std::to_string(Point);
                Actors.push_back({{"class", "/Script/Engine.TargetPoint"},
                                  {"name", Name},
                                  {"location", Vector(X + Points[Point][0], Y + Points[Point][1], 0)}});
                PointNames.push_back(Name);
            }
            Actors.push_back({{"class", "/Game/Blueprints/BP_Enemy"},
                              {"name", "Enemy" + Suffix},
                              {"location", Vector(X - 300, Y - 250, StandingHeight)},
                              {"rotation", Vector(0, static_cast<float>((Cell * 37) % 360), 0)},
                              {"properties", {{"PatrolPoints", PointNames}}},
                              {"aiController", "/Script/Trelk.TrelkEnemyAI"}});
        }
    }
    return FJson{{"fileVersion", 1}, {"navigation", {{"cellSize", 50}}}, {"blocks", Blocks}, {"actors", Actors}};
}

// A played world of N enemies, warmed up.
class FEnemyArena
{
public:
    explicit FEnemyArena(int32 InNumEnemies) : NumEnemies(InNumEnemies)
    {
        BenchGame::StartEngine();
        BenchGame::FQuietLog Quiet;
        FLoadedLevel Loaded;
        FString Error;
        if (!FLevelLoader::LoadJson(MakeLevel(NumEnemies), TEXT("the benchmark's level"), Loaded, Error))
        {
            std::fprintf(stderr, "game_bench: %s\n", TCHAR_TO_UTF8(*Error));
            std::exit(1);
        }
        World = Loaded.World;
        World->BeginPlay();
        for (AActor* Actor : World->GetActors())
        {
            if (ATrelkMainCharacter* Player = Cast<ATrelkMainCharacter>(Actor))
            {
                Player->health = 1.0e9f;
            }
            else if (ATrelkEnemy* Enemy = Cast<ATrelkEnemy>(Actor); Enemy && Enemy->CurrentWeapon)
            {
                Enemy->CurrentWeapon->WeaponConfig.ActualAmmo = 100000000;
            }
        }
        for (int32 Frame = 0; Frame < WarmUpFrames; ++Frame)
        {
            World->Tick(FrameTime);
        }
    }
    ~FEnemyArena()
    {
        World->DestroyWorld();
        CollectGarbage();
    }
    FEnemyArena(const FEnemyArena&) = delete;
    FEnemyArena& operator=(const FEnemyArena&) = delete;

    void Tick() { World->Tick(FrameTime); }
    int32 GetNumEnemies() const { return NumEnemies; }
    int32 CountActors() const { return World->GetActors().Num(); }
    // The enemies whose controller has a target this frame.
    int32 CountTargeting() const
    {
        int32 Count = 0;
        for (AActor* Actor : World->GetActors())
        {
            const ATrelkEnemyAI* Controller = Cast<ATrelkEnemyAI>(Actor);
            Count += Controller && Controller->GetTarget() ? 1 : 0;
        }
        return Count;
    }

private:
    int32 NumEnemies;
    UWorld* World = nullptr;
};

// One arena at a time, kept across the benchmark's runs of the same N (a large one takes a while to build).
FEnemyArena& GetArena(int32 NumEnemies)
{
    static std::unique_ptr<FEnemyArena> Arena;
    if (!Arena || Arena->GetNumEnemies() != NumEnemies)
    {
        Arena.reset();
        Arena = std::make_unique<FEnemyArena>(NumEnemies);
    }
    return *Arena;
}

void BM_EnemyFrame(benchmark::State& State)
{
    FEnemyArena& Arena = GetArena(static_cast<int32>(State.range(0)));
    BenchGame::FQuietLog Quiet;
    for (auto _ : State)
    {
        Arena.Tick();
    }
    State.counters["enemies"] = static_cast<double>(Arena.GetNumEnemies());
    State.counters["actors"] = static_cast<double>(Arena.CountActors());
    State.counters["targeting"] = static_cast<double>(Arena.CountTargeting());
    // Seconds per enemy per frame.
    State.counters["per_enemy"] =
        benchmark::Counter(static_cast<double>(Arena.GetNumEnemies()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Frames differ a lot (enemies walk, pause, reload and shoot in waves), so each figure is the mean of ten seconds of
// play.
BENCHMARK(BM_EnemyFrame)->Arg(10)->Arg(100)->Arg(1000)->Iterations(600)->Unit(benchmark::kMillisecond);
} // namespace
