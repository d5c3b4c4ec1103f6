// The reflected schema of "/Script/Trelk" against its golden text (generated/TrelkSchema.golden), which was written
// from the names, kinds, flags and orders the game declares. In the golden text "offset=?" and "size=?" stand for
// positions and sizes that follow from this build's layout of the classes and parameter records; every other
// field must match exactly.
#include "TrelkTestClasses.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Builds the schema text of the game's package in process and checks it against a golden file,
// line by line and word by word. SchemaText supplies the text, ExpectMatchesGolden pairs up the
// lines and LineMatches decides each pair. The schema command is compared with SchemaText exactly,
// wildcards excluded, so it depends on the first test for its agreement with the golden file. The
// last test feeds LineMatches fixed lines, to show that a wildcard accepts digits and nothing
// else.
std::vector<std::string> SplitLines(const std::string& Text)
{
    std::vector<std::string> Lines;
    std::istringstream Stream(Text);
    for (std::string Line; std::getline(Stream, Line);)
    {
        Lines.push_back(Line);
    }
    return Lines;
}

// Any run of whitespace separates words, so the spacing inside a line is lost here; LineMatches
// has to check the indentation separately.
std::vector<std::string> SplitWords(const std::string& Line)
{
    std::vector<std::string> Words;
    std::istringstream Stream(Line);
    for (std::string Word; Stream >> Word;)
    {
        Words.push_back(Word);
    }
    return Words;
}

// The golden line with its "key=?" fields matching any decimal number, and the indentation kept.
bool LineMatches(const std::string& Golden, const std::string& Actual)
{
    // Compares the positions of the first non-space: 2 against 4 is a mismatch even if the words
    // agree. Two blank lines both give npos and pass.
    if (Golden.find_first_not_of(' ') != Actual.find_first_not_of(' '))
    {
        return false;
    }
    const std::vector<std::string> GoldenWords = SplitWords(Golden);
    const std::vector<std::string> ActualWords = SplitWords(Actual);
    if (GoldenWords.size() != ActualWords.size())
    {
        return false;
    }
    for (SIZE_T I = 0; I < GoldenWords.size(); ++I)
    {
        const std::string& Want = GoldenWords[I];
        const std::string& Got = ActualWords[I];
        if (Want.size() > 2 && Want.compare(Want.size() - 2, 2, "=?") == 0)
        {
            // The key keeps its equals sign: "offset=?" gives "offset=", so "offset=12" passes,
            // "offset=" fails for having no digit and "offset=1a" fails at the letter.
            const std::string Key = Want.substr(0, Want.size() - 1);
            if (Got.compare(0, Key.size(), Key) != 0 || Got.size() == Key.size() ||
                Got.find_first_not_of("0123456789", Key.size()) != std::string::npos)
            {
                return false;
            }
        }
        else if (Want != Got)
        {
            return false;
        }
    }
    return true;
}

void ExpectMatchesGolden(const std::string& Schema)
{
    const std::string Golden = ReadSourceFile("tests/game/Trelk/generated/TrelkSchema.golden");
    ASSERT_FALSE(Golden.empty());
    const std::vector<std::string> Want = SplitLines(Golden);
    const std::vector<std::string> Got = SplitLines(Schema);
    // The loop indexes Got by the length of Want, so unequal counts must stop here. The assertion
    // leaves only this helper, not the calling test.
    ASSERT_EQ(Got.size(), Want.size()) << Schema;
    for (SIZE_T I = 0; I < Want.size(); ++I)
    {
        EXPECT_TRUE(LineMatches(Want[I], Got[I]))
            << "line " << I + 1 << "\n  golden: " << Want[I] << "\n  actual: " << Got[I];
    }
}

std::string SchemaText()
{
    return std::string(FTCHARToUTF8(*WritePackageSchema(FindTrelkPackage())).Get());
}
} // namespace

TEST(SchemaGoldenTest, TheSchemaMatchesTheGoldenText)
{
    ExpectMatchesGolden(SchemaText());
}

TEST(SchemaGoldenTest, TheSchemaCommandPrintsTheSameText)
{
    std::FILE* Program = popen(TRELK_PROGRAM " schema", "r");
    ASSERT_NE(Program, nullptr);
    std::string Output;
    char Buffer[4096];
    // A block may end in the middle of a line and has no terminator, so exactly the number of
    // bytes read is appended.
    for (SIZE_T Read; (Read = std::fread(Buffer, 1, sizeof(Buffer), Program)) > 0;)
    {
        Output.append(Buffer, Read);
    }
    // The status is zero only for a normal exit with code 0; a command killed by a signal fails
    // here too.
    EXPECT_EQ(pclose(Program), 0);
    EXPECT_EQ(Output, SchemaText());
}

TEST(SchemaGoldenTest, LayoutFieldsAreTheOnlyWildcards)
{
    EXPECT_TRUE(LineMatches("  property A FloatProperty offset=? x=1", "  property A FloatProperty offset=12 x=1"));
    EXPECT_FALSE(LineMatches("  property A FloatProperty offset=? x=1", "  property A FloatProperty offset= x=1"));
    EXPECT_FALSE(LineMatches("  property A FloatProperty offset=? x=1", "  property A FloatProperty offset=1a x=1"));
    EXPECT_FALSE(LineMatches("  property A FloatProperty offset=? x=1", "  property A FloatProperty offset=4 x=2"));
    EXPECT_FALSE(LineMatches("  property A FloatProperty offset=?", "    property A FloatProperty offset=4"));
}
