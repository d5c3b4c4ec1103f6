// ATargetPoint: a marked place in a level (patrol points, spawn points), with nothing but its transform.
#pragma once

#include "GameFramework/Actor.h"

class ENGINE_API ATargetPoint : public AActor
{
    DECLARE_CLASS(ATargetPoint, AActor, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit ATargetPoint(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATargetPoint)
};

UClass* Z_Construct_UClass_ATargetPoint();
UClass* Z_Construct_UClass_ATargetPoint_NoRegister();
