// AHUD: the heads-up display of a player, drawn every frame on the frame's canvas.
#pragma once

#include "GameFramework/Actor.h"

class APlayerController;
class UCanvas;

class ENGINE_API AHUD : public AActor
{
    DECLARE_CLASS(AHUD, AActor, CLASS_Intrinsic | CLASS_Config | CLASS_Transient | CLASS_NotPlaceable, CASTCLASS_None,
                  Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)
    static const TCHAR* StaticConfigName() { return TEXT("Game"); }

public:
    explicit AHUD(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AHUD)

    // Draws the display; Canvas is set while it runs. The base draws nothing.
    virtual void DrawHUD() {}
    // The frame's draw entry, called by the game viewport (FGameViewport) once per frame after the actors ticked:
    // sets Canvas, calls DrawHUD when bShowHUD, then clears Canvas.
    virtual void PostRender(UCanvas* InCanvas);
    // Takes the owner (the player controller that spawned the display) as PlayerOwner.
    void PostInitializeComponents() override;

    // The player whose display this is.
    APlayerController* PlayerOwner = nullptr;
    // The canvas of the frame being drawn; set only during PostRender.
    UCanvas* Canvas = nullptr;
    bool bShowHUD = true;
};

UClass* Z_Construct_UClass_AHUD();
UClass* Z_Construct_UClass_AHUD_NoRegister();
