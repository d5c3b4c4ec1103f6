// One libFuzzer program per target: TRELK_FUZZ_TARGET names the target it runs.
#include "FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const FFuzzTarget* Target = []
    {
        const FFuzzTarget* Found = FindFuzzTarget(TRELK_FUZZ_TARGET);
        if (!Found)
        {
            std::fprintf(stderr, "no fuzz target named %s\n", TRELK_FUZZ_TARGET);
            std::abort();
        }
        return Found;
    }();
    Target->Run(Data, Size);
    return 0;
}
