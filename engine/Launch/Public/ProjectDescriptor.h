// FProjectDescriptor: the project file of a content folder, "<Name>.uproject.json" at the folder's top, which says
// which game the content belongs to, which modules the engine loads for it, which level plays by default and which
// input script plays it then:
//
//   { "fileVersion": 1, "name": "Trelk", "modules": ["Trelk"], "defaultLevel": "/Game/Levels/Arena",
//     "defaultInput": "/Game/Scripts/DefaultMatch" }
//
// The format is in docs/content/project-format.md.
#pragma once

#include "CoreUObject.h"

struct LAUNCH_API FProjectDescriptor
{
    // The version of the format this engine reads.
    static constexpr int32 CurrentFileVersion = 1;

    // The file as named in messages ("content/Trelk.uproject.json").
    FString File;
    // The game the content is made for; it must be the executable's game (GInternalGameName).
    FString Name;
    // Module names, loaded in this order once the object system has started.
    TArray<FString> Modules;
    // The level played when none is given ("/Game/Levels/Arena"); may be empty.
    FString DefaultLevel;
    // The input script played with the default level when the program is given neither a level nor a script
    // ("/Game/Scripts/DefaultMatch", the file Scripts/DefaultMatch.json of the content folder); may be empty.
    FString DefaultInput;

    // Finds the one "*.uproject.json" file at the top of ContentDir and reads it. False, with the reason, when
    // there is none, more than one, or the file is not a valid project file.
    bool LoadFromContentDir(const FString& ContentDir, FString& OutError);
    // Reads a project file; DisplayName names it in messages.
    bool LoadFromFile(const FString& FilePath, FString& OutError);
};
