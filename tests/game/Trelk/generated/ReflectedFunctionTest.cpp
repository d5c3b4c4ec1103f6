// The reflected functions: their parameter records, the handlers' match with the engine's event signatures, and
// binding. Names, kinds, flags and orders are checked line by line by the schema's golden test.
#include "TrelkTestClasses.h"

#include <gtest/gtest.h>

namespace
{
// One field of a parameter record as the C++ layout gives it. The matching property has to agree
// in name, offset and size, because callers and the function exchange values through that memory.
struct FParameterPosition
{
    const TCHAR* Name;
    int32 Offset;
    int32 Size;
};

// Pairs a function's construction with the layout of its record. Copying a case would not copy its
// list of parameters, just the view of it, so the test iterates by reference.
struct FRecordCase
{
    UFunction* (*Construct)();
    // The full sizeof, including any padding after the last field; the test compares it with
    // PropertiesSize, not with ParmsSize.
    int32 RecordSize;
    // In the order of the record's fields, which is also the order of the function's child list,
    // since the test compares the two by position.
    std::initializer_list<FParameterPosition> Parameters;
};

// The field is named once and gives the text, the offset and the size. sizeof(Record::Field) needs
// no object of the record, as its operand is not evaluated.
#define PARAM(Record, Field)                                                                                           \
    {                                                                                                                  \
        TEXT(#Field), STRUCT_OFFSET(Record, Field), static_cast<int32>(sizeof(Record::Field))                          \
    }
// Takes a variable number of arguments because records differ in length: GetClip passes one PARAM
// and the pickup's OnHit passes five.
#define RECORD(Construct, Record, ...)                                                                                 \
    {                                                                                                                  \
        &Construct, static_cast<int32>(sizeof(Record)),                                                                \
        {                                                                                                              \
            __VA_ARGS__                                                                                                \
        }                                                                                                              \
    }

// Each function with parameters or a result, with its parameter record.
const FRecordCase GRecords[] = {
    RECORD(Z_Construct_UFunction_ATrelkCharacter_TakeDamage, TrelkCharacter_eventTakeDamage_Parms,
           PARAM(TrelkCharacter_eventTakeDamage_Parms, Damage), PARAM(TrelkCharacter_eventTakeDamage_Parms, Hit),
           PARAM(TrelkCharacter_eventTakeDamage_Parms, DamageCauser)),
    RECORD(Z_Construct_UFunction_ATrelkMainCharacter_IsTargeting, TrelkMainCharacter_eventIsTargeting_Parms,
           PARAM(TrelkMainCharacter_eventIsTargeting_Parms, ReturnValue)),
    RECORD(Z_Construct_UFunction_ATrelkMainCharacter_MoveForward, TrelkMainCharacter_eventMoveForward_Parms,
           PARAM(TrelkMainCharacter_eventMoveForward_Parms, Value)),
    RECORD(Z_Construct_UFunction_ATrelkMainCharacter_MoveRight, TrelkMainCharacter_eventMoveRight_Parms,
           PARAM(TrelkMainCharacter_eventMoveRight_Parms, Value)),
    RECORD(Z_Construct_UFunction_ATrelkPickup_OnHit, TrelkPickup_eventOnHit_Parms,
           PARAM(TrelkPickup_eventOnHit_Parms, OtherActor), PARAM(TrelkPickup_eventOnHit_Parms, OtherComp),
           PARAM(TrelkPickup_eventOnHit_Parms, OtherBodyIndex), PARAM(TrelkPickup_eventOnHit_Parms, bFromSweep),
           PARAM(TrelkPickup_eventOnHit_Parms, SweepResult)),
    RECORD(Z_Construct_UFunction_ATrelkProjectile_OnHit, TrelkProjectile_eventOnHit_Parms,
           PARAM(TrelkProjectile_eventOnHit_Parms, OtherActor), PARAM(TrelkProjectile_eventOnHit_Parms, OtherComp),
           PARAM(TrelkProjectile_eventOnHit_Parms, NormalImpulse), PARAM(TrelkProjectile_eventOnHit_Parms, Hit)),
    RECORD(Z_Construct_UFunction_ATrelkWeapon_Fire, TrelkWeapon_eventFire_Parms,
           PARAM(TrelkWeapon_eventFire_Parms, Aimming)),
    RECORD(Z_Construct_UFunction_ATrelkWeapon_GetActualAmmo, TrelkWeapon_eventGetActualAmmo_Parms,
           PARAM(TrelkWeapon_eventGetActualAmmo_Parms, ReturnValue)),
    RECORD(Z_Construct_UFunction_ATrelkWeapon_GetClip, TrelkWeapon_eventGetClip_Parms,
           PARAM(TrelkWeapon_eventGetClip_Parms, ReturnValue)),
    RECORD(Z_Construct_UFunction_ATrelkWeapon_GetReloadTime, TrelkWeapon_eventGetReloadTime_Parms,
           PARAM(TrelkWeapon_eventGetReloadTime_Parms, ReturnValue)),
    RECORD(Z_Construct_UFunction_ATrelkWeapon_Instant_Fire, TrelkWeapon_eventInstant_Fire_Parms,
           PARAM(TrelkWeapon_eventInstant_Fire_Parms, Aimming)),
    RECORD(Z_Construct_UFunction_ATrelkEnemyAI_GetTarget, TrelkEnemyAI_eventGetTarget_Parms,
           PARAM(TrelkEnemyAI_eventGetTarget_Parms, ReturnValue)),
    RECORD(Z_Construct_UFunction_ATrelkEnemyAI_GetTargetLastKnownLocation,
           TrelkEnemyAI_eventGetTargetLastKnownLocation_Parms,
           PARAM(TrelkEnemyAI_eventGetTargetLastKnownLocation_Parms, ReturnValue)),
    RECORD(Z_Construct_UFunction_ATrelkEnemyAI_IsTargetInLineOfSight, TrelkEnemyAI_eventIsTargetInLineOfSight_Parms,
           PARAM(TrelkEnemyAI_eventIsTargetInLineOfSight_Parms, Target),
           PARAM(TrelkEnemyAI_eventIsTargetInLineOfSight_Parms, ReturnValue)),
    RECORD(Z_Construct_UFunction_ATrelkEnemyAI_IsTargetInRange, TrelkEnemyAI_eventIsTargetInRange_Parms,
           PARAM(TrelkEnemyAI_eventIsTargetInRange_Parms, Target),
           PARAM(TrelkEnemyAI_eventIsTargetInRange_Parms, AcceptanceRadius),
           PARAM(TrelkEnemyAI_eventIsTargetInRange_Parms, ReturnValue)),
    RECORD(Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerBeginOverlap,
           TrelkEnemyAI_eventOnAggroTriggerBeginOverlap_Parms,
           PARAM(TrelkEnemyAI_eventOnAggroTriggerBeginOverlap_Parms, OtherActor),
           PARAM(TrelkEnemyAI_eventOnAggroTriggerBeginOverlap_Parms, OtherComp),
           PARAM(TrelkEnemyAI_eventOnAggroTriggerBeginOverlap_Parms, OtherBodyIndex),
           PARAM(TrelkEnemyAI_eventOnAggroTriggerBeginOverlap_Parms, bFromSweep),
           PARAM(TrelkEnemyAI_eventOnAggroTriggerBeginOverlap_Parms, SweepResult)),
    RECORD(Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerEndOverlap,
           TrelkEnemyAI_eventOnAggroTriggerEndOverlap_Parms,
           PARAM(TrelkEnemyAI_eventOnAggroTriggerEndOverlap_Parms, OtherActor),
           PARAM(TrelkEnemyAI_eventOnAggroTriggerEndOverlap_Parms, OtherComp),
           PARAM(TrelkEnemyAI_eventOnAggroTriggerEndOverlap_Parms, OtherBodyIndex)),
    RECORD(Z_Construct_UFunction_ATrelkEnemyAI_Patrol, TrelkEnemyAI_eventPatrol_Parms,
           PARAM(TrelkEnemyAI_eventPatrol_Parms, PatrolPoints)),
    RECORD(Z_Construct_UFunction_ATrelkEnemyAI_PerseguirTarget, TrelkEnemyAI_eventPerseguirTarget_Parms,
           PARAM(TrelkEnemyAI_eventPerseguirTarget_Parms, Target),
           PARAM(TrelkEnemyAI_eventPerseguirTarget_Parms, AcceptanceRadius),
           PARAM(TrelkEnemyAI_eventPerseguirTarget_Parms, ReturnValue)),
    RECORD(Z_Construct_UFunction_ATrelkEnemyAI_RespondToUnawareHit, TrelkEnemyAI_eventRespondToUnawareHit_Parms,
           PARAM(TrelkEnemyAI_eventRespondToUnawareHit_Parms, Hit),
           PARAM(TrelkEnemyAI_eventRespondToUnawareHit_Parms, DamageCauser)),
    RECORD(Z_Construct_UFunction_ATrelkEnemyAI_ShootTarget, TrelkEnemyAI_eventShootTarget_Parms,
           PARAM(TrelkEnemyAI_eventShootTarget_Parms, Target), PARAM(TrelkEnemyAI_eventShootTarget_Parms, ReturnValue)),
};
#undef RECORD
#undef PARAM

// The parameters of a function or signature, in list order.
TArray<UProperty*> ParametersOf(const UFunction* Function)
{
    // Builds an array from the linked child list so that parameters can be counted and reached by
    // index.
    TArray<UProperty*> Parameters;
    for (UField* Field : ChildrenOf(Function))
    {
        // The cast is unchecked. It relies on a function's children being properties, so this must
        // not be used on a class, whose list also holds functions.
        Parameters.Add(static_cast<UProperty*>(Field));
    }
    return Parameters;
}

// What a property's type refers to beyond its kind: the class of an object property or the struct
// of a struct property. Other kinds give null, so two plain parameters compare equal here and are
// told apart by their property classes instead.
UObject* KindData(const UProperty* Property)
{
    if (const UObjectPropertyBase* Object = Cast<UObjectPropertyBase>(Property))
    {
        return Object->PropertyClass;
    }
    if (const UStructProperty* Struct = Cast<UStructProperty>(Property))
    {
        return Struct->Struct;
    }
    return nullptr;
}

// An event hands its parameter record to the bound handler as raw memory, so a handler is
// compatible only if its parameters have the same order, kinds and places as the signature's.
void ExpectSameParameters(UFunction* Handler, UFunction* Signature)
{
    // Adds the handler's path to each failure below, which would otherwise look the same for all
    // the handlers checked.
    SCOPED_TRACE(*Handler->GetPathName());
    // In a helper an ASSERT leaves just the helper, so the calling test still goes on to its
    // remaining handlers.
    ASSERT_NE(Signature, nullptr);
    EXPECT_EQ(Handler->PropertiesSize, Signature->PropertiesSize);
    EXPECT_EQ(Handler->NumParms, Signature->NumParms);
    const TArray<UProperty*> Mine = ParametersOf(Handler);
    const TArray<UProperty*> Theirs = ParametersOf(Signature);
    // Has to stop on a difference, because the loop takes its bound from Mine and indexes Theirs
    // with it.
    ASSERT_EQ(Mine.Num(), Theirs.Num());
    for (int32 I = 0; I < Mine.Num(); ++I)
    {
        EXPECT_EQ(Mine[I]->GetName(), Theirs[I]->GetName());
        // Compares the kind of property, such as object, struct or bool, by its class object.
        EXPECT_EQ(Mine[I]->GetClass(), Theirs[I]->GetClass());
        EXPECT_EQ(Mine[I]->PropertyFlags, Theirs[I]->PropertyFlags) << *Mine[I]->GetName();
        EXPECT_EQ(Mine[I]->GetOffset_ForInternal(), Theirs[I]->GetOffset_ForInternal()) << *Mine[I]->GetName();
        // Two object properties can agree in everything above and still refer to different
        // classes; this is the check that sees it.
        EXPECT_EQ(KindData(Mine[I]), KindData(Theirs[I])) << *Mine[I]->GetName();
    }
}
} // namespace

// Goes through the 21 functions that have a record. The remaining 16 of the 37 are covered by the
// test for empty lists.
TEST(ReflectedFunctionTest, ParametersSitAtTheirPlacesInTheRecords)
{
    for (const FRecordCase& Case : GRecords)
    {
        UFunction* Function = Case.Construct();
        SCOPED_TRACE(*Function->GetName());
        EXPECT_EQ(Function->PropertiesSize, Case.RecordSize);
        // NumParms counts the result as a parameter too, so ShootTarget with Target and
        // ReturnValue has 2.
        EXPECT_EQ(Function->NumParms, static_cast<uint8>(Case.Parameters.size()));
        const TArray<UProperty*> Parameters = ParametersOf(Function);
        // Stops before the loop if the counts differ, since Parameters is indexed there by the
        // position in the expected list.
        ASSERT_EQ(Parameters.Num(), static_cast<int32>(Case.Parameters.size()));
        int32 I = 0;
        for (const FParameterPosition& Expected : Case.Parameters)
        {
            UProperty* Parameter = Parameters[I];
            EXPECT_EQ(Parameter->GetName(), Expected.Name);
            EXPECT_EQ(Parameter->GetOuter(), Function);
            EXPECT_EQ(Parameter->GetOffset_ForInternal(), Expected.Offset) << *FString(Expected.Name);
            // The size is checked beside the offset because padding can hide a wrong type: a
            // smaller property could start at the right place and leave the next offset unchanged.
            EXPECT_EQ(Parameter->GetSize(), Expected.Size) << *FString(Expected.Name);
            // A record holds a bool as a whole byte, never as one bit among others, so the mask is
            // 1.
            if (const UBoolProperty* Bool = Cast<UBoolProperty>(Parameter))
            {
                EXPECT_EQ(Bool->ByteMask, 1);
            }
            // The result is last, and is the only parameter that is one.
            const bool bLast = I == Parameters.Num() - 1;
            // Both sides are made into strings so that the text is compared and not the addresses
            // of two literals.
            const bool bResult = FString(Expected.Name) == FString(TEXT("ReturnValue"));
            EXPECT_EQ(Parameter->HasAnyPropertyFlags(CPF_ReturnParm), bResult) << *FString(Expected.Name);
            if (bResult)
            {
                EXPECT_TRUE(bLast);
                // The caller finds the result through this offset, so it has to be the place of
                // the ReturnValue field and not just be set.
                EXPECT_EQ(Function->ReturnValueOffset, Expected.Offset);
            }
            ++I;
        }
        // Stepping back from the end requires a list that is not empty, which holds because each
        // record has at least one PARAM.
        const FParameterPosition& Last = *(Case.Parameters.end() - 1);
        // The parameters end where the last one ends, before any padding. On a 64-bit build, a
        // pointer followed by a bool ends at 8 + 1 = 9, while sizeof, and so PropertiesSize, is
        // 16.
        EXPECT_EQ(Function->ParmsSize, Last.Offset + Last.Size);
    }
}

// Finds its functions by walking the classes instead of using a table, so one that loses its
// parameters by mistake also lands here and raises the count.
TEST(ReflectedFunctionTest, FunctionsWithoutParametersHaveEmptyLists)
{
    // Expected to reach 16, which is the 37 functions less the 21 with a record.
    int32 Empty = 0;
    for (const FGameClass& Game : GGameClasses)
    {
        for (UField* Field : ChildrenOf(Game.StaticClass()))
        {
            const UFunction* Function = Cast<UFunction>(Field);
            // The cast gives null for properties, the struct and the enumeration, so Function is
            // tested before its children are looked at.
            if (Function && !Function->Children)
            {
                EXPECT_EQ(Function->PropertiesSize, 0) << *Function->GetName();
                EXPECT_EQ(Function->NumParms, 0);
                // 0 would be a valid offset, namely that of a result that is the sole field, so
                // the absence of a result is marked by the largest 16-bit value.
                EXPECT_EQ(Function->ReturnValueOffset, MAX_uint16);
                ++Empty;
            }
        }
    }
    // 15 of the player side, StopAllActions of the enemy AI.
    EXPECT_EQ(Empty, 16);
}

TEST(ReflectedFunctionTest, FunctionsHaveNoSuperFunctionAndNoReplication)
{
    for (const FGameClass& Game : GGameClasses)
    {
        for (UField* Field : ChildrenOf(Game.StaticClass()))
        {
            if (const UFunction* Function = Cast<UFunction>(Field))
            {
                // A super function would mean that a class redeclares a reflected function of its
                // base. Even the two OnHit functions are unrelated, as each belongs to its own
                // class.
                EXPECT_EQ(Function->GetSuperFunction(), nullptr) << *Function->GetName();
                // Again the largest 16-bit value, 65535, because 0 could be a real offset.
                EXPECT_EQ(Function->RepOffset, 0xFFFF) << *Function->GetName();
            }
        }
    }
}

// The comparison is with the engine's own signature objects, so a change to an event in the engine
// shows up here before a handler is called with a record of another shape.
TEST(ReflectedFunctionTest, HandlersTakeExactlyTheParametersOfTheirEvents)
{
    ExpectSameParameters(Z_Construct_UFunction_ATrelkProjectile_OnHit(),
                         Z_Construct_UDelegateFunction_Engine_ComponentHitSignature__DelegateSignature());
    // The pickup's OnHit is an overlap handler despite its name. It takes bFromSweep and
    // SweepResult, and so is held against the begin overlap signature and not the hit signature
    // used above.
    ExpectSameParameters(Z_Construct_UFunction_ATrelkPickup_OnHit(),
                         Z_Construct_UDelegateFunction_Engine_ComponentBeginOverlapSignature__DelegateSignature());
    ExpectSameParameters(Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerBeginOverlap(),
                         Z_Construct_UDelegateFunction_Engine_ComponentBeginOverlapSignature__DelegateSignature());
    // The end of an overlap has no sweep, so this signature has three parameters where the begin
    // signature has five.
    ExpectSameParameters(Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerEndOverlap(),
                         Z_Construct_UDelegateFunction_Engine_ComponentEndOverlapSignature__DelegateSignature());
}

TEST(ReflectedFunctionTest, OnFireEventRunsContentScriptAndBindingWarnedOfNothing)
{
    UFunction* Event = Z_Construct_UFunction_ATrelkCharacter_OnFireEvent();
    // ProcessInternal is the entry of the script interpreter. A native function would hold the
    // address of its own C++ wrapper here, and the event would then not run what content
    // implements.
    EXPECT_EQ(Event->GetNativeFunc(), static_cast<Native>(&UObject::ProcessInternal));
    // The flag and the function pointer have to agree: without FUNC_Native the engine does not
    // look for a native implementation to bind.
    EXPECT_FALSE(Event->HasAnyFunctionFlags(FUNC_Native));
    // Native functions are bound during start-up, before any test can listen to the log, so the
    // lines recorded at that time are searched. This covers the functions of every class, not just
    // the event above.
    for (const FScopedLogCapture::FLine& Line : GStartupSnapshot.StartupLog)
    {
        EXPECT_FALSE(Line.Message.Contains(FString(TEXT("Failed to bind native function")))) << *Line.Message;
    }
}
