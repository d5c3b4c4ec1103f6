// Small generic helpers.
#pragma once

#include "HAL/Platform.h"

#include <type_traits>
#include <utility>

// Provides moving and forwarding as pure casts, a swap that relies on the move, and a key-value
// pair equal only when both fields are.
template <typename T>
constexpr std::remove_reference_t<T>&& MoveTemp(T&& Value)
{
    return static_cast<std::remove_reference_t<T>&&>(Value);
}

template <typename T>
constexpr T&& Forward(std::remove_reference_t<T>& Value)
{
    return static_cast<T&&>(Value);
}

template <typename T>
void Swap(T& A, T& B)
{
    // Moving through Temp lets move-only types be swapped too.
    T Temp(MoveTemp(A));
    A = MoveTemp(B);
    B = MoveTemp(Temp);
}

template <typename KeyType, typename ValueType>
struct TPair
{
    KeyType Key;
    ValueType Value;

    friend bool operator==(const TPair& A, const TPair& B) { return A.Key == B.Key && A.Value == B.Value; }
};
