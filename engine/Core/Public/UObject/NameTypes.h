// FName: an interned name. Two names with the same text share one entry of the global name table and compare by
// its index. The table is created on first use, so names may be made while static objects are initialised, before
// any other engine static exists. Names are case-sensitive. Used on the game thread only.
#pragma once

#include "Containers/UnrealString.h"
#include "HAL/Platform.h"
#include "Templates/TypeHash.h"

enum EName : int32
{
    NAME_None = 0
};

enum EFindName
{
    FNAME_Find, // only look the text up; an unknown text gives NAME_None
    FNAME_Add,  // look the text up and add it when it is new
};

class FName
{
public:
    constexpr FName() = default;
    constexpr FName(EName Name) : ComparisonIndex(static_cast<int32>(Name)) {}
    FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
    // Narrow text is UTF-8.
    FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);
    explicit FName(const FString& Name, EFindName FindType = FNAME_Add);

    FString ToString() const;
    void ToString(FString& Out) const { Out = ToString(); }
    // The text of the name; valid for the rest of the run.
    const TCHAR* GetChars() const;
    FString GetPlainNameString() const { return ToString(); }

    int32 GetComparisonIndex() const { return ComparisonIndex; }
    bool IsNone() const { return ComparisonIndex == 0; }

    friend bool operator==(FName A, FName B) { return A.ComparisonIndex == B.ComparisonIndex; }
    friend bool operator!=(FName A, FName B) { return A.ComparisonIndex != B.ComparisonIndex; }
    // Orders names by text, for sorted listings.
    bool LexicalLess(FName Other) const;

    static int32 GetNumNames();

private:
    void Init(std::wstring_view Text, EFindName FindType);

    int32 ComparisonIndex = 0;
};

inline SIZE_T GetTypeHash(FName Name)
{
    return GetTypeHash(Name.GetComparisonIndex());
}

namespace std
{
template <>
struct hash<FName>
{
    size_t operator()(FName Name) const { return GetTypeHash(Name); }
};
} // namespace std
