/*
 * Builds a shell command for the trelk executable, runs it to completion and hands back what it
 * printed. Output travels through two files in a temporary folder that lives only as long as the
 * call, so it is read into strings before returning. The file, JSON Lines and PNG readers let
 * tests inspect what a run left behind.
 */
#include "TrelkRunner.h"

#include <png.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Single-quotes Text for the shell.
std::string Quote(const std::string& Text)
{
    std::string Result = "'";
    for (char C : Text)
    {
        // A single quote cannot be escaped inside single quotes, so it closes the text, adds an
        // escaped quote and reopens: it's becomes 'it'\''s'.
        Result += C == '\'' ? std::string("'\\''") : std::string(1, C);
    }
    return Result + "'";
}
} // namespace

std::string SourcePath(const std::string& Relative)
{
    return (fs::path(TRELK_SOURCE_DIR) / Relative).string();
}

FTempDir::FTempDir(const std::string& Name)
{
    static std::atomic<int> Counter{0};
    // The process id separates test programs running at once, and the counter separates folders
    // within one program.
    Root = fs::temp_directory_path() /
           ("trelk-apps-" + Name + "-" + std::to_string(getpid()) + "-" + std::to_string(Counter++));
    fs::remove_all(Root);
    fs::create_directories(Root);
}

FTempDir::~FTempDir()
{
    std::error_code Error;
    // The overload taking an error code reports failure without throwing, which would end the
    // program in a destructor.
    fs::remove_all(Root, Error);
}

std::string FTempDir::Write(const std::string& Relative, const std::string& Text) const
{
    const fs::path File = Root / Relative;
    fs::create_directories(File.parent_path());
    std::ofstream(File, std::ios::binary) << Text;
    return File.string();
}

std::string ReadFile(const fs::path& File)
{
    std::ifstream Stream(File, std::ios::binary);
    std::ostringstream Buffer;
    Buffer << Stream.rdbuf();
    return Buffer.str();
}

FTrelkRun RunTrelk(const std::vector<std::string>& Args, const fs::path& WorkingDir)
{
    FTempDir Output("run");
    std::string Command = "cd " + Quote(WorkingDir.empty() ? std::string(TRELK_SOURCE_DIR) : WorkingDir.string()) +
                          " && " + Quote(TRELK_EXECUTABLE);
    for (const std::string& Arg : Args)
    {
        Command += " " + Quote(Arg);
    }
    Command += " < /dev/null > " + Quote(Output / "out") + " 2> " + Quote(Output / "err");
    const int Status = std::system(Command.c_str());
    FTrelkRun Run;
    // -1 marks a shell that did not exit normally, so it cannot be mistaken for an exit code.
    Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    Run.Out = ReadFile(Output / "out");
    Run.Err = ReadFile(Output / "err");
    return Run;
}

std::vector<nlohmann::json> ReadJsonLines(const fs::path& File)
{
    std::vector<nlohmann::json> Lines;
    std::istringstream Stream(ReadFile(File));
    for (std::string Line; std::getline(Stream, Line);)
    {
        Lines.push_back(nlohmann::json::parse(Line));
    }
    return Lines;
}

bool DecodePng(const fs::path& File, FDecodedImage& Out)
{
    png_image Image{};
    Image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&Image, File.string().c_str()))
    {
        return false;
    }
    Image.format = PNG_FORMAT_RGBA;
    Out.Width = Image.width;
    Out.Height = Image.height;
    // The size depends on the format set above: four bytes a pixel, so 1280 x 720 needs 3686400.
    Out.Pixels.resize(PNG_IMAGE_SIZE(Image));
    return png_image_finish_read(&Image, nullptr, Out.Pixels.data(), 0, nullptr) != 0;
}
