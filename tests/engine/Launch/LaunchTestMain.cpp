// The start-up tests' program: it is a game of its own (named "Trelk", as the test content's project file says)
// whose classes are the test classes; it starts the engine's object system as the program does.
#include "Launch.h"
#include "LaunchTestSupport.h"

#include <gtest/gtest.h>

TCHAR GInternalGameName[64] = TEXT("Trelk");
bool GIsGameAgnosticExe = false;

int main(int argc, char** argv)
{
    FEngineLoop Engine;
    FString Error;
    if (!Engine.PreInit(FString(TEXT(TRELK_TEST_CONTENT_DIR)), Error))
    {
        std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(*Error));
        return 1;
    }
    Engine.CreateEngine();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
