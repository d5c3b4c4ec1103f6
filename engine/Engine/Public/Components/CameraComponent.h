// UCameraComponent: a point of view. A camera with bUsePawnControlRotation takes the control rotation of its owner
// pawn's controller as its world rotation (its location still follows its parent), so whatever is attached to it
// turns with the view.
#pragma once

#include "Components/SceneComponent.h"

// A camera's view as the renderer needs it.
struct FMinimalViewInfo
{
    FVector Location;
    FRotator Rotation;
    // Horizontal field of view in degrees.
    float FOV = 90.0f;
    // Width over height.
    float AspectRatio = 1.777778f;
};

class ENGINE_API UCameraComponent : public USceneComponent
{
    DECLARE_CLASS(UCameraComponent, USceneComponent, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UCameraComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UCameraComponent)

    virtual void GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView);
    // Follows a change of the control rotation: recomputes the world transform, and updates what follows it only
    // when it changed. A camera already placed bit for bit where its parent and the control rotation put it (the
    // rotation set again as it was, as an AI aiming at a still target does every frame) keeps its transform and
    // its children theirs, as a root moved to where it stands does.
    void UpdateForControlRotation();
    void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }

    // Horizontal field of view in degrees.
    float FieldOfView = 90.0f;
    float AspectRatio = 1.777778f;
    bool bConstrainAspectRatio = false;
    bool bUsePawnControlRotation = false;

protected:
    void CalcNewComponentToWorld(FTransform& OutComponentToWorld, FRotator& OutWorldRotation) const override;
};

UClass* Z_Construct_UClass_UCameraComponent();
UClass* Z_Construct_UClass_UCameraComponent_NoRegister();
