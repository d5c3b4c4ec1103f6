/*
 * Boils a long run down to a running hash and a few samples, and judges them at the end. Trace
 * lines change the hash as they arrive, while EndFrame samples the world on selected frames: the
 * first sample becomes the baseline together with the names of its live actors, each sample raises
 * the peak of its half, and the one at TotalFrames becomes the end state. Print and Passed only
 * read these results, so they give the full picture only after the last frame has gone through
 * EndFrame and the non-finite count has been set.
 */
#include "SoakCheck.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

#include <fstream>
#include <unistd.h>

namespace
{
// An actor marked for destruction can still be in the world's list, so being listed is not enough
// to count as live.
bool IsLive(const AActor* Actor)
{
    return Actor && !Actor->IsPendingKill();
}
} // namespace

// Each field takes its own maximum, so a peak may mix frames: samples of 10 objects with 5 actors
// and 8 objects with 7 actors give a peak of 10 and 7.
void FSoakCheck::FSample::TakePeak(const FSample& Other)
{
    Objects = FMath::Max(Objects, Other.Objects);
    Actors = FMath::Max(Actors, Other.Actors);
    ResidentBytes = FMath::Max(ResidentBytes, Other.ResidentBytes);
}

void FSoakCheck::AddTraceLine(const std::string& Line)
{
    // FNV-1a over the bytes of the line and the line break that ends it (through a plain pointer: an hour's trace
    // is gigabytes, and unoptimised builds call a function for every step of a string's iterator).
    constexpr uint64 Prime = 0x100000001b3ull;
    // Carries on from the earlier lines' hash, so the order of the lines matters as well as their
    // content.
    uint64 Value = Hash;
    const uint8* Bytes = reinterpret_cast<const uint8*>(Line.data());
    const uint8* const End = Bytes + Line.size();
    for (; Bytes != End; ++Bytes)
    {
        // The xor must come before the multiplication, or this would be FNV-1 rather than FNV-1a.
        // The product wraps modulo 2^64, which is well defined for unsigned integers.
        Value = (Value ^ *Bytes) * Prime;
    }
    // Hashing the line break keeps the line boundaries in the result: "ab", "c" and "a", "bc"
    // would otherwise feed in the same bytes.
    Hash = (Value ^ static_cast<uint8>('\n')) * Prime;
    ++NumLines;
}

FSoakCheck::FSample FSoakCheck::Measure(const UWorld& World)
{
    FSample Sample;
    ForEachObject([&Sample](UObject* Object)
                  { Sample.Objects += Object->IsA(UField::StaticClass()) || Object->IsTemplate() ? 0 : 1; });
    for (const AActor* Actor : World.GetActors())
    {
        Sample.Actors += IsLive(Actor) ? 1 : 0;
    }
    // The second number of /proc/self/statm: resident pages.
    std::ifstream Statm("/proc/self/statm");
    int64 TotalPages = 0;
    int64 ResidentPages = 0;
    // If the file cannot be read, ResidentBytes stays 0. That affects the printed report but not
    // the verdict, as Passed never looks at memory in bytes.
    if (Statm >> TotalPages >> ResidentPages)
    {
        Sample.ResidentBytes = ResidentPages * static_cast<int64>(sysconf(_SC_PAGESIZE));
    }
    return Sample;
}

bool FSoakCheck::IsSettled(const UWorld& World) const
{
    for (const AActor* Actor : World.GetActors())
    {
        // Compared by name, not by pointer, because a new actor may be allocated at the address of
        // a freed one.
        if (IsLive(Actor) && !StartActors.contains(Actor->GetName().ToUtf8()))
        {
            return false;
        }
    }
    return true;
}

void FSoakCheck::EndFrame(const UWorld& World, int64 Frame)
{
    // The first and last frames are sampled whatever the interval: a run of 150 frames is sampled
    // at 1, 60, 120 and 150.
    if (Frame != 1 && Frame % SampleEvery != 0 && Frame != TotalFrames)
    {
        return;
    }
    // The middle frame still counts towards the first half: of 7200 frames, the sample at 3600
    // goes there and the one at 3660 to the second.
    const FSample Sample = Measure(World);
    if (!bHasStart)
    {
        bHasStart = true;
        Start = Sample;
        for (const AActor* Actor : World.GetActors())
        {
            if (IsLive(Actor))
            {
                StartActors.insert(Actor->GetName().ToUtf8());
            }
        }
    }
    (Frame * 2 <= TotalFrames ? FirstHalfPeak : SecondHalfPeak).TakePeak(Sample);
    if (Frame == TotalFrames)
    {
        End = Sample;
        bSettledAtEnd = IsSettled(World);
    }
}

void FSoakCheck::Print(std::FILE* Out) const
{
    constexpr double MiB = 1024.0 * 1024.0;
    std::fprintf(Out, "Soak: %lld trace lines, hash %016llx, %lld non-finite values\n",
                 static_cast<long long>(NumLines), static_cast<unsigned long long>(Hash),
                 static_cast<long long>(NumNonFinite));
    std::fprintf(Out,
                 "Live objects: %d at the start, peak %d in the first half and %d in the second, %d at the end "
                 "(%s)\n",
                 Start.Objects, FirstHalfPeak.Objects, SecondHalfPeak.Objects, End.Objects,
                 bSettledAtEnd ? "settled" : "actors spawned in play still alive");
    std::fprintf(Out, "Live actors: %d at the start, peak %d in the first half and %d in the second, %d at the end\n",
                 Start.Actors, FirstHalfPeak.Actors, SecondHalfPeak.Actors, End.Actors);
    std::fprintf(Out,
                 "Resident memory: %.1f MiB at the start, peak %.1f MiB in the first half and %.1f MiB in the "
                 "second, %.1f MiB at the end\n",
                 static_cast<double>(Start.ResidentBytes) / MiB, static_cast<double>(FirstHalfPeak.ResidentBytes) / MiB,
                 static_cast<double>(SecondHalfPeak.ResidentBytes) / MiB, static_cast<double>(End.ResidentBytes) / MiB);
}

// The checks run in order and only the first failure is reported. Equal peaks pass, since only a
// higher second half counts as growth.
bool FSoakCheck::Passed(FString& OutError) const
{
    if (NumNonFinite > 0)
    {
        OutError = FString::Printf(TEXT("the trace held %lld values that are not finite"),
                                   static_cast<long long>(NumNonFinite));
    }
    else if (TotalFrames >= MinFramesToCompareHalves &&
             (SecondHalfPeak.Objects > FirstHalfPeak.Objects || SecondHalfPeak.Actors > FirstHalfPeak.Actors))
    {
        OutError =
            FString::Printf(TEXT("memory grew: the second half's peak of %d objects (%d actors) is above the "
                                 "first half's %d (%d)"),
                            SecondHalfPeak.Objects, SecondHalfPeak.Actors, FirstHalfPeak.Objects, FirstHalfPeak.Actors);
    }
    else if (bSettledAtEnd && End.Objects > Start.Objects)
    {
        // Reached only when play has settled: actors still in flight would hold objects that the
        // start did not have, and the comparison would mean nothing.
        OutError = FString::Printf(TEXT("objects were not freed: %d are alive at the end, when play has settled, "
                                        "against %d at the start"),
                                   End.Objects, Start.Objects);
    }
    else
    {
        return true;
    }
    return false;
}
