/*
 * Keeps the table of live objects and brings compiled-in types into it at start-up. A constructor
 * gives each object a slot, and that slot index then ties it into its outer's list of inners, a
 * hash chain by outer and name, and its class's list. Those positions follow from the object's
 * outer, name and class, so these fields may change only after the object is taken out of the
 * lists and before it is put back, as DeferredRegister does. The deferred functions only queue
 * work; ProcessNewlyLoadedUObjects drains the queues later.
 */
#include "UObject/UObjectBase.h"

#include "ObjectRegistry.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY(LogObj);
DEFINE_LOG_CATEGORY(LogClass);
DEFINE_LOG_CATEGORY(LogScript);
DEFINE_LOG_CATEGORY(LogGarbage);

// ----------------------------------------------------------------------------------------------------------------
// FObjectRegistry

FObjectRegistry& FObjectRegistry::Get()
{
    // Allocated once and not deleted here, so objects destroyed during static destruction can
    // still reach the registry.
    static FObjectRegistry* Registry = new FObjectRegistry();
    return *Registry;
}

int32 FObjectRegistry::AddObject(UObjectBase* Object)
{
    int32 Index;
    if (!FreeSlots.IsEmpty())
    {
        Index = FreeSlots.Pop();
    }
    else
    {
        Index = Items.AddDefaulted();
    }
    Items[Index].Object = Object;
    // Each use of a slot gets a new serial number, which lets a weak pointer tell a slot's present
    // object from an earlier one.
    Items[Index].SerialNumber = NextSerialNumber++;
    ++NumLiveObjects;
    return Index;
}

void FObjectRegistry::RemoveObject(UObjectBase* Object)
{
    const int32 Index = Object->InternalIndex;
    // The pointer comparison keeps an object with a stale index from clearing a slot that now
    // belongs to another.
    if (Items.IsValidIndex(Index) && Items[Index].Object == Object)
    {
        UnlistByClass(Object);
        UnlinkFromOuter(Object);
        // Inner objects that outlive their outer (rooted ones) keep no link to the slot, which may be reused.
        for (int32 Inner = Items[Index].FirstInner; Inner != INDEX_NONE;)
        {
            FObjectItem& InnerItem = Items[Inner];
            // Read the next sibling before the line below clears it, or the walk would stop after
            // one inner.
            Inner = InnerItem.NextSibling;
            InnerItem.OuterIndex = InnerItem.NextSibling = InnerItem.PrevSibling = INDEX_NONE;
        }
        // Comes after the unlinking because that reads the links stored in this slot. The hash
        // link is lost here too, so the object must already be unhashed.
        Items[Index] = FObjectItem();
        FreeSlots.Add(Index);
        --NumLiveObjects;
    }
}

// Puts the object at the front of its outer's list, so inners read newest first: linking A, then
// B, gives B, A. The object must not be linked already, since its old sibling links are
// overwritten without repair.
void FObjectRegistry::LinkToOuter(UObjectBase* Object)
{
    const UObjectBase* Outer = Object->OuterPrivate;
    const int32 Index = Object->InternalIndex;
    if (!Outer || !Items.IsValidIndex(Index) || !Items.IsValidIndex(Outer->InternalIndex))
    {
        return;
    }
    FObjectItem& Item = Items[Index];
    FObjectItem& OuterItem = Items[Outer->InternalIndex];
    Item.OuterIndex = Outer->InternalIndex;
    Item.PrevSibling = INDEX_NONE;
    Item.NextSibling = OuterItem.FirstInner;
    if (Item.NextSibling != INDEX_NONE)
    {
        Items[Item.NextSibling].PrevSibling = Index;
    }
    OuterItem.FirstInner = Index;
}

void FObjectRegistry::UnlinkFromOuter(UObjectBase* Object)
{
    const int32 Index = Object->InternalIndex;
    if (!Items.IsValidIndex(Index) || Items[Index].OuterIndex == INDEX_NONE)
    {
        return;
    }
    FObjectItem& Item = Items[Index];
    // Without a previous sibling the object is the head of the list, so the outer's first link
    // moves instead.
    if (Item.PrevSibling != INDEX_NONE)
    {
        Items[Item.PrevSibling].NextSibling = Item.NextSibling;
    }
    else
    {
        Items[Item.OuterIndex].FirstInner = Item.NextSibling;
    }
    if (Item.NextSibling != INDEX_NONE)
    {
        Items[Item.NextSibling].PrevSibling = Item.PrevSibling;
    }
    Item.OuterIndex = Item.NextSibling = Item.PrevSibling = INDEX_NONE;
}

void FObjectRegistry::ListByClass(UObjectBase* Object)
{
    UClass* Class = Object->ClassPrivate;
    const int32 Index = Object->InternalIndex;
    // An object already in a class list stays there, so a change of class needs UnlistByClass
    // first.
    if (!Class || !Items.IsValidIndex(Index) || Items[Index].ClassList != INDEX_NONE)
    {
        return;
    }
    if (Class->ObjectListIndex == INDEX_NONE)
    {
        Class->ObjectListIndex = ClassLists.AddDefaulted();
        ClassLists[Class->ObjectListIndex].Class = Class;
    }
    TArray<int32>& Slots = ClassLists[Class->ObjectListIndex].Slots;
    Items[Index].ClassList = Class->ObjectListIndex;
    Items[Index].ClassListPos = Slots.Add(Index);
}

void FObjectRegistry::UnlistByClass(UObjectBase* Object)
{
    const int32 Index = Object->InternalIndex;
    if (!Items.IsValidIndex(Index) || Items[Index].ClassList == INDEX_NONE)
    {
        return;
    }
    FObjectItem& Item = Items[Index];
    TArray<int32>& Slots = ClassLists[Item.ClassList].Slots;
    // Removes in constant time by moving the last entry into the gap. With slots [4, 7, 9],
    // removing 4 gives [9, 7] and slot 9 now records position 0. If the object is itself the last
    // entry it is moved onto itself, which is why its own fields are cleared at the end.
    const int32 Moved = Slots.Last();
    Slots[Item.ClassListPos] = Moved;
    Items[Moved].ClassListPos = Item.ClassListPos;
    Slots.Pop();
    Item.ClassList = Item.ClassListPos = INDEX_NONE;
}

namespace
{
uint32 BucketOf(const UObject* Outer, int32 NameIndex, int32 NumBuckets)
{
    // Objects are at least 16-byte aligned: the low bits of the outer's address carry nothing.
    const uint64 Key = (uint64(reinterpret_cast<uintptr_t>(Outer)) >> 4) ^ (uint64(uint32(NameIndex)) << 32);
    // The mask picks a bucket evenly only when NumBuckets is a power of two, which starting at
    // 1024 and doubling guarantees. The product's upper half is used because both the address and
    // the name index reach it.
    return uint32((Key * 0x9E3779B97F4A7C15ull) >> 32) & uint32(NumBuckets - 1);
}

// Appends Slot to the end of its bucket's list, keeping the lists in the order the objects were hashed.
void AppendToBucket(TArray<FObjectItem>& Items, TArray<int32>& Buckets, int32 Slot, uint32 Bucket)
{
    // During a rehash the slot still carries its link from the old list; left in place, it would
    // tie unrelated chains together.
    Items[Slot].HashNext = INDEX_NONE;
    int32* Link = &Buckets[int32(Bucket)];
    while (*Link != INDEX_NONE)
    {
        Link = &Items[*Link].HashNext;
    }
    *Link = Slot;
}
} // namespace

void FObjectRegistry::HashObject(UObjectBase* Object)
{
    // Unnamed objects are not hashed. UnhashObject skips them as well, which keeps NumHashed
    // balanced.
    if (Object->NamePrivate.IsNone() || !Items.IsValidIndex(Object->InternalIndex))
    {
        return;
    }
    // Holds the average chain to one object or fewer. The first object finds no buckets (0 >= 0)
    // and makes 1024; the 1025th doubles them to 2048.
    if (NumHashed >= HashBuckets.Num())
    {
        // Twice as many buckets; each old list is moved in its order, so objects of one outer and name stay in the
        // order they were hashed.
        TArray<int32> Old = MoveTemp(HashBuckets);
        HashBuckets.Reset();
        HashBuckets.SetNum(Old.Num() > 0 ? 2 * Old.Num() : 1024);
        for (int32& Head : HashBuckets)
        {
            Head = INDEX_NONE;
        }
        for (int32 Head : Old)
        {
            while (Head != INDEX_NONE)
            {
                // AppendToBucket overwrites HashNext, so the rest of the old chain must be
                // remembered first.
                const int32 Next = Items[Head].HashNext;
                const UObjectBase* Moved = Items[Head].Object;
                // No hash is stored, so the bucket is worked out again from the object itself; a
                // hashed object must therefore be alive with its outer and name unchanged.
                AppendToBucket(
                    Items, HashBuckets, Head,
                    BucketOf(Moved->OuterPrivate, Moved->NamePrivate.GetComparisonIndex(), HashBuckets.Num()));
                Head = Next;
            }
        }
    }
    AppendToBucket(Items, HashBuckets, Object->InternalIndex,
                   BucketOf(Object->OuterPrivate, Object->NamePrivate.GetComparisonIndex(), HashBuckets.Num()));
    ++NumHashed;
}

void FObjectRegistry::UnhashObject(UObjectBase* Object)
{
    if (Object->NamePrivate.IsNone() || HashBuckets.IsEmpty())
    {
        return;
    }
    // Finds the chain from the current outer and name, so this must run before either changes.
    // Only the outer's address is used, never its contents.
    int32* Link = &HashBuckets[int32(
        BucketOf(Object->OuterPrivate, Object->NamePrivate.GetComparisonIndex(), HashBuckets.Num()))];
    // Link points at whichever index leads to the current item, bucket head or HashNext, so both
    // are unlinked the same way. If the object is not found, nothing changes.
    while (*Link != INDEX_NONE)
    {
        FObjectItem& Item = Items[*Link];
        if (Item.Object == Object)
        {
            *Link = Item.HashNext;
            Item.HashNext = INDEX_NONE;
            --NumHashed;
            return;
        }
        Link = &Item.HashNext;
    }
}

// Returns only the start of a chain. Other outers and names can share the bucket, so the caller
// has to follow HashNext and compare both.
int32 FObjectRegistry::FirstInBucket(const UObject* Outer, FName Name) const
{
    if (HashBuckets.IsEmpty())
    {
        return INDEX_NONE;
    }
    return HashBuckets[int32(BucketOf(Outer, Name.GetComparisonIndex(), HashBuckets.Num()))];
}

// ----------------------------------------------------------------------------------------------------------------
// UObjectBase

UObjectBase::UObjectBase()
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    TArray<FPendingAllocation>& Pending = Registry.PendingAllocations;
    // The constructor receives no arguments, so it finds its class, outer, name and flags by
    // looking up its own address among the pending allocations, newest first.
    for (int32 I = Pending.Num() - 1; I >= 0; --I)
    {
        if (Pending[I].Memory == static_cast<void*>(this))
        {
            ClassPrivate = Pending[I].Class;
            OuterPrivate = Pending[I].Outer;
            NamePrivate = Pending[I].Name;
            ObjectFlags = Pending[I].Flags;
            Pending.RemoveAt(I);
            // The slot comes first, since hashing and both kinds of linking work through
            // InternalIndex.
            InternalIndex = Registry.AddObject(this);
            Registry.HashObject(this);
            Registry.LinkToOuter(this);
            Registry.ListByClass(this);
            return;
        }
    }
    LowLevelFatalError(TEXT("An object was constructed on memory that StaticAllocateObject did not give"));
}

// Gives the object a slot only. It enters the hash, outer and class lists when DeferredRegister
// supplies its name, package and class.
UObjectBase::UObjectBase(EObjectFlags InFlags) : ObjectFlags(InFlags)
{
    InternalIndex = FObjectRegistry::Get().AddObject(this);
}

UObjectBase::~UObjectBase()
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    // Unhash before removal: clearing the slot first would lose its HashNext and cut off the
    // objects behind it in the chain.
    Registry.UnhashObject(this);
    Registry.RemoveObject(this);
}

void UObjectBase::Register(const TCHAR* PackageName, const TCHAR* InName)
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    if (Registry.bInitialized)
    {
        DeferredRegister(UClass::StaticClass(), PackageName, InName);
    }
    else
    {
        Registry.PendingRegistrants.Add(FPendingRegistrant{this, PackageName, InName});
    }
}

void UObjectBase::DeferredRegister(UClass* UClassStaticClass, const TCHAR* PackageName, const TCHAR* InName)
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    UPackage* Package = CreatePackage(nullptr, PackageName);
    // All three removals use the old outer, name or slot links, so they precede the assignments;
    // the matching insertions follow them.
    Registry.UnhashObject(this);
    Registry.UnlinkFromOuter(this);
    Registry.UnlistByClass(this);
    OuterPrivate = Package;
    ClassPrivate = UClassStaticClass;
    NamePrivate = FName(InName);
    Registry.HashObject(this);
    Registry.LinkToOuter(this);
    Registry.ListByClass(this);
    // An object whose class is UClass is itself a class object, which makes the downcast valid.
    if (ClassPrivate == UClass::StaticClass())
    {
        UClass* AsClass = static_cast<UClass*>(static_cast<UObject*>(this));
        if (AsClass->ClassConfigNameText)
        {
            AsClass->ClassConfigName = FName(AsClass->ClassConfigNameText);
        }
    }
}

// ----------------------------------------------------------------------------------------------------------------
// Deferred lists

TArray<FFieldCompiledInInfo*>& GetDeferredClassRegistration()
{
    // A function-local static is built on first use, so static initialisers in other source files
    // can add to it whatever order they run in. The next two lists rely on the same rule.
    static TArray<FFieldCompiledInInfo*> List;
    return List;
}

TArray<FPendingStructRegistrant>& GetDeferredCompiledInStructRegistration()
{
    static TArray<FPendingStructRegistrant> List;
    return List;
}

TArray<UClass* (*)()>& GetDeferredCompiledInRegistration()
{
    static TArray<UClass* (*)()> List;
    return List;
}

// The discarded FName is built for its side effect of entering the name in the name table.
void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc)
{
    (void)FName(Name);
    GetDeferredClassRegistration().Add(ClassInfo);
}

void UObjectCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR* PackageName)
{
    GetDeferredCompiledInStructRegistration().Add(FPendingStructRegistrant{InRegister, PackageName});
}

void UObjectCompiledInDefer(UClass* (*InRegister)(), const TCHAR* Name)
{
    GetDeferredCompiledInRegistration().Add(InRegister);
}

// ----------------------------------------------------------------------------------------------------------------
// Start-up

void UClassRegisterAllCompiledInClasses()
{
    TArray<FFieldCompiledInInfo*>& Records = GetDeferredClassRegistration();
    // Indexes and rereads the count because Register may append records, which could reallocate
    // the array; added records are handled in this same loop.
    for (int32 I = 0; I < Records.Num(); ++I)
    {
        Records[I]->Register();
    }
    Records.Empty();
}

void UObjectProcessRegistrants()
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    // Set before draining, so a Register call made meanwhile takes effect at once instead of
    // joining the queue.
    Registry.bInitialized = true;
    while (!Registry.PendingRegistrants.IsEmpty())
    {
        // Copied and removed before the call, since registration may itself alter the queue, for
        // instance through UObjectForceRegistration.
        const FPendingRegistrant Next = Registry.PendingRegistrants[0];
        Registry.PendingRegistrants.RemoveAt(0);
        Next.Object->DeferredRegister(UClass::StaticClass(), Next.PackageName, Next.Name);
    }
}

// Registers one queued object ahead of its turn; does nothing if it is not in the queue.
void UObjectForceRegistration(UObjectBase* Object)
{
    TArray<FPendingRegistrant>& Pending = FObjectRegistry::Get().PendingRegistrants;
    for (int32 I = 0; I < Pending.Num(); ++I)
    {
        if (Pending[I].Object == Object)
        {
            const FPendingRegistrant Found = Pending[I];
            Pending.RemoveAt(I);
            Object->DeferredRegister(UClass::StaticClass(), Found.PackageName, Found.Name);
            return;
        }
    }
}

bool UObjectInitialized()
{
    return FObjectRegistry::Get().bInitialized;
}

int32 GetNumPendingRegistrants()
{
    return FObjectRegistry::Get().PendingRegistrants.Num();
}

namespace
{
TArray<UClass*>& GetMutableConstructionOrder()
{
    static TArray<UClass*> Order;
    return Order;
}

void UObjectLoadAllCompiledInStructs()
{
    // Takes the whole list away first, so structs queued while these run land in an empty list and
    // wait for the next pass of ProcessNewlyLoadedUObjects.
    TArray<FPendingStructRegistrant> Structs = MoveTemp(GetDeferredCompiledInStructRegistration());
    GetDeferredCompiledInStructRegistration().Empty();
    for (const FPendingStructRegistrant& Entry : Structs)
    {
        CreatePackage(nullptr, Entry.PackageName);
        Entry.Register();
    }
}

void UObjectLoadAllCompiledInDefaultProperties()
{
    TArray<UClass* (*)()> Constructions = MoveTemp(GetDeferredCompiledInRegistration());
    GetDeferredCompiledInRegistration().Empty();
    TArray<UClass*> Classes;
    for (UClass* (*Construct)() : Constructions)
    {
        Classes.Add(Construct());
        GetMutableConstructionOrder().Add(Classes.Last());
    }
    // A separate pass, so every class of the batch is constructed before the first default object,
    // whose constructor may use the others.
    for (UClass* Class : Classes)
    {
        Class->GetDefaultObject();
    }
}
} // namespace

const TArray<UClass*>& GetCompiledInClassConstructionOrder()
{
    return GetMutableConstructionOrder();
}

void ProcessNewlyLoadedUObjects()
{
    UClassRegisterAllCompiledInClasses();
    FObjectRegistry& Registry = FObjectRegistry::Get();
    // Repeats because each step can queue work for another. Testing bInitialized forces one pass
    // even when all queues are empty, so the flag still gets set.
    while (!Registry.PendingRegistrants.IsEmpty() || !GetDeferredCompiledInStructRegistration().IsEmpty() ||
           !GetDeferredCompiledInRegistration().IsEmpty() || !Registry.bInitialized)
    {
        UObjectProcessRegistrants();
        UObjectLoadAllCompiledInStructs();
        UObjectLoadAllCompiledInDefaultProperties();
    }
}
