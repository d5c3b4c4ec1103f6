// What the game mode and display constructors leave in their default objects.
#include "TrelkTestClasses.h"

#include <gtest/gtest.h>

// Reads the class default objects directly, with no world or play started, so the checks see just
// what construction left behind.
TEST(FrameworkConstructionTest, TheGameModeNamesThePlayersDisplayClass)
{
    const ATrelkGameMode* GameMode = ATrelkGameMode::StaticClass()->GetDefaultObject<ATrelkGameMode>();
    ASSERT_NE(GameMode, nullptr);
    EXPECT_EQ(GameMode->HUDClass.Get(), ATrelkHUD::StaticClass());
    ASSERT_NE(GameMode->DefaultPawnClass.Get(), nullptr);
    // Accepts a subclass as well, so the check holds whether the constructor found the player
    // blueprint or fell back to the main character.
    EXPECT_TRUE(GameMode->DefaultPawnClass.Get()->IsChildOf(ATrelkMainCharacter::StaticClass()));
}

TEST(FrameworkConstructionTest, TheDisplayStartsWithoutFontOrCharacter)
{
    const ATrelkHUD* Display = ATrelkHUD::StaticClass()->GetDefaultObject<ATrelkHUD>();
    ASSERT_NE(Display, nullptr);
    EXPECT_EQ(Display->Font, nullptr);
    EXPECT_EQ(Display->CachedCharacter, nullptr);
}
