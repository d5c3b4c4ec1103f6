// TArray: the engine's growable array, and FScriptArray, its type-erased view for the reflection system.
//
// Both share one layout (data pointer, count, capacity) through FScriptArray, the only data of TArray, so that
// code that knows an element's size but not its type (array properties) can read and resize a TArray in place.
#pragma once

#include "HAL/Platform.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// Holds the raw block and its counts, with sizes given in bytes by the caller. Copying is deleted
// because two objects would then own one block. It has no destructor of its own: TArray destroys
// the elements and frees the storage.
class FScriptArray
{
public:
    FScriptArray() = default;
    FScriptArray(const FScriptArray&) = delete;
    FScriptArray& operator=(const FScriptArray&) = delete;

    int32 Num() const { return ArrayNum; }
    int32 Max() const { return ArrayMax; }
    void* GetData() { return Data; }
    const void* GetData() const { return Data; }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }

    // Adds Count uninitialised elements at the end and returns the index of the first. For elements that may be
    // moved with memcpy; the caller constructs them.
    int32 Add(int32 Count, int32 NumBytesPerElement);
    // Removes Count elements from Index (already destroyed by the caller), closing the gap with memmove.
    void Remove(int32 Index, int32 Count, int32 NumBytesPerElement);
    // Frees the storage of destroyed elements, keeping room for Slack elements.
    void Empty(int32 Slack, int32 NumBytesPerElement);

protected:
    // Elements 0 to ArrayNum - 1 are constructed; the slots from there up to ArrayMax are raw
    // memory. Data is null while nothing is allocated.
    void* Data = nullptr;
    int32 ArrayNum = 0;
    int32 ArrayMax = 0;
};

// Adds typed construction, moves and destruction on top of the raw block. Growing moves the
// elements to a new block, so pointers, references and iterators into the array end there. Removal
// keeps the capacity; only Empty, move assignment and the destructor give storage back.
template <typename T>
class TArray : private FScriptArray
{
    // Small blocks come from std::malloc, which promises no more than its basic alignment.
    static_assert(alignof(T) <= MaxContainerAlignment, "TArray elements may be aligned to at most 16 bytes");

public:
    using ElementType = T;

    TArray() = default;
    TArray(std::initializer_list<T> List)
    {
        // Reserving once means the loop never has to move elements to a larger block.
        Reserve(static_cast<int32>(List.size()));
        for (const T& Item : List)
        {
            Add(Item);
        }
    }
    TArray(const T* Items, int32 Count)
    {
        Reserve(Count);
        for (int32 I = 0; I < Count; ++I)
        {
            Add(Items[I]);
        }
    }
    TArray(const TArray& Other) : FScriptArray()
    {
        Reserve(Other.ArrayNum);
        for (const T& Item : Other)
        {
            Add(Item);
        }
    }
    // Takes over the block without touching the elements; the source is left empty and can be used
    // again.
    TArray(TArray&& Other) noexcept : FScriptArray() { StealFrom(Other); }
    ~TArray()
    {
        // Free releases bytes only, so the elements must be destroyed first.
        DestroyAll();
        FMemory::Free(Data);
    }

    TArray& operator=(const TArray& Other)
    {
        // Without this test, Reset would destroy the very elements about to be copied.
        if (this != &Other)
        {
            Reset(Other.ArrayNum);
            for (const T& Item : Other)
            {
                Add(Item);
            }
        }
        return *this;
    }
    TArray& operator=(TArray&& Other) noexcept
    {
        if (this != &Other)
        {
            DestroyAll();
            FMemory::Free(Data);
            // StealFrom overwrites these fields without freeing, so the old block has to be gone
            // by then.
            Data = nullptr;
            ArrayNum = ArrayMax = 0;
            StealFrom(Other);
        }
        return *this;
    }
    TArray& operator=(std::initializer_list<T> List)
    {
        // The list holds its own copies, so clearing first is fine even if the values came from
        // this array.
        Reset(static_cast<int32>(List.size()));
        for (const T& Item : List)
        {
            Add(Item);
        }
        return *this;
    }

    int32 Num() const { return ArrayNum; }
    int32 Max() const { return ArrayMax; }
    bool IsEmpty() const { return ArrayNum == 0; }
    T* GetData() { return static_cast<T*>(Data); }
    const T* GetData() const { return static_cast<const T*>(Data); }
    static constexpr uint32 GetTypeSize() { return sizeof(T); }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }

    T& operator[](int32 Index)
    {
        RangeCheck(Index);
        return GetData()[Index];
    }
    const T& operator[](int32 Index) const
    {
        RangeCheck(Index);
        return GetData()[Index];
    }
    // Counts back from the end: in an array of 5, Last(1) is index 3. On an empty array the index
    // is -1 and the range check fails.
    T& Last(int32 IndexFromTheEnd = 0) { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }
    const T& Last(int32 IndexFromTheEnd = 0) const { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }
    T& Top() { return Last(); }

    template <typename... ArgsType>
    int32 Emplace(ArgsType&&... Args)
    {
        // Construct before growing: an argument may refer to an element of this array.
        T Value(std::forward<ArgsType>(Args)...);
        GrowFor(ArrayNum + 1);
        ::new (static_cast<void*>(GetData() + ArrayNum)) T(std::move(Value));
        // The count rises only after the element is constructed, so it never covers raw memory.
        return ArrayNum++;
    }
    template <typename... ArgsType>
    T& Emplace_GetRef(ArgsType&&... Args)
    {
        const int32 Index = Emplace(std::forward<ArgsType>(Args)...); // grows first, then the data is read
        return GetData()[Index];
    }
    int32 Add(const T& Item) { return Emplace(Item); }
    int32 Add(T&& Item) { return Emplace(std::move(Item)); }
    // Searches from the front, so the cost grows with the array. A duplicate is not added; its
    // existing index is returned.
    int32 AddUnique(const T& Item)
    {
        const int32 Existing = Find(Item);
        return Existing != INDEX_NONE ? Existing : Add(Item);
    }
    int32 AddDefaulted(int32 Count = 1)
    {
        const int32 First = ArrayNum;
        GrowFor(ArrayNum + Count);
        for (int32 I = 0; I < Count; ++I)
        {
            ::new (static_cast<void*>(GetData() + ArrayNum)) T();
            // Raised one at a time, so ArrayNum matches the constructed elements even if a
            // constructor throws.
            ++ArrayNum;
        }
        return First;
    }
    int32 AddZeroed(int32 Count = 1)
    {
        static_assert(std::is_trivially_default_constructible_v<T>, "AddZeroed needs trivially constructible elements");
        const int32 First = ArrayNum;
        GrowFor(ArrayNum + Count);
        for (int32 I = 0; I < Count; ++I)
        {
            ::new (static_cast<void*>(GetData() + ArrayNum)) T{};
            ++ArrayNum;
        }
        return First;
    }
    void Append(const TArray& Other)
    {
        Reserve(ArrayNum + Other.ArrayNum);
        // N is fixed before the loop so that appending an array to itself ends: [1, 2] becomes [1,
        // 2, 1, 2]. GetData is read on each pass, after Reserve may have moved the block.
        for (int32 I = 0, N = Other.ArrayNum; I < N; ++I)
        {
            Add(Other.GetData()[I]);
        }
    }
    void Push(const T& Item) { Add(Item); }
    T Pop()
    {
        RangeCheck(ArrayNum - 1);
        // Moved out before RemoveAt destroys the slot.
        T Result(std::move(GetData()[ArrayNum - 1]));
        RemoveAt(ArrayNum - 1);
        return Result;
    }

    void Insert(const T& Item, int32 Index)
    {
        checkf(Index >= 0 && Index <= ArrayNum, TEXT("Array insert index out of bounds: %d into an array of size %d"),
               Index, ArrayNum);
        // Copied before growing or shifting, since Item may be an element of this array.
        T Value(Item);
        GrowFor(ArrayNum + 1);
        T* Items = GetData();
        if (Index == ArrayNum)
        {
            ::new (static_cast<void*>(Items + ArrayNum)) T(std::move(Value));
        }
        else
        {
            ::new (static_cast<void*>(Items + ArrayNum)) T(std::move(Items[ArrayNum - 1]));
            // The slot past the end is raw, so the last element is constructed there; the rest are
            // assigned from the back so none is overwritten early. Inserting X at 1 in [A, B, C]
            // puts C in slot 3, B in slot 2 and X in slot 1.
            std::move_backward(Items + Index, Items + ArrayNum - 1, Items + ArrayNum);
            Items[Index] = std::move(Value);
        }
        ++ArrayNum;
    }

    void RemoveAt(int32 Index, int32 Count = 1)
    {
        if (Count <= 0)
        {
            return;
        }
        // Written as a subtraction because Index + Count could overflow.
        checkf(Index >= 0 && Count <= ArrayNum - Index,
               TEXT("Array remove out of bounds: %d elements at %d from an array of size %d"), Count, Index, ArrayNum);
        T* Items = GetData();
        // Removing 2 at index 1 from [A, B, C, D, E] moves D and E to slots 1 and 2, and the last
        // two slots are then destroyed.
        std::move(Items + Index + Count, Items + ArrayNum, Items + Index);
        std::destroy(Items + ArrayNum - Count, Items + ArrayNum);
        ArrayNum -= Count;
    }
    void RemoveAtSwap(int32 Index)
    {
        RangeCheck(Index);
        T* Items = GetData();
        // The last element fills the gap, so the cost is constant but the order changes. Removing
        // the last element itself skips the move, which would be a move onto itself.
        if (Index != ArrayNum - 1)
        {
            Items[Index] = std::move(Items[ArrayNum - 1]);
        }
        std::destroy_at(Items + ArrayNum - 1);
        --ArrayNum;
    }
    template <typename Predicate>
    int32 RemoveAll(Predicate Pred)
    {
        T* Items = GetData();
        // Kept elements close up in one pass and stay in order; the slots after NewEnd are still
        // constructed and need destroying.
        T* NewEnd = std::remove_if(Items, Items + ArrayNum, Pred);
        const int32 Removed = static_cast<int32>((Items + ArrayNum) - NewEnd);
        std::destroy(NewEnd, Items + ArrayNum);
        ArrayNum -= Removed;
        return Removed;
    }
    int32 Remove(const T& Item)
    {
        const T Copy(Item); // Item may be an element of this array.
        return RemoveAll([&Copy](const T& Element) { return Element == Copy; });
    }
    int32 RemoveSingle(const T& Item)
    {
        const int32 Index = Find(Item);
        if (Index == INDEX_NONE)
        {
            return 0;
        }
        RemoveAt(Index);
        return 1;
    }
    int32 RemoveSwap(const T& Item)
    {
        // Item may be an element here, and a swap could overwrite it halfway through the search.
        const T Copy(Item);
        int32 Removed = 0;
        // Runs from the back so that the element swapped into a gap has already been tested.
        for (int32 I = ArrayNum - 1; I >= 0; --I)
        {
            if (GetData()[I] == Copy)
            {
                RemoveAtSwap(I);
                ++Removed;
            }
        }
        return Removed;
    }

    // Destroys every element and keeps room for Slack elements.
    void Empty(int32 Slack = 0)
    {
        DestroyAll();
        // A block of exactly the requested capacity is reused. GrowFor allocates at least 4 slots,
        // so Empty(3) can leave room for 4, while Empty(0) leaves no block.
        if (ArrayMax != Slack)
        {
            FMemory::Free(Data);
            Data = nullptr;
            ArrayMax = 0;
            GrowFor(Slack);
        }
    }
    // Destroys every element and keeps the storage (growing it to NewSize if needed).
    void Reset(int32 NewSize = 0)
    {
        // Destroying first leaves GrowFor nothing to move if it has to allocate.
        DestroyAll();
        GrowFor(NewSize);
    }
    void Reserve(int32 Number) { GrowFor(Number); }
    void SetNum(int32 NewNum)
    {
        check(NewNum >= 0);
        if (NewNum > ArrayNum)
        {
            // New elements are value-initialized, so numbers start at 0. Shrinking destroys the
            // tail and keeps the capacity.
            AddDefaulted(NewNum - ArrayNum);
        }
        else
        {
            RemoveAt(NewNum, ArrayNum - NewNum);
        }
    }

    int32 Find(const T& Item) const
    {
        for (int32 I = 0; I < ArrayNum; ++I)
        {
            if (GetData()[I] == Item)
            {
                return I;
            }
        }
        return INDEX_NONE;
    }
    bool Find(const T& Item, int32& OutIndex) const
    {
        OutIndex = Find(Item);
        return OutIndex != INDEX_NONE;
    }
    bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }
    template <typename Predicate>
    int32 IndexOfByPredicate(Predicate Pred) const
    {
        for (int32 I = 0; I < ArrayNum; ++I)
        {
            if (Pred(GetData()[I]))
            {
                return I;
            }
        }
        return INDEX_NONE;
    }
    template <typename Predicate>
    T* FindByPredicate(Predicate Pred)
    {
        const int32 Index = IndexOfByPredicate(Pred);
        // The pointer is good only until the array grows or its elements shift.
        return Index == INDEX_NONE ? nullptr : GetData() + Index;
    }
    template <typename Predicate>
    const T* FindByPredicate(Predicate Pred) const
    {
        const int32 Index = IndexOfByPredicate(Pred);
        return Index == INDEX_NONE ? nullptr : GetData() + Index;
    }
    template <typename Predicate>
    bool ContainsByPredicate(Predicate Pred) const
    {
        return IndexOfByPredicate(Pred) != INDEX_NONE;
    }

    // Needs operator< on the elements and may reorder equal ones; StableSort keeps their order.
    void Sort() { std::sort(begin(), end()); }
    template <typename Predicate>
    void Sort(Predicate Pred)
    {
        std::sort(begin(), end(), Pred);
    }
    template <typename Predicate>
    void StableSort(Predicate Pred)
    {
        std::stable_sort(begin(), end(), Pred);
    }

    T* begin() { return GetData(); }
    T* end() { return GetData() + ArrayNum; }
    const T* begin() const { return GetData(); }
    const T* end() const { return GetData() + ArrayNum; }

    friend bool operator==(const TArray& A, const TArray& B)
    {
        // The counts must match first, because std::equal reads as many elements from B as A has.
        return A.ArrayNum == B.ArrayNum && std::equal(A.begin(), A.end(), B.begin());
    }

private:
    void RangeCheck(int32 Index) const
    {
        checkf(Index >= 0 && Index < ArrayNum, TEXT("Array index out of bounds: %d from an array of size %d"), Index,
               ArrayNum);
    }

    void DestroyAll()
    {
        std::destroy(GetData(), GetData() + ArrayNum);
        // Cleared here so that later growth or destruction does not touch dead elements.
        ArrayNum = 0;
    }

    void StealFrom(TArray& Other)
    {
        Data = Other.Data;
        ArrayNum = Other.ArrayNum;
        ArrayMax = Other.ArrayMax;
        Other.Data = nullptr;
        Other.ArrayNum = Other.ArrayMax = 0;
    }

    void GrowFor(int32 Needed)
    {
        if (Needed <= ArrayMax)
        {
            return;
        }
        // Capacity starts at 4 and doubles, which keeps repeated Add calls cheap on average: with
        // room for 4 and a need of 9 it goes to 8 and then 16.
        int32 NewMax = ArrayMax < 4 ? 4 : ArrayMax;
        while (NewMax < Needed)
        {
            // Past half the int32 range doubling would overflow, so the exact need is used.
            NewMax = NewMax > MAX_int32 / 2 ? Needed : NewMax * 2;
        }
        T* NewData = static_cast<T*>(FMemory::Malloc(static_cast<SIZE_T>(NewMax) * sizeof(T)));
        T* OldData = GetData();
        for (int32 I = 0; I < ArrayNum; ++I)
        {
            ::new (static_cast<void*>(NewData + I)) T(std::move(OldData[I]));
            // Each old element ends right after its move, since freeing the old block runs no
            // destructors.
            std::destroy_at(OldData + I);
        }
        FMemory::Free(Data);
        Data = NewData;
        ArrayMax = NewMax;
    }
};

// The type-erased view of the TArray at the given address.
inline FScriptArray& AsScriptArray(void* ArrayAddress)
{
    // The address must be that of the TArray itself, whose base sits at its start. Going through
    // void* is needed because the base is private.
    return *static_cast<FScriptArray*>(ArrayAddress);
}
