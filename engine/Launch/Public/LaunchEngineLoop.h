// FEngineLoop: the engine's start, its frames and its end, in the order the game relies on.
//
// Start (Init runs these in order; each may also be run on its own):
//   0. static initialisation has run: the game's module registrant and its deferred class, struct and
//      class-construction entries head the engine's lists; the engine itself has nothing to do then;
//   1. PreInit: the content folder is set; the deferred lists are worked through (ProcessNewlyLoadedUObjects:
//      class objects, native functions, the compiled-in structs, reflection data and class default objects, whose
//      constructors look assets up); the engine's own classes are made known by path ("/Script/Engine.Character");
//   2. LoadProject: the project file of the content folder (FProjectDescriptor); its name must be the game's
//      (GInternalGameName); then the input mappings of <content>/Config/DefaultInput.json (FInputSettings; none
//      without the file);
//   3. LoadModules: each module the project names, through FModuleManager; a module that is not linked in or whose
//      initialiser gives nothing is an error;
//   4. CreateEngine: GEngine;
//   5. LoadLevel: the level (FLevelLoader), the project's default level when none is given;
//   6. StartPlay: play starts with the level's game mode (AGameMode::StartPlayInWorld: the game mode is spawned,
//      the player logs in, then every actor begins play).
// Content found to be bad on the way (FContentLoader::GetErrors) fails the step that met it.
// Then Tick runs one frame of the world, and Exit destroys the world and unloads the modules.
#pragma once

#include "CoreUObject.h"
#include "ProjectDescriptor.h"

class UWorld;

class LAUNCH_API FEngineLoop
{
public:
    FEngineLoop() = default;
    ~FEngineLoop();
    FEngineLoop(const FEngineLoop&) = delete;
    FEngineLoop& operator=(const FEngineLoop&) = delete;

    // Steps 1 to 6. Level may be empty (the project's default level).
    bool Init(const FString& ContentDir, const FString& Level, FString& OutError);

    bool PreInit(const FString& ContentDir, FString& OutError);
    bool LoadProject(FString& OutError);
    bool LoadModules(FString& OutError);
    void CreateEngine();
    bool LoadLevel(const FString& Level, FString& OutError);
    bool StartPlay(FString& OutError);

    // One frame of DeltaSeconds.
    void Tick(float DeltaSeconds);
    // Destroys the world (collecting its objects) and unloads the project's modules.
    void Exit();

    UWorld* GetWorld() const { return World; }
    const FProjectDescriptor& GetProject() const { return Project; }
    // The level being played, as given or as the project's default names it.
    const FString& GetLevelName() const { return LevelName; }
    // Replaces the input mappings by those of the content folder's Config/DefaultInput.json (none without it).
    static bool LoadInputSettings(FString& OutError);

    // The script packages of the project's modules ("/Script/Trelk"): where the game's classes live.
    TArray<FString> GetProjectScriptPackages() const;

    // Makes the class objects of the engine's classes, so that content can name any of them by path. Start-up
    // does this in PreInit; tests that start the object system themselves may call it.
    static void RegisterEngineClasses();

private:
    // False, naming Step, when content errors were reported since FirstError.
    bool CheckContent(int32 FirstError, const TCHAR* Step, FString& OutError) const;

    FProjectDescriptor Project;
    FString ContentDir;
    FString LevelName;
    UWorld* World = nullptr;
    UClass* GameModeClass = nullptr;
    bool bModulesLoaded = false;
};
