/*
 * Checks string formatting, UTF-8 conversion, the editing helpers and the text form of floats.
 * Formatting cases are built as actual and expected pairs and compared in one loop.
 */
#include "Core.h"

#include <gtest/gtest.h>

TEST(StringTest, PrintfConversions)
{
    struct FCase
    {
        FString Actual;
        const TCHAR* Expected;
    };
    // %s takes wide text and %hs narrow text. The value -2.25 lies exactly between two one-digit
    // results and goes to the even one, -2.2, which width 5 pads with one blank. The ten hex
    // digits of 0x1040000200 get six leading zeros to fill 16.
    const FCase Cases[] = {
        {FString::Printf(TEXT("%d / %d"), 12, 90), TEXT("12 / 90")},
        {FString::Printf(TEXT("%d / %d"), -3, 0), TEXT("-3 / 0")},
        {FString::Printf(TEXT("%i|%u|%x|%X|%08X"), -7, 7u, 255u, 255u, 0x7A2B4F8Du), TEXT("-7|7|ff|FF|7A2B4F8D")},
        {FString::Printf(TEXT("%s and %s"), TEXT("wide"), TEXT("text")), TEXT("wide and text")},
        {FString::Printf(TEXT("%hs"), "narrow"), TEXT("narrow")},
        {FString::Printf(TEXT("%.2f %g %5.1f"), 3.14159, 0.5, -2.25), TEXT("3.14 0.5  -2.2")},
        {FString::Printf(TEXT("%016llX"), 0x1040000200ull), TEXT("0000001040000200")},
        {FString::Printf(TEXT("%-5s|%5s|%c%%"), TEXT("ab"), TEXT("cd"), L'Z'), TEXT("ab   |   cd|Z%")},
        {FString::Printf(TEXT("%s"), static_cast<const TCHAR*>(nullptr)), TEXT("(null)")},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_STREQ(*Case.Actual, Case.Expected);
    }
}

TEST(StringTest, Utf8RoundTripAndMalformedInput)
{
    // The two escaped characters take two and three bytes; with five ASCII characters that makes
    // 10 bytes but a length of 7.
    const FString Text = FString::FromUtf8("h\xC3\xA9llo \xE2\x82\xAC");
    EXPECT_EQ(Text.Len(), 7);
    EXPECT_EQ(Text.ToUtf8(), "h\xC3\xA9llo \xE2\x82\xAC");
    // A truncated sequence and a stray continuation byte become replacement characters, never garbage.
    const FString Bad = FString::FromUtf8("a\xE2\x82");
    EXPECT_EQ(Bad[0], L'a');
    EXPECT_EQ(Bad[1], L'\xFFFD');
    EXPECT_EQ(FString::FromUtf8("\x80")[0], L'\xFFFD');
}

TEST(StringTest, EditingHelpers)
{
    const FString Path(TEXT("Blueprint'/Game/Blueprints/BP_Weapon.BP_Weapon'"));
    FString Left, Right;
    // Splits at the first quote, which goes to neither side; the closing quote therefore stays at
    // the end of Right.
    ASSERT_TRUE(Path.Split(TEXT("'"), &Left, &Right));
    EXPECT_EQ(Left, TEXT("Blueprint"));
    EXPECT_EQ(Right, TEXT("/Game/Blueprints/BP_Weapon.BP_Weapon'"));
    // "Blueprint'" takes indices 0 to 9 and the 26 characters of the package path 10 to 35, so the
    // dot stands at 36.
    EXPECT_EQ(Path.Find(TEXT("."), true), 36);
    EXPECT_EQ(Path.Mid(10, 5), TEXT("/Game"));
    EXPECT_EQ(FString(TEXT("  x y  ")).TrimStartAndEnd(), TEXT("x y"));
    EXPECT_EQ(FString(TEXT("a::b::c")).Replace(TEXT("::"), TEXT(".")), TEXT("a.b.c"));
    // The second argument makes the comparison ignore case.
    EXPECT_TRUE(FString(TEXT("ABC")).Equals(TEXT("abc"), true));
}

TEST(StringTest, SanitizeFloatReadsBackExactly)
{
    const float Values[] = {0.1f, 2.98023224e-8f, 0.0090093f, 1.0f / 3.0f, -1234.5f, 30000.0f};
    for (float Value : Values)
    {
        const FString Text = FString::SanitizeFloat(Value);
        // Exact equality is meant: the text must carry enough digits to give the same float back.
        // With six fixed decimals, 2.98023224e-8 would read back as 0.
        EXPECT_EQ(std::strtof(TCHAR_TO_UTF8(*Text), nullptr), Value) << TCHAR_TO_UTF8(*Text);
    }
    EXPECT_EQ(FString::SanitizeFloat(0.5f), TEXT("0.5"));
}

TEST(StringDeathTest, IndexOutOfBoundsIsFatal)
{
    const FString Text(TEXT("abc"));
    // The length is 3, so index 3 is past the last character, and the terminator cannot be read
    // through the operator.
    EXPECT_DEATH((void)Text[3], "String index out of bounds: 3");
}
