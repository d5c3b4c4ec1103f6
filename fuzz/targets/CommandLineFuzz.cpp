// The trelk program's command line: the input is its arguments, separated by zero bytes. Arguments that parse are
// checked as the play command checks them before it starts anything; nothing is played or written.
#include "CommandLine.h"
#include "FuzzTargets.h"

#include <string>
#include <vector>

void RunCommandLineFuzz(const uint8_t* Data, size_t Size)
{
    std::vector<std::string> Args;
    std::string Arg;
    for (size_t I = 0; I < Size; ++I)
    {
        if (Data[I] == 0)
        {
            Args.push_back(Arg);
            Arg.clear();
        }
        else
        {
            Arg += static_cast<char>(Data[I]);
        }
    }
    if (!Arg.empty())
    {
        Args.push_back(Arg);
    }
    const FCommandLine CommandLine = ParseCommandLine(Args);
    if (CommandLine.Command == FCommandLine::ECommand::Error && CommandLine.Message.empty())
    {
        FuzzFailure("refused a command line without saying why", "");
    }
    std::string Error;
    if (CommandLine.Command == FCommandLine::ECommand::Play && !CheckPlayOptions(CommandLine.PlayOptions, Error))
    {
        FuzzFailure("parsed options that the play command refuses", Error.c_str());
    }
}
