// The weapon's record FWeaponFeatures and its operations, and the enumeration EWeaponProjectile.
#include "TrelkTestClasses.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace
{
// Checks how the weapon's record and projectile enumeration appear in reflection, and how the
// record's operations behave. Ops fetches the operations from the reflected struct, so the tests
// go through the same object that the engine's lookups return. The record is expected to be plain:
// its traits answer false, Copy and NetSerialize decline by returning false, and the operations in
// the death test stop on an assertion. IsAllZero supports the construction test, which starts from
// memory filled with a non-zero pattern.
UScriptStruct::ICppStructOps& Ops()
{
    return *Z_Construct_UScriptStruct_FWeaponFeatures()->GetCppStructOps();
}

// Looks at the raw bytes instead of the named fields, so a field added later is covered without a
// change here, and so is any padding.
bool IsAllZero(const FWeaponFeatures& Record)
{
    const uint8* Bytes = reinterpret_cast<const uint8*>(&Record);
    for (SIZE_T I = 0; I < sizeof(Record); ++I)
    {
        if (Bytes[I] != 0)
        {
            return false;
        }
    }
    return true;
}
} // namespace

TEST(WeaponFeaturesTest, TheStructIsOneObjectWhicheverWayItIsReached)
{
    UScriptStruct* Struct = Z_Construct_UScriptStruct_FWeaponFeatures();
    // Pointer equality is the point here: StaticStruct, the construct function and the weapon's
    // property must lead to one object, not to equal copies.
    EXPECT_EQ(FWeaponFeatures::StaticStruct(), Struct);
    const UStructProperty* Config =
        Cast<UStructProperty>(ATrelkWeapon::StaticClass()->FindPropertyByName(FName(TEXT("WeaponConfig"))));
    ASSERT_NE(Config, nullptr);
    EXPECT_EQ(Config->Struct, Struct);
    EXPECT_EQ(Config->ElementSize, 32);
    EXPECT_EQ(Struct->GetOuter(), ATrelkWeapon::StaticClass());
    EXPECT_EQ(Struct->GetSuperStruct(), nullptr);
    EXPECT_EQ(Struct->GetStructureSize(), 32);
    EXPECT_EQ(Struct->GetMinAlignment(), 4);
    EXPECT_EQ(Get_Z_Construct_UScriptStruct_FWeaponFeatures_CRC(), 0xFA5E4FD1u);
    // Native, and found plain, without destructor and zero-constructible by the engine.
    EXPECT_EQ(Struct->StructFlags, static_cast<uint32>(STRUCT_Native | STRUCT_IsPlainOldData | STRUCT_NoDestructor |
                                                       STRUCT_ZeroConstructor));
}

TEST(WeaponFeaturesTest, TheOperationsAnswerAsAPlainRecordWithoutSpecialOperations)
{
    UScriptStruct::ICppStructOps& Record = Ops();
    EXPECT_EQ(Record.GetSize(), 32);
    EXPECT_EQ(Record.GetAlignment(), 4);
    EXPECT_TRUE(Record.IsPlainOldData());
    // The loop variable is all that a failure prints, so finding the trait that answered true
    // means going through this list by hand.
    for (const bool bTrait :
         {Record.HasNoopConstructor(), Record.HasZeroConstructor(), Record.HasDestructor(), Record.HasSerializer(),
          Record.HasPostSerialize(), Record.HasNetSerializer(), Record.HasNetDeltaSerializer(), Record.HasCopy(),
          Record.HasIdentical(), Record.HasExportTextItem(), Record.HasImportTextItem(),
          Record.HasAddStructReferencedObjects(), Record.HasSerializeFromMismatchedTag(), Record.IsMessageType()})
    {
        EXPECT_FALSE(bTrait);
    }
    FWeaponFeatures A{};
    FWeaponFeatures B{};
    // Copy and NetSerialize report a missing trait through their return value, unlike the
    // operations in the death test, which assert.
    EXPECT_FALSE(Record.Copy(&A, &B, 1));
    bool bSuccess = true;
    EXPECT_FALSE(Record.NetSerialize(*reinterpret_cast<FArchive*>(&A), nullptr, bSuccess, &A));
}

TEST(WeaponFeaturesTest, AConstructedRecordIsAllZero)
{
    FWeaponFeatures Record;
    // The pattern makes the result meaningful: stack memory may happen to be zero already, and a
    // Construct that did nothing would then pass.
    std::memset(&Record, 0xAB, sizeof(Record));
    Ops().Construct(&Record);
    EXPECT_TRUE(IsAllZero(Record));
    Ops().Construct(nullptr); // does nothing

    // Filled again because the first Construct left zeros, which would hide an InitializeStruct
    // that wrote nothing.
    std::memset(&Record, 0xAB, sizeof(Record));
    Z_Construct_UScriptStruct_FWeaponFeatures()->InitializeStruct(&Record);
    EXPECT_TRUE(IsAllZero(Record));
    EXPECT_TRUE(IsAllZero(FWeaponFeatures{}));
    EXPECT_TRUE(IsAllZero(NewObject<ATrelkWeapon>()->WeaponConfig));
}

TEST(WeaponFeaturesTest, TheFieldsListCadenciaFirstAndActualClipLast)
{
    const TArray<FString> Names = ChildNames(Z_Construct_UScriptStruct_FWeaponFeatures());
    // Array equality depends on order as well as content, so moving a field in the reflected list
    // fails even when all eight names are still there.
    const TArray<FString> Expected = {TEXT("Cadencia"), TEXT("Range"),      TEXT("WeaponSpread"), TEXT("TimeReload"),
                                      TEXT("MaxAmmo"),  TEXT("ActualAmmo"), TEXT("MaxClip"),      TEXT("ActualClip")};
    EXPECT_EQ(Names, Expected);
}

TEST(WeaponFeaturesTest, TheEnumerationNamesItsValuesInTheNamespacedForm)
{
    UEnum* Enum = Z_Construct_UEnum_ATrelkWeapon_EWeaponProjectile();
    EXPECT_EQ(Enum->GetOuter(), ATrelkWeapon::StaticClass());
    EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::Namespaced);
    // The count includes the closing _MAX entry, so 2 means one usable value. The assertion comes
    // before the lookups by index 0 and 1.
    ASSERT_EQ(Enum->NumEnums(), 2);
    EXPECT_EQ(Enum->GetEnumName(0), TEXT("EWeaponProjectile::EBullet"));
    EXPECT_EQ(Enum->GetEnumName(1), TEXT("EWeaponProjectile::EWeaponProjectile_MAX"));
    // The short name is enough for this lookup, while FindEnumByFullName below gets the qualified
    // form. Comparing the index with the enumerator's value works because EBullet is both entry 0
    // and value 0.
    EXPECT_EQ(Enum->FindEnumIndex(FString(TEXT("EBullet"))), static_cast<int32>(EWeaponProjectile::EBullet));
    EXPECT_EQ(UEnum::FindEnumByFullName(FName(TEXT("EWeaponProjectile::EBullet"))), Enum);
    // The operand of sizeof is not evaluated, so the member's size can be taken without a weapon
    // object.
    EXPECT_EQ(sizeof(ATrelkWeapon::ProjectileType), 1u);
    EXPECT_EQ(NewObject<ATrelkWeapon>()->ProjectileType, EWeaponProjectile::EBullet);
}

// The suite's name ends in DeathTest because GoogleTest runs such suites before the others, which
// keeps the child processes of the death checks away from whatever later tests start.
TEST(WeaponFeaturesDeathTest, OperationsThatOnlyATrueTraitAllowsAreFatal)
{
    // Scratch standing in for the engine objects the operations take; none of them is touched before the check.
    alignas(16) uint8 Scratch[256] = {};
    FArchive& Archive = *reinterpret_cast<FArchive*>(Scratch);
    FWeaponFeatures Record{};
    FString Text;
    const TCHAR* Buffer = TEXT("");
    bool bResult = true;
    // Each row holds a call that has not run yet and the message it must die with. The messages
    // are regular expressions, hence the escaped parentheses and bars. Destruct fails because the
    // record is plain; the other seven fail because the record lacks the trait that the message
    // names.
    const struct
    {
        std::function<void()> Call;
        const char* Message;
    } Cases[] = {
        {[&] { Ops().Destruct(&Record); },
         "Assertion failed: !\\(TTraits::WithNoDestructor \\|\\| TIsPODType<CPPSTRUCT>::Value\\)"},
        {[&] { Ops().Serialize(Archive, &Record); }, "Assertion failed: TTraits::WithSerializer"},
        {[&] { Ops().PostSerialize(Archive, &Record); }, "Assertion failed: TTraits::WithPostSerialize"},
        {[&] { Ops().Identical(&Record, &Record, 0, bResult); },
         "Assertion failed: \\(TTraits::WithIdentical \\|\\| TTraits::WithIdenticalViaEquality\\)"},
        {[&] { Ops().ExportTextItem(Text, &Record, nullptr, nullptr, 0, nullptr); },
         "Assertion failed: TTraits::WithExportTextItem"},
        {[&] { Ops().ImportTextItem(Buffer, &Record, 0, nullptr, nullptr); },
         "Assertion failed: TTraits::WithImportTextItem"},
        {[&] { Ops().AddStructReferencedObjects(); }, "Assertion failed: TTraits::WithAddStructReferencedObjects"},
        {[&] { Ops().SerializeFromMismatchedTag(*reinterpret_cast<FPropertyTag*>(Scratch), Archive, &Record); },
         "Assertion failed: TTraits::WithSerializeFromMismatchedTag"},
    };
    for (const auto& Case : Cases)
    {
        // The call runs in a child process, so its abort leaves this process alive and the loop
        // goes on to the next row.
        EXPECT_DEATH(Case.Call(), Case.Message);
    }
}
