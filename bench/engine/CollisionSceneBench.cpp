// Collision scene speed: a frame of moving characters and projectiles among static geometry, and short traces.
#include "Core.h"
#include "Math/RandomStream.h"
#include "Physics/CollisionScene.h"

#include <benchmark/benchmark.h>

namespace
{
FBodyId AddStaticBox(FCollisionScene& Scene, const FVector& Center, const FVector& HalfExtent, float Yaw)
{
    FBodyDesc Desc;
    Desc.Shape = FCollisionShape::MakeBox(HalfExtent);
    Desc.Transform = FTransform(FRotator(0, Yaw, 0), Center);
    Desc.bStatic = true;
    return Scene.AddBody(Desc);
}

// A square level Side units wide: a floor, and crates and wall pieces scattered over it.
void BuildLevel(FCollisionScene& Scene, float Side, int32 NumBoxes, FRandomStream& Random)
{
    AddStaticBox(Scene, FVector(0, 0, -10), FVector(Side * 0.5f, Side * 0.5f, 10), 0);
    for (int32 I = 0; I < NumBoxes; ++I)
    {
        const bool bWall = Random.FRand() < 0.3f;
        const FVector HalfExtent =
            bWall ? FVector(Random.FRandRange(100, 400), 10, 150)
                  : FVector(Random.FRandRange(10, 60), Random.FRandRange(10, 60), Random.FRandRange(10, 60));
        const FVector Center(Random.FRandRange(-0.5f, 0.5f) * Side, Random.FRandRange(-0.5f, 0.5f) * Side,
                             HalfExtent.Z + (bWall ? 0.0f : Random.FRandRange(0, 300)));
        AddStaticBox(Scene, Center, HalfExtent, Random.FRand() < 0.5f ? 0.0f : Random.FRandRange(0, 180));
    }
}

struct FMover
{
    FBodyId Body = InvalidBodyId;
    FCollisionShape Shape;
    FVector Location;
    FVector Velocity;
};

// One frame of N moving bodies (half running capsules, half fast spheres) among static boxes: each sweeps along
// its velocity, stops and bounces at what it hits, and is moved there. The level grows with N so that the
// density stays the same; the cost per body should stay flat.
void BM_MovingBodiesFrame(benchmark::State& State)
{
    const int32 NumMovers = int32(State.range(0));
    const float Side = FMath::Sqrt(float(NumMovers)) * 300.0f;
    FRandomStream Random(42);
    FCollisionScene Scene;
    BuildLevel(Scene, Side, NumMovers / 2, Random);
    TArray<FMover> Movers;
    for (int32 I = 0; I < NumMovers; ++I)
    {
        FMover& Mover = Movers.Emplace_GetRef();
        const bool bCapsule = I % 2 == 0;
        Mover.Shape = bCapsule ? FCollisionShape::MakeCapsule(40, 90) : FCollisionShape::MakeSphere(2);
        Mover.Location = FVector(Random.FRandRange(-0.5f, 0.5f) * Side, Random.FRandRange(-0.5f, 0.5f) * Side,
                                 bCapsule ? 90.5f : Random.FRandRange(20, 400));
        const float Heading = Random.FRandRange(0, 2 * PI);
        const float Speed = bCapsule ? 600.0f : 3000.0f;
        Mover.Velocity = FVector(FMath::Cos(Heading), FMath::Sin(Heading), 0) * Speed;
        FBodyDesc Desc;
        Desc.Shape = Mover.Shape;
        Desc.Transform = FTransform(Mover.Location);
        Desc.ObjectType = bCapsule ? ECC_Pawn : ECC_WorldDynamic;
        Mover.Body = Scene.AddBody(Desc);
    }
    const float DeltaTime = 1.0f / 60.0f;
    FCollisionQueryFilter Filter;
    Filter.IgnoredBodies.Add(InvalidBodyId);
    int64 NumHits = 0;
    for (auto _ : State)
    {
        for (FMover& Mover : Movers)
        {
            Filter.IgnoredBodies[0] = Mover.Body;
            const FVector End = Mover.Location + Mover.Velocity * DeltaTime;
            FSceneHit Hit;
            if (Scene.Sweep(Mover.Shape, FQuat::Identity, Mover.Location, End, ECC_Pawn, Filter, Hit))
            {
                ++NumHits;
                Mover.Location = Hit.Location;
                Mover.Velocity = Mover.Velocity - Hit.Normal * (2.0f * (Mover.Velocity | Hit.Normal));
                Mover.Velocity.Z = 0.0f; // stay on the floor
                if (Hit.bStartPenetrating)
                {
                    Mover.Location += Hit.Normal * (Hit.PenetrationDepth + 0.01f);
                }
            }
            else
            {
                Mover.Location = End;
            }
            // Keep to the level.
            if (FMath::Abs(Mover.Location.X) > Side * 0.5f || FMath::Abs(Mover.Location.Y) > Side * 0.5f)
            {
                Mover.Velocity = -Mover.Velocity;
            }
            Scene.SetTransform(Mover.Body, FTransform(Mover.Location));
        }
    }
    State.counters["bodies"] = double(NumMovers);
    // Printed in seconds with an SI prefix (for example 450ns).
    State.counters["time_per_body"] = benchmark::Counter(
        double(NumMovers), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    State.counters["hits_per_frame"] = double(NumHits) / double(State.iterations());
}
BENCHMARK(BM_MovingBodiesFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Short traces (100 to 300 units, mostly level, like sight and surface checks) through a square level of the
// given side holding the given number of static boxes. 1,000 in 6,400 and 25,000 in 32,000 are equally dense
// (the cost should not grow with the count); 25,000 in 16,000 is four times as crowded.
void BM_ShortTraces(benchmark::State& State)
{
    const int32 NumBoxes = int32(State.range(0));
    const float Side = float(State.range(1));
    FRandomStream Random(7);
    FCollisionScene Scene;
    BuildLevel(Scene, Side, NumBoxes, Random);
    struct FTrace
    {
        FVector Start;
        FVector End;
    };
    TArray<FTrace> Traces;
    for (int32 I = 0; I < 4096; ++I)
    {
        const FVector Start(Random.FRandRange(-0.5f, 0.5f) * Side, Random.FRandRange(-0.5f, 0.5f) * Side,
                            Random.FRandRange(20, 300));
        const float Heading = Random.FRandRange(0, 2 * PI);
        const FVector Direction =
            FVector(FMath::Cos(Heading), FMath::Sin(Heading), Random.FRandRange(-0.3f, 0.3f)).GetSafeNormal();
        Traces.Add({Start, Start + Direction * Random.FRandRange(100, 300)});
    }
    const FCollisionQueryFilter Filter;
    int64 NumHits = 0;
    int32 Next = 0;
    for (auto _ : State)
    {
        const FTrace& Trace = Traces[Next];
        Next = (Next + 1) & 4095;
        FSceneHit Hit;
        NumHits += Scene.LineTrace(Trace.Start, Trace.End, ECC_Visibility, Filter, Hit) ? 1 : 0;
    }
    State.counters["traces_per_s"] = benchmark::Counter(double(State.iterations()), benchmark::Counter::kIsRate);
    State.counters["hit_fraction"] = double(NumHits) / double(State.iterations());
}
BENCHMARK(BM_ShortTraces)
    ->ArgNames({"boxes", "side"})
    ->Args({1000, 6400})
    ->Args({25000, 32000})
    ->Args({25000, 16000})
    ->Unit(benchmark::kNanosecond);

// The overlap test a moving character makes after each move, among pickups, other characters and geometry.
void BM_CapsuleOverlap(benchmark::State& State)
{
    FRandomStream Random(9);
    FCollisionScene Scene;
    const float Side = 8000.0f;
    BuildLevel(Scene, Side, 2000, Random);
    for (int32 I = 0; I < 500; ++I)
    {
        FBodyDesc Desc;
        Desc.Shape = I % 2 == 0 ? FCollisionShape::MakeSphere(20) : FCollisionShape::MakeCapsule(40, 90);
        Desc.Transform =
            FTransform(FVector(Random.FRandRange(-0.5f, 0.5f) * Side, Random.FRandRange(-0.5f, 0.5f) * Side, 90));
        Scene.AddBody(Desc);
    }
    TArray<FVector> Spots;
    for (int32 I = 0; I < 1024; ++I)
    {
        Spots.Add(FVector(Random.FRandRange(-0.5f, 0.5f) * Side, Random.FRandRange(-0.5f, 0.5f) * Side, 90.5f));
    }
    const FCollisionShape Capsule = FCollisionShape::MakeCapsule(40, 90);
    const FCollisionQueryFilter Filter;
    TArray<FBodyId> Bodies;
    int32 Next = 0;
    for (auto _ : State)
    {
        Scene.Overlap(Capsule, FTransform(Spots[Next]), ECC_Pawn, Filter, ECR_Overlap, Bodies);
        Next = (Next + 1) & 1023;
        benchmark::DoNotOptimize(Bodies.Num());
    }
    State.counters["overlaps_per_s"] = benchmark::Counter(double(State.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CapsuleOverlap)->Unit(benchmark::kNanosecond);
} // namespace
