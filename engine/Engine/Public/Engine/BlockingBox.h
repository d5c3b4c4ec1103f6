// ABlockingBox: a box of level geometry (a floor, a wall, a ramp when turned) that blocks everything. It never
// moves, so its body is static: the collision scene indexes it with the other fixed geometry and the navigation
// grid is built from it.
#pragma once

#include "GameFramework/Actor.h"

class UBoxComponent;

class ENGINE_API ABlockingBox : public AActor
{
    DECLARE_CLASS(ABlockingBox, AActor, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit ABlockingBox(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ABlockingBox)

    // The root, named "BoxComponent0": collision "BlockAll", static mobility.
    UBoxComponent* BoxComponent = nullptr;
};

UClass* Z_Construct_UClass_ABlockingBox();
UClass* Z_Construct_UClass_ABlockingBox_NoRegister();
