#include "HAL/UnrealMemory.h"

#include "Misc/AssertionMacros.h"

void* FMemory::Malloc(SIZE_T Size)
{
    if (Size == 0)
    {
        return nullptr;
    }
    void* Ptr = std::malloc(Size);
    if (!Ptr)
    {
        LowLevelFatalError(TEXT("Out of memory allocating %llu bytes"), static_cast<unsigned long long>(Size));
    }
    return Ptr;
}

void FMemory::Free(void* Ptr)
{
    std::free(Ptr);
}
