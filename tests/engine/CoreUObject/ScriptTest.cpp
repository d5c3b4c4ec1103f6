/*
 * Runs reflected functions through ProcessEvent, byte code and dynamic delegates, and checks what
 * arrives. A test fills a parameter record or gives OnTestEvent a script, makes the call, then
 * reads the members in which the test object noted its arguments. Arguments can come from a linked
 * record, from a walk along the function's children, or from byte code expressions, and the native
 * thunks must see the same values each way. The script is stored on the shared OnTestEvent
 * function, so a test that runs it has to set its own first.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Looks in UTestObject whatever the class of the object later used, so a derived object is called
// through the base class's function.
UFunction* Find(const TCHAR* Name)
{
    return UTestObject::StaticClass()->FindFunctionByName(FName(Name));
}

// Gives the script event OnTestEvent the byte code that Build appends (followed by return and end of script).
template <typename BuildType>
void SetEventScript(BuildType&& Build)
{
    FScriptBuilder Builder;
    Build(Builder);
    Builder.Return().Nothing().EndOfScript();
    // Replaces the whole script on the function object that all instances share. It stays in place
    // after the test, until the next call here.
    Z_Construct_UFunction_UTestObject_OnTestEvent()->Script = Builder.Get();
}
} // namespace

TEST(ScriptTest, ProcessEventReadsArgumentsInOrderAndWritesTheResult)
{
    UTestObject* Object = NewObject<UTestObject>();
    // 4, 0.25 and their sum 4.25 are exact in a float, so plain equality works. The result starts
    // at 0, which shows that it was written.
    TestObject_eventAddNumbers_Parms Parms{4, 0.25f, 0.0f};
    Object->ProcessEvent(Find(TEXT("AddNumbers")), &Parms);
    EXPECT_EQ(Object->LastA, 4);
    EXPECT_EQ(Object->LastB, 0.25f);
    EXPECT_EQ(Parms.ReturnValue, 4.25f);
}

TEST(ScriptTest, ResultsOfEachSize)
{
    UTestObject* Object = NewObject<UTestObject>();
    TestObject_eventGetSelf_Parms Self{nullptr};
    Object->ProcessEvent(Find(TEXT("GetSelf")), &Self);
    EXPECT_EQ(Self.ReturnValue, Object);
    TestObject_eventGetVector_Parms Vector{};
    Object->ProcessEvent(Find(TEXT("GetVector")), &Vector);
    EXPECT_EQ(Vector.ReturnValue, FVector(1.0f, 2.0f, 3.0f));
    TestObject_eventSetFlag_Parms Flag{true};
    Object->ProcessEvent(Find(TEXT("SetFlag")), &Flag);
    EXPECT_TRUE(Object->bFlag);
}

TEST(ScriptTest, ReferenceParametersAreTheCallersObject)
{
    UTestObject* Object = NewObject<UTestObject>();
    TestObject_eventReadRecord_Parms Parms{{2.0f, 3}};
    Object->ProcessEvent(Find(TEXT("ReadRecord")), &Parms);
    // Equal addresses prove that the native received the record inside Parms and not a temporary
    // copy.
    EXPECT_EQ(Object->LastRecordAddress, &Parms.InRecord);
    EXPECT_EQ(Object->Record.B, 3);
}

TEST(ScriptTest, AnArgumentOfAnotherSizeThanItsLocalIsReadTheCheckedWay)
{
    // In each record the value is one byte and the thunk reads it into a word; the bytes after it are not part of
    // the value. SetFlag's parameter is a bool; ByteAddNumbers gives AddNumbers' thunk a byte for its int A.
    UTestObject* Object = NewObject<UTestObject>();
    // Has the record layout of AddNumbers, but describes A as a byte. Properties are added last to
    // first because each new one goes to the head of the child list, and the thunk reads A, then
    // B.
    UFunction* ByteAdd =
        ReflectionBuilder::Function(UTestObject::StaticClass(), TEXT("ByteAddNumbers"), FUNC_Native | FUNC_Public,
                                    sizeof(TestObject_eventAddNumbers_Parms));
    ReflectionBuilder::FloatProperty(ByteAdd, TEXT("ReturnValue"),
                                     STRUCT_OFFSET(TestObject_eventAddNumbers_Parms, ReturnValue),
                                     CPF_Parm | CPF_OutParm | CPF_ReturnParm);
    ReflectionBuilder::FloatProperty(ByteAdd, TEXT("B"), STRUCT_OFFSET(TestObject_eventAddNumbers_Parms, B), CPF_Parm);
    ReflectionBuilder::ByteProperty(ByteAdd, TEXT("A"), 0, CPF_Parm, nullptr);
    // The thunk is set directly, as no native is registered under this name.
    ByteAdd->SetNativeFunc(static_cast<Native>(&UTestObject::execAddNumbers));
    // Linking comes after the last property has been added, since it works from the finished child
    // list.
    ByteAdd->StaticLink();

    for (const uint8 Value : {0, 1, 7})
    {
        for (const uint8 After : {0, 0xFF})
        {
            TestObject_eventAddNumbers_Parms Parms{0, 0.5f, 0.0f};
            uint8* Bytes = reinterpret_cast<uint8*>(&Parms.A);
            // Fills the whole word before setting its first byte. With Value 0 and After 0xFF the
            // bytes are 00 FF FF FF: a read of the full word would give -256 on a little-endian
            // machine and a true flag, where 0 and false are expected.
            std::memset(Bytes, After, sizeof(Parms.A));
            Bytes[0] = Value;
            // Preset to the opposite of the expected result, so a call that writes nothing fails.
            Object->bFlag = Value == 0;
            // SetFlag reads its bool at offset 0, which is the first byte of A in this record.
            Object->ProcessEvent(Find(TEXT("SetFlag")), &Parms);
            EXPECT_EQ(Object->bFlag, Value != 0) << static_cast<int>(Value) << " " << static_cast<int>(After);
            Object->ProcessEvent(ByteAdd, &Parms);
            EXPECT_EQ(Object->LastA, Value) << static_cast<int>(After);
            EXPECT_EQ(Parms.ReturnValue, Value + 0.5f) << static_cast<int>(After);
        }
    }
}

// The handler's parameter record with room for parameters after the two it reads.
struct FLongHandlerParms
{
    UObject* Other;
    int32 Index;
    // Larger than the highest ExtraParameters used below, MaxRecordArguments - 2, so each offset
    // stays inside the record.
    int32 Extra[UFunction::MaxRecordArguments];
};

// A function of UTestObject under Name with the handler's thunk and the parameters Other (object), Index when
// bWithIndex, then ExtraParameters ints; linked when bLinked.
UFunction* MakeHandlerFunction(const TCHAR* Name, bool bWithIndex, bool bLinked, int32 ExtraParameters = 0)
{
    UFunction* Function = ReflectionBuilder::Function(UTestObject::StaticClass(), Name, FUNC_Native | FUNC_Public,
                                                      sizeof(FLongHandlerParms));
    // Counts down because new properties go to the head of the list, which leaves Extra0 before
    // Extra1. The offset of Extra2 is 2 * 4 = 8 bytes past the start of the array.
    for (int32 Extra = ExtraParameters - 1; Extra >= 0; --Extra)
    {
        ReflectionBuilder::IntProperty(Function, *FString::Printf(TEXT("Extra%d"), Extra),
                                       STRUCT_OFFSET(FLongHandlerParms, Extra) + Extra * sizeof(int32), CPF_Parm);
    }
    if (bWithIndex)
    {
        ReflectionBuilder::IntProperty(Function, TEXT("Index"), STRUCT_OFFSET(FLongHandlerParms, Index), CPF_Parm);
    }
    // Added last so that it comes first in the list, as the handler's thunk reads the object
    // before the index.
    ReflectionBuilder::ObjectProperty(Function, TEXT("Other"), STRUCT_OFFSET(FLongHandlerParms, Other), CPF_Parm,
                                      &UObject::StaticClass);
    Function->SetNativeFunc(static_cast<Native>(&UTestObject::execHandler));
    if (bLinked)
    {
        Function->StaticLink();
    }
    return Function;
}

TEST(ScriptTest, NativesWithoutRecordArgumentsReadAlongTheirChildren)
{
    // Unlinked; linked with as many parameters as a function keeps as record arguments; linked with one more.
    struct FCase
    {
        const TCHAR* Name;
        bool bLinked;
        int32 ExtraParameters;
        bool bHasRecordArguments;
    };
    // Other and Index count too. FullHandler has 2 + (Max - 3) = Max - 1 parameters and still gets
    // record arguments; LongHandler has Max and does not. The usable limit is thus one below the
    // constant.
    const FCase Cases[] = {
        {TEXT("UnlinkedHandler"), false, 0, false},
        {TEXT("FullHandler"), true, UFunction::MaxRecordArguments - 3, true},
        {TEXT("LongHandler"), true, UFunction::MaxRecordArguments - 2, false},
    };
    for (const FCase& Case : Cases)
    {
        UTestObject* Object = NewObject<UTestObject>();
        UTestObject* Other = NewObject<UTestObject>();
        UFunction* Function = MakeHandlerFunction(Case.Name, true, Case.bLinked, Case.ExtraParameters);
        // Pins down which way the arguments are read, since the results checked below are the same
        // for both.
        EXPECT_EQ(Function->bHasRecordArguments, Case.bHasRecordArguments) << Case.Name;
        FLongHandlerParms Parms{Other, 12, {}};
        Object->ProcessEvent(Function, &Parms);
        EXPECT_EQ(Object->HandlerCalls, 1) << Case.Name;
        EXPECT_EQ(Object->LastHandlerObject, Other) << Case.Name;
        EXPECT_EQ(Object->LastHandlerIndex, 12) << Case.Name;
    }
}

TEST(ScriptDeathTest, ANativeThatReadsPastItsLastParameterIsFatal)
{
    for (const bool bLinked : {true, false})
    {
        UTestObject* Object = NewObject<UTestObject>();
        UFunction* Function =
            MakeHandlerFunction(bLinked ? TEXT("ShortLinked") : TEXT("ShortUnlinked"), false, bLinked);
        // The record does hold an index, 3, but the function has no property for it. The failure
        // therefore comes from the parameter list and not from the memory.
        FLongHandlerParms Parms{Object, 3, {}};
        EXPECT_DEATH(Object->ProcessEvent(Function, &Parms), "read more arguments than it has") << bLinked;
    }
}

TEST(ScriptTest, VirtualNativesReachTheOverride)
{
    UTestDerived* Object = NewObject<UTestDerived>();
    TestObject_eventHandler_Parms Parms{Object, 5};
    // The function and its thunk belong to the base class. The override is reached because the
    // thunk makes a virtual call on the object.
    Object->ProcessEvent(Find(TEXT("Handler")), &Parms);
    EXPECT_EQ(Object->DerivedHandlerCalls, 1);
    EXPECT_EQ(Object->LastHandlerIndex, 5);
}

TEST(ScriptTest, ByteCodeCallsWithLiteralArguments)
{
    UTestObject* Object = NewObject<UTestObject>();
    SetEventScript(
        [](FScriptBuilder& B)
        {
            B.FinalFunction(Find(TEXT("AddNumbers"))).IntConst(2).FloatConst(0.5f).EndFunctionParms();
            // A second statement: the first call must leave the code just past its end of parameters.
            B.FinalFunction(Find(TEXT("SetFlag"))).IntConst(256).EndFunctionParms();
        });
    Object->OnTestEvent();
    EXPECT_EQ(Object->LastA, 2);
    EXPECT_EQ(Object->LastB, 0.5f);
    // The argument 256 is 0x100, whose low byte is zero. A true flag shows that the whole word is
    // tested, unlike the one-byte read from a record.
    EXPECT_TRUE(Object->bFlag); // any non-zero word is true

    // The flag is true from the first script, so this call has to clear it.
    SetEventScript([](FScriptBuilder& B) { B.FinalFunction(Find(TEXT("SetFlag"))).IntConst(0).EndFunctionParms(); });
    Object->OnTestEvent();
    EXPECT_FALSE(Object->bFlag);
}

TEST(ScriptTest, ByteCodeReferencesAndVariables)
{
    UTestObject* Object = NewObject<UTestObject>();
    UProperty* RecordProperty = UTestObject::StaticClass()->FindPropertyByName(FName(TEXT("Record")));
    UProperty* IntProperty = UTestObject::StaticClass()->FindPropertyByName(FName(TEXT("IntValue")));
    SetEventScript(
        [&](FScriptBuilder& B)
        {
            // A member variable has an address, which is what the reference parameter needs. The
            // native must receive the object's own Record.
            B.FinalFunction(Find(TEXT("ReadRecord"))).InstanceVariable(RecordProperty).EndFunctionParms();
            // Must precede the next call, which reads IntValue back as its argument and so passes
            // 41.
            B.Let().InstanceVariable(IntProperty).IntConst(41);
            B.FinalFunction(Find(TEXT("AddNumbers"))).InstanceVariable(IntProperty).FloatConst(1.0f).EndFunctionParms();
        });
    Object->OnTestEvent();
    EXPECT_EQ(Object->LastRecordAddress, &Object->Record);
    EXPECT_EQ(Object->IntValue, 41);
    EXPECT_EQ(Object->LastA, 41);
}

TEST(ScriptTest, ContextCallsAnotherObject)
{
    UTestObject* Caller = NewObject<UTestObject>();
    UTestObject* Target = NewObject<UTestObject>();
    SetEventScript(
        [&](FScriptBuilder& B)
        {
            // The call between the context and its end runs on Target, although the script belongs
            // to Caller.
            B.Context().ObjectConst(Target).ContextCall();
            B.FinalFunction(Find(TEXT("AddNumbers"))).IntConst(9).FloatConst(0.0f).EndFunctionParms();
            B.EndContext();
            // With no object the enclosed call is skipped and a warning is logged. The value 10
            // must therefore reach neither object: Target keeps 9 and Caller keeps 0.
            B.Context().NoObject().ContextCall();
            B.FinalFunction(Find(TEXT("AddNumbers"))).IntConst(10).FloatConst(0.0f).EndFunctionParms();
            B.EndContext();
        });
    FScopedLogCapture Capture;
    Caller->OnTestEvent();
    EXPECT_EQ(Target->LastA, 9);
    EXPECT_EQ(Caller->LastA, 0);
    EXPECT_TRUE(Capture.Contains(TEXT("Accessed None")));
}

TEST(ScriptDeathTest, AReferenceArgumentWithoutAnAddressIsFatal)
{
    UTestObject* Object = NewObject<UTestObject>();
    // A literal leaves no property address behind, so the reference parameter has nothing to refer
    // to.
    SetEventScript([](FScriptBuilder& B) { B.FinalFunction(Find(TEXT("ReadRecord"))).IntConst(5).EndFunctionParms(); });
    EXPECT_DEATH(Object->OnTestEvent(), "Assertion failed: MostRecentPropertyAddress");
}

TEST(ScriptDeathTest, FindFunctionCheckedReportsTheMissingName)
{
    UTestObject* Object = NewObject<UTestObject>(GetTransientPackage());
    // The pattern may match anywhere in the child's output, so text around it is not checked.
    EXPECT_DEATH(Object->FindFunctionChecked(FName(TEXT("Nope"))), "Failed to find function Nope in TestObject");
}

TEST(DelegateTest, BindsByNameAndBroadcastsThroughProcessEvent)
{
    UTestDerived* Object = NewObject<UTestDerived>();
    FTestSignature Signature;
    Signature.AddDynamic(Object, &UTestObject::Handler);
    // Adding the same object and function again changes nothing, so the broadcast below calls the
    // handler once.
    Signature.AddDynamic(Object, &UTestObject::Handler); // no duplicate
    EXPECT_EQ(Signature.GetInvocationList().Num(), 1);
    EXPECT_EQ(Signature.GetInvocationList()[0].GetFunctionName(), FName(TEXT("Handler")));
    Signature.Broadcast(Object, 12);
    // The binding is kept by name and called through the reflected function, so the override runs
    // although &UTestObject::Handler was given.
    EXPECT_EQ(Object->DerivedHandlerCalls, 1);
    EXPECT_EQ(Object->LastHandlerObject, Object);
    EXPECT_EQ(Object->LastHandlerIndex, 12);
}

TEST(DelegateTest, UnknownFunctionIsNotBound)
{
    UTestObject* Object = NewObject<UTestObject>();
    FTestSignature Signature;
    FScopedLogCapture Capture;
    // Makes the underlying call directly, so that the name can differ from the method pointer. The
    // class prefix is stripped, leaving 'Nope' in the warning.
    Signature.__Internal_AddDynamic(Object, &UTestObject::Handler, STATIC_FUNCTION_FNAME(TEXT("&UTestObject::Nope")));
    EXPECT_TRUE(
        Capture.Contains(TEXT("Unable to bind delegate to 'Nope' (function might not be marked as a UFUNCTION)")));
    EXPECT_FALSE(Signature.IsBound());
}

TEST(DelegateTest, DestroyedTargetsAreSkipped)
{
    UTestObject* Object = NewObject<UTestObject>();
    FTestSignature Signature;
    Signature.AddDynamic(Object, &UTestObject::Handler);
    Object->MarkPendingKill();
    // Object points to freed memory from here on and must not be used again. Only the delegate,
    // which has to notice the loss itself, is asked.
    CollectGarbage();
    Signature.Broadcast(nullptr, 1); // must not touch the freed object
    EXPECT_FALSE(Signature.IsBound());
}
