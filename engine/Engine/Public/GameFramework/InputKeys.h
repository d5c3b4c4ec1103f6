// The keys of the input system: every button and analog axis that an input mapping or an input script may name.
//
// Names are case-sensitive and listed in docs/content/input-format.md ("W", "SpaceBar", "LeftMouseButton",
// "MouseX"). Button keys are up or down; analog keys (mouse motion, the mouse wheel, gamepad sticks and triggers)
// carry a value in each frame in which they move. Each key has a fixed dense index, 0 to Num() - 1, which the
// input state uses for its per-key arrays, so the frame never looks a key up by name.
#pragma once

#include "CoreUObject.h"

struct ENGINE_API FInputKeys
{
    static constexpr int32 InvalidIndex = -1;

    // The number of known keys.
    static int32 Num();
    // The index of the key of that name, or InvalidIndex.
    static int32 Find(FName KeyName);
    static int32 Find(const FString& KeyName);
    static FName GetName(int32 KeyIndex);
    // True for keys that carry a value (MouseX, MouseY, ...) rather than a pressed state.
    static bool IsAnalog(int32 KeyIndex);
};
