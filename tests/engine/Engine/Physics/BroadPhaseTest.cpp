// The broadphase must find exactly what testing every body would. A world of spheres and world-aligned boxes of
// every size (so bodies span one cell, many cells or sit in coarser grids) and of several object types, some of
// which only overlap, keeps changing: bodies move a little or jump far, change shape, type and responses, have
// their collision turned off and on, leave and arrive. After each round, overlaps (for any type, for one type, for
// blocking bodies only) and traces are checked against answers the test works out itself in double precision by
// looking at every body, and sweeps against the same sweep run on each body alone.
#include "CollisionTestScene.h"

#include <cmath>
#include <functional>
#include <iterator>

namespace
{
struct FReferenceBody
{
    FBodyId Id = InvalidBodyId;
    bool bBox = false;
    bool bStatic = false;
    FVector Center;
    FVector HalfExtent;  // boxes
    float Radius = 0.0f; // spheres
    ECollisionChannel ObjectType = ECC_WorldStatic;
    // Overlaps every channel instead of blocking it (a trigger): traces and sweeps pass through.
    bool bOverlapOnly = false;
    bool bQueryEnabled = true;

    bool Blocks() const { return bQueryEnabled && !bOverlapOnly; }

    FCollisionShape Shape() const
    {
        return bBox ? FCollisionShape::MakeBox(HalfExtent) : FCollisionShape::MakeSphere(Radius);
    }
};

struct FDouble3
{
    double X, Y, Z;
    explicit FDouble3(const FVector& V) : X(V.X), Y(V.Y), Z(V.Z) {}
    FDouble3(double InX, double InY, double InZ) : X(InX), Y(InY), Z(InZ) {}
    double operator[](int32 Axis) const { return Axis == 0 ? X : (Axis == 1 ? Y : Z); }
};

// Distance from a point to the body's surface, negative inside (spheres) or 0 inside (boxes).
double SignedGap(const FReferenceBody& Body, const FDouble3& P)
{
    if (!Body.bBox)
    {
        const double DX = P.X - Body.Center.X, DY = P.Y - Body.Center.Y, DZ = P.Z - Body.Center.Z;
        return std::sqrt(DX * DX + DY * DY + DZ * DZ) - Body.Radius;
    }
    double SumSq = 0.0;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        const double Outside = std::fabs(P[Axis] - Body.Center[Axis]) - Body.HalfExtent[Axis];
        SumSq += Outside > 0.0 ? Outside * Outside : 0.0;
    }
    return std::sqrt(SumSq);
}

// Where a ray (unit direction) first meets the body, or a negative value when it does not within Length.
double RayEntry(const FReferenceBody& Body, const FDouble3& O, const FDouble3& D, double Length)
{
    if (!Body.bBox)
    {
        const FDouble3 M(O.X - Body.Center.X, O.Y - Body.Center.Y, O.Z - Body.Center.Z);
        const double B = M.X * D.X + M.Y * D.Y + M.Z * D.Z;
        const double C = M.X * M.X + M.Y * M.Y + M.Z * M.Z - double(Body.Radius) * Body.Radius;
        if (C < 0.0)
        {
            return 0.0;
        }
        const double Disc = B * B - C;
        const double T = -B - std::sqrt(Disc > 0.0 ? Disc : 0.0);
        return (B < 0.0 && Disc >= 0.0 && T <= Length) ? T : -1.0;
    }
    double Enter = 0.0, Exit = Length;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        const double Low = Body.Center[Axis] - Body.HalfExtent[Axis] - O[Axis];
        const double High = Body.Center[Axis] + Body.HalfExtent[Axis] - O[Axis];
        if (std::fabs(D[Axis]) < 1e-12)
        {
            if (Low > 0.0 || High < 0.0)
            {
                return -1.0;
            }
            continue;
        }
        const double A = Low / D[Axis], B = High / D[Axis];
        Enter = std::fmax(Enter, std::fmin(A, B));
        Exit = std::fmin(Exit, std::fmax(A, B));
    }
    return Enter <= Exit ? Enter : -1.0;
}

class FChangingWorld
{
public:
    explicit FChangingWorld(uint64 Seed) : Random(Seed)
    {
        for (int32 I = 0; I < 400; ++I)
        {
            Add();
        }
    }

    void ChangeRound()
    {
        for (int32 I = 0; I < 150; ++I)
        {
            FReferenceBody& Body = Bodies[Random.RandRange(0, Bodies.Num() - 1)];
            Body.Center = Random.FRand() < 0.8f ? Body.Center + RandomUnitVector(Random) * Random.FRandRange(0, 300)
                                                : RandomLocation();
            World.Scene.SetTransform(Body.Id, FTransform(Body.Center));
        }
        for (int32 I = 0; I < 15; ++I)
        {
            FReferenceBody& Body = Bodies[Random.RandRange(0, Bodies.Num() - 1)];
            RandomizeSize(Body);
            World.Scene.SetShape(Body.Id, Body.Shape());
        }
        // Settings that refile a moving body: between the blocking and the overlap-only grids, between object
        // types, out of the broadphase and back.
        for (int32 I = 0; I < 15; ++I)
        {
            FReferenceBody& Body = Bodies[Random.RandRange(0, Bodies.Num() - 1)];
            switch (Random.RandRange(0, 2))
            {
                case 0:
                    Body.bOverlapOnly = !Body.bOverlapOnly;
                    World.Scene.SetResponses(Body.Id, ResponsesOf(Body));
                    break;
                case 1:
                    Body.ObjectType = RandomType();
                    World.Scene.SetObjectType(Body.Id, Body.ObjectType);
                    break;
                default:
                    Body.bQueryEnabled = !Body.bQueryEnabled;
                    World.Scene.SetCollisionEnabled(Body.Id, Body.bQueryEnabled ? ECollisionEnabled::QueryOnly
                                                                                : ECollisionEnabled::NoCollision);
                    break;
            }
        }
        for (int32 I = 0; I < 20; ++I)
        {
            const int32 Index = Random.RandRange(0, Bodies.Num() - 1);
            World.Scene.RemoveBody(Bodies[Index].Id);
            Bodies.RemoveAtSwap(Index);
        }
        for (int32 I = 0; I < 20; ++I)
        {
            Add();
        }
    }

    FVector RandomLocation()
    {
        return FVector(Random.FRandRange(-4000, 4000), Random.FRandRange(-4000, 4000), Random.FRandRange(-400, 400));
    }

    static constexpr ECollisionChannel Types[] = {ECC_WorldStatic, ECC_WorldDynamic, ECC_Pawn, ECC_PhysicsBody};

    FRandomStream Random;
    FCollisionTestScene World;
    TArray<FReferenceBody> Bodies;

private:
    ECollisionChannel RandomType() { return Types[Random.RandRange(0, int32(std::size(Types)) - 1)]; }
    static FCollisionResponseContainer ResponsesOf(const FReferenceBody& Body)
    {
        return FCollisionResponseContainer(Body.bOverlapOnly ? ECR_Overlap : ECR_Block);
    }
    void RandomizeSize(FReferenceBody& Body)
    {
        const float Pick = Random.FRand();
        const float Size = Pick < 0.8f ? Random.FRandRange(5, 60)
                                       : (Pick < 0.95f ? Random.FRandRange(100, 400) : Random.FRandRange(1000, 3000));
        if (Body.bBox)
        {
            Body.HalfExtent = FVector(Size * Random.FRandRange(0.2f, 1.0f), Size * Random.FRandRange(0.2f, 1.0f),
                                      Size * Random.FRandRange(0.05f, 1.0f));
        }
        else
        {
            Body.Radius = FMath::Min(Size, 800.0f);
        }
    }
    void Add()
    {
        FReferenceBody Body;
        Body.bBox = Random.RandBool();
        Body.bStatic = Random.RandBool();
        Body.Center = RandomLocation();
        RandomizeSize(Body);
        Body.ObjectType = RandomType();
        Body.bOverlapOnly = Random.FRand() < 0.3f;
        Body.Id = World.AddBody(Body.Shape(), FTransform(Body.Center), Body.bStatic, 0, Body.ObjectType);
        if (Body.bOverlapOnly)
        {
            World.Scene.SetResponses(Body.Id, ResponsesOf(Body));
        }
        Bodies.Add(Body);
    }
};

// Bodies within this of a query's boundary could go either way in single precision and are not compared.
constexpr double Ambiguous = 0.02;
} // namespace

TEST(BroadPhaseTest, OverlapsMatchEveryBodyTestedInTurn)
{
    // Queriers: one that overlaps everything, one that looks for a single object type (an aggro sphere looking for
    // pawns), one that asks for blocking bodies only.
    struct FQuerier
    {
        const char* Name;
        ECollisionChannel OnlyType; // ECC_MAX: every type
        ECollisionResponse MinResponse;
    };
    const FQuerier Queriers[] = {
        {"every type", ECC_MAX, ECR_Overlap}, {"pawns only", ECC_Pawn, ECR_Overlap}, {"blocking", ECC_MAX, ECR_Block}};
    FChangingWorld Changing(77);
    for (int32 Round = 0; Round < 6; ++Round)
    {
        for (int32 Query = 0; Query < 150; ++Query)
        {
            const FQuerier& Querier = Queriers[Query % int32(std::size(Queriers))];
            FCollisionQueryFilter Filter;
            if (Querier.OnlyType != ECC_MAX)
            {
                Filter.QuerierResponses.SetAllChannels(ECR_Ignore);
                Filter.QuerierResponses.SetResponse(Querier.OnlyType, ECR_Overlap);
            }
            const FVector Center = Changing.RandomLocation();
            // Some queries are as large as an aggro sphere: they read coarser cells than the bodies' own.
            const float Radius = Changing.Random.FRandRange(1, Query % 10 == 0 ? 3000 : 600);
            TArray<FBodyId> Expected;
            TArray<FBodyId> Unsure;
            for (const FReferenceBody& Body : Changing.Bodies)
            {
                const bool bWanted = Body.bQueryEnabled &&
                                     (Querier.OnlyType == ECC_MAX || Body.ObjectType == Querier.OnlyType) &&
                                     (Querier.MinResponse == ECR_Overlap || !Body.bOverlapOnly);
                const double Gap = SignedGap(Body, FDouble3(Center)) - Radius;
                if (!bWanted)
                {
                    continue;
                }
                if (std::fabs(Gap) < Ambiguous)
                {
                    Unsure.Add(Body.Id);
                }
                else if (Gap < 0.0)
                {
                    Expected.Add(Body.Id);
                }
            }
            Expected.Sort();
            TArray<FBodyId> Found = Changing.World.Overlaps(FCollisionShape::MakeSphere(Radius), FTransform(Center),
                                                            Querier.MinResponse, Filter);
            Found.RemoveAll([&](FBodyId Id) { return Unsure.Contains(Id); });
            ASSERT_EQ(Found, Expected) << Querier.Name << ", round " << Round << " query " << Query;
        }
        Changing.ChangeRound();
    }
}

TEST(BroadPhaseTest, TracesMatchEveryBodyTestedInTurn)
{
    FChangingWorld Changing(78);
    for (int32 Round = 0; Round < 6; ++Round)
    {
        for (int32 Query = 0; Query < 300; ++Query)
        {
            const FVector Start = Changing.RandomLocation();
            const FVector Direction = RandomUnitVector(Changing.Random);
            const float Length = Changing.Random.FRandRange(10, 6000);
            const FDouble3 O(Start);
            const FDouble3 D(Direction);
            double Best = -1.0, Second = -1.0;
            FBodyId BestId = InvalidBodyId;
            for (const FReferenceBody& Body : Changing.Bodies)
            {
                const double Entry = Body.Blocks() ? RayEntry(Body, O, D, Length) : -1.0;
                if (Entry < 0.0)
                {
                    continue;
                }
                if (Best < 0.0 || Entry < Best || (Entry == Best && Body.Id < BestId))
                {
                    Second = Best;
                    Best = Entry;
                    BestId = Body.Id;
                }
                else if (Second < 0.0 || Entry < Second)
                {
                    Second = Entry;
                }
            }
            if ((Best >= 0.0 && std::fabs(Best - Length) < Ambiguous) ||
                (Second >= 0.0 && Second - Best < Ambiguous && Best > 0.0))
            {
                continue; // a near tie, or a hit right at the end of the trace
            }
            FSceneHit Hit;
            const bool bHit = Changing.World.Trace(Start, Start + Direction * Length, Hit);
            ASSERT_EQ(bHit, Best >= 0.0) << "round " << Round << " query " << Query;
            if (bHit)
            {
                ASSERT_EQ(Hit.Body, BestId) << "round " << Round << " query " << Query;
                ASSERT_NEAR(Hit.Distance, Best, 0.01) << "round " << Round << " query " << Query;
            }
        }
        Changing.ChangeRound();
    }
}

TEST(BroadPhaseTest, SweepsMatchEachBodySweptAlone)
{
    FChangingWorld Changing(79);
    FCollisionScene Alone;
    for (int32 Round = 0; Round < 4; ++Round)
    {
        for (int32 Query = 0; Query < 100; ++Query)
        {
            const FCollisionShape Ball = FCollisionShape::MakeSphere(Changing.Random.FRandRange(1, 50));
            FVector Start = Changing.RandomLocation();
            while (!Changing.World.Overlaps(Ball, FTransform(Start)).IsEmpty())
            {
                Start = Changing.RandomLocation(); // mostly free starts: starting inside is covered elsewhere
            }
            const FVector End = Start + RandomUnitVector(Changing.Random) * Changing.Random.FRandRange(10, 3000);
            FBox Swept(FVector::Min(Start, End) - FVector(Ball.Radius + 1),
                       FVector::Max(Start, End) + FVector(Ball.Radius + 1));
            float BestTime = 2.0f;
            FBodyId BestId = InvalidBodyId;
            for (const FReferenceBody& Body : Changing.Bodies)
            {
                if (!Body.Blocks() || !Swept.Intersect(Changing.World.Scene.GetBodyBounds(Body.Id)))
                {
                    continue;
                }
                FBodyDesc Desc;
                Desc.Shape = Body.Shape();
                Desc.Transform = FTransform(Body.Center);
                const FBodyId Single = Alone.AddBody(Desc);
                FSceneHit Hit;
                if (Alone.Sweep(Ball, FQuat::Identity, Start, End, ECC_Pawn, FCollisionQueryFilter(), Hit) &&
                    (Hit.Time < BestTime || (Hit.Time == BestTime && Body.Id < BestId)))
                {
                    BestTime = Hit.Time;
                    BestId = Body.Id;
                }
                Alone.RemoveBody(Single);
            }
            FSceneHit Hit;
            const bool bHit = Changing.World.Sweep(Ball, Start, End, Hit);
            ASSERT_EQ(bHit, BestId != InvalidBodyId) << "round " << Round << " query " << Query;
            if (bHit)
            {
                ASSERT_EQ(Hit.Body, BestId) << "round " << Round << " query " << Query;
                ASSERT_EQ(Hit.Time, BestTime) << "round " << Round << " query " << Query;
            }
        }
        Changing.ChangeRound();
    }
}

TEST(BroadPhaseTest, SameCallsGiveTheSameResults)
{
    auto Run = [](TArray<uint32>& OutRecord)
    {
        FChangingWorld Changing(80);
        for (int32 Round = 0; Round < 3; ++Round)
        {
            for (int32 Query = 0; Query < 100; ++Query)
            {
                const FVector Start = Changing.RandomLocation();
                const FVector End = Start + RandomUnitVector(Changing.Random) * 2000.0f;
                FSceneHit Hit;
                Changing.World.Trace(Start, End, Hit);
                OutRecord.Add(uint32(Hit.Body));
                OutRecord.Add(std::bit_cast<uint32>(Hit.Time));
                Changing.World.Sweep(FCollisionShape::MakeCapsule(30, 80), Start, End, Hit);
                OutRecord.Add(uint32(Hit.Body));
                OutRecord.Add(std::bit_cast<uint32>(Hit.Location.X));
                OutRecord.Add(std::bit_cast<uint32>(Hit.Normal.Z));
                for (const FBodyId Body : Changing.World.Overlaps(FCollisionShape::MakeSphere(300), FTransform(Start)))
                {
                    OutRecord.Add(uint32(Body));
                }
            }
            Changing.ChangeRound();
        }
    };
    TArray<uint32> First;
    TArray<uint32> Second;
    Run(First);
    Run(Second);
    EXPECT_GT(First.Num(), 1000);
    EXPECT_EQ(First, Second);
}

TEST(BroadPhaseTest, FarFlungAndHugeBodiesAreFound)
{
    // Static bodies half a million units apart along every axis (the static index coarsens its cells to hold
    // them), a floor far larger than the level and a moving sphere spanning thousands of fine cells.
    FCollisionTestScene World;
    const FBodyId Near = World.AddBox(FVector(0, 0, 0), FVector(50, 50, 50));
    const FBodyId FarX = World.AddBox(FVector(500000, 0, 0), FVector(50, 50, 50));
    const FBodyId FarYZ = World.AddBox(FVector(0, -500000, 400000), FVector(50, 50, 50));
    const FBodyId Floor = World.AddBox(FVector(0, 0, -1000), FVector(900000, 900000, 10));
    const FBodyId Aggro = World.AddSphere(FVector(3000, 3000, 0), 1500, false);
    FSceneHit Hit;
    ASSERT_TRUE(World.Trace(FVector(499000, 0, 0), FVector(501000, 0, 0), Hit));
    EXPECT_EQ(Hit.Body, FarX);
    EXPECT_NEAR(Hit.Location.X, 499950.0f, 0.1f);
    ASSERT_TRUE(World.Trace(FVector(0, -500000, 401000), FVector(0, -500000, 0), Hit));
    EXPECT_EQ(Hit.Body, FarYZ);
    ASSERT_TRUE(World.Trace(FVector(-300000, 250000, 0), FVector(-300000, 250000, -5000), Hit));
    EXPECT_EQ(Hit.Body, Floor);
    ASSERT_TRUE(World.Trace(FVector(-500, 0, 0), FVector(500, 0, 0), Hit));
    EXPECT_EQ(Hit.Body, Near);
    EXPECT_EQ(World.Overlaps(FCollisionShape::MakeSphere(10), FTransform(FVector(3000, 4400, 0))),
              TArray<FBodyId>{Aggro});

    // Moved across the world, the aggro sphere is found where it went.
    World.Scene.SetTransform(Aggro, FTransform(FVector(-200000, 0, 0)));
    EXPECT_TRUE(World.Overlaps(FCollisionShape::MakeSphere(10), FTransform(FVector(3000, 4400, 0))).IsEmpty());
    EXPECT_EQ(World.Overlaps(FCollisionShape::MakeSphere(10), FTransform(FVector(-200000, 1400, 0))),
              TArray<FBodyId>{Aggro});
}

TEST(BroadPhaseTest, MovingBodiesAreFoundWhereverTheirGridsHaveGrown)
{
    // The grids of moving bodies know which cells hold bodies over a region around those ever used. Small moving
    // spheres go where that region must grow (every way along each axis), then so far that it would be too large
    // to keep: each step, every sphere is found by a trace and an overlap where it is and not where it was.
    FCollisionTestScene World;
    const FVector Places[] = {FVector(0, 0, 0),           FVector(-3000, 0, 0),       FVector(0, 5000, 0),
                              FVector(0, 0, -4000),       FVector(9000, -9000, 3000), FVector(400000, 0, 0),
                              FVector(400000, 400000, 0), FVector(-400000, 0, 300000)};
    TArray<FBodyId> Spheres;
    TArray<FVector> Centers;
    for (const FVector& Place : Places)
    {
        SCOPED_TRACE(testing::Message() << "a sphere added at (" << Place.X << ", " << Place.Y << ", " << Place.Z
                                        << ")");
        Spheres.Add(World.AddSphere(Place, 20.0f, false));
        Centers.Add(Place);
        // The first sphere moves on along with each new one: its old cell is left empty.
        const FVector Old = Centers[0];
        Centers[0] = Place + FVector(100, 100, 0);
        World.Scene.SetTransform(Spheres[0], FTransform(Centers[0]));
        FSceneHit Hit;
        EXPECT_FALSE(World.Trace(Old + FVector(-100, 0, 0), Old + FVector(100, 0, 0), Hit) && Hit.Body == Spheres[0]);
        for (int32 I = 0; I < Spheres.Num(); ++I)
        {
            ASSERT_TRUE(World.Trace(Centers[I] + FVector(-500, 0, 0), Centers[I] + FVector(500, 0, 0), Hit));
            EXPECT_EQ(Hit.Body, Spheres[I]);
            EXPECT_EQ(World.Overlaps(FCollisionShape::MakeSphere(5), FTransform(Centers[I])),
                      TArray<FBodyId>{Spheres[I]});
        }
    }
}

TEST(BroadPhaseTest, ChangedSettingsRefileAMovingBody)
{
    // One moving body goes through the settings that file it elsewhere; after each step every kind of query looks
    // for it where it is: a trace and an overlap for blocking bodies (which read the blocking grids only), an
    // overlap for any type and one for pawns only (which read a grid only where it holds a type they look for).
    FCollisionTestScene World;
    FVector Where(0, 0, 0);
    const FBodyId Body = World.AddBody(FCollisionShape::MakeSphere(50), FTransform(Where), false, 0, ECC_WorldDynamic);
    FCollisionQueryFilter PawnsOnly;
    PawnsOnly.QuerierResponses.SetAllChannels(ECR_Ignore);
    PawnsOnly.QuerierResponses.SetResponse(ECC_Pawn, ECR_Overlap);
    struct FStep
    {
        const char* Name;
        std::function<void()> Change;
        bool bTraced;
        bool bBlockingFound;
        bool bAnyFound;
        bool bPawnFound;
    };
    const FStep Steps[] = {
        {"added, blocking", [] {}, true, true, true, false},
        {"overlaps only", [&] { World.Scene.SetResponses(Body, FCollisionResponseContainer(ECR_Overlap)); }, false,
         false, true, false},
        {"a pawn", [&] { World.Scene.SetObjectType(Body, ECC_Pawn); }, false, false, true, true},
        {"grown into the coarse grids", [&] { World.Scene.SetShape(Body, FCollisionShape::MakeSphere(3000)); }, false,
         false, true, true},
        {"blocking again", [&] { World.Scene.SetResponses(Body, FCollisionResponseContainer(ECR_Block)); }, true, true,
         true, true},
        {"shrunk back", [&] { World.Scene.SetShape(Body, FCollisionShape::MakeSphere(50)); }, true, true, true, true},
        {"collision off", [&] { World.Scene.SetCollisionEnabled(Body, ECollisionEnabled::NoCollision); }, false, false,
         false, false},
        {"moved while off, then on",
         [&]
         {
             Where = FVector(5000, -3000, 200);
             World.Scene.SetTransform(Body, FTransform(Where));
             World.Scene.SetCollisionEnabled(Body, ECollisionEnabled::QueryOnly);
         },
         true, true, true, true},
        {"a world-dynamic body again", [&] { World.Scene.SetObjectType(Body, ECC_WorldDynamic); }, true, true, true,
         false},
        {"removed", [&] { World.Scene.RemoveBody(Body); }, false, false, false, false},
    };
    const TArray<FBodyId> Just{Body};
    const TArray<FBodyId> None;
    for (const FStep& Step : Steps)
    {
        Step.Change();
        FSceneHit Hit;
        EXPECT_EQ(World.Trace(Where - FVector(500, 0, 0), Where + FVector(500, 0, 0), Hit), Step.bTraced) << Step.Name;
        const FCollisionShape Probe = FCollisionShape::MakeSphere(10);
        EXPECT_EQ(World.Overlaps(Probe, FTransform(Where), ECR_Block), Step.bBlockingFound ? Just : None) << Step.Name;
        EXPECT_EQ(World.Overlaps(Probe, FTransform(Where)), Step.bAnyFound ? Just : None) << Step.Name;
        EXPECT_EQ(World.Overlaps(Probe, FTransform(Where), ECR_Overlap, PawnsOnly), Step.bPawnFound ? Just : None)
            << Step.Name;
        // Nothing is left where the body was before it moved.
        EXPECT_TRUE(World.Overlaps(Probe, FTransform(FVector(0, 0, 0))).IsEmpty() || Where == FVector(0, 0, 0))
            << Step.Name;
    }
}
