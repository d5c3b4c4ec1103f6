/*
 * Reads input scripts from JSON, makes random ones from a seed, and plays either kind back into a
 * player controller. A load goes through ReadScript and ReadEvent into a temporary list, which
 * replaces the script's events once the whole text has proved valid. Both loaded and random events
 * are kept in frame order, and FindEndFrame and FeedFrame depend on that order. The script player
 * hands its FeedFrame to the controller as input source and keeps a cursor into the events plus
 * the axis spans still running. The cursor moves forward, so Reset is needed before a script is
 * played again from its start.
 */
#include "GameFramework/InputScript.h"

#include "GameFramework/InputJson.h"
#include "GameFramework/InputKeys.h"
#include "GameFramework/InputSettings.h"
#include "Math/RandomStream.h"

#include <algorithm>
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"

namespace
{
// Reads one event; Place is "events[<index>]".
bool ReadEvent(const FJson& Json, const FString& File, const FString& Place, FInputScriptEvent& OutEvent,
               FString& OutError)
{
    // Field empty: the event as a whole.
    auto Fail = [&](const FString& Field, const FString& What, const FJson* Found)
    {
        // A Field of "value" in events[3] gives the place "events[3].value". Returning false lets
        // each check end with a single return of Fail.
        OutError = InputJson::Expected(File, Field.IsEmpty() ? Place : Place + TEXT(".") + Field, What, Found);
        return false;
    };
    if (!Json.is_object())
    {
        return Fail(FString(), TEXT("an event object"), &Json);
    }
    if (!InputJson::CheckFields(Json, File, Place, {"frame", "press", "release", "axis", "value", "frames"}, OutError))
    {
        return false;
    }
    // Presence is tested before the lookup because indexing a const JSON object by a key it lacks
    // is not allowed.
    if (!Json.contains("frame"))
    {
        return Fail(TEXT("frame"), TEXT("the frame number of the event"), nullptr);
    }
    if (!InputJson::ReadInteger(Json["frame"], 0, FInputScript::MaxFrame, OutEvent.Frame))
    {
        return Fail(TEXT("frame"), TEXT("a whole number from 0 to 2147483647"), &Json["frame"]);
    }
    // Counts the kinds as 0 or 1 each: an event with "press" and "axis" gives 2 and one without a
    // kind gives 0, and both are refused.
    const int32 NumKinds = static_cast<int32>(Json.contains("press")) + static_cast<int32>(Json.contains("release")) +
                           static_cast<int32>(Json.contains("axis"));
    if (NumKinds != 1)
    {
        return Fail(FString(), TEXT("exactly one of \"press\", \"release\" and \"axis\""), nullptr);
    }
    // The count above was exactly 1, so when neither "press" nor "release" is there, it must be
    // "axis".
    const char* KindField = Json.contains("press") ? "press" : Json.contains("release") ? "release" : "axis";
    const FString KindName = FString::FromUtf8(KindField);
    OutEvent.Kind = Json.contains("press")     ? FInputScriptEvent::EKind::Press
                    : Json.contains("release") ? FInputScriptEvent::EKind::Release
                                               : FInputScriptEvent::EKind::Axis;
    const bool bAxis = OutEvent.Kind == FInputScriptEvent::EKind::Axis;
    const FJson& Key = Json[KindField];
    // A value that is not a string skips get, which would throw, and ends in the same error as an
    // unknown key name.
    OutEvent.KeyIndex =
        Key.is_string() ? FInputKeys::Find(FString::FromUtf8(Key.get<std::string>())) : FInputKeys::InvalidIndex;
    if (OutEvent.KeyIndex == FInputKeys::InvalidIndex)
    {
        return Fail(KindName, TEXT("a key name (docs/content/input-format.md lists them)"), &Key);
    }
    // Analog keys go with axis events and buttons with presses and releases. MouseX under "press"
    // gives true != false and is refused.
    if (FInputKeys::IsAnalog(OutEvent.KeyIndex) != bAxis)
    {
        return Fail(KindName,
                    bAxis ? TEXT("an analog key (MouseX, MouseY, ...)")
                          : TEXT("a button key (an analog key takes "
                                 "\"axis\" events)"),
                    &Key);
    }
    if (!bAxis)
    {
        // Fields that have no meaning for a button are an error instead of being ignored, so a
        // mistyped event does not load with another effect than its text suggests.
        if (Json.contains("value") || Json.contains("frames"))
        {
            return Fail(Json.contains("value") ? TEXT("value") : TEXT("frames"),
                        TEXT("no \"value\" or \"frames\" on a press or release"), nullptr);
        }
        return true;
    }
    if (!Json.contains("value"))
    {
        return Fail(TEXT("value"), TEXT("the axis value"), nullptr);
    }
    // ReadFloat has to come first: the range test looks at the value it has just stored.
    if (!InputJson::ReadFloat(Json["value"], OutEvent.Value) || FMath::Abs(OutEvent.Value) > FInputScript::MaxAxisValue)
    {
        return Fail(TEXT("value"), TEXT("a finite number from -1000000 to 1000000"), &Json["value"]);
    }
    // Without "frames" the axis value lasts for a single frame; a given count overwrites this
    // default.
    OutEvent.NumFrames = 1;
    if (Json.contains("frames") &&
        !InputJson::ReadInteger(Json["frames"], 1, FInputScript::MaxFrame, OutEvent.NumFrames))
    {
        return Fail(TEXT("frames"), TEXT("a whole number of frames from 1 to 2147483647"), &Json["frames"]);
    }
    return true;
}

// On failure OutEvents keeps the events read before the bad one, so the caller must pass a list it
// can throw away.
bool ReadScript(const FJson& Json, const FString& File, TArray<FInputScriptEvent>& OutEvents, FString& OutError)
{
    if (!InputJson::CheckTopLevel(Json, File, {"version", "events"}, OutError))
    {
        return false;
    }
    if (!Json.contains("events") || !Json["events"].is_array())
    {
        OutError = InputJson::Expected(File, TEXT("events"), TEXT("an array of events"),
                                       Json.contains("events") ? &Json["events"] : nullptr);
        return false;
    }
    // Each accepted event is added to OutEvents, which was empty at the start, so Index - 1 in the
    // message below is the position of the last accepted event.
    int32 Index = 0;
    for (const FJson& EventJson : Json["events"])
    {
        const FString Place = FString::Printf(TEXT("events[%d]"), Index);
        FInputScriptEvent Event;
        if (!ReadEvent(EventJson, File, Place, Event, OutError))
        {
            return false;
        }
        // Equal frames are allowed: frames 5, 5, 7 load, while 5, 4 fails at events[1].frame.
        // FeedFrame stops at the first event that is not due, so an earlier event behind a later
        // one would be sent late.
        if (!OutEvents.IsEmpty() && Event.Frame < OutEvents.Last().Frame)
        {
            OutError = InputJson::Expected(
                File, Place + TEXT(".frame"),
                FString::Printf(TEXT("a frame no earlier than %lld, the frame of events[%d] (events are in frame "
                                     "order)"),
                                static_cast<long long>(OutEvents.Last().Frame), Index - 1),
                &EventJson["frame"]);
            return false;
        }
        OutEvents.Add(Event);
        ++Index;
    }
    return true;
}

// The first frame after every event and span, a span ending early where a later event of its key starts.
int64 FindEndFrame(const TArray<FInputScriptEvent>& Events)
{
    // The end of the latest span of each key, indexed by key. An entry of 0 stands for a key
    // without a span so far and cannot raise End.
    TArray<int64> SpanEnds;
    SpanEnds.SetNum(FInputKeys::Num());
    int64 End = 0;
    for (const FInputScriptEvent& Event : Events)
    {
        if (Event.Kind != FInputScriptEvent::EKind::Axis)
        {
            // A press or release takes up just its own frame, so the script ends one frame after
            // it at the earliest.
            End = FMath::Max(End, Event.Frame + 1);
            continue;
        }
        // Events are in frame order, so the span before this one of the key stops here at the latest.
        int64& SpanEnd = SpanEnds[Event.KeyIndex];
        // With MouseX at frame 10 for 100 frames and again at frame 20 for 5, the first span
        // counts up to min(110, 20) = 20 and the second up to 25. The result is 25, not 110.
        End = FMath::Max(End, FMath::Min(SpanEnd, Event.Frame));
        SpanEnd = Event.Frame + Event.NumFrames;
    }
    // The last span of a key has no later event to cut it, so it counts at its full length.
    for (const int64 SpanEnd : SpanEnds)
    {
        End = FMath::Max(End, SpanEnd);
    }
    return End;
}

// Works on a local list so that a failed load leaves both Events and EndFrame as they were.
bool ReplaceFrom(TArray<FInputScriptEvent>& Events, int64& EndFrame, const FJson& Json, const FString& File,
                 FString& OutError)
{
    TArray<FInputScriptEvent> Loaded;
    if (!ReadScript(Json, File, Loaded, OutError))
    {
        return false;
    }
    // Must run before the move below, which takes the events out of Loaded.
    EndFrame = FindEndFrame(Loaded);
    Events = std::move(Loaded);
    return true;
}
} // namespace

// ----------------------------------------------------------------------------------------------------------------
// FInputScript

bool FInputScript::LoadFromFile(const FString& File, FString& OutError)
{
    FJson Json;
    // The && stops at a failed read, so the current events are replaced after both the file and
    // its contents were accepted.
    return InputJson::ReadFile(File, Json, OutError) && ReplaceFrom(Events, EndFrame, Json, File, OutError);
}

bool FInputScript::LoadFromText(const std::string& Text, const FString& File, FString& OutError)
{
    FJson Json;
    // Joins the path of LoadFromFile after parsing, so text and files are held to the same rules.
    return FContentValues::ParseJson(Text, File, Json, OutError) && ReplaceFrom(Events, EndFrame, Json, File, OutError);
}

// Builds the events key by key, each with its own random stream, then sorts them into one list.
// The same seed, length and mappings give the same script, so the order of the keys and of the
// random draws is part of the result.
FInputScript FInputScript::MakeRandom(uint64 Seed, int64 NumFrames, const FInputSettings& Mappings)
{
    // The keys in a fixed order: those of the mappings as they are listed, then the mouse axes.
    TArray<int32> Keys;
    auto AddKey = [&Keys](FName Key)
    {
        const int32 Index = FInputKeys::Find(Key);
        // A key mapped to both an axis and an action is listed once. Two timelines for one button
        // would mix their presses and releases. Names that are no known key are left out.
        if (Index != FInputKeys::InvalidIndex && !Keys.Contains(Index))
        {
            Keys.Add(Index);
        }
    };
    for (const FInputAxisKeyMapping& Mapping : Mappings.AxisMappings)
    {
        AddKey(Mapping.Key);
    }
    for (const FInputActionKeyMapping& Mapping : Mappings.ActionMappings)
    {
        AddKey(Mapping.Key);
    }
    AddKey(FName(TEXT("MouseX")));
    AddKey(FName(TEXT("MouseY")));

    // Each key's own timeline from its own stream, so adding a key to the mappings leaves the others' as they were.
    FInputScript Script;
    // A negative length becomes 0, for which the loops below add no events.
    const int64 End = FMath::Clamp<int64>(NumFrames, 0, MaxFrame);
    for (int32 KeyNumber = 0; KeyNumber < Keys.Num(); ++KeyNumber)
    {
        const int32 Key = Keys[KeyNumber];
        // The multiplication may wrap around, which is well defined for unsigned values. With a
        // Seed of 0 the keys get the streams 1, 2, 3 and so on.
        FRandomStream Stream(Seed * 0x100000001b3ull + static_cast<uint64>(KeyNumber) + 1);
        int64 Frame = Stream.RandRange(0, 120);
        bool bHeld = false;
        while (Frame < End)
        {
            FInputScriptEvent Event;
            Event.Frame = Frame;
            Event.KeyIndex = Key;
            if (FInputKeys::IsAnalog(Key))
            {
                Event.Kind = FInputScriptEvent::EKind::Axis;
                Event.Value = Stream.FRandRange(-10.0f, 10.0f);
                // The span is cut at the end of the script: with End 100 and Frame 90, a drawn
                // length of 25 becomes 10. Frame < End holds here, so at least one frame remains.
                Event.NumFrames = FMath::Min<int64>(Stream.RandRange(1, 30), End - Frame);
                // The next span starts at the end of this one or later, so the random spans of a
                // key do not overlap.
                Frame += Event.NumFrames + Stream.RandRange(0, 60);
            }
            else
            {
                // Press and release alternate, starting with a press. A key still down when Frame
                // reaches End gets no release.
                Event.Kind = bHeld ? FInputScriptEvent::EKind::Release : FInputScriptEvent::EKind::Press;
                // Uses bHeld before it flips: after a press the key stays down for 1 to 120
                // frames, after a release it rests for 1 to 240. The step is at least 1, so the
                // loop ends.
                Frame += bHeld ? Stream.RandRange(1, 240) : Stream.RandRange(1, 120);
                bHeld = !bHeld;
            }
            Script.Events.Add(Event);
        }
    }
    // In frame order; events of one frame in the order of their keys.
    std::stable_sort(Script.Events.begin(), Script.Events.end(),
                     [](const FInputScriptEvent& A, const FInputScriptEvent& B) { return A.Frame < B.Frame; });
    // Quiet frames at the end still belong to the script: for 600 frames with the last event at
    // 550, the end is 600.
    Script.EndFrame = FMath::Max(End, FindEndFrame(Script.Events));
    return Script;
}

// ----------------------------------------------------------------------------------------------------------------
// FInputScriptPlayer

FInputScriptPlayer::~FInputScriptPlayer()
{
    // The controller holds a raw binding to this object, which must be gone before the object is.
    Detach();
}

// Gives up the former controller first, so one player feeds one controller at a time. A null
// Player just detaches. The playback position is kept.
void FInputScriptPlayer::Attach(APlayerController* Player)
{
    Detach();
    if (Player)
    {
        AttachedPlayer = Player;
        // The binding stores the plain address of this object, so the object must stay where it is
        // while attached.
        Player->SetInputSource(FPlayerInputSource::CreateRaw(this, &FInputScriptPlayer::FeedFrame));
    }
}

void FInputScriptPlayer::Detach()
{
    if (APlayerController* Player = AttachedPlayer.Get())
    {
        // An empty source leaves the controller nothing to execute in TickPlayerInput.
        Player->SetInputSource(FPlayerInputSource());
    }
    AttachedPlayer.Reset();
}

// Also needed when Script is replaced, since NextEvent and the spans refer to the events of the
// old one.
void FInputScriptPlayer::Reset()
{
    NextEvent = 0;
    ActiveSpans.Reset();
}

void FInputScriptPlayer::FeedFrame(FPlayerInput& PlayerInput, int64 Frame)
{
    const TArray<FInputScriptEvent>& Events = Script.GetEvents();
    // Taking events up to and including Frame catches up on skipped frames: if the first call is
    // for frame 10, the events of frames 0 to 10 are sent in their order.
    for (; NextEvent < Events.Num() && Events[NextEvent].Frame <= Frame; ++NextEvent)
    {
        const FInputScriptEvent& Event = Events[NextEvent];
        switch (Event.Kind)
        {
            case FInputScriptEvent::EKind::Press:
                PlayerInput.InputKeyIndex(Event.KeyIndex, IE_Pressed);
                break;
            case FInputScriptEvent::EKind::Release:
                PlayerInput.InputKeyIndex(Event.KeyIndex, IE_Released);
                break;
            case FInputScriptEvent::EKind::Axis:
            {
                // A new axis event of a key ends the span still running for it, which keeps at
                // most one span per key. FindEndFrame cuts spans by the same rule.
                ActiveSpans.RemoveAll([&Event](const FActiveSpan& Span) { return Span.KeyIndex == Event.KeyIndex; });
                // The end counts from the event's own frame, not from the current one, so an event
                // taken late does not last longer than the script says.
                ActiveSpans.Add(FActiveSpan{Event.KeyIndex, Event.Value, Event.Frame + Event.NumFrames});
                break;
            }
        }
    }
    // The end is exclusive: an event at frame 10 for 3 frames is fed at 10, 11 and 12 and dropped
    // at 13. Dropping after the loop above also removes spans that were over before they were
    // reached.
    ActiveSpans.RemoveAll([Frame](const FActiveSpan& Span) { return Span.EndFrame <= Frame; });
    for (const FActiveSpan& Span : ActiveSpans)
    {
        // An axis value is sent again in each frame of its span, whereas a press or release is
        // sent once.
        PlayerInput.InputAxisIndex(Span.KeyIndex, Span.Value);
    }
}
