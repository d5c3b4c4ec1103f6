// The engine test program's start: records what static initialisation queued, starts the object system as the
// program does, makes the engine object and points content at the test content, then runs the tests.
#include "EngineTestClasses.h"

#include <gtest/gtest.h>

FEngineTestStartup GEngineTestStartup;

int main(int argc, char** argv)
{
    GEngineTestStartup.ClassRecords = GetDeferredClassRegistration().Num();
    GEngineTestStartup.Structs = GetDeferredCompiledInStructRegistration().Num();
    GEngineTestStartup.Constructions = GetDeferredCompiledInRegistration().Num();
    FContentLoader::SetContentDir(FString(TRELK_TEST_CONTENT_DIR));
    ProcessNewlyLoadedUObjects();
    GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("Engine")));
    GEngine->AddToRoot();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
