/*
 * Checks that a module is created once and then shared, and that the two ways in which loading can
 * fail both return null but log different messages.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

TEST(ModuleTest, LoadingCreatesOneGameModuleObject)
{
    FModuleManager& Manager = FModuleManager::Get();
    IModuleInterface* Module = Manager.LoadModule(FName(TEXT("TestModule")));
    ASSERT_NE(Module, nullptr);
    EXPECT_TRUE(Module->IsGameModule());
    EXPECT_TRUE(Module->SupportsDynamicReloading());
    EXPECT_TRUE(Module->SupportsAutomaticShutdown());
    // A second load must hand back the object made by the first one.
    EXPECT_EQ(Manager.LoadModule(FName(TEXT("TestModule"))), Module);
    EXPECT_TRUE(Manager.IsModuleLoaded(FName(TEXT("TestModule"))));
    // The default implementation answers false, so the true above comes from the test module's own
    // class.
    EXPECT_FALSE(FDefaultModuleImpl().IsGameModule());
}

TEST(ModuleTest, MissingAndFailingModulesAreReported)
{
    // Opened before both loads, since the return value is null either way and only the log tells
    // an unknown module from one whose initializer returned null.
    FScopedLogCapture Capture;
    EXPECT_EQ(FModuleManager::Get().LoadModule(FName(TEXT("NoSuchModule"))), nullptr);
    EXPECT_TRUE(Capture.Contains(
        TEXT("ModuleManager: Module 'NoSuchModule' not found - its StaticallyLinkedModuleInitializers function is null.")));
    EXPECT_EQ(FModuleManager::Get().LoadModule(FName(TEXT("FailingModule"))), nullptr);
    EXPECT_TRUE(Capture.Contains(TEXT("ModuleManager: Unable to load module 'FailingModule' because InitializeModule "
                                      "function failed (returned NULL pointer.)")));
}
