/*
 * Turns key and axis events received between frames into calls of the handlers bound on a stack of
 * input components. InputKey and InputAxis record into KeyStates, one entry per key index, until
 * ProcessInputStack runs. That walks the stack from its last element down, lets GatherComponent
 * queue calls and mark keys consumed, clears the per-frame state and finally has Deliver run the
 * queues. SetMappings has to come first, since bindings find their keys by name in AxisKeys and
 * ActionKeys.
 */
#include "GameFramework/PlayerInput.h"

#include "Components/InputComponent.h"
#include "GameFramework/InputKeys.h"
#include "GameFramework/InputSettings.h"

#include <cmath>

FPlayerInput::FPlayerInput()
{
    KeyStates.SetNum(FInputKeys::Num());
}

void FPlayerInput::SetMappings(const FInputSettings& Settings)
{
    AxisKeys.Empty();
    ActionKeys.Empty();
    for (const FInputAxisKeyMapping& Mapping : Settings.AxisMappings)
    {
        const int32 KeyIndex = FInputKeys::Find(Mapping.Key);
        if (KeyIndex != FInputKeys::InvalidIndex)
        {
            // Every mapping of a name is kept, so several keys can drive one axis, and a key
            // listed twice counts twice.
            AxisKeys.FindOrAdd(Mapping.AxisName).Add(FAxisKey{KeyIndex, Mapping.Scale});
        }
    }
    for (const FInputActionKeyMapping& Mapping : Settings.ActionMappings)
    {
        const int32 KeyIndex = FInputKeys::Find(Mapping.Key);
        // Analog keys are left out because InputKeyIndex refuses them: their pressed and released
        // flags would stay unset and no action could fire.
        if (KeyIndex != FInputKeys::InvalidIndex && !FInputKeys::IsAnalog(KeyIndex))
        {
            ActionKeys.FindOrAdd(Mapping.ActionName).Add(KeyIndex);
        }
    }
}

// ----------------------------------------------------------------------------------------------------------------
// Input between frames

bool FPlayerInput::InputKey(FName Key, EInputEvent Event)
{
    return InputKeyIndex(FInputKeys::Find(Key), Event);
}

bool FPlayerInput::InputKeyIndex(int32 KeyIndex, EInputEvent Event)
{
    if (!KeyStates.IsValidIndex(KeyIndex) || FInputKeys::IsAnalog(KeyIndex) ||
        (Event != IE_Pressed && Event != IE_Released))
    {
        return false;
    }
    FKeyState& State = KeyStates[KeyIndex];
    const bool bDown = Event == IE_Pressed;
    // Only a change of state sets a flag, so repeated presses of a held key add nothing. A press
    // and release between two frames leave bDown false but both flags set, so neither is lost.
    if (State.bDown != bDown)
    {
        State.bDown = bDown;
        (bDown ? State.bPressed : State.bReleased) = true;
    }
    return true;
}

bool FPlayerInput::InputAxis(FName Key, float Value)
{
    return InputAxisIndex(FInputKeys::Find(Key), Value);
}

bool FPlayerInput::InputAxisIndex(int32 KeyIndex, float Value)
{
    if (!KeyStates.IsValidIndex(KeyIndex) || !FInputKeys::IsAnalog(KeyIndex) || !std::isfinite(Value))
    {
        return false;
    }
    // Values add up until ProcessInputStack zeroes them: 0.25 and then 0.5 in one frame read as
    // 0.75. One NaN would spoil the whole sum, hence the finite check above.
    KeyStates[KeyIndex].AnalogValue += Value;
    return true;
}

void FPlayerInput::FlushPressedKeys()
{
    for (FKeyState& State : KeyStates)
    {
        // bReleased stays untouched, so a flush triggers no release handlers, and a real release
        // that comes later finds the key already up and sets nothing.
        State.bDown = false;
    }
}

bool FPlayerInput::IsPressed(FName Key) const
{
    const int32 KeyIndex = FInputKeys::Find(Key);
    return KeyStates.IsValidIndex(KeyIndex) && KeyStates[KeyIndex].bDown;
}

float FPlayerInput::GetAnalogValue(FName Key) const
{
    const int32 KeyIndex = FInputKeys::Find(Key);
    return KeyStates.IsValidIndex(KeyIndex) ? KeyStates[KeyIndex].AnalogValue : 0.0f;
}

// ----------------------------------------------------------------------------------------------------------------
// Delivery

float FPlayerInput::GetAxisValue(const TArray<FAxisKey>& Keys) const
{
    float Value = 0.0f;
    for (const FAxisKey& Key : Keys)
    {
        const FKeyState& State = KeyStates[Key.KeyIndex];
        if (State.bConsumed)
        {
            continue;
        }
        if (FInputKeys::IsAnalog(Key.KeyIndex))
        {
            Value += State.AnalogValue * Key.Scale;
        }
        else if (State.bDown)
        {
            // A held key adds its bare scale, so keys scaled 1 and -1 held together cancel to 0.
            Value += Key.Scale;
        }
    }
    return Value;
}

void FPlayerInput::GatherComponent(UInputComponent& Component, bool bGamePaused)
{
    KeysToConsume.Reset();
    TArray<FInputAxisBinding>& AxisBindings = Component.AxisBindings;
    for (int32 I = 0; I < AxisBindings.Num(); ++I)
    {
        FInputAxisBinding& Binding = AxisBindings[I];
        if (bGamePaused && !Binding.bExecuteWhenPaused)
        {
            continue;
        }
        const TArray<FAxisKey>* Keys = AxisKeys.Find(Binding.AxisName);
        // An axis without keys still queues a call, with 0. A binding skipped for the pause keeps
        // its last AxisValue and consumes nothing.
        Binding.AxisValue = Keys ? GetAxisValue(*Keys) : 0.0f;
        AxisCalls.Add(FAxisCall{&Component, I, Binding.AxisValue});
        if (Binding.bConsumeInput && Keys)
        {
            for (const FAxisKey& Key : *Keys)
            {
                KeysToConsume.Add(Key.KeyIndex);
            }
        }
    }
    const TArray<FInputActionBinding>& ActionBindings = Component.ActionBindings;
    for (int32 I = 0; I < ActionBindings.Num(); ++I)
    {
        const FInputActionBinding& Binding = ActionBindings[I];
        const TArray<int32>* Keys = ActionKeys.Find(Binding.ActionName);
        if (!Keys || (bGamePaused && !Binding.bExecuteWhenPaused))
        {
            continue;
        }
        for (const int32 KeyIndex : *Keys)
        {
            const FKeyState& State = KeyStates[KeyIndex];
            if (State.bConsumed)
            {
                continue;
            }
            if ((Binding.KeyEvent == IE_Pressed && State.bPressed) ||
                (Binding.KeyEvent == IE_Released && State.bReleased))
            {
                ActionCalls.Add(FActionCall{&Component, I});
            }
            // The key is consumed whether or not its event matched, so a binding for the release
            // also hides the press from components below.
            if (Binding.bConsumeInput)
            {
                KeysToConsume.Add(KeyIndex);
            }
        }
    }
    // Consumed for the components below, not for the rest of this one.
    for (const int32 KeyIndex : KeysToConsume)
    {
        KeyStates[KeyIndex].bConsumed = true;
    }
}

void FPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputStack, bool bGamePaused)
{
    AxisCalls.Reset();
    ActionCalls.Reset();
    for (int32 I = InputStack.Num() - 1; I >= 0; --I)
    {
        UInputComponent* Component = InputStack[I];
        if (!Component || Component->IsPendingKill())
        {
            continue;
        }
        GatherComponent(*Component, bGamePaused);
        // Components further down get no calls, and their AxisValue keeps what it last held.
        if (Component->bBlockInput)
        {
            break;
        }
    }
    // Cleared before delivery, so input that a handler feeds in counts for the next call instead
    // of being wiped. bDown survives, as a key stays held across frames.
    for (FKeyState& State : KeyStates)
    {
        State.AnalogValue = 0.0f;
        State.bPressed = false;
        State.bReleased = false;
        State.bConsumed = false;
    }
    Deliver();
}

// The handlers run only after the whole stack was gathered, so what they do (possess another pawn, add bindings,
// destroy a component) cannot change what this frame delivers to the others.
void FPlayerInput::Deliver()
{
    for (const FAxisCall& Call : AxisCalls)
    {
        // Checked again at each call, as an earlier handler may have destroyed the component or
        // removed bindings since the queue was built.
        if (Call.Component->IsPendingKill() || !Call.Component->AxisBindings.IsValidIndex(Call.BindingIndex))
        {
            continue;
        }
        // A copy: the handler may add bindings, which may move the array.
        const FInputAxisHandlerSignature Delegate = Call.Component->AxisBindings[Call.BindingIndex].AxisDelegate;
        Delegate.ExecuteIfBound(Call.Value);
    }
    for (const FActionCall& Call : ActionCalls)
    {
        if (Call.Component->IsPendingKill() || !Call.Component->ActionBindings.IsValidIndex(Call.BindingIndex))
        {
            continue;
        }
        const FInputActionHandlerSignature Delegate = Call.Component->ActionBindings[Call.BindingIndex].ActionDelegate;
        Delegate.ExecuteIfBound();
    }
}
