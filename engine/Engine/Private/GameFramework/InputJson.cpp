#include "GameFramework/InputJson.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <sstream>

namespace InputJson
{
bool ReadFile(const FString& File, FJson& OutJson, FString& OutError)
{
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

const std::string* FindUnknownField(const FJson& Object, std::initializer_list<const char*> Allowed)
{
    for (auto It = Object.begin(); It != Object.end(); ++It)
    {
        bool bKnown = false;
        for (const char* Name : Allowed)
        {
            bKnown = bKnown || It.key() == Name;
        }
        if (!bKnown)
        {
            return &It.key();
        }
    }
    return nullptr;
}

bool ReadInteger(const FJson& Value, int64 Min, int64 Max, int64& OutValue)
{
    if (Value.is_number_unsigned())
    {
        const uint64 Unsigned = Value.get<uint64>();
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
    if (!std::isfinite(Number) || std::fabs(Number) > static_cast<double>(FLT_MAX))
    {
        return false;
    }
    OutValue = static_cast<float>(Number);
    return true;
}
} // namespace InputJson
