// Debug drawing: lines kept by the world for the renderer's debug view (and for tests), each for its lifetime.
#pragma once

#include "CoreUObject.h"

class UWorld;

struct FDebugLine
{
    FVector Start;
    FVector End;
    FColor Color;
    // Seconds left; negative lines last one frame unless persistent.
    float RemainingLifeTime = 0.0f;
    bool bPersistent = false;
    // Persistent with a negative lifetime.
    bool bForever = false;
    uint8 DepthPriority = 0;
    float Thickness = 0.0f;
};

// Draws a line from LineStart to LineEnd; persistent lines stay for LifeTime seconds (for ever with a negative
// LifeTime), others for one frame or LifeTime when positive.
ENGINE_API void DrawDebugLine(const UWorld* InWorld, const FVector& LineStart, const FVector& LineEnd,
                              const FColor& Color, bool bPersistentLines = false, float LifeTime = -1.0f,
                              uint8 DepthPriority = 0, float Thickness = 0.0f);
// The lines drawn in InWorld and still shown.
ENGINE_API const TArray<FDebugLine>& GetDebugLines(const UWorld* InWorld);
// Ages the lines of InWorld by DeltaSeconds and drops expired ones (the world does this every frame).
ENGINE_API void TickDebugLines(const UWorld* InWorld, float DeltaSeconds);
// Forgets the lines of InWorld (when the world goes away).
ENGINE_API void ClearDebugLines(const UWorld* InWorld);
