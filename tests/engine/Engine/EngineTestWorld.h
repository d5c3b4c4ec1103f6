// A world for one test: made at the start, destroyed and collected at the end.
#pragma once

#include "EngineTestClasses.h"

#include <gtest/gtest.h>

class FEngineWorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World = UWorld::CreateWorld();
        GetTickLog().Reset();
    }
    void TearDown() override
    {
        World->DestroyWorld();
        CollectGarbage();
        FContentLoader::SetContentDir(FString(TRELK_TEST_CONTENT_DIR));
    }

    template <class T = ATestActor>
    T* Spawn(const FVector& Location = FVector::ZeroVector, UClass* Class = T::StaticClass())
    {
        FActorSpawnParameters Parameters;
        Parameters.bNoCollisionFail = true;
        return Cast<T>(World->SpawnActor(Class, &Location, &FRotator::ZeroRotator, Parameters));
    }
    // Ticks the world Frames times with frames of DeltaSeconds.
    void Step(int32 Frames = 1, float DeltaSeconds = 1.0f / 60.0f)
    {
        for (int32 I = 0; I < Frames; ++I)
        {
            World->Tick(DeltaSeconds);
        }
    }

    UWorld* World = nullptr;
};

// True when A and B are within Tolerance on every axis.
inline ::testing::AssertionResult NearlyEqual(const FVector& A, const FVector& B, float Tolerance = 1.0e-3f)
{
    if (A.Equals(B, Tolerance))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << A.X << ", " << A.Y << ", " << A.Z << ") is not (" << B.X << ", "
                                         << B.Y << ", " << B.Z << ")";
}
