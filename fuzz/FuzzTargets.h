// The fuzz targets: each takes one input (the bytes of a file the program would read) and runs the code that reads
// such files on it, in a state of its own: whatever one input loads or builds is gone before the next. Bad input
// must give an error, never a crash; a target that finds a broken promise (a failure without a message, a value
// that is not finite in the world) stops the process with a message, as a crash does, so the fuzzer keeps the input.
//
// The same targets run in two programs: one fuzzer per target (libFuzzer, clang only) and the regression test,
// which runs every file of fuzz/regressions/<target>/ and fuzz/corpus/<target>/ through its target.
#pragma once

#include <cstddef>
#include <cstdint>

struct FFuzzTarget
{
    // The folder name under fuzz/corpus/ and fuzz/regressions/ ("level").
    const char* Name;
    // Runs one input.
    void (*Run)(const uint8_t* Data, size_t Size);
};

// Every target, ended by an entry whose Name is null.
const FFuzzTarget* GetFuzzTargets();
const FFuzzTarget* FindFuzzTarget(const char* Name);

// Stops the process when a promise is broken: prints "fuzz target <What>" and aborts.
[[noreturn]] void FuzzFailure(const char* What, const char* Detail);
