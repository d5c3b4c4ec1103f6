// The test program's start: records what static initialisation queued, then starts the object system the way
// the engine's start-up does, then runs the tests.
#include "TestClasses.h"

#include <gtest/gtest.h>

FStartupSnapshot GStartupSnapshot;

int main(int argc, char** argv)
{
    GStartupSnapshot.ClassRecords = GetDeferredClassRegistration();
    GStartupSnapshot.Structs = GetDeferredCompiledInStructRegistration();
    GStartupSnapshot.Constructions = GetDeferredCompiledInRegistration();
    GStartupSnapshot.ModuleInitializers = FModuleManager::Get().StaticallyLinkedModuleInitializers.Num();
    ProcessNewlyLoadedUObjects();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
