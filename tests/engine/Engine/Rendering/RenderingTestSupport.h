// Helpers shared by the rendering tests: a scratch folder and byte files in it.
#pragma once

#include "Containers/UnrealString.h"
#include "Math/Color.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

// Test failures show colours as (R, G, B, A).
inline void PrintTo(const FColor& Color, std::ostream* Out)
{
    *Out << "(" << int(Color.R) << ", " << int(Color.G) << ", " << int(Color.B) << ", " << int(Color.A) << ")";
}

// A fresh folder under the system's temporary directory, removed with everything in it at the end of the test.
class FScratchDir
{
public:
    FScratchDir()
    {
        std::string Template = (std::filesystem::temp_directory_path() / "trelk-rendering-XXXXXX").string();
        const char* Made = mkdtemp(Template.data());
        EXPECT_NE(Made, nullptr) << "cannot make a scratch folder";
        Root = Template;
    }
    ~FScratchDir()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Root, Ignored);
    }
    FScratchDir(const FScratchDir&) = delete;
    FScratchDir& operator=(const FScratchDir&) = delete;

    std::string Path(const std::string& Name) const { return (Root / Name).string(); }
    FString FilePath(const std::string& Name) const { return FString::FromUtf8(Path(Name)); }

    // Writes Bytes to the file Name (folders are made as needed) and returns its path.
    FString Write(const std::string& Name, const std::string& Bytes) const
    {
        const std::filesystem::path File = Root / Name;
        std::filesystem::create_directories(File.parent_path());
        std::ofstream Out(File, std::ios::binary | std::ios::trunc);
        Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
        EXPECT_TRUE(Out.good()) << "cannot write " << File;
        return FString::FromUtf8(File.string());
    }

private:
    std::filesystem::path Root;
};

inline std::string Utf8(const FString& Text)
{
    return Text.ToUtf8();
}
