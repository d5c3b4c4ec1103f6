// The garbage collector: frees the objects marked pending kill, with every object inside them, after clearing the
// reflected references that surviving objects hold to them. Finding what goes costs in proportion to the objects
// that go (the registry lists each object's inner objects); clearing the references reads every surviving object's
// reflected references once, as flat places in its memory, looking each one up in a small table of the doomed
// objects' addresses rather than reading the objects they point to.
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
    }

    bool Contains(const UObject* Object) const
    {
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

// Asks for the cache lines that hold Object's reflected references (the first few of them).
void PrefetchReferences(const UObject* Object)
{
    const UClass* Class = Object ? Object->GetClass() : nullptr;
    if (!Class)
    {
        return;
    }
    constexpr int32 MaxSlots = 4;
    const int32 NumSlots = Class->ReferenceSlots.Num() < MaxSlots ? Class->ReferenceSlots.Num() : MaxSlots;
    for (int32 I = 0; I < NumSlots; ++I)
    {
        __builtin_prefetch(reinterpret_cast<const uint8*>(Object) + Class->ReferenceSlots.GetData()[I].Offset);
    }
}

void ClearReferences(uint8* Container, const UStruct& Struct, const FDoomedSet& Doomed)
{
    for (const UStruct::FReferenceSlot& Slot : Struct.ReferenceSlots)
    {
        switch (Slot.Kind)
        {
            case UStruct::FReferenceSlot::EKind::Objects:
            {
                UObject** References = reinterpret_cast<UObject**>(Container + Slot.Offset);
                for (int32 I = 0; I < Slot.Count; ++I)
                {
                    if (References[I] && Doomed.Contains(References[I]))
                    {
                        References[I] = nullptr;
                    }
                }
                break;
            }
            case UStruct::FReferenceSlot::EKind::ObjectArray:
            {
                FScriptArray& Array = *reinterpret_cast<FScriptArray*>(Container + Slot.Offset);
                UObject** References = static_cast<UObject**>(Array.GetData());
                for (int32 I = 0; I < Array.Num(); ++I)
                {
                    if (References[I] && Doomed.Contains(References[I]))
                    {
                        References[I] = nullptr;
                    }
                }
                break;
            }
            case UStruct::FReferenceSlot::EKind::Property:
                Slot.Property->ClearReferencesTo(Container + Slot.Offset, &IsDoomed);
                break;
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
    // Reading every object is bound by memory latency, not by the work: each object's header is asked for
    // HeaderAhead objects early, and the places of its references (found through the header) SlotsAhead early.
    constexpr int32 HeaderAhead = 16;
    constexpr int32 SlotsAhead = 8;
    const FObjectItem* Items = Registry.Items.GetData();
    const int32 NumItems = Registry.Items.Num();
    for (int32 Index = 0; Index < NumItems; ++Index)
    {
        if (Index + HeaderAhead < NumItems)
        {
            __builtin_prefetch(Items[Index + HeaderAhead].Object);
        }
        if (Index + SlotsAhead < NumItems)
        {
            PrefetchReferences(static_cast<const UObject*>(Items[Index + SlotsAhead].Object));
        }
        UObject* Object = static_cast<UObject*>(Items[Index].Object);
        if (!Object || Object->HasAnyFlags(RF_Unreachable) || !Object->GetClass())
        {
            continue;
        }
        ClearReferences(reinterpret_cast<uint8*>(Object), *Object->GetClass(), DoomedSet);
    }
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
