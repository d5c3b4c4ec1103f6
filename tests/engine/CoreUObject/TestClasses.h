// A small test-only class family, registered through the deferred lists exactly as compiled-in game classes are:
// a record per class, a struct entry, construction entries, native thunks and reflected functions.
#pragma once

#include "CoreUObject.h"

struct FTestRecord
{
    float A;
    int32 B;
};

class UTestObject : public UObject
{
    DECLARE_CLASS(UTestObject, UObject, CLASS_Intrinsic, CASTCLASS_None, TestModule, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UTestObject(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestObject)
    static void StaticRegisterNativesUTestObject();

    // Reflected members.
    float FloatValue = 1.5f;
    int32 IntValue = 7;
    bool bFlag = false;
    FName NameValue;
    UObject* ObjectRef = nullptr;
    TArray<UObject*> Refs;
    FVector Location;
    FTestRecord Record{};
    UObject* Component = nullptr; // a default subobject
    uint8 Kind = 0;               // an ETestKind

    // Reflected functions.
    float AddNumbers(int32 A, float B);
    void SetFlag(bool bNew);
    UObject* GetSelf() { return this; }
    FVector GetVector() { return FVector(1.0f, 2.0f, 3.0f); }
    void ReadRecord(const FTestRecord& InRecord);
    virtual void Handler(UObject* Other, int32 Index);
    // The script event "OnTestEvent" (no native body); raised by name.
    void OnTestEvent();

    DECLARE_FUNCTION(execAddNumbers);
    DECLARE_FUNCTION(execSetFlag);
    DECLARE_FUNCTION(execGetSelf);
    DECLARE_FUNCTION(execGetVector);
    DECLARE_FUNCTION(execReadRecord);
    DECLARE_FUNCTION(execHandler);

    // What the natives saw.
    int32 LastA = 0;
    float LastB = 0.0f;
    const FTestRecord* LastRecordAddress = nullptr;
    UObject* LastHandlerObject = nullptr;
    int32 LastHandlerIndex = -1;
    int32 HandlerCalls = 0;
};

class UTestDerived : public UTestObject
{
    DECLARE_CLASS(UTestDerived, UTestObject, CLASS_Intrinsic, CASTCLASS_None, TestModule, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UTestDerived(const FObjectInitializer& ObjectInitializer) : UTestObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestDerived)
    static void StaticRegisterNativesUTestDerived() {}

    void Handler(UObject* Other, int32 Index) override;
    int32 DerivedHandlerCalls = 0;
};

// A subobject class, outside the deferred lists.
class UTestComponent : public UObject
{
    DECLARE_CLASS(UTestComponent, UObject, CLASS_Intrinsic, CASTCLASS_None, TestModule, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UTestComponent(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestComponent)
    int32 Value = 3;
};

// Two classes outside the deferred lists, for the order in which accessors are first called.
class UOrderBase : public UObject
{
    DECLARE_CLASS(UOrderBase, UObject, CLASS_Intrinsic, CASTCLASS_None, TestModule, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UOrderBase(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UOrderBase)
};

class UOrderDerived : public UOrderBase
{
    DECLARE_CLASS(UOrderDerived, UOrderBase, CLASS_Intrinsic, CASTCLASS_None, TestModule, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UOrderDerived(const FObjectInitializer& ObjectInitializer) : UOrderBase(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UOrderDerived)
};

struct TestObject_eventAddNumbers_Parms
{
    int32 A;
    float B;
    float ReturnValue;
};
struct TestObject_eventSetFlag_Parms
{
    bool bNew;
};
struct TestObject_eventGetSelf_Parms
{
    UObject* ReturnValue;
};
struct TestObject_eventGetVector_Parms
{
    FVector ReturnValue;
};
struct TestObject_eventReadRecord_Parms
{
    FTestRecord InRecord;
};
struct TestObject_eventHandler_Parms
{
    UObject* Other;
    int32 Index;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FTestSignature, UObject*, Other, int32, Index)

UClass* Z_Construct_UClass_UTestObject();
UClass* Z_Construct_UClass_UTestDerived();
UScriptStruct* Z_Construct_UScriptStruct_FTestRecord();
UEnum* Z_Construct_UEnum_ETestKind();
UFunction* Z_Construct_UFunction_UTestObject_AddNumbers();
UFunction* Z_Construct_UFunction_UTestObject_OnTestEvent();
UPackage* Z_Construct_UPackage_TestModule();

// What static initialisation left in the deferred lists, captured by the test program's main before start-up.
struct FStartupSnapshot
{
    TArray<FFieldCompiledInInfo*> ClassRecords;
    TArray<FPendingStructRegistrant> Structs;
    TArray<UClass* (*)()> Constructions;
    int32 ModuleInitializers = 0;
};
extern FStartupSnapshot GStartupSnapshot;
extern FFieldCompiledInInfo* GTestObjectRecord;
extern FFieldCompiledInInfo* GTestDerivedRecord;
