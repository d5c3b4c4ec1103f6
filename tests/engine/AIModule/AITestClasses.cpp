/*
 * Test character and controller classes that let the engine's BeginPlay run first and then record
 * what they find: the other half of the pair, a call count, and an entry in one log that both
 * kinds of object share. The driven character adds nothing but the choice of the test controller
 * as its AI controller class. The macro at the end supplies each class object and queues it
 * through static objects, so the queue is filled before main starts the object system.
 */
#include "AITestClasses.h"

#include "Engine/EngineReflection.h"

// The log is a function-local static: it is built on the first call, and later calls hand out the
// same array by reference. Nothing in the recording code empties it, so entries of an earlier test
// stay in front of new ones until a test clears it.
TArray<UObject*>& GetBeginPlayLog()
{
    static TArray<UObject*> Log;
    return Log;
}

AAITestCharacter::AAITestCharacter(const FObjectInitializer& ObjectInitializer) : ACharacter(ObjectInitializer) {}

// The base call comes first, so Controller is read as it stands once ACharacter::BeginPlay has
// returned; a controller that arrives later leaves ControllerAtBeginPlay null. A second call shows
// as a count of 2 and as a second entry in the log.
void AAITestCharacter::BeginPlay()
{
    ACharacter::BeginPlay();
    ControllerAtBeginPlay = Controller;
    ++BeginPlayCalls;
    GetBeginPlayLog().Add(this);
}

AAITestDrivenCharacter::AAITestDrivenCharacter(const FObjectInitializer& ObjectInitializer)
    : AAITestCharacter(ObjectInitializer)
{
    // Set in the constructor so that the class default object and each new instance carry it
    // before play begins.
    AIControllerClass = AAITestController::StaticClass();
}

// Same order of steps as in the character, with Pawn read after the base call. As both classes add
// to one log, the positions of a pawn and its controller there tell which of them began play
// first.
void AAITestController::BeginPlay()
{
    AAIController::BeginPlay();
    PawnAtBeginPlay = Pawn;
    ++BeginPlayCalls;
    GetBeginPlayLog().Add(this);
}

// Appends the result without calling the AAIController version, so the base class's handling does
// not run for this class. The request id is dropped, which leaves the order of completion as the
// only way to tell moves apart.
void AAITestController::OnMoveCompleted(uint32 RequestID, EPathFollowingResult::Type Result)
{
    MoveResults.Add(Result);
}

// ----------------------------------------------------------------------------------------------------------------
// Class objects and reflection: the classes add no reflected members.

#define AI_TEST_CLASS(TClass, TSuperConstruct)                                                                         \
    UClass* TClass::GetPrivateStaticClass(const TCHAR* Package)                                                        \
    {                                                                                                                  \
        static UClass* PrivateStaticClass = nullptr;                                                                   \
        if (!PrivateStaticClass)                                                                                       \
        {                                                                                                              \
            GetPrivateStaticClassBody<TClass>(Package, &TEXT(#TClass)[1], PrivateStaticClass, [] {});                  \
        }                                                                                                              \
        return PrivateStaticClass;                                                                                     \
    }                                                                                                                  \
    UClass* Z_Construct_UClass_##TClass()                                                                              \
    {                                                                                                                  \
        static UClass* Cache = nullptr;                                                                                \
        if (!Cache)                                                                                                    \
        {                                                                                                              \
            TSuperConstruct();                                                                                         \
            CreatePackage(nullptr, TEXT("/Script/AIModuleTests"))->SetPackageFlags(PKG_CompiledIn);                    \
            Cache = TClass::StaticClass();                                                                             \
            if (!(Cache->ClassFlags & CLASS_Constructed))                                                              \
            {                                                                                                          \
                UObjectForceRegistration(Cache);                                                                       \
                Cache->ClassFlags |= 0x20900080u;                                                                      \
                Cache->StaticLink();                                                                                   \
            }                                                                                                          \
        }                                                                                                              \
        return Cache;                                                                                                  \
    }                                                                                                                  \
    static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), 1u);                    \
    static FCompiledInDefer Z_CompiledInDefer_UClass_##TClass(&Z_Construct_UClass_##TClass, TEXT(#TClass));

// The second argument is the construct function of the direct super class, which runs before the
// class itself is fetched; the driven character therefore names the one that the first of these
// lines defines. The class name is registered from its second letter on, so AAITestCharacter
// becomes "AITestCharacter".
AI_TEST_CLASS(AAITestCharacter, Z_Construct_UClass_ACharacter)
AI_TEST_CLASS(AAITestController, Z_Construct_UClass_AAIController)
AI_TEST_CLASS(AAITestDrivenCharacter, Z_Construct_UClass_AAITestCharacter)
