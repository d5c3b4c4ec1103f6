// Levels: what a level file places, how its values and references are set, and that every error names the file,
// the place and what was expected, leaving no world behind.
#include "Engine/BlockingBox.h"
#include "LaunchTestSupport.h"
#include "Navigation/NavigationGrid.h"

namespace
{
// A level around Body: the file version and a floor.
std::string LevelWith(const std::string& Body)
{
    // Body is one or more JSON members without a leading comma; the comma is added here, and an
    // empty Body adds none. Extents are half sizes, so the floor reaches from -20 to 0 in z and
    // its top lies at height 0. Its name, Floor, is therefore taken in each level built this way,
    // which the duplicate name case below relies on.
    return R"({ "fileVersion": 1,
                "blocks": [ { "name": "Floor", "location": [0, 0, -10], "extent": [1000, 1000, 10] } ])" +
           (Body.empty() ? std::string() : ", " + Body) + " }";
}
} // namespace

// Loads a real content file rather than text, so its numbers must be kept in step with
// EngineSample.json.
TEST_F(FLevelTest, TheEngineSampleLevelLoadsWhole)
{
    FString Error;
    // The content path has neither folder nor extension; the loader turns it into a file ending in
    // /Levels/EngineSample.json, as checked below. ASSERT stops the test here, since the rest
    // dereferences the world.
    ASSERT_TRUE(FLevelLoader::Load(TEXT("/Game/Levels/EngineSample"), Level, Error)) << TCHAR_TO_UTF8(*Error);
    UWorld* World = Level.World;
    EXPECT_EQ(Level.GameModeClass, AGameMode::StaticClass());
    EXPECT_TRUE(Level.File.EndsWith(TEXT("/Levels/EngineSample.json")));
    // Loading places the actors but does not start play; a test that needs play calls BeginPlay
    // itself.
    EXPECT_FALSE(World->HasBegunPlay());

    int32 Blocks = 0;
    for (TActorIterator<ABlockingBox> It(World); It; ++It)
    {
        ++Blocks;
        EXPECT_EQ(It->BoxComponent->Mobility, EComponentMobility::Static);
        EXPECT_TRUE(It->BoxComponent->IsRegistered());
    }
    // The number of blocks in the sample file; adding or removing one there means changing it
    // here.
    EXPECT_EQ(Blocks, 6);
    const ABlockingBox* Divider = FindPlaced<ABlockingBox>(World, TEXT("Divider"));
    ASSERT_NE(Divider, nullptr);
    // Half sizes again: around the location (0, 0, 200) the divider covers x from -20 to 20, y
    // from -800 to 800 and z from 0 to 400, so it stands on the floor.
    EXPECT_EQ(Divider->BoxComponent->GetUnscaledBoxExtent(), FVector(20.0f, 800.0f, 200.0f));
    EXPECT_EQ(Divider->GetActorLocation(), FVector(0.0f, 0.0f, 200.0f));

    // The grid is built from the blocks: the open floor is walkable, the divider is not.
    const FNavigationGrid* Grid = World->GetNavigationGrid();
    ASSERT_NE(Grid, nullptr);
    // This point is 980 units from the divider's near face at x = -20, while the origin below lies
    // within its footprint.
    EXPECT_TRUE(Grid->IsWalkable(FVector(-1000.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(Grid->IsWalkable(FVector(0.0f, 0.0f, 0.0f)));

    // The walker's AI controller possesses it as soon as it is placed.
    const ACharacter* Walker = FindPlaced<ACharacter>(World, TEXT("Walker"));
    ASSERT_NE(Walker, nullptr);
    ASSERT_NE(Walker->GetController(), nullptr);
    // Compares the exact class, so a controller of a derived class would fail too.
    EXPECT_EQ(Walker->GetController()->GetClass(), AAIController::StaticClass());
    // The link is checked from both ends: the pawn knows its controller and the controller knows
    // its pawn.
    EXPECT_EQ(Walker->GetController()->GetPawn(), Walker);
}

TEST_F(FLevelTest, ActorsTakeTheirTransformValuesAndReferencesToPlacedActors)
{
    // The guard comes first in the file and refers to two actors placed after it, so references
    // can be resolved only once all the actors exist. It lists Second before First, the reverse of
    // their placement, to show that the array keeps the order written in the property.
    UWorld* World = LoadOk(LevelWith(R"("actors": [
        { "class": "/Script/LaunchTests.LaunchTestCharacter", "name": "Guard", "location": [100, 200, 100],
          "rotation": [0, 90, 0], "scale": [2, 2, 2],
          "properties": { "Speed": 2.5, "Count": 7, "bFlag": true, "Mode": "QueryOnly", "Tag": "Sentry",
                          "Record": { "Rounds": 3 }, "PatrolPoints": ["Second", "First"] } },
        { "class": "/Script/Engine.TargetPoint", "name": "First", "location": [500, 0, 0] },
        { "class": "/Script/Engine.TargetPoint", "name": "Second", "location": [0, 500, 0] } ])"));
    ASSERT_NE(World, nullptr);
    const ALaunchTestCharacter* Guard = FindPlaced<ALaunchTestCharacter>(World, TEXT("Guard"));
    ASSERT_NE(Guard, nullptr);
    EXPECT_EQ(Guard->GetActorLocation(), FVector(100.0f, 200.0f, 100.0f));
    // Rotations are written as pitch, yaw, roll, so [0, 90, 0] is a yaw of 90 degrees. The
    // tolerance leaves room for rounding in the conversion of angles.
    EXPECT_NEAR(Guard->GetActorRotation().Yaw, 90.0f, 1.0e-3f);
    EXPECT_EQ(Guard->GetActorScale3D(), FVector(2.0f, 2.0f, 2.0f));
    // The fields start as 1, 0 and false, so a value the loader skipped would show in these three
    // checks. 2.5 has an exact float form, which makes plain equality sound.
    EXPECT_EQ(Guard->Speed, 2.5f);
    EXPECT_EQ(Guard->Count, 7);
    EXPECT_TRUE(Guard->bFlag);
    EXPECT_EQ(Guard->Mode, ECollisionEnabled::QueryOnly);
    EXPECT_EQ(Guard->Tag, FName(TEXT("Sentry")));
    // The file gives Rounds alone, so a struct value may leave out members.
    EXPECT_EQ(Guard->Record.Rounds, 3);
    // References may name actors placed later in the file.
    ASSERT_EQ(Guard->PatrolPoints.Num(), 2);
    EXPECT_EQ(Guard->PatrolPoints[0]->GetName(), TEXT("Second"));
    EXPECT_EQ(Guard->PatrolPoints[1]->GetName(), TEXT("First"));
    // No AI controller class: nothing possesses it.
    EXPECT_EQ(Guard->GetController(), nullptr);
}

// Both classes store their partner at the moment they begin play. Had possession come later than
// either BeginPlay, that side would hold null and its comparison would fail.
TEST_F(FLevelTest, APawnsAIControllerPossessesItBeforeEitherBeginsPlay)
{
    UWorld* World = LoadOk(LevelWith(R"("actors": [
        { "class": "/Script/LaunchTests.LaunchTestCharacter", "name": "Guard", "location": [0, 0, 100],
          "aiController": "/Script/LaunchTests.LaunchTestAIController" } ])"));
    ASSERT_NE(World, nullptr);
    World->BeginPlay();
    const ALaunchTestCharacter* Guard = FindPlaced<ALaunchTestCharacter>(World, TEXT("Guard"));
    ASSERT_NE(Guard, nullptr);
    const ALaunchTestAIController* Controller = Cast<ALaunchTestAIController>(Guard->GetController());
    ASSERT_NE(Controller, nullptr);
    EXPECT_EQ(Guard->ControllerAtBeginPlay, Controller);
    EXPECT_EQ(Controller->PawnAtBeginPlay, Guard);
    // The pointers above already show that both began play, so two entries mean each did so once.
    // The order between them is left open. The count depends on TearDown having emptied the log
    // after earlier tests.
    EXPECT_EQ(GetBeginPlayLog().Num(), 2);
}

// Runs each faulty level through the same fixture and checks three things: the load fails, the
// message holds the expected text, and no world or actor survives.
TEST_F(FLevelTest, EveryErrorNamesTheFileThePlaceAndWhatWasExpectedAndLeavesNothing)
{
    // Cases built with LevelWith have a valid version and floor, so the fault lies in the added
    // member; those about the version or the blocks are written out whole. Indices in messages
    // count from 0: PatrolPoints[1] of actors[1] is the second entry of the second actor, whose
    // first entry, P, is a valid reference. Values such as 1e30 and 3e38 still fit a float, whose
    // largest value is about 3.4e38, so the range check has to refuse them, not an overflow. A
    // roll of 361 is just past its limit of 360.
    const struct
    {
        std::string Level;
        // Matched as a part of the error, so a text may stop early where the rest of the wording
        // does not matter. The file name at its start is the default argument of Load.
        const TCHAR* Message;
    } Cases[] = {
        {"[]", TEXT("Levels/Test.json: expected a level")},
        {R"({ "fileVersion": 2 })", TEXT("Levels/Test.json: fileVersion: expected 1, found 2")},
        {LevelWith(R"("actorz": [])"), TEXT("Levels/Test.json: actorz: unknown member")},
        {LevelWith(R"("gameMode": "/Script/Engine.Actor")"), TEXT("Levels/Test.json: gameMode: expected a game mode")},
        {LevelWith(R"("navigation": { "cellSize": 0 })"), TEXT("Levels/Test.json: navigation.cellSize: expected")},
        {R"({ "fileVersion": 1, "blocks": [ { "location": [0, 0, 0] } ] })",
         TEXT("Levels/Test.json: blocks[0].extent: expected [x, y, z] (three numbers from -1000000 to 1000000, world "
              "units), found nothing")},
        {R"({ "fileVersion": 1, "blocks": [ { "extent": [1e30, 1, 1] } ] })",
         TEXT("Levels/Test.json: blocks[0].extent: expected [x, y, z] (three numbers from -1000000 to 1000000, world "
              "units), found [1e+30,1,1]")},
        {R"({ "fileVersion": 1, "blocks": [ { "extent": [1, 1, 1], "location": [0, 2000000, 0] } ] })",
         TEXT("Levels/Test.json: blocks[0].location: expected [x, y, z] (three numbers from -1000000 to 1000000")},
        {R"({ "fileVersion": 1, "blocks": [ { "extent": [1, 1, 1], "rotation": [0, 0, 361] } ] })",
         TEXT("Levels/Test.json: blocks[0].rotation: expected [pitch, yaw, roll] (three numbers from -360 to 360")},
        {LevelWith(R"("actors": [ { "class": "/Script/Engine.TargetPoint", "name": "P", "location": [3e38, 0, 0] } ])"),
         TEXT("Levels/Test.json: actors[0].location: expected [x, y, z] (three numbers from -1000000 to 1000000, "
              "world units), found [3e+38,0,0]")},
        {LevelWith(R"("actors": [ { "class": "/Script/Engine.TargetPoint", "name": "P", "scale": [1e30, 1, 1] } ])"),
         TEXT("Levels/Test.json: actors[0].scale: expected [x, y, z] (three numbers from -1000 to 1000, a scale "
              "along each axis), found [1e+30,1,1]")},
        {LevelWith(R"("actors": [ { "class": "/Script/Engine.TargetPoint", "name": "P", "rotation": [-1e9, 0, 0] } ])"),
         TEXT("Levels/Test.json: actors[0].rotation: expected [pitch, yaw, roll] (three numbers from -360 to 360")},
        {LevelWith(R"("navigation": { "agentRadius": 1e12 })"),
         TEXT("Levels/Test.json: navigation.agentRadius: expected a number from -1000000 to 1000000, found "
              "1000000000000.0")},
        {R"({ "fileVersion": 1, "blocks": [ { "extent": [0, 1, 1] } ] })",
         TEXT("Levels/Test.json: blocks[0].extent: expected half-extents")},
        {LevelWith(R"("actors": [ { "class": "/Script/Engine.Nothing", "name": "A" } ])"),
         TEXT("Levels/Test.json: actors[0].class: expected an actor class")},
        {LevelWith(R"("actors": [ { "class": "/Script/AIModule.AIController", "name": "A" } ])"),
         TEXT("Levels/Test.json: actors[0].class: /Script/AIModule.AIController cannot be placed in a level")},
        {LevelWith(R"("actors": [ { "class": "/Script/Engine.TargetPoint" } ])"),
         TEXT("Levels/Test.json: actors[0].name: expected a string, found nothing")},
        {LevelWith(R"("actors": [ { "class": "/Script/Engine.TargetPoint", "name": "a/b" } ])"),
         TEXT("Levels/Test.json: actors[0].name: expected a name of letters, digits, _ and -")},
        {LevelWith(R"("actors": [ { "class": "/Script/Engine.TargetPoint", "name": "Floor" } ])"),
         TEXT("Levels/Test.json: actors[0].name: the name Floor is already used by blocks[0]")},
        {LevelWith(R"("actors": [ { "class": "/Script/Engine.TargetPoint", "name": "P", "location": [1, 2] } ])"),
         TEXT("Levels/Test.json: actors[0].location: expected [x, y, z]")},
        {LevelWith(R"("actors": [ { "class": "/Script/Engine.TargetPoint", "name": "P", "rotation": "north" } ])"),
         TEXT("Levels/Test.json: actors[0].rotation: expected [pitch, yaw, roll]")},
        {LevelWith(R"("actors": [ { "class": "/Script/Engine.TargetPoint", "name": "P" },
                                  { "class": "/Script/LaunchTests.LaunchTestCharacter", "name": "G",
                                    "properties": { "PatrolPoints": ["P", "Nowhere"] } } ])"),
         TEXT("Levels/Test.json: actors[1].properties.PatrolPoints[1]: expected a TargetPoint: there is no placed "
              "actor named Nowhere")},
        {LevelWith(R"("actors": [ { "class": "/Script/LaunchTests.LaunchTestCharacter", "name": "G",
                                    "properties": { "PatrolPoints": ["Floor"] } } ])"),
         TEXT("Levels/Test.json: actors[0].properties.PatrolPoints[0]: expected a TargetPoint: Floor is a "
              "BlockingBox")},
        {LevelWith(R"("actors": [ { "class": "/Script/LaunchTests.LaunchTestCharacter", "name": "G",
                                    "properties": { "Speed": "fast" } } ])"),
         TEXT("Levels/Test.json: actors[0].properties.Speed: expected")},
        {LevelWith(R"("actors": [ { "class": "/Script/LaunchTests.LaunchTestCharacter", "name": "G",
                                    "properties": { "Sped": 1 } } ])"),
         TEXT("Levels/Test.json: actors[0].properties.Sped: unknown property")},
        {LevelWith(R"("actors": [ { "class": "/Script/Engine.TargetPoint", "name": "P",
                                    "aiController": "/Script/AIModule.AIController" } ])"),
         TEXT("Levels/Test.json: actors[0].aiController: only pawns are possessed by an AI controller")},
        {LevelWith(R"("actors": [ { "class": "/Script/LaunchTests.LaunchTestCharacter", "name": "G",
                                    "aiController": "/Script/Engine.Actor" } ])"),
         TEXT("Levels/Test.json: actors[0].aiController: expected a controller class")},
    };
    // The checks are EXPECTs, so one failing case does not hide those after it; the level text is
    // printed to tell which case it was.
    for (const auto& Case : Cases)
    {
        FString Error;
        EXPECT_FALSE(Load(Case.Level, Error)) << Case.Level;
        EXPECT_TRUE(Error.Contains(Case.Message))
            << TCHAR_TO_UTF8(*Error) << "\n  expected: " << TCHAR_TO_UTF8(Case.Message);
        // Level is shared by all the cases, so a world left in it would carry over into the next
        // load.
        EXPECT_EQ(Level.World, nullptr);
        // Counting skips objects marked as destroyed but not ones that are merely unreachable, so
        // those are collected first.
        CollectGarbage();
        // Nothing of the failed load is left: no world, no actors.
        EXPECT_EQ(CountLiveObjects(ABlockingBox::StaticClass()), 0) << Case.Level;
        // Matters for the cases that place a LaunchTestCharacter and fail on its properties or its
        // controller.
        EXPECT_EQ(CountLiveObjects(ALaunchTestCharacter::StaticClass()), 0) << Case.Level;
        // Counts worlds in the whole process, so this also needs earlier tests to have destroyed
        // theirs and nothing else to hold one.
        EXPECT_EQ(CountLiveObjects(UWorld::StaticClass()), 0) << Case.Level;
    }
}

// Covers failures that come before any level content is looked at: a missing file, a malformed
// path and text that does not parse.
TEST_F(FLevelTest, LevelFilesThatCannotBeReadNameTheFile)
{
    FTempFolder Folder("levels");
    // The object breaks off after a comma, so the parser reaches the end of the text while
    // expecting another member. Folder has to outlive the loop below, because its destructor
    // deletes this file.
    const std::string Broken = Folder.Write("Broken.json", "{ \"fileVersion\": 1, ").string();
    const FString BrokenName = FString::FromUtf8(Broken);
    // The first case shows the .json extension being added to a content path. The second is
    // refused for the form of its path, because of the "..", and not reported as missing. The
    // third passes a file system path directly, and the error must repeat it in full before the
    // reason.
    const struct
    {
        FString Level;
        FString Message;
    } Cases[] = {
        {TEXT("/Game/Levels/Missing"), TEXT("/Levels/Missing.json: no such file")},
        {TEXT("/Game/../Levels/EngineSample"), TEXT("is not a valid content path")},
        {BrokenName, BrokenName + TEXT(": not valid JSON")},
    };
    for (const auto& Case : Cases)
    {
        FString Error;
        EXPECT_FALSE(FLevelLoader::Load(Case.Level, Level, Error));
        EXPECT_TRUE(Error.Contains(Case.Message)) << TCHAR_TO_UTF8(*Error);
        // A load that fails this early must also leave the fixture without a world.
        EXPECT_EQ(Level.World, nullptr);
    }
}
