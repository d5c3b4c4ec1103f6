// What the weapon and projectile constructors leave in a new weapon and a new projectile.
#include "TrelkTestClasses.h"

#include <gtest/gtest.h>

TEST(WeaponConstructionTest, ANewWeaponHasItsCollisionMeshAndDefaults)
{
    // NewObject creates the weapon outside any world, so play never begins and the values below
    // are those construction leaves.
    ATrelkWeapon* Weapon = NewObject<ATrelkWeapon>();
    ASSERT_NE(Weapon->CollisionComp, nullptr);
    EXPECT_EQ(Weapon->CollisionComp->GetName(), TEXT("CollisionComp"));
    EXPECT_EQ(Weapon->GetRootComponent(), Weapon->CollisionComp);
    ASSERT_NE(Weapon->WeaponMesh, nullptr);
    EXPECT_EQ(Weapon->WeaponMesh->GetName(), TEXT("WeaponMesh"));
    EXPECT_EQ(Weapon->WeaponMesh->AttachParent, Weapon->CollisionComp);
    EXPECT_FALSE(Weapon->WeaponMesh->bCastDynamicShadow);
    EXPECT_FALSE(Weapon->WeaponMesh->CastShadow);
    // A new weapon names no muzzle socket, so a weapon class has to supply one, as the fixture
    // does with "MF".
    EXPECT_EQ(Weapon->MuzzleAttachPoint, FName(NAME_None));
    EXPECT_EQ(Weapon->ProjectileClass.Get(), nullptr);
    EXPECT_EQ(Weapon->Damage, 0.2f);
    EXPECT_EQ(Weapon->FireTimer, 0.0f);
    EXPECT_TRUE(Weapon->bCanFire);
    EXPECT_FALSE(Weapon->bWantsToFire);
    EXPECT_TRUE(Weapon->PrimaryActorTick.bCanEverTick);
    // No world owns this object, so the test marks it and collects it itself. The pointer must not
    // be used afterwards.
    Weapon->MarkPendingKill();
    CollectGarbage();
}

TEST(WeaponConstructionTest, ANewProjectileHasItsSphereMovementAndLifeSpan)
{
    ATrelkProjectile* Projectile = NewObject<ATrelkProjectile>();
    ASSERT_NE(Projectile->CollisionComp, nullptr);
    EXPECT_EQ(Projectile->CollisionComp->GetName(), TEXT("SphereComp"));
    EXPECT_EQ(Projectile->CollisionComp->SphereRadius, 2.0f);
    EXPECT_EQ(Projectile->GetRootComponent(), Projectile->CollisionComp);
    // The binding is by name, so renaming the handler means changing this string and the
    // constructor's binding together.
    EXPECT_TRUE(Projectile->CollisionComp->OnComponentHit.Contains(Projectile, FName(TEXT("OnHit"))));
    ASSERT_NE(Projectile->ProjectileMovement, nullptr);
    EXPECT_EQ(Projectile->ProjectileMovement->GetName(), TEXT("ProjectileComp"));
    EXPECT_EQ(Projectile->ProjectileMovement->UpdatedComponent, Projectile->CollisionComp);
    EXPECT_EQ(Projectile->ProjectileMovement->InitialSpeed, 30000.0f);
    EXPECT_EQ(Projectile->ProjectileMovement->MaxSpeed, 30000.0f);
    EXPECT_TRUE(Projectile->ProjectileMovement->bRotationFollowsVelocity);
    EXPECT_TRUE(Projectile->ProjectileMovement->bShouldBounce);
    EXPECT_EQ(Projectile->ProjectileMovement->Bounciness, 0.3f);
    // The test of a projectile that strikes nothing counts its frames against these three seconds.
    EXPECT_EQ(Projectile->InitialLifeSpan, 3.0f);
    // This applies until a weapon overwrites it at launch with its own damage, 0.2 by default.
    EXPECT_EQ(Projectile->Damage, 0.02f);
    // The actor itself needs no tick, because the movement component does the moving.
    EXPECT_FALSE(Projectile->PrimaryActorTick.bCanEverTick);
    Projectile->MarkPendingKill();
    CollectGarbage();
}
