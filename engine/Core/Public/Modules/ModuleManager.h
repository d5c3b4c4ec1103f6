// FModuleManager: loads the modules linked into the executable. A module makes itself known while static objects
// are initialised, through a registrant that hands the manager an initialiser under the module's name; loading
// the module runs the initialiser, keeps the module object it returns and starts it.
#pragma once

#include "Containers/Map.h"
#include "Delegates/Delegate.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <memory>
#include <new>

using FInitializeStaticallyLinkedModule = TDelegate<IModuleInterface*()>;

class FModuleManager
{
public:
    // The manager; the first call creates it (possibly during static initialisation).
    static FModuleManager& Get();

    void RegisterStaticallyLinkedModule(FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializer);
    // Loads the module (once) and returns its module object; null, with the manager's message, when the module
    // has no initialiser or its initialiser gives no object.
    IModuleInterface* LoadModule(FName InModuleName);
    IModuleInterface* GetModule(FName InModuleName) const;
    bool IsModuleLoaded(FName InModuleName) const { return GetModule(InModuleName) != nullptr; }
    // Shuts down and releases a loaded module; returns false when it was not loaded.
    bool UnloadModule(FName InModuleName);
    // Unloads every module, the last loaded first.
    void UnloadModulesAtShutdown();

    // The registered initialisers, by module name.
    TMap<FName, FInitializeStaticallyLinkedModule> StaticallyLinkedModuleInitializers;

private:
    FModuleManager() = default;

    struct FLoadedModule
    {
        FName Name;
        std::unique_ptr<IModuleInterface> Module;
    };
    TArray<FLoadedModule> LoadedModules;
};

// The static object that registers a module: its constructor hands the manager an initialiser that creates one
// ModuleClass; it must live as long as the program, since the initialiser refers to it.
template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
    explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
    {
        FInitializeStaticallyLinkedModule InitializerDelegate =
            FInitializeStaticallyLinkedModule::CreateRaw(this, &FStaticallyLinkedModuleRegistrant::InitializeModule);
        const FName ModuleName(InModuleName);
        FModuleManager::Get().RegisterStaticallyLinkedModule(ModuleName, InitializerDelegate);
    }

    // A new module object, or null when no memory is given.
    IModuleInterface* InitializeModule() { return new (std::nothrow) ModuleClass(); }
};
