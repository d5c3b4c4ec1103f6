/*
 * Converts between wide text and UTF-8, formats printf-style text and implements FString's
 * operations over one std::wstring. Narrow text is decoded by Utf8ToWide on the way in and encoded
 * by WideToUtf8 on the way out, with U+FFFD replacing what is no valid code point. Printf passes
 * its arguments to PrintfV, which walks the format, sends numbers and pointers to the C library
 * through AppendNumber, and lays out characters and strings itself through AppendPadded. The
 * slicing, case and replace operations return new strings and leave their source unchanged.
 */
#include "Containers/UnrealString.h"

#include "Misc/AssertionMacros.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwctype>

// The lead byte marks the sequence length and holds the top bits; each later byte holds six more
// bits under the prefix 10. For example 0xE9 gives C3 A9, and 0x20AC gives E2 82 AC. C is not
// checked here, so callers must first replace surrogates and values above 0x10FFFF.
void AppendUtf8(std::string& Out, char32_t C)
{
    if (C < 0x80)
    {
        Out += static_cast<char>(C);
    }
    else if (C < 0x800)
    {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
    else if (C < 0x10000)
    {
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
    else
    {
        Out += static_cast<char>(0xF0 | (C >> 18));
        Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
}

namespace
{
std::string WideToUtf8(std::wstring_view Text)
{
    std::string Out;
    Out.reserve(Text.size());
    for (wchar_t C : Text)
    {
        char32_t Code = static_cast<char32_t>(C);
        // Surrogates and values past the last code point have no valid UTF-8 form, so they are
        // replaced before encoding.
        if (Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
        {
            Code = 0xFFFD;
        }
        AppendUtf8(Out, Code);
    }
    return Out;
}

// Decodes UTF-8; malformed sequences become U+FFFD so that untrusted text never produces invalid characters.
std::wstring Utf8ToWide(std::string_view Text)
{
    std::wstring Out;
    Out.reserve(Text.size());
    SIZE_T I = 0;
    while (I < Text.size())
    {
        const uint8 Lead = static_cast<uint8>(Text[I]);
        int32 Extra = 0;
        char32_t Code = 0;
        if (Lead < 0x80)
        {
            Code = Lead;
        }
        else if ((Lead & 0xE0) == 0xC0)
        {
            Extra = 1;
            Code = Lead & 0x1F;
        }
        else if ((Lead & 0xF0) == 0xE0)
        {
            Extra = 2;
            Code = Lead & 0x0F;
        }
        else if ((Lead & 0xF8) == 0xF0)
        {
            Extra = 3;
            Code = Lead & 0x07;
        }
        else
        {
            // A continuation byte with no lead before it, or a byte of F8 and above, ends up here
            // and costs one replacement character.
            Out += L'\xFFFD';
            ++I;
            continue;
        }
        bool bValid = true;
        for (int32 K = 1; K <= Extra; ++K)
        {
            // The bound is tested before the byte is read, so text cut off in the middle of a
            // sequence counts as malformed instead of being read past its end.
            if (I + K >= Text.size() || (static_cast<uint8>(Text[I + K]) & 0xC0) != 0x80)
            {
                bValid = false;
                break;
            }
            Code = (Code << 6) | (static_cast<uint8>(Text[I + K]) & 0x3F);
        }
        if (!bValid)
        {
            Out += L'\xFFFD';
            // Only the lead byte is skipped, so the bytes after it are examined afresh and a good
            // character is not swallowed. E2 41 gives U+FFFD and then A.
            ++I;
            continue;
        }
        // A code point must use its shortest form. C0 80 decodes to 0, which fits in one byte, so
        // it is refused; otherwise one character could be spelled in several ways. Unlike a broken
        // sequence, this one is well formed in shape, so all its bytes are consumed for a single
        // U+FFFD.
        const bool bOverlong =
            (Extra == 1 && Code < 0x80) || (Extra == 2 && Code < 0x800) || (Extra == 3 && Code < 0x10000);
        if (bOverlong || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
        {
            Code = 0xFFFD;
        }
        Out += static_cast<wchar_t>(Code);
        I += static_cast<SIZE_T>(Extra) + 1;
    }
    return Out;
}

// Formats one numeric conversion with the C library, from a narrow conversion spec built by the caller.
template <typename T>
void AppendNumber(std::wstring& Out, const std::string& Spec, T Value)
{
    char Buffer[512];
    // snprintf returns the length the whole result needs, even when it had to cut it to fit. That
    // tells a complete result from one that needs the larger buffer below. T must be the type Spec
    // names, since the C library trusts the spec.
    const int Written = std::snprintf(Buffer, sizeof(Buffer), Spec.c_str(), Value);
    if (Written < 0)
    {
        return;
    }
    if (static_cast<SIZE_T>(Written) < sizeof(Buffer))
    {
        Out.append(Buffer, Buffer + Written);
        return;
    }
    // One extra character makes room for the terminator snprintf writes; it is left out of the
    // append.
    std::string Large(static_cast<SIZE_T>(Written) + 1, '\0');
    std::snprintf(Large.data(), Large.size(), Spec.c_str(), Value);
    Out.append(Large.begin(), Large.begin() + Written);
}

void AppendPadded(std::wstring& Out, std::wstring_view Text, int Width, bool bLeftJustify)
{
    // Width is a minimum: longer text is not cut, and the -1 that PrintfV uses for no width gives
    // no padding. Text of length 3 in width 5 gets 2 spaces.
    const int Pad = Width > static_cast<int>(Text.size()) ? Width - static_cast<int>(Text.size()) : 0;
    if (!bLeftJustify)
    {
        Out.append(static_cast<SIZE_T>(Pad), L' ');
    }
    Out.append(Text);
    if (bLeftJustify)
    {
        Out.append(static_cast<SIZE_T>(Pad), L' ');
    }
}
} // namespace

FString::FString(const ANSICHAR* Utf8Text) : Data(Utf8ToWide(Utf8Text ? Utf8Text : "")) {}

FString FString::FromUtf8(std::string_view Utf8)
{
    return FString(Utf8ToWide(Utf8));
}

std::string FString::ToUtf8() const
{
    return WideToUtf8(Data);
}

FTCHARToUTF8::FTCHARToUTF8(const TCHAR* Text) : Converted(WideToUtf8(Text ? Text : L"")) {}

FString FString::Printf(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    FString Result = PrintfV(Format, Args);
    va_end(Args);
    return Result;
}

// Each conversion is parsed into a narrow Spec holding its flags, width and precision, while
// Width, Precision and bLeftJustify keep the same facts for the text conversions, which do not go
// through snprintf. Arguments must be read in format order and with their promoted types, because
// a wrong va_arg type also upsets those after it.
FString FString::PrintfV(const TCHAR* Format, va_list Args)
{
    std::wstring Out;
    if (!Format)
    {
        return FString();
    }
    va_list ArgList;
    // Reading from a copy leaves the caller's Args where it was; the copy needs its own va_end on
    // the way out.
    va_copy(ArgList, Args);
    for (const TCHAR* P = Format; *P; ++P)
    {
        if (*P != L'%')
        {
            Out += *P;
            continue;
        }
        ++P;
        if (*P == L'%')
        {
            Out += L'%';
            continue;
        }
        std::string Spec = "%";
        bool bLeftJustify = false;
        while (*P == L'-' || *P == L'+' || *P == L' ' || *P == L'#' || *P == L'0')
        {
            bLeftJustify |= (*P == L'-');
            Spec += static_cast<char>(*P++);
        }
        int Width = -1;
        if (*P == L'*')
        {
            Width = va_arg(ArgList, int);
            if (Width < 0)
            {
                // As in C, a negative width argument means left justify: -6 becomes the flag - and
                // width 6.
                bLeftJustify = true;
                Spec += '-';
                Width = -Width;
            }
            Spec += std::to_string(Width);
            ++P;
        }
        else
        {
            while (*P >= L'0' && *P <= L'9')
            {
                // The first digit replaces the -1 that marks no width, and later ones shift it: 12
                // goes from -1 to 1 to 12. A leading zero never gets here, as the flag loop has
                // taken it.
                Width = (Width < 0 ? 0 : Width * 10) + (*P - L'0');
                Spec += static_cast<char>(*P++);
            }
        }
        int Precision = -1;
        if (*P == L'.')
        {
            Spec += '.';
            ++P;
            // A dot without digits means precision 0, which differs from the -1 for no precision:
            // %.s prints nothing.
            Precision = 0;
            if (*P == L'*')
            {
                Precision = va_arg(ArgList, int);
                Spec += std::to_string(Precision < 0 ? 0 : Precision);
                ++P;
            }
            else
            {
                while (*P >= L'0' && *P <= L'9')
                {
                    Precision = Precision * 10 + (*P - L'0');
                    Spec += static_cast<char>(*P++);
                }
            }
        }
        std::string Length;
        while (*P == L'h' || *P == L'l' || *P == L'z' || *P == L'j' || *P == L't' || *P == L'L')
        {
            Length += static_cast<char>(*P++);
        }
        const TCHAR Conversion = *P;
        if (Conversion == 0)
        {
            // The format ended inside a conversion. Leaving the loop here keeps its ++P from
            // stepping over the terminator, and still reaches va_end.
            break;
        }
        switch (Conversion)
        {
            case L'd':
            case L'i':
                if (Length == "ll" || Length == "j")
                {
                    AppendNumber(Out, Spec + "lld", va_arg(ArgList, long long));
                }
                else if (Length == "l" || Length == "z" || Length == "t")
                {
                    AppendNumber(Out, Spec + "ld", va_arg(ArgList, long));
                }
                else
                {
                    // Types smaller than int are promoted when passed through the ellipsis, so h
                    // and hh arguments are read as int; the length stays in the spec so that
                    // snprintf narrows the value again.
                    AppendNumber(Out, Spec + Length + "d", va_arg(ArgList, int));
                }
                break;
            case L'u':
            case L'x':
            case L'X':
            case L'o':
            {
                const char C = static_cast<char>(Conversion);
                if (Length == "ll" || Length == "j")
                {
                    AppendNumber(Out, Spec + "ll" + C, va_arg(ArgList, unsigned long long));
                }
                else if (Length == "l" || Length == "z" || Length == "t")
                {
                    AppendNumber(Out, Spec + "l" + C, va_arg(ArgList, unsigned long));
                }
                else
                {
                    AppendNumber(Out, Spec + Length + C, va_arg(ArgList, unsigned int));
                }
                break;
            }
            case L'f':
            case L'F':
            case L'e':
            case L'E':
            case L'g':
            case L'G':
            case L'a':
            case L'A':
                if (Length == "L")
                {
                    AppendNumber(Out, Spec + "L" + static_cast<char>(Conversion), va_arg(ArgList, long double));
                }
                else
                {
                    // A float argument arrives as double, so only L needs a type of its own.
                    AppendNumber(Out, Spec + static_cast<char>(Conversion), va_arg(ArgList, double));
                }
                break;
            case L'c':
            {
                const wchar_t C = static_cast<wchar_t>(va_arg(ArgList, int));
                AppendPadded(Out, std::wstring_view(&C, 1), Width, bLeftJustify);
                break;
            }
            case L's':
            {
                std::wstring Text;
                // Plain %s takes a wide string, and so does %ls; %hs takes UTF-8 and decodes it
                // first. Precision and width therefore count wide characters rather than bytes in
                // both cases.
                if (Length == "h" || Length == "hh")
                {
                    const char* Narrow = va_arg(ArgList, const char*);
                    Text = Utf8ToWide(Narrow ? Narrow : "(null)");
                }
                else
                {
                    const wchar_t* Wide = va_arg(ArgList, const wchar_t*);
                    Text = Wide ? Wide : L"(null)";
                }
                // The cut comes before the padding, so %5.2s of abc gives three spaces and ab.
                if (Precision >= 0 && static_cast<SIZE_T>(Precision) < Text.size())
                {
                    Text.resize(static_cast<SIZE_T>(Precision));
                }
                AppendPadded(Out, Text, Width, bLeftJustify);
                break;
            }
            case L'p':
                AppendNumber(Out, Spec + "p", va_arg(ArgList, void*));
                break;
            default:
                // Unknown conversion: keep it as written so the mistake shows in the output.
                Out += L'%';
                Out += Conversion;
                break;
        }
    }
    va_end(ArgList);
    return FString(std::move(Out));
}

TCHAR& FString::operator[](int32 Index)
{
    // An index equal to Len() is refused too, so the terminator cannot be reached this way.
    checkf(Index >= 0 && Index < Len(), TEXT("String index out of bounds: %d from a string of length %d"), Index,
           Len());
    return Data[static_cast<SIZE_T>(Index)];
}

const TCHAR& FString::operator[](int32 Index) const
{
    checkf(Index >= 0 && Index < Len(), TEXT("String index out of bounds: %d from a string of length %d"), Index,
           Len());
    return Data[static_cast<SIZE_T>(Index)];
}

bool FString::Equals(const FString& Other, bool bIgnoreCase) const
{
    if (!bIgnoreCase)
    {
        return Data == Other.Data;
    }
    // The sizes are compared first because std::equal takes no end for Other and would read past a
    // shorter one. Case is folded one character at a time, by the C locale in force.
    return Data.size() == Other.Data.size() &&
           std::equal(Data.begin(), Data.end(), Other.Data.begin(),
                      [](wchar_t A, wchar_t B) { return std::towlower(A) == std::towlower(B); });
}

int32 FString::Find(const FString& Sub, bool bFromEnd) const
{
    // An empty Sub is found at 0, or at Len() when searching from the end.
    const SIZE_T At = bFromEnd ? Data.rfind(Sub.Data) : Data.find(Sub.Data);
    return At == std::wstring::npos ? INDEX_NONE : static_cast<int32>(At);
}

FString FString::Left(int32 Count) const
{
    const int32 N = std::clamp(Count, 0, Len());
    return FString(Data.substr(0, static_cast<SIZE_T>(N)));
}

FString FString::Right(int32 Count) const
{
    const int32 N = std::clamp(Count, 0, Len());
    return FString(Data.substr(static_cast<SIZE_T>(Len() - N)));
}

FString FString::Mid(int32 Start, int32 Count) const
{
    // Start is clamped first, so Len() - From is never negative and the second clamp has a valid
    // range. On abcde, Mid(3, 100) gives From 3 and N 2, so de.
    const int32 From = std::clamp(Start, 0, Len());
    const int32 N = std::clamp(Count, 0, Len() - From);
    return FString(Data.substr(static_cast<SIZE_T>(From), static_cast<SIZE_T>(N)));
}

FString FString::ToUpper() const
{
    std::wstring Out = Data;
    for (wchar_t& C : Out)
    {
        C = static_cast<wchar_t>(std::towupper(C));
    }
    return FString(std::move(Out));
}

FString FString::ToLower() const
{
    std::wstring Out = Data;
    for (wchar_t& C : Out)
    {
        C = static_cast<wchar_t>(std::towlower(C));
    }
    return FString(std::move(Out));
}

FString FString::TrimStartAndEnd() const
{
    SIZE_T Begin = 0;
    SIZE_T End = Data.size();
    while (Begin < End && std::iswspace(Data[Begin]))
    {
        ++Begin;
    }
    // For text that is all whitespace the first loop has already brought Begin up to End, so this
    // one does nothing and the result is empty.
    while (End > Begin && std::iswspace(Data[End - 1]))
    {
        --End;
    }
    return FString(Data.substr(Begin, End - Begin));
}

bool FString::Split(const FString& Delimiter, FString* LeftPart, FString* RightPart, bool bFromEnd) const
{
    const int32 At = Find(Delimiter, bFromEnd);
    if (At == INDEX_NONE)
    {
        // Without a delimiter neither output is written.
        return false;
    }
    if (LeftPart)
    {
        *LeftPart = Left(At);
    }
    // The left part has been copied out by now, so RightPart may point to the string being split,
    // which lets a loop peel off one piece at a time.
    if (RightPart)
    {
        *RightPart = Mid(At + Delimiter.Len());
    }
    return true;
}

FString FString::Replace(const FString& From, const FString& To) const
{
    // An empty From would match at Pos without moving it on, and the loop below would not end.
    if (From.IsEmpty())
    {
        return *this;
    }
    std::wstring Out;
    SIZE_T Pos = 0;
    while (true)
    {
        const SIZE_T At = Data.find(From.Data, Pos);
        if (At == std::wstring::npos)
        {
            Out.append(Data, Pos, std::wstring::npos);
            break;
        }
        Out.append(Data, Pos, At - Pos);
        Out += To.Data;
        // The search goes on in the source after the match, so inserted text is not searched
        // again: replacing a with aa ends, and replacing aa with b in aaa gives ba.
        Pos = At + From.Data.size();
    }
    return FString(std::move(Out));
}

FString FString::FromInt(int32 Value)
{
    return FString(std::to_wstring(Value));
}

FString FString::SanitizeFloat(float Value)
{
    // Nine significant digits always read back as the same float; try fewer first for readability.
    char Buffer[64];
    for (int Digits = 1; Digits <= 9; ++Digits)
    {
        std::snprintf(Buffer, sizeof(Buffer), "%.*g", Digits, static_cast<double>(Value));
        // The text is read back as float, the type whose value must survive. 0.1f stops at one
        // digit, while 0.25f fails as 0.2 and stops at two. NaN equals nothing, so it runs through
        // all nine tries and keeps the last text.
        if (std::strtof(Buffer, nullptr) == Value)
        {
            break;
        }
    }
    return FString(Buffer);
}
