/*
 * Settles which project file a content folder holds, then reads its JSON member by member into the
 * descriptor. The folder search only picks a file name and hands it to the file reader, which can
 * also be called directly. Reading stops at the first thing found wrong, with the reason in
 * OutError. Fields filled before that point keep their new values, so the descriptor is meaningful
 * only after a true result.
 */
#include "ProjectDescriptor.h"

#include "LaunchJson.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace
{
constexpr const char* ProjectFileSuffix = ".uproject.json";

// Compares against ASCII ranges, so accented letters are refused. Trelk_2 passes, My-Game fails at
// the hyphen, and an empty name needs its own test because the loop would let it through.
bool IsValidModuleName(const FString& Name)
{
    if (Name.IsEmpty())
    {
        return false;
    }
    for (int32 I = 0; I < Name.Len(); ++I)
    {
        const TCHAR C = Name[I];
        const bool bLetterOrDigit = (C >= TEXT('A') && C <= TEXT('Z')) || (C >= TEXT('a') && C <= TEXT('z')) ||
                                    (C >= TEXT('0') && C <= TEXT('9')) || C == TEXT('_');
        if (!bLetterOrDigit)
        {
            return false;
        }
    }
    return true;
}
} // namespace

bool FProjectDescriptor::LoadFromContentDir(const FString& ContentDir, FString& OutError)
{
    std::error_code Error;
    const fs::path Dir(ContentDir.ToUtf8());
    if (!fs::is_directory(Dir, Error))
    {
        OutError = FString::Printf(TEXT("%s: the content folder does not exist"), *ContentDir);
        return false;
    }
    std::vector<std::string> Found;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Dir, Error))
    {
        const std::string FileName = Entry.path().filename().string();
        // The strict comparison leaves out a file called just .uproject.json: its 14 characters
        // are not more than the suffix's 14, while Trelk.uproject.json has 19.
        if (FileName.size() > std::char_traits<char>::length(ProjectFileSuffix) &&
            FileName.ends_with(ProjectFileSuffix))
        {
            Found.push_back(FileName);
        }
    }
    // Directory order is unspecified; sorting keeps the two names in the message below the same
    // from run to run.
    std::sort(Found.begin(), Found.end());
    // A folder that cannot be opened gives an iterator already at its end, so Found is empty too;
    // this test must come first to report the real reason.
    if (Error)
    {
        OutError = FString::Printf(TEXT("%s: the content folder cannot be read"), *ContentDir);
        return false;
    }
    if (Found.empty())
    {
        OutError = FString::Printf(TEXT("%s: no project file (expected one file named <Game>%hs, such as "
                                        "Trelk%hs)"),
                                   *ContentDir, ProjectFileSuffix, ProjectFileSuffix);
        return false;
    }
    if (Found.size() > 1)
    {
        OutError = FString::Printf(TEXT("%s: more than one project file (%hs, %hs); expected exactly one"), *ContentDir,
                                   Found[0].c_str(), Found[1].c_str());
        return false;
    }
    // Both content and content/ lead to content/Trelk.uproject.json.
    FString Path = ContentDir;
    if (!Path.EndsWith(TEXT("/")))
    {
        Path += TEXT("/");
    }
    return LoadFromFile(Path + FString::FromUtf8(Found[0]), OutError);
}

bool FProjectDescriptor::LoadFromFile(const FString& FilePath, FString& OutError)
{
    using namespace LaunchJson;
    File = FilePath;
    FJson Json;
    if (!LoadFile(fs::path(FilePath.ToUtf8()), File, Json, OutError))
    {
        return false;
    }
    if (!Json.is_object())
    {
        OutError = FString::Printf(TEXT("%s: expected an object with fileVersion, name, modules and defaultLevel, "
                                        "found %s"),
                                   *File, *FContentValues::Describe(Json));
        return false;
    }
    // The list holds every member looked up below, so a new member has to be added in both places.
    if (!CheckMembers(Json, File, FString(),
                      {"fileVersion", "name", "description", "modules", "defaultLevel", "defaultInput"}, OutError))
    {
        return false;
    }
    const FJson* Version = Find(Json, "fileVersion");
    // The null test must come first, as a missing member has no value to ask. 1.0 is refused
    // because it is not stored as an integer, and reading 64 bits keeps 4294967297 from being cut
    // down to 1 and accepted.
    if (!Version || !Version->is_number_integer() || Version->get<int64_t>() != CurrentFileVersion)
    {
        OutError = Expected(File, TEXT("fileVersion"), FString::Printf(TEXT("%d"), CurrentFileVersion), Version);
        return false;
    }
    if (!ReadString(Find(Json, "name"), File, TEXT("name"), Name, OutError))
    {
        return false;
    }
    // Optional: only the type is checked, and the text is not kept.
    if (const FJson* Description = Find(Json, "description"); Description && !Description->is_string())
    {
        OutError = Expected(File, TEXT("description"), TEXT("a string"), Description);
        return false;
    }
    // Cleared so that names from an earlier read are not taken for duplicates. An empty array is
    // accepted and leaves no modules.
    Modules.Empty();
    const FJson* ModuleList = Find(Json, "modules");
    if (!ModuleList || !ModuleList->is_array())
    {
        OutError = Expected(File, TEXT("modules"), TEXT("an array of module names"), ModuleList);
        return false;
    }
    for (SIZE_T I = 0; I < ModuleList->size(); ++I)
    {
        const FString Path = ElementPath(TEXT("modules"), I);
        FString Module;
        if (!ReadString(&(*ModuleList)[I], File, Path, Module, OutError))
        {
            return false;
        }
        if (!IsValidModuleName(Module))
        {
            OutError = Expected(File, Path, TEXT("a module name (letters, digits and _)"), &(*ModuleList)[I]);
            return false;
        }
        if (Modules.Contains(Module))
        {
            OutError = FString::Printf(TEXT("%s: %s: the module %s is named twice"), *File, *Path, *Module);
            return false;
        }
        Modules.Add(Module);
    }
    // Cleared so that an absent member reads as empty even in a descriptor used before.
    DefaultLevel.Empty();
    if (const FJson* Level = Find(Json, "defaultLevel"))
    {
        if (!ReadString(Level, File, TEXT("defaultLevel"), DefaultLevel, OutError))
        {
            return false;
        }
        if (!DefaultLevel.StartsWith(TEXT("/Game/")))
        {
            OutError = Expected(File, TEXT("defaultLevel"), TEXT("a content path such as /Game/Levels/Arena"), Level);
            return false;
        }
    }
    DefaultInput.Empty();
    if (const FJson* Input = Find(Json, "defaultInput"))
    {
        if (!ReadString(Input, File, TEXT("defaultInput"), DefaultInput, OutError))
        {
            return false;
        }
        if (!DefaultInput.StartsWith(TEXT("/Game/")))
        {
            OutError =
                Expected(File, TEXT("defaultInput"), TEXT("a content path such as /Game/Scripts/DefaultMatch"), Input);
            return false;
        }
        // Relies on DefaultLevel having been read above. The order of members in the file does not
        // matter, since each is looked up by name.
        if (DefaultLevel.IsEmpty())
        {
            OutError =
                FString::Printf(TEXT("%s: defaultInput: a default input needs a defaultLevel to play it on"), *File);
            return false;
        }
    }
    return true;
}
