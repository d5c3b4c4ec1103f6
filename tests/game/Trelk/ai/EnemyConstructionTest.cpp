// What the enemy and enemy AI constructors leave in a new enemy and a new controller.
#include "TrelkTestClasses.h"

#include <gtest/gtest.h>

// Creates an enemy and an AI controller with NewObject, outside a world, and checks the values
// their constructors leave. No play begins and no frame runs, so possession, overlaps and ticks
// have no part in the results. Each test ends by marking its object for destruction and collecting
// garbage, so that it does not live on into the next test.
TEST(EnemyConstructionTest, ANewEnemyHasItsAggroSphereAndPatrolsNothingYet)
{
    ATrelkEnemy* Enemy = NewObject<ATrelkEnemy>();
    ASSERT_NE(Enemy->AggroTrigger, nullptr);
    EXPECT_EQ(Enemy->AggroTrigger->GetName(), TEXT("AggroTrigger"));
    EXPECT_EQ(Enemy->AggroTrigger->SphereRadius, 1500.0f);
    EXPECT_EQ(Enemy->AggroTrigger->AttachParent, Enemy->GetCapsuleComponent());
    EXPECT_TRUE(Enemy->bIsPatrolling);
    EXPECT_EQ(Enemy->PatrolPoints.Num(), 0);
    EXPECT_EQ(Enemy->health, 1.0f); // the character base's defaults
    Enemy->MarkPendingKill();
    CollectGarbage();
}

TEST(EnemyConstructionTest, ANewControllerStartsWithoutTargetAndWithItsWaits)
{
    ATrelkEnemyAI* Controller = NewObject<ATrelkEnemyAI>();
    // Half of 360 is 180 degrees, the widest angle two directions can form, so by default the view
    // cone excludes no direction.
    EXPECT_EQ(Controller->FieldOfView, 360.0f);
    EXPECT_EQ(Controller->ControlledCharacter, nullptr);
    EXPECT_EQ(Controller->WaitTimeAtPatrolPoint, 1.5f);
    EXPECT_EQ(Controller->WaitTimeAfterChase, 5.0f);
    EXPECT_FALSE(Controller->bIsTargetInRange);
    EXPECT_FALSE(Controller->bIsTargetInLineOfSight);
    EXPECT_EQ(Controller->Target, nullptr);
    EXPECT_EQ(Controller->TargetLastKnownLocation, FVector::ZeroVector);
    EXPECT_EQ(Controller->InvestigateLocation, FVector::ZeroVector);
    EXPECT_FALSE(Controller->bIsRespondingToHit);
    EXPECT_EQ(Controller->PatrolWaitTimer, 0.0f);
    EXPECT_EQ(Controller->ChaseWaitTimer, 0.0f);
    EXPECT_EQ(Controller->PatrolIndex, 0);
    Controller->MarkPendingKill();
    CollectGarbage();
}
