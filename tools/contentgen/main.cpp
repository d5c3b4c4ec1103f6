// contentgen: makes the default content that is generated rather than drawn by hand (the crosshair and the
// display font) and writes it under a content folder, or checks that the files there are up to date.
//
//   contentgen CONTENT_DIR           write the files
//   contentgen --check CONTENT_DIR   exit 1 when any file is missing or differs from what would be written
//
// The output depends on nothing but this program's source: the same bytes on every run.
// CLI11 comes first: it declares members named check, which the engine defines as a macro.
#include <CLI/CLI.hpp>

#include "Crosshair.h"
#include "HudFont.h"

#include "Rendering/PngCodec.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// One file to make: where it goes under the content folder ('/' separators) and its exact bytes.
struct FGeneratedFile
{
    std::string Path;
    std::string Bytes;
};

bool EncodeImage(const std::string& Path, const FImage& Image, std::vector<FGeneratedFile>& Files)
{
    TArray<uint8> Bytes;
    FString Error;
    if (!FPngCodec::Encode(Image, Bytes, Error))
    {
        std::fprintf(stderr, "contentgen: %s: %s\n", Path.c_str(), Error.ToUtf8().c_str());
        return false;
    }
    Files.push_back({Path, std::string(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.Num())});
    return true;
}

bool MakeFiles(std::vector<FGeneratedFile>& Files)
{
    FHudFont Font = MakeHudFont();
    Files.push_back({"Fonts/HudFont.json", Font.MetricsJson});
    return EncodeImage("HUD/crosshair.png", MakeCrosshair(), Files) &&
           EncodeImage("Fonts/HudFont.png", Font.Atlas, Files);
}

bool WriteFile(const std::filesystem::path& Path, const std::string& Bytes)
{
    std::error_code Error;
    std::filesystem::create_directories(Path.parent_path(), Error);
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    Out.close();
    if (!Out)
    {
        std::fprintf(stderr, "contentgen: %s: cannot write the file\n", Path.string().c_str());
        return false;
    }
    std::printf("wrote %s (%zu bytes)\n", Path.string().c_str(), Bytes.size());
    return true;
}

bool MatchesFile(const std::filesystem::path& Path, const std::string& Bytes)
{
    std::ifstream In(Path, std::ios::binary);
    if (!In)
    {
        std::fprintf(stderr, "contentgen: %s: missing (run contentgen to make it)\n", Path.string().c_str());
        return false;
    }
    const std::string Existing((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    if (Existing != Bytes)
    {
        std::fprintf(stderr, "contentgen: %s: differs from what contentgen makes (run contentgen and commit it)\n",
                     Path.string().c_str());
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    CLI::App App{"Makes the generated default content (crosshair, display font)."};
    std::string ContentDir;
    bool bCheck = false;
    App.add_option("content_dir", ContentDir, "The content folder to write to or check")->required();
    App.add_flag("--check", bCheck, "Only compare the files there with what would be written");
    CLI11_PARSE(App, argc, argv);

    std::vector<FGeneratedFile> Files;
    if (!MakeFiles(Files))
    {
        return 1;
    }
    bool bAllGood = true;
    for (const FGeneratedFile& File : Files)
    {
        const std::filesystem::path Path = std::filesystem::path(ContentDir) / File.Path;
        bAllGood = (bCheck ? MatchesFile(Path, File.Bytes) : WriteFile(Path, File.Bytes)) && bAllGood;
    }
    if (bCheck && bAllGood)
    {
        std::printf("contentgen: all %zu files in %s are up to date\n", Files.size(), ContentDir.c_str());
    }
    return bAllGood ? 0 : 1;
}
