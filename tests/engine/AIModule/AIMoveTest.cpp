// AI moves: paths around walls, the acceptance radius and its -1 default, goals that move, requests that replace
// each other, and possession before begin-play.
#include "AITestClasses.h"
#include "Engine/BlockingBox.h"
#include "Navigation/NavigationGrid.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
constexpr float FrameTime = 1.0f / 60.0f;
// ACharacter's capsule.
constexpr float AgentRadius = 34.0f;
constexpr float AgentHalfHeight = 88.0f;

class AIMoveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World = UWorld::CreateWorld();
        GetBeginPlayLog().Empty();
        // A floor whose top is at z = 0.
        AddBox(FVector(0.0f, 0.0f, -20.0f), FVector(2000.0f, 2000.0f, 20.0f));
    }
    void TearDown() override
    {
        World->DestroyWorld();
        CollectGarbage();
    }

    void AddBox(const FVector& Location, const FVector& Extent)
    {
        FActorSpawnParameters Parameters;
        Parameters.bNoCollisionFail = true;
        Parameters.bDeferConstruction = true;
        ABlockingBox* Box = Cast<ABlockingBox>(
            World->SpawnActor(ABlockingBox::StaticClass(), &Location, &FRotator::ZeroRotator, Parameters));
        Box->BoxComponent->InitBoxExtent(Extent);
        Box->FinishSpawning(FTransform(Location));
    }
    // The grid for a character-sized agent over the boxes placed so far.
    void BuildNavigation()
    {
        FNavigationAgent Agent;
        Agent.Radius = AgentRadius;
        Agent.HalfHeight = AgentHalfHeight;
        auto Grid = std::make_unique<FNavigationGrid>();
        ASSERT_TRUE(Grid->Build(World->GetCollisionScene(), Agent));
        World->SetNavigationGrid(std::move(Grid));
    }
    template <class T = AActor>
    T* Spawn(UClass* Class, const FVector& Location)
    {
        FActorSpawnParameters Parameters;
        Parameters.bNoCollisionFail = true;
        return Cast<T>(World->SpawnActor(Class, &Location, &FRotator::ZeroRotator, Parameters));
    }
    // A character standing at (X, Y) on the floor, possessed by a test controller.
    AAITestController* SpawnAgent(float X, float Y)
    {
        AAITestCharacter* Character =
            Spawn<AAITestCharacter>(AAITestCharacter::StaticClass(), FVector(X, Y, AgentHalfHeight + 1.0f));
        AAITestController* Controller = Spawn<AAITestController>(AAITestController::StaticClass(), FVector(X, Y, 0));
        Controller->Possess(Character);
        return Controller;
    }
    // Runs frames until Done says so (checked before each frame); returns the frames run, or -1 when MaxFrames
    // ran out.
    int32 RunUntil(const std::function<bool()>& Done, int32 MaxFrames = 900)
    {
        for (int32 Frame = 0; Frame < MaxFrames; ++Frame)
        {
            if (Done())
            {
                return Frame;
            }
            World->Tick(FrameTime);
        }
        return Done() ? MaxFrames : -1;
    }

    UWorld* World = nullptr;
};

float Distance2D(const FVector& A, const FVector& B)
{
    return (A - B).Size2D();
}
} // namespace

TEST_F(AIMoveTest, AMoveGoesAroundAWallToItsGoalAndThenReportsAlreadyAtGoal)
{
    // A wall between the agent and the goal, open at both ends.
    AddBox(FVector(0.0f, 0.0f, 150.0f), FVector(20.0f, 600.0f, 150.0f));
    BuildNavigation();
    AAITestController* Controller = SpawnAgent(-400.0f, 0.0f);
    APawn* Pawn = Controller->GetPawn();
    World->BeginPlay();
    const FVector Goal(400.0f, 0.0f, 0.0f);

    ASSERT_EQ(Controller->MoveToLocation(Goal), EPathFollowingRequestResult::RequestSuccessful);
    const TArray<FVector>& Path = Controller->GetPathFollowingComponent()->GetPath();
    ASSERT_GE(Path.Num(), 3);
    // The path turns at an end of the wall (the agent keeps its radius from it).
    EXPECT_GE(FMath::Abs(Path[1].Y), 600.0f + AgentRadius - 1.0f);

    // As a behaviour does: the request again every frame until the pawn is there.
    float WidestDetour = 0.0f;
    const int32 Frames = RunUntil(
        [&]
        {
            WidestDetour = FMath::Max(WidestDetour, FMath::Abs(Pawn->GetActorLocation().Y));
            return Controller->MoveToLocation(Goal) == EPathFollowingRequestResult::AlreadyAtGoal;
        });
    ASSERT_GE(Frames, 0) << "still at " << Pawn->GetActorLocation().X << ", " << Pawn->GetActorLocation().Y;
    EXPECT_GE(WidestDetour, 600.0f);
    EXPECT_LE(Distance2D(Pawn->GetActorLocation(), Goal), AgentRadius);
    EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
    // The move that reached the goal reported its success once; the repeated requests replaced one another.
    ASSERT_EQ(Controller->MoveResults.Num(), 1);
    EXPECT_EQ(Controller->MoveResults[0], EPathFollowingResult::Success);
    EXPECT_EQ(Controller->MoveToLocation(Goal), EPathFollowingRequestResult::AlreadyAtGoal);
}

TEST_F(AIMoveTest, WithoutPathfindingAMoveGoesStraightAndTheWallStopsIt)
{
    AddBox(FVector(0.0f, 0.0f, 150.0f), FVector(20.0f, 600.0f, 150.0f));
    BuildNavigation();
    AAITestController* Controller = SpawnAgent(-400.0f, 0.0f);
    World->BeginPlay();
    const FVector Goal(400.0f, 0.0f, 0.0f);
    ASSERT_EQ(Controller->MoveToLocation(Goal, -1.0f, true, false), EPathFollowingRequestResult::RequestSuccessful);
    EXPECT_EQ(Controller->GetPathFollowingComponent()->GetPath().Num(), 2);
    EXPECT_EQ(RunUntil(
                  [&] {
                      return Controller->MoveToLocation(Goal, -1.0f, true, false) ==
                             EPathFollowingRequestResult::AlreadyAtGoal;
                  },
                  300),
              -1);
    EXPECT_LT(Controller->GetPawn()->GetActorLocation().X, -20.0f);
}

TEST_F(AIMoveTest, TheAcceptanceRadiusAndItsDefault)
{
    AAITestController* Controller = SpawnAgent(0.0f, 0.0f);
    const APawn* Pawn = Controller->GetPawn();
    ATargetPoint* Point = Spawn<ATargetPoint>(ATargetPoint::StaticClass(), FVector(30.0f, 0.0f, 0.0f));
    ACharacter* Other = Spawn<ACharacter>(ACharacter::StaticClass(), FVector(60.0f, 0.0f, AgentHalfHeight + 1.0f));
    // Boxes 100 away on the floor: a box's radius is its larger horizontal half-extent.
    AddBox(FVector(100.0f, 0.0f, 5.0f), FVector(10.0f, 40.0f, 5.0f));
    ABlockingBox* NarrowBox = Cast<ABlockingBox>(World->GetActors().Last());
    AddBox(FVector(0.0f, -100.0f, 5.0f), FVector(70.0f, 10.0f, 5.0f));
    ABlockingBox* WideBox = Cast<ABlockingBox>(World->GetActors().Last());
    ASSERT_TRUE(NarrowBox && WideBox);
    World->BeginPlay();
    using R = EPathFollowingRequestResult::Type;
    const R At = EPathFollowingRequestResult::AlreadyAtGoal;
    const R Moves = EPathFollowingRequestResult::RequestSuccessful;
    const FVector Origin = Pawn->GetActorLocation();
    const struct
    {
        const char* What;
        std::function<R()> Request;
        R Expected;
        float Radius;
    } Cases[] = {
        // -1 is the default radius, 0; with bStopOnOverlap the agent's radius (34) and the goal's are added.
        {"point at 30, -1, overlap", [&] { return Controller->MoveToActor(Point); }, At, AgentRadius},
        {"point at 30, -1, no overlap", [&] { return Controller->MoveToActor(Point, -1.0f, false); }, Moves, 0.0f},
        {"point at 30, any negative", [&] { return Controller->MoveToActor(Point, -5.0f, false); }, Moves, 0.0f},
        {"point at 30, 30, no overlap", [&] { return Controller->MoveToActor(Point, 30.0f, false); }, At, 30.0f},
        {"point at 30, 29, no overlap", [&] { return Controller->MoveToActor(Point, 29.0f, false); }, Moves, 29.0f},
        // Two characters: both capsules count (34 + 34 = 68 >= 60).
        {"character at 60, -1, overlap", [&] { return Controller->MoveToActor(Other); }, At, 2.0f * AgentRadius},
        {"character at 60, -1, no overlap", [&] { return Controller->MoveToActor(Other, -1.0f, false); }, Moves, 0.0f},
        // 34 + 40 < 100; 34 + 70 >= 100.
        {"box of 40 at 100, -1, overlap", [&] { return Controller->MoveToActor(NarrowBox); }, Moves, 74.0f},
        {"box of 70 at 100, -1, overlap", [&] { return Controller->MoveToActor(WideBox); }, At, 104.0f},
        // A location has no radius of its own: 10 + 34.
        {"location at 40, 10, overlap",
         [&] { return Controller->MoveToLocation(Origin + FVector(40.0f, 0.0f, 0.0f), 10.0f); }, At, 44.0f},
        {"location at 50, 10, overlap",
         [&] { return Controller->MoveToLocation(Origin + FVector(50.0f, 0.0f, 0.0f), 10.0f); }, Moves, 44.0f},
        // A point on the floor under the standing agent is where it stands.
        {"the floor below", [&] { return Controller->MoveToLocation(FVector(0.0f, 0.0f, 0.0f), 1.0f, false); }, At,
         1.0f},
        {"far above", [&] { return Controller->MoveToLocation(Origin + FVector(0.0f, 0.0f, 200.0f), 1.0f, false); },
         Moves, 1.0f},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Case.Request(), Case.Expected) << Case.What;
        if (Case.Expected == Moves)
        {
            EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving) << Case.What;
            EXPECT_FLOAT_EQ(Controller->GetPathFollowingComponent()->GetAcceptanceRadius(), Case.Radius) << Case.What;
        }
        else
        {
            // An answer of AlreadyAtGoal starts no move (and stops the one before).
            EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle) << Case.What;
        }
    }
    // Replaced and stopped moves report nothing.
    EXPECT_TRUE(Controller->MoveResults.IsEmpty());
}

TEST_F(AIMoveTest, AMoveEndsWithinItsAcceptanceRadius)
{
    BuildNavigation();
    const struct
    {
        float Radius;
        bool bStopOnOverlap;
        // How near the goal the move ends.
        float End;
    } Cases[] = {
        {300.0f, false, 300.0f},
        {-1.0f, true, AgentRadius},
        // A radius of 0 still ends: the agent walks up to the goal (or through it).
        {0.0f, false, 10.0f},
    };
    // One agent per case, each on a lane of its own.
    TArray<AAITestController*> Controllers;
    for (int32 I = 0; I < 3; ++I)
    {
        Controllers.Add(SpawnAgent(-800.0f, -1200.0f + 1200.0f * float(I)));
    }
    World->BeginPlay();
    for (int32 I = 0; I < 3; ++I)
    {
        const FVector Goal(500.0f, -1000.0f + 1200.0f * float(I), 0.0f);
        ASSERT_EQ(Controllers[I]->MoveToLocation(Goal, Cases[I].Radius, Cases[I].bStopOnOverlap),
                  EPathFollowingRequestResult::RequestSuccessful);
    }
    TArray<float> EndDistances = {-1.0f, -1.0f, -1.0f};
    ASSERT_GE(RunUntil(
                  [&]
                  {
                      bool bAllDone = true;
                      for (int32 I = 0; I < 3; ++I)
                      {
                          const FVector Goal(500.0f, -1000.0f + 1200.0f * float(I), 0.0f);
                          if (Controllers[I]->MoveResults.IsEmpty())
                          {
                              bAllDone = false;
                          }
                          else if (EndDistances[I] < 0.0f)
                          {
                              // Where the pawn was when its move ended (it moves before its controller does).
                              EndDistances[I] = Distance2D(Controllers[I]->GetPawn()->GetActorLocation(), Goal);
                          }
                      }
                      return bAllDone;
                  }),
              0);
    for (int32 I = 0; I < 3; ++I)
    {
        EXPECT_EQ(Controllers[I]->MoveResults[0], EPathFollowingResult::Success) << I;
        // The move ended at the radius: within it, and not a frame's walk (10 units at 600 per second) early.
        EXPECT_LE(EndDistances[I], Cases[I].End + 1.0f) << I;
        EXPECT_GE(EndDistances[I], Cases[I].End - 11.0f) << I;
    }
}

TEST_F(AIMoveTest, MoveToActorFollowsAGoalThatMoves)
{
    BuildNavigation();
    AAITestController* Controller = SpawnAgent(-800.0f, 0.0f);
    ATargetPoint* Goal = Spawn<ATargetPoint>(ATargetPoint::StaticClass(), FVector(800.0f, 0.0f, 0.0f));
    World->BeginPlay();
    ASSERT_EQ(Controller->MoveToActor(Goal), EPathFollowingRequestResult::RequestSuccessful);
    RunUntil([] { return false; }, 60);
    // The goal moves away sideways; the one request follows it.
    const FVector Moved(600.0f, 900.0f, 0.0f);
    Goal->SetActorLocation(Moved);
    World->Tick(FrameTime);
    EXPECT_LE(Distance2D(Controller->GetPathFollowingComponent()->GetPath().Last(), Moved), 1.0f);
    EXPECT_EQ(Controller->GetMoveGoalLocation(), Moved);
    ASSERT_GE(RunUntil([&] { return !Controller->MoveResults.IsEmpty(); }), 0);
    ASSERT_EQ(Controller->MoveResults.Num(), 1);
    EXPECT_EQ(Controller->MoveResults[0], EPathFollowingResult::Success);
    EXPECT_LE(Distance2D(Controller->GetPawn()->GetActorLocation(), Moved), AgentRadius + 1.0f);
}

TEST_F(AIMoveTest, ARequestRepeatedEveryFrameKeepsItsPathUntilTheGoalMoves)
{
    BuildNavigation();
    AAITestController* Controller = SpawnAgent(-800.0f, 0.0f);
    ATargetPoint* Goal = Spawn<ATargetPoint>(ATargetPoint::StaticClass(), FVector(800.0f, 0.0f, 0.0f));
    World->BeginPlay();
    UPathFollowingComponent* Following = Controller->GetPathFollowingComponent();

    // The way a behaviour asks: the same request before every frame. Each one counts as a request of its own, and
    // the path found for the first is followed on.
    ASSERT_EQ(Controller->MoveToActor(Goal), EPathFollowingRequestResult::RequestSuccessful);
    const TArray<FVector> FirstPath = Following->GetPath();
    const uint32 FirstId = Following->GetCurrentRequestId();
    for (int32 Frame = 1; Frame <= 20; ++Frame)
    {
        World->Tick(FrameTime);
        ASSERT_EQ(Controller->MoveToActor(Goal), EPathFollowingRequestResult::RequestSuccessful);
        EXPECT_EQ(Following->GetCurrentRequestId(), FirstId + uint32(Frame));
        EXPECT_EQ(Following->GetGoalActor(), Goal);
    }
    EXPECT_EQ(Following->GetPath(), FirstPath);

    // The goal moves far: the repeated request still follows it, on a path to where it is now.
    const FVector Moved(600.0f, 900.0f, 0.0f);
    Goal->SetActorLocation(Moved);
    ASSERT_EQ(Controller->MoveToActor(Goal), EPathFollowingRequestResult::RequestSuccessful);
    World->Tick(FrameTime);
    EXPECT_LE(Distance2D(Following->GetPath().Last(), Moved), 1.0f);
    EXPECT_EQ(Controller->GetMoveGoalLocation(), Moved);

    // A location within the same-goal tolerance keeps the path; one beyond it gets its own.
    const FVector Place(800.0f, -600.0f, 0.0f);
    ASSERT_EQ(Controller->MoveToLocation(Place), EPathFollowingRequestResult::RequestSuccessful);
    const TArray<FVector> PlacePath = Following->GetPath();
    EXPECT_EQ(Following->GetGoalActor(), nullptr);
    ASSERT_EQ(Controller->MoveToLocation(Place + FVector(0.5f, 0.0f, 0.0f)),
              EPathFollowingRequestResult::RequestSuccessful);
    EXPECT_EQ(Following->GetPath(), PlacePath);
    const FVector Further = Place + FVector(0.0f, 300.0f, 0.0f);
    ASSERT_EQ(Controller->MoveToLocation(Further), EPathFollowingRequestResult::RequestSuccessful);
    EXPECT_LE(Distance2D(Following->GetPath().Last(), Further), 1.0f);
    EXPECT_TRUE(Controller->MoveResults.IsEmpty());
}

TEST_F(AIMoveTest, RequestsReplaceEachOtherAndStoppedMovesReportWhy)
{
    BuildNavigation();
    AAITestController* Controller = SpawnAgent(0.0f, 0.0f);
    APawn* Pawn = Controller->GetPawn();
    ATargetPoint* Goal = Spawn<ATargetPoint>(ATargetPoint::StaticClass(), FVector(800.0f, 0.0f, 0.0f));
    World->BeginPlay();

    // A second request replaces the first: the pawn heads for the second goal.
    ASSERT_EQ(Controller->MoveToLocation(FVector(0.0f, 800.0f, 0.0f)), EPathFollowingRequestResult::RequestSuccessful);
    ASSERT_EQ(Controller->MoveToActor(Goal), EPathFollowingRequestResult::RequestSuccessful);
    RunUntil([] { return false; }, 30);
    EXPECT_GT(Pawn->GetActorLocation().X, 20.0f);
    EXPECT_NEAR(Pawn->GetActorLocation().Y, 0.0f, 1.0f);
    EXPECT_TRUE(Controller->MoveResults.IsEmpty());

    // The goal actor destroyed: the move ends, aborted.
    Goal->Destroy();
    World->Tick(FrameTime);
    ASSERT_EQ(Controller->MoveResults.Num(), 1);
    EXPECT_EQ(Controller->MoveResults[0], EPathFollowingResult::Aborted);

    // Stopped by the controller, or by losing the pawn.
    ASSERT_EQ(Controller->MoveToLocation(FVector(-800.0f, 0.0f, 0.0f)), EPathFollowingRequestResult::RequestSuccessful);
    Controller->StopMovement();
    ASSERT_EQ(Controller->MoveToLocation(FVector(-800.0f, 0.0f, 0.0f)), EPathFollowingRequestResult::RequestSuccessful);
    Controller->UnPossess();
    EXPECT_EQ(Controller->MoveResults.Num(), 3);
    EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
    // Without a pawn or a goal nothing moves.
    EXPECT_EQ(Controller->MoveToLocation(FVector(-800.0f, 0.0f, 0.0f)), EPathFollowingRequestResult::Failed);
    Controller->Possess(Pawn);
    EXPECT_EQ(Controller->MoveToActor(nullptr), EPathFollowingRequestResult::Failed);
}

TEST_F(AIMoveTest, GoalsNoPathLeadsToFail)
{
    // A closed room: walls all round a square.
    AddBox(FVector(1000.0f, 0.0f, 150.0f), FVector(20.0f, 400.0f, 150.0f));
    AddBox(FVector(1600.0f, 0.0f, 150.0f), FVector(20.0f, 400.0f, 150.0f));
    AddBox(FVector(1300.0f, 400.0f, 150.0f), FVector(320.0f, 20.0f, 150.0f));
    AddBox(FVector(1300.0f, -400.0f, 150.0f), FVector(320.0f, 20.0f, 150.0f));
    BuildNavigation();
    AAITestController* Controller = SpawnAgent(-500.0f, 0.0f);
    World->BeginPlay();
    EXPECT_EQ(Controller->MoveToLocation(FVector(1300.0f, 0.0f, 0.0f)), EPathFollowingRequestResult::Failed);
    EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
    // Straight moves do not look for a path.
    EXPECT_EQ(Controller->MoveToLocation(FVector(1300.0f, 0.0f, 0.0f), -1.0f, true, false),
              EPathFollowingRequestResult::RequestSuccessful);
    // A destination far off the floor cannot be projected onto it; one just above it can.
    EXPECT_EQ(Controller->MoveToLocation(FVector(-500.0f, 3000.0f, 0.0f), -1.0f, true, true, true),
              EPathFollowingRequestResult::Failed);
    EXPECT_EQ(Controller->MoveToLocation(FVector(-900.0f, 0.0f, 30.0f), -1.0f, true, true, true),
              EPathFollowingRequestResult::RequestSuccessful);
    EXPECT_NEAR(Controller->GetMoveGoalLocation().Z, 0.0f, 1.0f);
}

TEST_F(AIMoveTest, APawnWithAnAIControllerClassIsPossessedBeforeAnythingBeginsPlay)
{
    // Placed before play starts, and spawned while the world plays.
    AAITestCharacter* Placed =
        Spawn<AAITestCharacter>(AAITestDrivenCharacter::StaticClass(), FVector(0.0f, 0.0f, AgentHalfHeight + 1.0f));
    ASSERT_NE(Placed, nullptr);
    AAITestController* PlacedController = Cast<AAITestController>(Placed->GetController());
    ASSERT_NE(PlacedController, nullptr);
    EXPECT_EQ(PlacedController->GetPawn(), Placed);
    World->BeginPlay();
    AAITestCharacter* Spawned =
        Spawn<AAITestCharacter>(AAITestDrivenCharacter::StaticClass(), FVector(300.0f, 0.0f, AgentHalfHeight + 1.0f));
    ASSERT_NE(Spawned, nullptr);
    AAITestController* SpawnedController = Cast<AAITestController>(Spawned->GetController());
    ASSERT_NE(SpawnedController, nullptr);

    for (const AAITestCharacter* Character : {Placed, Spawned})
    {
        const AAITestController* Controller = Cast<AAITestController>(Character->GetController());
        EXPECT_EQ(Character->BeginPlayCalls, 1);
        EXPECT_EQ(Controller->BeginPlayCalls, 1);
        EXPECT_EQ(Character->ControllerAtBeginPlay, Controller);
        EXPECT_EQ(Controller->PawnAtBeginPlay, Character);
    }
    EXPECT_EQ(GetBeginPlayLog().Num(), 4);
    // A pawn without an AI controller class gets none.
    const AAITestCharacter* Plain = Spawn<AAITestCharacter>(AAITestCharacter::StaticClass(), FVector(600.0f, 0, 100));
    EXPECT_EQ(Plain->GetController(), nullptr);
    EXPECT_EQ(Plain->ControllerAtBeginPlay, nullptr);
}
