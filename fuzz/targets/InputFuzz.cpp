// Input scripts and input mappings, from JSON text; what loads must hold only values within their bounds.
#include "FuzzEngine.h"
#include "FuzzTargets.h"
#include "GameFramework/InputScript.h"
#include "GameFramework/InputSettings.h"

#include <cmath>

// Each run hands the raw bytes to a fresh loader under a made-up file name. A refusal goes to
// ExpectError with that same name, and a successful load is walked entry by entry for values out
// of bounds.
void RunInputScriptFuzz(const uint8_t* Data, size_t Size)
{
    const FString File(TEXT("Fuzz/Script.json"));
    FInputScript Script;
    FString Error;
    if (!Script.LoadFromText(std::string(reinterpret_cast<const char*>(Data), Size), File, Error))
    {
        FuzzEngine::ExpectError(Error, File);
        return;
    }
    for (const FInputScriptEvent& Event : Script.GetEvents())
    {
        // Both frame limits are inclusive, and NumFrames is not added to Frame: with an end frame
        // of 10, an event at 10 passes and one at 11 is reported.
        if (!std::isfinite(Event.Value) || Event.Frame < 0 || Event.Frame > FInputScript::MaxFrame ||
            Event.NumFrames < 1 || Event.Frame > Script.GetEndFrame())
        {
            FuzzFailure("loaded an input script event out of its bounds", "");
        }
    }
}

void RunInputMappingsFuzz(const uint8_t* Data, size_t Size)
{
    const FString File(TEXT("Fuzz/DefaultInput.json"));
    FInputSettings Settings;
    FString Error;
    if (!Settings.LoadFromText(std::string(reinterpret_cast<const char*>(Data), Size), File, Error))
    {
        FuzzEngine::ExpectError(Error, File);
        return;
    }
    for (const FInputAxisKeyMapping& Mapping : Settings.AxisMappings)
    {
        // Only NaN and the infinities are reported; zero and negative scales pass.
        if (!std::isfinite(Mapping.Scale))
        {
            FuzzFailure("loaded an axis mapping whose scale is not finite", "");
        }
    }
}
