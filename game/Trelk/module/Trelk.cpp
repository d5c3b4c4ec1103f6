// The module unit: registers the module "Trelk" with the engine's module manager while static objects are
// initialised (loading it creates the engine's default game-module object) and defines the globals the engine
// reads about the game.
#include "Trelk.h"

static FStaticallyLinkedModuleRegistrant<FDefaultGameModuleImpl> ModuleRegistrantTrelk("Trelk");

TCHAR GInternalGameName[64] = TEXT("Trelk");
bool GIsGameAgnosticExe = false;

void EmptyLinkFunctionForStaticInitializationTrelk() {}

// The build's fix-up function (UELinkerFixups.cpp in the build tree).
void UELinkerFixups();

// Called by nothing: it refers to UELinkerFixups, which refers to every module's empty link function.
void UELinkerFixupCheat()
{
    UELinkerFixups();
}
