/*
 * Follows objects from creation to destruction: default subobjects, names, lookup, class tests,
 * casts and weak pointers. They die in two steps: MarkPendingKill makes weak pointers read them as
 * gone, and CollectGarbage then frees them and nulls the references that surviving objects hold.
 * Unmarked objects survive without being referenced, which the tests' local pointers rely on. The
 * object table is shared by all tests, so exact collection counts need each test to collect what
 * it marks.
 */
#include "TestClasses.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

TEST(ObjectLifetimeTest, DefaultSubobjectsBelongToTheirOuter)
{
    UTestObject* Object = NewObject<UTestObject>();
    ASSERT_NE(Object->Component, nullptr);
    EXPECT_EQ(Object->Component->GetOuter(), Object);
    EXPECT_EQ(Object->Component->GetName(), TEXT("Component"));
    EXPECT_TRUE(Object->Component->HasAnyFlags(RF_DefaultSubObject));
    EXPECT_FALSE(Object->Component->HasAnyFlags(RF_ArchetypeObject));
    UObject* Defaults = UTestObject::StaticClass()->GetDefaultObject();
    // The class default object owns a component of its own, flagged as an archetype; an instance
    // gets a separate one without that flag.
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
    // A reference to a survivor, here to the holder itself, shows that clearing is selective.
    Holder->Refs.Add(Holder);
    TWeakObjectPtr<UTestObject> Weak(Doomed);
    EXPECT_EQ(Weak.Get(), Doomed);
    // Taken once all objects of the test exist, so the difference after collecting is due to the
    // collection alone.
    const int32 Before = GetNumObjects();

    Doomed->MarkPendingKill();
    EXPECT_FALSE(Weak.IsValid());   // pending kill reads as gone at once
    EXPECT_EQ(CollectGarbage(), 2); // the object and its component
    EXPECT_EQ(GetNumObjects(), Before - 2);
    EXPECT_EQ(Holder->ObjectRef, nullptr);
    // Cleared entries become null in place and are not removed, so the array keeps its length and
    // Holder stays at index 1.
    ASSERT_EQ(Holder->Refs.Num(), 2);
    EXPECT_EQ(Holder->Refs[0], nullptr);
    EXPECT_EQ(Holder->Refs[1], Holder);
    // Nothing is marked any more, so a second pass frees nothing.
    EXPECT_EQ(CollectGarbage(), 0);
}

// The collector passes over references outside the span of the doomed addresses before looking them up: the
// doomed objects at both ends of the span go, and the survivors below, inside and above it stay, as do nulls.
TEST(ObjectLifetimeTest, CollectionClearsTheDoomedAtBothEndsOfTheirAddressSpanAndNothingElse)
{
    TArray<UTestObject*> Objects;
    for (int32 I = 0; I < 7; ++I)
    {
        Objects.Add(NewObject<UTestObject>());
    }
    // Creation order says nothing certain about addresses, so the objects are sorted before roles
    // are given out. std::less is used because it orders unrelated pointers reliably, which the
    // plain operator does not promise.
    std::sort(Objects.begin(), Objects.end(), std::less<>());
    // By address: survivor, doomed (lowest), survivor, doomed, survivor, doomed (highest), survivor.
    const bool bDoomed[] = {false, true, false, true, false, true, false};
    UTestObject* Holder = NewObject<UTestObject>();
    Holder->Refs.Add(nullptr);
    for (int32 I = 0; I < Objects.Num(); ++I)
    {
        Holder->Refs.Add(Objects[I]);
        Holder->Refs.Add(nullptr);
    }
    Holder->ObjectRef = Objects[2]; // inside the span, not doomed
    for (int32 I = 0; I < Objects.Num(); ++I)
    {
        if (bDoomed[I])
        {
            Objects[I]->MarkPendingKill();
        }
    }
    EXPECT_EQ(CollectGarbage(), 6); // three objects and their components
    EXPECT_EQ(Holder->ObjectRef, Objects[2]);
    ASSERT_EQ(Holder->Refs.Num(), 2 * Objects.Num() + 1);
    for (int32 I = 0; I < Objects.Num(); ++I)
    {
        EXPECT_EQ(Holder->Refs[2 * I], nullptr);
        // A null at an even index must stay null, and an odd index is cleared only for a doomed
        // object: Refs[3] held object 1 and is now null, while Refs[5] still holds object 2.
        EXPECT_EQ(Holder->Refs[2 * I + 1], bDoomed[I] ? nullptr : Objects[I]) << "object " << I << " by address";
    }
    EXPECT_EQ(Holder->Refs.Last(), nullptr);
}

TEST(ObjectLifetimeTest, NamesAndPaths)
{
    UPackage* Package = CreatePackage(nullptr, TEXT("/Temp/Names"));
    UTestObject* Named = NewObject<UTestObject>(Package, UTestObject::StaticClass(), FName(TEXT("Thing")));
    EXPECT_EQ(Named->GetPathName(), TEXT("/Temp/Names.Thing"));
    EXPECT_EQ(Named->GetFullName(), TEXT("TestObject /Temp/Names.Thing"));
    // A dot separates each level, also between an object and its subobject.
    EXPECT_EQ(Named->Component->GetPathName(), TEXT("/Temp/Names.Thing.Component"));
    EXPECT_EQ(StaticFindObject(UTestObject::StaticClass(), TEXT("/Temp/Names.Thing")), Named);
    // The name exists in the package but belongs to a plain UTestObject, so a search limited to
    // the derived class finds nothing.
    EXPECT_EQ(StaticFindObjectFast(UTestDerived::StaticClass(), Package, FName(TEXT("Thing"))), nullptr);
    UTestObject* Unnamed = NewObject<UTestObject>(Package);
    EXPECT_TRUE(Unnamed->GetName().StartsWith(TEXT("TestObject_")));
    EXPECT_EQ(Named->GetOutermost(), Package);
}

TEST(ObjectLifetimeTest, UnnamedObjectsAreNumberedByClassAndNeverReuseANumber)
{
    UPackage* Package = CreatePackage(nullptr, TEXT("/Temp/Numbered"));
    // The number that follows the class name, checked against the whole text it should have.
    auto NumberOf = [](const UObject* Object, const TCHAR* ClassName)
    {
        const FString Name = Object->GetName();
        // The offset skips the class name and the underscore: "TestDerived_12" gives 12. std::stoi
        // ignores text after the digits, so the name is rebuilt from the number and compared as a
        // whole.
        const int32 Number = std::stoi(std::wstring(*Name).substr(std::wstring(ClassName).size() + 1));
        EXPECT_EQ(Name, FString::Printf(TEXT("%s_%d"), ClassName, Number));
        return Number;
    };
    // The starting number is read and not assumed, because other tests may already have created
    // objects of this class.
    const int32 First = NumberOf(NewObject<UTestDerived>(Package), TEXT("TestDerived"));
    // A name taken by hand is passed over.
    NewObject<UTestDerived>(Package, UTestDerived::StaticClass(),
                            FName(*FString::Printf(TEXT("TestDerived_%d"), First + 1)));
    TArray<UTestDerived*> Live;
    std::set<int32> Used = {First, First + 1};
    for (int32 Round = 0; Round < 3; ++Round)
    {
        // Numbers run across the digit boundaries, and destroying objects frees no number for later ones.
        for (int32 I = 0; I < 60; ++I)
        {
            Live.Add(NewObject<UTestDerived>(Package));
            // The insertion reports false for a number seen before, including those of objects
            // destroyed in earlier rounds.
            EXPECT_TRUE(Used.insert(NumberOf(Live.Last(), TEXT("TestDerived"))).second);
        }
        TArray<UTestDerived*> Kept;
        for (int32 I = 0; I < Live.Num(); ++I)
        {
            if (I % 2 == 0)
            {
                Live[I]->MarkPendingKill();
            }
            else
            {
                Kept.Add(Live[I]);
            }
        }
        CollectGarbage();
        // Drops the pointers to freed objects, which the next round would otherwise mark again.
        Live = Kept;
    }
    EXPECT_EQ(*Used.begin(), First);
    // The numbers are First, the hand-made First + 1 and 3 * 60 = 180 more. As these 182 are
    // distinct and end at First + 181, none was skipped.
    EXPECT_EQ(*Used.rbegin(), First + 181);
    // Another class counts on its own.
    EXPECT_TRUE(NewObject<UTestObject>(Package)->GetName().StartsWith(TEXT("TestObject_")));
}

TEST(ObjectLifetimeTest, ChildOfFollowsChangesOfTheSuperChain)
{
    // Root <- Middle <- Leaf, and an unrelated Other; then Middle is moved under Other.
    UStruct* Root = NewObject<UStruct>(GetTransientPackage());
    UStruct* Middle = NewObject<UStruct>(GetTransientPackage());
    UStruct* Leaf = NewObject<UStruct>(GetTransientPackage());
    UStruct* Other = NewObject<UStruct>(GetTransientPackage());
    Middle->SetSuperStruct(Root);
    Leaf->SetSuperStruct(Middle);
    // Each row holds the answer before and after the move: Leaf is a child of Root only before it
    // and of Other only after it. A struct counts as its own child, and a null base gives false.
    const struct
    {
        const UStruct* Struct;
        const UStruct* Base;
        bool bBefore;
        bool bAfter;
    } Cases[] = {
        {Leaf, Leaf, true, true},      {Leaf, Middle, true, true},   {Leaf, Root, true, false},
        {Leaf, Other, false, true},    {Middle, Leaf, false, false}, {Root, Leaf, false, false},
        {Root, Middle, false, false},  {Other, Root, false, false},  {Middle, Other, false, true},
        {Leaf, nullptr, false, false},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Case.Struct->IsChildOf(Case.Base), Case.bBefore);
    }
    // Only Middle is relinked, yet the answers for Leaf must change too; ancestry remembered per
    // struct would have to be refreshed for the structs below as well.
    Middle->SetSuperStruct(Other);
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Case.Struct->IsChildOf(Case.Base), Case.bAfter);
    }
    // Objects of a deep engine-made class chain.
    UObject* Derived = NewObject<UTestDerived>();
    EXPECT_TRUE(Derived->IsA(UObject::StaticClass()));
    EXPECT_TRUE(Derived->IsA(UTestObject::StaticClass()));
    EXPECT_FALSE(Derived->IsA(UTestComponent::StaticClass()));
    EXPECT_FALSE(NewObject<UTestObject>()->IsA(UTestDerived::StaticClass()));
    EXPECT_FALSE(Derived->IsA(nullptr));
}

TEST(ObjectLifetimeTest, CastsFollowTheClassChain)
{
    UTestDerived* Derived = NewObject<UTestDerived>();
    UObject* AsObject = Derived;
    EXPECT_EQ(Cast<UTestObject>(AsObject), Derived);
    // A cast to a class further down the chain gives null when the object is only of the base
    // class.
    EXPECT_EQ(Cast<UTestDerived>(static_cast<UObject*>(NewObject<UTestObject>())), nullptr);
    EXPECT_EQ(Cast<UTestObject>(static_cast<UObject*>(nullptr)), nullptr);
    EXPECT_EQ(CastChecked<UTestObject>(static_cast<UObject*>(nullptr), ECastCheckedType::NullAllowed), nullptr);
    TSubclassOf<UTestObject> Sub(UTestDerived::StaticClass());
    EXPECT_EQ(Sub.Get(), UTestDerived::StaticClass());
    // The base class does not satisfy the narrower parameter, so the holder reads as null.
    TSubclassOf<UTestDerived> NotSub(UTestObject::StaticClass());
    EXPECT_EQ(NotSub.Get(), nullptr);
}

TEST(ObjectLifetimeDeathTest, CheckedCastsOfTheWrongClassAreFatal)
{
    // Named by hand because the fatal message contains the full object name, and an automatic
    // number would vary with the tests run before.
    UObject* Plain = NewObject<UTestObject>(GetTransientPackage(), UTestObject::StaticClass(), FName(TEXT("Plain")));
    EXPECT_DEATH(CastChecked<UTestDerived>(Plain), "Cast of TestObject /Engine/Transient.Plain to TestDerived failed");
    EXPECT_DEATH(CastChecked<UTestDerived>(static_cast<UObject*>(nullptr)), "Cast of nullptr to TestDerived failed");
}

TEST(ObjectLifetimeTest, FindingByNameAndClearingReferencesHoldAcrossManyCreationsAndDestructions)
{
    UPackage* Package = CreatePackage(nullptr, TEXT("/Temp/Churn"));
    // Two objects of one name in one outer: the first one made is found while it lives, whatever the hash does
    // in between.
    const FName Twice(TEXT("Twice"));
    UTestObject* FirstTwin = NewObject<UTestObject>(Package, UTestObject::StaticClass(), Twice);
    UTestObject* SecondTwin = NewObject<UTestObject>(Package, UTestObject::StaticClass(), Twice);
    // Holders of both classes, so references are cleared in objects of every class whatever order the objects
    // of a class come to stand in.
    UTestDerived* DerivedHolder = NewObject<UTestDerived>(Package);
    UTestObject* Holder = NewObject<UTestObject>(Package);
    TArray<UTestObject*> Live;
    TArray<FString> GoneNames;
    for (int32 Round = 0; Round < 4; ++Round)
    {
        for (int32 I = 0; I < 1500; ++I)
        {
            // Every third object is of the derived class, so both classes grow and shrink
            // together. The first round keeps 750 of 1500, and the second keeps 1125 of 2250.
            Live.Add(I % 3 == 0 ? NewObject<UTestDerived>(Package) : NewObject<UTestObject>(Package));
        }
        TArray<UTestObject*> Kept;
        for (int32 I = 0; I < Live.Num(); ++I)
        {
            // Adding Round flips the parity, so the half that goes starts at index 0 in one round
            // and at index 1 in the next.
            if ((I + Round) % 2 == 0)
            {
                GoneNames.Add(Live[I]->GetName());
                // The array collects each doomed object of the round, while ObjectRef is
                // overwritten every time and ends up on the last one.
                DerivedHolder->Refs.Add(Live[I]);
                Holder->ObjectRef = Live[I];
                Live[I]->MarkPendingKill();
            }
            else
            {
                Kept.Add(Live[I]);
            }
        }
        CollectGarbage();
        Live = Kept;
        EXPECT_EQ(Holder->ObjectRef, nullptr);
        for (UObject* Reference : DerivedHolder->Refs)
        {
            EXPECT_EQ(Reference, nullptr);
        }
        // Emptied so that the next round's check covers only references added in that round.
        DerivedHolder->Refs.Reset();
    }
    for (UTestObject* Object : Live)
    {
        EXPECT_EQ(StaticFindObjectFast(nullptr, Package, Object->GetFName()), Object);
        // The last argument asks for exactly this class, so a derived object must be found under
        // its own class.
        EXPECT_EQ(StaticFindObjectFast(Object->GetClass(), Package, Object->GetFName(), true), Object);
        // The component is found in its own outer only.
        EXPECT_EQ(StaticFindObjectFast(nullptr, Object, FName(TEXT("Component"))), Object->Component);
    }
    for (const FString& Name : GoneNames)
    {
        // This holds because automatic numbers are not reused; otherwise a newer object could
        // carry the name of a destroyed one.
        EXPECT_EQ(StaticFindObjectFast(nullptr, Package, FName(Name, FNAME_Find)), nullptr);
    }
    EXPECT_EQ(StaticFindObjectFast(nullptr, Package, Twice), FirstTwin);
    FirstTwin->MarkPendingKill();
    CollectGarbage();
    // With the first twin freed, the same name must lead to the second, so removing one entry may
    // not drop the other.
    EXPECT_EQ(StaticFindObjectFast(nullptr, Package, Twice), SecondTwin);
    EXPECT_EQ(StaticFindObjectFast(UTestDerived::StaticClass(), Package, Twice), nullptr);
}

TEST(ObjectLifetimeTest, AWeakPointerToAFreedObjectStaysNullWhenItsSlotIsReused)
{
    UTestObject* Gone = NewObject<UTestObject>();
    // The id is the object's slot in the object table, kept as a number because Gone may not be
    // read after the collection.
    const int32 Slot = Gone->GetUniqueID();
    TWeakObjectPtr<UTestObject> Weak(Gone);
    Gone->MarkPendingKill();
    EXPECT_EQ(Weak.Get(), nullptr);
    EXPECT_EQ(Weak.Get(true), Gone); // pending kill, not yet freed
    CollectGarbage();
    EXPECT_EQ(Weak.Get(true), nullptr);
    // New objects take the freed slots again, the latest freed first: one of them gets the slot, at a new serial.
    TArray<UTestObject*> Fresh;
    // Stops at the first object that lands in the old slot, and after four attempts at the latest,
    // so a change in slot reuse cannot make it run on.
    for (int32 I = 0; I < 4 && (Fresh.IsEmpty() || Fresh.Last()->GetUniqueID() != Slot); ++I)
    {
        Fresh.Add(NewObject<UTestObject>());
    }
    bool bReused = false;
    for (UTestObject* Object : Fresh)
    {
        bReused |= Object->GetUniqueID() == Slot;
        const TWeakObjectPtr<UTestObject> ToFresh(Object);
        EXPECT_EQ(ToFresh.Get(), Object);
        // One of these objects shares the slot with Weak, so comparing slots alone would call the
        // two equal; the serial has to count as well.
        EXPECT_FALSE(ToFresh == Weak);
    }
    // Without a reused slot the checks that follow would pass without testing anything.
    ASSERT_TRUE(bReused);
    EXPECT_EQ(Weak.Get(true), nullptr);
    EXPECT_FALSE(Weak.IsValid());
}
