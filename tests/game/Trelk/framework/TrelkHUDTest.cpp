// The display: the ammunition near the lower right corner and the crosshair in the middle, on canvases of the
// sizes a player's screen has, and what it leaves out without a font, a weapon, a texture or a character.
#include "TrelkTestWorld.h"

namespace
{
class TrelkHUDTest : public FTrelkPlayedWorldTest
{
protected:
    void SetUp() override
    {
        FTrelkPlayedWorldTest::SetUp();
        // HUD is read after StartPlay. A failed assertion here ends SetUp early, and gtest then
        // skips the test body, so no test goes on with a null display.
        StartPlay();
        ASSERT_NE(HUD, nullptr);
        // Only the drawn item's font is looked at, not its glyphs.
        HUD->Font = NewObject<UFont>(GetTransientPackage());
        Canvas = NewObject<UCanvas>(GetTransientPackage());
    }

    // The items the display draws in one frame on a canvas of SizeX by SizeY pixels.
    const TArray<FCanvasElement>& Draw(int32 SizeX = 1280, int32 SizeY = 720)
    {
        // The canvas needs its size before the display places anything on it. The returned array
        // belongs to the canvas, so a later Draw can change what an earlier reference shows: read
        // one frame's items before drawing the next.
        Canvas->Init(SizeX, SizeY);
        HUD->PostRender(Canvas);
        return Canvas->GetDrawList().GetElements();
    }
    // Writes the counts straight into the held weapon's configuration, with no firing or
    // reloading. CurrentWeapon must not be null.
    void SetAmmunition(int32 Clip, int32 Reserve)
    {
        Character->CurrentWeapon->WeaponConfig.ActualClip = Clip;
        Character->CurrentWeapon->WeaponConfig.ActualAmmo = Reserve;
    }

    UCanvas* Canvas = nullptr;
};
} // namespace

TEST_F(TrelkHUDTest, TheDisplayKeepsThePlayersCharacterAndTheContentsCrosshair)
{
    EXPECT_EQ(HUD->PlayerOwner, Player);
    EXPECT_EQ(HUD->CachedCharacter, Character);
    // The repository's crosshair, found when the display's class was set up.
    ASSERT_NE(HUD->CrosshairTex, nullptr);
    EXPECT_EQ(HUD->CrosshairTex->GetSurfaceWidth(), 32.0f);
    EXPECT_EQ(HUD->CrosshairTex->GetSurfaceHeight(), 32.0f);
}

TEST_F(TrelkHUDTest, TheAmmunitionAndTheCrosshairArePlacedOnEachCanvas)
{
    struct FCase
    {
        int32 SizeX;
        int32 SizeY;
        int32 CrosshairSize;
        FVector2D AmmoPosition;
        FVector2D CrosshairPosition;
    };
    // The text sits at 0.875 of the width and 0.9 of the height: 1920 * 0.875 = 1680 and 1080 *
    // 0.9 = 972. The crosshair's corner is half the canvas less half the texture: 960 - 16 = 944
    // and 540 - 16 = 524. In the odd-sized case the halves cancel, 400.5 - 8.5 = 392, so rounding
    // just one of them would miss by half a pixel.
    const FCase Cases[] = {
        {1920, 1080, 32, FVector2D(1680.0f, 972.0f), FVector2D(944.0f, 524.0f)},
        {1280, 720, 64, FVector2D(1120.0f, 648.0f), FVector2D(608.0f, 328.0f)},
        {1280, 720, 32, FVector2D(1120.0f, 648.0f), FVector2D(624.0f, 344.0f)},
        {801, 601, 17, FVector2D(700.875f, 540.9f), FVector2D(392.0f, 292.0f)},
    };
    for (const FCase& Case : Cases)
    {
        // A new texture per case shows that the offset follows the texture's current size: on the
        // 1280 wide canvas 64 pixels give 608 and 32 give 624.
        HUD->CrosshairTex = UTexture2D::CreateTransient(Case.CrosshairSize, Case.CrosshairSize);
        const TArray<FCanvasElement>& Items = Draw(Case.SizeX, Case.SizeY);
        const auto Label = testing::Message() << Case.SizeX << " x " << Case.SizeY;
        ASSERT_EQ(Items.Num(), 2) << Label;

        const FCanvasElement& Text = Items[0];
        EXPECT_EQ(Text.Kind, FCanvasElement::EKind::Text) << Label;
        EXPECT_EQ(Text.Position, Case.AmmoPosition) << Label;
        // SetAmmunition is not called in this test, so these are the counts the weapon holds once
        // play has started.
        EXPECT_EQ(Text.Text, TEXT("30 / 60")) << Label;
        EXPECT_EQ(Text.Font, HUD->Font) << Label;
        EXPECT_EQ(Text.Color, FLinearColor::White) << Label;

        // Drawn after the text, so over it.
        const FCanvasElement& Tile = Items[1];
        EXPECT_EQ(Tile.Kind, FCanvasElement::EKind::Tile) << Label;
        EXPECT_EQ(Tile.Position, Case.CrosshairPosition) << Label;
        EXPECT_EQ(Tile.Size, FVector2D(Case.CrosshairSize, Case.CrosshairSize)) << Label;
        EXPECT_EQ(Tile.Texture, HUD->CrosshairTex->Resource) << Label;
        EXPECT_EQ(Tile.Color, FLinearColor::White) << Label;
        EXPECT_EQ(Tile.BlendMode, SE_BLEND_Translucent) << Label;
    }
}

TEST_F(TrelkHUDTest, TheAmmunitionReadsClipThenReserve)
{
    struct FCase
    {
        int32 Clip;
        int32 Reserve;
        const TCHAR* Text;
    };
    // The counts are printed as stored: a clip of -1 reads "-1", not "0", and an empty weapon
    // still gets its text.
    const FCase Cases[] = {
        {12, 90, TEXT("12 / 90")}, {0, 0, TEXT("0 / 0")}, {30, 120, TEXT("30 / 120")}, {-1, 5, TEXT("-1 / 5")}};
    for (const FCase& Case : Cases)
    {
        SetAmmunition(Case.Clip, Case.Reserve);
        EXPECT_EQ(Draw()[0].Text, Case.Text);
    }
}

TEST_F(TrelkHUDTest, WithoutAFontOrAWeaponOnlyTheCrosshairIsDrawnAndWithoutATextureOnlyTheText)
{
    HUD->Font = nullptr;
    ASSERT_EQ(Draw().Num(), 1);
    EXPECT_EQ(Draw()[0].Kind, FCanvasElement::EKind::Tile);

    // The font comes back before the weapon goes, so that each draw lacks exactly one thing.
    HUD->Font = NewObject<UFont>(GetTransientPackage());
    ATrelkWeapon* Weapon = Character->CurrentWeapon;
    Character->CurrentWeapon = nullptr;
    ASSERT_EQ(Draw().Num(), 1);
    EXPECT_EQ(Draw()[0].Kind, FCanvasElement::EKind::Tile);

    Character->CurrentWeapon = Weapon;
    HUD->CrosshairTex = nullptr;
    ASSERT_EQ(Draw().Num(), 1);
    EXPECT_EQ(Draw()[0].Kind, FCanvasElement::EKind::Text);
}

TEST_F(TrelkHUDTest, ADisplayThatBeganPlayBeforeItsPlayerHadACharacterNeverShowsTheAmmunition)
{
    APlayerController* Late = Cast<APlayerController>(Spawn(APlayerController::StaticClass()));
    // The display is created while its controller has no character, which leaves its cached
    // character null.
    Late->ClientSetHUD(ATrelkHUD::StaticClass());
    ATrelkHUD* Display = Cast<ATrelkHUD>(Late->GetHUD());
    ASSERT_NE(Display, nullptr);
    EXPECT_EQ(Display->CachedCharacter, nullptr);

    ATrelkCharacter* Pawn = SpawnCharacter(LoadFixtureClass(TestPlayerPath), nullptr, FVector(500, 0, 100));
    Late->Possess(Pawn);
    // With a font and a texture at hand, the absent text can only come from the character that was
    // not cached; possessing one later does not refresh the cache.
    Display->Font = HUD->Font;
    Canvas->Init(1280, 720);
    Display->PostRender(Canvas);
    ASSERT_EQ(Canvas->GetDrawList().GetElements().Num(), 1);
    EXPECT_EQ(Canvas->GetDrawList().GetElements()[0].Kind, FCanvasElement::EKind::Tile);
}

TEST_F(TrelkHUDTest, OnlyAPlayerCharacterIsKept)
{
    APlayerController* Other = Cast<APlayerController>(Spawn(APlayerController::StaticClass()));
    // Possession comes before the display here, the reverse of the test above, so a null cache is
    // due to the character's class and not to the order.
    Other->Possess(SpawnCharacter(ATrelkCharacter::StaticClass(), nullptr, FVector(500, 0, 100)));
    Other->ClientSetHUD(ATrelkHUD::StaticClass());
    ATrelkHUD* Display = Cast<ATrelkHUD>(Other->GetHUD());
    ASSERT_NE(Display, nullptr);
    EXPECT_EQ(Display->CachedCharacter, nullptr);
}
