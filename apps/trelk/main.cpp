// The trelk program: plays a level of the game from the command line.
//
//   trelk play [LEVEL] [--content DIR] [--frames N | --seconds S] [--fps F] [--input SCRIPT] [--trace FILE]
//              [--hud-png DIR [--hud-every K]] [--quiet]
//   trelk schema
//
// CLI11 comes before any engine header: it has a member named "check", which the engine's check macro would
// replace.
#include <CLI/CLI.hpp>

#include "PlayCommand.h"
#include "SchemaCommand.h"

#include <cstdio>
#include <string>

namespace
{
// Accepts numbers of at least Minimum, with a message that says so.
CLI::Validator AtLeast(double Minimum, const char* What)
{
    return CLI::Validator(
        [Minimum, What](std::string& Text)
        {
            double Value = 0.0;
            if (!CLI::detail::lexical_cast(Text, Value) || !(Value >= Minimum))
            {
                return std::string("expected ") + What + ", found " + Text;
            }
            return std::string();
        },
        ">= " + CLI::detail::to_string(Minimum));
}

void AddPlayCommand(CLI::App& App, FPlayOptions& Options)
{
    CLI::App* Play = App.add_subcommand("play", "Play a level and print a summary of what happened");
    Play->add_option("LEVEL", Options.Level,
                     "The level: a content path (/Game/Levels/Arena) or a level file; default: the project's default "
                     "level");
    Play->add_option("--content", Options.ContentDir, "The content folder (default: the repository's content/ folder)");
    CLI::Option* Frames = Play->add_option("--frames", Options.Frames, "Frames to play")
                              ->check(AtLeast(0.0, "a whole number of at least 0"));
    CLI::Option* Seconds = Play->add_option("--seconds", Options.Seconds, "Seconds of game time to play (default 10)")
                               ->check(AtLeast(0.0, "a number of at least 0"));
    Frames->excludes(Seconds);
    Play->add_option("--fps", Options.Fps, "Frames per second of game time (default 60)")
        ->check(CLI::Validator(
            [](std::string& Text)
            {
                double Value = 0.0;
                return CLI::detail::lexical_cast(Text, Value) && Value > 0.0 && Value <= 1000.0
                           ? std::string()
                           : "expected a number greater than 0 and at most 1000, found " + Text;
            },
            "(0, 1000]"));
    Play->add_option("--input", Options.InputScript, "An input script that plays the player's input");
    Play->add_option("--trace", Options.TraceFile, "Write a trace of every frame (JSON Lines) to FILE");
    CLI::Option* HudPng =
        Play->add_option("--hud-png", Options.HudPngDir, "Write rendered display images to DIR/frame_NNNNNN.png");
    Play->add_option("--hud-every", Options.HudEvery, "With --hud-png: write every K-th frame (default 1)")
        ->check(AtLeast(1.0, "a whole number of at least 1"))
        ->needs(HudPng);
    Play->add_flag("--quiet", Options.bQuiet, "Show only warnings and errors of the engine's log");
}
} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && argv[1][0] != '-' && std::string(argv[1]) != "play" && std::string(argv[1]) != "schema")
    {
        std::fprintf(stderr, "trelk: error: unknown command '%s' (expected play or schema)\n", argv[1]);
        return PlayExit_BadInput;
    }
    CLI::App App("Trelk: a small first-person shooter, played from the command line", "trelk");
    App.require_subcommand(1);
    FPlayOptions PlayOptions;
    AddPlayCommand(App, PlayOptions);
    CLI::App* Schema = App.add_subcommand("schema", "Print the reflected schema of the game's types");
    try
    {
        App.parse(argc, argv);
    }
    catch (const CLI::CallForHelp&)
    {
        std::printf("%s", App.help().c_str());
        return 0;
    }
    catch (const CLI::CallForAllHelp&)
    {
        std::printf("%s", App.help("", CLI::AppFormatMode::All).c_str());
        return 0;
    }
    catch (const CLI::ParseError& Error)
    {
        std::fprintf(stderr, "trelk: error: %s\nRun 'trelk --help' or 'trelk play --help' for the options.\n",
                     Error.what());
        return PlayExit_BadInput;
    }
    if (Schema->parsed())
    {
        return RunSchemaCommand();
    }
    return RunPlayCommand(PlayOptions);
}
