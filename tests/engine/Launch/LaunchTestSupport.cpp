/*
 * Supplies the level tests with temporary files, parsed JSON, object counts and a fixture that
 * owns one loaded level. Tests load through the fixture, and its TearDown destroys the world and
 * clears the shared log, so the next test starts empty.
 */
#include "LaunchTestSupport.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

FTempFolder::FTempFolder(const std::string& Name)
{
    static std::atomic<int> Counter{0};
    // The process id and counter keep folders apart: the first one for "levels" in process 4210 is
    // trelk-levels-4210-0.
    Root = fs::temp_directory_path() /
           ("trelk-" + Name + "-" + std::to_string(getpid()) + "-" + std::to_string(Counter++));
    // A crashed run with the same process id may have left files here.
    fs::remove_all(Root);
    fs::create_directories(Root);
}

FTempFolder::~FTempFolder()
{
    // The error code overload reports failure without throwing, which a destructor must not do.
    std::error_code Error;
    fs::remove_all(Root, Error);
}

fs::path FTempFolder::Write(const std::string& Relative, const std::string& Text) const
{
    const fs::path File = Root / Relative;
    fs::create_directories(File.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(File, std::ios::binary) << Text;
    return File;
}

FJson ParseTestJson(const std::string& Text)
{
    return FJson::parse(Text);
}

int32 CountLiveObjects(UClass* Class)
{
    int32 Count = 0;
    ForEachObject(
        [&Count, Class](UObject* Object)
        {
            // Templates such as class default objects live as long as their class and would keep
            // the count above zero.
            if (Object->IsA(Class) && !Object->IsPendingKill() && !Object->IsTemplate())
            {
                ++Count;
            }
        });
    return Count;
}

void FLevelTest::TearDown()
{
    if (Level.World)
    {
        Level.World->DestroyWorld();
        Level.World = nullptr;
    }
    // Runs after the world pointer is cleared, so the destroyed world and its actors can go.
    CollectGarbage();
    GetBeginPlayLog().Empty();
}

bool FLevelTest::Load(const std::string& Text, FString& OutError, const FString& File)
{
    return FLevelLoader::LoadJson(ParseTestJson(Text), File, Level, OutError);
}

UWorld* FLevelTest::LoadOk(const std::string& Text)
{
    FString Error;
    const bool bLoaded = Load(Text, Error);
    // An ASSERT cannot be used in a function that returns a value, so callers check the result for
    // null themselves.
    EXPECT_TRUE(bLoaded) << TCHAR_TO_UTF8(*Error);
    return bLoaded ? Level.World : nullptr;
}
