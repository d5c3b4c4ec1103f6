// Shared support of the game's tests: what static initialisation left for the engine (recorded by the test
// program's main before start-up), scenarios that run in a fresh process before start-up, and small helpers.
#pragma once

#include "Trelk.h"

#include <string>

// What the deferred lists and the module manager held when main began, and what start-up logged.
struct FStartupSnapshot
{
    TArray<FFieldCompiledInInfo*> ClassRecords;
    TArray<FPendingStructRegistrant> Structs;
    TArray<UClass* (*)()> Constructions;
    TArray<FName> ModuleNames;
    int32 ObjectsAtMain = -1;
    bool bOnFireEventInternedAtMain = false;
    // The module object that loading "Trelk" gave, and the log lines of start-up and of the load.
    IModuleInterface* TrelkModule = nullptr;
    std::vector<FScopedLogCapture::FLine> StartupLog;
};
extern FStartupSnapshot GStartupSnapshot;

// A scenario runs in a process of its own, in place of the engine's start-up: it starts from the state static
// initialisation left and does its own start-up steps. It calls Require for each fact it checks.
using FScenarioFunction = void (*)();
struct FBeforeStartupScenario
{
    FBeforeStartupScenario(const char* Name, FScenarioFunction Function);
};
// Reports a failed fact of the running scenario on stderr and ends its process with status 1.
void Require(bool bFact, const char* Fact);
// Replaces the calling process by the test program running the named scenario; returns only when that fails. For
// EXPECT_EXIT and EXPECT_DEATH, whose statement runs in a child process: a scenario that passes exits with status
// 0 after printing "scenario passed".
void RunBeforeStartup(const char* Name);
// The program's entry for a scenario: runs it, returns the process's exit status.
int RunBeforeStartupScenario(const char* Name);
inline constexpr const char* BeforeStartupFlag = "--before-startup";

// The text of a file of the source tree (path relative to its root); empty when it cannot be read.
std::string ReadSourceFile(const char* RelativePath);

// The reflected objects of a struct's child list, first to last.
TArray<UField*> ChildrenOf(const UStruct* Struct);
// Their names.
TArray<FString> ChildNames(const UStruct* Struct);
