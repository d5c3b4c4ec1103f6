// The trelk program: plays a level of the game from the command line (see CommandLine.h).
#include "CommandLine.h"
#include "PlayCommand.h"
#include "SchemaCommand.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Leaves out the program's name. With an argc of 0 there is no name to skip, and adding 1
    // would start the range past its end.
    const FCommandLine CommandLine = ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    switch (CommandLine.Command)
    {
        case FCommandLine::ECommand::Help:
            std::printf("%s", CommandLine.Message.c_str());
            return 0;
        case FCommandLine::ECommand::Schema:
            return RunSchemaCommand();
        case FCommandLine::ECommand::Play:
            return RunPlayCommand(CommandLine.PlayOptions);
        case FCommandLine::ECommand::Error:
            // The only case that does not return: it falls out to the error report below.
            break;
    }
    std::fprintf(stderr, "trelk: error: %s\n", CommandLine.Message.c_str());
    // With position 0, rfind can match only at the very start, so this is a prefix test; messages
    // that begin this way are printed without the hint.
    if (CommandLine.Message.rfind("unknown command", 0) != 0)
    {
        std::fprintf(stderr, "Run 'trelk --help' or 'trelk play --help' for the options.\n");
    }
    return PlayExit_BadInput;
}
