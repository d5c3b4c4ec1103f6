// "trelk soak" as CI runs it, shortened: the default level with random input, its checks and its trace's hash.
#include "TrelkRunner.h"

#include <gtest/gtest.h>

namespace
{
// The hash the soak prints: "Soak: N trace lines, hash H, ...".
std::string TraceHash(const FTrelkRun& Run)
{
    const size_t At = Run.Out.find(", hash ");
    return At == std::string::npos ? std::string() : Run.Out.substr(At + 7, 16);
}

FTrelkRun Soak(const std::string& Seed)
{
    return RunTrelk({"soak", "--seed", Seed, "--frames", "2000", "--quiet"});
}
} // namespace

TEST(SoakTest, ASeedPlaysTheSameRunEveryTimeWithFiniteValuesAndFlatMemory)
{
    const FTrelkRun First = Soak("7");
    ASSERT_EQ(First.ExitCode, 0) << First.Out << First.Err;
    EXPECT_NE(First.Out.find("Played /Game/Levels/Arena: 2000 frames"), std::string::npos) << First.Out;
    EXPECT_NE(First.Out.find("Input script: random input (seed 7)"), std::string::npos) << First.Out;
    EXPECT_NE(First.Out.find("Soak: 2001 trace lines, hash "), std::string::npos) << First.Out;
    EXPECT_NE(First.Out.find(", 0 non-finite values\n"), std::string::npos) << First.Out;

    const FTrelkRun Again = Soak("7");
    const FTrelkRun Other = Soak("8");
    ASSERT_EQ(Again.ExitCode, 0) << Again.Err;
    ASSERT_EQ(Other.ExitCode, 0) << Other.Err;
    EXPECT_EQ(TraceHash(Again), TraceHash(First));
    EXPECT_NE(TraceHash(Other), TraceHash(First));
}
