// A level file, loaded from JSON text (with the default content) and, when it loads, played for a few frames.
#include "Content/ContentLoader.h"
#include "Engine/World.h"
#include "FuzzEngine.h"
#include "FuzzTargets.h"
#include "LevelLoader.h"

void RunLevelFuzz(const uint8_t* Data, size_t Size)
{
    FuzzEngine::Start();
    FContentLoader::ClearErrors();
    const FString File(TEXT("Fuzz/Level.json"));
    FJson Json;
    FString Error;
    if (!FContentValues::ParseJson(std::string(reinterpret_cast<const char*>(Data), Size), File, Json, Error))
    {
        FuzzEngine::ExpectError(Error, File);
        return;
    }
    FLoadedLevel Level;
    if (!FLevelLoader::LoadJson(Json, File, Level, Error))
    {
        FuzzEngine::ExpectError(Error, File);
        return;
    }
    FuzzEngine::PlayBriefly(Level.World, Level.GameModeClass);
    FContentLoader::ClearErrors();
}
