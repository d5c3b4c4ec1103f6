// Creating, finding and freeing objects.
#pragma once

#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

#include <functional>

class UObject;
class UClass;
class UPackage;

// ----------------------------------------------------------------------------------------------------------------
// Object memory

class FUObjectAllocator
{
public:
    // Memory for one object, zero-filled. Permanent memory (class objects) comes from a pool that is never freed.
    // Returns null only when a test asked for allocation failures.
    void* AllocateUObject(SIZE_T Size, SIZE_T Alignment, bool bAllowPermanent);
    void FreeUObject(void* Object);
    bool ResidesInPermanentPool(const void* Object) const;
    // Makes the next Count allocations fail; for tests of what happens without memory.
    void FailNextAllocationsForTesting(int32 Count) { FailuresToSimulate = Count; }

private:
    struct FBlock
    {
        uint8* Begin;
        SIZE_T Used;
        SIZE_T Size;
    };
    static constexpr int32 MaxPermanentBlocks = 64;
    FBlock PermanentBlocks[MaxPermanentBlocks] = {};
    int32 NumPermanentBlocks = 0;
    int32 FailuresToSimulate = 0;
};

FUObjectAllocator& GetUObjectAllocator();
#define GUObjectAllocator (GetUObjectAllocator())

// ----------------------------------------------------------------------------------------------------------------
// Construction

// Carries the object under construction through its constructor chain. When it is destroyed (after the
// constructor returns) it finishes the object: the class's content values are applied and PostInitProperties
// runs.
class FObjectInitializer
{
public:
    // Takes the most recent allocation of StaticAllocateObject as its object: the form reflection code uses for
    // properties, functions and structs.
    FObjectInitializer();
    FObjectInitializer(UObject* InObj, UObject* InObjectArchetype, bool bInCopyTransientsFromClassDefaults,
                       bool bInShouldInitializeProps);
    ~FObjectInitializer();
    FObjectInitializer(const FObjectInitializer&) = delete;
    FObjectInitializer& operator=(const FObjectInitializer&) = delete;

    UObject* GetObj() const { return Obj; }
    UObject* GetArchetype() const { return ObjectArchetype; }
    UClass* GetClass() const;

    // A component or other subobject of Outer (the object under construction), made now by its class's
    // constructor chain and named SubobjectName.
    UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, UClass* ReturnType,
                                    UClass* ClassToCreateByDefault, bool bIsRequired, bool bAbstract,
                                    bool bIsTransient) const;
    template <class TReturnType>
    TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
    {
        UClass* ReturnType = TReturnType::StaticClass();
        return static_cast<TReturnType*>(
            CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, true, false, bTransient));
    }

    // The initializer of the innermost object under construction, or null.
    static FObjectInitializer* GetTop();

private:
    void PostConstructInit();

    UObject* Obj = nullptr;
    UObject* ObjectArchetype = nullptr;
    FObjectInitializer* PreviousInitializer = nullptr;
    bool bShouldInitializeProps = true;
};

// Allocates the memory of an object of InClass under InOuter, named InName (a unique name when none), and enters
// it in the object registry; the caller constructs it there. Returns null when no memory is given.
UObject* StaticAllocateObject(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags,
                              bool bCanReuseSubobjects = false, bool* bOutReusedSubobject = nullptr);
// Allocates and constructs an object of InClass through the class constructor stored in the class object.
UObject* StaticConstructObject(UClass* InClass, UObject* InOuter = nullptr, FName InName = NAME_None,
                               EObjectFlags InFlags = RF_NoFlags, UObject* InTemplate = nullptr);

template <class T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags,
             UObject* Template = nullptr)
{
    return static_cast<T*>(StaticConstructObject(Class, Outer, Name, Flags, Template));
}
template <class T>
T* NewObject(UObject* Outer = nullptr)
{
    return static_cast<T*>(StaticConstructObject(T::StaticClass(), Outer));
}

// A name for a new object of Class in Outer: the class name and the lowest free number ("TrelkProjectile_3").
FName MakeUniqueObjectName(UObject* Outer, UClass* Class);

// ----------------------------------------------------------------------------------------------------------------
// Finding

// The object named ObjectName in ObjectPackage (an object without an outer when null) whose class is ObjectClass
// or derives from it (exactly ObjectClass with bExactClass), not carrying any of ExclusiveFlags. bAnyPackage
// searches every outer.
UObject* StaticFindObjectFast(UClass* ObjectClass, UObject* ObjectPackage, FName ObjectName, bool bExactClass = false,
                              bool bAnyPackage = false, EObjectFlags ExclusiveFlags = RF_NoFlags);
// The object at a path such as "/Script/Trelk.TrelkCharacter", or null.
UObject* StaticFindObject(UClass* ObjectClass, const FString& PathName);
// Adds the objects whose outer is Outer (not the objects inside those).
void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& OutObjects);

// The package of that name, made when it does not exist yet.
UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName);
// The package for objects that belong nowhere ("/Engine/Transient").
UPackage* GetTransientPackage();

// Calls Visitor for every live object, in the order of their slots in the object array.
void ForEachObject(const std::function<void(UObject*)>& Visitor);
int32 GetNumObjects();

// ----------------------------------------------------------------------------------------------------------------
// Freeing

// Frees every object marked pending kill (and every object inside one), after clearing the references to them
// that live objects hold in reflected object properties. Returns the number of objects freed.
int32 CollectGarbage();

// The collector handed to a class's reference-collection hook.
class FReferenceCollector
{
public:
    virtual ~FReferenceCollector() = default;
    virtual void AddReferencedObject(UObject*& Object) = 0;
};
