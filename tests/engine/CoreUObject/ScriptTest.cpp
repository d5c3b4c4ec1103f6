#include "TestClasses.h"

#include <gtest/gtest.h>

namespace
{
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
    Z_Construct_UFunction_UTestObject_OnTestEvent()->Script = Builder.Get();
}
} // namespace

TEST(ScriptTest, ProcessEventReadsArgumentsInOrderAndWritesTheResult)
{
    UTestObject* Object = NewObject<UTestObject>();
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
    EXPECT_EQ(Object->LastRecordAddress, &Parms.InRecord);
    EXPECT_EQ(Object->Record.B, 3);
}

TEST(ScriptTest, VirtualNativesReachTheOverride)
{
    UTestDerived* Object = NewObject<UTestDerived>();
    TestObject_eventHandler_Parms Parms{Object, 5};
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
    EXPECT_TRUE(Object->bFlag); // any non-zero word is true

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
            B.FinalFunction(Find(TEXT("ReadRecord"))).InstanceVariable(RecordProperty).EndFunctionParms();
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
            B.Context().ObjectConst(Target).ContextCall();
            B.FinalFunction(Find(TEXT("AddNumbers"))).IntConst(9).FloatConst(0.0f).EndFunctionParms();
            B.EndContext();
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
    SetEventScript([](FScriptBuilder& B) { B.FinalFunction(Find(TEXT("ReadRecord"))).IntConst(5).EndFunctionParms(); });
    EXPECT_DEATH(Object->OnTestEvent(), "Assertion failed: MostRecentPropertyAddress");
}

TEST(ScriptDeathTest, FindFunctionCheckedReportsTheMissingName)
{
    UTestObject* Object = NewObject<UTestObject>(GetTransientPackage());
    EXPECT_DEATH(Object->FindFunctionChecked(FName(TEXT("Nope"))), "Failed to find function Nope in TestObject");
}

TEST(DelegateTest, BindsByNameAndBroadcastsThroughProcessEvent)
{
    UTestDerived* Object = NewObject<UTestDerived>();
    FTestSignature Signature;
    Signature.AddDynamic(Object, &UTestObject::Handler);
    Signature.AddDynamic(Object, &UTestObject::Handler); // no duplicate
    EXPECT_EQ(Signature.GetInvocationList().Num(), 1);
    EXPECT_EQ(Signature.GetInvocationList()[0].GetFunctionName(), FName(TEXT("Handler")));
    Signature.Broadcast(Object, 12);
    EXPECT_EQ(Object->DerivedHandlerCalls, 1);
    EXPECT_EQ(Object->LastHandlerObject, Object);
    EXPECT_EQ(Object->LastHandlerIndex, 12);
}

TEST(DelegateTest, UnknownFunctionIsNotBound)
{
    UTestObject* Object = NewObject<UTestObject>();
    FTestSignature Signature;
    FScopedLogCapture Capture;
    Signature.__Internal_AddDynamic(Object, &UTestObject::Handler, STATIC_FUNCTION_FNAME(TEXT("&UTestObject::Nope")));
    EXPECT_TRUE(Capture.Contains(TEXT("Unable to bind delegate to 'Nope' (function might not be marked as a UFUNCTION)")));
    EXPECT_FALSE(Signature.IsBound());
}

TEST(DelegateTest, DestroyedTargetsAreSkipped)
{
    UTestObject* Object = NewObject<UTestObject>();
    FTestSignature Signature;
    Signature.AddDynamic(Object, &UTestObject::Handler);
    Object->MarkPendingKill();
    CollectGarbage();
    Signature.Broadcast(nullptr, 1); // must not touch the freed object
    EXPECT_FALSE(Signature.IsBound());
}
