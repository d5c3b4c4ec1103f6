/*
 * Gives the fuzz targets one running engine and a scratch copy of the content to write their
 * inputs into. The first call of Start copies the folder, brings the engine up and loads the
 * default assets; later calls only return the path. Targets then write an input, load it, and may
 * hand the resulting world over to be played, checked and destroyed. Whatever goes wrong in these
 * helpers ends in FuzzFailure, which does not return.
 */
#include "FuzzEngine.h"

#include "Content/ContentLoader.h"
#include "Engine/World.h"
#include "FuzzTargets.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/PlayerController.h"
#include "Launch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#ifndef TRELK_SOURCE_DIR
// With this fallback the content folder is looked for in the working directory.
#define TRELK_SOURCE_DIR "."
#endif

namespace fs = std::filesystem;

namespace
{
// The program's own temporary folder, made on first use and removed at exit.
const fs::path& TempRoot()
{
    // Runs once, on first use. The process id in the name keeps fuzzers running side by side
    // apart, and remove_all clears what an earlier process with the same id left.
    static const fs::path Root = []
    {
        const fs::path Path = fs::temp_directory_path() / ("trelk-fuzz-" + std::to_string(getpid()));
        fs::remove_all(Path);
        fs::create_directories(Path);
        // The handler builds the path again because atexit takes a plain function, which cannot
        // capture, and because Root is already destroyed when it runs. Both expressions must stay
        // the same.
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("trelk-fuzz-" + std::to_string(getpid()))); });
        return Path;
    }();
    return Root;
}

// The content path of every asset descriptor under Dir ("/Game/Blueprints/BP_Weapon"): the files that are not
// levels, scripts, settings or the project file.
void ListAssets(const fs::path& Dir, std::vector<std::string>& OutPaths)
{
    for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Dir))
    {
        const fs::path Relative = fs::relative(Entry.path(), Dir);
        const std::string Top = Relative.begin()->string();
        // An empty parent path means a file at the top of the folder, which is how the project
        // file is left out.
        if (!Entry.is_regular_file() || Entry.path().extension() != ".json" || Top == "Levels" || Top == "Scripts" ||
            Top == "Config" || Relative.parent_path().empty())
        {
            continue;
        }
        // Blueprints/BP_Weapon.json becomes /Game/Blueprints/BP_Weapon.
        OutPaths.push_back("/Game/" + Relative.parent_path().generic_string() + "/" + Entry.path().stem().string());
    }
    std::sort(OutPaths.begin(), OutPaths.end());
}
} // namespace

namespace FuzzEngine
{
std::string MakeTempPath(const std::string& Name)
{
    return (TempRoot() / Name).string();
}

const std::string& Start()
{
    static const std::string ContentDir = []
    {
        const fs::path Content = TempRoot() / "content";
        fs::copy(fs::path(TRELK_SOURCE_DIR) / "content", Content, fs::copy_options::recursive);
        // Texture descriptors of the inputs may name this image.
        fs::create_directories(Content / "Fuzz");
        fs::copy_file(Content / "HUD" / "crosshair.png", Content / "Fuzz" / "Image.png");
        // Inputs are many and most are bad: the log stays off standard error.
        GLog->SetStdErrVerbosity(ELogVerbosity::NoLogging);
        // Kept for the whole run (and reachable, so not a leak): the engine is started once per process.
        static FEngineLoop* Engine = new FEngineLoop();
        FString Error;
        const FString Dir = FString::FromUtf8(Content.string());
        // Each step runs only if the one before it succeeded, so Error holds the first failure.
        if (!Engine->PreInit(Dir, Error) || !Engine->LoadProject(Error) || !Engine->LoadModules(Error))
        {
            FuzzFailure("could not start the engine", TCHAR_TO_UTF8(*Error));
        }
        Engine->CreateEngine();
        std::vector<std::string> Assets;
        ListAssets(Content, Assets);
        for (const std::string& Asset : Assets)
        {
            // Loaded before any target notes its load count, so a target that unloads back to its
            // own mark leaves these assets in place.
            if (!FContentLoader::LoadObject(nullptr, FString::FromUtf8(Asset)))
            {
                FuzzFailure("could not load the default content", Asset.c_str());
            }
        }
        FContentLoader::ClearErrors();
        return Content.string();
    }();
    return ContentDir;
}

void WriteFile(const std::string& File, const uint8_t* Data, size_t Size)
{
    std::ofstream Stream(File, std::ios::binary | std::ios::trunc);
    Stream.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
    // A failed open also leaves the stream in a failed state, so this one test covers opening and
    // writing.
    if (!Stream)
    {
        FuzzFailure("could not write a file", File.c_str());
    }
}

void WriteContentFile(const std::string& Relative, const uint8_t* Data, size_t Size)
{
    // Start makes sure the copy exists. The stream creates no folders, so Relative must lie in one
    // that is already there, such as Fuzz.
    WriteFile((fs::path(Start()) / Relative).string(), Data, Size);
}

// Takes World over: the caller's pointer is dead afterwards. Without a game mode class, or when
// play does not start, no frame is ticked, but the checks and the clean-up still run.
void PlayBriefly(UWorld* World, UClass* GameModeClass)
{
    if (GameModeClass && AGameMode::StartPlayInWorld(World, GameModeClass))
    {
        constexpr int32 NumFrames = 5;
        for (int32 Frame = 0; Frame < NumFrames; ++Frame)
        {
            World->Tick(1.0f / 60.0f);
        }
    }
    for (const AActor* Actor : World->GetActors())
    {
        if (Actor && (Actor->GetActorLocation().ContainsNaN() || Actor->GetActorRotation().ContainsNaN()))
        {
            FuzzFailure("found an actor whose transform is not finite", TCHAR_TO_UTF8(*Actor->GetName()));
        }
    }
    if (const APlayerController* Player = World->GetFirstPlayerController();
        Player && Player->GetControlRotation().ContainsNaN())
    {
        FuzzFailure("found a control rotation that is not finite", "");
    }
    World->DestroyWorld();
    // Collected here so that the destroyed world's objects do not linger into the next input.
    CollectGarbage();
}

void ExpectError(const FString& Error, const FString& File)
{
    if (Error.IsEmpty() || !Error.StartsWith(File))
    {
        FuzzFailure("got an error that does not name the file", TCHAR_TO_UTF8(*Error));
    }
}
} // namespace FuzzEngine
