/*
 * Grows, shrinks and empties an array whose elements are known only by their byte size, so
 * contents move as raw bytes and no constructor or destructor runs. Slots gained through Add are
 * uninitialised, and callers must pass the same element size throughout.
 */
#include "Containers/Array.h"

int32 FScriptArray::Add(int32 Count, int32 NumBytesPerElement)
{
    check(Count >= 0 && NumBytesPerElement > 0);
    const int32 First = ArrayNum;
    if (ArrayNum + Count > ArrayMax)
    {
        int32 NewMax = ArrayMax < 4 ? 4 : ArrayMax;
        // Doubles until the request fits: adding 6 to 3 elements with room for 4 needs 9, so 4
        // becomes 8, then 16.
        while (NewMax < ArrayNum + Count)
        {
            NewMax *= 2;
        }
        void* NewData = FMemory::Malloc(static_cast<SIZE_T>(NewMax) * static_cast<SIZE_T>(NumBytesPerElement));
        if (ArrayNum > 0)
        {
            FMemory::Memcpy(NewData, Data, static_cast<SIZE_T>(ArrayNum) * static_cast<SIZE_T>(NumBytesPerElement));
        }
        FMemory::Free(Data);
        Data = NewData;
        ArrayMax = NewMax;
    }
    ArrayNum += Count;
    return First;
}

void FScriptArray::Remove(int32 Index, int32 Count, int32 NumBytesPerElement)
{
    // Comparing Count with ArrayNum - Index avoids the sum Index + Count, which could overflow.
    checkf(Index >= 0 && Count >= 0 && Count <= ArrayNum - Index,
           TEXT("Array remove out of bounds: %d elements at %d from an array of size %d"), Count, Index, ArrayNum);
    uint8* Bytes = static_cast<uint8*>(Data);
    const SIZE_T Tail = static_cast<SIZE_T>(ArrayNum - Index - Count) * static_cast<SIZE_T>(NumBytesPerElement);
    if (Tail > 0)
    {
        FMemory::Memmove(Bytes + static_cast<SIZE_T>(Index) * NumBytesPerElement,
                         Bytes + static_cast<SIZE_T>(Index + Count) * NumBytesPerElement, Tail);
    }
    ArrayNum -= Count;
}

void FScriptArray::Empty(int32 Slack, int32 NumBytesPerElement)
{
    ArrayNum = 0;
    // Slack becomes the exact capacity; a block already that size is kept.
    if (Slack != ArrayMax)
    {
        FMemory::Free(Data);
        Data = Slack > 0 ? FMemory::Malloc(static_cast<SIZE_T>(Slack) * static_cast<SIZE_T>(NumBytesPerElement))
                         : nullptr;
        ArrayMax = Slack;
    }
}
