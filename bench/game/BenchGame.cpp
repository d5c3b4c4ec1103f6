/*
 * Starts one engine loop for the whole process and turns the log down for as long as a guard
 * object lives. The start runs under such a guard itself.
 */
#include "BenchGame.h"

#include <cstdio>
#include <cstdlib>

namespace BenchGame
{
FString GetContentDir()
{
    const char* Override = std::getenv("TRELK_BENCH_CONTENT");
    // A variable that is set but empty counts as not set.
    return FString(Override && *Override ? Override : TRELK_SOURCE_DIR "/content");
}

void StartEngine()
{
    static const bool bStarted = []
    {
        // Never destroyed: the benchmarks' worlds may outlive any static of the program.
        FEngineLoop* Loop = new FEngineLoop();
        FQuietLog Quiet;
        FString Error;
        // The stages run in this order and stop at the first failure, whose reason is left in
        // Error.
        if (!Loop->PreInit(GetContentDir(), Error) || !Loop->LoadProject(Error) || !Loop->LoadModules(Error))
        {
            std::fprintf(stderr, "game_bench: the engine did not start: %s\n", TCHAR_TO_UTF8(*Error));
            std::exit(1);
        }
        Loop->CreateEngine();
        return true;
    }();
    (void)bStarted;
}

FQuietLog::FQuietLog() : Saved(GLog->GetStdErrVerbosity())
{
    GLog->SetStdErrVerbosity(ELogVerbosity::Warning);
}

FQuietLog::~FQuietLog()
{
    // Putting back the saved level, not a fixed one, lets guards nest.
    GLog->SetStdErrVerbosity(Saved);
}
} // namespace BenchGame
