// The game test program's start: records what static initialisation queued, then starts the object system and
// loads the module "Trelk" as the engine's start-up does, then runs the tests. Started with --before-startup
// <scenario>, it runs that scenario instead, from the state static initialisation left.
#include "TrelkTestSupport.h"

#include <cstring>
#include <gtest/gtest.h>

FStartupSnapshot GStartupSnapshot;

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], BeforeStartupFlag) == 0)
    {
        return RunBeforeStartupScenario(argv[2]);
    }

    GStartupSnapshot.ClassRecords = GetDeferredClassRegistration();
    GStartupSnapshot.Structs = GetDeferredCompiledInStructRegistration();
    GStartupSnapshot.Constructions = GetDeferredCompiledInRegistration();
    for (const auto& Pair : FModuleManager::Get().StaticallyLinkedModuleInitializers)
    {
        GStartupSnapshot.ModuleNames.Add(Pair.Key);
    }
    GStartupSnapshot.ObjectsAtMain = GetNumObjects();
    GStartupSnapshot.bOnFireEventInternedAtMain = !FName(TEXT("OnFireEvent"), FNAME_Find).IsNone();
    {
        FScopedLogCapture Capture;
        ProcessNewlyLoadedUObjects();
        GStartupSnapshot.TrelkModule = FModuleManager::Get().LoadModule(FName(TEXT("Trelk")));
        GStartupSnapshot.StartupLog = Capture.Lines;
    }

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
