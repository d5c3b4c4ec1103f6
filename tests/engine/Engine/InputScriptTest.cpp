// Input scripts: loading with errors that name the file and the place, playback through the player controller,
// and the same run from the same script.
#include "FrameworkTestWorld.h"

#include <filesystem>
#include <fstream>

namespace
{
// A script of the given events (JSON objects, comma-separated).
std::string Script(const std::string& Events)
{
    // Supplies the version and the events array, so a case shows only its events. Cases about the
    // outer object itself are written out in full instead.
    return R"({"version": 1, "events": [)" + Events + "]}";
}
} // namespace

// Each case breaks one rule of the format and expects a message that leads to the spot: the file,
// then the event by its index from 0, then the field, then what was expected and, in many cases,
// what was found.
TEST(InputScriptLoadTest, BadScriptsNameTheFileTheEventTheFieldAndWhatWasExpected)
{
    const struct
    {
        // The large numbers fail at different stages. 1e39 does not fit a float, 3e38 does but
        // lies past the limit of 1000000, and 1e999 does not fit a double either, so it is refused
        // as JSON before any event is looked at.
        std::string Text;
        const TCHAR* Message;
    } Cases[] = {
        {R"({"events": []})", TEXT("Script.json: version: expected 1")},
        {R"({"version": 1})", TEXT("Script.json: events: expected an array of events")},
        {R"({"version": 1, "events": [], "frames": 10})", TEXT("Script.json: frames: expected only the fields")},
        {Script(R"(5)"), TEXT("Script.json: events[0]: expected an event object, found 5")},
        {Script(R"({"press": "W"})"), TEXT("Script.json: events[0].frame: expected the frame number of the event")},
        {Script(R"({"frame": 0, "press": "W"}, {"frame": -3, "press": "S"})"),
         TEXT("Script.json: events[1].frame: expected a whole number from 0 to 2147483647, found -3")},
        {Script(R"({"frame": 1.5, "press": "W"})"),
         TEXT("Script.json: events[0].frame: expected a whole number from 0 to 2147483647, found 1.5")},
        {Script(R"({"frame": 200, "press": "W"}, {"frame": 120, "release": "W"})"),
         TEXT("Script.json: events[1].frame: expected a frame no earlier than 200, the frame of events[0] (events "
              "are in frame order), found 120")},
        {Script(R"({"frame": 0, "press": "Q1"})"),
         TEXT("Script.json: events[0].press: expected a key name (docs/content/input-format.md lists them), found "
              "\"Q1\"")},
        {Script(R"({"frame": 0, "release": "MouseX"})"),
         TEXT("Script.json: events[0].release: expected a button key (an analog key takes \"axis\" events), found "
              "\"MouseX\"")},
        {Script(R"({"frame": 0, "axis": "W", "value": 1})"),
         TEXT("Script.json: events[0].axis: expected an analog key (MouseX, MouseY, ...), found \"W\"")},
        {Script(R"({"frame": 0, "axis": "MouseX", "value": 1e39})"),
         TEXT("Script.json: events[0].value: expected a finite number from -1000000 to 1000000, found 1e+39")},
        {Script(R"({"frame": 0, "axis": "MouseX", "value": 3e38})"),
         TEXT("Script.json: events[0].value: expected a finite number from -1000000 to 1000000, found 3e+38")},
        {Script(R"({"frame": 0, "axis": "MouseX", "value": 1e999})"),
         TEXT("Script.json: not valid content JSON: the number 1e999 at line 1, column ")},
        {Script(R"({"frame": 0, "axis": "MouseY", "value": -1000001})"),
         TEXT("Script.json: events[0].value: expected a finite number from -1000000 to 1000000, found -1000001")},
        {Script(R"({"frame": 0, "axis": "MouseX", "value": "2"})"),
         TEXT("Script.json: events[0].value: expected a finite number from -1000000 to 1000000, found \"2\"")},
        {Script(R"({"frame": 0, "axis": "MouseX"})"), TEXT("Script.json: events[0].value: expected the axis value")},
        {Script(R"({"frame": 0, "axis": "MouseX", "value": 1, "frames": 0})"),
         TEXT("Script.json: events[0].frames: expected a whole number of frames from 1 to 2147483647, found 0")},
        {Script(R"({"frame": 0, "press": "W", "release": "W"})"),
         TEXT("Script.json: events[0]: expected exactly one of \"press\", \"release\" and \"axis\"")},
        {Script(R"({"frame": 0, "press": "W", "value": 1})"),
         TEXT("Script.json: events[0].value: expected no \"value\" or \"frames\" on a press or release")},
        {Script(R"({"frame": 0, "pres": "W"})"), TEXT("Script.json: events[0].pres: expected only the fields")},
        {R"({"version": 1, "events": [{"frame": 0,)", TEXT("Script.json: not valid JSON")},
    };
    for (const auto& Case : Cases)
    {
        FInputScript Loaded;
        FString Error;
        // Loads a good script first, so that the failed load has something it could wrongly
        // overwrite. The file name differs too, so a message left from this load could not match.
        ASSERT_TRUE(Loaded.LoadFromText(Script(R"({"frame": 3, "press": "W"})"), TEXT("Kept.json"), Error));
        EXPECT_FALSE(Loaded.LoadFromText(Case.Text, TEXT("Script.json"), Error)) << Case.Text;
        // Only the start is compared, as some expected texts stop before a list of fields or a
        // column number.
        EXPECT_TRUE(Error.StartsWith(Case.Message)) << Error.ToUtf8();
        // A failed load keeps what the script had.
        ASSERT_EQ(Loaded.GetEvents().Num(), 1);
        EXPECT_EQ(Loaded.GetEvents()[0].Frame, 3);
    }
}

TEST(InputScriptLoadTest, FilesAreReadAndMissingFilesNamed)
{
    const std::filesystem::path Path = std::filesystem::temp_directory_path() / "trelk_input_script_test.json";
    {
        // The inner block closes the stream, which writes the text to disk before the script is
        // loaded from the same path.
        std::ofstream File(Path);
        File << Script(R"({"frame": 0, "press": "W"}, {"frame": 0, "axis": "MouseY", "value": -1.5, "frames": 20},
                          {"frame": 30, "release": "W"})");
    }
    FInputScript Loaded;
    FString Error;
    ASSERT_TRUE(Loaded.LoadFromFile(FString::FromUtf8(Path.string()), Error)) << Error.ToUtf8();
    const TArray<FInputScriptEvent>& Events = Loaded.GetEvents();
    // Stops the test here if the count is wrong, since the lines below index the array.
    ASSERT_EQ(Events.Num(), 3);
    EXPECT_EQ(Events[0].Kind, FInputScriptEvent::EKind::Press);
    EXPECT_EQ(FInputKeys::GetName(Events[0].KeyIndex), FName(TEXT("W")));
    EXPECT_EQ(Events[1].Kind, FInputScriptEvent::EKind::Axis);
    EXPECT_EQ(FInputKeys::GetName(Events[1].KeyIndex), FName(TEXT("MouseY")));
    // The comparison can be exact because -1.5 has an exact float value.
    EXPECT_EQ(Events[1].Value, -1.5f);
    EXPECT_EQ(Events[1].NumFrames, 20);
    EXPECT_EQ(Events[2].Kind, FInputScriptEvent::EKind::Release);
    EXPECT_EQ(Events[2].Frame, 30);
    // The end frame is one past the last frame on which something happens. The axis runs over
    // frames 0 to 19 and the release falls on frame 30, so the end is 31.
    EXPECT_EQ(Loaded.GetEndFrame(), 31);
    std::filesystem::remove(Path);

    EXPECT_FALSE(Loaded.LoadFromFile(TEXT("no/such/Script.json"), Error));
    // The path appears as it was given, and the whole message is compared.
    EXPECT_EQ(Error, FString(TEXT("no/such/Script.json: cannot be opened")));
}

// Drives the script player by hand with chosen frame numbers, without a world, to see what happens
// when the caller skips frames.
TEST(InputScriptPlayerTest, FramesPassedOverAreFedWithTheNextAndSpansOnlyWhereTheyStillRun)
{
    FInputScript Loaded;
    FString Error;
    ASSERT_TRUE(Loaded.LoadFromText(Script(R"({"frame": 1, "press": "W"}, {"frame": 1, "axis": "MouseX", "value": 2,
                                               "frames": 3}, {"frame": 2, "press": "S"}, {"frame": 2, "release": "W"},
                                               {"frame": 6, "axis": "MouseX", "value": 1})"),
                                    TEXT("Script.json"), Error))
        << Error.ToUtf8();
    FInputScriptPlayer Player(Loaded);
    FPlayerInput Input;
    // Frame 0 comes before the first event, so nothing may change yet.
    Player.FeedFrame(Input, 0);
    EXPECT_FALSE(Input.IsPressed(FName(TEXT("W"))));
    EXPECT_EQ(Input.GetAnalogValue(FName(TEXT("MouseX"))), 0.0f);
    // Frames 1 and 2 come together: W went down and up again, S is down, and the span of frames 1 to 3 runs.
    Player.FeedFrame(Input, 3);
    EXPECT_FALSE(Input.IsPressed(FName(TEXT("W"))));
    EXPECT_TRUE(Input.IsPressed(FName(TEXT("S"))));
    // The value is 2, not 6: the axis span counts once for the frame being fed, not once for each
    // frame passed over.
    EXPECT_EQ(Input.GetAnalogValue(FName(TEXT("MouseX"))), 2.0f);
    // Ends the input frame with an empty stack, which uses up the analog value. Without it the 2
    // from frame 3 would still be there, and the next check could not tell whether the span had
    // been fed again.
    Input.ProcessInputStack(TArray<UInputComponent*>(), false);
    Player.FeedFrame(Input, 4);
    EXPECT_EQ(Input.GetAnalogValue(FName(TEXT("MouseX"))), 0.0f);
    // The last event is on frame 6 and lasts one frame, so frame 6 still has to be played and 7 is
    // the first with nothing left.
    EXPECT_FALSE(Player.IsFinished(6));
    EXPECT_TRUE(Player.IsFinished(7));
}

using InputScriptTest = FPlayedWorldTest;

// Plays a script through a real controller and checks, frame by frame, both the calls that reach
// the character and the view it turns.
TEST_F(InputScriptTest, AScriptDrivesThePlayerFrameByFrame)
{
    // Starting at yaw 0 lets the table below show the turning alone.
    StartPlay(FVector::ZeroVector, 0.0f);
    FInputScript Loaded;
    FString Error;
    // A later MouseX event replaces the earlier span from its frame on.
    ASSERT_TRUE(Loaded.LoadFromText(Script(R"({"frame": 0, "press": "W"},
                                               {"frame": 1, "axis": "MouseX", "value": 2, "frames": 10},
                                               {"frame": 2, "press": "LeftMouseButton"},
                                               {"frame": 3, "release": "W"}, {"frame": 3, "release": "LeftMouseButton"},
                                               {"frame": 3, "axis": "MouseX", "value": -1})"),
                                    TEXT("Script.json"), Error))
        << Error.ToUtf8();
    // The first MouseX span is cut short at frame 3, where the last event ends a frame later.
    EXPECT_EQ(Loaded.GetEndFrame(), 4);
    FInputScriptPlayer ScriptPlayer(Loaded);
    // From here on the script is fed as part of the controller's own frame. The loop below only
    // steps the world and sends no input itself.
    ScriptPlayer.Attach(Player);
    const struct
    {
        TArray<FString> Log;
        // The yaw after the frame, at 2.5 degrees per unit of MouseX: two frames of 2 give 5 and
        // then 10, the -1 on frame 3 takes it back to 7.5, and frame 4 has no mouse input. If the
        // first span still ran on frame 3 or 4, the yaw would differ.
        float Yaw;
    } Frames[] = {
        {{TEXT("MoveForward 1")}, 0.0f},
        {{TEXT("MoveForward 1")}, 5.0f},
        {{TEXT("MoveForward 1"), TEXT("Fire pressed")}, 10.0f},
        {{TEXT("MoveForward 0"), TEXT("Fire released")}, 7.5f},
        {{TEXT("MoveForward 0")}, 7.5f},
    };
    int32 Frame = 0;
    for (const auto& Expected : Frames)
    {
        // Read before the step, when it names the frame about to be played. Starting play must not
        // use up a frame, or the script's frame 0 would be missed.
        EXPECT_EQ(Player->GetInputFrameNumber(), Frame);
        Step();
        EXPECT_EQ(TakeLog(), Expected.Log) << "frame " << Frame;
        EXPECT_NEAR(Player->GetControlRotation().Yaw, Expected.Yaw, 1.0e-4f) << "frame " << Frame;
        ++Frame;
    }
    // Five frames were played, so the number is 5, past the script's end at 4.
    EXPECT_TRUE(ScriptPlayer.IsFinished(Player->GetInputFrameNumber()));

    // Detached, the script feeds nothing more.
    ScriptPlayer.Detach();
    // The controller still takes keys sent to it directly. W was released by the script, so S
    // alone gives -1.
    Player->PlayerInput.InputKey(FName(TEXT("S")), IE_Pressed);
    Step();
    EXPECT_EQ(TakeLog(), TArray<FString>({TEXT("MoveForward -1")}));
}

TEST_F(InputScriptTest, TheSameScriptGivesTheSameRun)
{
    FInputScript Loaded;
    FString Error;
    // The mouse values are fractions so that rounding builds up over many frames, where a
    // difference between runs would show. The yaw gains 25 times 4.25 degrees from 45 and ends at
    // 151.25; the pitch moves 40 times 0.75 degrees down to -30, clear of its limit.
    ASSERT_TRUE(Loaded.LoadFromText(Script(R"({"frame": 0, "press": "W"}, {"frame": 5, "press": "D"},
                                               {"frame": 10, "axis": "MouseX", "value": 1.7, "frames": 25},
                                               {"frame": 12, "axis": "MouseY", "value": -0.3, "frames": 40},
                                               {"frame": 20, "press": "LeftMouseButton"},
                                               {"frame": 40, "release": "LeftMouseButton"},
                                               {"frame": 50, "release": "W"}, {"frame": 55, "press": "SpaceBar"})"),
                                    TEXT("Script.json"), Error))
        << Error.ToUtf8();
    // Plays the script in a fresh world and writes down what happened each frame.
    auto Run = [&Loaded]()
    {
        // Each run has its own world, apart from the one the fixture made, so nothing carries over
        // from the first run to the second.
        UWorld* RunWorld = UWorld::CreateWorld();
        FActorSpawnParameters Parameters;
        Parameters.bNoCollisionFail = true;
        const FVector StartLocation(10.0f, 20.0f, 30.0f);
        const FRotator StartRotation(0.0f, 45.0f, 0.0f);
        RunWorld->SpawnActor(APlayerStart::StaticClass(), &StartLocation, &StartRotation, Parameters);
        AGameMode::StartPlayInWorld(RunWorld, ATestGameMode::StaticClass());
        APlayerController* RunPlayer = RunWorld->GetFirstPlayerController();
        AInputTestCharacter* RunCharacter = Cast<AInputTestCharacter>(RunPlayer->GetPawn());
        // Made anew for each run, so that playback starts from the first event. The loaded script
        // is shared and only read.
        FInputScriptPlayer ScriptPlayer(Loaded);
        ScriptPlayer.Attach(RunPlayer);
        TArray<FString> Trace;
        // Ends by the script rather than by a fixed count. The frame number grows with each tick,
        // which ends the loop.
        while (!ScriptPlayer.IsFinished(RunPlayer->GetInputFrameNumber()))
        {
            // A constant time step: a measured one would make the runs differ by themselves.
            RunWorld->Tick(1.0f / 60.0f);
            const FRotator Control = RunPlayer->GetControlRotation();
            const FVector Location = RunCharacter->GetActorLocation();
            // Written after the tick, so the first line carries number 1. The log is never emptied
            // here, so its size is the running total of calls, and a call that came a frame late
            // would change a line.
            Trace.Add(FString::Printf(TEXT("%lld: %d calls, view %.6f %.6f, at %.6f %.6f %.6f"),
                                      static_cast<long long>(RunPlayer->GetInputFrameNumber()), RunCharacter->Log.Num(),
                                      Control.Pitch, Control.Yaw, Location.X, Location.Y, Location.Z));
        }
        // Must come before the world is destroyed, as the character that owns the log goes with
        // it.
        Trace.Append(RunCharacter->Log);
        RunWorld->DestroyWorld();
        // Clears away the objects of this run, so the next one does not start among them.
        CollectGarbage();
        return Trace;
    };
    const TArray<FString> First = Run();
    const TArray<FString> Second = Run();
    // 56 frames, then 56 axis calls and the presses and releases of Fire and Jump.
    EXPECT_EQ(First.Num(), 56 + 56 + 3);
    EXPECT_EQ(First, Second);
}
