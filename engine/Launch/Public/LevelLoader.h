// FLevelLoader: makes a world from a level file (the format is in docs/content/level-format.md):
//
//   { "fileVersion": 1, "gameMode": "/Script/Trelk.TrelkGameMode", "navigation": { "cellSize": 25 },
//     "blocks": [ { "name": "Floor", "location": [0, 0, -20], "extent": [2000, 2000, 20] } ],
//     "actors": [ { "class": "/Script/Engine.TargetPoint", "name": "Point1", "location": [500, 0, 0] },
//                 { "class": "/Game/Blueprints/BP_Enemy", "name": "Enemy1", "location": [0, 0, 100],
//                   "rotation": [0, 90, 0], "properties": { "PatrolPoints": ["Point1"] },
//                   "aiController": "/Script/Trelk.TrelkEnemyAI" } ] }
//
// Loading places the blocks (static blocking geometry), then every actor in file order: each actor is spawned with
// its construction deferred, takes its property overrides (references to placed actors by their names) and its AI
// controller class, and is then finished in file order (its components registered; a pawn with an AI controller
// class is possessed by a new controller then, before anything begins play). Then the world's navigation grid is
// built from the static geometry. The world is not playing yet: the caller starts play with the level's game mode.
//
// Every error names the file, the place in it ("actors[3].properties.PatrolPoints[1]") and what was expected, and
// aborts the load: the world made so far is destroyed, so a level is either loaded whole or not at all.
#pragma once

#include "Content/ContentValues.h"
#include "CoreUObject.h"

class UWorld;

// A loaded level: its world (not playing yet) and the game mode class to play it with.
struct FLoadedLevel
{
    UWorld* World = nullptr;
    UClass* GameModeClass = nullptr;
    // The level file as messages name it.
    FString File;
};

struct LAUNCH_API FLevelLoader
{
    // The version of the format this engine reads.
    static constexpr int32 CurrentFileVersion = 1;

    // Loads a level by content path ("/Game/Levels/Arena", the file Levels/Arena.json of the content folder) or by
    // file name (any other text: a file path, relative to the working directory). False with OutError (and no
    // world left behind) when the level cannot be loaded whole.
    static bool Load(const FString& Level, FLoadedLevel& OutLevel, FString& OutError);
    // Loads the level in Json; File names it in messages.
    static bool LoadJson(const FJson& Json, const FString& File, FLoadedLevel& OutLevel, FString& OutError);

    // The file a level argument names and how messages name it; false when a content path is malformed or reaches
    // outside the content folder.
    static bool ResolveLevelFile(const FString& Level, FString& OutFilePath, FString& OutDisplayName,
                                 FString& OutError);
};
