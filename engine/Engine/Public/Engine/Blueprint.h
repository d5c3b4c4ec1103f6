// UBlueprint: a class defined by content: a parent class, default values for the parent's reflected properties
// and its components' properties, and scripts for content-implemented events. Loading one makes its
// GeneratedClass (see BlueprintGeneratedClass.h).
#pragma once

#include "CoreUObject.h"

class ENGINE_API UBlueprint : public UObject
{
    DECLARE_CLASS(UBlueprint, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UBlueprint(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBlueprint)

    // The class the blueprint derives from (a compiled-in class or another blueprint's generated class).
    UClass* ParentClass = nullptr;
    // The class the blueprint defines; its objects get the blueprint's default values.
    UClass* GeneratedClass = nullptr;
};

UClass* Z_Construct_UClass_UBlueprint();
UClass* Z_Construct_UClass_UBlueprint_NoRegister();
