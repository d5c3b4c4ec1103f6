#include "TestClasses.h"

#include <gtest/gtest.h>

TEST(ObjectLifetimeTest, DefaultSubobjectsBelongToTheirOuter)
{
    UTestObject* Object = NewObject<UTestObject>();
    ASSERT_NE(Object->Component, nullptr);
    EXPECT_EQ(Object->Component->GetOuter(), Object);
    EXPECT_EQ(Object->Component->GetName(), TEXT("Component"));
    EXPECT_TRUE(Object->Component->HasAnyFlags(RF_DefaultSubObject));
    EXPECT_FALSE(Object->Component->HasAnyFlags(RF_ArchetypeObject));
    UObject* Defaults = UTestObject::StaticClass()->GetDefaultObject();
    UTestComponent* DefaultComponent = static_cast<UTestComponent*>(static_cast<UTestObject*>(Defaults)->Component);
    EXPECT_TRUE(DefaultComponent->HasAnyFlags(RF_ArchetypeObject));
    EXPECT_NE(DefaultComponent, Object->Component);
    EXPECT_EQ(Object->FloatValue, 1.5f);
}

TEST(ObjectLifetimeTest, CollectionFreesAndClearsReferences)
{
    UTestObject* Holder = NewObject<UTestObject>();
    UTestObject* Doomed = NewObject<UTestObject>();
    Holder->ObjectRef = Doomed;
    Holder->Refs.Add(Doomed);
    Holder->Refs.Add(Holder);
    TWeakObjectPtr<UTestObject> Weak(Doomed);
    EXPECT_EQ(Weak.Get(), Doomed);
    const int32 Before = GetNumObjects();

    Doomed->MarkPendingKill();
    EXPECT_FALSE(Weak.IsValid()); // pending kill reads as gone at once
    EXPECT_EQ(CollectGarbage(), 2); // the object and its component
    EXPECT_EQ(GetNumObjects(), Before - 2);
    EXPECT_EQ(Holder->ObjectRef, nullptr);
    ASSERT_EQ(Holder->Refs.Num(), 2);
    EXPECT_EQ(Holder->Refs[0], nullptr);
    EXPECT_EQ(Holder->Refs[1], Holder);
    EXPECT_EQ(CollectGarbage(), 0);
}

TEST(ObjectLifetimeTest, NamesAndPaths)
{
    UPackage* Package = CreatePackage(nullptr, TEXT("/Temp/Names"));
    UTestObject* Named = NewObject<UTestObject>(Package, UTestObject::StaticClass(), FName(TEXT("Thing")));
    EXPECT_EQ(Named->GetPathName(), TEXT("/Temp/Names.Thing"));
    EXPECT_EQ(Named->GetFullName(), TEXT("TestObject /Temp/Names.Thing"));
    EXPECT_EQ(Named->Component->GetPathName(), TEXT("/Temp/Names.Thing.Component"));
    EXPECT_EQ(StaticFindObject(UTestObject::StaticClass(), TEXT("/Temp/Names.Thing")), Named);
    EXPECT_EQ(StaticFindObjectFast(UTestDerived::StaticClass(), Package, FName(TEXT("Thing"))), nullptr);
    UTestObject* Unnamed = NewObject<UTestObject>(Package);
    EXPECT_TRUE(Unnamed->GetName().StartsWith(TEXT("TestObject_")));
    EXPECT_EQ(Named->GetOutermost(), Package);
}

TEST(ObjectLifetimeTest, CastsFollowTheClassChain)
{
    UTestDerived* Derived = NewObject<UTestDerived>();
    UObject* AsObject = Derived;
    EXPECT_EQ(Cast<UTestObject>(AsObject), Derived);
    EXPECT_EQ(Cast<UTestDerived>(static_cast<UObject*>(NewObject<UTestObject>())), nullptr);
    EXPECT_EQ(Cast<UTestObject>(static_cast<UObject*>(nullptr)), nullptr);
    EXPECT_EQ(CastChecked<UTestObject>(static_cast<UObject*>(nullptr), ECastCheckedType::NullAllowed), nullptr);
    TSubclassOf<UTestObject> Sub(UTestDerived::StaticClass());
    EXPECT_EQ(Sub.Get(), UTestDerived::StaticClass());
    TSubclassOf<UTestDerived> NotSub(UTestObject::StaticClass());
    EXPECT_EQ(NotSub.Get(), nullptr);
}

TEST(ObjectLifetimeDeathTest, CheckedCastsOfTheWrongClassAreFatal)
{
    UObject* Plain = NewObject<UTestObject>(GetTransientPackage(), UTestObject::StaticClass(), FName(TEXT("Plain")));
    EXPECT_DEATH(CastChecked<UTestDerived>(Plain),
                 "Cast of TestObject /Engine/Transient.Plain to TestDerived failed");
    EXPECT_DEATH(CastChecked<UTestDerived>(static_cast<UObject*>(nullptr)), "Cast of nullptr to TestDerived failed");
}
