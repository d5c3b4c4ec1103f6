/*
 * Builds classes at run time that derive from an existing class and differ from it by stored
 * default values. Create copies the parent's layout and constructor, so a new object is first
 * built as its native ancestor. InitializeNewObject then writes the blueprint defaults over the
 * object and its components.
 */
#include "Engine/BlueprintGeneratedClass.h"

#include "Engine/EngineReflection.h"

IMPLEMENT_ENGINE_CLASS(UBlueprintGeneratedClass)

UClass* Z_Construct_UClass_UBlueprintGeneratedClass()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_UObject, &Z_Construct_UPackage_Engine,
                                            &UBlueprintGeneratedClass::StaticClass, 0x20100080u, nullptr, nullptr);
}

UBlueprintGeneratedClass* UBlueprintGeneratedClass::Create(UObject* Outer, FName ClassName, UClass* Parent)
{
    check(Parent);
    // The parent must be fully built first, because its flags, size and alignment are copied
    // below.
    EngineReflection::EnsureClassConstructed(Parent);
    UBlueprintGeneratedClass* Class =
        NewObject<UBlueprintGeneratedClass>(Outer, UBlueprintGeneratedClass::StaticClass(), ClassName, RF_Public);
    Class->SetSuperStruct(Parent);
    Class->ClassWithin = Parent->ClassWithin;
    // Objects are built by the nearest compiled-in ancestor's constructor (a blueprint parent passes its own on).
    Class->ClassConstructor = Parent->ClassConstructor;
    Class->ClassAddReferencedObjects = Parent->ClassAddReferencedObjects;
    // CLASS_Constructed is set by hand since this class has no registered construction function;
    // EnsureClassConstructed stops when it sees the flag.
    Class->ClassFlags = (Parent->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint | CLASS_Constructed;
    Class->ClassConfigName = Parent->ClassConfigName;
    Class->PropertiesSize = Parent->PropertiesSize;
    Class->MinAlignment = Parent->MinAlignment;
    Class->StaticLink();
    return Class;
}

// Begins at the super class and climbs past blueprint parents. The result is null if no ancestor
// is native.
UClass* UBlueprintGeneratedClass::GetNativeParentClass() const
{
    UClass* Class = GetSuperClass();
    while (Class && !Class->HasAnyClassFlags(CLASS_Native))
    {
        Class = Class->GetSuperClass();
    }
    return Class;
}

// Recursion applies the oldest blueprint ancestor first, so the most derived value wins: if a
// parent sets 100 and its child sets 150, the object ends with 150.
void UBlueprintGeneratedClass::InitializeNewObject(UObject* NewObject) const
{
    if (const UBlueprintGeneratedClass* ParentBlueprintClass = Cast<UBlueprintGeneratedClass>(GetSuperClass()))
    {
        ParentBlueprintClass->InitializeNewObject(NewObject);
    }
    ApplyOwnDefaults(NewObject);
}

void UBlueprintGeneratedClass::ApplyOwnDefaults(UObject* NewObject) const
{
    ObjectDefaults.ApplyTo(NewObject);
    for (const FComponentDefaults& Component : ComponentDefaults)
    {
        // Components are looked up inside the new object, so its constructor must have created
        // them already. Defaults for a component that is not found are skipped.
        UObject* Subobject = StaticFindObjectFast(Component.ComponentClass, NewObject, Component.ComponentName);
        if (Subobject)
        {
            Component.Values.ApplyTo(Subobject);
        }
    }
}
