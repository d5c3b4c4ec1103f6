// What the game's benchmarks share: the engine started once for the program as the trelk program starts it (the
// deferred lists, the project, the module "Trelk"), over the repository's content folder.
#pragma once

#include "Launch.h"
#include "Trelk.h"

namespace BenchGame
{
// The content folder the benchmarks play: TRELK_BENCH_CONTENT when set, else the repository's content/.
FString GetContentDir();
// Starts the engine on the first call (a failure ends the program with its reason); later calls do nothing.
void StartEngine();
// Keeps the engine's log to warnings and errors on standard error while it lives.
class FQuietLog
{
public:
    FQuietLog();
    ~FQuietLog();
    FQuietLog(const FQuietLog&) = delete;
    FQuietLog& operator=(const FQuietLog&) = delete;

private:
    ELogVerbosity::Type Saved;
};
} // namespace BenchGame
