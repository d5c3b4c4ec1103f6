// Helpers of the start-up tests: levels written as JSON text, temporary folders, and counting what a failed load
// left behind.
#pragma once

#include "Launch.h"
#include "LaunchTestClasses.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// A folder of its own under the system's temporary folder, removed with everything in it at the end.
class FTempFolder
{
public:
    explicit FTempFolder(const std::string& Name);
    ~FTempFolder();
    FTempFolder(const FTempFolder&) = delete;
    FTempFolder& operator=(const FTempFolder&) = delete;

    const std::filesystem::path& Path() const { return Root; }
    // Writes Text to the file Relative (folders are made); returns its path.
    std::filesystem::path Write(const std::string& Relative, const std::string& Text) const;

private:
    std::filesystem::path Root;
};

// Parses JSON text written in a test (a fault in the test itself when it is not JSON).
FJson ParseTestJson(const std::string& Text);

// The placed actor of that name in World's level, if it is a T.
template <class T>
T* FindPlaced(UWorld* World, const TCHAR* Name)
{
    return Cast<T>(StaticFindObjectFast(T::StaticClass(), World->GetCurrentLevel(), FName(Name)));
}

// The live (not destroyed) objects of Class, anywhere.
int32 CountLiveObjects(UClass* Class);

// Loads a level from JSON text; the world is destroyed again by the fixture.
class FLevelTest : public ::testing::Test
{
protected:
    void TearDown() override;
    bool Load(const std::string& Text, FString& OutError, const FString& File = FString(TEXT("Levels/Test.json")));
    // Loads a level that must load; fails the test with the loader's message otherwise.
    UWorld* LoadOk(const std::string& Text);

    FLoadedLevel Level;
};
