// Projectile movement: hits on walls and capsules with the hit record, overlap volumes passed through, no
// tunnelling, bounces, rotation along the velocity, gravity and the speed limit, the start velocity, and hit
// handlers that destroy the projectile.
#include "MovementTestWorld.h"

using MovementTest::FrameTime;

namespace
{
struct FProjectile
{
    ATestActor* Actor = nullptr;
    UProjectileMovementComponent* Movement = nullptr;
};
} // namespace

class ProjectileMovementTest : public FMovementWorldTest
{
protected:
    // A sphere of radius 2 moved by a projectile movement whose settings Configure writes before it starts, with
    // its hit event bound to the actor's OnHit; Velocity is written after the start, as a weapon does.
    template <typename FConfigure>
    FProjectile SpawnProjectile(const FVector& Location, const FVector& Velocity, FConfigure&& Configure,
                                const FRotator& Rotation = FRotator::ZeroRotator)
    {
        FProjectile Projectile;
        Projectile.Actor = Spawn<ATestActor>(Location);
        Projectile.Actor->SetActorRotation(Rotation);
        Projectile.Actor->Sphere->SetSphereRadius(2.0f);
        Projectile.Actor->Sphere->SetCollisionProfileName(FName(TEXT("Projectile")));
        Projectile.Actor->Sphere->OnComponentHit.AddDynamic(Projectile.Actor, &ATestActor::OnHit);
        Projectile.Movement = NewObject<UProjectileMovementComponent>(Projectile.Actor);
        Configure(*Projectile.Movement);
        Projectile.Movement->RegisterComponent();
        if (!Velocity.IsZero())
        {
            Projectile.Movement->Velocity = Velocity;
        }
        return Projectile;
    }
    FProjectile SpawnProjectile(const FVector& Location, const FVector& Velocity)
    {
        return SpawnProjectile(Location, Velocity, [](UProjectileMovementComponent&) {});
    }
    // A wall 10 thick across the X axis, its near face at X.
    AStaticMeshActor* SpawnWall(float X, float Y = 0.0f)
    {
        return SpawnBox(FVector(X + 5.0f, Y, 100.0f), FVector(5.0f, 100.0f, 100.0f));
    }
};

TEST_F(ProjectileMovementTest, StrikesAWallOnceAndReportsTheActorAndThePlace)
{
    AStaticMeshActor* Wall = SpawnWall(1000.0f);
    FProjectile Projectile =
        SpawnProjectile(FVector(0.0f, 0.0f, 100.0f), FVector(30000.0f, 0.0f, 0.0f),
                        [](UProjectileMovementComponent& Movement) { Movement.ProjectileGravityScale = 0.0f; });
    Step(1);
    EXPECT_TRUE(NearlyEqual(Projectile.Actor->GetActorLocation(), FVector(500.0f, 0.0f, 100.0f), 0.01f));
    EXPECT_TRUE(Projectile.Actor->Hits.IsEmpty());
    Step(1);
    ASSERT_EQ(Projectile.Actor->Hits, (TArray<AActor*>{Wall}));
    const FHitResult& Hit = Projectile.Actor->HitRecords[0];
    EXPECT_TRUE(Hit.bBlockingHit);
    EXPECT_EQ(Hit.GetComponent(), Wall->GetStaticMeshComponent());
    EXPECT_TRUE(NearlyEqual(Hit.Location, FVector(998.0f, 0.0f, 100.0f), 0.01f));
    EXPECT_TRUE(NearlyEqual(Hit.ImpactPoint, FVector(1000.0f, 0.0f, 100.0f), 0.01f));
    EXPECT_TRUE(NearlyEqual(Hit.Normal, FVector(-1.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(NearlyEqual(Projectile.Actor->GetActorLocation(), Hit.Location));

    // Without bouncing it stops there and strikes nothing more.
    Step(30);
    EXPECT_EQ(Projectile.Actor->Hits.Num(), 1);
    EXPECT_TRUE(Projectile.Movement->Velocity.IsZero());
    EXPECT_TRUE(NearlyEqual(Projectile.Actor->GetActorLocation(), Hit.Location));
}

TEST_F(ProjectileMovementTest, StrikesACharactersCapsule)
{
    ACharacter* Character = SpawnCharacter(FVector(1000.0f, 0.0f, 0.0f));
    FProjectile Projectile = SpawnProjectile(FVector(0.0f, 0.0f, 100.0f), FVector(30000.0f, 0.0f, 0.0f));
    Step(3);
    ASSERT_EQ(Projectile.Actor->Hits, (TArray<AActor*>{Character}));
    const FHitResult& Hit = Projectile.Actor->HitRecords[0];
    EXPECT_EQ(Hit.GetComponent(), Character->GetCapsuleComponent());
    EXPECT_NEAR(Hit.ImpactPoint.X, 1000.0f - 34.0f, 0.05f);
}

TEST_F(ProjectileMovementTest, PassesThroughAnOverlapVolume)
{
    ATestActor* Volume = Spawn<ATestActor>(FVector(500.0f, 0.0f, 100.0f));
    Volume->Sphere->SetSphereRadius(100.0f);
    ASSERT_EQ(Volume->Sphere->GetCollisionResponseToChannel(ECC_WorldDynamic), ECR_Overlap);
    AStaticMeshActor* Wall = SpawnWall(1000.0f);
    FProjectile Projectile = SpawnProjectile(FVector(0.0f, 0.0f, 100.0f), FVector(3000.0f, 0.0f, 0.0f));
    Step(30);
    EXPECT_EQ(Projectile.Actor->Hits, (TArray<AActor*>{Wall}));
    EXPECT_GT(Projectile.Actor->GetActorLocation().X, 990.0f);
}

TEST_F(ProjectileMovementTest, NeverPassesThroughThinWallsOrCapsules)
{
    // Fast shots (30000 units/s: 500 units a frame at 60 frames a second) against targets placed at odd
    // distances, so that hits fall anywhere inside a frame's move.
    const float FrameTimes[] = {1.0f / 60.0f, 1.0f / 30.0f, 0.1f};
    const float Distances[] = {333.0f, 1001.0f, 1777.0f, 2500.0f};
    int32 Lane = 0;
    for (const float Frame : FrameTimes)
    {
        for (const float Distance : Distances)
        {
            for (const bool bCapsule : {false, true})
            {
                SCOPED_TRACE(testing::Message() << (bCapsule ? "capsule" : "wall") << " at " << Distance
                                                << ", frames of " << Frame << " s");
                const float Y = 500.0f * static_cast<float>(Lane++);
                AActor* Target = bCapsule ? static_cast<AActor*>(SpawnCharacter(FVector(Distance, Y, 0.0f)))
                                          : static_cast<AActor*>(SpawnWall(Distance, Y));
                const float Face = bCapsule ? Distance - 34.0f : Distance;
                FProjectile Projectile = SpawnProjectile(FVector(0.0f, Y, 100.0f), FVector(30000.0f, 0.0f, 0.0f));
                for (int32 I = 0; I < 12; ++I)
                {
                    World->Tick(Frame);
                    ASSERT_LE(Projectile.Actor->GetActorLocation().X, Face - 2.0f + 0.01f);
                }
                EXPECT_EQ(Projectile.Actor->Hits, (TArray<AActor*>{Target}));
            }
        }
    }
}

TEST_F(ProjectileMovementTest, BouncesOffASurfaceAndFliesOnForTheRestOfTheFrame)
{
    AStaticMeshActor* Wall = SpawnBox(FVector(505.0f, 0.0f, 100.0f), FVector(5.0f, 2000.0f, 100.0f));
    FProjectile Projectile = SpawnProjectile(FVector(0.0f, 0.0f, 100.0f), FVector(1000.0f, 1000.0f, 0.0f),
                                             [](UProjectileMovementComponent& Movement)
                                             {
                                                 Movement.ProjectileGravityScale = 0.0f;
                                                 Movement.bShouldBounce = true;
                                                 Movement.Bounciness = 0.5f;
                                                 Movement.Friction = 0.2f;
                                             });
    // The sphere touches the wall at X = 498 after 0.498 s: in the 30th frame, 0.002 s before its end.
    Step(29);
    EXPECT_TRUE(Projectile.Actor->Hits.IsEmpty());
    Step(1);
    EXPECT_EQ(Projectile.Actor->Hits, (TArray<AActor*>{Wall}));
    // Half the speed into the wall comes back; 0.8 of the speed along it stays.
    EXPECT_TRUE(NearlyEqual(Projectile.Movement->Velocity, FVector(-500.0f, 800.0f, 0.0f), 0.01f));
    EXPECT_NEAR(Projectile.Actor->GetActorLocation().X, 498.0f - 500.0f * 0.002f, 0.05f);
    Step(60);
    EXPECT_EQ(Projectile.Actor->Hits.Num(), 1);
    EXPECT_LT(Projectile.Actor->GetActorLocation().X, 0.0f);

    // A bounce that leaves less than the stop threshold ends the flight.
    FProjectile Dead = SpawnProjectile(FVector(0.0f, 300.0f, 100.0f), FVector(0.0f, 0.0f, -100.0f),
                                       [](UProjectileMovementComponent& Movement)
                                       {
                                           Movement.ProjectileGravityScale = 0.0f;
                                           Movement.bShouldBounce = true;
                                           Movement.Bounciness = 0.01f;
                                       });
    SpawnBox(FVector(0.0f, 300.0f, 0.0f), FVector(50.0f, 50.0f, 50.0f));
    Step(60);
    EXPECT_EQ(Dead.Actor->Hits.Num(), 1);
    EXPECT_TRUE(Dead.Movement->Velocity.IsZero());
}

TEST_F(ProjectileMovementTest, RotationFollowsTheVelocityWhenAsked)
{
    FProjectile Level = SpawnProjectile(FVector::ZeroVector, FVector(1000.0f, 1000.0f, 0.0f),
                                        [](UProjectileMovementComponent& Movement)
                                        {
                                            Movement.ProjectileGravityScale = 0.0f;
                                            Movement.bRotationFollowsVelocity = true;
                                        });
    FProjectile Dropping =
        SpawnProjectile(FVector(0.0f, 500.0f, 0.0f), FVector(1000.0f, 0.0f, 0.0f),
                        [](UProjectileMovementComponent& Movement) { Movement.bRotationFollowsVelocity = true; });
    FProjectile Fixed = SpawnProjectile(FVector(0.0f, 1000.0f, 0.0f), FVector(1000.0f, 1000.0f, 0.0f));
    Step(60);
    EXPECT_NEAR(Level.Actor->GetActorRotation().Yaw, 45.0f, 1.0e-3f);
    EXPECT_NEAR(Level.Actor->GetActorRotation().Pitch, 0.0f, 1.0e-3f);
    // After a second of gravity the velocity is (1000, 0, -980): pitched down by atan(0.98).
    EXPECT_NEAR(Dropping.Actor->GetActorRotation().Pitch, -FMath::RadiansToDegrees(FMath::Atan(0.98f)), 0.01f);
    EXPECT_EQ(Fixed.Actor->GetActorRotation(), FRotator::ZeroRotator);
}

TEST_F(ProjectileMovementTest, GravityAndTheSpeedLimit)
{
    FProjectile Falling = SpawnProjectile(FVector(0.0f, 0.0f, 1000.0f), FVector(1000.0f, 0.0f, 0.0f));
    FProjectile Limited = SpawnProjectile(FVector(0.0f, 500.0f, 1000.0f), FVector(1000.0f, 0.0f, 0.0f),
                                          [](UProjectileMovementComponent& Movement) { Movement.MaxSpeed = 1200.0f; });
    // A shot from the hip, faster than the limit: cut to it, along the same direction.
    FProjectile Hip = SpawnProjectile(FVector(0.0f, 1000.0f, 1000.0f), FVector(30000.0f, 0.0f, 4500.0f),
                                      [](UProjectileMovementComponent& Movement)
                                      {
                                          Movement.MaxSpeed = 30000.0f;
                                          Movement.ProjectileGravityScale = 0.0f;
                                      });
    Step(1);
    EXPECT_NEAR(Hip.Movement->Velocity.Size(), 30000.0f, 0.5f);
    EXPECT_NEAR(Hip.Movement->Velocity.Z / Hip.Movement->Velocity.X, 0.15f, 1.0e-5f);
    for (int32 Frame = 1; Frame < 60; ++Frame)
    {
        Step(1);
        ASSERT_LE(Limited.Movement->Velocity.Size(), 1200.0f + 0.01f);
    }
    // One second: 980 units/s gained downwards, 490 units fallen.
    EXPECT_NEAR(Falling.Movement->Velocity.Z, -980.0f, 0.01f);
    EXPECT_NEAR(Falling.Actor->GetActorLocation().Z, 1000.0f - 490.0f, 0.05f);
    EXPECT_NEAR(Falling.Actor->GetActorLocation().X, 1000.0f, 0.05f);
    EXPECT_NEAR(Limited.Movement->Velocity.Size(), 1200.0f, 0.01f);
}

TEST_F(ProjectileMovementTest, TheStartVelocityAndAVelocitySetAfterTheSpawn)
{
    const FRotator FacingY(0.0f, 90.0f, 0.0f);
    // Nothing set: the component's forward direction at the initial speed.
    FProjectile Forward = SpawnProjectile(
        FVector::ZeroVector, FVector::ZeroVector,
        [](UProjectileMovementComponent& Movement) { Movement.InitialSpeed = 3000.0f; }, FacingY);
    EXPECT_TRUE(NearlyEqual(Forward.Movement->Velocity, FVector(0.0f, 3000.0f, 0.0f), 0.01f));
    // Set before the start: a direction in the component's frame, given the initial speed.
    FProjectile Local = SpawnProjectile(
        FVector(0.0f, 500.0f, 0.0f), FVector::ZeroVector,
        [](UProjectileMovementComponent& Movement)
        {
            Movement.InitialSpeed = 3000.0f;
            Movement.Velocity = FVector(2.0f, 0.0f, 0.0f);
        },
        FacingY);
    EXPECT_TRUE(NearlyEqual(Local.Movement->Velocity, FVector(0.0f, 3000.0f, 0.0f), 0.01f));
    // Set after the start, as a weapon launches: used as it is, not brought to the initial speed.
    FProjectile Launched = SpawnProjectile(FVector(0.0f, 1000.0f, 0.0f), FVector(30000.0f, 0.0f, 4500.0f),
                                           [](UProjectileMovementComponent& Movement)
                                           {
                                               Movement.InitialSpeed = 3000.0f;
                                               Movement.ProjectileGravityScale = 0.0f;
                                           });
    Step(1);
    EXPECT_TRUE(NearlyEqual(Launched.Movement->Velocity, FVector(30000.0f, 0.0f, 4500.0f), 0.01f));
    EXPECT_TRUE(NearlyEqual(Launched.Actor->GetActorLocation(), FVector(500.0f, 1000.0f, 75.0f), 0.01f));
}

TEST_F(ProjectileMovementTest, AHandlerThatDestroysTheProjectileEndsItsFlightSafely)
{
    // As the game's projectile: it bounces, and its handler destroys it at the first hit.
    for (const bool bBounce : {false, true})
    {
        SCOPED_TRACE(bBounce ? "bouncing" : "not bouncing");
        const float Y = bBounce ? 500.0f : 0.0f;
        ACharacter* Character = SpawnCharacter(FVector(700.0f, Y, 0.0f));
        FProjectile Projectile = SpawnProjectile(FVector(0.0f, Y, 100.0f), FVector(30000.0f, 0.0f, 0.0f),
                                                 [bBounce](UProjectileMovementComponent& Movement)
                                                 {
                                                     Movement.bShouldBounce = bBounce;
                                                     Movement.Bounciness = 0.3f;
                                                 });
        Projectile.Actor->bDestroyOnHit = true;
        const TWeakObjectPtr<ATestActor> Weak(Projectile.Actor);
        Step(1);
        ASSERT_TRUE(Weak.IsValid());
        EXPECT_TRUE(Projectile.Actor->Hits.IsEmpty());
        Step(1);
        EXPECT_FALSE(Weak.IsValid());
        Step(10);
        EXPECT_FALSE(World->GetActors().ContainsByPredicate([](const AActor* Actor)
                                                            { return Actor->IsA(ATestActor::StaticClass()); }));
        EXPECT_TRUE(World->GetActors().Contains(Character));
        Character->Destroy();
    }
}
