// Raw memory for containers. Every container allocates and frees through these two calls, so storage can be
// handed between a typed container and its type-erased view.
#pragma once

#include "HAL/Platform.h"

#include <cstdlib>
#include <cstring>

struct FMemory
{
    // At least 16-byte aligned (the platform allocator's guarantee), and blocks of a kilobyte or more on a 64-byte
    // cache line. Returns null only for a zero size.
    static void* Malloc(SIZE_T Size);
    static void Free(void* Ptr);
    // The size of a cache line, bytes.
    static constexpr SIZE_T CacheLineBytes = 64;
    // Asks for every cache line that the Bytes at Address lie in (a hint: nothing is read), ahead of work that will
    // read them, so that their misses overlap with what comes first.
    static void PrefetchRange(const void* Address, SIZE_T Bytes)
    {
        const uintptr_t Start = reinterpret_cast<uintptr_t>(Address);
        for (uintptr_t Line = Start & ~uintptr_t(CacheLineBytes - 1); Line < Start + Bytes; Line += CacheLineBytes)
        {
            __builtin_prefetch(reinterpret_cast<const void*>(Line));
        }
    }
    static void* Memzero(void* Dest, SIZE_T Count) { return std::memset(Dest, 0, Count); }
    static void* Memcpy(void* Dest, const void* Src, SIZE_T Count) { return std::memcpy(Dest, Src, Count); }
    static void* Memmove(void* Dest, const void* Src, SIZE_T Count) { return std::memmove(Dest, Src, Count); }
    static int32 Memcmp(const void* A, const void* B, SIZE_T Count) { return std::memcmp(A, B, Count); }
    // Whether two values of a type without padding hold the same bytes: for floats the same bits, so -0 and 0
    // differ (a result worked out from one may differ in a sign from one worked out from the other).
    template <typename T>
    static bool BitwiseEqual(const T& A, const T& B)
    {
        return std::memcmp(&A, &B, sizeof(T)) == 0;
    }
};

// The largest element alignment that container storage satisfies.
constexpr SIZE_T MaxContainerAlignment = 16;
