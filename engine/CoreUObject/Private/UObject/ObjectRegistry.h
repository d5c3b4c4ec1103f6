// The object system's bookkeeping: the object array (slots with serial numbers for weak references, and each
// object's inner objects), the hash of objects by outer and name, the objects marked pending kill, allocations
// waiting for their constructor, and objects waiting for their deferred registration. Private to CoreUObject.
#pragma once

#include "Containers/Array.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

#include <unordered_map>
#include <vector>

class UObjectBase;
class UObject;
class UClass;

struct FObjectItem
{
    UObjectBase* Object = nullptr;
    // The object's class, noted by the garbage collector once the object has one (a class never changes after).
    UClass* Class = nullptr;
    int32 SerialNumber = 0;
    // The objects whose outer this one is, as a list through their slots (indexes into the object array), so the
    // garbage collector finds what goes with an object without looking at every other one.
    int32 FirstInner = INDEX_NONE;
    int32 NextSibling = INDEX_NONE;
    int32 PrevSibling = INDEX_NONE;
    int32 OuterIndex = INDEX_NONE;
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

struct FObjectKey
{
    const UObject* Outer;
    int32 NameIndex;
    bool operator==(const FObjectKey& Other) const { return Outer == Other.Outer && NameIndex == Other.NameIndex; }
};

struct FObjectKeyHash
{
    SIZE_T operator()(const FObjectKey& Key) const
    {
        return std::hash<const void*>()(Key.Outer) ^ (static_cast<SIZE_T>(Key.NameIndex) * 0x9e3779b97f4a7c15ull);
    }
};

struct FObjectRegistry
{
    TArray<FObjectItem> Items;
    TArray<int32> FreeSlots;
    int32 NextSerialNumber = 1;
    int32 NumLiveObjects = 0;
    std::unordered_map<FObjectKey, std::vector<UObjectBase*>, FObjectKeyHash> Hash;
    // The slots of objects marked pending kill since the last collection (with their serial numbers, as a slot may
    // have been reused since).
    TArray<FObjectItem> PendingKill;
    TArray<FPendingAllocation> PendingAllocations;
    TArray<FPendingRegistrant> PendingRegistrants;
    bool bInitialized = false;

    int32 AddObject(UObjectBase* Object);
    void RemoveObject(UObjectBase* Object);
    void HashObject(UObjectBase* Object);
    void UnhashObject(UObjectBase* Object);
    // Puts the object into its outer's list of inner objects, or takes it out.
    void LinkToOuter(UObjectBase* Object);
    void UnlinkFromOuter(UObjectBase* Object);

    // Created on first use and never destroyed, so objects stay reachable (and valid) until the process ends.
    static FObjectRegistry& Get();
};
