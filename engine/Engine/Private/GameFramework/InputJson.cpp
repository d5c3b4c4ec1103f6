/*
 * Turns input files into checked JSON values and builds the messages for what does not fit. A
 * caller first uses ReadFile, then CheckTopLevel for the shape and version, and then the field and
 * number readers for the contents. Failures are reported by returning false; the file and field
 * checks also fill OutError, while the number readers leave the message to their caller.
 */
#include "GameFramework/InputJson.h"

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace InputJson
{
bool ReadFile(const FString& File, FJson& OutJson, FString& OutError)
{
    // The size is checked before the file is opened, so an oversized file is never loaded into
    // memory.
    if (!FContentValues::CheckFileSize(std::filesystem::path(File.ToUtf8()), File, OutError))
    {
        return false;
    }
    std::ifstream Stream(File.ToUtf8(), std::ios::binary);
    if (!Stream)
    {
        OutError = FString::Printf(TEXT("%s: cannot be opened"), *File);
        return false;
    }
    std::ostringstream Buffer;
    Buffer << Stream.rdbuf();
    if (Stream.bad())
    {
        OutError = FString::Printf(TEXT("%s: cannot be read"), *File);
        return false;
    }
    return FContentValues::ParseJson(Buffer.str(), File, OutJson, OutError);
}

FString Expected(const FString& File, const FString& Place, const FString& What, const FJson* Found)
{
    FString Message = FString::Printf(TEXT("%s: %s: expected %s"), *File, *Place, *What);
    if (Found)
    {
        Message += FString::Printf(TEXT(", found %s"), *FContentValues::Describe(*Found));
    }
    return Message;
}

bool CheckFields(const FJson& Object, const FString& File, const FString& Place,
                 std::initializer_list<const char*> Allowed, FString& OutError)
{
    // Stops at the first unknown field, so the message names one field at a time.
    for (auto It = Object.begin(); It != Object.end(); ++It)
    {
        bool bKnown = false;
        for (const char* Name : Allowed)
        {
            bKnown = bKnown || It.key() == Name;
        }
        if (bKnown)
        {
            continue;
        }
        // "a", "b" and "c".
        FString Names;
        int32 Index = 0;
        for (const char* Name : Allowed)
        {
            const bool bLast = ++Index == static_cast<int32>(Allowed.size());
            // The first name is tested before the last, so a single allowed name gets no " and "
            // in front of it.
            Names += FString::Printf(TEXT("%s\"%hs\""),
                                     Index == 1 ? TEXT("")
                                     : bLast    ? TEXT(" and ")
                                                : TEXT(", "),
                                     Name);
        }
        const FString Field = FString::FromUtf8(It.key());
        OutError = Expected(
            File, Place.IsEmpty() ? Field : Place + TEXT(".") + Field,
            FString::Printf(TEXT("only the field%s %s"), Allowed.size() == 1 ? TEXT("") : TEXT("s"), *Names), nullptr);
        return false;
    }
    return true;
}

bool CheckTopLevel(const FJson& Json, const FString& File, std::initializer_list<const char*> Allowed,
                   FString& OutError)
{
    if (!Json.is_object())
    {
        OutError = Expected(File, TEXT("the top level"), TEXT("an object"), &Json);
        return false;
    }
    // Allowed must itself list "version", or a file with a version would be refused here.
    if (!CheckFields(Json, File, FString(), Allowed, OutError))
    {
        return false;
    }
    constexpr int64 FormatVersion = 1;
    int64 Version = 0;
    // Min and Max are both 1, so only the integer 1 passes; 1.0 is a fractional type in JSON terms
    // and is refused. The contains test comes first because a const lookup needs the key to exist.
    if (!Json.contains("version") || !ReadInteger(Json["version"], FormatVersion, FormatVersion, Version))
    {
        OutError = Expected(File, TEXT("version"), TEXT("1"), Json.contains("version") ? &Json["version"] : nullptr);
        return false;
    }
    return true;
}

bool ReadInteger(const FJson& Value, int64 Min, int64 Max, int64& OutValue)
{
    // Unsigned values are tested first, because is_number_integer is true for them as well.
    if (Value.is_number_unsigned())
    {
        const uint64 Unsigned = Value.get<uint64>();
        // Compared before the cast: 18446744073709551615 would otherwise turn into -1 and could
        // pass a range that includes it.
        if (Unsigned > static_cast<uint64>(Max))
        {
            return false;
        }
        OutValue = static_cast<int64>(Unsigned);
        return OutValue >= Min;
    }
    if (Value.is_number_integer())
    {
        OutValue = Value.get<int64>();
        // OutValue is already written when the range test fails, so it may be used only after a
        // true result.
        return OutValue >= Min && OutValue <= Max;
    }
    return false;
}

bool ReadFloat(const FJson& Value, float& OutValue)
{
    if (!Value.is_number())
    {
        return false;
    }
    const double Number = Value.get<double>();
    // The range is tested as a double because a cast beyond the float range is undefined. For
    // example, 1e39 is finite as a double but above FLT_MAX, so it is refused.
    if (!std::isfinite(Number) || std::fabs(Number) > static_cast<double>(FLT_MAX))
    {
        return false;
    }
    OutValue = static_cast<float>(Number);
    return true;
}
} // namespace InputJson
