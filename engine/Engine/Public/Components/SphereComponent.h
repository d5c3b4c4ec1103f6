// USphereComponent: a sphere of SphereRadius world units around the component's origin.
#pragma once

#include "Components/ShapeComponent.h"

class ENGINE_API USphereComponent : public UShapeComponent
{
    DECLARE_CLASS(USphereComponent, UShapeComponent, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit USphereComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USphereComponent)

    // Sets the radius and remakes the body; with bUpdateOverlaps the overlaps are brought up to date at once.
    void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);
    void InitSphereRadius(float InSphereRadius) { SphereRadius = InSphereRadius; }
    float GetUnscaledSphereRadius() const { return SphereRadius; }
    // The radius times the smallest axis of the world scale.
    float GetScaledSphereRadius() const;

    bool GetShapeAtScale(const FVector& Scale3D, FCollisionShape& OutShape, FVector& OutLocalCenter) const override;

    // World units; written directly by constructors (read when the body is made).
    float SphereRadius = 32.0f;
};

UClass* Z_Construct_UClass_USphereComponent();
UClass* Z_Construct_UClass_USphereComponent_NoRegister();
