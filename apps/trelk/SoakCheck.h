// FSoakCheck: the checks of a long run ("trelk soak"), made as the run goes, without keeping its trace.
//
//   - every trace line goes into a 64-bit FNV-1a hash: two runs of the same seed must print the same hash;
//   - no traced float may be NaN or infinite (the trace counts them);
//   - memory stays flat. Every SampleEvery frames, after the frame's garbage collection, the check counts the live
//     actors and the live objects that are neither reflection data nor templates (classes, their properties,
//     functions and default objects are made once, some only when first used). In a run of at least
//     MinFramesToCompareHalves, the second half's peak of either may not be above the first half's; and when play
//     has settled at the end (every actor alive was alive when play started: no projectile or effect is in flight),
//     no more objects may be alive than at the start. So destroyed projectiles, effects and their components must be
//     freed, even when everything happens early in the run. The process's resident memory is sampled and reported.
#pragma once

#include "CoreUObject.h"

#include <cstdio>
#include <string>
#include <unordered_set>

class UWorld;

class FSoakCheck
{
public:
    // Counts are sampled every SampleEvery frames (every second of game time at 60 frames per second).
    static constexpr int64 SampleEvery = 60;
    // The halves' peaks are compared in runs of at least two minutes at 60 frames per second: in a shorter one a
    // few projectiles in flight late in the run are no sign of growth.
    static constexpr int64 MinFramesToCompareHalves = 7200;

    explicit FSoakCheck(int64 InTotalFrames) : TotalFrames(InTotalFrames) {}

    // Adds one trace line (without its line break) to the hash.
    void AddTraceLine(const std::string& Line);
    // After the frame Frame (from 1) has been played: samples the counts when it is due.
    void EndFrame(const UWorld& World, int64 Frame);
    // The non-finite floats the trace met.
    void SetNumNonFinite(int64 Count) { NumNonFinite = Count; }

    uint64 GetTraceHash() const { return Hash; }
    // Prints the hash, the non-finite count and the samples' figures.
    void Print(std::FILE* Out) const;
    // True when every check passed; otherwise false with OutError saying which failed.
    bool Passed(FString& OutError) const;

private:
    struct FSample
    {
        // Live objects that are neither reflection data nor templates.
        int32 Objects = 0;
        int32 Actors = 0;
        int64 ResidentBytes = 0;
        void TakePeak(const FSample& Other);
    };

    static FSample Measure(const UWorld& World);
    // Whether every live actor of World was alive at the start.
    bool IsSettled(const UWorld& World) const;

    int64 TotalFrames;
    uint64 Hash = 0xcbf29ce484222325ull;
    int64 NumLines = 0;
    int64 NumNonFinite = 0;
    bool bHasStart = false;
    FSample Start;
    FSample End;
    bool bSettledAtEnd = false;
    FSample FirstHalfPeak;
    FSample SecondHalfPeak;
    // The names of the actors alive at the start (names are never reused within a world).
    std::unordered_set<std::string> StartActors;
};
