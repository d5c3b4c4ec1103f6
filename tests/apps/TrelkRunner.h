// Runs the built trelk program as a subprocess and collects its exit code and output.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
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

// The JSON values of a JSON Lines file (a trace), one per line.
std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& File);

// A PNG image decoded to 8-bit RGBA, rows top to bottom.
struct FDecodedImage
{
    uint32_t Width = 0;
    uint32_t Height = 0;
    std::vector<uint8_t> Pixels;

    // The RGBA bytes of the pixel at (X, Y).
    const uint8_t* At(uint32_t X, uint32_t Y) const { return &Pixels[(static_cast<size_t>(Y) * Width + X) * 4]; }
};

bool DecodePng(const std::filesystem::path& File, FDecodedImage& Out);
