// UBoxComponent: a box of half-extents BoxExtent around the component's origin, turned with the component.
#pragma once

#include "Components/ShapeComponent.h"

class ENGINE_API UBoxComponent : public UShapeComponent
{
    DECLARE_CLASS(UBoxComponent, UShapeComponent, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UBoxComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBoxComponent)

    void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);
    // Only stores the value; unlike SetBoxExtent it offers no overlap update, which suits setup
    // before the component is registered.
    void InitBoxExtent(const FVector& InBoxExtent) { BoxExtent = InBoxExtent; }
    // Leaves out the component's scale: the default extent of 32 means a box 64 units wide before
    // scaling.
    FVector GetUnscaledBoxExtent() const { return BoxExtent; }
    FVector GetScaledBoxExtent() const;

    // The scale is a parameter, so a caller can ask for the shape at a scale the component does
    // not have.
    bool GetShapeAtScale(const FVector& Scale3D, FCollisionShape& OutShape, FVector& OutLocalCenter) const override;

    // Half-extents in world units.
    FVector BoxExtent = FVector(32.0f, 32.0f, 32.0f);
};

UClass* Z_Construct_UClass_UBoxComponent();
UClass* Z_Construct_UClass_UBoxComponent_NoRegister();
