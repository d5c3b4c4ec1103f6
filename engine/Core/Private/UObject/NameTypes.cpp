/*
 * Stores each distinct name once and represents an FName by its index in that table. Init looks
 * the text up and adds it if allowed; GetChars goes from index back to text. Entries are not
 * removed, so an index stays valid.
 */
#include "UObject/NameTypes.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace
{
struct FNameTable
{
    // A deque keeps every entry at a fixed address, so GetChars pointers stay valid as the table grows.
    std::deque<std::wstring> Entries;
    // Keys are views into Entries, so an entry must not be changed or erased.
    std::unordered_map<std::wstring_view, int32> Lookup;

    FNameTable()
    {
        // None takes index 0, which Init also uses for empty text and failed lookups.
        Entries.emplace_back(L"None");
        Lookup.emplace(Entries.back(), 0);
    }
};

FNameTable& GetNameTable()
{
    static FNameTable Table;
    return Table;
}
} // namespace

FName::FName(const TCHAR* Name, EFindName FindType)
{
    Init(Name ? std::wstring_view(Name) : std::wstring_view(), FindType);
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
{
    const FString Wide(Name);
    Init(Wide.View(), FindType);
}

FName::FName(const FString& Name, EFindName FindType)
{
    Init(Name.View(), FindType);
}

void FName::Init(std::wstring_view Text, EFindName FindType)
{
    if (Text.empty())
    {
        ComparisonIndex = 0;
        return;
    }
    FNameTable& Table = GetNameTable();
    auto Found = Table.Lookup.find(Text);
    if (Found != Table.Lookup.end())
    {
        ComparisonIndex = Found->second;
        return;
    }
    // A find-only lookup must not grow the table; an unknown name becomes None.
    if (FindType == FNAME_Find)
    {
        ComparisonIndex = 0;
        return;
    }
    ComparisonIndex = static_cast<int32>(Table.Entries.size());
    Table.Entries.emplace_back(Text);
    // The key views the stored copy, since the caller's text may not outlive this call.
    Table.Lookup.emplace(Table.Entries.back(), ComparisonIndex);
}

const TCHAR* FName::GetChars() const
{
    return GetNameTable().Entries[static_cast<SIZE_T>(ComparisonIndex)].c_str();
}

FString FName::ToString() const
{
    return FString(GetChars());
}

bool FName::LexicalLess(FName Other) const
{
    // Compares text, because indices only reflect the order in which names were added.
    return std::wstring_view(GetChars()) < std::wstring_view(Other.GetChars());
}

int32 FName::GetNumNames()
{
    return static_cast<int32>(GetNameTable().Entries.size());
}
