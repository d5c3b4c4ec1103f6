// TMap and TSet: hash containers whose iteration order is insertion order (until an element is removed, which
// moves the last element into its place). The order depends only on the sequence of operations, never on
// addresses or hash values, so runs that do the same things iterate the same way.
#pragma once

#include "Containers/Array.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <unordered_map>

namespace MapDetail
{
// Keeps elements in a dense array and, beside it, a std::unordered_map from each key to its array
// slot. A lookup goes from key to slot to element, while iteration walks the array and never
// touches the hash table. Both containers rely on one invariant: the two sides hold the same keys,
// and each slot number names the position of its own key. Adding and removing must therefore
// update both sides together. Key types need a GetTypeHash overload and an equality operator that
// agree with each other.
template <typename K>
struct FHasher
{
    SIZE_T operator()(const K& Key) const { return GetTypeHash(Key); }
};
} // namespace MapDetail

template <typename KeyType, typename ValueType>
class TMap
{
public:
    using ElementType = TPair<KeyType, ValueType>;

    int32 Num() const { return Pairs.Num(); }
    bool IsEmpty() const { return Pairs.IsEmpty(); }

    // Adds the pair, replacing the value of an existing key.
    ValueType& Add(const KeyType& Key, const ValueType& Value)
    {
        if (ValueType* Existing = Find(Key))
        {
            *Existing = Value;
            return *Existing;
        }
        // Num() is read before the append, so it is the slot the new pair will take: with three
        // pairs stored, the key maps to slot 3.
        Index.emplace(Key, Pairs.Num());
        // The reference points into the array's storage, so do not hold it across a later addition
        // or removal.
        return Pairs.Emplace_GetRef(ElementType{Key, Value}).Value;
    }
    ValueType& FindOrAdd(const KeyType& Key)
    {
        if (ValueType* Existing = Find(Key))
        {
            return *Existing;
        }
        Index.emplace(Key, Pairs.Num());
        return Pairs.Emplace_GetRef(ElementType{Key, ValueType{}}).Value;
    }
    ValueType* Find(const KeyType& Key)
    {
        auto It = Index.find(Key);
        return It == Index.end() ? nullptr : &Pairs[It->second].Value;
    }
    const ValueType* Find(const KeyType& Key) const
    {
        auto It = Index.find(Key);
        return It == Index.end() ? nullptr : &Pairs[It->second].Value;
    }
    // Returns a copy, and a value-initialised one for an absent key, so an int32 result of 0 may
    // mean either a missing key or a stored 0.
    ValueType FindRef(const KeyType& Key) const
    {
        const ValueType* Found = Find(Key);
        return Found ? *Found : ValueType{};
    }
    ValueType& FindChecked(const KeyType& Key)
    {
        ValueType* Found = Find(Key);
        check(Found != nullptr);
        return *Found;
    }
    bool Contains(const KeyType& Key) const { return Index.find(Key) != Index.end(); }
    int32 Remove(const KeyType& Key)
    {
        auto It = Index.find(Key);
        if (It == Index.end())
        {
            return 0;
        }
        // The slot is copied out first because erasing invalidates the iterator.
        const int32 Slot = It->second;
        Index.erase(It);
        const int32 LastSlot = Pairs.Num() - 1;
        if (Slot != LastSlot)
        {
            // Re-points the last key while it can still be read at its old position. With keys A,
            // B, C, D, removing B gives Slot 1 and LastSlot 3, so D is mapped to 1 before the swap
            // moves it there. The guard matters when the removed pair is itself last: operator[]
            // would insert its key again.
            Index[Pairs[LastSlot].Key] = Slot;
        }
        Pairs.RemoveAtSwap(Slot);
        return 1;
    }
    void Empty()
    {
        Pairs.Empty();
        Index.clear();
    }
    void GenerateKeyArray(TArray<KeyType>& OutKeys) const
    {
        OutKeys.Reset(Pairs.Num());
        for (const ElementType& Pair : Pairs)
        {
            OutKeys.Add(Pair.Key);
        }
    }

    // Values may be changed while iterating, but keys must not be, since Index would still file
    // the pair under the old key.
    ElementType* begin() { return Pairs.begin(); }
    ElementType* end() { return Pairs.end(); }
    const ElementType* begin() const { return Pairs.begin(); }
    const ElementType* end() const { return Pairs.end(); }

private:
    TArray<ElementType> Pairs;
    std::unordered_map<KeyType, int32, MapDetail::FHasher<KeyType>> Index;
};

template <typename ElementType>
class TSet
{
public:
    int32 Num() const { return Elements.Num(); }
    bool Contains(const ElementType& Element) const { return Index.find(Element) != Index.end(); }
    // Adds the element if absent; returns true when it was added.
    bool Add(const ElementType& Element)
    {
        if (Contains(Element))
        {
            return false;
        }
        Index.emplace(Element, Elements.Num());
        Elements.Add(Element);
        return true;
    }
    int32 Remove(const ElementType& Element)
    {
        auto It = Index.find(Element);
        if (It == Index.end())
        {
            return 0;
        }
        const int32 Slot = It->second;
        Index.erase(It);
        const int32 LastSlot = Elements.Num() - 1;
        if (Slot != LastSlot)
        {
            // Same order as in TMap::Remove: the index is corrected before the array moves its
            // last element.
            Index[Elements[LastSlot]] = Slot;
        }
        Elements.RemoveAtSwap(Slot);
        return 1;
    }
    void Empty()
    {
        Elements.Empty();
        Index.clear();
    }
    const TArray<ElementType>& Array() const { return Elements; }

    // Iteration is read-only because each element is also its own hash key.
    const ElementType* begin() const { return Elements.begin(); }
    const ElementType* end() const { return Elements.end(); }

private:
    TArray<ElementType> Elements;
    std::unordered_map<ElementType, int32, MapDetail::FHasher<ElementType>> Index;
};
