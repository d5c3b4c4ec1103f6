// The object system's bookkeeping: the object array (slots with serial numbers for weak references, and each
// object's inner objects), the hash of objects by outer and name, the objects marked pending kill, allocations
// waiting for their constructor, and objects waiting for their deferred registration. Private to CoreUObject.
#pragma once

#include "Containers/Array.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class UObjectBase;
class UObject;
class UClass;

struct FObjectItem
{
    UObjectBase* Object = nullptr;
    int32 SerialNumber = 0;
    // Where the object stands in the registry's lists of objects by class (ClassLists[ClassList].Slots[ClassListPos]),
    // once it has a class; so the garbage collector reads the objects of the classes that can name what it frees,
    // and passes over the others without looking at them.
    int32 ClassList = INDEX_NONE;
    int32 ClassListPos = INDEX_NONE;
    // The objects whose outer this one is, as a list through their slots (indexes into the object array), so the
    // garbage collector finds what goes with an object without looking at every other one.
    int32 FirstInner = INDEX_NONE;
    int32 NextSibling = INDEX_NONE;
    int32 PrevSibling = INDEX_NONE;
    int32 OuterIndex = INDEX_NONE;
    // The next object in the same bucket of the hash by outer and name (a slot), in the order they were hashed.
    int32 HashNext = INDEX_NONE;
};

struct FPendingAllocation
{
    void* Memory;
    UClass* Class;
    UObject* Outer;
    FName Name;
    EObjectFlags Flags;
};

struct FPendingRegistrant
{
    UObjectBase* Object;
    const TCHAR* PackageName;
    const TCHAR* Name;
};

// The slots of the live objects of one class, in no particular order.
struct FClassObjects
{
    // Read only while Slots is not empty (a class object that went may leave its emptied list behind).
    UClass* Class = nullptr;
    TArray<int32> Slots;
};

struct FObjectRegistry
{
    TArray<FObjectItem> Items;
    TArray<int32> FreeSlots;
    int32 NextSerialNumber = 1;
    int32 NumLiveObjects = 0;
    // The hash of named objects by outer and name: each bucket the first slot of its list through the items
    // (FObjectItem::HashNext); a power of two of them, at least as many as the objects in it. Creating and
    // destroying an object allocates nothing here but when the table grows.
    TArray<int32> HashBuckets;
    int32 NumHashed = 0;
    // The slots of objects marked pending kill since the last collection (with their serial numbers, as a slot may
    // have been reused since).
    TArray<FObjectItem> PendingKill;
    TArray<FPendingAllocation> PendingAllocations;
    TArray<FPendingRegistrant> PendingRegistrants;
    // Indexed by UClass::ObjectListIndex.
    TArray<FClassObjects> ClassLists;
    bool bInitialized = false;

    int32 AddObject(UObjectBase* Object);
    void RemoveObject(UObjectBase* Object);
    void HashObject(UObjectBase* Object);
    void UnhashObject(UObjectBase* Object);
    // The first slot of the bucket that objects named Name in Outer are hashed to (INDEX_NONE for none); walk on
    // through Items[Slot].HashNext, the objects in the order they were hashed.
    int32 FirstInBucket(const UObject* Outer, FName Name) const;
    // Puts the object into its outer's list of inner objects, or takes it out.
    void LinkToOuter(UObjectBase* Object);
    void UnlinkFromOuter(UObjectBase* Object);
    // Puts the object into its class's list (when it has a class), or takes it out.
    void ListByClass(UObjectBase* Object);
    void UnlistByClass(UObjectBase* Object);

    // Created on first use and never destroyed, so objects stay reachable (and valid) until the process ends.
    static FObjectRegistry& Get();
};
