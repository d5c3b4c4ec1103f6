// Runs every input kept for the fuzz targets through its target: the seeds of fuzz/corpus/<target>/ and the inputs
// that once broke a target, fuzz/regressions/<target>/. A broken target ends the program (a crash, or a broken
// promise that the target checks); the input it was running is named on standard error just before.
#include "FuzzTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
std::vector<fs::path> InputsOf(const std::string& Target)
{
    std::vector<fs::path> Files;
    for (const char* Folder : {"regressions", "corpus"})
    {
        const fs::path Dir = fs::path(TRELK_SOURCE_DIR) / "fuzz" / Folder / Target;
        std::error_code Error;
        for (const fs::directory_entry& Entry : fs::directory_iterator(Dir, Error))
        {
            if (Entry.is_regular_file())
            {
                Files.push_back(Entry.path());
            }
        }
    }
    std::sort(Files.begin(), Files.end());
    return Files;
}

class FuzzRegressionTest : public testing::TestWithParam<const char*>
{
};

TEST_P(FuzzRegressionTest, EveryKeptInputRunsThroughItsTarget)
{
    const FFuzzTarget* Target = FindFuzzTarget(GetParam());
    ASSERT_NE(Target, nullptr);
    const std::vector<fs::path> Files = InputsOf(Target->Name);
    EXPECT_FALSE(Files.empty()) << "no seeds in fuzz/corpus/" << Target->Name;
    for (const fs::path& File : Files)
    {
        std::fprintf(stderr, "%s\n", File.c_str());
        std::ifstream Stream(File, std::ios::binary);
        const std::vector<char> Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
        Target->Run(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
    }
}

std::vector<const char*> TargetNames()
{
    std::vector<const char*> Names;
    for (const FFuzzTarget* Target = GetFuzzTargets(); Target->Name; ++Target)
    {
        Names.push_back(Target->Name);
    }
    return Names;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionTest, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });
} // namespace
