/*
 * Checks that equal text gives one shared name entry however it is passed in, that case matters,
 * and that None is the default name. The name table is shared by the whole program, so the texts
 * used for find-only lookups must not be added anywhere else.
 */
#include "Core.h"

#include <gtest/gtest.h>

namespace
{
// Made while static objects are initialised: the name table must already work then.
const FName StaticName(TEXT("NameMadeBeforeMain"));
} // namespace

TEST(NameTest, InterningSharesOneEntry)
{
    const FName A(TEXT("OnFireEvent"));
    const FName B("OnFireEvent");
    const FName C(FString(TEXT("OnFireEvent")));
    EXPECT_EQ(A, B);
    EXPECT_EQ(A, C);
    EXPECT_EQ(A.GetComparisonIndex(), B.GetComparisonIndex());
    EXPECT_NE(A, FName(TEXT("onfireevent"))); // case-sensitive
    EXPECT_STREQ(A.GetChars(), TEXT("OnFireEvent"));
}

TEST(NameTest, NoneAndFind)
{
    EXPECT_TRUE(FName().IsNone());
    EXPECT_EQ(FName(NAME_None), FName());
    EXPECT_EQ(FName(TEXT("None")), FName(NAME_None));
    EXPECT_EQ(FName(TEXT("")), FName(NAME_None));
    // FNAME_Find looks a text up without adding it, and an unknown text yields None.
    EXPECT_EQ(FName(TEXT("NeverAddedBeforeThis"), FNAME_Find), FName(NAME_None));
    // Taken just before the lookup, so that an entry added by a failed find would show in the
    // count.
    const int32 Before = FName::GetNumNames();
    (void)FName(TEXT("NeverAddedBeforeThisEither"), FNAME_Find);
    EXPECT_EQ(FName::GetNumNames(), Before);
}

TEST(NameTest, StaticInitialisationName)
{
    // Equality with a name made now shows that the early entry was kept and not replaced when the
    // program started.
    EXPECT_EQ(StaticName, FName(TEXT("NameMadeBeforeMain")));
    EXPECT_EQ(StaticName.ToString(), TEXT("NameMadeBeforeMain"));
}

TEST(NameTest, LexicalOrder)
{
    EXPECT_TRUE(FName(TEXT("Alpha")).LexicalLess(FName(TEXT("Beta"))));
    EXPECT_FALSE(FName(TEXT("Beta")).LexicalLess(FName(TEXT("Alpha"))));
}
