// The reflection data of engine classes. Engine classes register themselves lazily: a class object is made by the
// first call of its accessor (StaticClass), never through the deferred start-up lists, and its reflection data
// (flags, reflected properties and functions) is built by its construction function (Z_Construct_UClass_X) on first
// need: from a game class's construction, or from EnsureClassConstructed, which content values and spawning call
// before they look at a class's properties.
#pragma once

#include "CoreUObject.h"

class UPackage;

namespace EngineReflection
{
// Remembers the construction function of a compiled-in engine class (called when its class object is made).
ENGINE_API void RegisterClassConstruction(UClass* Class, UClass* (*Construct)());
// Builds the reflection data of Class and of every class above it that is not built yet.
ENGINE_API void EnsureClassConstructed(UClass* Class);

// The steps every engine class construction takes: on the first call, the super class's construction, then the
// package's, then (unless already built) registration of the class object, the added class flags (which include
// CLASS_Constructed), the class's own members (Build), the configuration name, and linking. Cache holds the
// result.
ENGINE_API UClass* ConstructClass(UClass*& Cache, UClass* (*SuperConstruct)(), UPackage* (*PackageConstruct)(),
                                  UClass* (*GetClass)(), uint32 AddedClassFlags, const TCHAR* ConfigName,
                                  void (*Build)(UClass* Class));

// A reflected native bool member at Offset of an owner of OwnerSize bytes.
ENGINE_API UBoolProperty* BoolProperty(UObject* Outer, const TCHAR* Name, int32 Offset, SIZE_T OwnerSize, uint64 Flags);
// A reflected array of object references of ElementClass.
ENGINE_API UArrayProperty* ObjectArrayProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags,
                                               UClass* (*ElementClass)());
// A reflected array of structs.
ENGINE_API UArrayProperty* StructArrayProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags,
                                               UScriptStruct* (*ElementStruct)());
// A reflected enumeration named Name in Outer with the given value names (in value order).
ENGINE_API UEnum* MakeEnum(UObject* Outer, const TCHAR* Name, std::initializer_list<const TCHAR*> ValueNames,
                           UEnum::ECppForm CppForm);
// A reflected struct of native type T in Outer; Build adds its properties (the last first).
template <typename T>
UScriptStruct* MakeStruct(UObject* Outer, const TCHAR* Name, void (*Build)(UScriptStruct* Struct))
{
    UObject* Memory =
        StaticAllocateObject(UScriptStruct::StaticClass(), Outer, FName(Name), ReflectionBuilder::ReflectedObjectFlags);
    check(Memory);
    UScriptStruct* Struct;
    {
        FObjectInitializer Initializer;
        Struct = ::new (Memory)
            UScriptStruct(Initializer, nullptr, new UScriptStruct::TCppStructOps<T>(), STRUCT_Native, 0, 0);
    }
    Build(Struct);
    Struct->StaticLink();
    return Struct;
}
} // namespace EngineReflection

// The package of the Engine module's compiled-in types, "/Script/Engine".
ENGINE_API UPackage* Z_Construct_UPackage_Engine();

// Implements the class object accessor of an engine class and its no-register accessor; the class's source also
// defines Z_Construct_UClass_TClass (with EngineReflection::ConstructClass). The _WITH_NATIVES form also runs the
// class's native-function registration (FNativeFunctionRegistrar) when the class object is made.
#define IMPLEMENT_ENGINE_CLASS(TClass) IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(TClass, [] {})
#define IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(TClass, RegisterNatives)                                                   \
    UClass* TClass::GetPrivateStaticClass(const TCHAR* Package)                                                        \
    {                                                                                                                  \
        static UClass* PrivateStaticClass = nullptr;                                                                   \
        if (!PrivateStaticClass)                                                                                       \
        {                                                                                                              \
            GetPrivateStaticClassBody<TClass>(Package, &TEXT(#TClass)[1], PrivateStaticClass,                          \
                                              []                                                                       \
                                              {                                                                        \
                                                  EngineReflection::RegisterClassConstruction(                         \
                                                      TClass::StaticClass(), &Z_Construct_UClass_##TClass);            \
                                                  (RegisterNatives)();                                                 \
                                              });                                                                      \
        }                                                                                                              \
        return PrivateStaticClass;                                                                                     \
    }                                                                                                                  \
    UClass* Z_Construct_UClass_##TClass##_NoRegister()                                                                 \
    {                                                                                                                  \
        return TClass::StaticClass();                                                                                  \
    }
