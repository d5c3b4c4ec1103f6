// FGuid: a 128-bit identity in four unsigned 32-bit parts.
#pragma once

#include "Containers/UnrealString.h"

struct FGuid
{
    uint32 A = 0;
    uint32 B = 0;
    uint32 C = 0;
    uint32 D = 0;

    constexpr FGuid() = default;
    constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

    bool IsValid() const { return (A | B | C | D) != 0; }
    constexpr bool operator==(const FGuid& G) const { return A == G.A && B == G.B && C == G.C && D == G.D; }
    // "AAAAAAAA-BBBBBBBB-CCCCCCCC-DDDDDDDD" in upper-case hexadecimal.
    FString ToString() const
    {
        return FString::Printf(TEXT("%08X-%08X-%08X-%08X"), A, B, C, D);
    }
};
