// The game played through the trelk program on the scenario content's range level with its input script: the
// wounded player aims, holds the fire button for ten shots that kill the target with six hits (the other four
// fly past the dead target into the wall), reloads, and walks into the health pack. The trace shows what happened
// frame by frame; the display's images show the ammunition.
#include "TrelkTestSupport.h"

#include "Rendering/CanvasRaster.h"
#include "Rendering/PngCodec.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Runs the trelk program once in a child process and checks what it leaves behind: a trace with
// one JSON line per frame, the display's images and its error output. PlayTheRange does the run on
// first use and keeps the result, and the tests only read it, so they can run in any order. SetUp
// refuses to go on unless the run ended well with the full number of lines, which lets the helpers
// index frames freely. The temporary folder has to last until the suite ends, because the display
// test opens images from it.
const std::string Content = std::string(TRELK_SOURCE_DIR) + "/tests/game/Trelk/scenarios/content";

// One run of the level, shared by the tests of this file.
struct FRangeRun
{
    // Stays at -1 when the program could not be started or did not exit normally, so SetUp fails
    // in those cases too.
    int ExitCode = -1;
    std::string Err;
    fs::path Folder;
    // The index is the frame number: a run of 200 frames gives 201 lines, 0 to 200.
    std::vector<nlohmann::json> Frames;
};

// The lambda initialises a local static, so the program runs on the first call and later calls
// return the same object. References and pointers into its frames therefore stay valid throughout
// the tests.
const FRangeRun& PlayTheRange()
{
    static FRangeRun Run = []
    {
        FRangeRun Result;
        // The process id keeps test programs running at the same time out of each other's folder.
        // Remains of an earlier process with the same id are removed next.
        Result.Folder = fs::temp_directory_path() / ("trelk-range-" + std::to_string(getpid()));
        fs::remove_all(Result.Folder);
        fs::create_directories(Result.Folder / "hud");
        // The pipe carries standard output only, so errors are sent to a file that SetUp can
        // quote. An image is written every 10 frames, which limits the frames the display test can
        // ask for.
        const std::string Command = std::string(TRELK_PROGRAM) + " play --content '" + Content + "' --input '" +
                                    Content + "/Scripts/ShootWalkHeal.json' --frames 200 --trace '" +
                                    (Result.Folder / "run.jsonl").string() + "' --hud-png '" +
                                    (Result.Folder / "hud").string() + "' --hud-every 10 --quiet 2>'" +
                                    (Result.Folder / "err.txt").string() + "'";
        std::FILE* Program = popen(Command.c_str(), "r");
        if (Program)
        {
            char Buffer[4096];
            // The output is not needed, but it must be read to the end: a program writing into a
            // full pipe would block and never finish.
            while (std::fread(Buffer, 1, sizeof(Buffer), Program) > 0)
            {
            }
            const int Status = pclose(Program);
            // The value from pclose is a wait status, not an exit code, and has to be decoded
            // before it can be compared with 0.
            Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
        }
        std::ifstream Err(Result.Folder / "err.txt");
        Result.Err.assign(std::istreambuf_iterator<char>(Err), std::istreambuf_iterator<char>());
        std::ifstream Trace(Result.Folder / "run.jsonl");
        // A missing trace simply yields no lines and is caught by the count in SetUp, while a
        // malformed line makes the parser throw.
        for (std::string Line; std::getline(Trace, Line);)
        {
            Result.Frames.push_back(nlohmann::json::parse(Line));
        }
        return Result;
    }();
    return Run;
}

class ShootingRangeScenarioTest : public ::testing::Test
{
protected:
    // Gets the folder from the stored run. If a filter left this suite with no test to run,
    // GoogleTest would not call this at all.
    static void TearDownTestSuite() { fs::remove_all(PlayTheRange().Folder); }

    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test's body, so no test reads frames that
        // are missing.
        const FRangeRun& Run = PlayTheRange();
        ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
        ASSERT_EQ(Run.Frames.size(), 201u) << Run.Err;
    }
    // Does no range check; 200 is the highest valid number.
    static const nlohmann::json& Frame(int Number) { return PlayTheRange().Frames[Number]; }
    // The traced actor of that name in a frame line, or null.
    static const nlohmann::json* Actor(const nlohmann::json& FrameLine, const std::string& Name)
    {
        for (const nlohmann::json& Entry : FrameLine["actors"])
        {
            if (Entry["name"] == Name)
            {
                return &Entry;
            }
        }
        return nullptr;
    }
    // The player's character, by its class.
    static const nlohmann::json* Player(const nlohmann::json& FrameLine)
    {
        for (const nlohmann::json& Entry : FrameLine["actors"])
        {
            if (Entry["class"] == "BP_MainCharacter_C")
            {
                return &Entry;
            }
        }
        return nullptr;
    }
    // The rounds in the clip and in reserve of the player's weapon.
    static std::pair<int, int> PlayerAmmunition(const nlohmann::json& FrameLine)
    {
        // The player's entry names its weapon, and the weapon is an actor of its own in the same
        // frame, so two lookups are needed. Neither result is checked for null: the frame must
        // contain both.
        const nlohmann::json* Weapon = Actor(FrameLine, Player(FrameLine)->at("CurrentWeapon"));
        const nlohmann::json& Config = Weapon->at("properties").at("WeaponConfig");
        return {Config["ActualClip"].get<int>(), Config["ActualAmmo"].get<int>()};
    }
    static int CountEvents(const char* Kind, const std::string& Class)
    {
        int Count = 0;
        for (size_t I = 1; I < PlayTheRange().Frames.size(); ++I)
        {
            for (const nlohmann::json& Event : Frame(static_cast<int>(I))["events"][Kind])
            {
                Count += Event["class"] == Class ? 1 : 0;
            }
        }
        return Count;
    }
};

// The trace is read as double. Narrowing to float brings the value back to the precision in which
// EXPECT_FLOAT_EQ compares.
float AsFloat(const nlohmann::json& Value)
{
    return static_cast<float>(Value.get<double>());
}
} // namespace

TEST_F(ShootingRangeScenarioTest, PlayBeginsWithTheGreetingInBlueForFiveSeconds)
{
    bool bFound = false;
    for (const nlohmann::json& Message : Frame(1)["events"]["messages"])
    {
        // Other messages may share the frame, so one that has the right text, time and colour
        // together is enough.
        bFound = bFound || (Message["text"] == "We are using TrelkCharacter!" && Message["time"] == 5 &&
                            Message["color"] == nlohmann::json::array({0, 0, 255, 255}));
    }
    EXPECT_TRUE(bFound) << Frame(1)["events"]["messages"].dump();
    EXPECT_EQ(Player(Frame(1))->at("FieldOfView"), 35) << "the right button aims from the first frame";
}

TEST_F(ShootingRangeScenarioTest, TenShotsKillTheTargetWithSixHitsAndThePlayerStopsFiringAtTheRelease)
{
    EXPECT_EQ(CountEvents("spawned", "BP_Projectile_C"), 10);
    EXPECT_EQ(CountEvents("destroyed", "BP_Projectile_C"), 10);

    int Hits = 0;
    float Health = 1.0f;
    for (size_t I = 1; I < PlayTheRange().Frames.size(); ++I)
    {
        const nlohmann::json* Target = Actor(Frame(static_cast<int>(I)), "Target");
        // The target has to be listed in every frame, including those after its death: dying must
        // not remove it from the level.
        ASSERT_NE(Target, nullptr);
        const float Now = AsFloat(Target->at("properties")["health"]);
        // A hit is recognised by the drop in health between two frames. Two hits within one frame
        // would count once and show a drop of 0.4, failing the check below.
        if (Now < Health)
        {
            ++Hits;
            EXPECT_FLOAT_EQ(Health - Now, 0.2f) << "frame " << I;
            // Ties the flag to the sixth hit in both directions: it must be false at each of the
            // first five and true at that one.
            EXPECT_EQ(Target->at("properties")["bIsDead"].get<bool>(), Hits == 6) << "hit " << Hits;
        }
        Health = Now;
    }
    EXPECT_EQ(Hits, 6);
    // Five hits of 0.2 leave a remainder above 0; the sixth goes below it.
    EXPECT_FLOAT_EQ(Health, 2.98023224e-8f - 0.2f);
    EXPECT_FALSE(Player(Frame(200))->at("properties")["bIsFiring"].get<bool>());
}

TEST_F(ShootingRangeScenarioTest, TheReloadRefillsTheClipAndLosesTheRoundsLeftInIt)
{
    EXPECT_EQ(PlayerAmmunition(Frame(1)), std::make_pair(30, 60));
    // The fire button goes down in the second frame of input.
    EXPECT_EQ(PlayerAmmunition(Frame(2)), std::make_pair(29, 60));
    // Ten shots have left 20 of the 30 rounds, and the reserve is untouched.
    EXPECT_EQ(PlayerAmmunition(Frame(70)), std::make_pair(20, 60));
    // The reserve pays for a whole clip, 60 - 30 = 30, although 20 rounds were still loaded. Had
    // those been kept, the reserve would read 50.
    EXPECT_EQ(PlayerAmmunition(Frame(80)), std::make_pair(30, 30));
    // The counts have already changed while the flag is still set, so the refill does not wait for
    // the reload to end.
    EXPECT_TRUE(Player(Frame(80))->at("properties")["bIsReloading"].get<bool>());
    EXPECT_FALSE(Player(Frame(200))->at("properties")["bIsReloading"].get<bool>());
}

TEST_F(ShootingRangeScenarioTest, TheWoundedPlayerWalksIntoTheHealthPackAndIsHealed)
{
    EXPECT_FLOAT_EQ(AsFloat(Player(Frame(100))->at("properties")["health"]), 0.6f);
    EXPECT_NE(Actor(Frame(100), "HealthPack"), nullptr);
    // The pack adds 0.25 to 0.6, which stays below the limit of 1.
    EXPECT_FLOAT_EQ(AsFloat(Player(Frame(200))->at("properties")["health"]), 0.85f);
    EXPECT_EQ(Actor(Frame(200), "HealthPack"), nullptr);
    EXPECT_EQ(CountEvents("destroyed", "BP_HealthPack_C"), 1);
}

TEST_F(ShootingRangeScenarioTest, TheDisplayShowsTheAmmunitionNearTheLowerRightCorner)
{
    FBitmapFont Font;
    FString Error;
    // The font comes from the content that the program played, since the comparison below needs
    // the very same glyphs.
    ASSERT_TRUE(Font.LoadFromFile(FString::FromUtf8(Content + "/Fonts/HudFont.json"), Error)) << Error.ToUtf8();
    // The frame numbers must be multiples of 10, or no image exists. Frame 70 lies before the
    // reload and frame 90 after it.
    const std::map<int, const TCHAR*> Expected = {{70, TEXT("20 / 60")}, {90, TEXT("30 / 30")}};
    for (const auto& [FrameNumber, Text] : Expected)
    {
        char Name[32];
        // The number is padded to six digits, so 70 becomes "frame_000070.png".
        std::snprintf(Name, sizeof(Name), "frame_%06d.png", FrameNumber);
        FImage Shown;
        ASSERT_TRUE(FPngCodec::Load(FString::FromUtf8((PlayTheRange().Folder / "hud" / Name).string()), Shown, Error))
            << Error.ToUtf8();
        ASSERT_EQ(Shown.GetWidth(), 1280);
        ASSERT_EQ(Shown.GetHeight(), 720);

        // The text alone at (1120, 648), seven eighths across and nine tenths down, on the empty screen.
        FImage Alone(1280, 720, FColor(96, 96, 96, 255));
        FCanvasRaster::DrawText(Alone, FVector2D(1120.0f, 648.0f), FString(Text), Font, FLinearColor::White);
        int32 Differing = 0;
        int32 Lit = 0;
        // Only the lower right corner is compared, 280 by 120 pixels, so anything drawn elsewhere
        // on the display does not affect the result.
        for (int32 Y = 600; Y < 720; ++Y)
        {
            for (int32 X = 1000; X < 1280; ++X)
            {
                Differing += Shown.GetPixel(X, Y) == Alone.GetPixel(X, Y) ? 0 : 1;
                Lit += Shown.GetPixel(X, Y) == FColor(255, 255, 255, 255) ? 1 : 0;
            }
        }
        EXPECT_EQ(Differing, 0) << "frame " << FrameNumber;
        // Guards the comparison above: if neither image had any text, they would agree perfectly.
        // More than 100 pure white pixels show that text was drawn.
        EXPECT_GT(Lit, 100) << "frame " << FrameNumber;
    }
}
