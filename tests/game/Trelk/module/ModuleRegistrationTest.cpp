// What the module's static registrations leave for the engine, and what the engine's start-up and the module's
// load make of it.
#include "TrelkTestClasses.h"

#include <cstring>
#include <gtest/gtest.h>

// Compares what GStartupSnapshot recorded around start-up with the expected table GGameClasses,
// index by index, so the order of registration is checked along with the content. The tests then
// move on to the loaded module, the game's global names and the order in which classes were
// constructed. They read state that already exists instead of starting anything up themselves, so
// they rely on the snapshot having been filled before they run.
TEST(ModuleRegistrationTest, StaticInitialisationQueuedTheGameAloneInStartUpOrder)
{
    // The engine queues nothing of its own, so the game's entries are the lists.
    ASSERT_EQ(GStartupSnapshot.ClassRecords.Num(), 9);
    // Both counts are asserted first because the loop reads both lists and the table at the same
    // index.
    ASSERT_EQ(GStartupSnapshot.Constructions.Num(), 9);
    for (int32 I = 0; I < 9; ++I)
    {
        const FGameClass& Expected = GGameClasses[I];
        const FFieldCompiledInInfo* Record = GStartupSnapshot.ClassRecords[I];
        EXPECT_EQ(Record->Register(), Expected.StaticClass()) << *FString(Expected.Name);
        EXPECT_EQ(Record->Size, Expected.Size) << *FString(Expected.Name);
        EXPECT_EQ(Record->OldClass, nullptr);
        EXPECT_FALSE(Record->bHasChanged);
        EXPECT_EQ(GStartupSnapshot.Constructions[I], Expected.Construction) << *FString(Expected.Name);
    }
    ASSERT_EQ(GStartupSnapshot.Structs.Num(), 1);
    // Compares the address of the function, so the queue must hold StaticStruct itself and not
    // something that merely returns the same struct.
    EXPECT_EQ(GStartupSnapshot.Structs[0].Register, &FWeaponFeatures::StaticStruct);
    EXPECT_STREQ(GStartupSnapshot.Structs[0].PackageName, TEXT("/Script/Trelk"));
}

TEST(ModuleRegistrationTest, EachClassChecksumIsTheCrcOfItsHeader)
{
    // Collects the checksums met so far, so that two classes registered with the same value fail
    // even if each agrees with its own table entry.
    TArray<uint32> Seen;
    for (int32 I = 0; I < 9; ++I)
    {
        const std::string Header = ReadSourceFile(GGameClasses[I].Header);
        // A header that cannot be read is reported by its path here, instead of showing up below
        // as a puzzling checksum mismatch.
        ASSERT_FALSE(Header.empty()) << GGameClasses[I].Header;
        // The checksum covers the header's raw bytes, so even a changed comment or line ending
        // alters it. After any edit to one of these headers the registered value has to follow.
        EXPECT_EQ(GStartupSnapshot.ClassRecords[I]->Crc,
                  FCrc::MemCrc32(Header.data(), static_cast<int32>(Header.size())))
            << GGameClasses[I].Header;
        EXPECT_FALSE(Seen.Contains(GStartupSnapshot.ClassRecords[I]->Crc));
        Seen.Add(GStartupSnapshot.ClassRecords[I]->Crc);
    }
}

TEST(ModuleRegistrationTest, OneInitialiserWasRegisteredUnderTrelkBeforeAnyObjectExisted)
{
    ASSERT_EQ(GStartupSnapshot.ModuleNames.Num(), 1);
    EXPECT_EQ(GStartupSnapshot.ModuleNames[0], FName(TEXT("Trelk")));
    EXPECT_EQ(GStartupSnapshot.ObjectsAtMain, 0);
    EXPECT_TRUE(GStartupSnapshot.bOnFireEventInternedAtMain);
    EXPECT_EQ(Trelk_OnFireEvent, FName(TEXT("OnFireEvent")));
}

TEST(ModuleRegistrationTest, LoadingTheModuleMadeOneDefaultGameModule)
{
    IModuleInterface* Module = GStartupSnapshot.TrelkModule;
    ASSERT_NE(Module, nullptr);
    // The cast looks at the object's real class, which the interface pointer alone does not show.
    EXPECT_NE(dynamic_cast<FDefaultGameModuleImpl*>(Module), nullptr);
    EXPECT_TRUE(Module->IsGameModule());
    EXPECT_TRUE(Module->SupportsDynamicReloading());
    EXPECT_TRUE(Module->SupportsAutomaticShutdown());
    EXPECT_EQ(FModuleManager::Get().GetModule(FName(TEXT("Trelk"))), Module);
    // Loading a module that is already loaded must hand back the existing object, not build a
    // second one.
    EXPECT_EQ(FModuleManager::Get().LoadModule(FName(TEXT("Trelk"))), Module);
    for (const FScopedLogCapture::FLine& Line : GStartupSnapshot.StartupLog)
    {
        EXPECT_FALSE(Line.Message.Contains(FString(TEXT("ModuleManager")))) << *Line.Message;
    }
}

TEST(ModuleRegistrationTest, TheGameNamesItselfAndItsExecutable)
{
    EXPECT_STREQ(GInternalGameName, TEXT("Trelk"));
    // Starts at index 5, where the terminator of the five-letter name stands, and runs to index
    // 63, so no leftover characters may follow the name.
    for (SIZE_T I = std::wcslen(TEXT("Trelk")); I < 64; ++I)
    {
        EXPECT_EQ(GInternalGameName[I], TEXT('\0'));
    }
    EXPECT_FALSE(GIsGameAgnosticExe);
}

TEST(ModuleRegistrationTest, TheStructPassBuiltTheWeaponBeforeAnyClassConstructionRan)
{
    const TArray<UClass*>& Order = GetCompiledInClassConstructionOrder();
    ASSERT_EQ(Order.Num(), 9);
    for (int32 I = 0; I < 9; ++I)
    {
        EXPECT_EQ(Order[I], GGameClasses[I].StaticClass());
    }
    // Nothing is freed during start-up, so object slots follow creation: the weapon's reflection data was made
    // before that of the projectile, whose construction heads the list.
    const UProperty* WeaponFirst = ATrelkWeapon::StaticClass()->FindPropertyByName(FName(TEXT("WeaponConfig")));
    const UProperty* ProjectileFirst =
        ATrelkProjectile::StaticClass()->FindPropertyByName(FName(TEXT("ProjectileMovement")));
    ASSERT_NE(WeaponFirst, nullptr);
    ASSERT_NE(ProjectileFirst, nullptr);
    EXPECT_LT(WeaponFirst->GetUniqueID(), ProjectileFirst->GetUniqueID());
}
