// What the pickup constructor leaves in a new pickup.
#include "TrelkTestClasses.h"

#include <gtest/gtest.h>

// Makes a pickup with NewObject instead of spawning it, then checks its components, their
// attachment, the spin rate and the touch handler. The handler is looked up by the name "OnHit",
// so renaming that function has to be matched here. The pickup is marked for collection at the
// end.
TEST(PickupConstructionTest, ANewPickupHasItsTouchSphereMeshAndSpin)
{
    ATrelkPickup* Pickup = NewObject<ATrelkPickup>();
    ASSERT_NE(Pickup->BaseCollisionComponent, nullptr);
    EXPECT_EQ(Pickup->BaseCollisionComponent->GetName(), TEXT("BaseSphereComponent"));
    EXPECT_EQ(Pickup->BaseCollisionComponent->SphereRadius, 20.0f);
    EXPECT_EQ(Pickup->GetRootComponent(), Pickup->BaseCollisionComponent);
    EXPECT_TRUE(Pickup->BaseCollisionComponent->OnComponentBeginOverlap.Contains(Pickup, FName(TEXT("OnHit"))));
    ASSERT_NE(Pickup->PickupMesh, nullptr);
    EXPECT_EQ(Pickup->PickupMesh->GetName(), TEXT("PickupMesh"));
    EXPECT_EQ(Pickup->PickupMesh->AttachParent, Pickup->BaseCollisionComponent);
    EXPECT_EQ(Pickup->RotationRate, 100.0f);
    EXPECT_TRUE(Pickup->PrimaryActorTick.bCanEverTick);
    Pickup->MarkPendingKill();
    CollectGarbage();
}
