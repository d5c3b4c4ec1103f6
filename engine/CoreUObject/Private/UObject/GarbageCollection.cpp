// The garbage collector: frees the objects marked pending kill, with every object inside them, after clearing the
// reflected references that surviving objects hold to them. Finding what goes costs in proportion to the objects
// that go (the registry lists each object's inner objects). Clearing the references reads, in every surviving
// object, only the references whose declared class could name a doomed object (a pointer to a pawn never names a
// particle effect), as flat places in its memory, looking each one up in a small table of the doomed objects'
// addresses; an object none of whose references could is not read at all (the registry lists the objects of
// each class). Kept references (CPF_KeptReference: the engine's lists of components and attachments, held by nearly
// every object) are cleared only in the holders that the doomed objects name.
#include "ObjectRegistry.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/UnrealType.h"

#include <algorithm>

namespace
{
// The addresses of the objects being freed: open addressing over a table at most a quarter full, so a lookup
// of a reference to a surviving object usually reads one empty entry.
class FDoomedSet
{
public:
    explicit FDoomedSet(const TArray<UObject*>& Objects)
    {
        int32 Size = 16;
        while (Size < 4 * Objects.Num())
        {
            Size *= 2;
        }
        Table.SetNum(Size);
        for (const UObject*& Entry : Table)
        {
            Entry = nullptr;
        }
        Mask = uint32(Size - 1);
        for (const UObject* Object : Objects)
        {
            uint32 Slot = SlotOf(Object);
            while (Table.GetData()[Slot])
            {
                Slot = (Slot + 1) & Mask;
            }
            Table.GetData()[Slot] = Object;
        }
        if (!Objects.IsEmpty())
        {
            const auto [Low, High] = std::minmax_element(Objects.begin(), Objects.end(), std::less<>());
            Lowest = reinterpret_cast<uintptr_t>(*Low);
            Span = reinterpret_cast<uintptr_t>(*High) - Lowest;
        }
    }

    bool Contains(const UObject* Object) const
    {
        // Most references name objects outside the range of the doomed addresses (a single comparison, as the
        // subtraction wraps for those below it); so does null.
        if (reinterpret_cast<uintptr_t>(Object) - Lowest > Span)
        {
            return false;
        }
        const UObject* const* Entries = Table.GetData();
        for (uint32 Slot = SlotOf(Object);; Slot = (Slot + 1) & Mask)
        {
            if (Entries[Slot] == Object)
            {
                return true;
            }
            if (!Entries[Slot])
            {
                return false;
            }
        }
    }

private:
    uint32 SlotOf(const UObject* Object) const
    {
        // Objects are at least 16-byte aligned: the low bits carry nothing.
        return uint32((uint64(reinterpret_cast<uintptr_t>(Object)) >> 4) * 0x9E3779B97F4A7C15ull >> 32) & Mask;
    }

    TArray<const UObject*> Table;
    uint32 Mask = 0;
    // The lowest doomed address, and the highest less the lowest (an empty set's range holds no object's address).
    uintptr_t Lowest = 1;
    uintptr_t Span = 0;
};

const FDoomedSet* DoomedForProperties = nullptr;

bool IsDoomed(const UObject* Object)
{
    return DoomedForProperties->Contains(Object);
}

// Adds the object in slot Index and everything inside it (rooted objects and class objects apart) to Doomed,
// marking each with RF_Unreachable so that it is added once.
void AddWithInners(FObjectRegistry& Registry, int32 Index, TArray<UObject*>& Doomed, TArray<int32>& Stack)
{
    Stack.Reset();
    Stack.Add(Index);
    while (!Stack.IsEmpty())
    {
        const FObjectItem& Item = Registry.Items[Stack.Pop()];
        UObject* Object = static_cast<UObject*>(Item.Object);
        for (int32 Inner = Item.FirstInner; Inner != INDEX_NONE; Inner = Registry.Items[Inner].NextSibling)
        {
            Stack.Add(Inner);
        }
        if (Object->IsRooted() || Object->HasAnyFlags(RF_Unreachable) ||
            GUObjectAllocator.ResidesInPermanentPool(Object))
        {
            continue;
        }
        Object->SetFlags(RF_Unreachable);
        Doomed.Add(Object);
    }
}

// The objects to free, in the order of their slots.
void FindDoomed(FObjectRegistry& Registry, TArray<UObject*>& OutDoomed)
{
    TArray<FObjectItem> Marked = MoveTemp(Registry.PendingKill);
    Registry.PendingKill.Reset();
    TArray<int32> Stack;
    for (const FObjectItem& Entry : Marked)
    {
        UObject* Object = static_cast<UObject*>(Entry.Object);
        const int32 Index = Object ? Object->GetUniqueID() : INDEX_NONE;
        // A marked object that is gone already (its slot reused) has nothing left to free.
        if (!Registry.Items.IsValidIndex(Index) || Registry.Items[Index].Object != Object ||
            Registry.Items[Index].SerialNumber != Entry.SerialNumber || !Object->IsPendingKill())
        {
            continue;
        }
        AddWithInners(Registry, Index, OutDoomed, Stack);
    }
    std::sort(OutDoomed.begin(), OutDoomed.end(),
              [](const UObject* A, const UObject* B) { return A->GetUniqueID() < B->GetUniqueID(); });
}

// The object pointers of a slot of the Objects or ObjectArray kind in the value at Container (none for a slot of
// the Property kind: those are left to their property).
struct FObjectReferences
{
    UObject** Data = nullptr;
    int32 Num = 0;
};

FORCEINLINE FObjectReferences ReferencesIn(uint8* Container, const UStruct::FReferenceSlot& Slot)
{
    if (Slot.Kind == UStruct::FReferenceSlot::EKind::Objects)
    {
        return {reinterpret_cast<UObject**>(Container + Slot.Offset), Slot.Count};
    }
    if (Slot.Kind == UStruct::FReferenceSlot::EKind::ObjectArray)
    {
        FScriptArray& Array = *reinterpret_cast<FScriptArray*>(Container + Slot.Offset);
        return {static_cast<UObject**>(Array.GetData()), Array.Num()};
    }
    return {};
}

// Clears the references to doomed objects in one reference slot of the value at Container. Inlined into the
// collector's loops: most slots it reads hold a single pointer to an object outside the doomed range.
FORCEINLINE void ClearSlot(uint8* Container, const UStruct::FReferenceSlot& Slot, const FDoomedSet& Doomed)
{
    if (Slot.Kind == UStruct::FReferenceSlot::EKind::Property)
    {
        Slot.Property->ClearReferencesTo(Container + Slot.Offset, &IsDoomed);
        return;
    }
    const FObjectReferences References = ReferencesIn(Container, Slot);
    for (int32 I = 0; I < References.Num; ++I)
    {
        // Null lies outside the doomed range, so it needs no test of its own.
        if (Doomed.Contains(References.Data[I]))
        {
            References.Data[I] = nullptr;
        }
    }
}

// What one run of the collector knows of the doomed objects' classes, to tell which references can name them.
class FDoomedClasses
{
public:
    // Marks the doomed objects' classes and all their supers with the run's stamp, so that telling whether a
    // slot's class is one of them (a doomed object can be of that class) is one comparison.
    FDoomedClasses(const TArray<UObject*>& Doomed, uint32 InStamp) : Stamp(InStamp)
    {
        for (const UObject* Object : Doomed)
        {
            // A marked class has its supers marked already.
            for (UStruct* Struct = Object->GetClass(); Struct && Struct->GarbageDoomedStamp != Stamp;
                 Struct = Struct->GetSuperStruct())
            {
                Struct->GarbageDoomedStamp = Stamp;
            }
        }
    }

    // The indexes of Struct's reference slots, not kept ones, that can name a doomed object; worked out once per run.
    const TArray<int32>& GeneralSlotsOf(UStruct& Struct) const
    {
        if (Struct.GarbageRunStamp != Stamp)
        {
            Struct.GarbageRunStamp = Stamp;
            Struct.GarbageSlots.Reset();
            for (int32 I = 0; I < Struct.ReferenceSlots.Num(); ++I)
            {
                const UStruct::FReferenceSlot& Slot = Struct.ReferenceSlots.GetData()[I];
                if (!Slot.bKept && CanName(Slot.TargetClass))
                {
                    Struct.GarbageSlots.Add(I);
                }
            }
        }
        return Struct.GarbageSlots;
    }

private:
    bool CanName(const UClass* TargetClass) const { return !TargetClass || TargetClass->GarbageDoomedStamp == Stamp; }

    uint32 Stamp;
};

// Each run's stamp, so that the classes' notes of an earlier run are never taken for this one's.
constinit uint32 GGarbageRunStamp = 0;

// Adds every object that Object's reflected references name.
void AddReferencedObjects(UObject* Object, TArray<UObject*>& Out)
{
    for (const UStruct::FReferenceSlot& Slot : Object->GetClass()->ReferenceSlots)
    {
        const FObjectReferences References = ReferencesIn(reinterpret_cast<uint8*>(Object), Slot);
        for (int32 I = 0; I < References.Num; ++I)
        {
            if (References.Data[I])
            {
                Out.Add(References.Data[I]);
            }
        }
    }
}

// Clears the kept references to doomed objects in the holders the doomed objects name: their outer chains, the
// objects they reference, and the holders they add themselves.
void ClearKeptReferences(FObjectRegistry& Registry, const TArray<UObject*>& Doomed, const FDoomedSet& DoomedSet)
{
    TArray<UObject*> Holders;
    for (UObject* Object : Doomed)
    {
        if (!Object->GetClass())
        {
            continue;
        }
        for (int32 Outer = Registry.Items[Object->GetUniqueID()].OuterIndex; Outer != INDEX_NONE;
             Outer = Registry.Items[Outer].OuterIndex)
        {
            Holders.Add(static_cast<UObject*>(Registry.Items[Outer].Object));
        }
        AddReferencedObjects(Object, Holders);
        Object->GetReferenceHolders(Holders);
    }
    std::sort(Holders.begin(), Holders.end());
    UObject* Previous = nullptr;
    for (UObject* Holder : Holders)
    {
        if (Holder == Previous || Holder->HasAnyFlags(RF_Unreachable) || !Holder->GetClass())
        {
            continue;
        }
        Previous = Holder;
        for (const UStruct::FReferenceSlot& Slot : Holder->GetClass()->ReferenceSlots)
        {
            if (Slot.bKept)
            {
                ClearSlot(reinterpret_cast<uint8*>(Holder), Slot, DoomedSet);
            }
        }
    }
}

// Clears, in every surviving object, the references other than kept ones that can name a doomed object.
void ClearGeneralReferences(FObjectRegistry& Registry, const FDoomedClasses& DoomedClasses, const FDoomedSet& DoomedSet)
{
    // First the objects to read and the slots to read in them, from the registry's lists of objects by class
    // alone (the objects of a class none of whose references can name a doomed object are not looked at); then
    // the reading, each object's first slot asked for SlotsAhead objects early, as the objects are scattered and
    // the waits overlap.
    struct FWork
    {
        UObject* Object;
        const UStruct* Struct;
        const TArray<int32>* Slots;
    };
    // Kept from run to run, so a collection allocates nothing here once the world has settled; never destroyed, as
    // collections may run while the program's statics are torn down.
    static TArray<FWork>& Work = *new TArray<FWork>();
    Work.Reset();
    const FObjectItem* Items = Registry.Items.GetData();
    for (const FClassObjects& List : Registry.ClassLists)
    {
        if (List.Slots.IsEmpty())
        {
            continue;
        }
        const TArray<int32>& Slots = DoomedClasses.GeneralSlotsOf(*List.Class);
        if (Slots.IsEmpty())
        {
            continue;
        }
        for (const int32 Index : List.Slots)
        {
            Work.Add(FWork{static_cast<UObject*>(Items[Index].Object), List.Class, &Slots});
        }
    }
    constexpr int32 SlotsAhead = 16;
    const FWork* Entries = Work.GetData();
    const int32 NumWork = Work.Num();
    for (int32 I = 0; I < NumWork; ++I)
    {
        if (I + SlotsAhead < NumWork)
        {
            const FWork& Ahead = Entries[I + SlotsAhead];
            __builtin_prefetch(reinterpret_cast<const uint8*>(Ahead.Object) +
                               Ahead.Struct->ReferenceSlots.GetData()[Ahead.Slots->GetData()[0]].Offset);
        }
        const FWork& Entry = Entries[I];
        if (Entry.Object->HasAnyFlags(RF_Unreachable))
        {
            continue;
        }
        for (const int32 Slot : *Entry.Slots)
        {
            ClearSlot(reinterpret_cast<uint8*>(Entry.Object), Entry.Struct->ReferenceSlots.GetData()[Slot], DoomedSet);
        }
    }
}
} // namespace

int32 CollectGarbage()
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    TArray<UObject*> Doomed;
    FindDoomed(Registry, Doomed);
    if (Doomed.IsEmpty())
    {
        return 0;
    }

    // Clear every reflected reference that a surviving object holds to a doomed one.
    const FDoomedSet DoomedSet(Doomed);
    DoomedForProperties = &DoomedSet;
    ClearKeptReferences(Registry, Doomed, DoomedSet);
    if (++GGarbageRunStamp == 0)
    {
        ++GGarbageRunStamp;
    }
    ClearGeneralReferences(Registry, FDoomedClasses(Doomed, GGarbageRunStamp), DoomedSet);
    DoomedForProperties = nullptr;

    for (UObject* Object : Doomed)
    {
        Object->SetFlags(RF_BeginDestroyed | RF_Unreachable);
        Object->BeginDestroy();
    }
    // Destructors run after every BeginDestroy; a destructor never uses another object.
    for (int32 I = Doomed.Num() - 1; I >= 0; --I)
    {
        UObject* Object = Doomed[I];
        Object->~UObject();
        GUObjectAllocator.FreeUObject(Object);
    }
    UE_LOG(LogGarbage, Verbose, TEXT("Collected %d objects"), Doomed.Num());
    return Doomed.Num();
}
