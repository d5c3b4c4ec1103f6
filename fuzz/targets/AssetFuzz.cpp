// An asset descriptor (a blueprint, mesh, sound, effect, texture or font file) at /Game/Fuzz/Asset; a blueprint
// of an actor class that loads is then placed in a small level and played for a few frames. What the input
// loaded is unloaded after it.
#include "Content/ContentLoader.h"
#include "Engine/Blueprint.h"
#include "Engine/World.h"
#include "FuzzEngine.h"
#include "FuzzTargets.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameMode.h"
#include "LevelLoader.h"

namespace
{
// A floor, a player start and the blueprint; a game mode blueprint plays the level instead.
FJson MakeLevel(const UClass* Class)
{
    const bool bGameMode = Class->IsChildOf(AGameMode::StaticClass());
    FJson Level = FJson::parse(R"({ "fileVersion": 1, "gameMode": "/Script/Trelk.TrelkGameMode",
        "blocks": [ { "name": "Floor", "location": [0, 0, -20], "extent": [2000, 2000, 20] } ],
        "actors": [ { "class": "/Script/Engine.PlayerStart", "name": "Start", "location": [-500, 0, 100] } ] })");
    if (bGameMode)
    {
        Level["gameMode"] = "/Game/Fuzz/Asset";
    }
    else
    {
        Level["actors"].push_back(FJson::parse(R"({ "class": "/Game/Fuzz/Asset", "name": "Fuzzed",
            "location": [0, 0, 150] })"));
    }
    return Level;
}
} // namespace

void RunAssetFuzz(const uint8_t* Data, size_t Size)
{
    FuzzEngine::Start();
    FContentLoader::ClearErrors();
    const int32 Mark = FContentLoader::GetNumLoads();
    FuzzEngine::WriteContentFile("Fuzz/Asset.json", Data, Size);
    const FString File = FContentLoader::GetContentDir() + TEXT("/Fuzz/Asset.json");
    FString Error;
    UObject* Asset = FContentLoader::LoadObject(nullptr, TEXT("/Game/Fuzz/Asset"), &Error);
    if (!Asset)
    {
        FuzzEngine::ExpectError(Error, File);
    }
    const UBlueprint* Blueprint = Cast<UBlueprint>(Asset);
    UClass* Class = Blueprint ? Blueprint->GeneratedClass : nullptr;
    if (Class && Class->IsChildOf(AActor::StaticClass()))
    {
        FLoadedLevel Level;
        if (FLevelLoader::LoadJson(MakeLevel(Class), TEXT("Fuzz/Level.json"), Level, Error))
        {
            FuzzEngine::PlayBriefly(Level.World, Level.GameModeClass);
        }
    }
    FContentLoader::UnloadSince(Mark);
    FContentLoader::ClearErrors();
}
