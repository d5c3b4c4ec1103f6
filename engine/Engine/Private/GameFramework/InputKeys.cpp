/*
 * Gives each input key a fixed index and answers lookups between names and indices. KeyTable is
 * the single source: its order sets the indices, and a list of interned names is built from it in
 * the same order on first use. Both Find overloads end in a search of that list, while GetName and
 * IsAnalog go from an index back to the entry. Unknown names and indices out of range give a
 * harmless result, not an error.
 */
#include "GameFramework/InputKeys.h"

namespace
{
struct FKeyEntry
{
    const TCHAR* Name;
    // True for keys that report an amount along an axis, false for those that are pressed or
    // released. MouseWheelAxis is analog, while MouseScrollUp and MouseScrollDown count as
    // buttons.
    bool bAnalog;
};

// The order gives the indices; keep docs/content/input-format.md in step with it.
constexpr FKeyEntry KeyTable[] = {
    // Letters and digits.
    {TEXT("A"), false},
    {TEXT("B"), false},
    {TEXT("C"), false},
    {TEXT("D"), false},
    {TEXT("E"), false},
    {TEXT("F"), false},
    {TEXT("G"), false},
    {TEXT("H"), false},
    {TEXT("I"), false},
    {TEXT("J"), false},
    {TEXT("K"), false},
    {TEXT("L"), false},
    {TEXT("M"), false},
    {TEXT("N"), false},
    {TEXT("O"), false},
    {TEXT("P"), false},
    {TEXT("Q"), false},
    {TEXT("R"), false},
    {TEXT("S"), false},
    {TEXT("T"), false},
    {TEXT("U"), false},
    {TEXT("V"), false},
    {TEXT("W"), false},
    {TEXT("X"), false},
    {TEXT("Y"), false},
    {TEXT("Z"), false},
    {TEXT("Zero"), false},
    {TEXT("One"), false},
    {TEXT("Two"), false},
    {TEXT("Three"), false},
    {TEXT("Four"), false},
    {TEXT("Five"), false},
    {TEXT("Six"), false},
    {TEXT("Seven"), false},
    {TEXT("Eight"), false},
    {TEXT("Nine"), false},
    // Function keys.
    {TEXT("F1"), false},
    {TEXT("F2"), false},
    {TEXT("F3"), false},
    {TEXT("F4"), false},
    {TEXT("F5"), false},
    {TEXT("F6"), false},
    {TEXT("F7"), false},
    {TEXT("F8"), false},
    {TEXT("F9"), false},
    {TEXT("F10"), false},
    {TEXT("F11"), false},
    {TEXT("F12"), false},
    // Other keyboard keys.
    {TEXT("SpaceBar"), false},
    {TEXT("Enter"), false},
    {TEXT("Escape"), false},
    {TEXT("Tab"), false},
    {TEXT("BackSpace"), false},
    {TEXT("CapsLock"), false},
    {TEXT("LeftShift"), false},
    {TEXT("RightShift"), false},
    {TEXT("LeftControl"), false},
    {TEXT("RightControl"), false},
    {TEXT("LeftAlt"), false},
    {TEXT("RightAlt"), false},
    {TEXT("Up"), false},
    {TEXT("Down"), false},
    {TEXT("Left"), false},
    {TEXT("Right"), false},
    {TEXT("Insert"), false},
    {TEXT("Delete"), false},
    {TEXT("Home"), false},
    {TEXT("End"), false},
    {TEXT("PageUp"), false},
    {TEXT("PageDown"), false},
    // Mouse buttons and motion.
    {TEXT("LeftMouseButton"), false},
    {TEXT("RightMouseButton"), false},
    {TEXT("MiddleMouseButton"), false},
    {TEXT("ThumbMouseButton"), false},
    {TEXT("ThumbMouseButton2"), false},
    {TEXT("MouseScrollUp"), false},
    {TEXT("MouseScrollDown"), false},
    {TEXT("MouseX"), true},
    {TEXT("MouseY"), true},
    {TEXT("MouseWheelAxis"), true},
    // Gamepad.
    {TEXT("Gamepad_LeftX"), true},
    {TEXT("Gamepad_LeftY"), true},
    {TEXT("Gamepad_RightX"), true},
    {TEXT("Gamepad_RightY"), true},
    {TEXT("Gamepad_LeftTriggerAxis"), true},
    {TEXT("Gamepad_RightTriggerAxis"), true},
    {TEXT("Gamepad_FaceButton_Bottom"), false},
    {TEXT("Gamepad_FaceButton_Right"), false},
    {TEXT("Gamepad_FaceButton_Left"), false},
    {TEXT("Gamepad_FaceButton_Top"), false},
    {TEXT("Gamepad_LeftShoulder"), false},
    {TEXT("Gamepad_RightShoulder"), false},
    {TEXT("Gamepad_LeftTrigger"), false},
    {TEXT("Gamepad_RightTrigger"), false},
    {TEXT("Gamepad_LeftThumbstick"), false},
    {TEXT("Gamepad_RightThumbstick"), false},
    {TEXT("Gamepad_Special_Left"), false},
    {TEXT("Gamepad_Special_Right"), false},
    {TEXT("Gamepad_DPad_Up"), false},
    {TEXT("Gamepad_DPad_Down"), false},
    {TEXT("Gamepad_DPad_Left"), false},
    {TEXT("Gamepad_DPad_Right"), false},
};
// Taken from the table's size, so a new entry needs no count to be changed. An entry put in the
// middle shifts the index of each key after it, which matters to anyone who has stored indices.
constexpr int32 NumKeys = static_cast<int32>(sizeof(KeyTable) / sizeof(KeyTable[0]));

// The key names as names, made on first use.
const TArray<FName>& GetKeyNames()
{
    // The list is built once by the lambda, and C++ makes that safe when several threads arrive
    // together for the first time.
    static const TArray<FName> Names = []
    {
        TArray<FName> Result;
        Result.Reserve(NumKeys);
        for (const FKeyEntry& Entry : KeyTable)
        {
            // One name is added per entry in table order, so position N here and KeyTable[N] are
            // the same key: "A" is 0, "Z" is 25 and "Zero" is 26.
            Result.Add(FName(Entry.Name));
        }
        return Result;
    }();
    return Names;
}
} // namespace

int32 FInputKeys::Num()
{
    return NumKeys;
}

int32 FInputKeys::Find(FName KeyName)
{
    // None is no key. The string overload also ends up here when its text matches no existing
    // name.
    if (KeyName.IsNone())
    {
        return InvalidIndex;
    }
    // This walks the list from the start, so code that handles a key often should look it up once
    // and keep the index.
    const int32 Index = GetKeyNames().Find(KeyName);
    return Index == INDEX_NONE ? InvalidIndex : Index;
}

int32 FInputKeys::Find(const FString& KeyName)
{
    // The key names are interned on first use; before that a lookup that only finds names would miss them all.
    GetKeyNames();
    // FNAME_Find does not add to the name table, so misspelt keys from a file leave nothing
    // behind. A text that exists as a name but is not a key, such as a class name, still fails in
    // the list search.
    return Find(FName(KeyName, FNAME_Find));
}

FName FInputKeys::GetName(int32 KeyIndex)
{
    // The bounds are tested before the array is read, so InvalidIndex from a failed Find can be
    // passed straight in if it lies outside the table; the answer is then None.
    return KeyIndex >= 0 && KeyIndex < NumKeys ? GetKeyNames()[KeyIndex] : FName(NAME_None);
}

bool FInputKeys::IsAnalog(int32 KeyIndex)
{
    // An index out of range counts as not analog, so false alone does not prove that the key
    // exists.
    return KeyIndex >= 0 && KeyIndex < NumKeys && KeyTable[KeyIndex].bAnalog;
}
