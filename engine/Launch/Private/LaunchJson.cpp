/*
 * Reads JSON files and converts single values from them, turning each failure into a message that
 * names the file and the place in it. LoadFile yields the parsed document, CheckMembers and Find
 * work on its objects, and the Read functions convert what Find returned. They accept Find's null
 * result, so a required member needs no separate test for being absent; callers test optional
 * members themselves. Results come back as true or false, with the text in OutError.
 */
#include "LaunchJson.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace LaunchJson
{
bool LoadFile(const std::filesystem::path& File, const FString& DisplayName, FJson& OutJson, FString& OutError)
{
    std::error_code Error;
    if (!std::filesystem::is_regular_file(File, Error))
    {
        OutError = FString::Printf(TEXT("%s: no such file"), *DisplayName);
        return false;
    }
    // Checked before the file is read, so a file that this refuses is never pulled into memory.
    if (!FContentValues::CheckFileSize(File, DisplayName, OutError))
    {
        return false;
    }
    std::ifstream Stream(File, std::ios::binary);
    std::ostringstream Buffer;
    Buffer << Stream.rdbuf();
    // A file that could not be opened leaves the stream failed without reaching its end, which is
    // the case caught here.
    if (!Stream && !Stream.eof())
    {
        OutError = FString::Printf(TEXT("%s: cannot be read"), *DisplayName);
        return false;
    }
    return FContentValues::ParseJson(Buffer.str(), DisplayName, OutJson, OutError);
}

FString MemberPath(const FString& Path, const char* Member)
{
    const FString Name = FString::FromUtf8(Member);
    return Path.IsEmpty() ? Name : Path + TEXT(".") + Name;
}

FString ElementPath(const FString& Path, SIZE_T Index)
{
    return FString::Printf(TEXT("%s[%d]"), *Path, static_cast<int32>(Index));
}

// A null Found means that the member is absent. A member whose value is the JSON null is passed as
// a value and described as such.
FString Expected(const FString& File, const FString& Path, const FString& What, const FJson* Found)
{
    return FString::Printf(TEXT("%s: %s: expected %s, found %s"), *File, *Path, *What,
                           Found ? *FContentValues::Describe(*Found) : TEXT("nothing"));
}

// Stops at the first unknown member, so a misspelt optional member is reported instead of being
// silently ignored. Object must be a JSON object, because the loop asks each entry for its key.
bool CheckMembers(const FJson& Object, const FString& File, const FString& Path,
                  std::initializer_list<const char*> Allowed, FString& OutError)
{
    for (auto It = Object.begin(); It != Object.end(); ++It)
    {
        bool bKnown = false;
        for (const char* Name : Allowed)
        {
            bKnown |= It.key() == Name;
        }
        if (!bKnown)
        {
            FString List;
            for (const char* Name : Allowed)
            {
                List += List.IsEmpty() ? FString::FromUtf8(Name) : FString(TEXT(", ")) + FString::FromUtf8(Name);
            }
            OutError = FString::Printf(TEXT("%s: %s: unknown member (expected one of: %s)"), *File,
                                       *MemberPath(Path, It.key().c_str()), *List);
            return false;
        }
    }
    return true;
}

// The result points into Object and is valid only while Object lives unchanged. A member that is
// present with the value null gives a non-null pointer, so "scale": null counts as given and then
// fails in its reader.
const FJson* Find(const FJson& Object, const char* Name)
{
    if (!Object.is_object())
    {
        return nullptr;
    }
    const auto It = Object.find(Name);
    return It == Object.end() ? nullptr : &*It;
}

bool ReadString(const FJson* Value, const FString& File, const FString& Path, FString& OutString, FString& OutError)
{
    if (!Value || !Value->is_string())
    {
        OutError = Expected(File, Path, TEXT("a string"), Value);
        return false;
    }
    OutString = FString::FromUtf8(Value->get<std::string>());
    return true;
}

namespace
{
bool ToFloat(const FJson& Value, float Min, float Max, float& OutFloat)
{
    if (!Value.is_number())
    {
        return false;
    }
    const double Number = Value.get<double>();
    // The range is tested on the double, before narrowing: 1e300 is refused here and never becomes
    // an infinite float. The bounds themselves are accepted.
    if (!std::isfinite(Number) || Number < static_cast<double>(Min) || Number > static_cast<double>(Max))
    {
        return false;
    }
    OutFloat = static_cast<float>(Number);
    return true;
}

// Out may be partly written when this fails, for example when the third element is a string.
// Callers therefore pass a local array and copy it only on success.
bool ReadThree(const FJson* Value, float Min, float Max, float (&Out)[3])
{
    if (!Value || !Value->is_array() || Value->size() != 3)
    {
        return false;
    }
    for (SIZE_T I = 0; I < 3; ++I)
    {
        if (!ToFloat((*Value)[I], Min, Max, Out[I]))
        {
            return false;
        }
    }
    return true;
}

// "-1000000" rather than "-1e+06".
FString NumberText(float Value)
{
    return FString::Printf(TEXT("%.0f"), static_cast<double>(Value));
}
} // namespace

bool ReadFloat(const FJson* Value, const FString& File, const FString& Path, float Min, float Max, float& OutFloat,
               FString& OutError)
{
    if (!Value || !ToFloat(*Value, Min, Max, OutFloat))
    {
        OutError = Expected(File, Path,
                            FString::Printf(TEXT("a number from %s to %s"), *NumberText(Min), *NumberText(Max)), Value);
        // OutFloat still has its old value here, because ToFloat writes it only after the checks.
        return false;
    }
    return true;
}

bool ReadVector(const FJson* Value, const FString& File, const FString& Path, float Min, float Max, const TCHAR* What,
                FVector& OutVector, FString& OutError)
{
    float Values[3];
    if (!ReadThree(Value, Min, Max, Values))
    {
        // One message covers a wrong kind, a wrong length and a number out of range, as ReadThree
        // does not tell them apart.
        OutError = Expected(File, Path,
                            FString::Printf(TEXT("[x, y, z] (three numbers from %s to %s, %s)"), *NumberText(Min),
                                            *NumberText(Max), What),
                            Value);
        return false;
    }
    OutVector = FVector(Values[0], Values[1], Values[2]);
    return true;
}

bool ReadRotator(const FJson* Value, const FString& File, const FString& Path, FRotator& OutRotator, FString& OutError)
{
    float Values[3];
    if (!ReadThree(Value, -MaxDegrees, MaxDegrees, Values))
    {
        OutError = Expected(File, Path, TEXT("[pitch, yaw, roll] (three numbers from -360 to 360, in degrees)"), Value);
        return false;
    }
    // The file's order of pitch, yaw, roll is the order of the constructor's arguments, so [0, 90,
    // 0] is a turn of 90 degrees in yaw.
    OutRotator = FRotator(Values[0], Values[1], Values[2]);
    return true;
}
} // namespace LaunchJson
