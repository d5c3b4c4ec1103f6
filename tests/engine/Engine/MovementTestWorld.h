// A playing world for the movement tests, with level geometry, characters and projectiles made in a line each.
#pragma once

#include "EngineTestWorld.h"

namespace MovementTest
{
// Centre height of a standing default capsule (half-height 88) above its floor: the middle of the floor gap on
// top of the half-height.
constexpr float StandingHeight =
    88.0f + 0.5f * (UCharacterMovementComponent::MinFloorDist + UCharacterMovementComponent::MaxFloorDist);
constexpr float FrameTime = 1.0f / 60.0f;

// A box of half-extents HalfExtent centred at Center and turned by Rotation: level geometry that blocks all.
inline AStaticMeshActor* SpawnBox(UWorld* World, const FVector& Center, const FVector& HalfExtent,
                                  const FRotator& Rotation = FRotator::ZeroRotator)
{
    FActorSpawnParameters Parameters;
    Parameters.bNoCollisionFail = true;
    AStaticMeshActor* Box =
        Cast<AStaticMeshActor>(World->SpawnActor(AStaticMeshActor::StaticClass(), &Center, &Rotation, Parameters));
    UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
    Mesh->BoundsExtent = HalfExtent;
    Box->GetStaticMeshComponent()->SetStaticMesh(Mesh);
    return Box;
}

// A floor 8000 units square around the origin whose top is at TopZ.
inline AStaticMeshActor* SpawnFloor(UWorld* World, float TopZ = 0.0f)
{
    return SpawnBox(World, FVector(0.0f, 0.0f, TopZ - 50.0f), FVector(4000.0f, 4000.0f, 50.0f));
}

// A character standing with its feet at Feet (its capsule in the middle of the floor gap), walking at 450
// units/s at most, as the game's characters do.
inline ACharacter* SpawnCharacter(UWorld* World, const FVector& Feet)
{
    FActorSpawnParameters Parameters;
    Parameters.bNoCollisionFail = true;
    const FVector Location = Feet + FVector(0.0f, 0.0f, StandingHeight);
    ACharacter* Character =
        Cast<ACharacter>(World->SpawnActor(ACharacter::StaticClass(), &Location, &FRotator::ZeroRotator, Parameters));
    Character->GetCharacterMovement()->MaxWalkSpeed = 450.0f;
    return Character;
}

// Frames in which the character is given the same movement input (forced: the tests give it no controller).
inline void Walk(UWorld* World, ACharacter* Character, const FVector& Input, int32 Frames,
                 float DeltaSeconds = FrameTime)
{
    for (int32 I = 0; I < Frames; ++I)
    {
        Character->AddMovementInput(Input, 1.0f, true);
        World->Tick(DeltaSeconds);
    }
}
} // namespace MovementTest

class FMovementWorldTest : public FEngineWorldTest
{
protected:
    void SetUp() override
    {
        FEngineWorldTest::SetUp();
        World->BeginPlay();
    }
    AStaticMeshActor* SpawnBox(const FVector& Center, const FVector& HalfExtent,
                               const FRotator& Rotation = FRotator::ZeroRotator)
    {
        return MovementTest::SpawnBox(World, Center, HalfExtent, Rotation);
    }
    AStaticMeshActor* SpawnFloor(float TopZ = 0.0f) { return MovementTest::SpawnFloor(World, TopZ); }
    ACharacter* SpawnCharacter(const FVector& Feet) { return MovementTest::SpawnCharacter(World, Feet); }
    void Walk(ACharacter* Character, const FVector& Input, int32 Frames, float DeltaSeconds = MovementTest::FrameTime)
    {
        MovementTest::Walk(World, Character, Input, Frames, DeltaSeconds);
    }
};
