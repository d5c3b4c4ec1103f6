/*
 * Creates, finds and unloads modules that are linked into the program. An initializer has to be
 * registered under a name before LoadModule can run it; the module is then owned by LoadedModules
 * until UnloadModule or shutdown removes it. The list stays in load order, which shutdown uses.
 */
#include "Modules/ModuleManager.h"

#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogModuleManager, Log, All);

FModuleManager& FModuleManager::Get()
{
    static FModuleManager Manager;
    return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(FName InModuleName,
                                                    const FInitializeStaticallyLinkedModule& InInitializer)
{
    StaticallyLinkedModuleInitializers.Add(InModuleName, InInitializer);
}

IModuleInterface* FModuleManager::LoadModule(FName InModuleName)
{
    // Loading twice returns the running module and does not start it again, so names in the list
    // stay unique.
    if (IModuleInterface* Existing = GetModule(InModuleName))
    {
        return Existing;
    }
    const FInitializeStaticallyLinkedModule* Initializer = StaticallyLinkedModuleInitializers.Find(InModuleName);
    if (!Initializer || !Initializer->IsBound())
    {
        UE_LOG(LogModuleManager, Warning,
               TEXT("ModuleManager: Module '%s' not found - its StaticallyLinkedModuleInitializers function is null."),
               InModuleName.GetChars());
        return nullptr;
    }
    IModuleInterface* Module = Initializer->Execute();
    if (!Module)
    {
        UE_LOG(LogModuleManager, Warning,
               TEXT("ModuleManager: Unable to load module '%s' because InitializeModule function failed (returned "
                    "NULL pointer.)"),
               InModuleName.GetChars());
        return nullptr;
    }
    // Listed before StartupModule runs, so a lookup or nested load of the same name during startup
    // finds this module. If startup loads others and the list grows, the module object itself does
    // not move.
    LoadedModules.Add(FLoadedModule{InModuleName, std::unique_ptr<IModuleInterface>(Module)});
    Module->StartupModule();
    return Module;
}

IModuleInterface* FModuleManager::GetModule(FName InModuleName) const
{
    for (const FLoadedModule& Loaded : LoadedModules)
    {
        if (Loaded.Name == InModuleName)
        {
            return Loaded.Module.get();
        }
    }
    return nullptr;
}

bool FModuleManager::UnloadModule(FName InModuleName)
{
    for (int32 I = 0; I < LoadedModules.Num(); ++I)
    {
        if (LoadedModules[I].Name == InModuleName)
        {
            // Both callbacks run while the module is still listed and alive; RemoveAt then
            // destroys it.
            LoadedModules[I].Module->PreUnloadCallback();
            LoadedModules[I].Module->ShutdownModule();
            LoadedModules.RemoveAt(I);
            return true;
        }
    }
    return false;
}

void FModuleManager::UnloadModulesAtShutdown()
{
    while (!LoadedModules.IsEmpty())
    {
        // Last loaded goes first, so a module can still use those loaded before it while shutting
        // down.
        UnloadModule(LoadedModules.Last().Name);
    }
}
