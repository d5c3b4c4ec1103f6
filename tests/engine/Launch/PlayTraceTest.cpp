// The trace of a played world: which actors it lists and what of them, how numbers are written, and the frame's
// events.
#include "LaunchTestSupport.h"

#include <fstream>
#include <limits>
#include <sstream>

namespace
{
class PlayTraceTest : public FLevelTest
{
protected:
    // Loads Text, traces "/Script/LaunchTests", starts play and runs Frames frames (Before runs before each).
    std::vector<FJson> Play(const std::string& Text, int32 Frames,
                            const std::function<void(UWorld&, int32)>& Before = nullptr)
    {
        UWorld* World = LoadOk(Text);
        // A level that does not load gives an empty vector, without even the header line.
        if (!World)
        {
            return {};
        }
        const std::string File = (Folder.Path() / "trace.jsonl").string();
        FPlayMonitor Monitor;
        FPlayTrace Trace;
        FString Error;
        EXPECT_TRUE(Trace.Open(FString::FromUtf8(File), Error)) << TCHAR_TO_UTF8(*Error);
        // This narrows only the list of actors. A line's events still name target points, whose
        // class is in /Script/Engine.
        Trace.SetTracedPackages({TEXT("/Script/LaunchTests")});
        Trace.WriteHeader(FPlayTrace::FHeader{TEXT("tests"), TEXT("Test"), 60.0, TEXT("content"), Frames});
        // The monitor is attached before play starts, so that the actors spawned by starting play
        // are reported with the first frame.
        Monitor.Attach(World);
        // The listener holds Trace by reference, so the monitor must be detached before Trace is
        // closed or goes away.
        Monitor.AddListener([&Trace](UWorld& FrameWorld, const FPlayFrameEvents& Events)
                            { Trace.WriteFrame(FrameWorld, Events); });
        AGameMode::StartPlayInWorld(World, AGameMode::StaticClass());
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            // The callback runs before the tick, so its changes are already in the line written
            // for that same frame.
            if (Before)
            {
                Before(*World, Frame);
            }
            World->Tick(1.0f / 60.0f);
        }
        Monitor.Detach();
        // The trace is closed before the file is read, so that its last lines are on disk.
        EXPECT_TRUE(Trace.Close(Error)) << TCHAR_TO_UTF8(*Error);
        std::vector<FJson> Lines;
        std::ifstream Stream(File);
        for (std::string Line; std::getline(Stream, Line);)
        {
            Lines.push_back(FJson::parse(Line));
        }
        return Lines;
    }

    // On-screen messages belong to GEngine, not to the world. One shown for 5 seconds outlasts a
    // run of three frames (0.05 seconds) and would still be there for the next test.
    void TearDown() override
    {
        GEngine->ClearOnScreenDebugMessages();
        FLevelTest::TearDown();
    }

    // Runs within one test share this folder and the name trace.jsonl, so opening a trace has to
    // start the file afresh. The float test relies on it when it expects two lines from each run.
    FTempFolder Folder{"trace"};
};

// Gives the first actor of that name, or null if the line does not list it. The pointer leads into
// Line, so it is valid only as long as Line is.
const FJson* FindActor(const FJson& Line, const char* Name)
{
    for (const FJson& Actor : Line["actors"])
    {
        if (Actor["name"] == Name)
        {
            return &Actor;
        }
    }
    return nullptr;
}

// Reads a trace number back as the float it was written from.
float ReadFloat(const FJson& Value)
{
    // The narrowing matters: the text 0.1 reads as the double nearest to 0.1, which differs from
    // 0.1f widened to double. Rounded to float, it is 0.1f again.
    return static_cast<float>(Value.get<double>());
}
} // namespace

TEST_F(PlayTraceTest, TracedActorsShowTheirStateAndReflectedValues)
{
    const std::vector<FJson> Lines = Play(R"({ "fileVersion": 1,
        "blocks": [ { "name": "Floor", "location": [0, 0, -10], "extent": [500, 500, 10] } ],
        "actors": [
        { "class": "/Script/LaunchTests.LaunchTestCharacter", "name": "Guard", "location": [1.5, -2.25, 90.1],
          "rotation": [0, 45, 0],
          "properties": { "Speed": 0.1, "Count": -7, "bFlag": true, "Mode": "QueryOnly", "Tag": "Sentry",
                          "Record": { "Weight": 1.0e9, "Rounds": 12 } } },
        { "class": "/Script/Engine.TargetPoint", "name": "Point" } ] })",
                                          2);
    ASSERT_EQ(Lines.size(), 3u);
    EXPECT_EQ(Lines[0]["format"], "trelk-trace");
    EXPECT_EQ(Lines[0]["tracedPackages"], FJson::array({"/Script/LaunchTests"}));
    const FJson& Frame = Lines[2];
    EXPECT_EQ(Frame["frame"], 2);
    // Only the traced package's classes are listed (not the target point, the player's pawn or the game mode).
    ASSERT_EQ(Frame["actors"].size(), 1u);
    const FJson* Guard = FindActor(Frame, "Guard");
    ASSERT_NE(Guard, nullptr);
    EXPECT_EQ((*Guard)["class"], "LaunchTestCharacter");
    EXPECT_EQ(ReadFloat((*Guard)["location"][0]), 1.5f);
    EXPECT_EQ(ReadFloat((*Guard)["location"][1]), -2.25f);
    // It stands (or settles) on the floor.
    EXPECT_NEAR(ReadFloat((*Guard)["location"][2]), 88.0f, 2.5f);
    EXPECT_NEAR(ReadFloat((*Guard)["rotation"][1]), 45.0f, 1.0e-4f);
    ASSERT_EQ((*Guard)["velocity"].size(), 3u);
    EXPECT_EQ((*Guard)["velocity"][0], 0);
    const FJson& Properties = (*Guard)["properties"];
    // Declaration order of the class, reflected kinds only (no object or array properties).
    std::vector<std::string> Names;
    for (auto It = Properties.begin(); It != Properties.end(); ++It)
    {
        Names.push_back(It.key());
    }
    // The order is compared too. It is not alphabetical, so FJson has to keep members in the order
    // of the file.
    EXPECT_EQ(Names, (std::vector<std::string>{"Speed", "Count", "bFlag", "Mode", "Tag", "Record"}));
    EXPECT_EQ(ReadFloat(Properties["Speed"]), 0.1f);
    EXPECT_EQ(Properties["Count"], -7);
    EXPECT_EQ(Properties["bFlag"], true);
    // The level gives the enumerator by name, while the trace gives its number.
    EXPECT_EQ(Properties["Mode"], ECollisionEnabled::QueryOnly);
    EXPECT_EQ(Properties["Tag"], "Sentry");
    EXPECT_EQ(ReadFloat(Properties["Record"]["Weight"]), 1.0e9f);
    EXPECT_EQ(Properties["Record"]["Rounds"], 12);
    // A character also shows its walk speed, its camera's field of view (it has no camera) and its weapon.
    EXPECT_EQ(ReadFloat((*Guard)["MaxWalkSpeed"]), 600.0f);
    // An absent camera or weapon is written as null, not left out. Reading through a const FJson
    // needs the key to exist.
    EXPECT_TRUE((*Guard)["FieldOfView"].is_null());
    EXPECT_TRUE((*Guard)["CurrentWeapon"].is_null());
}

TEST_F(PlayTraceTest, FloatsAreWrittenShortestAndReadBackExactly)
{
    // Among these, 16777217 has no float of its own and is stored as 16777216, and 1.17549435e-38
    // is the smallest normal float.
    const float Values[] = {0.1f, 1.0f / 3.0f, 1.0e-7f, 16777217.0f, -0.0f, 1.17549435e-38f, 123456.789f, 5.0f};
    for (const float Value : Values)
    {
        const std::vector<FJson> Lines = Play(
            R"({ "fileVersion": 1, "actors": [
            { "class": "/Script/LaunchTests.LaunchTestCharacter", "name": "Guard" } ] })",
            1,
            [Value](UWorld& World, int32) { FindPlaced<ALaunchTestCharacter>(&World, TEXT("Guard"))->Speed = Value; });
        ASSERT_EQ(Lines.size(), 2u);
        const FJson& Speed = (*FindActor(Lines[1], "Guard"))["properties"]["Speed"];
        EXPECT_EQ(ReadFloat(Speed), Value) << Speed.dump();
        // The limit catches floats written as doubles: 0.1f would then be 0.10000000149011612, 19
        // characters long. The longest text expected here is 1.1754944e-38, with 13.
        EXPECT_LE(Speed.dump().size(), 14u) << Speed.dump();
        // Called by hand so that the next value's run does not load its level on top of this
        // one's.
        TearDown();
    }
    // Values JSON has no number for are strings.
    const std::vector<FJson> Lines = Play(R"({ "fileVersion": 1, "actors": [
        { "class": "/Script/LaunchTests.LaunchTestCharacter", "name": "Guard" } ] })",
                                          1,
                                          [](UWorld& World, int32)
                                          {
                                              ALaunchTestCharacter* Guard =
                                                  FindPlaced<ALaunchTestCharacter>(&World, TEXT("Guard"));
                                              Guard->Speed = std::numeric_limits<float>::infinity();
                                              // A member of a nested struct, to show that the rule
                                              // for such values holds there as well.
                                              Guard->Record.Weight = std::numeric_limits<float>::quiet_NaN();
                                          });
    const FJson& Properties = (*FindActor(Lines[1], "Guard"))["properties"];
    EXPECT_EQ(Properties["Speed"], "inf");
    EXPECT_EQ(Properties["Record"]["Weight"], "nan");
}

TEST_F(PlayTraceTest, ACharactersWeaponIsTheActorItOwnsAndCarries)
{
    const std::vector<FJson> Lines =
        Play(R"({ "fileVersion": 1, "actors": [
        { "class": "/Script/LaunchTests.LaunchTestCharacter", "name": "Guard" },
        { "class": "/Script/Engine.TargetPoint", "name": "Loose" } ] })",
             2,
             [](UWorld& World, int32 Frame)
             {
                 if (Frame != 1)
                 {
                     return;
                 }
                 ALaunchTestCharacter* Guard = FindPlaced<ALaunchTestCharacter>(&World, TEXT("Guard"));
                 // Owned but not carried, then owned and carried.
                 FindPlaced<AActor>(&World, TEXT("Loose"))->SetOwner(Guard);
                 FActorSpawnParameters Parameters;
                 Parameters.Owner = Guard;
                 Parameters.Name = FName(TEXT("Rifle"));
                 AActor* Rifle = World.SpawnActor(ATargetPoint::StaticClass(), nullptr, nullptr, Parameters);
                 Rifle->AttachRootComponentTo(Guard->GetMesh());
             });
    ASSERT_EQ(Lines.size(), 3u);
    EXPECT_TRUE((*FindActor(Lines[1], "Guard"))["CurrentWeapon"].is_null());
    // Loose has the same owner by now but is not attached, so ownership alone must not make it the
    // weapon.
    EXPECT_EQ((*FindActor(Lines[2], "Guard"))["CurrentWeapon"], "Rifle");
    EXPECT_EQ(Lines[2]["events"]["spawned"], FJson::parse(R"([{"name": "Rifle", "class": "TargetPoint"}])"));
}

TEST_F(PlayTraceTest, EachLineListsItsFramesEvents)
{
    const std::vector<FJson> Lines =
        Play(R"({ "fileVersion": 1, "actors": [
        { "class": "/Script/Engine.TargetPoint", "name": "Doomed" } ] })",
             3,
             [](UWorld& World, int32 Frame)
             {
                 if (Frame == 1)
                 {
                     FindPlaced<AActor>(&World, TEXT("Doomed"))->Destroy();
                     // The quotes and the line break test the escaping: a raw line break would
                     // split the trace line in two, and neither half would parse.
                     GEngine->AddOnScreenDebugMessage(-1, 5.0f, FColor::Blue, TEXT("Hello \"there\"\n"));
                     UE_LOG(LogTemp, Warning, TEXT("Something odd"));
                     UE_LOG(LogTemp, Log, TEXT("Nothing to see"));
                 }
             });
    ASSERT_EQ(Lines.size(), 4u);
    // Starting play is reported with the first frame.
    EXPECT_EQ(Lines[1]["events"]["spawned"].size(), 4u);
    const FJson& Events = Lines[2]["events"];
    EXPECT_EQ(Events["spawned"], FJson::array());
    EXPECT_EQ(Events["destroyed"], FJson::parse(R"([{"name": "Doomed", "class": "TargetPoint"}])"));
    EXPECT_EQ(Events["messages"],
              FJson::parse(R"([{"text": "Hello \"there\"\n", "time": 5, "color": [0, 0, 255, 255]}])"));
    // The message of Log verbosity is absent from the expected list; only the warning is reported.
    EXPECT_EQ(Events["log"],
              FJson::parse(R"([{"verbosity": "Warning", "category": "LogTemp", "text": "Something odd"}])"));
    // A message is reported in the frame it appears, not while it shows.
    EXPECT_EQ(Lines[3]["events"]["messages"], FJson::array());
    EXPECT_EQ(Lines[3]["events"]["destroyed"], FJson::array());
}
