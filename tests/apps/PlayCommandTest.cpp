// "trelk play" as a player runs it: levels, arguments, content errors and the summary.
#include "TrelkRunner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Runs the trelk program with chosen arguments and checks its exit code, its summary on standard
// output and its messages on the error stream. Good runs must exit with 0 and print the expected
// frame count; bad arguments or content must exit with 2, explain themselves after "trelk: error:
// " and leave standard output empty. The error tests are tables, so a new case is one more row.
// Faulty levels and projects are written to a temporary folder, while sound ones come from the
// test content or the repository's own.
const std::string TestContent = SourcePath("tests/content");

::testing::AssertionResult Contains(const std::string& Text, const std::string& Part)
{
    // Returning an AssertionResult instead of a bool lets EXPECT_TRUE print the whole searched
    // text when the part is absent.
    if (Text.find(Part) != std::string::npos)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "\"" << Part << "\" is not in:\n" << Text;
}

// The log without the game's reports of its default assets (the weapon and player blueprints, the crosshair),
// which content made only of engine classes lacks.
std::string WithoutMissingGameAssets(const std::string& Log)
{
    std::string Kept;
    size_t Start = 0;
    while (Start < Log.size())
    {
        // A last line without a newline makes find return npos; the minimum cuts that to the log's
        // size, so Start then passes the end and the loop stops.
        const size_t End = std::min(Log.find('\n', Start), Log.size());
        const std::string Line = Log.substr(Start, End - Start);
        // A line is dropped only when it holds both fragments; any other failure report stays and
        // makes the caller's comparison with an empty string fail.
        if (Line.find("CDO Constructor (") == std::string::npos || Line.find("): Failed to find ") == std::string::npos)
        {
            // The newline is added even for a blank line, so a log holding anything unexpected
            // never comes back empty.
            Kept += Line + "\n";
        }
        Start = End + 1;
    }
    return Kept;
}
} // namespace

TEST(PlayCommandTest, PlaysTheEngineSampleLevelAndPrintsASummary)
{
    // No level is named, so the one played is the test content's default. 30 frames in 0.500
    // seconds also pins the default rate at 60 frames a second.
    const FTrelkRun Run = RunTrelk({"play", "--content", TestContent, "--frames", "30", "--quiet"});
    EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
    EXPECT_TRUE(Contains(Run.Out, "Played /Game/Levels/EngineSample: 30 frames, 0.500 seconds of game time."));
    EXPECT_TRUE(Contains(Run.Out, "  Walker (Character)"));
    EXPECT_TRUE(Contains(Run.Out, "Died: nobody"));
    EXPECT_TRUE(Contains(Run.Out, "Shots fired: 0"));
    EXPECT_TRUE(Contains(Run.Out, "Pickups taken: 0"));
    // Quiet: no engine log lines (the level has nothing to warn about).
    EXPECT_EQ(WithoutMissingGameAssets(Run.Err), "");
}

TEST(PlayCommandTest, ALevelMayBeGivenAsAFileAndTheTimeInSeconds)
{
    // 0.25 seconds at 40 frames a second gives the 10 frames expected below. The summary is
    // matched from the file name on, because the folder before it depends on where the repository
    // lies.
    const FTrelkRun Run = RunTrelk({"play", SourcePath("tests/content/Levels/EngineSample.json"), "--content",
                                    TestContent, "--seconds", "0.25", "--fps", "40"});
    EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
    EXPECT_TRUE(Contains(Run.Out, "EngineSample.json: 10 frames, 0.250 seconds of game time."));
    // Without --quiet the engine's log shows.
    EXPECT_TRUE(Contains(Run.Err, "LogLaunch: Level "));
}

TEST(PlayCommandTest, BadArgumentsAreClearErrorsWithExitCode2)
{
    // Limits are probed just outside the range: 2147483648 is one above the largest signed 32-bit
    // number and 4294967296 one above the largest unsigned one. Zero frames is refused for soak,
    // whereas play's range starts at 0. A nan needs its own row because it compares false with
    // both bounds. Short messages such as "excludes" pin only that fragment of the wording.
    const struct
    {
        std::vector<std::string> Args;
        const char* Message;
    } Cases[] = {
        {{}, "A subcommand is required"},
        {{"fly"}, "unknown command 'fly' (expected play, soak or schema)"},
        {{"play", "--frames", "-1"}, "--frames: expected a whole number from 0 to 2147483647, found -1"},
        {{"play", "--frames", "2147483648"},
         "--frames: expected a whole number from 0 to 2147483647, found 2147483648"},
        {{"play", "--frames", "ten"}, "--frames"},
        {{"play", "--seconds", "-2"}, "--seconds: expected a number of seconds from 0 to 2000000, found -2"},
        {{"play", "--seconds", "inf"}, "--seconds: expected a number of seconds from 0 to 2000000, found inf"},
        {{"play", "--seconds", "nan"}, "--seconds: expected a number of seconds from 0 to 2000000, found nan"},
        {{"play", "--random-input", "-3"}, "--random-input: expected a whole number from 0 to 4294967295, found -3"},
        {{"play", "--random-input", "1", "--input", "s.json"}, "excludes"},
        {{"play", "--frames", "5", "--seconds", "1"}, "excludes"},
        {{"play", "--fps", "0"}, "--fps: expected a number greater than 0 and at most 1000, found 0"},
        {{"play", "--hud-every", "2"}, "--hud-every requires --hud-png"},
        {{"play", "--hud-png", "x", "--hud-every", "0"}, "--hud-every: expected a whole number of at least 1"},
        {{"play", "--volume", "11"}, "--volume"},
        {{"play", "--content"}, "--content"},
        {{"soak", "--frames", "0"}, "--frames: expected a whole number from 1 to 2147483647, found 0"},
        {{"soak", "--seed", "4294967296"}, "--seed: expected a whole number from 0 to 4294967295, found 4294967296"},
        {{"soak", "--trace", "t.jsonl"}, "--trace"},
    };
    for (const auto& Case : Cases)
    {
        const FTrelkRun Run = RunTrelk(Case.Args);
        EXPECT_EQ(Run.ExitCode, 2) << Case.Message;
        EXPECT_TRUE(Contains(Run.Err, "trelk: error: "));
        EXPECT_TRUE(Contains(Run.Err, Case.Message));
        // A refused command must not print even part of a summary.
        EXPECT_EQ(Run.Out, "");
    }
}

TEST(PlayCommandTest, BadLevelsAndContentAreErrorsThatNameTheFileAndThePlace)
{
    FTempDir Dir("levels");
    // The first actor is valid, so the expected actors[1] shows that the index counts from 0 and
    // points at the faulty entry.
    const std::string BadClass = Dir.Write("BadClass.json", R"({ "fileVersion": 1, "actors": [
        { "class": "/Script/Engine.PlayerStart", "name": "Start" },
        { "class": "/Script/Engine.Nothing", "name": "Ghost" } ] })");
    const std::string BadReference = Dir.Write("BadReference.json", R"({ "fileVersion": 1, "actors": [
        { "class": "/Script/Engine.Character", "name": "Walker", "properties": { "Controller": "Nobody" } } ] })");
    const std::string TooFar = Dir.Write("TooFar.json", R"({ "fileVersion": 1, "actors": [
        { "class": "/Script/Engine.PlayerStart", "name": "Start", "location": [0, 1e999, 0] } ] })");
    // This project file and the next are well formed; they fail on what they say, a wrong project
    // name and a module that does not exist.
    Dir.Write("Content/Other.uproject.json", R"({ "fileVersion": 1, "name": "Other", "modules": [] })");
    Dir.Write("Missing/Trelk.uproject.json", R"({ "fileVersion": 1, "name": "Trelk", "modules": ["Absent"] })");
    const struct
    {
        std::vector<std::string> Args;
        // An owning string, unlike the literal pointers of the arguments test: these messages are
        // joined at run time from temporary paths, and a pointer into such a temporary would
        // dangle.
        std::string Message;
    } Cases[] = {
        {{"play", BadClass, "--content", TestContent}, BadClass + ": actors[1].class: expected an actor class"},
        {{"play", BadReference, "--content", TestContent},
         BadReference + ": actors[0].properties.Controller: expected a Controller: there is no placed actor named "
                        "Nobody"},
        {{"play", TooFar, "--content", TestContent},
         TooFar + ": not valid content JSON: the number 1e999 at line 2, column 83 is too large to be read"},
        {{"play", "/Game/Levels/Nowhere", "--content", TestContent},
         TestContent + "/Levels/Nowhere.json: no such file"},
        {{"play", "--content", Dir / "NoSuchFolder"}, Dir / "NoSuchFolder" + ": the content folder does not exist"},
        {{"play", "--content", Dir / "Content"},
         Dir / "Content/Other.uproject.json" + ": name: the project is \"Other\", but this program is the "
                                               "game \"Trelk\""},
        {{"play", "--content", Dir / "Missing"},
         Dir / "Missing/Trelk.uproject.json" + ": modules[0]: ModuleManager: Module 'Absent' not found"},
    };
    for (const auto& Case : Cases)
    {
        const FTrelkRun Run = RunTrelk(Case.Args);
        EXPECT_EQ(Run.ExitCode, 2) << Case.Message;
        // Prefix and message are joined before the search, so the file's path must follow "trelk:
        // error: " directly, with nothing in between.
        EXPECT_TRUE(Contains(Run.Err, "trelk: error: " + Case.Message));
        EXPECT_EQ(Run.Out, "");
    }
}

TEST(PlayCommandTest, TheRepositorysContentAndDefaultLevelPlayFromAnyWorkingDirectory)
{
    // The run starts in a fresh temporary folder and gets no --content, so it passes only if the
    // program finds the repository's content without relying on the working directory.
    FTempDir Elsewhere("cwd");
    // The repository's content and its default level, as ./play.sh plays them from a fresh clone.
    const FTrelkRun Run = RunTrelk({"play", "--frames", "30", "--quiet"}, Elsewhere.Path());
    EXPECT_EQ(Run.ExitCode, 0) << Run.Err;
    EXPECT_TRUE(Contains(Run.Out, "Played /Game/Levels/Arena: 30 frames"));
}
