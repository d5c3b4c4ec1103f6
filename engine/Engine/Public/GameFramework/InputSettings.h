// FInputSettings: the project's input mappings: which keys drive each named axis (with a scale) and each named
// action. Input bindings name axes and actions ("MoveForward", "Fire"); the mappings say which keys stand behind
// them. They are content: read from a JSON file (docs/content/input-format.md), by default
// <content>/Config/DefaultInput.json. A player controller copies the mappings of FInputSettings::Get() when it is
// spawned.
#pragma once

#include "CoreUObject.h"

#include <string>

// One key of a named axis: while the key is held the axis gets Scale (an analog key: its value times Scale).
struct FInputAxisKeyMapping
{
    FName AxisName;
    FName Key;
    float Scale = 1.0f;
};

// One key of a named action: pressing and releasing it raise the action's pressed and released events.
struct FInputActionKeyMapping
{
    FName ActionName;
    FName Key;
};

class ENGINE_API FInputSettings
{
public:
    // The largest scale of an axis key (either sign): far beyond any mapping, and small enough that sums of
    // scaled axis values stay finite.
    static constexpr float MaxScale = 1.0e6f;

    // The settings new player controllers take their mappings from; empty until the program loads them.
    static FInputSettings& Get();
    // <content folder>/Config/DefaultInput.json.
    static FString GetDefaultConfigFile();

    // Replaces the mappings by those of the file. On failure the settings are left as they were and OutError names
    // the file, the place in it and what was expected.
    bool LoadFromFile(const FString& File, FString& OutError);
    // The same for JSON text; File names it in messages.
    bool LoadFromText(const std::string& Text, const FString& File, FString& OutError);
    // Loads GetDefaultConfigFile().
    bool LoadDefault(FString& OutError) { return LoadFromFile(GetDefaultConfigFile(), OutError); }

    void AddAxisMapping(const FInputAxisKeyMapping& Mapping) { AxisMappings.Add(Mapping); }
    void AddActionMapping(const FInputActionKeyMapping& Mapping) { ActionMappings.Add(Mapping); }
    void Empty()
    {
        AxisMappings.Empty();
        ActionMappings.Empty();
    }

    // In file order.
    TArray<FInputAxisKeyMapping> AxisMappings;
    TArray<FInputActionKeyMapping> ActionMappings;
};
