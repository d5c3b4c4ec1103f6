// The engine as the fuzz targets that read content use it: started once per process on a copy of the repository's
// content folder (which the targets may add throw-away files to), with its log kept off standard error.
#pragma once

#include "CoreUObject.h"

#include <string>

class UWorld;

namespace FuzzEngine
{
// Starts the engine the first time (the object system, the project, the module Trelk and every asset of the
// default content, so that inputs only ever load their own); the content folder's path.
const std::string& Start();
// Writes Data as File (replacing it).
void WriteFile(const std::string& File, const uint8_t* Data, size_t Size);
// Writes Data as the file Relative of the content folder copy ("Fuzz/Asset.json").
void WriteContentFile(const std::string& Relative, const uint8_t* Data, size_t Size);
// A file or folder name of the program's own under the system's temporary folder, removed when the process ends.
std::string MakeTempPath(const std::string& Name);
// Plays World with GameModeClass for a few frames, checks that every actor's transform is finite, then destroys
// World and frees what it held.
void PlayBriefly(UWorld* World, UClass* GameModeClass);
// Fails the process unless Error is a message that starts with File.
void ExpectError(const FString& Error, const FString& File);
} // namespace FuzzEngine
