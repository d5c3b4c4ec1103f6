// Test classes of the framework tests: a character that binds input and records what reaches it, a display that
// records what it saw and draws an item of each kind, and a game mode that names them.
#pragma once

#include "Engine.h"

class AInputTestCharacter : public ACharacter
{
    DECLARE_CLASS(AInputTestCharacter, ACharacter, CLASS_Intrinsic, CASTCLASS_None, FrameworkTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit AInputTestCharacter(const FObjectInitializer& ObjectInitializer) : ACharacter(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AInputTestCharacter)

    void BeginPlay() override;
    // Binds, in this order: axes "MoveForward" (RecordForward), "Turn" (AddControllerYawInput), "LookUp"
    // (AddControllerPitchInput); actions "Fire" pressed and released, "Jump" pressed.
    void SetupPlayerInputComponent(UInputComponent* InInputComponent) override;

    void RecordForward(float Value) { Log.Add(FString::Printf(TEXT("MoveForward %g"), Value)); }
    void RecordFirePressed() { Log.Add(TEXT("Fire pressed")); }
    void RecordFireReleased() { Log.Add(TEXT("Fire released")); }
    void RecordJumpPressed() { Log.Add(TEXT("Jump pressed")); }
    // For bindings made on other components.
    void RecordControllerFire() { Log.Add(TEXT("Controller Fire")); }
    void RecordControllerForward(float Value) { Log.Add(FString::Printf(TEXT("Controller MoveForward %g"), Value)); }

    // The calls that reached this character, in order.
    TArray<FString> Log;
    int32 SetupCalls = 0;
    UInputComponent* SetupComponent = nullptr;
    AController* ControllerAtBeginPlay = nullptr;
    int32 BeginPlayCalls = 0;
};

class ATestHUD : public AHUD
{
    DECLARE_CLASS(ATestHUD, AHUD, CLASS_Intrinsic, CASTCLASS_None, FrameworkTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit ATestHUD(const FObjectInitializer& ObjectInitializer) : AHUD(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATestHUD)

    void BeginPlay() override;
    // The text (when TextFont is set) at seven eighths across and nine tenths down, then the tile (when
    // TileTexture is set) centred on the screen.
    void DrawHUD() override;

    UFont* TextFont = nullptr;
    FString Text = TEXT("12 / 90");
    UTexture2D* TileTexture = nullptr;

    ACharacter* CharacterAtBeginPlay = nullptr;
    int32 BeginPlayCalls = 0;
    int32 DrawCalls = 0;
    // Canvas size seen by the last draw.
    FVector2D ClipSeen;
    // How many test actor ticks had happened (GetTickLog) when the display last drew.
    int32 TicksBeforeDraw = 0;
};

class ATestGameMode : public AGameMode
{
    DECLARE_CLASS(ATestGameMode, AGameMode, CLASS_Intrinsic, CASTCLASS_None, FrameworkTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit ATestGameMode(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATestGameMode)
};

UClass* Z_Construct_UClass_AInputTestCharacter();
UClass* Z_Construct_UClass_ATestHUD();
UClass* Z_Construct_UClass_ATestGameMode();

// The repository's content folder (the real HUD font and crosshair).
FString GetRepositoryContentDir();
