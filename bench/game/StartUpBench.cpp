// Start-up: the trelk program run as a player runs it, from the launch of the process (static initialisation, the
// deferred lists, the module "Trelk", the project's default level loaded and its play started) to its exit after
// no frame, in wall-clock time. Then the part of it that can be repeated in one process: loading the level.
#include "BenchGame.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace
{
// The project's default level once the content has it; until then a level of the test content, played with the
// repository's content folder.
std::string GetStartUpLevel()
{
    const std::string ContentDir = TCHAR_TO_UTF8(*BenchGame::GetContentDir());
    if (std::filesystem::exists(ContentDir + "/Levels/Arena.json"))
    {
        return std::string();
    }
    return TRELK_SOURCE_DIR "/tests/content/Levels/EngineSample.json";
}

bool RunProgram(const std::vector<std::string>& Arguments)
{
    std::vector<char*> Argv;
    for (const std::string& Argument : Arguments)
    {
        Argv.push_back(const_cast<char*>(Argument.c_str()));
    }
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t Child = 0;
    const int Spawned = posix_spawn(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    int Status = 0;
    return Spawned == 0 && waitpid(Child, &Status, 0) == Child && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

void BM_StartUp(benchmark::State& State)
{
    std::vector<std::string> Arguments = {TRELK_PROGRAM, "play"};
    const std::string Level = GetStartUpLevel();
    if (!Level.empty())
    {
        Arguments.push_back(Level);
    }
    const std::string ContentDir = TCHAR_TO_UTF8(*BenchGame::GetContentDir());
    Arguments.insert(Arguments.end(), {"--content", ContentDir, "--frames", "0", "--quiet"});
    for (auto _ : State)
    {
        if (!RunProgram(Arguments))
        {
            State.SkipWithError("the trelk program failed");
            return;
        }
    }
    State.SetLabel(Level.empty() ? "default level" : "fixture level");
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

// Loading the level (its blocks, actors, navigation grid) and starting play, then throwing it away.
void BM_LoadLevel(benchmark::State& State)
{
    BenchGame::StartEngine();
    BenchGame::FQuietLog Quiet;
    const std::string Level = GetStartUpLevel();
    const FString LevelName = Level.empty() ? FString(TEXT("/Game/Levels/Arena")) : FString(Level.c_str());
    for (auto _ : State)
    {
        FLoadedLevel Loaded;
        FString Error;
        if (!FLevelLoader::Load(LevelName, Loaded, Error))
        {
            State.SkipWithError(TCHAR_TO_UTF8(*Error));
            return;
        }
        AGameMode::StartPlayInWorld(Loaded.World, Loaded.GameModeClass);
        Loaded.World->DestroyWorld();
        CollectGarbage();
    }
    State.SetLabel(Level.empty() ? "default level" : "fixture level");
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);
} // namespace
