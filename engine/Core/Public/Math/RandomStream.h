// FRandomStream: a seeded, portable pseudo-random sequence (SplitMix64). The same seed gives the same numbers on
// every machine and build, which keeps seeded runs reproducible.
#pragma once

#include "Math/UnrealMathUtility.h"

class FRandomStream
{
public:
    FRandomStream() = default;
    explicit FRandomStream(uint64 InSeed) : State(InSeed) {}

    void Initialize(uint64 InSeed) { State = InSeed; }
    uint32 GetUnsignedInt()
    {
        uint64 Z = (State += 0x9e3779b97f4a7c15ull);
        Z = (Z ^ (Z >> 30)) * 0xbf58476d1ce4e5b9ull;
        Z = (Z ^ (Z >> 27)) * 0x94d049bb133111ebull;
        return static_cast<uint32>((Z ^ (Z >> 31)) >> 32);
    }
    // A float in [0, 1).
    float FRand() { return static_cast<float>(GetUnsignedInt() >> 8) * (1.0f / 16777216.0f); }
    // An integer in [Min, Max]; Min when Max < Min.
    int32 RandRange(int32 Min, int32 Max)
    {
        if (Max <= Min)
        {
            return Min;
        }
        const uint64 Span = static_cast<uint64>(static_cast<int64>(Max) - Min) + 1;
        return static_cast<int32>(Min + static_cast<int64>(GetUnsignedInt() % Span));
    }
    float FRandRange(float Min, float Max) { return Min + (Max - Min) * FRand(); }
    bool RandBool() { return (GetUnsignedInt() & 1u) != 0; }

private:
    uint64 State = 0;
};
