// The AI controller's take-over of its enemy, its target from the aggro sphere, and its range, sight and wait tests.
#include "EnemyTestWorld.h"

#include <cmath>

using FEnemyPerceptionTest = FEnemyWorldTest;

TEST_F(FEnemyPerceptionTest, BeginPlayTakesTheEnemyAndBindsTheSphereByName)
{
    ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
    StartPlay();
    ATrelkEnemy* Enemy = Controller->ControlledCharacter;
    ASSERT_EQ(Enemy, Controller->GetPawn());

    const TArray<FScriptDelegate>& Begin = Enemy->AggroTrigger->OnComponentBeginOverlap.GetInvocationList();
    const TArray<FScriptDelegate>& End = Enemy->AggroTrigger->OnComponentEndOverlap.GetInvocationList();
    ASSERT_EQ(Begin.Num(), 1);
    ASSERT_EQ(End.Num(), 1);
    EXPECT_EQ(Begin[0].GetUObject(), Controller);
    EXPECT_EQ(Begin[0].GetFunctionName(), FName(TEXT("OnAggroTriggerBeginOverlap")));
    EXPECT_EQ(End[0].GetUObject(), Controller);
    EXPECT_EQ(End[0].GetFunctionName(), FName(TEXT("OnAggroTriggerEndOverlap")));
}

// A controller that has no enemy when play begins never gets one, and its frames do nothing.
TEST_F(FEnemyPerceptionTest, AControllerWithoutAnEnemyAtBeginPlayStaysIdle)
{
    ATrelkMainCharacter* Player = SpawnPlayer(FVector(300.0f, 0.0f, 0.0f));
    ATrelkEnemyAI* ForPlayer = SpawnController(Player);
    ATrelkEnemy* LateEnemy = SpawnEnemyAlone(FVector(0.0f, 3000.0f, 0.0f));
    ATrelkEnemyAI* Late = SpawnController(nullptr);
    StartPlay();
    Late->Possess(LateEnemy);
    Step(4);

    EXPECT_EQ(ForPlayer->ControlledCharacter, nullptr) << "the possessed pawn is not an enemy";
    EXPECT_EQ(Late->ControlledCharacter, nullptr) << "possessed only after play began";
    EXPECT_EQ(LateEnemy->AggroTrigger->OnComponentBeginOverlap.GetInvocationList().Num(), 0);
    EXPECT_EQ(Late->GetMoveStatus(), EPathFollowingStatus::Idle);
}

// Any main character entering the sphere becomes the target; any main character leaving clears it; nothing else
// counts. The events come from real moves in and out of the sphere.
TEST_F(FEnemyPerceptionTest, MainCharactersEnteringAndLeavingTheSphereSetAndClearTheTarget)
{
    ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
    ATrelkEnemyAI* OtherEnemy = SpawnEnemy(FVector(5000.0f, 0.0f, 0.0f));
    ATrelkMainCharacter* First = SpawnPlayer(FVector(0.0f, 3000.0f, 0.0f));
    ATrelkMainCharacter* Second = SpawnPlayer(FVector(0.0f, -3000.0f, 0.0f));
    StartPlay();
    EXPECT_EQ(Controller->GetTarget(), nullptr);

    Place(OtherEnemy->GetPawn(), FVector(800.0f, 0.0f, 0.0f));
    EXPECT_EQ(Controller->GetTarget(), nullptr) << "an enemy is no target";
    Place(First, FVector(0.0f, 1000.0f, 0.0f));
    EXPECT_EQ(Controller->GetTarget(), First);
    Place(Second, FVector(0.0f, -1000.0f, 0.0f));
    EXPECT_EQ(Controller->GetTarget(), Second) << "the latest to enter replaces the target";
    Place(First, FVector(0.0f, 3000.0f, 0.0f));
    EXPECT_EQ(Controller->GetTarget(), nullptr) << "any main character leaving clears the target";
    Place(First, FVector(0.0f, 1000.0f, 0.0f));
    EXPECT_EQ(Controller->GetTarget(), First);
    Place(OtherEnemy->GetPawn(), FVector(5000.0f, 0.0f, 0.0f));
    EXPECT_EQ(Controller->GetTarget(), First) << "an enemy leaving changes nothing";
}

TEST_F(FEnemyPerceptionTest, RangeCountsTheRadiusItselfAsInRange)
{
    ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
    ATrelkMainCharacter* Player = SpawnPlayer(FVector(5000.0f, 0.0f, 0.0f));
    StartPlay();

    struct FCase
    {
        FVector Offset;
        bool bInRange;
    };
    const FCase Cases[] = {
        {FVector(599.0f, 0.0f, 0.0f), true},
        {FVector(600.0f, 0.0f, 0.0f), true},
        {FVector(0.0f, -600.0f, 0.0f), true},
        {FVector(601.0f, 0.0f, 0.0f), false},
        // Heights count: 480 across and 360 up is 600 away, 450 across and 410 up is 608.7.
        {FVector(480.0f, 0.0f, 360.0f), true},
        {FVector(450.0f, 0.0f, 410.0f), false},
    };
    for (const FCase& Case : Cases)
    {
        Place(Player, Case.Offset);
        EXPECT_EQ(Controller->IsTargetInRange(Player, 600.0f), Case.bInRange)
            << Case.Offset.X << ", " << Case.Offset.Y << ", " << Case.Offset.Z;
    }
    EXPECT_FALSE(Controller->IsTargetInRange(nullptr, 600.0f));
}

// Seen: a clear line from the eyes and an angle from the enemy's forward direction within half the field of view.
TEST_F(FEnemyPerceptionTest, SightNeedsAClearLineAndTheViewCone)
{
    ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
    ATrelkMainCharacter* Player = SpawnPlayer(FVector(0.0f, 5000.0f, 0.0f));
    StartPlay();

    const auto At = [](float Degrees, float Distance, float Height)
    {
        const float Radians = Degrees * 3.14159265f / 180.0f;
        return FVector(Distance * std::cos(Radians), Distance * std::sin(Radians), Height);
    };
    struct FCase
    {
        float FieldOfView;
        FVector Offset;
        bool bSeen;
    };
    const FCase Cases[] = {
        {90.0f, At(40.0f, 400.0f, 0.0f), true},
        {90.0f, At(-40.0f, 400.0f, 0.0f), true},
        {90.0f, At(50.0f, 400.0f, 0.0f), false},
        {90.0f, At(-50.0f, 400.0f, 0.0f), false},
        {360.0f, At(180.0f, 400.0f, 0.0f), true},
        {359.0f, At(180.0f, 400.0f, 0.0f), false},
        // Straight ahead but far above: the cone runs from the enemy's location and keeps the height (56 degrees).
        {90.0f, At(0.0f, 400.0f, 600.0f), false},
        // 47 degrees up from the enemy's location, though only 41 from its eyes.
        {90.0f, At(0.0f, 400.0f, 430.0f), false},
        {120.0f, At(0.0f, 400.0f, 600.0f), true},
    };
    for (const FCase& Case : Cases)
    {
        Controller->FieldOfView = Case.FieldOfView;
        Place(Player, Case.Offset);
        EXPECT_EQ(Controller->IsTargetInLineOfSight(Player), Case.bSeen)
            << "field of view " << Case.FieldOfView << " at " << Case.Offset.X << ", " << Case.Offset.Y << ", "
            << Case.Offset.Z;
    }
    EXPECT_FALSE(Controller->IsTargetInLineOfSight(nullptr));
}

TEST_F(FEnemyPerceptionTest, AWallBlocksSightWhateverTheAngle)
{
    ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
    ATrelkMainCharacter* Player = SpawnPlayer(FVector(400.0f, 0.0f, 0.0f));
    StartPlay();
    ASSERT_TRUE(Controller->IsTargetInLineOfSight(Player)) << "the enemy and its controller never block the line";

    SpawnWallAtX(200.0f);
    EXPECT_FALSE(Controller->IsTargetInLineOfSight(Player));
    Place(Player, FVector(100.0f, 1200.0f, 0.0f));
    EXPECT_TRUE(Controller->IsTargetInLineOfSight(Player)) << "on this side of the wall";
}

// The wait counts the frame of each call; it ends when the time run reaches the wait, and the timer is then reset.
TEST_F(FEnemyPerceptionTest, TheWaitTimerCountsEveryCallsFrame)
{
    ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
    StartPlay();

    float Timer = 0.0f;
    const bool Expected[] = {true, true, false, true};
    const float TimerAfter[] = {0.5f, 1.0f, 0.0f, 0.5f};
    for (int32 Call = 0; Call < 4; ++Call)
    {
        World->Tick(0.5f);
        EXPECT_EQ(Controller->IsWaiting(1.5f, Timer), Expected[Call]) << "call " << Call;
        EXPECT_EQ(Timer, TimerAfter[Call]) << "call " << Call;
    }

    float ZeroWait = 0.0f;
    EXPECT_FALSE(Controller->IsWaiting(0.0f, ZeroWait)) << "a wait of 0 ends on its first call";
}
