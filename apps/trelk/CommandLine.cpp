// CLI11 comes before any engine header: it has a member named "check", which the engine's check macro would
// replace.
#include <CLI/CLI.hpp>

#include "CommandLine.h"

#include <algorithm>

namespace
{
// Accepts numbers from Minimum to Maximum, with a message that says so.
CLI::Validator InRange(double Minimum, double Maximum, const char* What)
{
    // CLI11 runs the validator on the option's text before converting it, and reads an empty
    // result as accepted and anything else as the error message. What is kept as a bare pointer
    // until parsing, so pass a string literal.
    return CLI::Validator(
        [Minimum, Maximum, What](std::string& Text)
        {
            double Value = 0.0;
            // Written as a negated "inside" test so that a NaN, for which every comparison is
            // false, is refused. Only the range is settled here: 2.5 passes for 0 to 2147483647,
            // and whether it is whole is left to the conversion into the option's own type.
            if (!CLI::detail::lexical_cast(Text, Value) || !(Value >= Minimum && Value <= Maximum))
            {
                return std::string("expected ") + What + ", found " + Text;
            }
            return std::string();
        },
        "[" + CLI::detail::to_string(Minimum) + ", " + CLI::detail::to_string(Maximum) + "]");
}

// Each option is bound to a field of Options by reference and filled during App.parse, so Options
// must outlive the parse. An option that is not given leaves its field alone: Frames stays -1,
// which CountFrames takes as "not set".
void AddPlayCommand(CLI::App& App, FPlayOptions& Options)
{
    CLI::App* Play = App.add_subcommand("play", "Play a level and print a summary of what happened");
    Play->add_option("LEVEL", Options.Level,
                     "The level: a content path (/Game/Levels/Arena) or a level file; default: the project's default "
                     "level");
    Play->add_option("--content", Options.ContentDir, "The content folder (default: the repository's content/ folder)");
    CLI::Option* Frames =
        Play->add_option("--frames", Options.Frames, "Frames to play")
            ->check(InRange(0.0, double(FPlayOptions::MaxFrames), "a whole number from 0 to 2147483647"));
    CLI::Option* Seconds = Play->add_option("--seconds", Options.Seconds, "Seconds of game time to play (default 10)")
                               ->check(InRange(0.0, FPlayOptions::MaxSeconds, "a number of seconds from 0 to 2000000"));
    // Giving both is an error; otherwise CountFrames would use Frames and silently ignore Seconds.
    Frames->excludes(Seconds);
    Play->add_option("--fps", Options.Fps, "Frames per second of game time (default 60)")
        ->check(CLI::Validator(
            [](std::string& Text)
            {
                // InRange includes both of its ends, so it cannot refuse exactly 0, and the time
                // step is 1 / Fps.
                double Value = 0.0;
                return CLI::detail::lexical_cast(Text, Value) && Value > 0.0 && Value <= FPlayOptions::MaxFps
                           ? std::string()
                           : "expected a number greater than 0 and at most 1000, found " + Text;
            },
            "(0, 1000]"));
    CLI::Option* Input =
        Play->add_option("--input", Options.InputScript, "An input script that plays the player's input");
    CLI::Option* Random = Play->add_option("--random-input", Options.RandomInputSeed,
                                           "Play the player's input from a random generator started with SEED (the "
                                           "same seed gives the same input)");
    // The lower bound matters beyond the message: a negative seed means "no random input" to
    // RunPlayCommand. CheckPlayOptions repeats both rules for callers that fill the options
    // themselves.
    Random->check(InRange(0.0, double(FPlayOptions::MaxRandomInputSeed), "a whole number from 0 to 4294967295"))
        ->excludes(Input);
    Play->add_option("--trace", Options.TraceFile, "Write a trace of every frame (JSON Lines) to FILE");
    CLI::Option* HudPng =
        Play->add_option("--hud-png", Options.HudPngDir, "Write rendered display images to DIR/frame_NNNNNN.png");
    // At least 1 because the frame number is taken modulo this value; the upper bound is the
    // largest value the int32_t field holds.
    Play->add_option("--hud-every", Options.HudEvery, "With --hud-png: write every K-th frame (default 1)")
        ->check(InRange(1.0, 2147483647.0, "a whole number of at least 1"))
        ->needs(HudPng);
    Play->add_flag("--quiet", Options.bQuiet, "Show only warnings and errors of the engine's log");
}

// Offers no --trace, --input or --fps: CheckPlayOptions refuses a soak with a trace file or
// without a seed, and the rate stays at the default 60. The subcommand is returned so that the
// caller can ask whether it was the one given.
CLI::App* AddSoakCommand(CLI::App& App, FPlayOptions& Options)
{
    CLI::App* Soak = App.add_subcommand("soak", "Play a level for a long time with random input and check that the "
                                                "trace stays finite and memory stays flat; prints the trace's hash");
    Soak->add_option("LEVEL", Options.Level, "The level (default: the project's default level)");
    Soak->add_option("--content", Options.ContentDir, "The content folder (default: the repository's content/ folder)");
    Soak->add_option("--seed", Options.RandomInputSeed, "The random input's seed (default 1)")
        ->check(InRange(0.0, double(FPlayOptions::MaxRandomInputSeed), "a whole number from 0 to 4294967295"));
    // Starts at 1, where play also accepts 0 frames.
    Soak->add_option("--frames", Options.Frames, "Frames to play (default 216000, an hour at 60 frames per second)")
        ->check(InRange(1.0, double(FPlayOptions::MaxFrames), "a whole number from 1 to 2147483647"));
    Soak->add_flag("--quiet", Options.bQuiet, "Show only warnings and errors of the engine's log");
    return Soak;
}
} // namespace

// Binds both sets of options, parses once, then picks the set of the command that was given.
// Result starts as Error, so a failing path only has to fill in Message.
FCommandLine ParseCommandLine(const std::vector<std::string>& Args)
{
    FCommandLine Result;
    // Catches a wrong first word before CLI11 does, to name the valid commands in the message.
    // Words that start with '-' go on to CLI11, so that --help works without a command; an empty
    // command line goes on too and fails there, since a subcommand is required. A new subcommand
    // must be added to this test as well, or it is refused here.
    if (!Args.empty() && !Args[0].empty() && Args[0][0] != '-' && Args[0] != "play" && Args[0] != "soak" &&
        Args[0] != "schema")
    {
        Result.Message = "unknown command '" + Args[0] + "' (expected play, soak or schema)";
        return Result;
    }
    CLI::App App("Trelk: a small first-person shooter, played from the command line", "trelk");
    App.require_subcommand(1);
    AddPlayCommand(App, Result.PlayOptions);
    // The soak's options, apart until it is known which command was given.
    FPlayOptions SoakOptions;
    // These defaults must not reach the play command: in shared options, a plain "trelk play"
    // would run 216000 frames of random input with seed 1.
    SoakOptions.RandomInputSeed = 1;
    SoakOptions.Frames = FPlayOptions::DefaultSoakFrames;
    SoakOptions.bSoak = true;
    CLI::App* Soak = AddSoakCommand(App, SoakOptions);
    CLI::App* Schema = App.add_subcommand("schema", "Print the reflected schema of the game's types");
    // CLI11 takes the arguments last first.
    std::vector<std::string> Reversed(Args.rbegin(), Args.rend());
    try
    {
        // Both help requests derive from CLI::ParseError, so their handlers have to stay ahead of
        // the general one, or asking for help would be reported as an error.
        App.parse(Reversed);
    }
    catch (const CLI::CallForHelp&)
    {
        Result.Command = FCommandLine::ECommand::Help;
        Result.Message = App.help();
        return Result;
    }
    catch (const CLI::CallForAllHelp&)
    {
        Result.Command = FCommandLine::ECommand::Help;
        Result.Message = App.help("", CLI::AppFormatMode::All);
        return Result;
    }
    catch (const CLI::ParseError& Error)
    {
        Result.Message = Error.what();
        return Result;
    }
    // Reaching this point means that a subcommand was parsed. A soak is reported as Play too and
    // is told apart only by bSoak, which comes with the options copied below.
    Result.Command = Schema->parsed() ? FCommandLine::ECommand::Schema : FCommandLine::ECommand::Play;
    if (Soak->parsed())
    {
        Result.PlayOptions = SoakOptions;
    }
    return Result;
}
