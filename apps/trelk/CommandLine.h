// The trelk program's command line:
//
//   trelk play [LEVEL] [--content DIR] [--frames N | --seconds S] [--fps F] [--input SCRIPT | --random-input SEED]
//              [--trace FILE] [--hud-png DIR [--hud-every K]] [--quiet]
//   trelk soak [LEVEL] [--content DIR] [--seed SEED] [--frames N] [--quiet]
//   trelk schema
//
// Parsing never exits the program and never prints: it says which command to run, or the text to show (the help)
// or the error to report, so that main() decides what goes where.
#pragma once

#include "PlayCommand.h"

#include <string>
#include <vector>

struct FCommandLine
{
    enum class ECommand
    {
        // The arguments are bad: Message says why.
        Error,
        // Message is the help text to print.
        Help,
        // Play, or soak: PlayOptions.bSoak.
        Play,
        Schema,
    };

    ECommand Command = ECommand::Error;
    FPlayOptions PlayOptions;
    std::string Message;
};

// Parses the arguments after the program's name.
FCommandLine ParseCommandLine(const std::vector<std::string>& Args);
