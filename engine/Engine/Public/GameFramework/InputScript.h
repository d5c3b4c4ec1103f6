// Input scripts: a player's input written down by frame (docs/content/input-script-format.md): key presses and
// releases, and analog values held over spans of frames. FInputScriptPlayer feeds a script to a player controller
// frame by frame, before the frame's input is delivered; nothing else enters, so the same script on the same
// level always gives the same run.
//
// Frames are counted as the player controller counts its input frames: 0 is the first frame after play begins.
#pragma once

#include "CoreUObject.h"

#include <string>

class APlayerController;
class FPlayerInput;
class FInputSettings;

struct FInputScriptEvent
{
    enum class EKind : uint8
    {
        Press,
        Release,
        Axis,
    };

    EKind Kind = EKind::Press;
    int64 Frame = 0;
    // FInputKeys index: a button for presses and releases, an analog key for axis values.
    int32 KeyIndex = 0;
    // Axis values: the value, and the number of frames it is held (from Frame on).
    float Value = 0.0f;
    int64 NumFrames = 1;
};

class ENGINE_API FInputScript
{
public:
    // The largest frame number (and span) a script may give: over a year of frames at 60 per second.
    static constexpr int64 MaxFrame = 2147483647;
    // The largest axis value a script may give (either sign): far beyond any mouse or stick, and small enough that
    // sums of values times mapping scales stay finite.
    static constexpr float MaxAxisValue = 1.0e6f;

    // Replaces the events by those of the file. On failure the script is left as it was and OutError names the
    // file, the event (its index), the field and what was expected.
    bool LoadFromFile(const FString& File, FString& OutError);
    // The same for JSON text; File names it in messages.
    bool LoadFromText(const std::string& Text, const FString& File, FString& OutError);

    // A script of random input over NumFrames frames, made from Seed: every button key of Mappings is pressed and
    // released at random (held for up to two seconds of frames at 60 per second, up for up to four), and every
    // analog key of Mappings, with MouseX and MouseY, moves by random values (within +-10) over random spans. The
    // same seed, mappings and length always give the same script.
    static FInputScript MakeRandom(uint64 Seed, int64 NumFrames, const FInputSettings& Mappings);

    // In frame order (events of one frame in file order).
    const TArray<FInputScriptEvent>& GetEvents() const { return Events; }
    // The first frame after every event and span (a span cut short by a later event of its key ends there):
    // playing this many frames plays the whole script.
    int64 GetEndFrame() const { return EndFrame; }

private:
    TArray<FInputScriptEvent> Events;
    int64 EndFrame = 0;
};

// Feeds a script to a player's input. The script must outlive the player.
class ENGINE_API FInputScriptPlayer
{
public:
    explicit FInputScriptPlayer(const FInputScript& InScript) : Script(InScript) {}
    ~FInputScriptPlayer();
    FInputScriptPlayer(const FInputScriptPlayer&) = delete;
    FInputScriptPlayer& operator=(const FInputScriptPlayer&) = delete;

    // Becomes Player's input source (APlayerController::SetInputSource): fed every frame from then on.
    void Attach(APlayerController* Player);
    void Detach();

    // Feeds the input of Frame: the presses and releases of that frame in script order, then the value of every
    // analog key whose span covers the frame (a later axis event for a key replaces the earlier span from its
    // frame on). Frames are fed in increasing order; the presses and releases of frames passed over are fed with
    // the next frame fed.
    void FeedFrame(FPlayerInput& PlayerInput, int64 Frame);
    // True when Frame is past every event and span.
    bool IsFinished(int64 Frame) const { return Frame >= Script.GetEndFrame(); }
    // Back to the start of the script.
    void Reset();

private:
    struct FActiveSpan
    {
        int32 KeyIndex;
        float Value;
        // The first frame after the span.
        int64 EndFrame;
    };

    const FInputScript& Script;
    int32 NextEvent = 0;
    TArray<FActiveSpan> ActiveSpans;
    TWeakObjectPtr<APlayerController> AttachedPlayer;
};
