// A scenario through the whole program: the game module loaded by the project, a level with an enemy whose AI
// controller comes from the level, patrolling two points on either side of a wall.
#include "TrelkRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

// Writes a small project and level into a temporary folder, plays it for 15 seconds, then judges
// the guard's walk purely from the trace the run leaves behind. The trace's first line is a
// header; each later line is a frame, searched for the actor named Guard. The loop gathers visits
// to each point and the widest sideways excursion, and the expectations after it read those
// totals.
TEST(EnemyPatrolScenarioTest, AnEnemyPatrolsItsPointsAroundAWall)
{
    FTempDir Content("patrol");
    Content.Write("Trelk.uproject.json", R"({ "fileVersion": 1, "name": "Trelk", "modules": ["Trelk"],
                                              "defaultLevel": "/Game/Levels/Patrol" })");
    // Extents are half sizes: the wall fills X -20 to 20 and Y -600 to 600, square across the
    // straight line between West and East. Rounding an end takes about 710 + 40 + 710 = 1460 units
    // each way.
    Content.Write("Levels/Patrol.json", R"({ "fileVersion": 1, "gameMode": "/Script/Trelk.TrelkGameMode",
        "blocks": [ { "name": "Floor", "location": [0, 0, -20], "extent": [2500, 2500, 20] },
                    { "name": "Wall", "location": [0, 0, 150], "extent": [20, 600, 150] } ],
        "actors": [
            { "class": "/Script/Engine.PlayerStart", "name": "PlayerStart", "location": [-2300, 2300, 100] },
            { "class": "/Script/Engine.TargetPoint", "name": "West", "location": [-400, 0, 0] },
            { "class": "/Script/Engine.TargetPoint", "name": "East", "location": [400, 0, 0] },
            { "class": "/Script/Trelk.TrelkEnemy", "name": "Guard", "location": [-400, 300, 100],
              "properties": { "PatrolPoints": ["West", "East"] }, "aiController": "/Script/Trelk.TrelkEnemyAI" }
        ] })");
    const FTrelkRun Run = RunTrelk(
        {"play", "--content", Content.Path().string(), "--seconds", "15", "--trace", Content / "run.jsonl", "--quiet"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    EXPECT_NE(Run.Out.find("  Guard (TrelkEnemy)"), std::string::npos) << Run.Out;

    // Where the guard went, frame by frame.
    std::istringstream Lines(ReadFile(Content / "run.jsonl"));
    std::string Line;
    // The header has to be consumed here, since it is not a frame and the loop reads "actors" from
    // what follows.
    std::getline(Lines, Line);
    EXPECT_EQ(nlohmann::json::parse(Line)["tracedPackages"], nlohmann::json::array({"/Script/Trelk"}));
    int VisitsWest = 0;
    int VisitsEast = 0;
    bool bWasNear = false;
    float WidestDetour = 0.0f;
    while (std::getline(Lines, Line))
    {
        const nlohmann::json Frame = nlohmann::json::parse(Line);
        for (const nlohmann::json& Actor : Frame["actors"])
        {
            if (Actor["name"] != "Guard")
            {
                continue;
            }
            const float X = Actor["location"][0];
            const float Y = Actor["location"][1];
            // Never through the wall.
            EXPECT_FALSE(std::fabs(X) < 20.0f && std::fabs(Y) < 600.0f) << X << ", " << Y;
            WidestDetour = std::fmax(WidestDetour, std::fabs(Y));
            const bool bNearWest = std::hypot(X + 400.0f, Y) < 40.0f;
            const bool bNearEast = std::hypot(X - 400.0f, Y) < 40.0f;
            // Counts arrivals, not frames: a guard pausing at a point stays near it for many
            // frames but adds one visit.
            if ((bNearWest || bNearEast) && !bWasNear)
            {
                (bNearWest ? VisitsWest : VisitsEast) += 1;
            }
            bWasNear = bNearWest || bNearEast;
        }
    }
    // West, East, West... in 15 seconds, pausing 1.5 seconds at each.
    EXPECT_GE(VisitsWest, 2);
    EXPECT_GE(VisitsEast, 1);
    // The guard starts at Y 300, so only a walk to the wall's end can reach 600.
    EXPECT_GE(WidestDetour, 600.0f);
}
