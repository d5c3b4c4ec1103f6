/*
 * Gives the start-up tests a character and an AI controller that write down what they see when
 * play begins, and builds the class objects that let level files name them. Static objects at the
 * end queue both classes before main runs; once the object system starts, their construct
 * functions build the parent class, the package and then the class with its properties. Each
 * construct function keeps its result in a static, so later calls return the same object. During
 * play both classes append themselves to one shared log, which the tests read and empty.
 */
#include "LaunchTestClasses.h"

#include "Engine/EngineReflection.h"

// Made on the first call, so it exists whenever a BeginPlay reaches it. The entries are plain
// pointers that the garbage collector does not follow: they keep nothing alive and go stale once
// their objects are collected.
TArray<UObject*>& GetBeginPlayLog()
{
    static TArray<UObject*> Log;
    return Log;
}

ALaunchTestCharacter::ALaunchTestCharacter(const FObjectInitializer& ObjectInitializer) : ACharacter(ObjectInitializer)
{
}

void ALaunchTestCharacter::BeginPlay()
{
    ACharacter::BeginPlay();
    // A snapshot: later changes of possession do not alter it, and null means nothing possessed
    // the character at this moment.
    ControllerAtBeginPlay = Controller;
    ++BeginPlayCalls;
    GetBeginPlayLog().Add(this);
}

void ALaunchTestAIController::BeginPlay()
{
    AAIController::BeginPlay();
    PawnAtBeginPlay = Pawn;
    GetBeginPlayLog().Add(this);
}

// ----------------------------------------------------------------------------------------------------------------
// Class objects and reflection

UClass* ALaunchTestCharacter::GetPrivateStaticClass(const TCHAR* Package)
{
    static UClass* PrivateStaticClass = nullptr;
    if (!PrivateStaticClass)
    {
        // Index 1 skips the leading A, so the class is named LaunchTestCharacter, as level files
        // write it after the package. The static is passed in to be filled, and the null test
        // above keeps this to one run.
        GetPrivateStaticClassBody<ALaunchTestCharacter>(Package, &TEXT("ALaunchTestCharacter")[1], PrivateStaticClass,
                                                        [] {});
    }
    return PrivateStaticClass;
}

UClass* ALaunchTestAIController::GetPrivateStaticClass(const TCHAR* Package)
{
    static UClass* PrivateStaticClass = nullptr;
    if (!PrivateStaticClass)
    {
        GetPrivateStaticClassBody<ALaunchTestAIController>(Package, &TEXT("ALaunchTestAIController")[1],
                                                           PrivateStaticClass, [] {});
    }
    return PrivateStaticClass;
}

namespace
{
UPackage* Z_Construct_UPackage_LaunchTests()
{
    static UPackage* ReturnPackage = nullptr;
    if (!ReturnPackage)
    {
        // Both classes and the record share this package, so a level names the character as
        // /Script/LaunchTests.LaunchTestCharacter.
        ReturnPackage = CreatePackage(nullptr, TEXT("/Script/LaunchTests"));
        ReturnPackage->SetPackageFlags(PKG_CompiledIn);
    }
    return ReturnPackage;
}

UEnum* GetCollisionEnabledEnum()
{
    return Z_Construct_UEnum_Engine_ECollisionEnabled();
}

// Runs the common steps of a test class's construction; Build adds its members (the last first).
UClass* ConstructTestClass(UClass*& Cache, UClass* (*SuperConstruct)(), UClass* Class, void (*Build)(UClass*))
{
    if (!Cache)
    {
        // The parent has to be complete first, because linking a class builds on its parent's
        // properties.
        SuperConstruct();
        Z_Construct_UPackage_LaunchTests();
        // Stored before Build, so a call that comes back here while members are being added gets
        // the class instead of starting again.
        Cache = Class;
        if (!(Class->ClassFlags & CLASS_Constructed))
        {
            UObjectForceRegistration(Class);
            Class->ClassFlags |= 0x20900080u;
            Build(Class);
            // Linking comes last, as it works from the members Build has just added.
            Class->StaticLink();
        }
    }
    return Cache;
}
} // namespace

UScriptStruct* Z_Construct_UScriptStruct_FLaunchTestRecord()
{
    static UScriptStruct* ReturnStruct = nullptr;
    if (!ReturnStruct)
    {
        ReturnStruct = EngineReflection::MakeStruct<FLaunchTestRecord>(
            Z_Construct_UPackage_LaunchTests(), TEXT("LaunchTestRecord"),
            [](UScriptStruct* Struct)
            {
                // Rounds goes in before Weight, the reverse of their order in the struct.
                ReflectionBuilder::IntProperty(Struct, TEXT("Rounds"), STRUCT_OFFSET(FLaunchTestRecord, Rounds),
                                               CPF_Edit);
                ReflectionBuilder::FloatProperty(Struct, TEXT("Weight"), STRUCT_OFFSET(FLaunchTestRecord, Weight),
                                                 CPF_Edit);
            });
    }
    return ReturnStruct;
}

UClass* Z_Construct_UClass_ALaunchTestCharacter()
{
    static UClass* Cache = nullptr;
    return ConstructTestClass(
        Cache, &Z_Construct_UClass_ACharacter, ALaunchTestCharacter::StaticClass(),
        [](UClass* Class)
        {
            using ThisClass = ALaunchTestCharacter;
            constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
            // The element class is what a reference is checked against: naming a BlockingBox here
            // gives an error that expects a TargetPoint.
            EngineReflection::ObjectArrayProperty(Class, TEXT("PatrolPoints"), STRUCT_OFFSET(ThisClass, PatrolPoints),
                                                  Editable, &Z_Construct_UClass_ATargetPoint_NoRegister);
            ReflectionBuilder::StructProperty(Class, TEXT("Record"), STRUCT_OFFSET(ThisClass, Record), Editable,
                                              &Z_Construct_UScriptStruct_FLaunchTestRecord);
            ReflectionBuilder::NameProperty(Class, TEXT("Tag"), STRUCT_OFFSET(ThisClass, Tag), Editable);
            // With the enum attached, a level can give this byte by name, as in "QueryOnly".
            ReflectionBuilder::ByteProperty(Class, TEXT("Mode"), STRUCT_OFFSET(ThisClass, Mode), Editable,
                                            &GetCollisionEnabledEnum);
            EngineReflection::BoolProperty(Class, TEXT("bFlag"), STRUCT_OFFSET(ThisClass, bFlag), sizeof(ThisClass),
                                           Editable);
            ReflectionBuilder::IntProperty(Class, TEXT("Count"), STRUCT_OFFSET(ThisClass, Count), Editable);
            ReflectionBuilder::FloatProperty(Class, TEXT("Speed"), STRUCT_OFFSET(ThisClass, Speed), Editable);
        });
}

UClass* Z_Construct_UClass_ALaunchTestAIController()
{
    static UClass* Cache = nullptr;
    // Build has nothing to add: PawnAtBeginPlay is plain C++ state without a reflected property.
    return ConstructTestClass(Cache, &Z_Construct_UClass_AAIController, ALaunchTestAIController::StaticClass(),
                              [](UClass* Class) {});
}

// This pair queues each class object with its name and size; the pair below queues the functions
// that add the members.
static TClassCompiledInDefer<ALaunchTestCharacter> AutoInitializeALaunchTestCharacter(TEXT("ALaunchTestCharacter"),
                                                                                      sizeof(ALaunchTestCharacter), 1u);
static TClassCompiledInDefer<ALaunchTestAIController>
    AutoInitializeALaunchTestAIController(TEXT("ALaunchTestAIController"), sizeof(ALaunchTestAIController), 1u);
static FCompiledInDefer Z_CompiledInDefer_UClass_ALaunchTestCharacter(&Z_Construct_UClass_ALaunchTestCharacter,
                                                                      TEXT("ALaunchTestCharacter"));
static FCompiledInDefer Z_CompiledInDefer_UClass_ALaunchTestAIController(&Z_Construct_UClass_ALaunchTestAIController,
                                                                         TEXT("ALaunchTestAIController"));
