// TEnumAsByte<TEnum>: an enumeration value kept in one byte, so that a reflected member of a plain enumeration
// type has the size of its reflected kind (a byte property).
#pragma once

#include "HAL/Platform.h"

template <class TEnum>
class TEnumAsByte
{
public:
    typedef TEnum EnumType;

    constexpr TEnumAsByte() = default;
    constexpr TEnumAsByte(TEnum InValue) : Value(static_cast<uint8>(InValue)) {}
    explicit constexpr TEnumAsByte(int32 InValue) : Value(static_cast<uint8>(InValue)) {}
    explicit constexpr TEnumAsByte(uint8 InValue) : Value(InValue) {}

    constexpr bool operator==(TEnum InValue) const { return static_cast<TEnum>(Value) == InValue; }
    constexpr bool operator==(TEnumAsByte InValue) const { return Value == InValue.Value; }
    constexpr operator TEnum() const { return static_cast<TEnum>(Value); }
    constexpr TEnum GetValue() const { return static_cast<TEnum>(Value); }

private:
    uint8 Value = 0;
};
