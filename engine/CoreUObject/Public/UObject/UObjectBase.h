// UObjectBase: the low-level part of every object (class, name, outer, flags, index), and the deferred lists
// through which compiled-in classes and structs reach the object system at start-up.
#pragma once

#include "Containers/Array.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UScriptStruct;
class UPackage;

class UObjectBase
{
    friend class UObjectBaseUtility;
    friend struct FObjectRegistry;

public:
    virtual ~UObjectBase();

    UClass* GetClass() const { return ClassPrivate; }
    UObject* GetOuter() const { return OuterPrivate; }
    FName GetFName() const { return NamePrivate; }
    EObjectFlags GetFlags() const { return ObjectFlags; }
    // The object's slot in the global object array; stable for its life.
    int32 GetUniqueID() const { return InternalIndex; }

    // Names the object and places it in the package PackageName, now if the object system is running, else when
    // it starts (UObjectProcessRegistrants).
    void Register(const TCHAR* PackageName, const TCHAR* Name);

protected:
    // Takes class, outer, name and flags from the allocation that StaticAllocateObject recorded for this address.
    UObjectBase();
    // The static-constructor form, for class objects made before the object system runs: flags only; class, name
    // and outer come with the deferred registration.
    explicit UObjectBase(EObjectFlags InFlags);

    void SetFlagsTo(EObjectFlags NewFlags) { ObjectFlags = NewFlags; }

private:
    void DeferredRegister(UClass* UClassStaticClass, const TCHAR* PackageName, const TCHAR* Name);

    EObjectFlags ObjectFlags = RF_NoFlags;
    int32 InternalIndex = INDEX_NONE;
    UClass* ClassPrivate = nullptr;
    FName NamePrivate;
    UObject* OuterPrivate = nullptr;

    friend void UObjectForceRegistration(UObjectBase* Object);
    friend void UObjectProcessRegistrants();
};

// ----------------------------------------------------------------------------------------------------------------
// Deferred registration. Each list is created on its first use, so statics of any module may append to it while
// the program's static objects are initialised.

// One compiled-in class, registered at start-up by calling Register (which builds the class object).
struct FFieldCompiledInInfo
{
    FFieldCompiledInInfo(SIZE_T InClassSize, uint32 InCrc) : Size(InClassSize), Crc(InCrc) {}
    virtual UClass* Register() const = 0;

    SIZE_T Size;
    uint32 Crc;
    UClass* OldClass = nullptr;
    bool bHasChanged = false;

protected:
    ~FFieldCompiledInInfo() = default;
};

template <typename TClass>
struct TClassCompiledInDefer : public FFieldCompiledInInfo
{
    TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc);
    UClass* Register() const override { return TClass::StaticClass(); }
};

// Appends the record to the deferred class list; the name is interned and not kept.
void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc);
// Appends a struct's register function and its package to the deferred struct list.
void UObjectCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR* PackageName);
// Appends a class's reflection construction to the deferred class-construction list; the name is not kept.
void UObjectCompiledInDefer(UClass* (*InRegister)(), const TCHAR* Name);

template <typename TClass>
TClassCompiledInDefer<TClass>::TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc)
    : FFieldCompiledInInfo(InClassSize, InCrc)
{
    UClassCompiledInDefer(this, InName, InClassSize, InCrc);
}

struct FCompiledInDefer
{
    FCompiledInDefer(UClass* (*InRegister)(), const TCHAR* Name) { UObjectCompiledInDefer(InRegister, Name); }
};

struct FCompiledInDeferStruct
{
    FCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR* PackageName)
    {
        UObjectCompiledInDeferStruct(InRegister, PackageName);
    }
};

struct FPendingStructRegistrant
{
    UScriptStruct* (*Register)();
    const TCHAR* PackageName;
};

// The deferred lists as they stand; for start-up and for tests.
TArray<FFieldCompiledInInfo*>& GetDeferredClassRegistration();
TArray<FPendingStructRegistrant>& GetDeferredCompiledInStructRegistration();
TArray<UClass* (*)()>& GetDeferredCompiledInRegistration();

// ----------------------------------------------------------------------------------------------------------------
// Start-up

// Calls Register on every deferred class record in list order, then empties the list.
void UClassRegisterAllCompiledInClasses();
// Names each queued object and places it in its package (created at its first object), in queue order; from the
// first call on, the object system counts as initialised and later registrations happen at once.
void UObjectProcessRegistrants();
// Registers the object now if it still waits for its deferred registration; otherwise does nothing.
void UObjectForceRegistration(UObjectBase* Object);
// Works through the three deferred lists until all are empty: queued objects are named, deferred structs are
// registered in list order, then the class constructions are called in list order and each of those classes
// gets its default object.
void ProcessNewlyLoadedUObjects();
// The classes that the deferred class-construction entries returned, in the order the entries were called (the
// order in which static initialisation queued them); schema listings follow it.
const TArray<UClass*>& GetCompiledInClassConstructionOrder();
// True once UObjectProcessRegistrants has run.
bool UObjectInitialized();
// The objects still waiting for their deferred registration, in queue order; for tests.
int32 GetNumPendingRegistrants();
