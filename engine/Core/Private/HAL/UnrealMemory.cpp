#include "HAL/UnrealMemory.h"

#include "Misc/AssertionMacros.h"

void* FMemory::Malloc(SIZE_T Size)
{
    if (Size == 0)
    {
        return nullptr;
    }
    // A large block starts on a cache line, so that the elements of an array of line-sized records (read one at a
    // time, at random) each sit in one line.
    constexpr SIZE_T LargeBlockBytes = 1024;
    void* Ptr = Size >= LargeBlockBytes
                    ? std::aligned_alloc(CacheLineBytes, (Size + CacheLineBytes - 1) / CacheLineBytes * CacheLineBytes)
                    : std::malloc(Size);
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
