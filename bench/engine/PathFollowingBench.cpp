// The cost of one world frame with N AI characters walking paths among walls, as enemies do: each repeats its move
// request every frame and is sent to a new random place when it arrives, so paths are found now and then and
// followed every frame (the characters' movement is part of the cost). Measured per frame.
#include "AIController.h"
#include "Engine.h"
#include "Engine/BlockingBox.h"
#include "Math/RandomStream.h"
#include "Navigation/NavigationGrid.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr float FrameTime = 1.0f / 60.0f;
constexpr float ArenaExtent = 2000.0f;

void StartObjectSystem()
{
    static const bool bStarted = []
    {
        ProcessNewlyLoadedUObjects();
        return true;
    }();
    (void)bStarted;
}

void AddBox(UWorld* World, const FVector& Center, const FVector& HalfExtent)
{
    FActorSpawnParameters Parameters;
    Parameters.bNoCollisionFail = true;
    Parameters.bDeferConstruction = true;
    ABlockingBox* Box =
        Cast<ABlockingBox>(World->SpawnActor(ABlockingBox::StaticClass(), &Center, &FRotator::ZeroRotator, Parameters));
    Box->BoxComponent->InitBoxExtent(HalfExtent);
    Box->FinishSpawning(FTransform(Center));
}

class FPathArena
{
public:
    explicit FPathArena(int32 Count) : Random(7)
    {
        StartObjectSystem();
        World = UWorld::CreateWorld();
        AddBox(World, FVector(0, 0, -10), FVector(ArenaExtent, ArenaExtent, 10));
        // A grid of walls, each with a gap, so most paths turn.
        for (int32 I = -3; I <= 3; ++I)
        {
            const float At = 500.0f * float(I);
            AddBox(World, FVector(At, -1000.0f, 150), FVector(10, 700, 150));
            AddBox(World, FVector(At, 1100.0f, 150), FVector(10, 600, 150));
        }
        FNavigationAgent Agent;
        Agent.Radius = 34.0f;
        Agent.HalfHeight = 88.0f;
        auto Grid = std::make_unique<FNavigationGrid>();
        Grid->Build(World->GetCollisionScene(), Agent);
        World->SetNavigationGrid(std::move(Grid));
        FActorSpawnParameters Parameters;
        Parameters.bNoCollisionFail = true;
        for (int32 I = 0; I < Count; ++I)
        {
            const FVector Start = RandomPlace() + FVector(0, 0, 90);
            ACharacter* Character = Cast<ACharacter>(
                World->SpawnActor(ACharacter::StaticClass(), &Start, &FRotator::ZeroRotator, Parameters));
            AAIController* Controller = Cast<AAIController>(
                World->SpawnActor(AAIController::StaticClass(), &Start, &FRotator::ZeroRotator, Parameters));
            Controller->Possess(Character);
            Controllers.push_back(Controller);
            Goals.push_back(RandomPlace());
        }
        World->BeginPlay();
    }
    ~FPathArena()
    {
        World->DestroyWorld();
        CollectGarbage();
    }

    // The behaviours' requests, then the frame.
    void Frame()
    {
        for (size_t I = 0; I < Controllers.size(); ++I)
        {
            if (Controllers[I]->MoveToLocation(Goals[I]) != EPathFollowingRequestResult::RequestSuccessful)
            {
                Goals[I] = RandomPlace();
            }
        }
        World->Tick(FrameTime);
    }

private:
    FVector RandomPlace() { return FVector(Random.FRandRange(-1800, 1800), Random.FRandRange(-1800, 1800), 0.0f); }

    FRandomStream Random;
    UWorld* World = nullptr;
    std::vector<AAIController*> Controllers;
    std::vector<FVector> Goals;
};

void BM_PathFollowingFrame(benchmark::State& State)
{
    FPathArena Arena(static_cast<int32>(State.range(0)));
    // Warm up: every agent has a path and the scratch space is grown.
    for (int32 I = 0; I < 30; ++I)
    {
        Arena.Frame();
    }
    for (auto _ : State)
    {
        Arena.Frame();
    }
    State.counters["agents"] = double(State.range(0));
}
BENCHMARK(BM_PathFollowingFrame)->ArgName("agents")->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
} // namespace
