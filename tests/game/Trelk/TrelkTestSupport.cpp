/*
 * Runs named scenarios in a fresh process and gives tests source text and child lists to compare.
 * Each FBeforeStartupScenario object files its function in a map, which must happen before main
 * looks the name up. RunBeforeStartup replaces the calling process with this same program, whose
 * main passes the name to RunBeforeStartupScenario. A failed Require exits with 1, an unknown name
 * returns 2.
 */
#include "TrelkTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace
{
std::map<std::string, FScenarioFunction>& GetScenarios()
{
    // Built on first use, so scenario objects in other source files can register in whatever order
    // static initialisation runs.
    static std::map<std::string, FScenarioFunction> Scenarios;
    return Scenarios;
}
} // namespace

FBeforeStartupScenario::FBeforeStartupScenario(const char* Name, FScenarioFunction Function)
{
    GetScenarios()[Name] = Function;
}

void Require(bool bFact, const char* Fact)
{
    if (!bFact)
    {
        std::fprintf(stderr, "scenario failed: %s\n", Fact);
        std::exit(1);
    }
}

void RunBeforeStartup(const char* Name)
{
    char* const Arguments[] = {const_cast<char*>("game_trelk_tests"), const_cast<char*>(BeforeStartupFlag),
                               const_cast<char*>(Name), nullptr};
    // A successful execv discards unwritten stdio buffers, so pending output goes out first.
    std::fflush(nullptr);
    execv("/proc/self/exe", Arguments);
    std::fprintf(stderr, "could not run the scenario %s\n", Name);
}

int RunBeforeStartupScenario(const char* Name)
{
    const auto Found = GetScenarios().find(Name);
    if (Found == GetScenarios().end())
    {
        std::fprintf(stderr, "no scenario %s\n", Name);
        return 2;
    }
    Found->second();
    std::fprintf(stderr, "scenario passed\n");
    return 0;
}

std::string ReadSourceFile(const char* RelativePath)
{
    std::ifstream File(std::string(TRELK_SOURCE_DIR) + "/" + RelativePath, std::ios::binary);
    std::ostringstream Text;
    Text << File.rdbuf();
    return Text.str();
}

TArray<UField*> ChildrenOf(const UStruct* Struct)
{
    TArray<UField*> Children;
    for (UField* Field = Struct->Children; Field; Field = Field->Next)
    {
        Children.Add(Field);
    }
    return Children;
}

TArray<FString> ChildNames(const UStruct* Struct)
{
    TArray<FString> Names;
    for (UField* Field : ChildrenOf(Struct))
    {
        Names.Add(Field->GetName());
    }
    return Names;
}
