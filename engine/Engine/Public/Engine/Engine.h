// UEngine: the engine object, GEngine, and the on-screen debug messages it keeps.
#pragma once

#include "CoreUObject.h"

// One on-screen debug message.
struct FScreenMessageString
{
    // The key given when the message was added (-1 for messages that replace none).
    int32 Key = -1;
    FString ScreenMessage;
    FColor DisplayColor;
    // Seconds the message shows, and seconds it has shown.
    float TimeToDisplay = 0.0f;
    float CurrentTimeDisplayed = 0.0f;
    FVector2D TextScale = FVector2D::UnitVector;
};

class ENGINE_API UEngine : public UObject
{
    DECLARE_CLASS(UEngine, UObject, CLASS_Intrinsic | CLASS_Config | CLASS_Transient, CASTCLASS_None, Engine,
                  ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UEngine(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UEngine)

    // Shows DebugMessage for TimeToDisplay seconds. Key -1 adds a new message; a key of 0 or more replaces the
    // message of that key (or adds it). Nothing is kept while bEnableOnScreenDebugMessages is off.
    void AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage,
                                 bool bNewerOnTop = true, const FVector2D& TextScale = FVector2D::UnitVector);
    bool OnScreenDebugMessageExists(int32 Key) const;
    void ClearOnScreenDebugMessages() { ScreenMessages.Empty(); }
    // Ages the messages by DeltaSeconds and drops those whose time has run out (the world does this every frame).
    void TickOnScreenDebugMessages(float DeltaSeconds);
    // The messages that show, top first.
    const TArray<FScreenMessageString>& GetOnScreenDebugMessages() const { return ScreenMessages; }

    bool bEnableOnScreenDebugMessages = true;
    bool bEnableOnScreenDebugMessagesDisplay = true;

private:
    TArray<FScreenMessageString> ScreenMessages;
};

// The engine object; made by the program's start-up (and by test programs), null before.
extern ENGINE_API UEngine* GEngine;

UClass* Z_Construct_UClass_UEngine();
UClass* Z_Construct_UClass_UEngine_NoRegister();
