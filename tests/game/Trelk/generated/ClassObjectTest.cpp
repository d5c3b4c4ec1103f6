// The class objects of the game's classes: the values their builders hand the engine, the native-function
// tables, the accessors' caches and the construction chain.
#include "TrelkTestClasses.h"

#include <gtest/gtest.h>

namespace
{
struct FClassObjectCase
{
    // Accessors are stored as functions and called inside the tests. Calling them while this table
    // is initialized would build class objects before the program's regular start-up.
    UClass* (*StaticClass)();
    UClass* (*SuperClass)();
    const TCHAR* ConfigName;
    // Flags the class must have at least; the complete set is compared with that of the engine
    // base.
    uint32 StaticClassFlags;
    UClass::ClassConstructorType Constructor;
    // The engine base whose class flags the class ends with.
    UClass* (*EngineBase)();
};

// For the enemy and the main character the super class and the engine base differ: they derive
// from ATrelkCharacter, yet end with the class flags of ACharacter.
const FClassObjectCase GClassObjects[] = {
    {&ATrelkCharacter::StaticClass, &ACharacter::StaticClass, TEXT("Game"), 0x10000000,
     &InternalConstructor<ATrelkCharacter>, &ACharacter::StaticClass},
    {&ATrelkEnemy::StaticClass, &ATrelkCharacter::StaticClass, TEXT("Game"), 0x10000000,
     &InternalConstructor<ATrelkEnemy>, &ACharacter::StaticClass},
    {&ATrelkEnemyAI::StaticClass, &AAIController::StaticClass, TEXT("Engine"), 0x10000000,
     &InternalConstructor<ATrelkEnemyAI>, &AAIController::StaticClass},
    {&ATrelkGameMode::StaticClass, &AGameMode::StaticClass, TEXT("Game"), 0x1000000C,
     &InternalConstructor<ATrelkGameMode>, &AGameMode::StaticClass},
    {&ATrelkHUD::StaticClass, &AHUD::StaticClass, TEXT("Game"), 0x1000000C, &InternalConstructor<ATrelkHUD>,
     &AHUD::StaticClass},
    {&ATrelkMainCharacter::StaticClass, &ATrelkCharacter::StaticClass, TEXT("Game"), 0x10000000,
     &InternalConstructor<ATrelkMainCharacter>, &ACharacter::StaticClass},
    {&ATrelkPickup::StaticClass, &AActor::StaticClass, TEXT("Engine"), 0x10000000, &InternalConstructor<ATrelkPickup>,
     &AActor::StaticClass},
    {&ATrelkProjectile::StaticClass, &AActor::StaticClass, TEXT("Engine"), 0x10000000,
     &InternalConstructor<ATrelkProjectile>, &AActor::StaticClass},
    {&ATrelkWeapon::StaticClass, &AActor::StaticClass, TEXT("Engine"), 0x10000000, &InternalConstructor<ATrelkWeapon>,
     &AActor::StaticClass},
};

struct FNativesCase
{
    UClass* (*StaticClass)();
    // An initializer list only refers to its array. The arrays here live as long as the table
    // because they are written directly in its initializer; filling this member from a temporary
    // list later would leave it dangling. An empty list means that the class registers no
    // functions of its own.
    std::initializer_list<const TCHAR*> Names;
};

// Each class's native-function table, in registration order.
const FNativesCase GNativeTables[] = {
    {&ATrelkCharacter::StaticClass,
     {TEXT("FireWeapon"), TEXT("HealthPickup"), TEXT("StartAiming"), TEXT("StartFiring"), TEXT("StartReloading"),
      TEXT("StartRunning"), TEXT("StopAiming"), TEXT("StopFiring"), TEXT("StopReloading"), TEXT("StopRunning"),
      TEXT("TakeDamage")}},
    {&ATrelkEnemy::StaticClass, {}},
    {&ATrelkEnemyAI::StaticClass,
     {TEXT("GetTarget"), TEXT("GetTargetLastKnownLocation"), TEXT("IsTargetInLineOfSight"), TEXT("IsTargetInRange"),
      TEXT("OnAggroTriggerBeginOverlap"), TEXT("OnAggroTriggerEndOverlap"), TEXT("Patrol"), TEXT("PerseguirTarget"),
      TEXT("RespondToUnawareHit"), TEXT("ShootTarget"), TEXT("StopAllActions")}},
    {&ATrelkGameMode::StaticClass, {}},
    {&ATrelkHUD::StaticClass, {}},
    {&ATrelkMainCharacter::StaticClass,
     {TEXT("IsTargeting"), TEXT("MoveForward"), TEXT("MoveRight"), TEXT("OnStartJump"), TEXT("OnStopJump")}},
    {&ATrelkPickup::StaticClass, {TEXT("OnHit")}},
    {&ATrelkProjectile::StaticClass, {TEXT("OnHit")}},
    {&ATrelkWeapon::StaticClass,
     {TEXT("Fire"), TEXT("GetActualAmmo"), TEXT("GetClip"), TEXT("GetReloadTime"), TEXT("Instant_Fire"), TEXT("Reload"),
      TEXT("StopFire")}},
};

// A character that notes which initializer its constructor received.
class ATestInitializerRecorder : public ATrelkCharacter
{
    DECLARE_CLASS(ATestInitializerRecorder, ATrelkCharacter, CLASS_Intrinsic, CASTCLASS_None, TrelkTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    // Both members are set after the base constructor has returned. Innermost being the same as
    // Received then also shows that the base constructor left no initializer of its own on top.
    explicit ATestInitializerRecorder(const FObjectInitializer& ObjectInitializer)
        : ATrelkCharacter(ObjectInitializer), Received(&ObjectInitializer), Innermost(FObjectInitializer::GetTop())
    {
    }
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATestInitializerRecorder)

    const FObjectInitializer* Received;
    const FObjectInitializer* Innermost;
};
IMPLEMENT_CLASS_NO_NATIVES(ATestInitializerRecorder)
} // namespace

TEST(ClassObjectTest, EachClassObjectHoldsTheValuesItsBuilderGave)
{
    UPackage* Package = FindTrelkPackage();
    ASSERT_NE(Package, nullptr);
    for (const FClassObjectCase& Case : GClassObjects)
    {
        UClass* Class = Case.StaticClass();
        SCOPED_TRACE(*Class->GetName());
        EXPECT_EQ(Class->GetOuter(), Package);
        EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
        EXPECT_EQ(Class->GetSuperClass(), Case.SuperClass());
        EXPECT_EQ(Class->ClassWithin, UObject::StaticClass());
        EXPECT_STREQ(Class->GetConfigNameText(), Case.ConfigName);
        EXPECT_EQ(Class->ClassConfigName, FName(Case.ConfigName));
        // Compared for equality, so an extra flag fails as surely as an absent one.
        EXPECT_EQ(Class->GetFlags(), RF_Public | RF_Standalone | RF_Native | RF_Transient | RF_RootSet);
        EXPECT_TRUE(GUObjectAllocator.ResidesInPermanentPool(Class));
        EXPECT_EQ(Class->ClassCastFlags, 0u);
        EXPECT_EQ(Class->ClassConstructor, Case.Constructor);
        // The classes share the actor's function for reporting references to the garbage
        // collector; one with its own would need another expectation here.
        EXPECT_EQ(Class->ClassAddReferencedObjects, &AActor::AddReferencedObjects);
        // The static flags, CLASS_Native, and what the construction added: the same as its engine base ends with.
        EXPECT_TRUE(Class->HasAllClassFlags(Case.StaticClassFlags | CLASS_Native | CLASS_Constructed));
        // This is stricter than the check before it, which would let additional flags pass.
        // ATrelkEnemy, for instance, has to match ACharacter bit for bit.
        EXPECT_EQ(Class->ClassFlags, Case.EngineBase()->ClassFlags);
    }
}

TEST(ClassObjectTest, EachInstanceSizeIsTheSizeOfTheClass)
{
    for (const FGameClass& Game : GGameClasses)
    {
        // The engine allocates instances by this size. Were it smaller than the C++ object, the
        // constructor would write past the end of the memory.
        EXPECT_EQ(Game.StaticClass()->GetPropertiesSize(), static_cast<int32>(Game.Size)) << *FString(Game.Name);
        EXPECT_EQ(Game.StaticClass()->GetName(), Game.Name);
    }
}

TEST(ClassObjectTest, NativeTablesHoldTheThunksInAscendingNameOrder)
{
    int32 Total = 0;
    for (const FNativesCase& Case : GNativeTables)
    {
        const UClass* Class = Case.StaticClass();
        SCOPED_TRACE(*Class->GetName());
        const TArray<FNativeFunctionLookup>& Table = Class->NativeFunctionLookupTable;
        // Fatal on a mismatch, because the loop below indexes the table by the expected names.
        ASSERT_EQ(Table.Num(), static_cast<int32>(Case.Names.size()));
        int32 I = 0;
        for (const TCHAR* Name : Case.Names)
        {
            // Compared position by position, so a table with the right names in another order
            // fails. The ascending order itself is spelled out in the expected lists.
            EXPECT_EQ(Table[I].Name, FName(Name));
            EXPECT_NE(Table[I].Pointer, nullptr);
            // Binding gave the reflected function of that name the thunk of the table.
            const UFunction* Function = Class->FindFunctionByName(FName(Name), EIncludeSuperFlag::ExcludeSuper);
            ASSERT_NE(Function, nullptr) << *FString(Name);
            EXPECT_EQ(Function->GetNativeFunc(), Table[I].Pointer) << *FString(Name);
            ++I;
        }
        Total += Table.Num();
        for (const FNativeFunctionLookup& Entry : Table)
        {
            // The event is carried out by script, so it must not appear among the native functions
            // of any class.
            EXPECT_NE(Entry.Name, Trelk_OnFireEvent);
        }
    }
    // 11 for the character, 11 for the enemy controller, 5 for the main character, 1 each for the
    // pickup and the projectile, and 7 for the weapon. A new native function changes this sum as
    // well as its list.
    EXPECT_EQ(Total, 36);
}

TEST(ClassObjectTest, TheWeaponDefersOneStructOperationsObjectThatTheStructDoesNotUse)
{
    // Looked up by the struct's name without its F prefix.
    UScriptStruct::ICppStructOps* Deferred = UScriptStruct::FindDeferredCppStructOps(FName(TEXT("WeaponFeatures")));
    ASSERT_NE(Deferred, nullptr);
    // Two separate objects describe the same struct: the one deferred under its name and the one
    // the struct works with. They must still agree with the C++ type on size and alignment.
    EXPECT_NE(Deferred, Z_Construct_UScriptStruct_FWeaponFeatures()->GetCppStructOps());
    EXPECT_EQ(Deferred->GetSize(), static_cast<int32>(sizeof(FWeaponFeatures)));
    EXPECT_EQ(Deferred->GetAlignment(), static_cast<int32>(alignof(FWeaponFeatures)));
}

TEST(ClassObjectTest, AccessorsReturnTheirCachedObjectAndBuildNothing)
{
    // Counted before the accessors are called, so a single object built by any of them shows in
    // the comparison at the end.
    const int32 Objects = GetNumObjects();
    for (const FGameClass& Game : GGameClasses)
    {
        UClass* First = Game.StaticClass();
        EXPECT_EQ(Game.StaticClass(), First);
        EXPECT_EQ(Game.NoRegister(), First);
    }
    EXPECT_EQ(GetNumObjects(), Objects);
}

TEST(ClassObjectTest, TheClassConstructorReceivesTheEnginesInitializer)
{
    ATestInitializerRecorder* Object = NewObject<ATestInitializerRecorder>();
    ASSERT_NE(Object, nullptr);
    // StaticConstructObject hands its initializer to the class constructor (InternalConstructor, then the
    // default constructor); the constructor got that one, the innermost while it ran.
    EXPECT_EQ(Object->Received, Object->Innermost);
    EXPECT_NE(Object->Received, nullptr);
    EXPECT_NE(Object->Camera1P, nullptr); // the base constructor ran with it
    // There is no fixture to clean up after this test, so it disposes of its object itself.
    Object->MarkPendingKill();
    CollectGarbage();
}

TEST(ClassObjectTest, TheDefaultConstructorConstructsNothingWithoutObjectMemory)
{
    const int32 Objects = GetNumObjects();
    {
        // An initializer without an object offers no memory to construct in. The inner scope ends
        // its life before the count, so whatever its destructor does is covered too.
        FObjectInitializer Empty(nullptr, nullptr, false, false);
        ATrelkWeapon::__DefaultConstructor(Empty);
    }
    EXPECT_EQ(GetNumObjects(), Objects);
}

// ---------------------------------------------------------------------------------------------------------------
// The first call of a derived class's accessor, before start-up.

namespace
{
// Has to run in a process where neither class object exists yet, since the accessors cache their
// result for the life of the program. DerivedNatives is the number of functions the derived class
// registers itself.
void DerivedAccessorFirst(UClass* (*Derived)(), int32 DerivedNatives)
{
    // The derived accessor comes first; asking for the base earlier would build it in advance and
    // defeat the scenario.
    UClass* DerivedClass = Derived();
    Require(DerivedClass != nullptr, "the derived accessor gives a class object");
    UClass* Base = ATrelkCharacter::StaticClass();
    Require(DerivedClass->GetSuperClass() == Base, "the base's class object is the derived one's super class");
    // Object numbers rise as objects are stored. A lower number for the derived class shows that
    // it was stored first and its base built while its own construction was still under way.
    Require(DerivedClass->GetUniqueID() < Base->GetUniqueID(),
            "the derived class object was stored before its base's was built");
    Require(DerivedClass->NativeFunctionLookupTable.Num() == DerivedNatives,
            "the natives were registered on the class object under construction");
    // The base is reached twice, through the derived class and directly. A second registration
    // would give 22 entries instead of 11.
    Require(Base->NativeFunctionLookupTable.Num() == 11, "the base registered its natives once");
    Require(Derived() == DerivedClass && ATrelkCharacter::StaticClass() == Base, "later calls return the same");
    // Start-up handles the classes waiting for registration, which include those already built
    // here. The checks are repeated afterwards to show that it neither replaces the objects nor
    // fills their tables again.
    ProcessNewlyLoadedUObjects();
    Require(Derived() == DerivedClass && ATrelkCharacter::StaticClass() == Base, "start-up kept both objects");
    Require(DerivedClass->NativeFunctionLookupTable.Num() == DerivedNatives &&
                Base->NativeFunctionLookupTable.Num() == 11,
            "start-up registered nothing twice");
}

// Constructing this object files the scenario under its name; the function runs when
// RunBeforeStartup is given that name. The 0 and, below, the 5 match the lengths of the lists in
// GNativeTables.
FBeforeStartupScenario EnemyAccessorFirst("enemy-accessor-first",
                                          [] { DerivedAccessorFirst(&ATrelkEnemy::StaticClass, 0); });
FBeforeStartupScenario MainCharacterAccessorFirst("main-character-accessor-first",
                                                  [] { DerivedAccessorFirst(&ATrelkMainCharacter::StaticClass, 5); });
} // namespace

TEST(ClassObjectTest, ADerivedAccessorCalledFirstBuildsItsBaseOnTheWay)
{
    // Each scenario gets a child process of its own, because this process has long been through
    // start-up and its caches are filled. Both the exit code and the message are checked, so a
    // child that ends early with code 0 does not pass.
    EXPECT_EXIT(RunBeforeStartup("enemy-accessor-first"), ::testing::ExitedWithCode(0), "scenario passed");
    EXPECT_EXIT(RunBeforeStartup("main-character-accessor-first"), ::testing::ExitedWithCode(0), "scenario passed");
}

namespace
{
// The engine's allocator gives no memory for the projectile's class object.
FBeforeStartupScenario NoMemoryForAClassObject("no-memory-for-a-class-object",
                                               []
                                               {
                                                   // Armed directly before the accessor call, so that
                                                   // the one failing allocation is the class object's
                                                   // and not some earlier one.
                                                   GUObjectAllocator.FailNextAllocationsForTesting(1);
                                                   ATrelkProjectile::StaticClass();
                                               });
} // namespace

TEST(ClassObjectDeathTest, AClassObjectWithoutMemoryStopsTheProgram)
{
    // The program has to stop at the assertion and not carry on with a null class object. The text
    // ties the death to that check, so a crash elsewhere does not count.
    EXPECT_DEATH(RunBeforeStartup("no-memory-for-a-class-object"), "Assertion failed: ReturnClass");
}
