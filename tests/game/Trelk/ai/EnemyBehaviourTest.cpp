// What an enemy does frame by frame: engage, chase, search, patrol, investigate and stop, through the real loop of
// its controller in a played world.
#include "EnemyTestWorld.h"

#include <cmath>

class FEnemyBehaviourTest : public FEnemyWorldTest
{
protected:
    // Three patrol points on a square, the enemy standing at the first.
    ATrelkEnemyAI* SpawnPatroller()
    {
        ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
        ATrelkEnemy* Enemy = Cast<ATrelkEnemy>(Controller->GetPawn());
        Enemy->PatrolPoints.Add(SpawnPoint(FVector::ZeroVector));
        Enemy->PatrolPoints.Add(SpawnPoint(FVector(600.0f, 0.0f, 0.0f)));
        Enemy->PatrolPoints.Add(SpawnPoint(FVector(600.0f, 600.0f, 0.0f)));
        return Controller;
    }
    // A fresh world, for each case of a table.
    void StartOver()
    {
        TearDown();
        SetUp();
    }
    static float HorizontalDistance(const AActor* A, const AActor* B)
    {
        return (A->GetActorLocation() - B->GetActorLocation()).Size2D();
    }
};

// With the default sphere of 1500 the shooting range is 600: a visible target there is engaged, and the pursuit
// keeps that range (already reached); one unit further the enemy closes in with an acceptance of 10.
TEST_F(FEnemyBehaviourTest, ATargetAt600IsEngagedAndOneAt601IsChased)
{
    struct FCase
    {
        float Distance;
        bool bEngaged;
    };
    for (const FCase& Case : {FCase{600.0f, true}, FCase{601.0f, false}})
    {
        SCOPED_TRACE(Case.Distance);
        StartOver();
        ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
        ATrelkMainCharacter* Player = SpawnPlayer(FVector(Case.Distance, 0.0f, 0.0f));
        StartPlay();
        Step();

        ATrelkEnemy* Enemy = Controller->ControlledCharacter;
        EXPECT_EQ(Controller->GetTarget(), Player);
        EXPECT_TRUE(Controller->bIsTargetInLineOfSight);
        EXPECT_EQ(Controller->bIsTargetInRange, Case.bEngaged);
        EXPECT_EQ(Controller->GetTargetLastKnownLocation(), Player->GetActorLocation());
        EXPECT_FALSE(Enemy->bIsPatrolling);
        EXPECT_EQ(Enemy->bIsFiring, Case.bEngaged);
        EXPECT_EQ(Controller->GetMoveStatus(),
                  Case.bEngaged ? EPathFollowingStatus::Idle : EPathFollowingStatus::Moving);
        if (!Case.bEngaged)
        {
            EXPECT_EQ(Controller->GetMoveGoalLocation(), Player->GetActorLocation());
        }
    }
}

// An empty clip stops the shooting and asks for a reload in the same frame; the frame still counts as engaging.
// Without reserve rounds the reload is refused, and the enemy neither turns nor fires while that lasts.
TEST_F(FEnemyBehaviourTest, AnEmptyClipReloadsInPlaceOfShooting)
{
    struct FCase
    {
        int32 Reserve;
        bool bReloads;
    };
    for (const FCase& Case : {FCase{10, true}, FCase{0, false}})
    {
        SCOPED_TRACE(Case.Reserve);
        StartOver();
        ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
        SpawnPlayer(FVector(350.0f, 350.0f, 0.0f));
        ATrelkEnemy* Enemy = Cast<ATrelkEnemy>(Controller->GetPawn());
        StartPlay();
        SetAmmo(Enemy, 0, Case.Reserve);
        Step();

        EXPECT_TRUE(Controller->bIsTargetInLineOfSight && Controller->bIsTargetInRange);
        EXPECT_EQ(Enemy->bIsReloading, Case.bReloads);
        EXPECT_EQ(Enemy->CurrentWeapon->GetClip(), Case.bReloads ? 10 : 0);
        EXPECT_FALSE(Enemy->bIsFiring);
        EXPECT_NEAR(Enemy->GetActorRotation().Yaw, 0.0f, 1.0e-3f) << "no facing in a reload frame";
        EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle) << "the pursuit keeps the shooting range";

        // The reload takes 1 s (16 frames).
        Step(20);
        EXPECT_EQ(Enemy->bIsFiring, Case.bReloads) << "a reloaded enemy fires again; an empty one never";
        EXPECT_NEAR(Enemy->GetActorRotation().Yaw, Case.bReloads ? 45.0f : 0.0f, 1.0e-3f);
    }
}

// Each frame of engagement aims the control rotation with its pitch and turns the enemy's body about the vertical.
TEST_F(FEnemyBehaviourTest, EngagingAimsTheControlRotationAndTurnsTheBodyByYawOnly)
{
    ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
    SpawnBlock(FVector(300.0f, 300.0f, 50.0f), FVector(60.0f, 60.0f, 50.0f));
    ATrelkMainCharacter* Player = SpawnPlayer(FVector(300.0f, 300.0f, 100.0f));
    StartPlay();
    Step();

    const FVector Direction = Player->GetActorLocation() - Controller->GetPawn()->GetActorLocation();
    const float Pitch = std::atan2(Direction.Z, std::hypot(Direction.X, Direction.Y)) * 180.0f / 3.14159265f;
    ASSERT_GT(Pitch, 10.0f);
    const FRotator Aim = Controller->GetControlRotation();
    EXPECT_NEAR(Aim.Pitch, Pitch, 1.0e-3f);
    EXPECT_NEAR(Aim.Yaw, 45.0f, 1.0e-3f);
    EXPECT_NEAR(Aim.Roll, 0.0f, 1.0e-3f);
    const FRotator Body = Controller->GetPawn()->GetActorRotation();
    EXPECT_NEAR(Body.Pitch, 0.0f, 1.0e-3f);
    EXPECT_NEAR(Body.Yaw, 45.0f, 1.0e-3f);
    EXPECT_NEAR(Body.Roll, 0.0f, 1.0e-3f);
}

// No target: the enemy walks 0, 1, 2, 0, pausing 1.5 s (24 frames) at each point from the first frame in which it
// is there.
TEST_F(FEnemyBehaviourTest, PatrolWalksThePointsInOrderPausingAtEachAndWraps)
{
    ATrelkEnemyAI* Controller = SpawnPatroller();
    ATrelkEnemy* Enemy = Cast<ATrelkEnemy>(Controller->GetPawn());
    StartPlay();

    TArray<int32> Visited;
    int32 FramesAtPoint = 0;
    for (int32 Frame = 0; Frame < 2000 && Visited.Num() < 4; ++Frame)
    {
        const int32 Before = Controller->PatrolIndex;
        Step();
        if (Controller->PatrolWaitTimer > 0.0f)
        {
            ++FramesAtPoint;
        }
        if (Controller->PatrolIndex != Before)
        {
            EXPECT_EQ(Controller->PatrolIndex, (Before + 1) % 3);
            EXPECT_LE(HorizontalDistance(Enemy, Enemy->PatrolPoints[Before]), 34.0f);
            EXPECT_EQ(FramesAtPoint + 1, 24) << "point " << Before;
            EXPECT_EQ(Controller->PatrolWaitTimer, 0.0f);
            Visited.Add(Before);
            FramesAtPoint = 0;
        }
    }
    const TArray<int32> Expected = {0, 1, 2, 0};
    EXPECT_EQ(Visited, Expected);
    EXPECT_TRUE(Enemy->bIsPatrolling);
}

TEST_F(FEnemyBehaviourTest, PatrolWithoutPointsMakesNoMoveAndAnIndexOutsideTheListRestartsTheRoute)
{
    ATrelkEnemyAI* Idle = SpawnEnemy(FVector(0.0f, 3000.0f, 0.0f));
    ATrelkEnemyAI* Controller = SpawnPatroller();
    ATrelkEnemy* Enemy = Cast<ATrelkEnemy>(Controller->GetPawn());
    StartPlay();
    const FVector IdleStart = Idle->GetPawn()->GetActorLocation();
    Step(16);
    EXPECT_EQ(Idle->GetMoveStatus(), EPathFollowingStatus::Idle);
    EXPECT_EQ(Idle->GetPawn()->GetActorLocation(), IdleStart);

    // A list shortened during play: the index now lies past its end.
    Controller->PatrolIndex = 2;
    Enemy->PatrolPoints.RemoveAt(2);
    Place(Enemy, FVector(300.0f, 300.0f, 0.0f));
    Step();
    EXPECT_EQ(Controller->PatrolIndex, 0);
    EXPECT_EQ(Controller->GetMoveGoalLocation(), Enemy->PatrolPoints[0]->GetActorLocation());
}

// A pause cut short by a chase keeps the time it had run: back at the point, only the rest of it is waited.
TEST_F(FEnemyBehaviourTest, AnInterruptedPauseAtAPatrolPointKeepsItsTime)
{
    ATrelkEnemyAI* Controller = SpawnPatroller();
    ATrelkEnemy* Enemy = Cast<ATrelkEnemy>(Controller->GetPawn());
    ATrelkMainCharacter* Player = SpawnPlayer(FVector(0.0f, -5000.0f, 0.0f));
    StartPlay();
    Step(12);
    ASSERT_EQ(Controller->PatrolIndex, 0);
    ASSERT_EQ(Controller->PatrolWaitTimer, 0.75f);

    // Seen out of range: a chase, not a patrol.
    Place(Player, FVector(-1000.0f, 0.0f, 0.0f));
    Step(4);
    EXPECT_FALSE(Enemy->bIsPatrolling);
    EXPECT_EQ(Controller->PatrolWaitTimer, 0.75f);

    // Gone from the sphere: the next frame the enemy heads back to its current point.
    Place(Player, FVector(0.0f, -5000.0f, 0.0f));
    Step();
    EXPECT_EQ(Controller->GetTarget(), nullptr);
    EXPECT_TRUE(Enemy->bIsPatrolling);
    EXPECT_EQ(Controller->GetMoveGoalLocation(), Enemy->PatrolPoints[0]->GetActorLocation());

    int32 Frames = 0;
    float FirstResumed = 0.0f;
    while (Controller->PatrolIndex == 0 && Frames < 400)
    {
        Step();
        ++Frames;
        if (FirstResumed == 0.0f && Controller->PatrolWaitTimer > 0.75f)
        {
            FirstResumed = Controller->PatrolWaitTimer;
        }
    }
    EXPECT_EQ(FirstResumed, 0.8125f);
    EXPECT_EQ(Controller->PatrolIndex, 1);
}

// The search at the last known location: 3 of its 5 s are waited, the target is seen again and hides again; after
// the next pursuit only the remaining 2 s (32 frames) are waited before the enemy patrols.
TEST_F(FEnemyBehaviourTest, AnInterruptedSearchKeepsItsTime)
{
    ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
    ATrelkEnemy* Enemy = Cast<ATrelkEnemy>(Controller->GetPawn());
    SpawnWallAtX(400.0f, -300.0f, 1000.0f);
    ATrelkMainCharacter* Player = SpawnPlayer(FVector(300.0f, 0.0f, 0.0f));
    const FVector Hidden(700.0f, 0.0f, 0.0f);
    StartPlay();
    Step();
    ASSERT_TRUE(Controller->bIsTargetInLineOfSight);

    // Out of sight: to the last known location, then the wait.
    Place(Player, Hidden);
    int32 Frames = 0;
    while (Controller->ChaseWaitTimer < 3.0f && Frames < 400)
    {
        Step();
        ++Frames;
    }
    ASSERT_EQ(Controller->ChaseWaitTimer, 3.0f);
    EXPECT_FALSE(Enemy->bIsPatrolling);
    EXPECT_LE(FVector::Dist(Enemy->GetActorLocation(), FEnemyWorldTest::Stand(FVector(300.0f, 0.0f, 0.0f))), 44.0f);

    const FVector SeenAgain(300.0f, 500.0f, 0.0f);
    Place(Player, SeenAgain);
    Step();
    ASSERT_TRUE(Controller->bIsTargetInLineOfSight);
    EXPECT_EQ(Controller->ChaseWaitTimer, 3.0f);

    Place(Player, Hidden);
    int32 WaitFrames = 0;
    for (Frames = 0; !Enemy->bIsPatrolling && Frames < 400; ++Frames)
    {
        const float Before = Controller->ChaseWaitTimer;
        Step();
        if (Controller->ChaseWaitTimer != Before)
        {
            ++WaitFrames;
        }
    }
    EXPECT_TRUE(Enemy->bIsPatrolling);
    EXPECT_EQ(WaitFrames, 32);
    EXPECT_EQ(Controller->ChaseWaitTimer, 0.0f);
    EXPECT_LE(FVector::Dist(Enemy->GetActorLocation(), FEnemyWorldTest::Stand(SeenAgain)), 44.0f);
}

// An unseen projectile sends the enemy to the floor below it; the investigation ends strictly inside 150.
TEST_F(FEnemyBehaviourTest, AnUnawareHitIsInvestigatedUntilTheEnemyIsCloserThan150)
{
    ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
    ATrelkEnemy* Enemy = Cast<ATrelkEnemy>(Controller->GetPawn());
    StartPlay();
    Step(4);

    AActor* NotAProjectile = SpawnPoint(FVector(800.0f, 0.0f, 0.0f));
    Controller->RespondToUnawareHit(FHitResult(), NotAProjectile);
    EXPECT_TRUE(Controller->bIsRespondingToHit);
    EXPECT_EQ(Controller->InvestigateLocation, FVector::ZeroVector);
    EXPECT_TRUE(Enemy->bIsPatrolling);

    const FVector Above(800.0f, 200.0f, 150.0f);
    FActorSpawnParameters Parameters;
    Parameters.bNoCollisionFail = true;
    AActor* Projectile = World->SpawnActor(ATrelkProjectile::StaticClass(), &Above, &FRotator::ZeroRotator, Parameters);
    ASSERT_NE(Projectile, nullptr);
    Controller->RespondToUnawareHit(FHitResult(), Projectile);
    EXPECT_TRUE(Controller->bIsRespondingToHit);
    EXPECT_EQ(Controller->InvestigateLocation, FVector(800.0f, 200.0f, 0.0f));
    EXPECT_FALSE(Enemy->bIsPatrolling);
    EXPECT_EQ(Controller->GetMoveGoalLocation(), FVector(800.0f, 200.0f, 0.0f));

    // The boundary, with the enemy standing still and no move under way.
    Controller->StopMovement();
    Step(4);
    const FVector Here = Enemy->GetActorLocation();
    for (const float Offset : {150.0f, 149.9f})
    {
        Controller->InvestigateLocation = Here + FVector(Offset, 0.0f, 0.0f);
        Step();
        ASSERT_EQ(Enemy->GetActorLocation(), Here);
        EXPECT_EQ(Controller->bIsRespondingToHit, Offset >= 150.0f) << Offset;
        EXPECT_FALSE(Enemy->bIsPatrolling) << "the patrol resumes only the frame after";
    }
    Step();
    EXPECT_TRUE(Enemy->bIsPatrolling);
}

TEST_F(FEnemyBehaviourTest, AnUnawareHitWhileTheLastFrameSawTheTargetIsNoInvestigation)
{
    ATrelkEnemyAI* Controller = SpawnEnemy(FVector::ZeroVector);
    ATrelkMainCharacter* Player = SpawnPlayer(FVector(300.0f, 0.0f, 0.0f));
    StartPlay();
    Step();
    Place(Player, FVector(0.0f, 5000.0f, 0.0f));
    Step();
    ASSERT_EQ(Controller->GetTarget(), nullptr);
    ASSERT_TRUE(Controller->bIsTargetInLineOfSight) << "kept from the last frame with a target";

    const FVector Above(800.0f, 0.0f, 150.0f);
    FActorSpawnParameters Parameters;
    Parameters.bNoCollisionFail = true;
    Controller->RespondToUnawareHit(
        FHitResult(), World->SpawnActor(ATrelkProjectile::StaticClass(), &Above, &FRotator::ZeroRotator, Parameters));
    EXPECT_FALSE(Controller->bIsRespondingToHit);
    EXPECT_EQ(Controller->InvestigateLocation, FVector::ZeroVector);
}

// StopAllActions drops every action and the patrol flag; the next frame decides afresh: without a target the
// patrol resumes, with an unseen one the enemy searches the last known location (the zero vector if never seen).
TEST_F(FEnemyBehaviourTest, StopAllActionsThenTheNextFrameDecidesAfresh)
{
    ATrelkEnemyAI* Controller = SpawnPatroller();
    ATrelkEnemy* Enemy = Cast<ATrelkEnemy>(Controller->GetPawn());
    // Far from the patroller's route, a second enemy with the player in its sphere behind a wall.
    ATrelkEnemyAI* Watcher = SpawnEnemy(FVector(-500.0f, 2200.0f, 0.0f), 90.0f);
    ATrelkEnemy* WatcherEnemy = Cast<ATrelkEnemy>(Watcher->GetPawn());
    SpawnWallAtX(-200.0f, 1700.0f, 2700.0f);
    SpawnPlayer(FVector(0.0f, 2200.0f, 0.0f));
    StartPlay();
    Step(30);
    ASSERT_EQ(Controller->PatrolIndex, 1);
    ASSERT_NE(Watcher->GetTarget(), nullptr);
    ASSERT_FALSE(Watcher->bIsTargetInLineOfSight);

    Enemy->StartFiring();
    Enemy->StartAiming();
    ASSERT_TRUE(Enemy->bIsFiring && Enemy->bIsAiming);
    Controller->StopAllActions();
    Watcher->StopAllActions();
    EXPECT_FALSE(Enemy->bIsFiring || Enemy->bIsAiming || Enemy->bIsRunning || Enemy->bIsReloading);
    EXPECT_FALSE(Enemy->bIsPatrolling);
    EXPECT_FALSE(WatcherEnemy->bIsPatrolling);

    Step();
    EXPECT_TRUE(Enemy->bIsPatrolling);
    EXPECT_EQ(Controller->GetMoveGoalLocation(), Enemy->PatrolPoints[1]->GetActorLocation());
    EXPECT_FALSE(WatcherEnemy->bIsPatrolling);
    EXPECT_EQ(Watcher->GetMoveStatus(), EPathFollowingStatus::Moving);
    EXPECT_EQ(Watcher->GetMoveGoalLocation(), FVector::ZeroVector);
}

// A dead enemy's controller does nothing more: no perception, no move, no patrol.
TEST_F(FEnemyBehaviourTest, ADeadEnemyIsLeftAlone)
{
    ATrelkEnemyAI* Controller = SpawnPatroller();
    ATrelkEnemy* Enemy = Cast<ATrelkEnemy>(Controller->GetPawn());
    ATrelkMainCharacter* Player = SpawnPlayer(FVector(0.0f, -5000.0f, 0.0f));
    StartPlay();
    Enemy->TakeDamage(1.0f, FHitResult(), nullptr);
    ASSERT_TRUE(Enemy->bIsDead);
    Controller->bIsTargetInLineOfSight = true;
    Place(Player, FVector(300.0f, 0.0f, 0.0f));
    Step(30);
    EXPECT_EQ(Controller->PatrolIndex, 0);
    EXPECT_EQ(Controller->PatrolWaitTimer, 0.0f);
    EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
    EXPECT_TRUE(Controller->bIsTargetInLineOfSight) << "perception is not refreshed";
    EXPECT_EQ(Controller->GetTargetLastKnownLocation(), FVector::ZeroVector);
    EXPECT_TRUE(Enemy->bIsPatrolling);
}
