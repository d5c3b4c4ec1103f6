// The reflection data of the game's classes: the package, the caches of the constructions, the child lists and
// function maps, the objects' flags and the members' positions. Names, kinds, flags and orders are checked
// line by line by the schema's golden test.
#include "TrelkTestClasses.h"

#include <gtest/gtest.h>

namespace
{
// One row per function of the game's classes. The fields hold function pointers, not objects, so
// filling the table during static initialisation runs no construction; the calls happen inside the
// tests.
struct FFunctionConstruction
{
    // Called twice by the test, because the second call must give back the pointer that the first
    // one gave.
    UFunction* (*Construct)();
    // The class that must be the function's outer and must list it among its children.
    UClass* (*Class)();
    // Not unique across the table: ATrelkPickup and ATrelkProjectile each have an OnHit, so a name
    // identifies a function only together with Class.
    const TCHAR* Name;
};

// The rows come to 37: 12 for ATrelkCharacter, 5 for ATrelkMainCharacter, 1 each for ATrelkPickup
// and ATrelkProjectile, 7 for ATrelkWeapon and 11 for ATrelkEnemyAI. The function map test expects
// the same sum, so a new reflected function needs a row here and a new total there.
const FFunctionConstruction GFunctionConstructions[] = {
    {&Z_Construct_UFunction_ATrelkCharacter_FireWeapon, &ATrelkCharacter::StaticClass, TEXT("FireWeapon")},
    {&Z_Construct_UFunction_ATrelkCharacter_HealthPickup, &ATrelkCharacter::StaticClass, TEXT("HealthPickup")},
    {&Z_Construct_UFunction_ATrelkCharacter_OnFireEvent, &ATrelkCharacter::StaticClass, TEXT("OnFireEvent")},
    {&Z_Construct_UFunction_ATrelkCharacter_StartAiming, &ATrelkCharacter::StaticClass, TEXT("StartAiming")},
    {&Z_Construct_UFunction_ATrelkCharacter_StartFiring, &ATrelkCharacter::StaticClass, TEXT("StartFiring")},
    {&Z_Construct_UFunction_ATrelkCharacter_StartReloading, &ATrelkCharacter::StaticClass, TEXT("StartReloading")},
    {&Z_Construct_UFunction_ATrelkCharacter_StartRunning, &ATrelkCharacter::StaticClass, TEXT("StartRunning")},
    {&Z_Construct_UFunction_ATrelkCharacter_StopAiming, &ATrelkCharacter::StaticClass, TEXT("StopAiming")},
    {&Z_Construct_UFunction_ATrelkCharacter_StopFiring, &ATrelkCharacter::StaticClass, TEXT("StopFiring")},
    {&Z_Construct_UFunction_ATrelkCharacter_StopReloading, &ATrelkCharacter::StaticClass, TEXT("StopReloading")},
    {&Z_Construct_UFunction_ATrelkCharacter_StopRunning, &ATrelkCharacter::StaticClass, TEXT("StopRunning")},
    {&Z_Construct_UFunction_ATrelkCharacter_TakeDamage, &ATrelkCharacter::StaticClass, TEXT("TakeDamage")},
    {&Z_Construct_UFunction_ATrelkMainCharacter_IsTargeting, &ATrelkMainCharacter::StaticClass, TEXT("IsTargeting")},
    {&Z_Construct_UFunction_ATrelkMainCharacter_MoveForward, &ATrelkMainCharacter::StaticClass, TEXT("MoveForward")},
    {&Z_Construct_UFunction_ATrelkMainCharacter_MoveRight, &ATrelkMainCharacter::StaticClass, TEXT("MoveRight")},
    {&Z_Construct_UFunction_ATrelkMainCharacter_OnStartJump, &ATrelkMainCharacter::StaticClass, TEXT("OnStartJump")},
    {&Z_Construct_UFunction_ATrelkMainCharacter_OnStopJump, &ATrelkMainCharacter::StaticClass, TEXT("OnStopJump")},
    {&Z_Construct_UFunction_ATrelkPickup_OnHit, &ATrelkPickup::StaticClass, TEXT("OnHit")},
    {&Z_Construct_UFunction_ATrelkProjectile_OnHit, &ATrelkProjectile::StaticClass, TEXT("OnHit")},
    {&Z_Construct_UFunction_ATrelkWeapon_Fire, &ATrelkWeapon::StaticClass, TEXT("Fire")},
    {&Z_Construct_UFunction_ATrelkWeapon_GetActualAmmo, &ATrelkWeapon::StaticClass, TEXT("GetActualAmmo")},
    {&Z_Construct_UFunction_ATrelkWeapon_GetClip, &ATrelkWeapon::StaticClass, TEXT("GetClip")},
    {&Z_Construct_UFunction_ATrelkWeapon_GetReloadTime, &ATrelkWeapon::StaticClass, TEXT("GetReloadTime")},
    {&Z_Construct_UFunction_ATrelkWeapon_Instant_Fire, &ATrelkWeapon::StaticClass, TEXT("Instant_Fire")},
    {&Z_Construct_UFunction_ATrelkWeapon_Reload, &ATrelkWeapon::StaticClass, TEXT("Reload")},
    {&Z_Construct_UFunction_ATrelkWeapon_StopFire, &ATrelkWeapon::StaticClass, TEXT("StopFire")},
    {&Z_Construct_UFunction_ATrelkEnemyAI_GetTarget, &ATrelkEnemyAI::StaticClass, TEXT("GetTarget")},
    {&Z_Construct_UFunction_ATrelkEnemyAI_GetTargetLastKnownLocation, &ATrelkEnemyAI::StaticClass,
     TEXT("GetTargetLastKnownLocation")},
    {&Z_Construct_UFunction_ATrelkEnemyAI_IsTargetInLineOfSight, &ATrelkEnemyAI::StaticClass,
     TEXT("IsTargetInLineOfSight")},
    {&Z_Construct_UFunction_ATrelkEnemyAI_IsTargetInRange, &ATrelkEnemyAI::StaticClass, TEXT("IsTargetInRange")},
    {&Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerBeginOverlap, &ATrelkEnemyAI::StaticClass,
     TEXT("OnAggroTriggerBeginOverlap")},
    {&Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerEndOverlap, &ATrelkEnemyAI::StaticClass,
     TEXT("OnAggroTriggerEndOverlap")},
    {&Z_Construct_UFunction_ATrelkEnemyAI_Patrol, &ATrelkEnemyAI::StaticClass, TEXT("Patrol")},
    {&Z_Construct_UFunction_ATrelkEnemyAI_PerseguirTarget, &ATrelkEnemyAI::StaticClass, TEXT("PerseguirTarget")},
    {&Z_Construct_UFunction_ATrelkEnemyAI_RespondToUnawareHit, &ATrelkEnemyAI::StaticClass,
     TEXT("RespondToUnawareHit")},
    {&Z_Construct_UFunction_ATrelkEnemyAI_ShootTarget, &ATrelkEnemyAI::StaticClass, TEXT("ShootTarget")},
    {&Z_Construct_UFunction_ATrelkEnemyAI_StopAllActions, &ATrelkEnemyAI::StaticClass, TEXT("StopAllActions")},
};

// A member's place as the C++ layout gives it, kept beside the name under which the reflection
// data must report the same place.
struct FMemberPosition
{
    UClass* (*Class)();
    const TCHAR* Name;
    // In bytes from the start of Class, so it includes whatever the base classes occupy.
    int32 Offset;
};

// One token gives both the text and the offset, so a row cannot name one member and measure
// another. A renamed member stops the table from compiling instead of leaving a stale string.
#define MEMBER(Class, Member)                                                                                          \
    {                                                                                                                  \
        &Class::StaticClass, TEXT(#Member), STRUCT_OFFSET(Class, Member)                                               \
    }
// These 41 rows also explain the child counts used further down: ATrelkCharacter has 15 here and
// 12 functions, which makes 27 children, and ATrelkEnemy has 3 here and no function, which makes
// 3.
const FMemberPosition GMemberPositions[] = {
    MEMBER(ATrelkCharacter, Camera1P),
    MEMBER(ATrelkCharacter, Mesh1P),
    MEMBER(ATrelkCharacter, Mesh3P),
    MEMBER(ATrelkCharacter, WeaponSpawn),
    MEMBER(ATrelkCharacter, bIsRunning),
    MEMBER(ATrelkCharacter, bIsReloading),
    MEMBER(ATrelkCharacter, bIsDead),
    MEMBER(ATrelkCharacter, bIsFiring),
    MEMBER(ATrelkCharacter, bIsAiming),
    MEMBER(ATrelkCharacter, SprintSpeed),
    MEMBER(ATrelkCharacter, AimSpeed),
    MEMBER(ATrelkCharacter, NormalSpeed),
    MEMBER(ATrelkCharacter, health),
    MEMBER(ATrelkCharacter, Stamina),
    MEMBER(ATrelkCharacter, delayReload),
    MEMBER(ATrelkEnemy, AggroTrigger),
    MEMBER(ATrelkEnemy, bIsPatrolling),
    MEMBER(ATrelkEnemy, PatrolPoints),
    MEMBER(ATrelkEnemyAI, FieldOfView),
    MEMBER(ATrelkEnemyAI, ControlledCharacter),
    MEMBER(ATrelkEnemyAI, WaitTimeAtPatrolPoint),
    MEMBER(ATrelkEnemyAI, WaitTimeAfterChase),
    MEMBER(ATrelkEnemyAI, bIsTargetInRange),
    MEMBER(ATrelkEnemyAI, bIsTargetInLineOfSight),
    MEMBER(ATrelkHUD, Font),
    MEMBER(ATrelkPickup, BaseCollisionComponent),
    MEMBER(ATrelkPickup, PickupMesh),
    MEMBER(ATrelkPickup, RotationRate),
    MEMBER(ATrelkProjectile, CollisionComp),
    MEMBER(ATrelkProjectile, ProjectileMovement),
    MEMBER(ATrelkWeapon, WeaponConfig),
    MEMBER(ATrelkWeapon, ProjectileType),
    MEMBER(ATrelkWeapon, CollisionComp),
    MEMBER(ATrelkWeapon, WeaponMesh),
    MEMBER(ATrelkWeapon, MuzzleFX),
    MEMBER(ATrelkWeapon, MuzzleAttachPoint),
    MEMBER(ATrelkWeapon, MuzzlePSC),
    MEMBER(ATrelkWeapon, FireAC),
    MEMBER(ATrelkWeapon, FireSound),
    MEMBER(ATrelkWeapon, ProjectileClass),
    MEMBER(ATrelkWeapon, MuzzleOffset),
};
#undef MEMBER

// Every reflected object below Outer (children, parameters, elements of arrays, fields of structs).
void CollectReflectedObjects(const UStruct* Outer, TArray<const UObject*>& Out)
{
    // Outer itself is not added, just what hangs below it. Results are appended, so several
    // classes can be gathered into one array.
    for (const UField* Field = Outer->Children; Field; Field = Field->Next)
    {
        Out.Add(Field);
        // An array's element property is not linked into a child list, so following Next would
        // miss it; it has to be fetched through Inner.
        if (const UArrayProperty* Array = Cast<UArrayProperty>(Field); Array && Array->Inner)
        {
            Out.Add(Array->Inner);
        }
        // Functions and script structs are structs too and have children of their own, namely
        // parameters and fields. Properties and enumerations fail this cast, which ends the
        // recursion.
        if (const UStruct* Struct = Cast<UStruct>(Field))
        {
            CollectReflectedObjects(Struct, Out);
        }
    }
}
} // namespace

// The package is looked up by the helper first, so the construction has to return the package that
// already exists and not a second one.
TEST(ReflectedClassTest, ThePackageIsMarkedCompiledInWithItsGuid)
{
    UPackage* Package = FindTrelkPackage();
    ASSERT_NE(Package, nullptr);
    EXPECT_EQ(Z_Construct_UPackage_Trelk(), Package);
    // Repeated on purpose: the first call may fill a cache, and the second must return the same
    // package from it.
    EXPECT_EQ(Z_Construct_UPackage_Trelk(), Package);
    EXPECT_TRUE(Package->HasAnyPackageFlags(0x10));
    EXPECT_EQ(Package->GetGuid(), FGuid(0x7A2B4F8D, 0xE8420350, 0, 0));
}

// By the time this runs the engine's start-up has built the classes, so each call here has to be
// answered from a cache.
TEST(ReflectedClassTest, ConstructionsReturnTheirCachedObjectsAndBuildNothing)
{
    // Taken before the first call, so that one object created by any construction below makes the
    // final comparison fail.
    const int32 Objects = GetNumObjects();
    for (const FGameClass& Game : GGameClasses)
    {
        EXPECT_EQ(Game.Construction(), Game.StaticClass()) << *FString(Game.Name);
    }
    for (const FFunctionConstruction& Case : GFunctionConstructions)
    {
        UFunction* Function = Case.Construct();
        // Stops the test here on null, since the next lines dereference the function.
        ASSERT_NE(Function, nullptr) << *FString(Case.Name);
        EXPECT_EQ(Function->GetName(), Case.Name);
        EXPECT_EQ(Function->GetOuter(), Case.Class());
        // The outer pointer and the child list are separate links. A function could point to its
        // class without being in the class's list, so both are checked.
        EXPECT_TRUE(ChildrenOf(Case.Class()).Contains(Function)) << *FString(Case.Name);
        EXPECT_EQ(Case.Construct(), Function);
    }
    EXPECT_EQ(GetNumObjects(), Objects);
}

// Two checks together prove equality: each function in the child list is found in the map under
// its own name, and the map has no more entries than there were functions.
TEST(ReflectedClassTest, FunctionMapsHoldExactlyTheClassesFunctions)
{
    int32 Functions = 0;
    for (const FGameClass& Game : GGameClasses)
    {
        const UClass* Class = Game.StaticClass();
        // Starts again for each class, because a map is compared with its own class's list;
        // Functions keeps the sum over the classes.
        int32 ClassFunctions = 0;
        for (UField* Field : ChildrenOf(Class))
        {
            if (UFunction* Function = Cast<UFunction>(Field))
            {
                // A missing name gives null from FindRef, which differs from Function and so fails
                // here as well.
                EXPECT_EQ(Class->FuncMap.FindRef(Function->GetFName()), Function) << *Function->GetName();
                ++ClassFunctions;
            }
        }
        // Neither the struct nor the enumeration is in the map.
        EXPECT_EQ(Class->FuncMap.Num(), ClassFunctions) << *Class->GetName();
        Functions += ClassFunctions;
    }
    // 12 + 5 + 1 + 1 + 7 + 11, as in GFunctionConstructions. The fixed total also catches a
    // function missing from both the list and the map, which the comparison inside the loop would
    // accept.
    EXPECT_EQ(Functions, 37);
    // 12 functions and 15 properties.
    EXPECT_EQ(ChildrenOf(ATrelkCharacter::StaticClass()).Num(), 27);
    // 7 functions and 11 properties, with the struct WeaponFeatures and the enumeration
    // EWeaponProjectile as the last two.
    EXPECT_EQ(ChildrenOf(ATrelkWeapon::StaticClass()).Num(), 20);
}

// The classes themselves are left out; the flags are checked on what hangs below them.
TEST(ReflectedClassTest, EveryReflectedObjectIsPublicNativeAndTransient)
{
    TArray<const UObject*> Objects;
    for (const FGameClass& Game : GGameClasses)
    {
        CollectReflectedObjects(Game.StaticClass(), Objects);
    }
    // Guards against a walk that finds little or nothing, which would let the loop below pass
    // without testing much. It is a lower bound, not the exact count: 37 functions, 41 members and
    // 43 parameters already make 121.
    EXPECT_GT(Objects.Num(), 100);
    for (const UObject* Object : Objects)
    {
        // Compares the whole flag word, so an additional flag fails just as a missing one does.
        EXPECT_EQ(Object->GetFlags(), RF_Public | RF_Native | RF_Transient) << *Object->GetPathName();
    }
}

// Reflection reads and writes a member through its property's offset, so a wrong offset would
// touch some other member's memory.
TEST(ReflectedClassTest, EachPropertySitsAtItsMember)
{
    for (const FMemberPosition& Member : GMemberPositions)
    {
        const UClass* Class = Member.Class();
        const UProperty* Property = Class->FindPropertyByName(FName(Member.Name));
        ASSERT_NE(Property, nullptr) << *FString(Member.Name);
        // Rules out a property of the same name that the lookup found on a base class.
        EXPECT_EQ(Property->GetOuter(), Class) << *FString(Member.Name);
        EXPECT_EQ(Property->GetOffset_ForInternal(), Member.Offset) << *FString(Member.Name);
        // A plain bool fills its own byte, so the mask is 1 and the size is 1. A bit-field would
        // need a mask for its bit and would not count as a native bool.
        if (const UBoolProperty* Bool = Cast<UBoolProperty>(Property))
        {
            EXPECT_EQ(Bool->ByteMask, 1) << *FString(Member.Name);
            EXPECT_EQ(Bool->ElementSize, 1);
            EXPECT_TRUE(Bool->IsNativeBool());
        }
    }
    // The members that are not reflected.
    for (const TCHAR* Name : {TEXT("CurrentWeapon"), TEXT("Damage"), TEXT("Target"), TEXT("CachedCharacter")})
    {
        // The names are tried on every game class, not just on the class that declares the member,
        // so a property added under one of them anywhere in these classes is noticed.
        for (const FGameClass& Game : GGameClasses)
        {
            EXPECT_EQ(Game.StaticClass()->FindPropertyByName(FName(Name)), nullptr) << *FString(Name);
        }
    }
}

// The element property describes one entry of the array. It belongs to the array property, and if
// it were also a child of the class it would look like a second member named PatrolPoints.
TEST(ReflectedClassTest, ThePatrolPointsElementHangsUnderItsArrayOnly)
{
    const UArrayProperty* Array =
        Cast<UArrayProperty>(ATrelkEnemy::StaticClass()->FindPropertyByName(FName(TEXT("PatrolPoints"))));
    ASSERT_NE(Array, nullptr);
    // The cast gives null both when Inner is missing and when it is another kind of property, so
    // the assertion below covers both.
    const UObjectProperty* Element = Cast<UObjectProperty>(Array->Inner);
    ASSERT_NE(Element, nullptr);
    EXPECT_EQ(Element->GetName(), TEXT("PatrolPoints"));
    EXPECT_EQ(Element->GetOuter(), Array);
    EXPECT_EQ(Element->PropertyClass, ATargetPoint::StaticClass());
    // The offset is relative to an entry of the array, not to the enemy object, hence 0.
    EXPECT_EQ(Element->GetOffset_ForInternal(), 0);
    // The const_cast is there because the list holds non-const pointers; Contains just compares
    // them.
    EXPECT_FALSE(ChildrenOf(ATrelkEnemy::StaticClass()).Contains(const_cast<UObjectProperty*>(Element)));
    // Confirms from the element's own side that it is not linked to siblings.
    EXPECT_EQ(Element->Next, nullptr);
}

// ---------------------------------------------------------------------------------------------------------------
// Constructions entered before the engine's pass over the construction list.

namespace
{
// The engine's start-up up to the naming of the class objects: no struct and no class construction has run.
void NameTheClassObjects()
{
    // The order matters: the classes have to be registered before the registrants are processed.
    // Stopping after these two steps leaves class objects that can be found but have no children.
    UClassRegisterAllCompiledInClasses();
    UObjectProcessRegistrants();
    // Protects the scenarios built on this. If start-up had already constructed the class, their
    // later checks would pass without testing anything.
    Require(!(ATrelkWeapon::StaticClass()->ClassFlags & CLASS_Constructed), "nothing is built yet");
}

int32 CountChildren(const UStruct* Struct)
{
    return ChildrenOf(Struct).Num();
}

// Calls a derived class's construction while no class is built, then lets the engine's normal pass
// run over the result. Both classes used with it derive from ATrelkCharacter, whose state is
// checked here by name.
void DerivedConstructionFirst(UClass* (*Construct)(), UClass* (*StaticClass)(), int32 OwnChildren)
{
    NameTheClassObjects();
    UClass* Derived = Construct();
    Require(Derived == StaticClass(), "the construction returns the class object");
    // Nobody asked for the base directly, so its flag can only come from the derived construction
    // building it on the way.
    Require((ATrelkCharacter::StaticClass()->ClassFlags & CLASS_Constructed) != 0, "the base was built first");
    Require(CountChildren(ATrelkCharacter::StaticClass()) == 27, "the base holds its own 27 children");
    // A child list does not include inherited fields. If the base's 27 were mixed in, ATrelkEnemy
    // would show 30 here instead of 3.
    Require(CountChildren(Derived) == OwnChildren, "the derived class holds only its own children");
    // This pass meets classes that are already built. Running it after the early construction
    // shows whether the two ways of building can follow each other without adding children twice.
    ProcessNewlyLoadedUObjects();
    Require(CountChildren(ATrelkCharacter::StaticClass()) == 27 && CountChildren(Derived) == OwnChildren,
            "the engine's pass built nothing again");
}

// A scenario is an object at namespace scope that pairs a name with a function, and the tests
// below select it by that name, so the string must stay the same in both places. The 3 stands for
// AggroTrigger, bIsPatrolling and PatrolPoints.
FBeforeStartupScenario EnemyConstructionFirst("enemy-construction-first",
                                              [] {
                                                  DerivedConstructionFirst(&Z_Construct_UClass_ATrelkEnemy,
                                                                           &ATrelkEnemy::StaticClass, 3);
                                              });
// The 5 are the functions IsTargeting, MoveForward, MoveRight, OnStartJump and OnStopJump; this
// class has no rows among the member positions.
FBeforeStartupScenario MainCharacterConstructionFirst(
    "main-character-construction-first",
    [] { DerivedConstructionFirst(&Z_Construct_UClass_ATrelkMainCharacter, &ATrelkMainCharacter::StaticClass, 5); });

// A child's construction called before its class's builds the class, that child included, and gives back the
// object the class holds.
void ChildConstructionFirst(UField* (*Construct)(), const TCHAR* ChildName)
{
    // Works for children of ATrelkWeapon only, since the class and its count of 20 are fixed
    // below.
    NameTheClassObjects();
    UField* Child = Construct();
    UClass* Weapon = ATrelkWeapon::StaticClass();
    Require(Child != nullptr && Child->GetName() == ChildName, "the construction gives its child");
    // One child was asked for, yet the construction needs its outer class, and building that
    // brings in everything else.
    Require((Weapon->ClassFlags & CLASS_Constructed) != 0, "the whole class was built");
    Require(Child->GetOuter() == Weapon && ChildrenOf(Weapon).Contains(Child), "the class holds that same child");
    // This is where a double build would show. If the child were made once for the call and once
    // more while its class was being built, the count would be 21.
    Require(CountChildren(Weapon) == 20, "the class holds each child once");
    Require(Construct() == Child, "a second call gives the same child");
    ProcessNewlyLoadedUObjects();
    // Calling the construction again after the passes also shows that they did not replace the
    // cached child.
    Require(Construct() == Child && CountChildren(Weapon) == 20, "the engine's passes built nothing again");
}

// The lambda is needed because a pointer to a function returning UFunction* does not convert to
// one returning UField*, although the returned pointers do.
FBeforeStartupScenario FunctionConstructionFirst(
    "function-construction-first",
    []
    {
        ChildConstructionFirst([]() -> UField* { return Z_Construct_UFunction_ATrelkWeapon_Fire(); }, TEXT("Fire"));
        // The map is a second path to the function besides the child list, so it is checked for
        // the same object.
        Require(ATrelkWeapon::StaticClass()->FuncMap.FindRef(FName(TEXT("Fire"))) ==
                    Z_Construct_UFunction_ATrelkWeapon_Fire(),
                "the function map holds the same function");
    });
// The reflected name drops the F of the C++ type, so the child is called WeaponFeatures, while the
// enumeration in the next scenario keeps its E.
FBeforeStartupScenario StructConstructionFirst(
    "struct-construction-first",
    []
    {
        ChildConstructionFirst([]() -> UField* { return Z_Construct_UScriptStruct_FWeaponFeatures(); },
                               TEXT("WeaponFeatures"));
        // The property refers to the struct by pointer. It must be the object built by the early
        // call, not another one of the same name.
        const UStructProperty* Config =
            Cast<UStructProperty>(ATrelkWeapon::StaticClass()->FindPropertyByName(FName(TEXT("WeaponConfig"))));
        Require(Config && Config->Struct == Z_Construct_UScriptStruct_FWeaponFeatures(),
                "WeaponConfig has that struct");
        // StaticStruct is the C++ side's own way to the struct and has to agree with the
        // construction after the engine's pass.
        Require(FWeaponFeatures::StaticStruct() == Z_Construct_UScriptStruct_FWeaponFeatures(),
                "the struct pass found the same struct");
    });
// An enumeration has no children or map entry to compare, so the property that uses it serves as
// the second path to it.
FBeforeStartupScenario EnumConstructionFirst(
    "enum-construction-first",
    []
    {
        ChildConstructionFirst([]() -> UField* { return Z_Construct_UEnum_ATrelkWeapon_EWeaponProjectile(); },
                               TEXT("EWeaponProjectile"));
        // The enumeration is stored in one byte, so its member is a byte property that carries the
        // enumeration in Enum.
        const UByteProperty* Type =
            Cast<UByteProperty>(ATrelkWeapon::StaticClass()->FindPropertyByName(FName(TEXT("ProjectileType"))));
        Require(Type && Type->Enum == Z_Construct_UEnum_ATrelkWeapon_EWeaponProjectile(),
                "ProjectileType has that enumeration");
    });

// Code that needs just the class pointer can use this accessor early, because it does not start
// the build that the full construction would.
FBeforeStartupScenario NoRegisterBeforeConstruction(
    "no-register-before-construction",
    []
    {
        NameTheClassObjects();
        UClass* Weapon = Z_Construct_UClass_ATrelkWeapon_NoRegister();
        Require(Weapon == ATrelkWeapon::StaticClass(), "the accessor gives the class object");
        Require(Weapon->Children == nullptr && Weapon->FuncMap.Num() == 0, "it has no reflected members yet");
        // The same flag was clear before the accessor ran, so together the two checks show that
        // the call did not set it.
        Require(!(Weapon->ClassFlags & CLASS_Constructed), "and is not constructed");
    });

// The object system runs, but the game's class records were never registered, so their package was never made.
FBeforeStartupScenario MissingPackage("missing-package",
                                      []
                                      {
                                          // UClassRegisterAllCompiledInClasses is left out on
                                          // purpose here; that is the difference from
                                          // NameTheClassObjects.
                                          UObjectProcessRegistrants();
                                          Z_Construct_UClass_ATrelkProjectile();
                                      });

// A class object that claims to be constructed while it still waits for its registration has no class.
FBeforeStartupScenario ClassWithoutItsClass("class-without-its-class",
                                            []
                                            {
                                                // UObjectProcessRegistrants is left out on purpose,
                                                // which keeps the class object waiting for its
                                                // registration.
                                                UClassRegisterAllCompiledInClasses();
                                                // Made by hand so that the construction gets past
                                                // its need for a package and stops at the class
                                                // check, not at the failure of the previous
                                                // scenario.
                                                CreatePackage(nullptr, TEXT("/Script/Trelk"));
                                                // Set by hand so that the construction takes the
                                                // class for built and does not register it, which
                                                // would give it its class.
                                                ATrelkProjectile::StaticClass()->ClassFlags |= CLASS_Constructed;
                                                Z_Construct_UClass_ATrelkProjectile();
                                            });
} // namespace

// EXPECT_EXIT runs its statement in a child process. That gives each scenario its own untouched
// static state, and what it builds does not reach this process. Both an exit code of 0 and the
// text are required.
TEST(ReflectedClassTest, ADerivedConstructionCalledFirstBuildsItsBaseFirst)
{
    EXPECT_EXIT(RunBeforeStartup("enemy-construction-first"), ::testing::ExitedWithCode(0), "scenario passed");
    EXPECT_EXIT(RunBeforeStartup("main-character-construction-first"), ::testing::ExitedWithCode(0), "scenario passed");
}

TEST(ReflectedClassTest, AChildConstructionCalledFirstBuildsItsWholeClassOnce)
{
    for (const char* Scenario : {"function-construction-first", "struct-construction-first", "enum-construction-first"})
    {
        // The scenario's name is added to the message because the loop would otherwise report the
        // same line for all three.
        EXPECT_EXIT(RunBeforeStartup(Scenario), ::testing::ExitedWithCode(0), "scenario passed") << Scenario;
    }
}

TEST(ReflectedClassTest, ANoRegisterAccessorBuildsNothing)
{
    EXPECT_EXIT(RunBeforeStartup("no-register-before-construction"), ::testing::ExitedWithCode(0), "scenario passed");
}

// The suite name ends in DeathTest, which Google Test uses to run such suites ahead of the others.
TEST(ReflectedClassDeathTest, AMissingPackageFailsTheCast)
{
    EXPECT_DEATH(RunBeforeStartup("missing-package"), "Cast of nullptr to Package failed");
}

TEST(ReflectedClassDeathTest, AClassObjectWithoutItsClassFailsTheCheck)
{
    // The pattern is a regular expression, so the parentheses are escaped to match literally, and
    // each backslash is doubled for the C++ string.
    EXPECT_DEATH(RunBeforeStartup("class-without-its-class"), "Assertion failed: OuterClass->GetClass\\(\\)");
}
