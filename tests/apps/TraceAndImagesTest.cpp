// The program's outputs besides the summary: traces (JSON Lines) and display images (PNG), and the input script
// that drives a run.
#include "TrelkRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
// The same text is passed as --content and compared with the trace header's contentFolder, so the
// program has to report the folder exactly as it was given.
const std::string TestContent = SourcePath("tests/content");
} // namespace

// Both runs share one argument list and so one trace path; the files and the printed summaries
// must match byte for byte.
TEST(TraceTest, TwoRunsWithTheSameArgumentsWriteTheSameTrace)
{
    FTempDir Dir("trace");
    const std::string Script = Dir.Write("walk.json", R"({ "version": 1, "events": [
        { "frame": 0, "press": "W" }, { "frame": 20, "axis": "MouseX", "value": 2.5, "frames": 10 },
        { "frame": 40, "release": "W" } ] })");
    const std::vector<std::string> Args = {"play", "--content", TestContent,       "--input",
                                           Script, "--trace",   Dir / "run.jsonl", "--quiet"};
    const FTrelkRun First = RunTrelk(Args);
    ASSERT_EQ(First.ExitCode, 0) << First.Err;
    // Read before the second run, which writes to the same path; read later, the comparison would
    // set the file against itself.
    const std::string FirstTrace = ReadFile(Dir / "run.jsonl");
    const FTrelkRun Second = RunTrelk(Args);
    ASSERT_EQ(Second.ExitCode, 0) << Second.Err;
    EXPECT_EQ(ReadFile(Dir / "run.jsonl"), FirstTrace);
    // Frames count from 0, so a last event in frame 40 means frames 0 to 40 are played, 41 in all.
    EXPECT_EQ(Second.Out, First.Out);
    // Without --frames or --seconds the script's length is played (its last event is in frame 40).
    EXPECT_NE(First.Out.find(": 41 frames,"), std::string::npos) << First.Out;
}

TEST(TraceTest, AHeaderThenOneLineAFrameWhoseFloatsReadBackExactly)
{
    FTempDir Dir("trace");
    const FTrelkRun Run = RunTrelk(
        {"play", "--content", TestContent, "--frames", "90", "--fps", "30", "--trace", Dir / "run.jsonl", "--quiet"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    const std::vector<nlohmann::json> Lines = ReadJsonLines(Dir / "run.jsonl");
    // One header and 90 frames. With the header at index 0, a line's index is also its frame
    // number, which the loop below relies on.
    ASSERT_EQ(Lines.size(), 91u);
    const nlohmann::json& Header = Lines[0];
    EXPECT_EQ(Header["format"], "trelk-trace");
    EXPECT_EQ(Header["version"], 1);
    EXPECT_EQ(Header["program"], "trelk");
    EXPECT_EQ(Header["level"], "/Game/Levels/EngineSample");
    EXPECT_EQ(Header["fps"], 30);
    EXPECT_EQ(Header["contentFolder"], TestContent);
    EXPECT_EQ(Header["frames"], 90);

    // The world's clock sums the frames' single-precision time steps in double precision; each line's time is
    // that sum as a float, and reading the text back gives exactly that float.
    const float Step = static_cast<float>(1.0 / 30.0);
    double Clock = 0.0;
    for (size_t Frame = 1; Frame < Lines.size(); ++Frame)
    {
        // The step is rounded to float before it is widened. Summing the double 1.0 / 30.0 instead
        // would add a slightly different step each frame, and the exact comparison of times could
        // fail.
        Clock += static_cast<double>(Step);
        EXPECT_EQ(Lines[Frame]["frame"], Frame);
        EXPECT_EQ(static_cast<float>(Lines[Frame]["time"].get<double>()), static_cast<float>(Clock)) << Frame;
        EXPECT_TRUE(Lines[Frame]["actors"].is_array());
        for (const char* Key : {"spawned", "destroyed", "messages", "log"})
        {
            EXPECT_TRUE(Lines[Frame]["events"][Key].is_array()) << Key;
        }
    }
    // Starting play spawned the game mode, the player's controller, pawn and display: in the first frame's line.
    std::vector<std::string> Spawned;
    for (const nlohmann::json& Actor : Lines[1]["events"]["spawned"])
    {
        Spawned.push_back(Actor["class"]);
    }
    // Comparing vectors also checks the order of spawning. The empty list in the second frame's
    // line then shows that these spawns are reported once, not carried over.
    EXPECT_EQ(Spawned, (std::vector<std::string>{"GameMode", "PlayerController", "Character", "HUD"}));
    EXPECT_TRUE(Lines[2]["events"]["spawned"].empty());
}

// With 12 frames and an interval of 5, frames 5 and 10 are written and the last two give no image.
// The folder is nested and does not exist beforehand, so the program has to make it.
TEST(ImageTest, EveryKthFramesDisplayIsWrittenAsAPngImage)
{
    FTempDir Dir("images");
    const std::string Folder = Dir / "frames/new";
    const FTrelkRun Run = RunTrelk(
        {"play", "--content", TestContent, "--frames", "12", "--hud-png", Folder, "--hud-every", "5", "--quiet"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    std::vector<std::string> Files;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder))
    {
        Files.push_back(Entry.path().filename().string());
    }
    // A directory iterator gives its entries in no particular order, so the names are sorted
    // first; the zero-padded numbers make that frame order.
    std::sort(Files.begin(), Files.end());
    EXPECT_EQ(Files, (std::vector<std::string>{"frame_000005.png", "frame_000010.png"}));
    FDecodedImage Image;
    // An assertion rather than an expectation, because the pixel checks below index a buffer that
    // can be empty when decoding fails.
    ASSERT_TRUE(DecodePng(Folder + "/frame_000010.png", Image));
    EXPECT_EQ(Image.Width, 1280u);
    EXPECT_EQ(Image.Height, 720u);
    // The engine's display draws nothing: the viewport's grey background.
    EXPECT_EQ(Image.Pixels[0], 96);
    EXPECT_EQ(Image.Pixels[1], 96);
    EXPECT_EQ(Image.Pixels[2], 96);
    // The four bytes checked are the red, green, blue and alpha of the top-left pixel; 255 is
    // fully opaque.
    EXPECT_EQ(Image.Pixels[3], 255);
}

TEST(OutputTest, OutputsAndScriptsThatCannotBeUsedAreErrorsWithExitCode2)
{
    FTempDir Dir("outputs");
    const std::string BadScript =
        Dir.Write("bad.json", R"({ "version": 1, "events": [ { "frame": -1, "press": "W" } ] })");
    // A plain file takes the name that a case below passes to --hud-png, so no folder can be made
    // there.
    Dir.Write("file", "not a folder");
    const struct
    {
        std::vector<std::string> Args;
        // What must directly follow "trelk: error: " on standard error. It may be just the start
        // of the message: the case of the missing script gives only its path.
        std::string Message;
    } Cases[] = {
        {{"play", "--content", TestContent, "--input", BadScript},
         BadScript + ": events[0].frame: expected a whole number from 0 to 2147483647, found -1"},
        {{"play", "--content", TestContent, "--input", Dir / "none.json"}, Dir / "none.json"},
        {{"play", "--content", TestContent, "--trace", Dir / "no/such/folder/t.jsonl"},
         "--trace: " + Dir / "no/such/folder/t.jsonl" + ": cannot be written"},
        {{"play", "--content", TestContent, "--hud-png", Dir / "file"},
         "--hud-png: " + Dir / "file" + ": the folder cannot be made"},
    };
    for (const auto& Case : Cases)
    {
        const FTrelkRun Run = RunTrelk(Case.Args);
        EXPECT_EQ(Run.ExitCode, 2) << Case.Message;
        EXPECT_NE(Run.Err.find("trelk: error: " + Case.Message), std::string::npos) << Run.Err;
    }
}
