/*
 * Builds the reflection data of the engine's classes on demand and offers helpers for bool, array
 * and enum descriptions. Each class has a construct function that calls ConstructClass with its
 * own cache; that call builds the super class and package first, then adds the class's properties
 * and links it. EnsureClassConstructed reaches the same functions through a registry keyed by
 * class.
 */
#include "Engine/EngineReflection.h"

#include "UObject/Package.h"

namespace EngineReflection
{
namespace
{
// Maps a class to its construct function. Creating the map on first call means registration works
// whichever static initialiser runs first.
TMap<UClass*, UClass* (*)()>& GetConstructions()
{
    static TMap<UClass*, UClass* (*)()>* Constructions = new TMap<UClass*, UClass* (*)()>();
    return *Constructions;
}

// Sets one native bool at its offset in a scratch block of the owner's size.
struct FOffsetBoolDeterminer final : FDetermineBitMaskBase
{
    FOffsetBoolDeterminer(int32 InMemberOffset, SIZE_T OwnerSize) : MemberOffset(InMemberOffset)
    {
        // The base class calls SetBit back on this object, so MemberOffset has to be set in the
        // initialiser list, before this call.
        DetermineBitfieldOffsetAndMask(*this, OwnerSize);
    }
    void SetBit(void* Scratch, bool Value) override { ::new (static_cast<uint8*>(Scratch) + MemberOffset) bool(Value); }

    int32 MemberOffset;
};
} // namespace

void RegisterClassConstruction(UClass* Class, UClass* (*Construct)())
{
    GetConstructions().Add(Class, Construct);
}

void EnsureClassConstructed(UClass* Class)
{
    // Climbs until it meets a constructed class or one with a registered function. A class without
    // a function is passed over, and its nearest registered ancestor is built instead.
    for (UClass* It = Class; It && !(It->ClassFlags & CLASS_Constructed); It = It->GetSuperClass())
    {
        if (UClass * (*Construct)() = GetConstructions().FindRef(It))
        {
            // A construction builds its super classes first.
            Construct();
            return;
        }
    }
}

UClass* ConstructClass(UClass*& Cache, UClass* (*SuperConstruct)(), UPackage* (*PackageConstruct)(),
                       UClass* (*GetClass)(), uint32 AddedClassFlags, const TCHAR* ConfigName,
                       void (*Build)(UClass* Class))
{
    if (!Cache)
    {
        // Super class and package come first, since linking this class builds on the super class's
        // finished layout.
        SuperConstruct();
        PackageConstruct();
        Cache = GetClass();
        // Tests the flag as well as the cache, so a class already marked as constructed does not
        // get its properties added twice.
        if (!(Cache->ClassFlags & CLASS_Constructed))
        {
            UObjectForceRegistration(Cache);
            // Cache and flag are both set before Build runs. A property that refers back to this
            // class then gets the class instead of starting a second construction.
            Cache->ClassFlags |= AddedClassFlags | CLASS_Constructed;
            if (Build)
            {
                Build(Cache);
            }
            if (ConfigName)
            {
                Cache->ClassConfigName = FName(ConfigName);
            }
            // Linking comes last because it works over the properties that Build has just added.
            Cache->StaticLink();
        }
    }
    check(Cache->GetClass());
    return Cache;
}

UBoolProperty* BoolProperty(UObject* Outer, const TCHAR* Name, int32 Offset, SIZE_T OwnerSize, uint64 Flags)
{
    // The owner size sets how large the scratch block is, so it must cover the member's offset.
    const FOffsetBoolDeterminer Determiner(Offset, OwnerSize);
    return ReflectionBuilder::BoolProperty(Outer, Name, Determiner, Flags);
}

UArrayProperty* ObjectArrayProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags,
                                    UClass* (*ElementClass)())
{
    UArrayProperty* Array = ReflectionBuilder::ArrayProperty(Outer, Name, Offset, Flags);
    if (Array)
    {
        // The element property belongs to the array property and not to the class. Its offset is 0
        // because it is relative to the start of an element.
        ReflectionBuilder::ObjectProperty(Array, Name, 0, CPF_None, ElementClass);
    }
    return Array;
}

UArrayProperty* StructArrayProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags,
                                    UScriptStruct* (*ElementStruct)())
{
    UArrayProperty* Array = ReflectionBuilder::ArrayProperty(Outer, Name, Offset, Flags);
    if (Array)
    {
        // Same pattern as the object array: the inner property hangs below the array and starts at
        // offset 0.
        ReflectionBuilder::StructProperty(Array, Name, 0, CPF_None, ElementStruct);
    }
    return Array;
}

UEnum* MakeEnum(UObject* Outer, const TCHAR* Name, std::initializer_list<const TCHAR*> ValueNames,
                UEnum::ECppForm CppForm)
{
    // Allocates the object's memory first; the constructor is then run on it with placement new.
    UObject* Memory =
        StaticAllocateObject(UEnum::StaticClass(), Outer, FName(Name), ReflectionBuilder::ReflectedObjectFlags);
    check(Memory);
    UEnum* Enum;
    {
        // The inner block ends the initialiser's life, and with it the object's initialisation,
        // before the names are set.
        FObjectInitializer Initializer;
        Enum = ::new (Memory) UEnum(Initializer);
    }
    TArray<FName> Names;
    for (const TCHAR* ValueName : ValueNames)
    {
        Names.Add(FName(ValueName));
    }
    Enum->SetEnums(Names, CppForm);
    return Enum;
}
} // namespace EngineReflection

// Creates the package on the first call and returns the same one afterwards, so the construct
// functions that pass this function share one package.
UPackage* Z_Construct_UPackage_Engine()
{
    static UPackage* ReturnPackage = nullptr;
    if (!ReturnPackage)
    {
        ReturnPackage = CreatePackage(nullptr, TEXT("/Script/Engine"));
        ReturnPackage->SetPackageFlags(PKG_CompiledIn);
        ReturnPackage->SetGuid(FGuid(0x3C8E1A52, 0x9D07F4B6, 0, 0));
    }
    return ReturnPackage;
}
