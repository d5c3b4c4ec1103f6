// A guard played through the trelk program: the level tests/content/EnemyScenario/Levels/GuardPost and its input
// script. The guard patrols two points; the player walks in through a doorway and is noticed, chased and shot at
// (the guard reloads); the player steps aside behind the wall; the guard goes to where it saw the player last,
// waits there and goes back to its patrol. The run is read back from its trace.
#include "Trelk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const std::string ScenarioContent = std::string(TRELK_SOURCE_DIR) + "/tests/content/EnemyScenario";
constexpr int FramesPerSecond = 60;

// What the trace says of the guard, its controller, its weapon and the player in one frame.
struct FGuardFrame
{
    int Frame = 0;
    float X = 0.0f;
    float Y = 0.0f;
    bool bPatrolling = false;
    bool bFiring = false;
    bool bReloading = false;
    bool bInSight = false;
    int Clip = 0;
    float PlayerX = 0.0f;
    float PlayerY = 0.0f;
    float PlayerHealth = 0.0f;
    int BulletsSpawned = 0;
};

// Plays the scenario and reads its trace; empty when the run failed.
std::vector<FGuardFrame> PlayScenario(const int Frames)
{
    const std::filesystem::path Trace =
        std::filesystem::temp_directory_path() / ("trelk-guard-post-" + std::to_string(::getpid()) + ".jsonl");
    const std::string Command = std::string("\"") + TRELK_PROGRAM + "\" play --content \"" + ScenarioContent +
                                "\" --input \"" + ScenarioContent + "/Input/GuardPost.json\" --frames " +
                                std::to_string(Frames) + " --trace \"" + Trace.string() + "\" --quiet";
    std::FILE* Program = popen(Command.c_str(), "r");
    if (!Program)
    {
        return {};
    }
    char Buffer[4096];
    while (std::fread(Buffer, 1, sizeof(Buffer), Program) > 0)
    {
    }
    const int Status = pclose(Program);
    std::ifstream File(Trace);
    std::vector<FGuardFrame> Result;
    std::string Line;
    std::getline(File, Line);
    while (Status == 0 && std::getline(File, Line))
    {
        const nlohmann::json Frame = nlohmann::json::parse(Line);
        FGuardFrame Guard;
        Guard.Frame = Frame["frame"];
        for (const nlohmann::json& Actor : Frame["actors"])
        {
            const std::string Class = Actor["class"];
            const nlohmann::json& Properties = Actor["properties"];
            if (Actor["name"] == "Guard")
            {
                Guard.X = Actor["location"][0];
                Guard.Y = Actor["location"][1];
                Guard.bPatrolling = Properties["bIsPatrolling"];
                Guard.bFiring = Properties["bIsFiring"];
                Guard.bReloading = Properties["bIsReloading"];
            }
            else if (Class == "BP_GuardAI_C")
            {
                Guard.bInSight = Properties["bIsTargetInLineOfSight"];
            }
            else if (Class == "BP_GuardRifle_C")
            {
                Guard.Clip = Properties["WeaponConfig"]["ActualClip"];
            }
            else if (Class == "TrelkMainCharacter")
            {
                Guard.PlayerX = Actor["location"][0];
                Guard.PlayerY = Actor["location"][1];
                Guard.PlayerHealth = Properties["health"];
            }
        }
        for (const nlohmann::json& Spawned : Frame["events"]["spawned"])
        {
            Guard.BulletsSpawned += Spawned["class"] == "BP_GuardBullet_C" ? 1 : 0;
        }
        Result.push_back(Guard);
    }
    std::filesystem::remove(Trace);
    return Result;
}

// The index of the first frame from Start on for which Test holds; -1 when none does.
template <typename FTest>
int FindFrom(const std::vector<FGuardFrame>& Frames, int Start, FTest&& Test)
{
    for (int I = std::max(Start, 0); I < static_cast<int>(Frames.size()); ++I)
    {
        if (Test(Frames[I]))
        {
            return I;
        }
    }
    return -1;
}

float Distance2D(float X0, float Y0, float X1, float Y1)
{
    return std::hypot(X1 - X0, Y1 - Y0);
}
} // namespace

TEST(EnemyScenarioTest, AGuardPatrolsNoticesShootsReloadsSearchesAndPatrolsAgain)
{
    const std::vector<FGuardFrame> Frames = PlayScenario(18 * FramesPerSecond);
    ASSERT_EQ(Frames.size(), 18u * FramesPerSecond) << "the program failed";

    // Patrolling, unaware: the guard walks along its route.
    const int Noticed = FindFrom(Frames, 0, [](const FGuardFrame& F) { return F.bInSight; });
    ASSERT_GT(Noticed, 0);
    for (int I = 0; I < Noticed; ++I)
    {
        ASSERT_TRUE(Frames[I].bPatrolling) << "frame " << Frames[I].Frame;
    }
    EXPECT_GT(std::fabs(Frames[Noticed].Y - Frames[0].Y), 100.0f) << "the guard walked its route";
    EXPECT_FALSE(Frames[Noticed].bPatrolling) << "a seen target ends the patrol";

    // Chased out of range, then shot at: every hit takes 0.02.
    const int FirstShot = FindFrom(Frames, Noticed, [](const FGuardFrame& F) { return F.bFiring; });
    ASSERT_GT(FirstShot, Noticed);
    EXPECT_GT(Distance2D(Frames[Noticed].X, Frames[Noticed].Y, Frames[FirstShot].X, Frames[FirstShot].Y), 300.0f)
        << "the guard closed in before it shot";

    // Reloads while the player stays in sight, each refilling the clip of 5.
    int Reloads = 0;
    for (int I = FirstShot; I < static_cast<int>(Frames.size()); ++I)
    {
        if (Frames[I].bReloading && !Frames[I - 1].bReloading)
        {
            ++Reloads;
            EXPECT_TRUE(Frames[I].bInSight);
            EXPECT_EQ(Frames[I].Clip, 5);
        }
    }
    EXPECT_GE(Reloads, 1);

    // Out of sight behind the wall: the guard walks to where it saw the player last and stays there.
    const int Lost = FindFrom(Frames, FirstShot, [](const FGuardFrame& F) { return !F.bInSight; });
    ASSERT_GT(Lost, FirstShot);
    // The controller reads the player's location before the player moves in a frame: the last known location is
    // where the frame before the last sighting left the player.
    ASSERT_GT(Lost, 1);
    const float LastKnownX = Frames[Lost - 2].PlayerX;
    const float LastKnownY = Frames[Lost - 2].PlayerY;
    // There once it is within the move's acceptance: 10, and the guard's capsule radius of 34.
    const int Arrived = FindFrom(
        Frames, Lost, [&](const FGuardFrame& F) { return Distance2D(F.X, F.Y, LastKnownX, LastKnownY) <= 44.0f; });
    ASSERT_GT(Arrived, Lost);
    const int Resumed = FindFrom(Frames, Lost, [](const FGuardFrame& F) { return F.bPatrolling; });
    ASSERT_GT(Resumed, Arrived);
    for (int I = Lost; I < Resumed; ++I)
    {
        ASSERT_FALSE(Frames[I].bInSight) << "frame " << Frames[I].Frame;
        ASSERT_FALSE(Frames[I].bFiring) << "frame " << Frames[I].Frame;
    }
    // The wait of 5 s counts from the first frame at the spot, that frame included.
    EXPECT_NEAR(Resumed - Arrived + 1, 5 * FramesPerSecond, 1);
    EXPECT_LT(Distance2D(Frames[Resumed - 1].X, Frames[Resumed - 1].Y, Frames[Arrived].X, Frames[Arrived].Y), 20.0f)
        << "the guard stayed while it waited";

    // Back on its route: it heads for a patrol point again.
    const FGuardFrame& End = Frames.back();
    EXPECT_TRUE(End.bPatrolling);
    EXPECT_GT(Distance2D(End.X, End.Y, Frames[Resumed].X, Frames[Resumed].Y), 300.0f);
    EXPECT_LT(Distance2D(End.X, End.Y, -300.0f, -300.0f),
              Distance2D(Frames[Resumed].X, Frames[Resumed].Y, -300.0f, -300.0f));

    // The shots hit: the player lost 0.02 a hit, for at most as many hits as bullets were fired.
    int Bullets = 0;
    for (const FGuardFrame& F : Frames)
    {
        Bullets += F.BulletsSpawned;
    }
    const float HealthLost = 1.0f - End.PlayerHealth;
    const int Hits = static_cast<int>(std::lround(HealthLost / 0.02f));
    EXPECT_NEAR(HealthLost, Hits * 0.02f, 1.0e-4f);
    EXPECT_GE(Hits, 10);
    EXPECT_LE(Hits, Bullets);
}
