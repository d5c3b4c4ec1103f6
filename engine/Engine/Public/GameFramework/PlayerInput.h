// FPlayerInput: the key state of one player and the delivery of each frame's input to an input stack.
//
// Input arrives between frames: InputKey (a button pressed or released) and InputAxis (an analog key's value for
// the coming frame). ProcessInputStack then delivers the frame to the input components of the stack, top first:
//   1. every axis binding is called with its axis value: the sum, over the axis's mapped keys, of the scale of
//      each held button plus each analog key's value times its scale; 0.0 while no key of the axis is held;
//   2. every action binding whose event happened is called: IE_Pressed once for each of the action's keys that
//      went down since the last frame, IE_Released once for each that went up.
// Within each step the calls go in stack order, then binding order. A binding that consumes its input
// (bConsumeInput) hides the keys of its axis or action from the components below it in the stack (bindings of the
// same component still see them); a component with bBlockInput hides everything from those below it. While the
// game is paused only bindings with bExecuteWhenPaused are called (and only they consume). After delivery the
// frame's events and analog values are cleared; held buttons stay held.
//
// A button pressed and released within one frame raises both events in that frame but adds nothing to an axis
// (it is not held when the frame is delivered). Repeated presses of a held key and releases of a key that is up
// are ignored.
#pragma once

#include "CoreUObject.h"
#include "Engine/EngineBaseTypes.h"

class FInputSettings;
class UInputComponent;

class ENGINE_API FPlayerInput
{
public:
    FPlayerInput();

    // Takes the mappings of Settings (replacing any taken before).
    void SetMappings(const FInputSettings& Settings);

    // A button went down (IE_Pressed) or up (IE_Released). False, changing nothing, for a key that is not a known
    // button or another event.
    bool InputKey(FName Key, EInputEvent Event);
    bool InputKeyIndex(int32 KeyIndex, EInputEvent Event);
    // An analog key's value for the coming frame, added to any value given for it since the last frame. False,
    // changing nothing, for a key that is not a known analog key or a value that is not finite.
    bool InputAxis(FName Key, float Value);
    bool InputAxisIndex(int32 KeyIndex, float Value);
    // Lets go of every held button, without raising released events.
    void FlushPressedKeys();

    bool IsPressed(FName Key) const;
    // The value given to an analog key for the coming frame.
    float GetAnalogValue(FName Key) const;

    // Delivers the frame's input to InputStack (index 0 is the bottom, the last entry the top; null entries are
    // skipped) and clears the frame's events. bGamePaused: the world is paused.
    void ProcessInputStack(const TArray<UInputComponent*>& InputStack, bool bGamePaused);

private:
    struct FKeyState
    {
        float AnalogValue = 0.0f;
        bool bDown = false;
        // Events since the last delivery.
        bool bPressed = false;
        bool bReleased = false;
        // Hidden from the rest of the stack in this delivery.
        bool bConsumed = false;
    };
    struct FAxisKey
    {
        int32 KeyIndex;
        float Scale;
    };
    struct FAxisCall
    {
        UInputComponent* Component;
        int32 BindingIndex;
        float Value;
    };
    struct FActionCall
    {
        UInputComponent* Component;
        int32 BindingIndex;
    };

    float GetAxisValue(const TArray<FAxisKey>& Keys) const;
    void GatherComponent(UInputComponent& Component, bool bGamePaused);
    void Deliver();

    TArray<FKeyState> KeyStates;
    TMap<FName, TArray<FAxisKey>> AxisKeys;
    TMap<FName, TArray<int32>> ActionKeys;
    // Scratch of one delivery, kept so that a warmed-up frame allocates nothing.
    TArray<FAxisCall> AxisCalls;
    TArray<FActionCall> ActionCalls;
    TArray<int32> KeysToConsume;
};
