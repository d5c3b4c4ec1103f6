/*
 * Holds the global engine pointer and the list of debug messages shown on screen. Messages are
 * added or replaced by key, aged by the tick and removed once their display time is used up; the
 * game viewport reads the list to draw it.
 */
#include "Engine/Engine.h"

#include "Engine/EngineReflection.h"

// Constant initialisation makes this null before any dynamic initialiser runs, so early code can
// test it.
constinit UEngine* GEngine = nullptr;

IMPLEMENT_ENGINE_CLASS(UEngine)

UClass* Z_Construct_UClass_UEngine()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_UObject, &Z_Construct_UPackage_Engine, &UEngine::StaticClass, 0x2010008Cu, nullptr,
        [](UClass* Class)
        {
            EngineReflection::BoolProperty(Class, TEXT("bEnableOnScreenDebugMessages"),
                                           STRUCT_OFFSET(UEngine, bEnableOnScreenDebugMessages), sizeof(UEngine),
                                           CPF_Edit);
        });
}

void UEngine::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
                                      bool bNewerOnTop, const FVector2D& TextScale)
{
    if (!bEnableOnScreenDebugMessages)
    {
        return;
    }
    FScreenMessageString Message;
    // All negative keys are stored as -1, meaning no key: a message added with -5 is found under
    // -1 and not under -5.
    Message.Key = Key < 0 ? -1 : Key;
    Message.ScreenMessage = DebugMessage;
    Message.DisplayColor = DisplayColor;
    Message.TimeToDisplay = TimeToDisplay;
    Message.TextScale = TextScale;
    if (Key >= 0)
    {
        for (FScreenMessageString& Existing : ScreenMessages)
        {
            if (Existing.Key == Key)
            {
                // The replacement keeps the old slot in the list, so bNewerOnTop has no effect
                // here. The whole message is overwritten, including its elapsed time.
                Existing = Message;
                return;
            }
        }
    }
    if (bNewerOnTop)
    {
        // The viewport draws from index 0 downwards, so the front of the list is the top line.
        ScreenMessages.Insert(Message, 0);
    }
    else
    {
        ScreenMessages.Add(Message);
    }
}

bool UEngine::OnScreenDebugMessageExists(int32 Key) const
{
    return ScreenMessages.ContainsByPredicate([Key](const FScreenMessageString& Message)
                                              { return Message.Key == Key; });
}

void UEngine::TickOnScreenDebugMessages(float DeltaSeconds)
{
    for (FScreenMessageString& Message : ScreenMessages)
    {
        Message.CurrentTimeDisplayed += DeltaSeconds;
    }
    // Ageing comes before removal: counted from zero, a message of 2 seconds with ticks of 0.5
    // goes on the fourth tick.
    ScreenMessages.RemoveAll([](const FScreenMessageString& Message)
                             { return Message.CurrentTimeDisplayed >= Message.TimeToDisplay; });
}
