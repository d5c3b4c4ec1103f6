// IModuleInterface: what the module manager asks of a loaded module.
#pragma once

#include "HAL/Platform.h"

class IModuleInterface
{
public:
    virtual ~IModuleInterface() = default;
    virtual void StartupModule() {}
    virtual void PreUnloadCallback() {}
    virtual void PostLoadCallback() {}
    virtual void ShutdownModule() {}
    virtual bool SupportsDynamicReloading() { return true; }
    virtual bool SupportsAutomaticShutdown() { return true; }
    virtual bool IsGameModule() const { return false; }
};

// A module with no work of its own.
class FDefaultModuleImpl : public IModuleInterface
{
};

// The module object of a game module that adds no work of its own: it only says that it is a game module.
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
    bool IsGameModule() const override { return true; }
};
