// "trelk play": starts the engine on a content folder, plays a level for a number of frames at a fixed time step
// and prints a summary of what happened. Optional outputs: a trace of every frame (JSON Lines) and the rendered
// display of every K-th frame as PNG images.
#pragma once

#include <cstdint>
#include <string>

struct FPlayOptions
{
    // A content path ("/Game/Levels/Arena") or a level file; empty: the project's default level.
    std::string Level;
    // The content folder; empty: the repository's content/ folder.
    std::string ContentDir;
    // How long to play: Frames when not negative, else Seconds when not negative, else the input script's length
    // when there is one, else DefaultSeconds.
    int64_t Frames = -1;
    double Seconds = -1.0;
    // Frames per second of game time (the fixed time step is 1 / Fps).
    double Fps = 60.0;
    std::string InputScript;
    // When not negative: the player's input comes from a random generator started with this seed
    // (FInputScript::MakeRandom) instead of an input script.
    int64_t RandomInputSeed = -1;
    std::string TraceFile;
    std::string HudPngDir;
    int32_t HudEvery = 1;
    // Only warnings and errors of the engine's log reach standard error.
    bool bQuiet = false;
    // A soak run (FSoakCheck): the trace is checked as the run goes instead of written, the checks' figures follow
    // the summary, and a failed check fails the run.
    bool bSoak = false;

    static constexpr double DefaultSeconds = 10.0;
    // A soak's length: one hour of game time at 60 frames per second.
    static constexpr int64_t DefaultSoakFrames = 216000;
    // The bounds of the numbers: a run is at most MaxFrames frames (over a year at 60 frames per second), which
    // MaxSeconds at MaxFps stays within.
    static constexpr int64_t MaxFrames = 2147483647;
    static constexpr double MaxSeconds = 2000000.0;
    static constexpr double MaxFps = 1000.0;
    static constexpr int64_t MaxRandomInputSeed = 4294967295;
};

// Checks the numbers of Options (the command line checks them too; a caller that fills the options itself gets the
// same checks here). False with OutError naming the option and what was expected.
bool CheckPlayOptions(const FPlayOptions& Options, std::string& OutError);

// Exit codes of the program.
enum EPlayExitCode : int
{
    PlayExit_Success = 0,
    // Something failed while playing (a file could not be written, a check of a soak failed).
    PlayExit_Failure = 1,
    // Bad arguments or bad content.
    PlayExit_BadInput = 2,
};

// Runs the play command; returns the exit code. Messages go to standard error, the summary to standard output.
int RunPlayCommand(const FPlayOptions& Options);

// The content folder used when none is given: the repository's content/ folder of the source tree the program was
// built from, else content/ in the working directory; empty when neither exists.
std::string FindDefaultContentDir();
