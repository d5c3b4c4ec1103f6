// GetTypeHash: the hash that TMap and TSet use for their keys.
#pragma once

#include "HAL/Platform.h"

#include <type_traits>

inline SIZE_T HashCombine(SIZE_T A, SIZE_T B)
{
    return A ^ (B + 0x9e3779b97f4a7c15ull + (A << 6) + (A >> 2));
}

template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
SIZE_T GetTypeHash(T Value)
{
    // A 64-bit mix so that small consecutive keys spread over the buckets.
    uint64 X = static_cast<uint64>(Value);
    X ^= X >> 33;
    X *= 0xff51afd7ed558ccdull;
    X ^= X >> 33;
    return static_cast<SIZE_T>(X);
}

template <typename T>
SIZE_T GetTypeHash(const T* Pointer)
{
    return GetTypeHash(reinterpret_cast<UPTRINT>(Pointer));
}
