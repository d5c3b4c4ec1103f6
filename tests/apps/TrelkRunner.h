// Runs the built trelk program as a subprocess and collects its exit code and output.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct FTrelkRun
{
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs "trelk Args..." in WorkingDir (the source tree when empty), standard input closed.
FTrelkRun RunTrelk(const std::vector<std::string>& Args, const std::filesystem::path& WorkingDir = {});

// The source tree's folder or file at Relative ("tests/content").
std::string SourcePath(const std::string& Relative);

// A folder of its own under the system's temporary folder, removed with everything in it at the end.
class FTempDir
{
public:
    explicit FTempDir(const std::string& Name);
    ~FTempDir();
    FTempDir(const FTempDir&) = delete;
    FTempDir& operator=(const FTempDir&) = delete;

    const std::filesystem::path& Path() const { return Root; }
    std::string operator/(const std::string& Relative) const { return (Root / Relative).string(); }
    // Writes Text to the file Relative (folders are made); returns its path.
    std::string Write(const std::string& Relative, const std::string& Text) const;

private:
    std::filesystem::path Root;
};

std::string ReadFile(const std::filesystem::path& File);
