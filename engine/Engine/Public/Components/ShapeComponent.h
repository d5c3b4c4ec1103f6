// UShapeComponent: a primitive whose collision is a simple shape of its own (sphere, capsule, box). Shapes start
// with the "OverlapAllDynamic" collision: they report overlaps and block nothing until content or code says so.
#pragma once

#include "Components/PrimitiveComponent.h"

class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UShapeComponent, UPrimitiveComponent, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, Engine,
                  ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UShapeComponent(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UShapeComponent)

    // The colour editors and debug drawing use.
    FColor ShapeColor = FColor(223, 149, 157, 255);
};

UClass* Z_Construct_UClass_UShapeComponent();
UClass* Z_Construct_UClass_UShapeComponent_NoRegister();
