// UCapsuleComponent: a capsule along the component's Z axis: CapsuleRadius and CapsuleHalfHeight (the half-height
// includes the hemispherical caps).
#pragma once

#include "Components/ShapeComponent.h"

class ENGINE_API UCapsuleComponent : public UShapeComponent
{
    DECLARE_CLASS(UCapsuleComponent, UShapeComponent, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UCapsuleComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UCapsuleComponent)

    void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
    void SetCapsuleRadius(float InRadius, bool bUpdateOverlaps = true);
    void SetCapsuleHalfHeight(float InHalfHeight, bool bUpdateOverlaps = true);
    void InitCapsuleSize(float InRadius, float InHalfHeight);
    float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
    float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
    // The radius times the smaller horizontal axis of the world scale; the half-height times its Z axis.
    float GetScaledCapsuleRadius() const;
    float GetScaledCapsuleHalfHeight() const;

    bool GetShapeAtScale(const FVector& Scale3D, FCollisionShape& OutShape, FVector& OutLocalCenter) const override;

    // World units.
    float CapsuleHalfHeight = 44.0f;
    float CapsuleRadius = 22.0f;
};

UClass* Z_Construct_UClass_UCapsuleComponent();
UClass* Z_Construct_UClass_UCapsuleComponent_NoRegister();
