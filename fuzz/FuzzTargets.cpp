/*
 * Ties each target's name to the function that runs it and gives the targets a common way to stop
 * the process. Callers walk the table or search it by exact name, getting null for an unknown one.
 */
#include "FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void RunLevelFuzz(const uint8_t* Data, size_t Size);
void RunAssetFuzz(const uint8_t* Data, size_t Size);
void RunInputScriptFuzz(const uint8_t* Data, size_t Size);
void RunInputMappingsFuzz(const uint8_t* Data, size_t Size);
void RunCommandLineFuzz(const uint8_t* Data, size_t Size);
void RunPngFuzz(const uint8_t* Data, size_t Size);
void RunFontFuzz(const uint8_t* Data, size_t Size);
void RunProjectFuzz(const uint8_t* Data, size_t Size);

const FFuzzTarget* GetFuzzTargets()
{
    // The null entry must stay last: the search stops there, so a target placed after it would not
    // be found.
    static constexpr FFuzzTarget Targets[] = {
        {"level", &RunLevelFuzz},
        {"asset", &RunAssetFuzz},
        {"input_script", &RunInputScriptFuzz},
        {"input_mappings", &RunInputMappingsFuzz},
        {"command_line", &RunCommandLineFuzz},
        {"png", &RunPngFuzz},
        {"font", &RunFontFuzz},
        {"project", &RunProjectFuzz},
        {nullptr, nullptr},
    };
    return Targets;
}

const FFuzzTarget* FindFuzzTarget(const char* Name)
{
    for (const FFuzzTarget* Target = GetFuzzTargets(); Target->Name; ++Target)
    {
        if (std::strcmp(Target->Name, Name) == 0)
        {
            return Target;
        }
    }
    return nullptr;
}

void FuzzFailure(const char* What, const char* Detail)
{
    std::fprintf(stderr, "fuzz target %s: %s\n", What, Detail);
    // Flushed first because abort need not write out buffered text.
    std::fflush(stderr);
    std::abort();
}
