// The call thunks: arguments taken from a parameter record (the engine's event dispatch) or from the caller's
// byte code, in declaration order, and results written where the caller asked. The handlers are observed through
// test subclasses that override them (the thunks call them as virtual operations); the getters through the
// members they read.
#include "TrelkTestClasses.h"

#include <cstring>
#include <gtest/gtest.h>
#include <type_traits>

namespace
{
// What a handler override received.
struct FHandlerCall
{
    // The pickup and enemy recorders fill this structure by position, from Calls up to Hit, so
    // those six fields must keep their order. Fields left out of such a list fall back to the
    // defaults given here.
    int32 Calls = 0;
    AActor* OtherActor = nullptr;
    UPrimitiveComponent* OtherComp = nullptr;
    int32 OtherBodyIndex = -1;
    bool bFromSweep = false;
    // The address of the record the handler was given, not a copy of it. Tests compare it with the
    // caller's record to see that the reference was passed through.
    const FHitResult* Hit = nullptr;
    FVector NormalImpulse;
    // The address of the handler's by-value parameter, which is gone once the handler returns. It
    // may be compared but not read through.
    const FVector* NormalImpulseAddress = nullptr;
    float Damage = 0.0f;
    const AActor* DamageCauser = nullptr;
};

// Stands in for a character whose TakeDamage records its arguments. The override does not call the
// base, so nothing but Seen changes, and the thunk can be tested without the game's damage rules.
class ATestDamageRecorder : public ATrelkCharacter
{
    // CLASS_Intrinsic marks a class declared directly in C++, without generated reflection code.
    // The class therefore adds no functions of its own, and a lookup of "TakeDamage" on it ends at
    // the one reflected for ATrelkCharacter.
    DECLARE_CLASS(ATestDamageRecorder, ATrelkCharacter, CLASS_Intrinsic, CASTCLASS_None, TrelkTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit ATestDamageRecorder(const FObjectInitializer& ObjectInitializer) : ATrelkCharacter(ObjectInitializer) {}
    // Defines the static function through which the engine constructs an instance in memory it has
    // already allocated, handing on the object initializer.
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATestDamageRecorder)
    void TakeDamage(float Damage, const FHitResult& Hit, const AActor* DamageCauser) override
    {
        ++Seen.Calls;
        Seen.Damage = Damage;
        Seen.Hit = &Hit;
        Seen.DamageCauser = DamageCauser;
    }
    FHandlerCall Seen;
};
IMPLEMENT_CLASS_NO_NATIVES(ATestDamageRecorder)

class ATestPickupRecorder : public ATrelkPickup
{
    DECLARE_CLASS(ATestPickupRecorder, ATrelkPickup, CLASS_Intrinsic, CASTCLASS_None, TrelkTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit ATestPickupRecorder(const FObjectInitializer& ObjectInitializer) : ATrelkPickup(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATestPickupRecorder)
    void OnHit(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
               const FHitResult& SweepResult) override
    {
        // The old count is read before the assignment replaces the structure. The count therefore
        // carries over from call to call, while the other fields describe the latest call alone.
        Seen = FHandlerCall{Seen.Calls + 1, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, &SweepResult};
    }
    FHandlerCall Seen;
};
IMPLEMENT_CLASS_NO_NATIVES(ATestPickupRecorder)

class ATestProjectileRecorder : public ATrelkProjectile
{
    DECLARE_CLASS(ATestProjectileRecorder, ATrelkProjectile, CLASS_Intrinsic, CASTCLASS_None, TrelkTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit ATestProjectileRecorder(const FObjectInitializer& ObjectInitializer) : ATrelkProjectile(ObjectInitializer)
    {
    }
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATestProjectileRecorder)
    void OnHit(AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse,
               const FHitResult& Hit) override
    {
        ++Seen.Calls;
        Seen.OtherActor = OtherActor;
        Seen.OtherComp = OtherComp;
        Seen.NormalImpulse = NormalImpulse;
        // The parameter is taken by value, so this is the address of the handler's own copy. A
        // test compares it with the address inside the parameter record.
        Seen.NormalImpulseAddress = &NormalImpulse;
        Seen.Hit = &Hit;
    }
    FHandlerCall Seen;
};
IMPLEMENT_CLASS_NO_NATIVES(ATestProjectileRecorder)

class ATestEnemyAIRecorder : public ATrelkEnemyAI
{
    DECLARE_CLASS(ATestEnemyAIRecorder, ATrelkEnemyAI, CLASS_Intrinsic, CASTCLASS_None, TrelkTests, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit ATestEnemyAIRecorder(const FObjectInitializer& ObjectInitializer) : ATrelkEnemyAI(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(ATestEnemyAIRecorder)
    void OnAggroTriggerBeginOverlap(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
                                    bool bFromSweep, const FHitResult& SweepResult) override
    {
        Began = FHandlerCall{Began.Calls + 1, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, &SweepResult};
    }
    void OnAggroTriggerEndOverlap(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex) override
    {
        // This event carries no sweep data, so bFromSweep and Hit return to false and null.
        Ended = FHandlerCall{Ended.Calls + 1, OtherActor, OtherComp, OtherBodyIndex};
    }
    // Begin and end are recorded apart, so an event sent to the wrong handler shows up as a count
    // in the wrong record.
    FHandlerCall Began;
    FHandlerCall Ended;
};
IMPLEMENT_CLASS_NO_NATIVES(ATestEnemyAIRecorder)

UFunction* Find(const UObject* Object, const TCHAR* Name)
{
    // The search includes base classes, which is how the recorders' inherited functions are found.
    // An unknown name stops the program instead of giving null.
    return Object->FindFunctionChecked(FName(Name));
}

// Calls Function's thunk on Target the way a byte-code call does: the frame's code holds one argument expression
// per parameter, then the end of the parameter list. Locals stands for the calling function's frame, which
// LocalVariable arguments read. Returns the frame as the thunk left it.
FFrame CallWithByteCode(UObject* Target, UFunction* Function, FScriptBuilder& Arguments, void* Locals = nullptr,
                        void* Result = nullptr)
{
    // The end marker is appended to the caller's builder itself. Callers must not add it, must use
    // a fresh builder for each call, and can afterwards compute the expected end of the code from
    // the same builder.
    Arguments.EndFunctionParms();
    FFrame Frame(Target, Function, Locals);
    // Replaces the code position the frame was constructed with by the start of the argument
    // expressions. The bytes stay in the builder, so Code in the returned frame is good only while
    // Arguments lives and is not changed.
    Frame.Code = const_cast<uint8*>(Arguments.Get().GetData());
    Function->Invoke(Target, Frame, Result);
    return Frame;
}

// Another actor and one of its components, as the arguments of events.
struct FOtherActor
{
    // Actor has to be declared before Component: members are initialized in declaration order, and
    // Component is read from Actor.
    ATrelkWeapon* Actor = NewObject<ATrelkWeapon>();
    UPrimitiveComponent* Component = Actor->CollisionComp;
};

// gtest builds a new fixture for each test, so each test gets its own Other. The objects are made
// with NewObject and never spawned, so the cleanup has to look for actors among all objects
// instead of asking a world.
class CallThunkTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ForEachObject(
            [](UObject* Object)
            {
                // Templates, such as class default objects, are left alone because later instances
                // are initialized from them. Actors already marked are skipped.
                if (Object->IsA(AActor::StaticClass()) && !Object->IsTemplate() && !Object->IsPendingKill())
                {
                    Object->MarkPendingKill();
                }
            });
        // Collecting waits until the walk is over, so that no object is freed while the object
        // list is being visited.
        CollectGarbage();
    }
    FOtherActor Other;
};
} // namespace

TEST_F(CallThunkTest, HandlersGetTheRecordsParametersInDeclarationOrder)
{
    ATestPickupRecorder* Pickup = NewObject<ATestPickupRecorder>();
    // The record is filled in the declaration order of the event's parameters. A body index of 7
    // and a true flag both differ from the recorder's defaults, so a parameter that was not passed
    // on would be noticed.
    TrelkPickup_eventOnHit_Parms PickupParms{Other.Actor, Other.Component, 7, true, FHitResult()};
    Pickup->ProcessEvent(Find(Pickup, TEXT("OnHit")), &PickupParms);
    EXPECT_EQ(Pickup->Seen.Calls, 1);
    EXPECT_EQ(Pickup->Seen.OtherActor, Other.Actor);
    EXPECT_EQ(Pickup->Seen.OtherComp, Other.Component);
    EXPECT_EQ(Pickup->Seen.OtherBodyIndex, 7);
    EXPECT_TRUE(Pickup->Seen.bFromSweep);
    EXPECT_EQ(Pickup->Seen.Hit, &PickupParms.SweepResult); // the caller's own record, not a copy

    ATestEnemyAIRecorder* Controller = NewObject<ATestEnemyAIRecorder>();
    TrelkEnemyAI_eventOnAggroTriggerBeginOverlap_Parms BeginParms{Other.Actor, Other.Component, 4, false, FHitResult()};
    Controller->ProcessEvent(Find(Controller, TEXT("OnAggroTriggerBeginOverlap")), &BeginParms);
    EXPECT_EQ(Controller->Began.Calls, 1);
    EXPECT_EQ(Controller->Began.OtherActor, Other.Actor);
    EXPECT_EQ(Controller->Began.OtherComp, Other.Component);
    EXPECT_EQ(Controller->Began.OtherBodyIndex, 4);
    EXPECT_FALSE(Controller->Began.bFromSweep);
    EXPECT_EQ(Controller->Began.Hit, &BeginParms.SweepResult);
    TrelkEnemyAI_eventOnAggroTriggerEndOverlap_Parms EndParms{nullptr, Other.Component, 2};
    Controller->ProcessEvent(Find(Controller, TEXT("OnAggroTriggerEndOverlap")), &EndParms);
    EXPECT_EQ(Controller->Ended.Calls, 1);
    EXPECT_EQ(Controller->Ended.OtherActor, nullptr); // passed on as it came
    EXPECT_EQ(Controller->Ended.OtherComp, Other.Component);
    EXPECT_EQ(Controller->Ended.OtherBodyIndex, 2);

    ATestProjectileRecorder* Projectile = NewObject<ATestProjectileRecorder>();
    // Three different components also reveal a vector whose parts were swapped or only partly
    // copied.
    TrelkProjectile_eventOnHit_Parms HitParms{Other.Actor, Other.Component, FVector(1.0f, 2.0f, 3.0f), FHitResult()};
    Projectile->ProcessEvent(Find(Projectile, TEXT("OnHit")), &HitParms);
    EXPECT_EQ(Projectile->Seen.Calls, 1);
    EXPECT_EQ(Projectile->Seen.OtherActor, Other.Actor);
    EXPECT_EQ(Projectile->Seen.OtherComp, Other.Component);
    EXPECT_EQ(Projectile->Seen.NormalImpulse, FVector(1.0f, 2.0f, 3.0f));
    EXPECT_NE(Projectile->Seen.NormalImpulseAddress, &HitParms.NormalImpulse); // a copy
    EXPECT_EQ(Projectile->Seen.Hit, &HitParms.Hit);

    ATestDamageRecorder* Character = NewObject<ATestDamageRecorder>();
    // 0.25 is exact in binary floating point, so comparing for equality below is sound.
    TrelkCharacter_eventTakeDamage_Parms DamageParms{0.25f, FHitResult(), Other.Actor};
    Character->ProcessEvent(Find(Character, TEXT("TakeDamage")), &DamageParms);
    EXPECT_EQ(Character->Seen.Calls, 1);
    EXPECT_EQ(Character->Seen.Damage, 0.25f);
    EXPECT_EQ(Character->Seen.Hit, &DamageParms.Hit);
    EXPECT_EQ(Character->Seen.DamageCauser, Other.Actor);
}

TEST_F(CallThunkTest, ByteCodeArgumentsArriveInOrderAndAnyNonZeroWordIsTrue)
{
    ATestEnemyAIRecorder* Controller = NewObject<ATestEnemyAIRecorder>();
    UFunction* Begin = Find(Controller, TEXT("OnAggroTriggerBeginOverlap"));
    // The property supplies the offset at which a local-variable argument is read, so the memory
    // passed as Locals must be laid out like this function's parameter record.
    UProperty* SweepResult = Begin->FindPropertyByName(FName(TEXT("SweepResult")));
    // The flag travels as a 32-bit word. 0x100 is the telling case: its low byte is zero, so
    // cutting the word down to one byte would yield false, while comparing the whole word with
    // zero yields true.
    const struct
    {
        int32 Word;
        bool bExpected;
    } Words[] = {{0, false}, {1, true}, {0x100, true}, {0x7FFFFFFF, true}, {-1, true}};
    for (const auto& Case : Words)
    {
        // The caller's frame holds the hit record that the last argument names.
        TrelkEnemyAI_eventOnAggroTriggerBeginOverlap_Parms Caller{};
        FScriptBuilder Code;
        Code.ObjectConst(Other.Actor).ObjectConst(Other.Component).IntConst(11).IntConst(Case.Word);
        Code.LocalVariable(SweepResult);
        const FFrame Frame = CallWithByteCode(Controller, Begin, Code, &Caller);
        EXPECT_EQ(Controller->Began.OtherActor, Other.Actor);
        EXPECT_EQ(Controller->Began.OtherComp, Other.Component);
        EXPECT_EQ(Controller->Began.OtherBodyIndex, 11);
        EXPECT_EQ(Controller->Began.bFromSweep, Case.bExpected) << Case.Word;
        EXPECT_EQ(Controller->Began.Hit, &Caller.SweepResult);
        // Consumed up to and including the end of the parameters, not a byte further.
        EXPECT_EQ(Frame.Code, Code.Get().GetData() + Code.Get().Num());
    }
    // One call for each of the five words. The controller is shared by all rounds, so its count
    // adds up.
    EXPECT_EQ(Controller->Began.Calls, 5);

    ATestProjectileRecorder* Projectile = NewObject<ATestProjectileRecorder>();
    FScriptBuilder Code;
    TrelkProjectile_eventOnHit_Parms Caller{};
    // The null actor is an expression of its own in the code. Leaving it out would shift every
    // later argument by one parameter.
    Code.NoObject().ObjectConst(Other.Component).VectorConst(FVector(0.0f, 0.0f, 1.0f));
    Code.LocalVariable(Find(Projectile, TEXT("OnHit"))->FindPropertyByName(FName(TEXT("Hit"))));
    CallWithByteCode(Projectile, Find(Projectile, TEXT("OnHit")), Code, &Caller);
    EXPECT_EQ(Projectile->Seen.OtherActor, nullptr);
    EXPECT_EQ(Projectile->Seen.OtherComp, Other.Component);
    EXPECT_EQ(Projectile->Seen.NormalImpulse, FVector(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Projectile->Seen.Hit, &Caller.Hit);
}

TEST_F(CallThunkTest, ThunksStepExactlyTheirParameters)
{
    ATrelkEnemyAI* Controller = NewObject<ATrelkEnemyAI>();
    UFunction* StopAll = Find(Controller, TEXT("StopAllActions"));
    UFunction* InRange = Find(Controller, TEXT("IsTargetInRange"));
    // StopAllActions has no parameters, so a chain borrowed from another function makes any
    // unwanted step visible: the pointer would no longer be the sentinel.
    UField* Sentinel = InRange->Children;

    // Without parameters: no step, the chain untouched; the code moves past the end of the parameters only.
    FFrame FromRecord(Controller, StopAll, nullptr, nullptr, Sentinel);
    StopAll->Invoke(Controller, FromRecord, nullptr);
    EXPECT_EQ(FromRecord.Code, nullptr);
    EXPECT_EQ(FromRecord.PropertyChainForCompiledIn, Sentinel);
    FScriptBuilder Nothing;
    const FFrame FromCode = CallWithByteCode(Controller, StopAll, Nothing);
    // The builder holds nothing but the end marker, so the code pointer moves by that single byte.
    EXPECT_EQ(FromCode.Code, Nothing.Get().GetData() + 1);

    // With a parameter record: one step per parameter, in declaration order, along the chain; the result is not
    // taken.
    TrelkEnemyAI_eventIsTargetInRange_Parms Parms{Other.Actor, 150.0f, true};
    bool Result = true;
    // The chain starts at the first parameter. Two steps, over the actor and then the radius,
    // leave it at the third property, which is the return value; a third step would have consumed
    // that as if it were an argument.
    FFrame Frame(Controller, InRange, &Parms, nullptr, InRange->Children);
    InRange->Invoke(Controller, Frame, &Result);
    EXPECT_EQ(Frame.Code, nullptr);
    ASSERT_NE(Frame.PropertyChainForCompiledIn, nullptr);
    EXPECT_EQ(Frame.PropertyChainForCompiledIn->GetName(), TEXT("ReturnValue"));
    EXPECT_EQ(Frame.MostRecentProperty, InRange->FindPropertyByName(FName(TEXT("AcceptanceRadius"))));
}

TEST_F(CallThunkTest, ResultsFillExactlyTheirOwnBytes)
{
    ATrelkWeapon* Weapon = NewObject<ATrelkWeapon>();
    // The clip, the reserve and the reload time all differ, so a getter that reads a neighbouring
    // member fails.
    Weapon->WeaponConfig.ActualClip = 7;
    Weapon->WeaponConfig.ActualAmmo = 90;
    Weapon->WeaponConfig.TimeReload = 1.5f;
    ATrelkMainCharacter* Player = NewObject<ATrelkMainCharacter>();
    Player->bIsAiming = true;
    ATrelkEnemyAI* Controller = NewObject<ATrelkEnemyAI>();
    Controller->Target = Player;
    Controller->TargetLastKnownLocation = FVector(10.0f, -20.0f, 30.5f);

    // The table compares raw bytes, so the expected values need variables whose addresses it can
    // hold. For GetTarget that is the address of a pointer variable: the pointer itself is
    // compared, not the actor behind it.
    const int32 Clip = 7;
    const int32 Reserve = 90;
    const float ReloadTime = 1.5f;
    const uint8 True = 1;
    const AActor* Target = Player;
    const FVector Location(10.0f, -20.0f, 30.5f);
    const struct
    {
        UObject* Object;
        const TCHAR* Function;
        const void* Expected;
        // The number of bytes the thunk may write. Eight for the pointer assumes a 64-bit build;
        // twelve is a vector of three floats.
        SIZE_T Size;
    } Cases[] = {
        {Weapon, TEXT("GetClip"), &Clip, 4},
        {Weapon, TEXT("GetActualAmmo"), &Reserve, 4},
        {Weapon, TEXT("GetReloadTime"), &ReloadTime, 4},
        {Player, TEXT("IsTargeting"), &True, 1},
        {Controller, TEXT("GetTarget"), &Target, 8},
        {Controller, TEXT("GetTargetLastKnownLocation"), &Location, 12},
    };
    for (const auto& Case : Cases)
    {
        UFunction* Function = Find(Case.Object, Case.Function);
        // Larger than the largest result, which is 12 bytes, so at least four guard bytes follow
        // each value.
        uint8 Result[16];
        std::memset(Result, 0xCD, sizeof(Result));
        FScriptBuilder Code;
        CallWithByteCode(Case.Object, Function, Code, nullptr, Result);
        EXPECT_EQ(std::memcmp(Result, Case.Expected, Case.Size), 0) << *FString(Case.Function);
        // All bytes behind the result must still hold the fill pattern. For IsTargeting those are
        // bytes 1 to 15, so a bool written as a 32-bit word would be caught at byte 1 even though
        // its first byte is right.
        for (SIZE_T I = Case.Size; I < sizeof(Result); ++I)
        {
            EXPECT_EQ(Result[I], 0xCD) << *FString(Case.Function) << " wrote byte " << I;
        }
    }

    // Through the event dispatch the result lands in the record's "ReturnValue".
    TrelkWeapon_eventGetClip_Parms ClipParms{0};
    // The record starts with 0, so the 7 read back must have been written by the dispatch.
    Weapon->ProcessEvent(Find(Weapon, TEXT("GetClip")), &ClipParms);
    EXPECT_EQ(ClipParms.ReturnValue, 7);
    TrelkMainCharacter_eventIsTargeting_Parms Targeting{false};
    Player->bIsAiming = false;
    Player->ProcessEvent(Find(Player, TEXT("IsTargeting")), &Targeting);
    EXPECT_FALSE(Targeting.ReturnValue);
    TrelkEnemyAI_eventGetTargetLastKnownLocation_Parms Known{};
    Controller->ProcessEvent(Find(Controller, TEXT("GetTargetLastKnownLocation")), &Known);
    EXPECT_EQ(Known.ReturnValue, Location);
}

// Neither the enemy nor the player character declares its own TakeDamage, so both run the character's.
static_assert(std::is_same_v<decltype(&ATrelkEnemy::TakeDamage),
                             void (ATrelkCharacter::*)(float, const FHitResult&, const AActor*)>);
// The type of a pointer to an inherited member names the class that declares it. If the player
// character gained its own TakeDamage, the type would name that class and this would stop
// compiling.
static_assert(std::is_same_v<decltype(&ATrelkMainCharacter::TakeDamage),
                             void (ATrelkCharacter::*)(float, const FHitResult&, const AActor*)>);

TEST_F(CallThunkTest, EnemiesAndThePlayerCallTheCharactersTakeDamage)
{
    UFunction* TakeDamage = Z_Construct_UFunction_ATrelkCharacter_TakeDamage();
    for (UObject* Character :
         {static_cast<UObject*>(NewObject<ATrelkEnemy>()), static_cast<UObject*>(NewObject<ATrelkMainCharacter>())})
    {
        // The same function object, not merely one of the same name: the lookup climbs from the
        // derived class to the character's.
        EXPECT_EQ(Find(Character, TEXT("TakeDamage")), TakeDamage);
        // The cast gives the member pointer the engine's general thunk type, without which the two
        // could not be compared.
        EXPECT_EQ(TakeDamage->GetNativeFunc(), static_cast<Native>(&ATrelkCharacter::execTakeDamage));
    }
}

TEST_F(CallThunkTest, OnFireEventRaisesTheEventsScriptByName)
{
    ATrelkCharacter* Character = NewObject<ATrelkCharacter>();
    UFunction* Event = Z_Construct_UFunction_ATrelkCharacter_OnFireEvent();
    FScriptBuilder Script;
    // The hand-built script amounts to "bIsAiming = true; return". The flag serves as a visible
    // trace that the script ran on this character.
    Script.Let().InstanceVariable(ATrelkCharacter::StaticClass()->FindPropertyByName(FName(TEXT("bIsAiming"))));
    Script.BoolConst(true).Return().Nothing().EndOfScript();
    // The function object is shared by all characters, so the script has to be removed again. That
    // happens right after the call, before any expectation, so that no later test runs it.
    Event->Script = Script.Get();
    Character->OnFireEvent();
    Event->Script.Empty();
    EXPECT_TRUE(Character->bIsAiming);
    // Without content behind it the event does nothing.
    Character->bIsAiming = false;
    Character->OnFireEvent();
    EXPECT_FALSE(Character->bIsAiming);
}

TEST_F(CallThunkTest, ABoundHandlerHearsItsComponentsEvent)
{
    // The pickup's constructor binds its sphere's begin-overlap event to "OnHit" by name.
    ATestPickupRecorder* Pickup = NewObject<ATestPickupRecorder>();
    // The broadcast finds the handler by its bound name and reaches the override through the
    // thunk, with no world or movement involved. The hit record is a temporary, so its recorded
    // address is not examined afterwards.
    Pickup->BaseCollisionComponent->OnComponentBeginOverlap.Broadcast(Other.Actor, Other.Component, 3, true,
                                                                      FHitResult());
    EXPECT_EQ(Pickup->Seen.Calls, 1);
    EXPECT_EQ(Pickup->Seen.OtherActor, Other.Actor);
    EXPECT_EQ(Pickup->Seen.OtherBodyIndex, 3);
    EXPECT_TRUE(Pickup->Seen.bFromSweep);
    ATestProjectileRecorder* Projectile = NewObject<ATestProjectileRecorder>();
    Projectile->CollisionComp->OnComponentHit.Broadcast(Other.Actor, Other.Component, FVector(0.0f, 1.0f, 0.0f),
                                                        FHitResult());
    EXPECT_EQ(Projectile->Seen.Calls, 1);
    EXPECT_EQ(Projectile->Seen.NormalImpulse, FVector(0.0f, 1.0f, 0.0f));
}

TEST(CallThunkDeathTest, AReferenceArgumentWithoutAnAddressIsFatal)
{
    ATrelkCharacter* Character = NewObject<ATrelkCharacter>();
    FScriptBuilder Code;
    // The second parameter is a reference to a hit record, but an integer constant belongs to no
    // property and so leaves no address to bind it to.
    Code.FloatConst(0.5f).IntConst(3).NoObject();
    // The call runs in a child process, so the failed assertion ends that process and not the test
    // run.
    EXPECT_DEATH(CallWithByteCode(Character, Find(Character, TEXT("TakeDamage")), Code),
                 "Assertion failed: MostRecentPropertyAddress");
}
