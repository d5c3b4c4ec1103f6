/*
 * Checks start-up from both ends: the snapshot shows what static initialisation queued, and the
 * live lists must be empty once start-up has turned those entries into classes. The remaining
 * tests cover the accessors, which build a class on first use and afterwards return the cached
 * object. They need the object system to be running already.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

namespace
{
// A class that nothing builds until a test asks for it.
class UBuiltLate : public UObject
{
    DECLARE_CLASS(UBuiltLate, UObject, CLASS_Intrinsic, CASTCLASS_None, TestModule, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UBuiltLate(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBuiltLate)
};
// This class must stay out of the start-up queues, because the first test expects exactly two
// class records.
IMPLEMENT_CLASS_NO_NATIVES(UBuiltLate)
} // namespace

TEST(StartupTest, StaticInitialisationQueuedTheTestClassesInOrder)
{
    // Stops here on a wrong count, before the entries are indexed. The base class has to come
    // before the derived one.
    ASSERT_EQ(GStartupSnapshot.ClassRecords.Num(), 2);
    EXPECT_EQ(GStartupSnapshot.ClassRecords[0], GTestObjectRecord);
    EXPECT_EQ(GStartupSnapshot.ClassRecords[1], GTestDerivedRecord);
    EXPECT_EQ(GTestObjectRecord->Size, sizeof(UTestObject));
    EXPECT_EQ(GTestObjectRecord->Crc, 1u);
    EXPECT_EQ(GTestObjectRecord->OldClass, nullptr);
    EXPECT_FALSE(GTestObjectRecord->bHasChanged);
    ASSERT_EQ(GStartupSnapshot.Structs.Num(), 1);
    EXPECT_STREQ(GStartupSnapshot.Structs[0].PackageName, TEXT("/Script/TestModule"));
    ASSERT_EQ(GStartupSnapshot.Constructions.Num(), 2);
    EXPECT_EQ(GStartupSnapshot.Constructions[0], &Z_Construct_UClass_UTestObject);
    EXPECT_EQ(GStartupSnapshot.Constructions[1], &Z_Construct_UClass_UTestDerived);
    EXPECT_EQ(GStartupSnapshot.ModuleInitializers, 2);
}

TEST(StartupTest, StartUpEmptiedTheListsAndBuiltEverything)
{
    EXPECT_TRUE(GetDeferredClassRegistration().IsEmpty());
    EXPECT_TRUE(GetDeferredCompiledInStructRegistration().IsEmpty());
    EXPECT_TRUE(GetDeferredCompiledInRegistration().IsEmpty());
    EXPECT_EQ(GetNumPendingRegistrants(), 0);
    EXPECT_TRUE(UObjectInitialized());

    UClass* Class = UTestObject::StaticClass();
    EXPECT_EQ(Class->GetName(), TEXT("TestObject"));
    EXPECT_EQ(Class->GetPathName(), TEXT("/Script/TestModule.TestObject"));
    EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
    EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
    EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
    // An exact match, so a newly added class flag has to be entered here as well.
    EXPECT_EQ(Class->ClassFlags, CLASS_Intrinsic | CLASS_Native | 0x20100080u);
    EXPECT_EQ(Class->ClassConfigName, FName(TEXT("Engine")));
    EXPECT_EQ(Class->GetPropertiesSize(), static_cast<int32>(sizeof(UTestObject)));
    EXPECT_TRUE(Class->HasAllFlags(RF_Public | RF_Standalone | RF_Native | RF_Transient | RF_RootSet));
    ASSERT_NE(Class->ClassDefaultObject, nullptr);
    EXPECT_EQ(Class->ClassDefaultObject->GetName(), TEXT("Default__TestObject"));
    EXPECT_TRUE(Class->ClassDefaultObject->HasAnyFlags(RF_ClassDefaultObject));
    EXPECT_EQ(UTestDerived::StaticClass()->GetSuperClass(), Class);
    ASSERT_NE(UTestDerived::StaticClass()->ClassDefaultObject, nullptr);

    UPackage* Package = Z_Construct_UPackage_TestModule();
    EXPECT_EQ(Package->GetName(), TEXT("/Script/TestModule"));
    EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
    EXPECT_EQ(Package->GetGuid(), FGuid(0x11111111, 0x22222222, 0, 0));
    // A second call returns the same package, so the module's classes share one outer.
    EXPECT_EQ(Z_Construct_UPackage_TestModule(), Package);
}

TEST(StartupTest, AccessorBuildsOnceAndCachesTheClass)
{
    // Counted before the accessors run. An unchanged count at the end shows that neither the
    // accessor nor the construct function created another object.
    const int32 Objects = GetNumObjects();
    UClass* First = UTestObject::StaticClass();
    EXPECT_EQ(UTestObject::StaticClass(), First);
    EXPECT_EQ(Z_Construct_UClass_UTestObject(), First);
    EXPECT_EQ(GetNumObjects(), Objects);
}

TEST(StartupTest, DerivedAccessorFirstBuildsTheBaseDuringItsBuilder)
{
    // The derived class must be requested first. Asking for the base beforehand would build it
    // separately, and the nested build would go untested.
    UClass* Derived = UOrderDerived::StaticClass();
    UClass* Base = UOrderBase::StaticClass();
    EXPECT_EQ(Derived->GetSuperClass(), Base);
    EXPECT_EQ(UOrderDerived::StaticClass(), Derived);
    // Registered at once, since the object system is running.
    EXPECT_EQ(Derived->GetName(), TEXT("OrderDerived"));
    EXPECT_EQ(Base->GetOuter(), Z_Construct_UPackage_TestModule());
    EXPECT_EQ(StaticFindObject(UClass::StaticClass(), TEXT("/Script/TestModule.OrderBase")), Base);
}

TEST(StartupDeathTest, NoMemoryForAClassObjectIsFatal)
{
    // The forced failure happens in the child process and does not affect later tests. It only
    // takes effect if UBuiltLate is still unbuilt, since a cached class would need no allocation.
    EXPECT_DEATH(
        {
            GUObjectAllocator.FailNextAllocationsForTesting(1);
            UBuiltLate::StaticClass();
        },
        "Assertion failed: ReturnClass");
}
