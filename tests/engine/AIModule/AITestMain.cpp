// The AI tests' program: starts the object system (with the test classes queued by static initialisation) and
// makes the engine object, as the program's start-up does.
#include "AITestClasses.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ProcessNewlyLoadedUObjects();
    GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("Engine")));
    GEngine->AddToRoot();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
