// FString: the engine's owned, wide text. Narrow text handed to it is read as UTF-8.
#pragma once

#include "HAL/Platform.h"

#include <cstdarg>
#include <string>
#include <string_view>

class FString
{
public:
    FString() = default;
    FString(const TCHAR* Text) : Data(Text ? Text : L"") {}
    FString(const TCHAR* Text, int32 Count) : Data(Text, static_cast<SIZE_T>(Count)) {}
    // Narrow text is decoded as UTF-8.
    explicit FString(const ANSICHAR* Utf8Text);
    explicit FString(std::wstring_view View) : Data(View) {}
    explicit FString(std::wstring&& Owned) : Data(std::move(Owned)) {}

    static FString FromUtf8(std::string_view Utf8);
    std::string ToUtf8() const;

    // printf-style formatting. Conversions: d i u o x X c s f F e E g G p %, with flags, width, precision and the
    // length modifiers hh h l ll z j t. %s and %ls take wide text (const TCHAR*); %hs takes narrow UTF-8 text.
    static FString Printf(const TCHAR* Format, ...);
    static FString PrintfV(const TCHAR* Format, va_list Args);

    const TCHAR* operator*() const { return Data.c_str(); }
    const std::wstring& GetStdString() const { return Data; }
    std::wstring_view View() const { return Data; }

    int32 Len() const { return static_cast<int32>(Data.size()); }
    bool IsEmpty() const { return Data.empty(); }
    void Empty() { Data.clear(); }
    void Reserve(int32 Count) { Data.reserve(static_cast<SIZE_T>(Count)); }

    TCHAR& operator[](int32 Index);
    const TCHAR& operator[](int32 Index) const;

    FString& operator+=(const FString& Other)
    {
        Data += Other.Data;
        return *this;
    }
    FString& operator+=(const TCHAR* Other)
    {
        Data += Other;
        return *this;
    }
    FString& operator+=(TCHAR Char)
    {
        Data += Char;
        return *this;
    }
    FString& AppendChar(TCHAR Char)
    {
        Data += Char;
        return *this;
    }
    FString& Append(const FString& Other) { return *this += Other; }

    friend FString operator+(const FString& A, const FString& B) { return FString(A.Data + B.Data); }
    friend FString operator+(const FString& A, const TCHAR* B) { return FString(A.Data + B); }
    friend FString operator+(const TCHAR* A, const FString& B) { return FString(A + B.Data); }

    friend bool operator==(const FString& A, const FString& B) { return A.Data == B.Data; }
    friend bool operator==(const FString& A, const TCHAR* B) { return A.Data == B; }
    friend bool operator<(const FString& A, const FString& B) { return A.Data < B.Data; }

    bool Equals(const FString& Other, bool bIgnoreCase = false) const;
    bool StartsWith(const FString& Prefix) const { return Data.starts_with(Prefix.Data); }
    bool EndsWith(const FString& Suffix) const { return Data.ends_with(Suffix.Data); }
    bool Contains(const FString& Sub) const { return Data.find(Sub.Data) != std::wstring::npos; }
    // Index of the first (or, searching from the end, the last) occurrence, INDEX_NONE when absent.
    int32 Find(const FString& Sub, bool bFromEnd = false) const;

    FString Left(int32 Count) const;
    FString Right(int32 Count) const;
    FString Mid(int32 Start, int32 Count = MAX_int32) const;
    FString ToUpper() const;
    FString ToLower() const;
    FString TrimStartAndEnd() const;
    // Splits at the first (or last) occurrence of Delimiter; false when it does not occur.
    bool Split(const FString& Delimiter, FString* LeftPart, FString* RightPart, bool bFromEnd = false) const;
    FString Replace(const FString& From, const FString& To) const;

    static FString FromInt(int32 Value);
    // Shortest decimal text that reads back as the same single-precision value.
    static FString SanitizeFloat(float Value);

private:
    std::wstring Data;
};

inline SIZE_T GetTypeHash(const FString& S)
{
    return std::hash<std::wstring>()(S.GetStdString());
}

// Appends the UTF-8 bytes of one character to Out.
void AppendUtf8(std::string& Out, char32_t C);

// Converts wide text to UTF-8 for C APIs: TCHAR_TO_UTF8(*Str) is valid for the full expression.
class FTCHARToUTF8
{
public:
    explicit FTCHARToUTF8(const TCHAR* Text);
    const ANSICHAR* Get() const { return Converted.c_str(); }
    int32 Length() const { return static_cast<int32>(Converted.size()); }

private:
    std::string Converted;
};

#define TCHAR_TO_UTF8(Text) (FTCHARToUTF8(Text).Get())
#define UTF8_TO_TCHAR(Text) (*FString(Text))
