/*
 * Loads the key mappings of axes and actions from JSON and holds the shared settings object.
 * ReadSettings passes the two groups to ReadGroup, which does the checks common to both and calls
 * back for the form of a single entry. All results go into a temporary settings object that
 * replaces the current one at the end. A failed load therefore reports its error and leaves the
 * settings in use alone.
 */
#include "GameFramework/InputSettings.h"

#include "Content/ContentLoader.h"
#include "GameFramework/InputJson.h"
#include "GameFramework/InputKeys.h"

namespace
{
FString Utf8(const std::string& Text)
{
    return FString::FromUtf8(Text);
}

// A mapping's key: a known key name; action keys must be buttons.
bool ReadKey(const FJson& Value, const FString& File, const FString& Place, bool bButtonOnly, FName& OutKey,
             FString& OutError)
{
    // A value of another JSON type counts as an unknown key, as get would throw on it.
    const int32 KeyIndex =
        Value.is_string() ? FInputKeys::Find(Utf8(Value.get<std::string>())) : FInputKeys::InvalidIndex;
    if (KeyIndex == FInputKeys::InvalidIndex)
    {
        OutError =
            InputJson::Expected(File, Place, TEXT("a key name (docs/content/input-format.md lists them)"), &Value);
        return false;
    }
    // Actions pass true here and axes false, so a button may drive an axis but an analog key
    // cannot trigger an action.
    if (bButtonOnly && FInputKeys::IsAnalog(KeyIndex))
    {
        OutError =
            InputJson::Expected(File, Place, TEXT("a button key (an analog key can only drive an axis)"), &Value);
        return false;
    }
    // Stores the name from the key table instead of the text of the file, so ReadGroup compares
    // names from one source.
    OutKey = FInputKeys::GetName(KeyIndex);
    return true;
}

// Reads a group of mappings ("axes" or "actions"): an object whose members are names (of axes or actions), each
// an array of entries that ReadEntry(Entry, Place, Name, OutMapping, OutError) turns into a mapping. A key may be
// given once per name.
template <typename FMapping, typename FReadEntry>
bool ReadGroup(const FJson& Group, const FString& File, const TCHAR* GroupName, const TCHAR* Kind,
               const TCHAR* EntriesWhat, TArray<FMapping>& OutMappings, FReadEntry&& ReadEntry, FString& OutError)
{
    // Kind and EntriesWhat serve the error messages alone; the form of an entry is left to
    // ReadEntry.
    if (!Group.is_object())
    {
        OutError = InputJson::Expected(File, GroupName,
                                       FString::Printf(TEXT("an object of %s names and their keys"), Kind), &Group);
        return false;
    }
    for (auto Member = Group.begin(); Member != Group.end(); ++Member)
    {
        // Gives places such as "actions.Jump", to which the entry's index is added below.
        const FString NamePlace = FString(GroupName) + TEXT(".") + Utf8(Member.key());
        if (Member.key().empty())
        {
            OutError = InputJson::Expected(File, NamePlace, FString::Printf(TEXT("a %s name that is not empty"), Kind),
                                           nullptr);
            return false;
        }
        if (!Member.value().is_array())
        {
            OutError = InputJson::Expected(File, NamePlace, EntriesWhat, &Member.value());
            return false;
        }
        const FName Name(Utf8(Member.key()));
        // Marks where the mappings of this name begin. The duplicate check starts here, so one key
        // may serve several names but not the same name twice.
        const int32 FirstOfName = OutMappings.Num();
        int32 Index = 0;
        for (const FJson& Entry : Member.value())
        {
            // The index rises here, before the entry is checked, and so follows the position in
            // the file: the second key of Jump is "actions.Jump[1]".
            const FString Place = FString::Printf(TEXT("%s[%d]"), *NamePlace, Index++);
            // A new mapping for each entry, so what an entry leaves out keeps its default and is
            // not taken over from the entry before.
            FMapping Mapping;
            if (!ReadEntry(Entry, Place, Name, Mapping, OutError))
            {
                return false;
            }
            // For a Jump of ["SpaceBar", "SpaceBar"] the first entry is stored and the second
            // finds it here, failing at "actions.Jump[1]". For axes a different scale does not
            // help, as just the keys are compared.
            for (int32 Other = FirstOfName; Other < OutMappings.Num(); ++Other)
            {
                if (OutMappings[Other].Key == Mapping.Key)
                {
                    OutError = InputJson::Expected(
                        File, Place, FString::Printf(TEXT("a key not already mapped to this %s"), Kind), &Entry);
                    return false;
                }
            }
            OutMappings.Add(Mapping);
        }
    }
    return true;
}

bool ReadAxes(const FJson& Axes, const FString& File, TArray<FInputAxisKeyMapping>& OutMappings, FString& OutError)
{
    auto ReadEntry =
        [&File](const FJson& Entry, const FString& Place, FName AxisName, FInputAxisKeyMapping& Mapping, FString& Error)
    {
        // Ensures that "key" exists before the const lookup further down, which must not be made
        // for an absent field.
        if (!Entry.is_object() || !Entry.contains("key"))
        {
            Error = InputJson::Expected(File, Place, TEXT("an object with a \"key\" (and a \"scale\")"), &Entry);
            return false;
        }
        if (!InputJson::CheckFields(Entry, File, Place, {"key", "scale"}, Error))
        {
            return false;
        }
        Mapping.AxisName = AxisName;
        if (!ReadKey(Entry["key"], File, Place + TEXT(".key"), false, Mapping.Key, Error))
        {
            return false;
        }
        // Without a "scale" the mapping keeps the default of its type. The limit is tested after a
        // successful read, on the value just stored.
        if (Entry.contains("scale") && (!InputJson::ReadFloat(Entry["scale"], Mapping.Scale) ||
                                        FMath::Abs(Mapping.Scale) > FInputSettings::MaxScale))
        {
            Error = InputJson::Expected(File, Place + TEXT(".scale"), TEXT("a finite number from -1000000 to 1000000"),
                                        &Entry["scale"]);
            return false;
        }
        return true;
    };
    return ReadGroup(Axes, File, TEXT("axes"), TEXT("axis"), TEXT("an array of {\"key\", \"scale\"} objects"),
                     OutMappings, ReadEntry, OutError);
}

bool ReadActions(const FJson& Actions, const FString& File, TArray<FInputActionKeyMapping>& OutMappings,
                 FString& OutError)
{
    auto ReadEntry = [&File](const FJson& Entry, const FString& Place, FName ActionName,
                             FInputActionKeyMapping& Mapping, FString& Error)
    {
        Mapping.ActionName = ActionName;
        // An action entry is the key name itself, not an object, so the entry goes straight to
        // ReadKey.
        return ReadKey(Entry, File, Place, true, Mapping.Key, Error);
    };
    return ReadGroup(Actions, File, TEXT("actions"), TEXT("action"), TEXT("an array of key names"), OutMappings,
                     ReadEntry, OutError);
}

// Both groups are optional, and an absent one leaves its list empty. On failure Out may be partly
// filled, which is why ReplaceFrom passes a temporary.
bool ReadSettings(const FJson& Json, const FString& File, FInputSettings& Out, FString& OutError)
{
    if (!InputJson::CheckTopLevel(Json, File, {"version", "axes", "actions"}, OutError))
    {
        return false;
    }
    if (Json.contains("axes") && !ReadAxes(Json["axes"], File, Out.AxisMappings, OutError))
    {
        return false;
    }
    return !Json.contains("actions") || ReadActions(Json["actions"], File, Out.ActionMappings, OutError);
}
// Replaces Settings by the mappings of Json only when all of them are valid.
bool ReplaceFrom(FInputSettings& Settings, const FJson& Json, const FString& File, FString& OutError)
{
    // Starts from fresh settings, so a load replaces the earlier mappings and does not add to
    // them. An axis that is not in the new file is gone afterwards.
    FInputSettings Loaded;
    if (!ReadSettings(Json, File, Loaded, OutError))
    {
        return false;
    }
    Settings = std::move(Loaded);
    return true;
}
} // namespace

// The one shared object is created on the first call and lives until the program ends, so the
// reference may be kept.
FInputSettings& FInputSettings::Get()
{
    static FInputSettings Settings;
    return Settings;
}

// Just builds the path; loading it is up to the caller.
FString FInputSettings::GetDefaultConfigFile()
{
    return FContentLoader::GetContentDir() + TEXT("/Config/DefaultInput.json");
}

bool FInputSettings::LoadFromFile(const FString& File, FString& OutError)
{
    FJson Json;
    // A file that cannot be read stops here, before the current mappings are touched.
    return InputJson::ReadFile(File, Json, OutError) && ReplaceFrom(*this, Json, File, OutError);
}

bool FInputSettings::LoadFromText(const std::string& Text, const FString& File, FString& OutError)
{
    FJson Json;
    // Lets mappings come from memory under the same checks as a file.
    return FContentValues::ParseJson(Text, File, Json, OutError) && ReplaceFrom(*this, Json, File, OutError);
}
