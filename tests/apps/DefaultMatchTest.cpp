// The default match, as ./play.sh plays it: the repository's content, the project's default level (the Arena) and
// its default input script, through the trelk program. The trace and the display's images are read for what the
// rules promise in play: guards hit the player only within their shooting range, six hits of the player's weapon
// kill a guard, a health pack heals and disappears, a guard walks its patrol in order; and the run is the same every
// time. Bad content stops the program before it plays.
#include "TrelkRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace
{
namespace fs = std::filesystem;

const std::string Content = SourcePath("content");
// A guard's shooting range: 0.4 of its aggro sphere's radius of 1500.
constexpr float ShootingRange = 600.0f;
// The display images the run writes: every ImageEvery-th frame.
constexpr int ImageEvery = 150;

float AsFloat(const nlohmann::json& Value)
{
    return static_cast<float>(Value.get<double>());
}

float Distance(const nlohmann::json& A, const nlohmann::json& B)
{
    return std::hypot(AsFloat(A[0]) - AsFloat(B[0]), AsFloat(A[1]) - AsFloat(B[1]), AsFloat(A[2]) - AsFloat(B[2]));
}

float Distance2D(const nlohmann::json& A, float X, float Y)
{
    return std::hypot(AsFloat(A[0]) - X, AsFloat(A[1]) - Y);
}

// One default run, shared by the tests: its summary, its trace and its images.
struct FMatch
{
    FTempDir Dir{"match"};
    FTrelkRun Run;
    std::vector<nlohmann::json> Lines;

    FMatch()
    {
        Run = RunTrelk({"play", "--trace", Dir / "run.jsonl", "--hud-png", Dir / "hud", "--hud-every",
                        std::to_string(ImageEvery), "--quiet"});
        if (Run.ExitCode == 0)
        {
            Lines = ReadJsonLines(Dir / "run.jsonl");
        }
    }
};

class DefaultMatchTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Match = new FMatch(); }
    static void TearDownTestSuite()
    {
        delete Match;
        Match = nullptr;
    }
    void SetUp() override
    {
        ASSERT_EQ(Match->Run.ExitCode, 0) << Match->Run.Err;
        ASSERT_GT(Match->Lines.size(), 1u);
    }

    static const std::vector<nlohmann::json>& Lines() { return Match->Lines; }
    // Frame lines, from frame 1.
    static size_t FrameCount() { return Lines().size() - 1; }
    static const nlohmann::json& Frame(size_t Number) { return Lines()[Number]; }

    static bool IsCharacter(const nlohmann::json& Actor) { return Actor.contains("MaxWalkSpeed"); }
    static bool IsPlayer(const nlohmann::json& Actor) { return Actor["class"] == "BP_MainCharacter_C"; }
    static bool IsGuard(const nlohmann::json& Actor) { return Actor["class"] == "BP_Enemy_C"; }
    static float Health(const nlohmann::json& Actor) { return AsFloat(Actor["properties"]["health"]); }

    static const nlohmann::json* Find(const nlohmann::json& FrameLine,
                                      const std::function<bool(const nlohmann::json&)>& Which)
    {
        for (const nlohmann::json& Actor : FrameLine["actors"])
        {
            if (Which(Actor))
            {
                return &Actor;
            }
        }
        return nullptr;
    }
    static const nlohmann::json& Player(size_t Number)
    {
        const nlohmann::json* Found = Find(Frame(Number), IsPlayer);
        EXPECT_NE(Found, nullptr) << "frame " << Number;
        return Found ? *Found : Frame(Number);
    }
    static const nlohmann::json* Named(size_t Number, const std::string& Name)
    {
        return Find(Frame(Number), [&Name](const nlohmann::json& Actor) { return Actor["name"] == Name; });
    }
    // The nearest guard's distance to the player in a frame, dead guards included (a shot may still be in flight
    // when its guard falls).
    static float NearestGuard(size_t Number)
    {
        float Nearest = INFINITY;
        for (const nlohmann::json& Actor : Frame(Number)["actors"])
        {
            if (IsGuard(Actor))
            {
                Nearest = std::fmin(Nearest, Distance(Actor["location"], Player(Number)["location"]));
            }
        }
        return Nearest;
    }

    static FMatch* Match;
};

FMatch* DefaultMatchTest::Match = nullptr;
} // namespace

TEST_F(DefaultMatchTest, TheDefaultRunPlaysTheProjectsScriptOnTheArenaAndSaysWhatHappened)
{
    const std::string& Out = Match->Run.Out;
    EXPECT_NE(Out.find("Played /Game/Levels/Arena: "), std::string::npos) << Out;
    EXPECT_NE(Out.find("Input script: /Game/Scripts/DefaultMatch (the project's default input)"), std::string::npos)
        << Out;
    // At least one guard falls; the player is hurt and healed and lives.
    EXPECT_NE(Out.find(", dead\n"), std::string::npos) << Out;
    EXPECT_EQ(Out.find("Died: nobody"), std::string::npos) << Out;
    const size_t PlayerLine = Out.find("(BP_MainCharacter_C, the player): health ");
    ASSERT_NE(PlayerLine, std::string::npos) << Out;
    const std::string Line = Out.substr(PlayerLine, Out.find('\n', PlayerLine) - PlayerLine);
    EXPECT_NE(Line.find(", hurt "), std::string::npos) << Line;
    EXPECT_NE(Line.find(", healed "), std::string::npos) << Line;
    EXPECT_EQ(Line.find(", dead"), std::string::npos) << Line;
    EXPECT_NE(Out.find("Pickups taken: 2\n"), std::string::npos) << Out;

    // The script's length is played: the run ends with its last event.
    const nlohmann::json Script = nlohmann::json::parse(ReadFile(Content + "/Scripts/DefaultMatch.json"));
    EXPECT_EQ(FrameCount(), Script["events"].back()["frame"].get<size_t>() + 1);
    EXPECT_EQ(Match->Lines[0]["level"], "/Game/Levels/Arena");
}

TEST_F(DefaultMatchTest, ThePlayerLosesHealthOnlyWhileAGuardIsWithinItsShootingRange)
{
    int Drops = 0;
    for (size_t Number = 2; Number <= FrameCount(); ++Number)
    {
        const float Before = Health(Player(Number - 1));
        const float Now = Health(Player(Number));
        if (Now < Before)
        {
            ++Drops;
            // A guard's shot: 0.02, fired from within its range this frame or the frame before (the shot's flight).
            EXPECT_NEAR(Before - Now, 0.02f, 1e-6f) << "frame " << Number;
            EXPECT_LE(std::fmin(NearestGuard(Number), NearestGuard(Number - 1)), ShootingRange) << "frame " << Number;
        }
    }
    EXPECT_GE(Drops, 10);
}

TEST_F(DefaultMatchTest, SixHitsOfThePlayersWeaponKillAGuardFromFullHealth)
{
    std::map<std::string, int> Hits;
    std::map<std::string, float> Last;
    for (size_t Number = 1; Number <= FrameCount(); ++Number)
    {
        for (const nlohmann::json& Actor : Frame(Number)["actors"])
        {
            if (!IsGuard(Actor))
            {
                continue;
            }
            const std::string Name = Actor["name"];
            const float Now = Health(Actor);
            const auto Previous = Last.find(Name);
            if (Previous == Last.end())
            {
                EXPECT_EQ(Now, 1.0f) << Name;
            }
            else if (Now < Previous->second)
            {
                const int Hit = ++Hits[Name];
                EXPECT_FLOAT_EQ(Previous->second - Now, 0.2f) << Name << ", frame " << Number;
                // Five hits leave a remainder above 0 (2.98e-8): the sixth kills.
                EXPECT_EQ(Actor["properties"]["bIsDead"].get<bool>(), Hit >= 6) << Name << ", hit " << Hit;
            }
            Last[Name] = Now;
        }
    }
    ASSERT_FALSE(Hits.empty());
    for (const auto& [Name, Count] : Hits)
    {
        EXPECT_EQ(Count, 6) << Name;
        EXPECT_FLOAT_EQ(Last[Name], 2.98023224e-8f - 0.2f) << Name;
    }
}

TEST_F(DefaultMatchTest, AHealthPackHealsThePlayerWhoTouchesItAndDisappears)
{
    int Taken = 0;
    for (size_t Number = 2; Number <= FrameCount(); ++Number)
    {
        const float Before = Health(Player(Number - 1));
        const float Now = Health(Player(Number));
        bool bPackGone = false;
        for (const nlohmann::json& Event : Frame(Number)["events"]["destroyed"])
        {
            if (Event["class"] != "BP_HealthPack_C")
            {
                continue;
            }
            bPackGone = true;
            ++Taken;
            // Where the pack was: the player's capsule (42) touched its sphere (20).
            const nlohmann::json* Pack = Named(Number - 1, Event["name"]);
            ASSERT_NE(Pack, nullptr);
            EXPECT_LE(Distance2D(Player(Number)["location"], AsFloat(Pack->at("location")[0]),
                                 AsFloat(Pack->at("location")[1])),
                      42.0f + 20.0f + 10.0f)
                << "frame " << Number;
            EXPECT_EQ(Named(Number, Event["name"]), nullptr) << "frame " << Number;
            // 0.25, up to full health.
            EXPECT_LT(Before, 1.0f);
            EXPECT_FLOAT_EQ(Now, std::fmin(Before + 0.25f, 1.0f)) << "frame " << Number;
        }
        if (!bPackGone)
        {
            EXPECT_LE(Now, Before) << "the player's health rose without a health pack in frame " << Number;
        }
    }
    EXPECT_EQ(Taken, 2);
}

TEST_F(DefaultMatchTest, AGuardWalksItsPatrolPointsInOrder)
{
    // The guards' routes and the points' places, from the level.
    const nlohmann::json Level = nlohmann::json::parse(ReadFile(Content + "/Levels/Arena.json"));
    std::map<std::string, std::pair<float, float>> Places;
    std::map<std::string, std::vector<std::string>> Routes;
    for (const nlohmann::json& Actor : Level["actors"])
    {
        Places[Actor["name"]] = {AsFloat(Actor["location"][0]), AsFloat(Actor["location"][1])};
        if (Actor.contains("properties") && Actor["properties"].contains("PatrolPoints"))
        {
            Routes[Actor["name"]] = Actor["properties"]["PatrolPoints"].get<std::vector<std::string>>();
        }
    }
    ASSERT_EQ(Routes.size(), 3u);

    size_t LongestWalk = 0;
    for (const auto& [Guard, Route] : Routes)
    {
        // The points the guard comes to while it patrols, in the order it comes to them.
        std::vector<size_t> Visits;
        bool bWasAtPoint = false;
        for (size_t Number = 1; Number <= FrameCount(); ++Number)
        {
            const nlohmann::json* Actor = Named(Number, Guard);
            ASSERT_NE(Actor, nullptr) << Guard;
            if (!Actor->at("properties")["bIsPatrolling"].get<bool>() || Actor->at("properties")["bIsDead"].get<bool>())
            {
                break;
            }
            bool bAtPoint = false;
            for (size_t Index = 0; Index < Route.size(); ++Index)
            {
                const auto [X, Y] = Places[Route[Index]];
                if (Distance2D(Actor->at("location"), X, Y) < 60.0f)
                {
                    bAtPoint = true;
                    if (!bWasAtPoint)
                    {
                        Visits.push_back(Index);
                    }
                }
            }
            bWasAtPoint = bAtPoint;
        }
        // Each guard starts on its first point and goes on to the next, wrapping round.
        ASSERT_FALSE(Visits.empty()) << Guard;
        EXPECT_EQ(Visits[0], 0u) << Guard;
        for (size_t I = 1; I < Visits.size(); ++I)
        {
            EXPECT_EQ(Visits[I], (Visits[I - 1] + 1) % Route.size()) << Guard << ", visit " << I;
        }
        LongestWalk = std::max(LongestWalk, Visits.size());
    }
    // One guard walks its three points round at least twice before the player comes.
    EXPECT_GE(LongestWalk, 7u);
}

TEST_F(DefaultMatchTest, TwoRunsOfTheDefaultMatchWriteTheSameTrace)
{
    FTempDir Again("match-again");
    const FTrelkRun Run = RunTrelk({"play", "--trace", Again / "run.jsonl", "--quiet"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    EXPECT_TRUE(ReadFile(Again / "run.jsonl") == ReadFile(Match->Dir / "run.jsonl"));
    EXPECT_EQ(Run.Out, Match->Run.Out);
}

TEST_F(DefaultMatchTest, TheDisplayShowsTheCrosshairInTheMiddleAndTheAmmunitionNearTheLowerRightCorner)
{
    FDecodedImage Crosshair;
    ASSERT_TRUE(DecodePng(Content + "/HUD/crosshair.png", Crosshair));
    // The viewport's background, under the display.
    const uint8_t Background[4] = {96, 96, 96, 255};
    // The font's glyphs all advance this far (a fixed-width font), and its lines are this high.
    const nlohmann::json Font = nlohmann::json::parse(ReadFile(Content + "/Fonts/HudFont.json"));
    const int Advance = Font["glyphs"][0]["advance"];
    const int LineHeight = Font["lineHeight"];

    int Checked = 0;
    std::map<char, std::vector<uint8_t>> GlyphCells;
    for (size_t Number = ImageEvery; Number <= FrameCount(); Number += ImageEvery)
    {
        char File[32];
        std::snprintf(File, sizeof(File), "frame_%06zu.png", Number);
        FDecodedImage Shown;
        ASSERT_TRUE(DecodePng(Match->Dir / ("hud/" + std::string(File)), Shown)) << File;
        ASSERT_EQ(Shown.Width, 1280u);
        ASSERT_EQ(Shown.Height, 720u);

        // The crosshair at its own size, its centre on the screen's: opaque pixels as they are, clear ones show
        // the background.
        const uint32_t Left = 640 - Crosshair.Width / 2;
        const uint32_t Top = 360 - Crosshair.Height / 2;
        for (uint32_t Y = 0; Y < Crosshair.Height; ++Y)
        {
            for (uint32_t X = 0; X < Crosshair.Width; ++X)
            {
                const uint8_t* Source = Crosshair.At(X, Y);
                const uint8_t* Pixel = Shown.At(Left + X, Top + Y);
                if (Source[3] == 255 || Source[3] == 0)
                {
                    const uint8_t* Expected = Source[3] == 255 ? Source : Background;
                    ASSERT_TRUE(std::equal(Pixel, Pixel + 3, Expected)) << File << " at " << X << ", " << Y;
                }
            }
        }

        // The ammunition, "clip / reserve" as the trace has the player's weapon, from (1120, 648): seven eighths
        // across, nine tenths down. Its white pixels lie in the text's cells, one cell a character, and a cell is
        // lit unless it holds a space.
        const nlohmann::json* Weapon = Named(Number, Player(Number)["CurrentWeapon"]);
        ASSERT_NE(Weapon, nullptr);
        const nlohmann::json& Config = Weapon->at("properties")["WeaponConfig"];
        const std::string Text =
            std::to_string(Config["ActualClip"].get<int>()) + " / " + std::to_string(Config["ActualAmmo"].get<int>());
        const int TextLeft = 1120;
        const int TextTop = 648;
        std::vector<int> LitPerCell(Text.size(), 0);
        for (uint32_t Y = 600; Y < 720; ++Y)
        {
            for (uint32_t X = 1000; X < 1280; ++X)
            {
                const uint8_t* Pixel = Shown.At(X, Y);
                if (Pixel[0] != 255 || Pixel[1] != 255 || Pixel[2] != 255)
                {
                    continue;
                }
                const int Cell = (static_cast<int>(X) - TextLeft) / Advance;
                ASSERT_TRUE(static_cast<int>(X) >= TextLeft && Cell < static_cast<int>(Text.size()) &&
                            static_cast<int>(Y) >= TextTop && static_cast<int>(Y) < TextTop + LineHeight)
                    << File << ": a white pixel outside \"" << Text << "\" at " << X << ", " << Y;
                ++LitPerCell[Cell];
            }
        }
        for (size_t Cell = 0; Cell < Text.size(); ++Cell)
        {
            EXPECT_EQ(LitPerCell[Cell] > 0, Text[Cell] != ' ') << File << ": \"" << Text << "\", cell " << Cell;
            // The same character looks the same wherever and whenever it is drawn.
            std::vector<uint8_t> Pixels;
            for (int Y = TextTop; Y < TextTop + LineHeight; ++Y)
            {
                const uint8_t* Row = Shown.At(TextLeft + static_cast<uint32_t>(Cell) * Advance, Y);
                Pixels.insert(Pixels.end(), Row, Row + Advance * 4);
            }
            const auto [Known, bNew] = GlyphCells.emplace(Text[Cell], Pixels);
            EXPECT_TRUE(bNew || Known->second == Pixels) << File << ": '" << Text[Cell] << "'";
        }
        ++Checked;
    }
    EXPECT_GE(Checked, 10);
    // The clip and the reserve changed during the match: more than one text was seen.
    EXPECT_GE(GlyphCells.size(), 6u);
}

TEST(DefaultInputTest, TheProjectsScriptPlaysOnlyWhenNeitherALevelNorAScriptIsGiven)
{
    const FTrelkRun Default = RunTrelk({"play", "--frames", "30", "--quiet"});
    ASSERT_EQ(Default.ExitCode, 0) << Default.Err;
    EXPECT_NE(Default.Out.find("Input script: /Game/Scripts/DefaultMatch"), std::string::npos) << Default.Out;

    // The level named: no script, and the default time.
    const FTrelkRun Level = RunTrelk({"play", "/Game/Levels/Arena", "--quiet"});
    ASSERT_EQ(Level.ExitCode, 0) << Level.Err;
    EXPECT_EQ(Level.Out.find("Input script:"), std::string::npos) << Level.Out;
    EXPECT_NE(Level.Out.find("Played /Game/Levels/Arena: 600 frames"), std::string::npos) << Level.Out;

    // A script given: that one.
    FTempDir Dir("input");
    const std::string Script = Dir.Write("walk.json", R"({ "version": 1, "events": [ { "frame": 0, "press": "W" },
                                                          { "frame": 59, "release": "W" } ] })");
    const FTrelkRun Given = RunTrelk({"play", "--input", Script, "--quiet"});
    ASSERT_EQ(Given.ExitCode, 0) << Given.Err;
    EXPECT_NE(Given.Out.find("Played /Game/Levels/Arena: 60 frames"), std::string::npos) << Given.Out;
    EXPECT_NE(Given.Out.find("Input script: " + Script + "\n"), std::string::npos) << Given.Out;
}

TEST(DefaultContentTest, AMissingOrBrokenContentFileStopsTheProgramWithAMessageAndExitCode2)
{
    const struct
    {
        const char* File;
        // Empty: the file is removed.
        std::function<std::string(const std::string&)> Change;
        const char* Message;
    } Cases[] = {
        {"Blueprints/BP_Projectile.json", nullptr,
         "Blueprints/BP_Weapon.json: Defaults.ProjectileClass: expected a class derived from TrelkProjectile"},
        {"Meshes/SK_Rifle.json", nullptr,
         "Blueprints/BP_Weapon.json: Components.WeaponMesh.SkeletalMesh: expected a SkeletalMesh: there is no asset "
         "/Game/Meshes/SK_Rifle"},
        {"Blueprints/BP_Weapon.json",
         [](const std::string& Text)
         {
             std::string Changed = Text;
             Changed.replace(Changed.find("\"Cadencia\": 0.12"), 16, "\"Cadencia\": \"fast\"");
             return Changed;
         },
         "Blueprints/BP_Weapon.json: Defaults.WeaponConfig.Cadencia: expected a number, found \"fast\""},
        {"Levels/Arena.json", [](const std::string& Text) { return Text.substr(0, Text.size() / 2); },
         "Levels/Arena.json: not valid JSON"},
        {"Levels/Arena.json",
         [](const std::string& Text)
         {
             std::string Changed = Text;
             Changed.replace(Changed.find("\"SouthPoint3\"] }"), 13, "\"SouthPoint9\"");
             return Changed;
         },
         "Levels/Arena.json: actors[12].properties.PatrolPoints[2]: expected a TargetPoint: there is no placed actor "
         "named SouthPoint9"},
        {"Levels/Arena.json", nullptr, "Levels/Arena.json"},
        {"Scripts/DefaultMatch.json", nullptr, "Scripts/DefaultMatch.json: cannot be opened"},
        {"Scripts/DefaultMatch.json",
         [](const std::string& Text)
         {
             std::string Changed = Text;
             Changed.replace(Changed.find("\"LeftShift\""), 11, "\"Shift\"");
             return Changed;
         },
         "Scripts/DefaultMatch.json: events["},
    };
    for (const auto& Case : Cases)
    {
        FTempDir Copy("content");
        fs::copy(Content, Copy.Path(), fs::copy_options::recursive);
        const fs::path File = Copy.Path() / Case.File;
        if (Case.Change)
        {
            const std::string Changed = Case.Change(ReadFile(File));
            ASSERT_NE(Changed, ReadFile(File)) << Case.File;
            Copy.Write(Case.File, Changed);
        }
        else
        {
            fs::remove(File);
        }
        const FTrelkRun Run = RunTrelk({"play", "--content", Copy.Path().string(), "--quiet"});
        EXPECT_EQ(Run.ExitCode, 2) << Case.File << ": " << Run.Err;
        EXPECT_NE(Run.Err.find((Copy.Path() / Case.Message).string()), std::string::npos)
            << Case.File << ": " << Run.Err;
        EXPECT_TRUE(Run.Out.empty()) << Case.File << ": nothing is played\n" << Run.Out;
    }
}
