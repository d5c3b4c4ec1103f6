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
