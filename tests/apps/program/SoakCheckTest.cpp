// The soak's checks on a world of their own: objects made during play and never freed, a peak late in a long run and
// values that are not finite each fail the run; freed objects, actors still in flight at the end and a few more
// objects late in a short run do not.
#include "Engine/World.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "SoakCheck.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
constexpr int64 Frames = FSoakCheck::MinFramesToCompareHalves;

struct FSoakCase
{
    const char* Name;
    // Runs between the first frame's sample and the last frame's (frame 2 on), with the world, the objects made so
    // far and the run's middle frame.
    std::function<void(UWorld& World, TArray<UObject*>& Made, int64 Frame, int64 Half)> EachFrame;
    int64 NonFinite;
    // Empty when the run passes.
    const TCHAR* Error;
    int64 NumFrames = Frames;
};

UObject* MakeObject()
{
    return NewObject<USceneComponent>(GetTransientPackage());
}

void FreeAll(TArray<UObject*>& Made)
{
    for (UObject* Object : Made)
    {
        Object->MarkPendingKill();
    }
    Made.Empty();
    CollectGarbage();
}
} // namespace

TEST(SoakCheckTest, LeaksLatePeaksAndNonFiniteValuesFailTheRun)
{
    const FSoakCase Cases[] = {
        {"objects made and freed",
         [](UWorld&, TArray<UObject*>& Made, int64 Frame, int64 Half)
         { Frame < Half ? (void)Made.Add(MakeObject()) : FreeAll(Made); },
         0, nullptr},
        {"objects never freed",
         [](UWorld&, TArray<UObject*>& Made, int64 Frame, int64 Half)
         {
             if (Frame < Half)
             {
                 Made.Add(MakeObject());
             }
         },
         0, TEXT("objects were not freed: ")},
        {"an actor spawned in play still alive at the end",
         [](UWorld& World, TArray<UObject*>& Made, int64 Frame, int64 Half)
         {
             if (Frame == 2)
             {
                 World.SpawnActor(AActor::StaticClass());
             }
             if (Frame < Half)
             {
                 Made.Add(MakeObject());
             }
         },
         0, nullptr},
        {"more objects in the second half",
         [](UWorld&, TArray<UObject*>& Made, int64 Frame, int64 Half)
         {
             if (Frame > Half)
             {
                 Made.Add(MakeObject());
             }
         },
         0, TEXT("memory grew: ")},
        {"a short run with more objects in its second half, freed at its end",
         [](UWorld&, TArray<UObject*>& Made, int64 Frame, int64 Half)
         {
             if (Frame == 2 * Half)
             {
                 FreeAll(Made);
             }
             else if (Frame > Half)
             {
                 Made.Add(MakeObject());
             }
         },
         0, nullptr, 10 * FSoakCheck::SampleEvery},
        {"a value that is not finite", [](UWorld&, TArray<UObject*>&, int64, int64) {}, 1,
         TEXT("the trace held 1 values that are not finite")},
    };
    for (const FSoakCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UWorld* World = UWorld::CreateWorld();
        World->SpawnActor(AActor::StaticClass());
        TArray<UObject*> Made;
        FSoakCheck Soak(Case.NumFrames);
        Soak.EndFrame(*World, 1);
        for (int64 Frame = 2; Frame <= Case.NumFrames; ++Frame)
        {
            Case.EachFrame(*World, Made, Frame, Case.NumFrames / 2);
            Soak.EndFrame(*World, Frame);
        }
        Soak.SetNumNonFinite(Case.NonFinite);
        FString Error;
        if (Case.Error)
        {
            EXPECT_FALSE(Soak.Passed(Error));
            EXPECT_TRUE(Error.StartsWith(Case.Error)) << *Error;
        }
        else
        {
            EXPECT_TRUE(Soak.Passed(Error)) << *Error;
        }
        FreeAll(Made);
        World->DestroyWorld();
        CollectGarbage();
    }
}

int main(int argc, char** argv)
{
    ProcessNewlyLoadedUObjects();
    // Made on first use; the program has it before play starts.
    GetTransientPackage();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
