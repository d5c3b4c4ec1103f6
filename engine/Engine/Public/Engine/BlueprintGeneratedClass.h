// UBlueprintGeneratedClass: a class made at run time from a blueprint. Its super class is the blueprint's parent;
// its objects are built by the constructor of their nearest compiled-in ancestor, after which the default values of
// every blueprint in the chain (the furthest ancestor's first) are applied: to the object's own properties and to
// its components' by component name. The class default object is made the same way.
#pragma once

#include "Content/ContentValues.h"
#include "CoreUObject.h"

class UBlueprint;

class ENGINE_API UBlueprintGeneratedClass : public UClass
{
    DECLARE_CLASS(UBlueprintGeneratedClass, UClass, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UBlueprintGeneratedClass(const FObjectInitializer& ObjectInitializer) : UClass(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBlueprintGeneratedClass)

    // Makes the class of a blueprint named ClassName (usually "<Blueprint>_C") in Outer, derived from Parent.
    static UBlueprintGeneratedClass* Create(UObject* Outer, FName ClassName, UClass* Parent);

    // Applies the default values of this class and of its blueprint ancestors to NewObject.
    void InitializeNewObject(UObject* NewObject) const override;

    // The values a class sets on one component of its objects (found by name; compiled for Class).
    struct FComponentDefaults
    {
        FName ComponentName;
        UClass* ComponentClass = nullptr;
        FContentValueList Values;
    };

    // The values this class sets: on the object itself, and on components.
    FContentValueList ObjectDefaults;
    TArray<FComponentDefaults> ComponentDefaults;
    // The nearest compiled-in ancestor.
    UClass* GetNativeParentClass() const;

private:
    void ApplyOwnDefaults(UObject* NewObject) const;
};

UClass* Z_Construct_UClass_UBlueprintGeneratedClass();
UClass* Z_Construct_UClass_UBlueprintGeneratedClass_NoRegister();
