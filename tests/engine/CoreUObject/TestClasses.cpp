/*
 * Builds a small class family, its reflection data and its call thunks, and queues them during
 * static initialisation for start-up to process. The registrants near the end mostly hand over
 * function pointers; running a construct function then creates the package data, enum, struct,
 * functions and properties and links them to the class. The construct functions call each other in
 * a circle, since a class needs its functions and each function needs its class as outer, so each
 * one caches its object in a local static. Script calls come in through the exec thunks, which
 * read parameters from the frame and call the plain C++ methods.
 */
#include "TestClasses.h"

// ----------------------------------------------------------------------------------------------------------------
// Behaviour of the test classes

UTestObject::UTestObject(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
    // The subobject has to be made through the initializer while the object is still being
    // constructed. The same name, "Component", is used for the reflected property that points to
    // it.
    Component = ObjectInitializer.CreateDefaultSubobject<UTestComponent>(this, TEXT("Component"));
}

float UTestObject::AddNumbers(int32 A, float B)
{
    // The arguments are kept as received, so a test can tell a wrongly unpacked parameter from a
    // wrong sum. With A = 2 and B = 0.5 the result is 2.5.
    LastA = A;
    LastB = B;
    return static_cast<float>(A) + B;
}

void UTestObject::SetFlag(bool bNew)
{
    bFlag = bNew;
}

// Keeps both the address and a copy. The address shows whether the call handed over the caller's
// own record or a temporary; it is for comparing only, since the record may be gone after the
// call, while the copy stays valid.
void UTestObject::ReadRecord(const FTestRecord& InRecord)
{
    LastRecordAddress = &InRecord;
    Record = InRecord;
}

// The counter separates "not called" from "called with null and -1", which are also the initial
// values of the two recorded arguments.
void UTestObject::Handler(UObject* Other, int32 Index)
{
    ++HandlerCalls;
    LastHandlerObject = Other;
    LastHandlerIndex = Index;
}

void UTestObject::OnTestEvent()
{
    // The event is looked up by name in the function map, so the class must have been constructed
    // first; the checked lookup asserts when the name is absent. The parameter block is null
    // because the event takes no parameters and its reflected size is 0.
    ProcessEvent(FindFunctionChecked(FName(TEXT("OnTestEvent"))), nullptr);
}

void UTestDerived::Handler(UObject* Other, int32 Index)
{
    // One call on a derived object raises both counters by one, because the base version is run as
    // well. A call that wrongly bypassed the override would raise HandlerCalls alone.
    ++DerivedHandlerCalls;
    UTestObject::Handler(Other, Index);
}

// ----------------------------------------------------------------------------------------------------------------
// Call thunks

void UTestObject::execAddNumbers(FFrame& Stack, RESULT_DECL)
{
    // Each read advances the frame, so parameters must be read in declared order: A, then B.
    // Swapping the two lines would give each variable the other's value.
    P_GET_PROPERTY(UIntProperty, Z_Param_A);
    P_GET_PROPERTY(UFloatProperty, Z_Param_B);
    // Steps past the end-of-parameters marker in the script code. It belongs after the last read
    // and before the native call, so the frame is already in place for whatever runs next.
    P_FINISH;
    *static_cast<float*>(RESULT_PARAM) = AddNumbers(Z_Param_A, Z_Param_B);
}

void UTestObject::execSetFlag(FFrame& Stack, RESULT_DECL)
{
    P_GET_UBOOL(Z_Param_bNew);
    P_FINISH;
    SetFlag(Z_Param_bNew);
}

void UTestObject::execGetSelf(FFrame& Stack, RESULT_DECL)
{
    // Even without parameters the script call ends with the marker, so it still has to be
    // consumed.
    P_FINISH;
    *static_cast<UObject**>(RESULT_PARAM) = GetSelf();
}

void UTestObject::execGetVector(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    *static_cast<FVector*>(RESULT_PARAM) = GetVector();
}

void UTestObject::execReadRecord(FFrame& Stack, RESULT_DECL)
{
    // Binds to the caller's storage when the frame supplies an address and to a local temporary
    // otherwise. That is why ReadRecord can see the address of the caller's own record.
    P_GET_STRUCT_REF(FTestRecord, Z_Param_Out_InRecord);
    P_FINISH;
    ReadRecord(Z_Param_Out_InRecord);
}

void UTestObject::execHandler(FFrame& Stack, RESULT_DECL)
{
    P_GET_OBJECT(UObject, Z_Param_Other);
    P_GET_PROPERTY(UIntProperty, Z_Param_Index);
    P_FINISH;
    // A virtual call, so this one thunk also serves UTestDerived, which registers no natives of
    // its own.
    Handler(Z_Param_Other, Z_Param_Index);
}

// ----------------------------------------------------------------------------------------------------------------
// Class objects and native registration

void UTestObject::StaticRegisterNativesUTestObject()
{
    // Binding later finds each thunk by this name in the class's native table, so the name must
    // match the one given to the construct function below, and registration must come before Bind.
    // The cast turns a pointer to a UTestObject member into the common Native type; it may only be
    // called on a UTestObject or a class derived from it.
    FNativeFunctionRegistrar::RegisterFunction(UTestObject::StaticClass(), "AddNumbers",
                                               static_cast<Native>(&UTestObject::execAddNumbers));
    FNativeFunctionRegistrar::RegisterFunction(UTestObject::StaticClass(), "GetSelf",
                                               static_cast<Native>(&UTestObject::execGetSelf));
    FNativeFunctionRegistrar::RegisterFunction(UTestObject::StaticClass(), "GetVector",
                                               static_cast<Native>(&UTestObject::execGetVector));
    FNativeFunctionRegistrar::RegisterFunction(UTestObject::StaticClass(), "Handler",
                                               static_cast<Native>(&UTestObject::execHandler));
    FNativeFunctionRegistrar::RegisterFunction(UTestObject::StaticClass(), "ReadRecord",
                                               static_cast<Native>(&UTestObject::execReadRecord));
    FNativeFunctionRegistrar::RegisterFunction(UTestObject::StaticClass(), "SetFlag",
                                               static_cast<Native>(&UTestObject::execSetFlag));
    // Files the C++ operations for FTestRecord under the reflected name, which has no F prefix.
    // They let code that knows the struct only by name construct and copy it.
    UScriptStruct::DeferCppStructOps(FName(TEXT("TestRecord")), new UScriptStruct::TCppStructOps<FTestRecord>());
}

// Creates the class object on the first call and returns the same one afterwards. The static is
// filled in through the argument rather than by assignment: the native registration callback calls
// StaticClass() itself, so the pointer must be set before that callback runs or the call would
// recurse.
UClass* UTestObject::GetPrivateStaticClass(const TCHAR* Package)
{
    static UClass* PrivateStaticClass = nullptr;
    if (!PrivateStaticClass)
    {
        // Indexing at 1 skips the U prefix, so "UTestObject" is registered as "TestObject".
        GetPrivateStaticClassBody<UTestObject>(Package, &TEXT("UTestObject")[1], PrivateStaticClass,
                                               &UTestObject::StaticRegisterNativesUTestObject);
    }
    return PrivateStaticClass;
}

// Needs its own static pointer, separate from the base class's. Its native callback is empty,
// since the inherited thunks are enough.
UClass* UTestDerived::GetPrivateStaticClass(const TCHAR* Package)
{
    static UClass* PrivateStaticClass = nullptr;
    if (!PrivateStaticClass)
    {
        GetPrivateStaticClassBody<UTestDerived>(Package, &TEXT("UTestDerived")[1], PrivateStaticClass,
                                                &UTestDerived::StaticRegisterNativesUTestDerived);
    }
    return PrivateStaticClass;
}

// No registrant further down names these three, so their class objects appear when an accessor is
// first called, such as when the UTestObject constructor asks for its component.
IMPLEMENT_CLASS_NO_NATIVES(UTestComponent)
IMPLEMENT_CLASS_NO_NATIVES(UOrderBase)
IMPLEMENT_CLASS_NO_NATIVES(UOrderDerived)

// ----------------------------------------------------------------------------------------------------------------
// Reflection data

namespace
{
// Finds where a bool lies by writing it into scratch memory the size of the owner and looking for
// the byte that changed. No UTestObject is constructed there; only the bool itself is placed at
// its offset.
struct DetermineBitMask_UTestObject_bFlag : FDetermineBitMaskBase
{
    DetermineBitMask_UTestObject_bFlag() { DetermineBitfieldOffsetAndMask(*this, sizeof(UTestObject)); }
    void SetBit(void* Scratch, bool Value) override
    {
        ::new (static_cast<uint8*>(Scratch) + STRUCT_OFFSET(UTestObject, bFlag)) bool(Value);
    }
};

// The same probe for the parameter block of SetFlag. The scratch size must be that of the struct
// whose member SetBit writes, or the write could land outside it.
struct DetermineBitMask_TestObject_eventSetFlag_Parms_bNew : FDetermineBitMaskBase
{
    DetermineBitMask_TestObject_eventSetFlag_Parms_bNew()
    {
        DetermineBitfieldOffsetAndMask(*this, sizeof(TestObject_eventSetFlag_Parms));
    }
    void SetBit(void* Scratch, bool Value) override
    {
        ::new (static_cast<uint8*>(Scratch) + STRUCT_OFFSET(TestObject_eventSetFlag_Parms, bNew)) bool(Value);
    }
};

// Given to object properties as a function pointer. It returns the class object without running
// UObject's construct function, so naming the property's class does not start another round of
// construction.
UClass* NoRegisterUObject()
{
    return UObject::StaticClass();
}
// Serves both the Record member and the InRecord parameter. Whichever asks first builds the
// struct; later calls get the cached one.
UScriptStruct* GetTestRecordStruct()
{
    return Z_Construct_UScriptStruct_FTestRecord();
}
UEnum* GetTestKindEnum()
{
    return Z_Construct_UEnum_ETestKind();
}
} // namespace

// Looks the package up and does not create it. The checked cast fails on null, so a class of this
// package must have been registered before the first call.
UPackage* Z_Construct_UPackage_TestModule()
{
    static UPackage* ReturnPackage = nullptr;
    if (!ReturnPackage)
    {
        ReturnPackage = CastChecked<UPackage>(StaticFindObjectFast(UPackage::StaticClass(), nullptr,
                                                                   FName(TEXT("/Script/TestModule")), false, false,
                                                                   RF_NoFlags));
        ReturnPackage->SetPackageFlags(PKG_CompiledIn);
        ReturnPackage->SetGuid(FGuid(0x11111111, 0x22222222, 0, 0));
    }
    return ReturnPackage;
}

// Builds the reflected function once, with offsets taken from the parameter struct, so that
// struct's layout must match the native's signature.
UFunction* Z_Construct_UFunction_UTestObject_AddNumbers()
{
    // Fetching the class comes before the null test on purpose. If this function is called first,
    // constructing the class calls back here and fills ReturnFunction; the test then sees it set
    // and no second function is made.
    UObject* Outer = Z_Construct_UClass_UTestObject();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("AddNumbers"), FUNC_Final | FUNC_Native | FUNC_Public,
                                                     sizeof(TestObject_eventAddNumbers_Parms));
        // Properties are added last to first: ReturnValue, B, A. In a child list that grows at its
        // head, this leaves A in front, which is the order the thunk reads. With 4-byte members
        // the offsets are 8, 4 and 0 in a block of 12 bytes.
        ReflectionBuilder::FloatProperty(ReturnFunction, TEXT("ReturnValue"),
                                         STRUCT_OFFSET(TestObject_eventAddNumbers_Parms, ReturnValue),
                                         CPF_Parm | CPF_OutParm | CPF_ReturnParm);
        ReflectionBuilder::FloatProperty(ReturnFunction, TEXT("B"), STRUCT_OFFSET(TestObject_eventAddNumbers_Parms, B),
                                         CPF_Parm);
        ReflectionBuilder::IntProperty(ReturnFunction, TEXT("A"), STRUCT_OFFSET(TestObject_eventAddNumbers_Parms, A),
                                       CPF_Parm);
        // Bind looks up the registered thunk by function name, and StaticLink then works out the
        // layout from the properties, so both have to wait until the properties exist.
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

static UFunction* Z_Construct_UFunction_UTestObject_GetSelf()
{
    UObject* Outer = Z_Construct_UClass_UTestObject();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("GetSelf"), FUNC_Final | FUNC_Native | FUNC_Public,
                                                     sizeof(TestObject_eventGetSelf_Parms));
        // The return value is the only member of the parameter block, so its offset is 0. Its
        // class is UObject, as in the signature, even though the object returned is a UTestObject.
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("ReturnValue"),
                                          STRUCT_OFFSET(TestObject_eventGetSelf_Parms, ReturnValue),
                                          CPF_Parm | CPF_OutParm | CPF_ReturnParm, &NoRegisterUObject);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

static UFunction* Z_Construct_UFunction_UTestObject_GetVector()
{
    UObject* Outer = Z_Construct_UClass_UTestObject();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("GetVector"),
                                                     FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasDefaults,
                                                     sizeof(TestObject_eventGetVector_Parms));
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("ReturnValue"),
                                          STRUCT_OFFSET(TestObject_eventGetVector_Parms, ReturnValue),
                                          CPF_Parm | CPF_OutParm | CPF_ReturnParm, &Z_Construct_UScriptStruct_FVector);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

static UFunction* Z_Construct_UFunction_UTestObject_Handler()
{
    UObject* Outer = Z_Construct_UClass_UTestObject();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        // Has no FUNC_Final, unlike the other natives, because UTestDerived overrides the method.
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("Handler"), FUNC_Native | FUNC_Public,
                                                     sizeof(TestObject_eventHandler_Parms));
        ReflectionBuilder::IntProperty(ReturnFunction, TEXT("Index"), STRUCT_OFFSET(TestObject_eventHandler_Parms, Index),
                                       CPF_Parm);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("Other"),
                                          STRUCT_OFFSET(TestObject_eventHandler_Parms, Other), CPF_Parm,
                                          &NoRegisterUObject);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_UTestObject_OnTestEvent()
{
    UObject* Outer = Z_Construct_UClass_UTestObject();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        // Without FUNC_Native, Bind does not look for a thunk, and none is registered. The size of
        // 0 agrees with the null parameter block passed by OnTestEvent().
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("OnTestEvent"),
                                                     FUNC_Event | FUNC_Public | FUNC_BlueprintEvent, 0);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

static UFunction* Z_Construct_UFunction_UTestObject_ReadRecord()
{
    UObject* Outer = Z_Construct_UClass_UTestObject();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("ReadRecord"),
                                                     FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms,
                                                     sizeof(TestObject_eventReadRecord_Parms));
        // A const reference still counts as an out parameter here: the out and reference flags
        // make the call pass an address instead of a copy, and the const flag records that the
        // callee does not write to it.
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("InRecord"),
                                          STRUCT_OFFSET(TestObject_eventReadRecord_Parms, InRecord),
                                          CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm,
                                          &GetTestRecordStruct);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

static UFunction* Z_Construct_UFunction_UTestObject_SetFlag()
{
    UObject* Outer = Z_Construct_UClass_UTestObject();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("SetFlag"), FUNC_Final | FUNC_Native | FUNC_Public,
                                                     sizeof(TestObject_eventSetFlag_Parms));
        DetermineBitMask_TestObject_eventSetFlag_Parms_bNew Determiner;
        // A bool property takes a determiner where the others take a plain offset, because its
        // place is described by a byte and a mask within it.
        ReflectionBuilder::BoolProperty(ReturnFunction, TEXT("bNew"), Determiner, CPF_Parm);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UEnum* Z_Construct_UEnum_ETestKind()
{
    UClass* Outer = Z_Construct_UClass_UTestObject();
    static UEnum* ReturnEnum = nullptr;
    if (!ReturnEnum)
    {
        // Creation has two steps: the object is allocated with its name and outer, then the
        // constructor is run in that memory by placement new. Nothing may use the enum between
        // them.
        UObject* Memory = StaticAllocateObject(UEnum::StaticClass(), Outer, FName(TEXT("ETestKind")),
                                               ReflectionBuilder::ReflectedObjectFlags);
        FObjectInitializer Initializer;
        ReturnEnum = ::new (Memory) UEnum(Initializer);
        TArray<FName> Names;
        // Names carry the enum's prefix to match the Namespaced form. Values follow position:
        // First is 0, which is also the default of Kind, and ETestKind_MAX is 1.
        Names.Add(FName(TEXT("ETestKind::First")));
        Names.Add(FName(TEXT("ETestKind::ETestKind_MAX")));
        ReturnEnum->SetEnums(Names, UEnum::ECppForm::Namespaced);
    }
    return ReturnEnum;
}

// Accessor handed to the struct registrant. The struct is not built at static initialisation, only
// when this is called, and the result is then kept.
static UScriptStruct* TestRecordStaticStruct()
{
    static UScriptStruct* Singleton = nullptr;
    if (!Singleton)
    {
        Singleton = GetStaticStruct(&Z_Construct_UScriptStruct_FTestRecord, UTestObject::StaticClass(),
                                    TEXT("TestRecord"), sizeof(FTestRecord), 0x12345678u);
    }
    return Singleton;
}

UScriptStruct* Z_Construct_UScriptStruct_FTestRecord()
{
    UClass* Outer = Z_Construct_UClass_UTestObject();
    static UScriptStruct* ReturnStruct = nullptr;
    if (!ReturnStruct)
    {
        UObject* Memory = StaticAllocateObject(UScriptStruct::StaticClass(), Outer, FName(TEXT("TestRecord")),
                                               ReflectionBuilder::ReflectedObjectFlags);
        FObjectInitializer Initializer;
        // The explicit size and alignment are 0, which leaves both to the C++ operations, so they
        // come from FTestRecord itself. The null argument means there is no parent struct.
        ReturnStruct = ::new (Memory) UScriptStruct(Initializer, nullptr, new UScriptStruct::TCppStructOps<FTestRecord>(),
                                                    STRUCT_Native, 0, 0);
        // The last member is added first, as with function parameters.
        ReflectionBuilder::IntProperty(ReturnStruct, TEXT("B"), STRUCT_OFFSET(FTestRecord, B), CPF_Edit);
        ReflectionBuilder::FloatProperty(ReturnStruct, TEXT("A"), STRUCT_OFFSET(FTestRecord, A), CPF_Edit);
        ReturnStruct->StaticLink();
    }
    return ReturnStruct;
}

// Builds the class in a fixed order: parent and package, registration, children, properties,
// function map, link. Later calls return the cached class.
UClass* Z_Construct_UClass_UTestObject()
{
    static UClass* OuterClass = nullptr;
    if (!OuterClass)
    {
        Z_Construct_UClass_UObject();
        Z_Construct_UPackage_TestModule();
        // Set before any child is built. Each child's construct function calls this one for its
        // outer, finds the pointer non-null and returns at once; with a later assignment the calls
        // would recurse without end.
        OuterClass = UTestObject::StaticClass();
        if (!(OuterClass->ClassFlags & CLASS_Constructed))
        {
            // Registration gives the class object its own class and its place in the package. The
            // children created below use it as their outer, and the check at the end relies on it
            // too.
            UObjectForceRegistration(OuterClass);
            OuterClass->ClassFlags |= 0x20100080u;

            // The enum and the struct are made ahead of the Kind and Record properties that refer
            // to them.
            OuterClass->LinkChild(Z_Construct_UEnum_ETestKind());
            OuterClass->LinkChild(Z_Construct_UScriptStruct_FTestRecord());
            OuterClass->LinkChild(Z_Construct_UFunction_UTestObject_AddNumbers());
            OuterClass->LinkChild(Z_Construct_UFunction_UTestObject_GetSelf());
            OuterClass->LinkChild(Z_Construct_UFunction_UTestObject_GetVector());
            OuterClass->LinkChild(Z_Construct_UFunction_UTestObject_Handler());
            OuterClass->LinkChild(Z_Construct_UFunction_UTestObject_OnTestEvent());
            OuterClass->LinkChild(Z_Construct_UFunction_UTestObject_ReadRecord());
            OuterClass->LinkChild(Z_Construct_UFunction_UTestObject_SetFlag());

            // Members are added in exact reverse of their declaration, from Kind back to
            // FloatValue. The fields that record calls, such as LastA, have no property, so
            // reflection does not see them.
            ReflectionBuilder::ByteProperty(OuterClass, TEXT("Kind"), STRUCT_OFFSET(UTestObject, Kind), CPF_Edit,
                                            &GetTestKindEnum);
            // The flags mark the pointer as an instanced subobject belonging to this object,
            // unlike ObjectRef, which is an ordinary reference.
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("Component"), STRUCT_OFFSET(UTestObject, Component),
                                              CPF_Edit | CPF_ExportObject | CPF_InstancedReference, &NoRegisterUObject);
            ReflectionBuilder::StructProperty(OuterClass, TEXT("Record"), STRUCT_OFFSET(UTestObject, Record), CPF_Edit,
                                              &GetTestRecordStruct);
            ReflectionBuilder::StructProperty(OuterClass, TEXT("Location"), STRUCT_OFFSET(UTestObject, Location),
                                              CPF_Edit, &Z_Construct_UScriptStruct_FVector);
            UArrayProperty* Refs =
                ReflectionBuilder::ArrayProperty(OuterClass, TEXT("Refs"), STRUCT_OFFSET(UTestObject, Refs), CPF_Edit);
            // The element property has the array property as its outer, not the class. Its offset
            // is 0 because it is measured from the start of each element.
            ReflectionBuilder::ObjectProperty(Refs, TEXT("Refs"), 0, CPF_None, &NoRegisterUObject);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("ObjectRef"), STRUCT_OFFSET(UTestObject, ObjectRef),
                                              CPF_Edit, &NoRegisterUObject);
            ReflectionBuilder::NameProperty(OuterClass, TEXT("NameValue"), STRUCT_OFFSET(UTestObject, NameValue),
                                            CPF_Edit);
            DetermineBitMask_UTestObject_bFlag FlagDeterminer;
            ReflectionBuilder::BoolProperty(OuterClass, TEXT("bFlag"), FlagDeterminer, CPF_Edit | CPF_BlueprintVisible);
            ReflectionBuilder::IntProperty(OuterClass, TEXT("IntValue"), STRUCT_OFFSET(UTestObject, IntValue), CPF_Edit);
            ReflectionBuilder::FloatProperty(OuterClass, TEXT("FloatValue"), STRUCT_OFFSET(UTestObject, FloatValue),
                                             CPF_Edit | CPF_BlueprintVisible);

            // The map is what lookup by name uses, separately from the child list, so a function
            // needs both entries. These calls return the functions already cached above.
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_UTestObject_AddNumbers());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_UTestObject_GetSelf());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_UTestObject_GetVector());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_UTestObject_Handler());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_UTestObject_OnTestEvent());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_UTestObject_ReadRecord());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_UTestObject_SetFlag());
            // Comes last because linking walks the finished property list; a property added
            // afterwards would be left out of the computed layout.
            OuterClass->StaticLink();
        }
    }
    check(OuterClass->GetClass());
    return OuterClass;
}

// Constructs its parent first, so linking can build on the parent's finished layout. It adds no
// functions or properties of its own: Handler is found through the parent class, and
// DerivedHandlerCalls is not reflected.
UClass* Z_Construct_UClass_UTestDerived()
{
    static UClass* OuterClass = nullptr;
    if (!OuterClass)
    {
        Z_Construct_UClass_UTestObject();
        Z_Construct_UPackage_TestModule();
        OuterClass = UTestDerived::StaticClass();
        if (!(OuterClass->ClassFlags & CLASS_Constructed))
        {
            UObjectForceRegistration(OuterClass);
            OuterClass->ClassFlags |= 0x20100080u;
            OuterClass->StaticLink();
        }
    }
    check(OuterClass->GetClass());
    return OuterClass;
}

// ----------------------------------------------------------------------------------------------------------------
// Static registration, in the order the game's generated code uses: records, the struct, then constructions.

static TClassCompiledInDefer<UTestObject> AutoInitializeUTestObject(TEXT("UTestObject"), sizeof(UTestObject), 1u);
// Statics within one source file are initialised from top to bottom, so the position of these
// lines fixes the order of the queues. Moving one changes what the start-up snapshot holds.
static FCompiledInDeferStruct Z_CompiledInDeferStruct_UScriptStruct_FTestRecord(&TestRecordStaticStruct,
                                                                                TEXT("/Script/TestModule"));
static TClassCompiledInDefer<UTestDerived> AutoInitializeUTestDerived(TEXT("UTestDerived"), sizeof(UTestDerived), 2u);
// Queues the function's address only; the class is constructed when start-up works through the
// list.
static FCompiledInDefer Z_CompiledInDefer_UClass_UTestObject(&Z_Construct_UClass_UTestObject, TEXT("UTestObject"));
static FCompiledInDefer Z_CompiledInDefer_UClass_UTestDerived(&Z_Construct_UClass_UTestDerived, TEXT("UTestDerived"));

static FStaticallyLinkedModuleRegistrant<FDefaultGameModuleImpl> ModuleRegistrantTestModule("TestModule");

namespace
{
// A registrant whose initialiser gives no module object.
class FFailingModuleRegistrant
{
public:
    FFailingModuleRegistrant()
    {
        // Only the registration happens here. The lambda runs when the module is asked for, and it
        // captures nothing, so it stays valid after this constructor returns.
        FModuleManager::Get().RegisterStaticallyLinkedModule(
            FName("FailingModule"), FInitializeStaticallyLinkedModule::CreateLambda([]() -> IModuleInterface* { return nullptr; }));
    }
};
// Defining this object is what runs the constructor before main, in time for the snapshot's count
// of module initialisers.
FFailingModuleRegistrant FailingModuleRegistrant;
} // namespace

// The registrants have internal linkage, so other test sources reach them through these pointers,
// whose type matches the entries of the class record list and allows a direct comparison.
FFieldCompiledInInfo* GTestObjectRecord = &AutoInitializeUTestObject;
FFieldCompiledInInfo* GTestDerivedRecord = &AutoInitializeUTestDerived;
