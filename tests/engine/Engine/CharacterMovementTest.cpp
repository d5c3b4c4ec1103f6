// Character movement: walking at the walk speed, braking, sliding along walls, steps, slopes and ledges, jumps,
// flying and swimming, a capsule whose collision is off, thin walls, and the same positions from the same inputs.
#include "MovementTestWorld.h"

#include "Engine/BlockingBox.h"

using MovementTest::FrameTime;
using MovementTest::StandingHeight;

namespace
{
const FVector AlongX(1.0f, 0.0f, 0.0f);
const FVector NoInput(0.0f, 0.0f, 0.0f);
} // namespace

class CharacterMovementTest : public FMovementWorldTest
{
};

TEST_F(CharacterMovementTest, WalksAlongItsInputAtMaxWalkSpeedAndObeysALowerOneAtOnce)
{
    SpawnFloor();
    ACharacter* Character = SpawnCharacter(FVector::ZeroVector);
    UCharacterMovementComponent* Movement = Character->GetCharacterMovement();

    // From rest, 2048 units/s^2 reach 450 units/s in 0.22 s: in the 14th frame.
    Walk(Character, AlongX, 13);
    EXPECT_LT(Movement->Velocity.X, 449.0f);
    Walk(Character, AlongX, 1);
    EXPECT_NEAR(Movement->Velocity.X, 450.0f, 0.01f);

    const FVector Before = Character->GetActorLocation();
    Walk(Character, AlongX, 60);
    const FVector After = Character->GetActorLocation();
    EXPECT_NEAR(After.X - Before.X, 450.0f, 0.05f);
    EXPECT_NEAR(After.Y, 0.0f, 1.0e-3f);
    EXPECT_NEAR(After.Z, StandingHeight, 0.25f);
    EXPECT_TRUE(Movement->IsMovingOnGround());
    EXPECT_FALSE(Movement->IsFalling());
    // The movement does not turn the pawn.
    EXPECT_EQ(Character->GetActorRotation(), FRotator::ZeroRotator);

    // Input longer than 1 walks no faster; its vertical part is dropped.
    Walk(Character, FVector(3.0f, 4.0f, 5.0f), 60);
    EXPECT_NEAR(Movement->Velocity.Size(), 450.0f, 0.05f);
    EXPECT_NEAR(Movement->Velocity.Y / Movement->Velocity.X, 4.0f / 3.0f, 1.0e-3f);
    EXPECT_NEAR(Character->GetActorLocation().Z, StandingHeight, 0.25f);

    // Half the input, half the speed.
    Walk(Character, AlongX * 0.5f, 60);
    EXPECT_NEAR(Movement->Velocity.Size(), 225.0f, 0.05f);

    // Aiming lowers the limit: the next frame walks at it.
    Walk(Character, AlongX, 60);
    Movement->MaxWalkSpeed = 200.0f;
    Walk(Character, AlongX, 1);
    EXPECT_NEAR(Movement->Velocity.Size(), 200.0f, 0.01f);
}

TEST_F(CharacterMovementTest, BrakesToAStopWithoutInput)
{
    SpawnFloor();
    ACharacter* Character = SpawnCharacter(FVector::ZeroVector);
    UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
    Walk(Character, AlongX, 60);
    const float StartX = Character->GetActorLocation().X;

    // dV/dt = -8 V - 2048 stops 450 units/s in ln(706 / 256) / 8 = 0.127 s over 24 units; frame steps stop a
    // little sooner.
    int32 Frames = 0;
    while (!Movement->Velocity.IsNearlyZero() && Frames < 60)
    {
        Walk(Character, NoInput, 1);
        ++Frames;
    }
    EXPECT_GE(Frames, 6);
    EXPECT_LE(Frames, 8);
    const float Slide = Character->GetActorLocation().X - StartX;
    EXPECT_GT(Slide, 15.0f);
    EXPECT_LT(Slide, 26.0f);
    Walk(Character, NoInput, 30);
    EXPECT_NEAR(Character->GetActorLocation().X - StartX, Slide, 1.0e-4f);
    EXPECT_TRUE(Movement->IsMovingOnGround());
}

TEST_F(CharacterMovementTest, SlidesAlongAWallAndNeverEntersIt)
{
    SpawnFloor();
    SpawnBox(FVector(250.0f, 0.0f, 100.0f), FVector(50.0f, 2000.0f, 100.0f)); // its face at X = 200
    ACharacter* Character = SpawnCharacter(FVector::ZeroVector);
    const float Radius = Character->GetCapsuleComponent()->GetScaledCapsuleRadius();
    for (int32 Frame = 0; Frame < 120; ++Frame)
    {
        Walk(Character, FVector(1.0f, 1.0f, 0.0f), 1);
        ASSERT_LE(Character->GetActorLocation().X, 200.0f - Radius + 0.01f) << "frame " << Frame;
    }
    const FVector End = Character->GetActorLocation();
    EXPECT_NEAR(End.X, 200.0f - Radius, 0.1f);
    // Along the wall it keeps going: the speed into the wall is lost, not the speed along it.
    EXPECT_GT(End.Y, 300.0f);
    EXPECT_NEAR(Character->GetCharacterMovement()->Velocity.X, 0.0f, 0.5f);
    EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
}

TEST_F(CharacterMovementTest, ClimbsStepsUpToMaxStepHeightAndWalksDownThem)
{
    struct FStepCase
    {
        float Height;
        bool bClimbs;
    };
    const FStepCase Cases[] = {{10.0f, true}, {30.0f, true}, {44.0f, true}, {50.0f, false}, {60.0f, false}};
    SpawnFloor();
    for (int32 Lane = 0; Lane < static_cast<int32>(std::size(Cases)); ++Lane)
    {
        const FStepCase& Case = Cases[Lane];
        SCOPED_TRACE(testing::Message() << "step of " << Case.Height);
        const float Y = 300.0f * static_cast<float>(Lane);
        // The step runs from X = 100 to X = 700.
        SpawnBox(FVector(400.0f, Y, 0.5f * Case.Height), FVector(300.0f, 100.0f, 0.5f * Case.Height));
        ACharacter* Character = SpawnCharacter(FVector(0.0f, Y, 0.0f));
        UCharacterMovementComponent* Movement = Character->GetCharacterMovement();

        bool bFell = false;
        float HighestZ = Character->GetActorLocation().Z;
        for (int32 Frame = 0; Frame < 60; ++Frame)
        {
            Walk(Character, AlongX, 1);
            bFell |= Movement->IsFalling();
            HighestZ = FMath::Max(HighestZ, Character->GetActorLocation().Z);
        }
        if (Case.bClimbs)
        {
            EXPECT_NEAR(Character->GetActorLocation().Z, Case.Height + StandingHeight, 0.25f);
            EXPECT_GT(Character->GetActorLocation().X, 150.0f);
            // On over the far edge and down again, walking all the way.
            Walk(Character, AlongX, 60);
            EXPECT_GT(Character->GetActorLocation().X, 750.0f);
            EXPECT_NEAR(Character->GetActorLocation().Z, StandingHeight, 0.25f);
            EXPECT_FALSE(bFell);
        }
        else
        {
            EXPECT_NEAR(Character->GetActorLocation().X, 100.0f - 34.0f, 0.1f);
            EXPECT_NEAR(HighestZ, StandingHeight, 0.25f);
        }
        EXPECT_TRUE(Movement->IsMovingOnGround());
        Character->Destroy();
    }
}

TEST_F(CharacterMovementTest, WalksUpAWalkableSlopeButNotASteepOne)
{
    struct FSlopeCase
    {
        float Degrees;
        bool bClimbs;
    };
    const FSlopeCase Cases[] = {{20.0f, true}, {40.0f, true}, {50.0f, false}};
    SpawnFloor();
    for (int32 Lane = 0; Lane < static_cast<int32>(std::size(Cases)); ++Lane)
    {
        const FSlopeCase& Case = Cases[Lane];
        SCOPED_TRACE(testing::Message() << "slope of " << Case.Degrees << " degrees");
        const float Y = 400.0f * static_cast<float>(Lane);
        // A long slab tilted about Y, its top face rising along +X from its foot at X = 200 on the floor.
        const float Angle = FMath::DegreesToRadians(Case.Degrees);
        const float HalfLength = 1000.0f;
        const float HalfThickness = 20.0f;
        const FVector Center(200.0f + HalfLength * FMath::Cos(Angle) + HalfThickness * FMath::Sin(Angle), Y,
                             HalfLength * FMath::Sin(Angle) - HalfThickness * FMath::Cos(Angle));
        SpawnBox(Center, FVector(HalfLength, 150.0f, HalfThickness), FRotator(Case.Degrees, 0.0f, 0.0f));
        ACharacter* Character = SpawnCharacter(FVector(0.0f, Y, 0.0f));
        Walk(Character, AlongX, 90);
        const FVector End = Character->GetActorLocation();
        if (Case.bClimbs)
        {
            // The feet on the slope where the capsule now stands.
            EXPECT_GT(End.X, 400.0f);
            EXPECT_GT(End.Z, StandingHeight + (End.X - 200.0f - 34.0f) * FMath::Tan(Angle) - 1.0f);
            EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
        }
        else
        {
            EXPECT_LT(End.X, 260.0f);
            EXPECT_LT(End.Z, StandingHeight + 60.0f);
        }
        Character->Destroy();
    }
}

TEST_F(CharacterMovementTest, FallsOffALedgeAndLandsOnTheFloorBelow)
{
    SpawnFloor(-300.0f);
    SpawnBox(FVector(0.0f, 0.0f, -150.0f), FVector(300.0f, 300.0f, 150.0f)); // a platform, its top at 0
    ACharacter* Character = SpawnCharacter(FVector(200.0f, 0.0f, 0.0f));
    UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
    int32 Frame = 0;
    while (!Movement->IsFalling() && Frame < 60)
    {
        Walk(Character, AlongX, 1);
        ++Frame;
    }
    ASSERT_TRUE(Movement->IsFalling());
    EXPECT_FALSE(Movement->IsMovingOnGround());
    // Gone over the edge at X = 300 with some of the capsule's radius.
    EXPECT_GT(Character->GetActorLocation().X, 300.0f);
    EXPECT_LT(Character->GetActorLocation().X, 300.0f + 34.0f + 10.0f);
    // Falling keeps its walking speed (no air braking) and gains gravity.
    Walk(Character, NoInput, 10);
    EXPECT_TRUE(Movement->IsFalling());
    EXPECT_NEAR(Movement->Velocity.X, 450.0f, 0.5f);
    EXPECT_LT(Movement->Velocity.Z, -100.0f);

    while (!Movement->IsMovingOnGround() && Frame < 200)
    {
        Walk(Character, NoInput, 1);
        ++Frame;
    }
    ASSERT_TRUE(Movement->IsMovingOnGround());
    EXPECT_EQ(Movement->Velocity.Z, 0.0f);
    EXPECT_NEAR(Character->GetActorLocation().Z, -300.0f + StandingHeight, 0.25f);
    // It brakes and stands on the lower floor.
    Walk(Character, NoInput, 30);
    EXPECT_TRUE(Movement->Velocity.IsNearlyZero());
    EXPECT_NEAR(Character->GetActorLocation().Z, -300.0f + StandingHeight, 0.25f);
}

TEST_F(CharacterMovementTest, JumpsWithTheRequestOnlyFromTheGroundAndOncePerRequest)
{
    SpawnFloor();
    ACharacter* Character = SpawnCharacter(FVector::ZeroVector);
    UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
    Walk(Character, NoInput, 2);
    const float StartZ = Character->GetActorLocation().Z;

    Character->bPressedJump = true;
    Walk(Character, NoInput, 1);
    EXPECT_TRUE(Movement->IsFalling());
    float HighestZ = Character->GetActorLocation().Z;
    int32 Frames = 1;
    while (!Movement->IsMovingOnGround() && Frames < 120)
    {
        Walk(Character, NoInput, 1);
        HighestZ = FMath::Max(HighestZ, Character->GetActorLocation().Z);
        ++Frames;
    }
    // 420^2 / (2 x 980) = 90 units high, 2 x 420 / 980 = 0.857 s (51.4 frames) in the air.
    EXPECT_NEAR(HighestZ - StartZ, 90.0f, 0.2f);
    EXPECT_GE(Frames, 51);
    EXPECT_LE(Frames, 53);
    EXPECT_NEAR(Character->GetActorLocation().Z, StartZ, 0.3f);

    // Held, the request does not jump again.
    Walk(Character, NoInput, 30);
    EXPECT_TRUE(Movement->IsMovingOnGround());
    EXPECT_NEAR(Character->GetActorLocation().Z, StartZ, 0.3f);

    // Released and pressed again, it does.
    Character->bPressedJump = false;
    Walk(Character, NoInput, 1);
    Character->bPressedJump = true;
    Walk(Character, NoInput, 1);
    EXPECT_TRUE(Movement->IsFalling());
}

TEST_F(CharacterMovementTest, ARequestInTheAirGivesNoLiftAndJumpsOnceOnLanding)
{
    SpawnFloor();
    // From 1000 units up the fall takes sqrt(2 x 1000 / 980) = 1.43 s (86 frames).
    ACharacter* Character = SpawnCharacter(FVector(0.0f, 0.0f, 1000.0f));
    UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
    Character->bPressedJump = true;
    float LastVelocityZ = 0.0f;
    for (int32 Frame = 0; Frame < 80; ++Frame)
    {
        Walk(Character, NoInput, 1);
        ASSERT_TRUE(Movement->IsFalling()) << "frame " << Frame;
        ASSERT_LT(Movement->Velocity.Z, LastVelocityZ) << "frame " << Frame;
        LastVelocityZ = Movement->Velocity.Z;
    }
    for (int32 Frame = 0; Frame < 20 && Movement->IsFalling(); ++Frame)
    {
        Walk(Character, NoInput, 1);
    }
    ASSERT_TRUE(Movement->IsMovingOnGround());
    Walk(Character, NoInput, 1);
    EXPECT_TRUE(Movement->IsFalling());
    EXPECT_GT(Movement->Velocity.Z, 0.0f);
    // That spent the request: the next landing stays.
    Walk(Character, NoInput, 120);
    EXPECT_TRUE(Movement->IsMovingOnGround());
    EXPECT_NEAR(Character->GetActorLocation().Z, StandingHeight, 0.25f);
}

TEST_F(CharacterMovementTest, FliesAndSwimsAlongTheInputWithoutGravity)
{
    struct FModeCase
    {
        EMovementMode Mode;
        float MaxSpeed;
    };
    const FModeCase Cases[] = {{MOVE_Flying, 600.0f}, {MOVE_Swimming, 300.0f}};
    for (int32 Lane = 0; Lane < static_cast<int32>(std::size(Cases)); ++Lane)
    {
        const FModeCase& Case = Cases[Lane];
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int32>(Case.Mode));
        ACharacter* Character = SpawnCharacter(FVector(0.0f, 300.0f * static_cast<float>(Lane), 1000.0f));
        UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
        Movement->SetMovementMode(Case.Mode);
        const FVector Up(0.0f, 0.0f, 1.0f);
        Walk(Character, (AlongX + Up) * 0.70710678f, 60);
        EXPECT_EQ(Movement->GetMovementMode(), Case.Mode);
        EXPECT_FALSE(Movement->IsMovingOnGround() || Movement->IsFalling());
        EXPECT_NEAR(Movement->Velocity.Size(), Case.MaxSpeed, 0.5f);
        EXPECT_NEAR(Movement->Velocity.X, Movement->Velocity.Z, 0.05f);
        // Without input it comes to rest and stays where it is: no gravity.
        Walk(Character, NoInput, 60);
        const FVector Rest = Character->GetActorLocation();
        EXPECT_TRUE(Movement->Velocity.IsNearlyZero());
        Walk(Character, NoInput, 60);
        EXPECT_TRUE(NearlyEqual(Character->GetActorLocation(), Rest));
    }
}

TEST_F(CharacterMovementTest, ADeadCharacterWithoutCollisionStillStandsOnTheFloorAndMeetsWalls)
{
    SpawnFloor();
    SpawnBox(FVector(250.0f, 0.0f, 100.0f), FVector(50.0f, 500.0f, 100.0f));
    ACharacter* Character = SpawnCharacter(FVector::ZeroVector);
    Character->GetCapsuleComponent()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    Character->GetMesh()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    UCharacterMovementComponent* Movement = Character->GetCharacterMovement();

    Walk(Character, NoInput, 60);
    EXPECT_TRUE(Movement->IsMovingOnGround());
    EXPECT_NEAR(Character->GetActorLocation().Z, StandingHeight, 0.25f);
    Walk(Character, AlongX, 60);
    EXPECT_NEAR(Character->GetActorLocation().X, 200.0f - 34.0f, 0.1f);
    Character->bPressedJump = true;
    Walk(Character, NoInput, 1);
    EXPECT_TRUE(Movement->IsFalling());
    Walk(Character, NoInput, 60);
    EXPECT_TRUE(Movement->IsMovingOnGround());
    EXPECT_NEAR(Character->GetActorLocation().Z, StandingHeight, 0.25f);

    // Others no longer meet it.
    FHitResult Hit;
    const FVector Location = Character->GetActorLocation();
    EXPECT_FALSE(World->LineTraceSingle(Hit, Location - FVector(100.0f, 0.0f, 0.0f), Location, ECC_WorldDynamic,
                                        FCollisionQueryParams(FName(TEXT("Test")))));
}

TEST_F(CharacterMovementTest, WhatItCarriesNeverBlocksIt)
{
    SpawnFloor();
    ACharacter* Character = SpawnCharacter(FVector::ZeroVector);
    // A blocking box held in front of the capsule, touching it, as a weapon hangs on a character's mesh.
    AStaticMeshActor* Carried = SpawnBox(FVector(60.0f, 0.0f, 120.0f), FVector(25.0f, 10.0f, 10.0f));
    Carried->AttachRootComponentToActor(Character);
    Walk(Character, AlongX, 60);
    EXPECT_GT(Character->GetActorLocation().X, 300.0f);
    EXPECT_NEAR(Carried->GetActorLocation().X - Character->GetActorLocation().X, 60.0f, 1.0e-3f);
    // Put down, the same box is in the way.
    Carried->DetachRootComponentFromParent();
    Walk(Character, -AlongX, 60);
    Walk(Character, AlongX, 60);
    EXPECT_LT(Character->GetActorLocation().X, Carried->GetActorLocation().X - 25.0f - 34.0f + 0.01f);
}

TEST_F(CharacterMovementTest, NeverPassesThroughThinWallsAtAnySpeed)
{
    struct FSpeedCase
    {
        float Speed;
        float DeltaSeconds;
    };
    const FSpeedCase Cases[] = {{450.0f, 1.0f / 60.0f}, {3000.0f, 1.0f / 60.0f}, {3000.0f, 0.25f}};
    SpawnFloor();
    for (int32 Lane = 0; Lane < static_cast<int32>(std::size(Cases)); ++Lane)
    {
        const FSpeedCase& Case = Cases[Lane];
        SCOPED_TRACE(testing::Message() << Case.Speed << " units/s, frames of " << Case.DeltaSeconds << " s");
        const float Y = 400.0f * static_cast<float>(Lane);
        SpawnBox(FVector(305.0f, Y, 100.0f), FVector(5.0f, 150.0f, 100.0f)); // 10 thick, its face at X = 300
        ACharacter* Character = SpawnCharacter(FVector(0.0f, Y, 0.0f));
        Character->GetCharacterMovement()->MaxWalkSpeed = Case.Speed;
        Character->GetCharacterMovement()->MaxAcceleration = 100000.0f;
        for (int32 Frame = 0; Frame < 20; ++Frame)
        {
            Walk(Character, AlongX, 1, Case.DeltaSeconds);
            ASSERT_LE(Character->GetActorLocation().X, 300.0f - 34.0f + 0.01f) << "frame " << Frame;
        }
    }
    // Nor falls through a thin floor.
    SpawnBox(FVector(-2000.0f, 0.0f, 995.0f), FVector(300.0f, 300.0f, 5.0f)); // its top at 1000
    ACharacter* Faller = SpawnCharacter(FVector(-2000.0f, 0.0f, 5000.0f));
    Walk(Faller, NoInput, 240);
    EXPECT_TRUE(Faller->GetCharacterMovement()->IsMovingOnGround());
    EXPECT_NEAR(Faller->GetActorLocation().Z, 1000.0f + StandingHeight, 0.25f);
}

TEST_F(CharacterMovementTest, OrientsToMovementOnlyWhenAsked)
{
    SpawnFloor();
    ACharacter* Character = SpawnCharacter(FVector::ZeroVector);
    const FVector Right(0.0f, 1.0f, 0.0f);
    Walk(Character, Right, 30);
    EXPECT_EQ(Character->GetActorRotation().Yaw, 0.0f);
    // At 360 degrees a second a quarter turn takes 0.25 s.
    Character->GetCharacterMovement()->bOrientRotationToMovement = true;
    Walk(Character, -Right, 6);
    EXPECT_NEAR(Character->GetActorRotation().Yaw, -36.0f, 0.01f);
    Walk(Character, -Right, 10);
    EXPECT_NEAR(Character->GetActorRotation().Yaw, -90.0f, 0.01f);
}

namespace
{
// A walk with turns, a wall, a step and jumps; the capsule's place after each frame.
TArray<FVector> RunScriptedWalk(UWorld* World)
{
    World->BeginPlay();
    MovementTest::SpawnFloor(World);
    MovementTest::SpawnBox(World, FVector(400.0f, 0.0f, 100.0f), FVector(20.0f, 300.0f, 100.0f));
    MovementTest::SpawnBox(World, FVector(0.0f, 400.0f, 15.0f), FVector(200.0f, 100.0f, 15.0f));
    ACharacter* Character = MovementTest::SpawnCharacter(World, FVector(0.0f, 0.0f, 0.0f));
    TArray<FVector> Places;
    for (int32 Frame = 0; Frame < 400; ++Frame)
    {
        const float Turn = static_cast<float>(Frame) * 0.02f;
        Character->AddMovementInput(FVector(FMath::Cos(Turn), FMath::Sin(Turn), 0.0f), 1.0f, true);
        Character->bPressedJump = Frame % 90 < 10;
        World->Tick(FrameTime * (1.0f + 0.5f * static_cast<float>(Frame % 3)));
        Places.Add(Character->GetActorLocation());
    }
    return Places;
}
} // namespace

TEST_F(CharacterMovementTest, TheSameInputsGiveTheSamePlaces)
{
    const TArray<FVector> First = RunScriptedWalk(World);
    UWorld* Second = UWorld::CreateWorld();
    const TArray<FVector> Again = RunScriptedWalk(Second);
    Second->DestroyWorld();
    ASSERT_EQ(First.Num(), Again.Num());
    for (int32 I = 0; I < First.Num(); ++I)
    {
        ASSERT_EQ(First[I].X, Again[I].X) << "frame " << I;
        ASSERT_EQ(First[I].Y, Again[I].Y) << "frame " << I;
        ASSERT_EQ(First[I].Z, Again[I].Z) << "frame " << I;
    }
    // The walk went somewhere (it is not a test of standing still).
    EXPECT_GT(FVector::Dist(First[0], First.Last()), 200.0f);
}

TEST_F(CharacterMovementTest, AStandingCharacterFeelsWhatComesUnderItAndWhatGoes)
{
    // Static level geometry, as a level's blocks are.
    auto SpawnStaticFloor = [this](float TopZ)
    {
        FActorSpawnParameters Parameters;
        Parameters.bNoCollisionFail = true;
        Parameters.bDeferConstruction = true;
        const FVector Location(0.0f, 0.0f, TopZ - 50.0f);
        ABlockingBox* Box = Cast<ABlockingBox>(
            World->SpawnActor(ABlockingBox::StaticClass(), &Location, &FRotator::ZeroRotator, Parameters));
        Box->BoxComponent->InitBoxExtent(FVector(4000.0f, 4000.0f, 50.0f));
        Box->FinishSpawning(FTransform(Location));
        return Box;
    };
    ABlockingBox* Floor = SpawnStaticFloor(0.0f);
    SpawnStaticFloor(-1000.0f);
    ACharacter* Character = SpawnCharacter(FVector(0.0f, 0.0f, 0.0f));
    UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
    Walk(Character, NoInput, 10);
    ASSERT_TRUE(Movement->IsMovingOnGround());
    EXPECT_EQ(Movement->GetCurrentFloor().HitResult.GetActor(), Floor);

    // A moving plate slid under its feet, inside the gap it keeps above the floor, becomes its floor; when it goes,
    // the static floor is the floor again.
    const float Gap = 0.5f * (UCharacterMovementComponent::MinFloorDist + UCharacterMovementComponent::MaxFloorDist);
    FActorSpawnParameters Parameters;
    Parameters.bNoCollisionFail = true;
    Parameters.bDeferConstruction = true;
    const FVector Aside(1000.0f, 0.0f, 0.5f * Gap - 5.0f);
    AStaticMeshActor* Plate = Cast<AStaticMeshActor>(
        World->SpawnActor(AStaticMeshActor::StaticClass(), &Aside, &FRotator::ZeroRotator, Parameters));
    UStaticMesh* PlateMesh = NewObject<UStaticMesh>(GetTransientPackage());
    PlateMesh->BoundsExtent = FVector(200.0f, 200.0f, 5.0f);
    Plate->GetStaticMeshComponent()->SetStaticMesh(PlateMesh);
    Plate->GetStaticMeshComponent()->Mobility = EComponentMobility::Movable;
    Plate->FinishSpawning(FTransform(Aside));
    Walk(Character, NoInput, 2);
    EXPECT_EQ(Movement->GetCurrentFloor().HitResult.GetActor(), Floor);
    Plate->SetActorLocation(FVector(0.0f, 0.0f, 0.5f * Gap - 5.0f));
    Walk(Character, NoInput, 2);
    EXPECT_EQ(Movement->GetCurrentFloor().HitResult.GetActor(), Plate);
    Plate->Destroy();
    Walk(Character, NoInput, 2);
    EXPECT_EQ(Movement->GetCurrentFloor().HitResult.GetActor(), Floor);

    // The static floor itself goes: the character falls to the one below.
    Floor->Destroy();
    Walk(Character, NoInput, 2);
    EXPECT_TRUE(Movement->IsFalling());
    Walk(Character, NoInput, 120);
    EXPECT_TRUE(Movement->IsMovingOnGround());
    EXPECT_NEAR(Character->GetActorLocation().Z, -1000.0f + StandingHeight, 1.0f);
}
