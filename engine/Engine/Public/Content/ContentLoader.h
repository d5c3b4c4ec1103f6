// FContentLoader: assets by path. "/Game/Some/Path" names the file Some/Path.json under the content folder (by
// default the repository's content/ directory). Object paths name the same asset:
//   "/Game/Blueprints/BP_Weapon", "/Game/Blueprints/BP_Weapon.BP_Weapon",
//   "Blueprint'/Game/Blueprints/BP_Weapon.BP_Weapon'"
// and "/Game/Blueprints/BP_Weapon.BP_Weapon_C" names the blueprint's generated class. A path that could reach
// outside the content folder (".." or "." segments, empty segments, backslashes, anything but "/Game/" at the start,
// or a file that resolves outside the folder through links) never resolves.
//
// Each asset is loaded once (the first time it is asked for) and kept for the rest of the run. The descriptor
// formats are in docs/content/asset-format.md. A missing asset is not an error of the content (the caller reports
// it); a descriptor that is malformed or whose values are wrong is, and every such error is kept (GetErrors) so the
// program can refuse to run on bad content.
#pragma once

#include "CoreUObject.h"

#include <filesystem>

class ENGINE_API FContentLoader
{
public:
    // The content folder; relative folders are taken from the working directory.
    static void SetContentDir(const FString& Directory);
    static FString GetContentDir();

    // Splits an object path into the asset's package path ("/Game/Blueprints/BP_Weapon") and the object name
    // ("BP_Weapon", or "BP_Weapon_C" for the generated class; the package's last name when not given). False, with
    // OutError, for a path that is not an object path.
    static bool ParseObjectPath(const FString& Path, FString& OutPackagePath, FString& OutObjectName,
                                FString& OutError);
    // The descriptor file of a package path, inside the content folder; false, with OutError, when the path is
    // malformed or reaches outside the folder (the file need not exist).
    static bool ResolvePackageFile(const FString& PackagePath, std::filesystem::path& OutFile, FString& OutError);
    // A file named by a descriptor (a texture's image) relative to the descriptor, inside the content folder.
    static bool ResolveSiblingFile(const std::filesystem::path& Descriptor, const FString& FileName,
                                   std::filesystem::path& OutFile, FString& OutError);

    // The asset at Path when it exists, loads and is an ExpectedClass (or derived); null otherwise, with the
    // reason in OutError (and, for bad content, in the log and GetErrors).
    static UObject* LoadObject(UClass* ExpectedClass, const FString& Path, FString* OutError = nullptr);
    template <class T>
    static T* LoadObject(const FString& Path, FString* OutError = nullptr)
    {
        return static_cast<T*>(LoadObject(T::StaticClass(), Path, OutError));
    }
    // A class by path: a compiled-in class ("/Script/Trelk.TrelkWeapon") or a blueprint's generated class (any path
    // of the blueprint). Null unless it is MetaClass or derives from it.
    static UClass* LoadClass(UClass* MetaClass, const FString& Path, FString* OutError = nullptr);

    // Throw-away content, for tools that load one piece of content after another (a fuzzer): GetNumLoads counts
    // the descriptors loaded or refused so far, and UnloadSince forgets every one after the first Mark of them and
    // frees the assets they made (with their packages), so the next piece starts from the same state. Nothing may
    // still use those assets: no world may hold objects of their classes.
    static int32 GetNumLoads();
    static void UnloadSince(int32 Mark);

    // The errors of bad content met so far, each naming its file.
    static const TArray<FString>& GetErrors();
    static void ClearErrors();
    // Records an error of bad content (logged as an error).
    static void ReportError(const FString& Error);
};
