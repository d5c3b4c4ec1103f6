// The cost of one world frame with N characters walking and N projectiles flying among walls, per moving object.
// Each object has a 400 x 400 cell of its own with a wall segment in it, so the density stays the same as N
// grows and the cost per object should stay about flat. The characters turn slowly and slide along the walls;
// the projectiles (3000 units/s, no gravity) bounce off them for ever.
#include "Engine.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
constexpr float CellSize = 400.0f;
constexpr float FrameTime = 1.0f / 60.0f;

void StartObjectSystem()
{
    // The static's initialiser runs once per process, however many arenas the benchmark runs
    // create.
    static const bool bStarted = []
    {
        ProcessNewlyLoadedUObjects();
        return true;
    }();
    (void)bStarted;
}

// Takes half sizes: an extent of (5, 100, 100) makes a wall 10 thick, 200 long and 200 high. Each
// box gets a mesh object of its own, because the size is stored in the mesh.
AStaticMeshActor* SpawnBox(UWorld* World, const FVector& Center, const FVector& HalfExtent)
{
    FActorSpawnParameters Parameters;
    Parameters.bNoCollisionFail = true;
    AStaticMeshActor* Box = Cast<AStaticMeshActor>(
        World->SpawnActor(AStaticMeshActor::StaticClass(), &Center, &FRotator::ZeroRotator, Parameters));
    UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
    Mesh->BoundsExtent = HalfExtent;
    Box->GetStaticMeshComponent()->SetStaticMesh(Mesh);
    return Box;
}

// Owns a world from construction to destruction. The constructor fills it and runs it in, after
// which each Tick plays one frame, so a benchmark loop times nothing but frames.
class FMovementArena
{
public:
    explicit FMovementArena(int32 Count)
    {
        StartObjectSystem();
        World = UWorld::CreateWorld();
        World->BeginPlay();
        // The smallest square grid with room for Count cells: 10 objects need a side of 4, which
        // gives an Extent of 800, and 1000 need 32, which gives 6400.
        const int32 Side = static_cast<int32>(std::ceil(std::sqrt(static_cast<double>(Count))));
        const float Extent = 0.5f * CellSize * static_cast<float>(Side);
        // The centre lies 50 down with a half height of 50, so the floor's top is at 0. The extra
        // 100 on each side carries the border walls.
        SpawnBox(World, FVector(0.0f, 0.0f, -50.0f), FVector(Extent + 100.0f, Extent + 100.0f, 50.0f));
        // Four border walls, 10 thick, with their inner faces exactly on the grid's edge. They
        // keep the projectiles in, which would otherwise fly off and stop meeting anything.
        for (const float Sign : {-1.0f, 1.0f})
        {
            SpawnBox(World, FVector(Sign * (Extent + 5.0f), 0.0f, 100.0f), FVector(5.0f, Extent, 100.0f));
            SpawnBox(World, FVector(0.0f, Sign * (Extent + 5.0f), 100.0f), FVector(Extent, 5.0f, 100.0f));
        }
        FActorSpawnParameters Parameters;
        Parameters.bNoCollisionFail = true;
        for (int32 I = 0; I < Count; ++I)
        {
            // The centre of cell I, filled row by row. With a side of 4, cell 5 is column 1 of row
            // 1, so both coordinates are -800 + 400 * 1.5 = -200.
            const FVector Cell(-Extent + CellSize * (static_cast<float>(I % Side) + 0.5f),
                               -Extent + CellSize * (static_cast<float>(I / Side) + 0.5f), 0.0f);
            // Walls alternate in direction, so objects meet faces along both axes.
            const bool bAcross = (I % 2) == 0;
            SpawnBox(World, Cell + FVector(0.0f, 0.0f, 100.0f),
                     bAcross ? FVector(5.0f, 100.0f, 100.0f) : FVector(100.0f, 5.0f, 100.0f));

            // The wall reaches at most 100 from the cell's centre, so the offsets of 120 here and
            // for the projectile start both outside it.
            const FVector Feet = Cell + FVector(-120.0f, -120.0f, 90.15f);
            ACharacter* Character = Cast<ACharacter>(
                World->SpawnActor(ACharacter::StaticClass(), &Feet, &FRotator::ZeroRotator, Parameters));
            Character->GetCharacterMovement()->MaxWalkSpeed = 450.0f;
            Characters.Add(Character);

            // Steps of 2.4 radians, about 137.5 degrees, send neighbouring projectiles in
            // well-spread directions, yet the same ones in every run.
            SpawnProjectile(Cell + FVector(120.0f, -120.0f, 50.0f), static_cast<float>(I) * 2.4f);
        }
        // One second of game time is played before anything is timed, which keeps first-frame work
        // out of the figures. The loop's counter hides the member Frame, which Tick advances
        // itself, so timing starts with the member at 60.
        for (int32 Frame = 0; Frame < 60; ++Frame)
        {
            Tick();
        }
    }
    ~FMovementArena()
    {
        // The world has to be torn down before the collection, so that its objects can be freed
        // and do not burden the next, larger arena.
        World->DestroyWorld();
        CollectGarbage();
    }

    void Tick()
    {
        for (int32 I = 0; I < Characters.Num(); ++I)
        {
            // Each heading turns by 0.01 radians a frame, a full circle in about 628 frames. The
            // input is given anew before every world tick, since movement uses it up.
            const float Angle = static_cast<float>(I) * 2.4f + static_cast<float>(Frame) * 0.01f;
            Characters[I]->AddMovementInput(FVector(std::cos(Angle), std::sin(Angle), 0.0f), 1.0f, true);
        }
        World->Tick(FrameTime);
        ++Frame;
    }

private:
    void SpawnProjectile(const FVector& Location, float Angle)
    {
        // A plain AActor has no root component to hold Location, so the sphere is made the root
        // and placed there itself.
        AActor* Projectile = World->SpawnActor(AActor::StaticClass(), &Location, &FRotator::ZeroRotator);
        USphereComponent* Sphere = NewObject<USphereComponent>(Projectile);
        Sphere->SphereRadius = 2.0f;
        Sphere->SetCollisionProfileName(FName(TEXT("Projectile")));
        Projectile->SetRootComponent(Sphere);
        Sphere->SetWorldLocation(Location);
        Sphere->RegisterComponent();
        UProjectileMovementComponent* Movement = NewObject<UProjectileMovementComponent>(Projectile);
        Movement->UpdatedComponent = Sphere;
        Movement->bShouldBounce = true;
        // Full bounciness without friction or gravity keeps the speed at 3000 after any number of
        // bounces, so the load does not fade as the benchmark runs on.
        Movement->Bounciness = 1.0f;
        Movement->Friction = 0.0f;
        Movement->ProjectileGravityScale = 0.0f;
        Movement->RegisterComponent();
        Movement->Velocity = FVector(std::cos(Angle), std::sin(Angle), 0.0f) * 3000.0f;
    }

    UWorld* World = nullptr;
    TArray<ACharacter*> Characters;
    int32 Frame = 0;
};

void BM_MovementFrame(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    FMovementArena Arena(Count);
    for (auto _ : State)
    {
        Arena.Tick();
    }
    // Seconds per moving object (characters and projectiles) per frame.
    State.counters["per_object"] = benchmark::Counter(
        static_cast<double>(2 * Count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The argument counts cells, each with two moving objects: at 1000, a frame of 4 ms is shown as 2
// microseconds per object.
BENCHMARK(BM_MovementFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
} // namespace
