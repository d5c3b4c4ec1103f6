// UNavigationQueryFilter: a class that selects which navigation areas a path may use. The engine's path following
// moves in straight lines, so filters change nothing; they exist for the calls that take one.
#pragma once

#include "CoreUObject.h"

class ENGINE_API UNavigationQueryFilter : public UObject
{
    DECLARE_CLASS(UNavigationQueryFilter, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UNavigationQueryFilter(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UNavigationQueryFilter)
};

UClass* Z_Construct_UClass_UNavigationQueryFilter();
UClass* Z_Construct_UClass_UNavigationQueryFilter_NoRegister();
