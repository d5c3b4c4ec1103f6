/*
 * Compares the reflection data built for UTestObject, UTestDerived, FTestRecord and ETestKind with
 * fixed expectations. A test fetches a class, function, struct or enum object from its accessor or
 * construct function, then reads its child list, maps, flags and sizes. The expected names, order
 * and flag values follow the declarations of those types, so a change to a declaration has to be
 * repeated here. The death tests match the text of the failed check itself, so rewording a check
 * in the engine breaks them too.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

namespace
{
// Follows Children and then each Next link, so the result keeps the list order and leaves out
// anything a super class owns. A struct without children gives an empty array.
TArray<FString> ChildNames(const UStruct* Struct)
{
    TArray<FString> Names;
    for (UField* Field = Struct->Children; Field; Field = Field->Next)
    {
        Names.Add(Field->GetName());
    }
    return Names;
}

// Callers cast the result to a concrete property type without testing it, so the name must exist
// and its kind must match the cast.
UProperty* FindProperty(const UStruct* Struct, const TCHAR* Name)
{
    return Struct->FindPropertyByName(FName(Name));
}

// Reports a bit mask chosen by the test: SetBit puts Value into scratch byte 2 when the bit is set
// and 0 when it is cleared, so the mask found is Value itself.
struct FOddDeterminer : FDetermineBitMaskBase
{
    uint8 Value;
    // Value is initialised before the body runs, because the measurement calls back into SetBit
    // from here. Constructing the object is therefore enough to trigger the mask checks.
    explicit FOddDeterminer(uint8 InValue) : Value(InValue) { DetermineBitfieldOffsetAndMask(*this, 8); }
    void SetBit(void* Scratch, bool bSet) override { static_cast<uint8*>(Scratch)[2] = bSet ? Value : 0; }
};
} // namespace

TEST(ReflectionTest, ChildListPropertiesThenFunctionsThenStructAndEnum)
{
    // Ten properties, then seven functions, then the struct and the enum. The comparison covers
    // order as well as content.
    const TArray<FString> Expected = {
        TEXT("FloatValue"), TEXT("IntValue"),   TEXT("bFlag"),      TEXT("NameValue"),  TEXT("ObjectRef"),
        TEXT("Refs"),       TEXT("Location"),   TEXT("Record"),     TEXT("Component"),  TEXT("Kind"), TEXT("SetFlag"),
        TEXT("ReadRecord"), TEXT("OnTestEvent"), TEXT("Handler"),   TEXT("GetVector"),  TEXT("GetSelf"),
        TEXT("AddNumbers"), TEXT("TestRecord"), TEXT("ETestKind")};
    EXPECT_EQ(ChildNames(UTestObject::StaticClass()), Expected);
    // The derived class holds only its own (none).
    EXPECT_TRUE(ChildNames(UTestDerived::StaticClass()).IsEmpty());
    TArray<FName> MapNames;
    // Only the seven functions are in the map. TestRecord is a child of the class too, yet it must
    // not be found here.
    UTestObject::StaticClass()->FuncMap.GenerateKeyArray(MapNames);
    EXPECT_EQ(MapNames.Num(), 7);
    EXPECT_FALSE(UTestObject::StaticClass()->FuncMap.Contains(FName(TEXT("TestRecord"))));
    EXPECT_EQ(UTestDerived::StaticClass()->FuncMap.Num(), 0);
    // The derived map is empty, so getting the same UFunction from both classes shows that the
    // lookup goes on to the super class.
    EXPECT_EQ(UTestDerived::StaticClass()->FindFunctionByName(FName(TEXT("Handler"))),
              UTestObject::StaticClass()->FindFunctionByName(FName(TEXT("Handler"))));
}

TEST(ReflectionTest, PropertyKindsAddTheirFlags)
{
    const UClass* Class = UTestObject::StaticClass();
    struct FCase
    {
        const TCHAR* Name;
        UClass* Kind;
        uint64 Flags;
    };
    // Flags are compared for equality, so one extra bit fails as surely as a missing one. The
    // array and struct entries lack the 0x1040000000 part that the other kinds carry.
    const FCase Cases[] = {
        {TEXT("FloatValue"), UFloatProperty::StaticClass(), 0x1040000205ull},
        {TEXT("IntValue"), UIntProperty::StaticClass(), 0x1040000201ull},
        {TEXT("bFlag"), UBoolProperty::StaticClass(), 0x1040000205ull},
        {TEXT("NameValue"), UNameProperty::StaticClass(), 0x1040000201ull},
        {TEXT("ObjectRef"), UObjectProperty::StaticClass(), 0x1040000201ull},
        {TEXT("Refs"), UArrayProperty::StaticClass(), 0x201ull},
        {TEXT("Record"), UStructProperty::StaticClass(), 0x1ull},
        {TEXT("Kind"), UByteProperty::StaticClass(), 0x1040000201ull},
    };
    for (const FCase& Case : Cases)
    {
        UProperty* Property = FindProperty(Class, Case.Name);
        // Stops the test on a missing property, before the lines below dereference it.
        ASSERT_NE(Property, nullptr) << TCHAR_TO_UTF8(Case.Name);
        EXPECT_EQ(Property->GetClass(), Case.Kind) << TCHAR_TO_UTF8(Case.Name);
        EXPECT_EQ(Property->PropertyFlags, Case.Flags) << TCHAR_TO_UTF8(Case.Name);
        EXPECT_EQ(Property->GetFlags(), RF_Public | RF_Transient | RF_Native);
    }
    const UArrayProperty* Refs = static_cast<UArrayProperty*>(FindProperty(Class, TEXT("Refs")));
    ASSERT_NE(Refs->Inner, nullptr);
    // The element property takes the array property's name and has that property as its outer, not
    // the class.
    EXPECT_EQ(Refs->Inner->GetName(), TEXT("Refs"));
    EXPECT_EQ(Refs->Inner->GetOuter(), Refs);
    // The element has the 0x1040000000 bits that its array lacks, but not the array's lowest bit,
    // 0x1.
    EXPECT_EQ(Refs->Inner->PropertyFlags, 0x1040000200ull);
    // This is the size of the array object stored in the owner, not of one pointer held by it.
    EXPECT_EQ(Refs->ElementSize, static_cast<int32>(sizeof(TArray<UObject*>)));
    EXPECT_EQ(static_cast<UStructProperty*>(FindProperty(Class, TEXT("Record")))->ElementSize, 8);
    EXPECT_EQ(static_cast<UByteProperty*>(FindProperty(Class, TEXT("Kind")))->Enum, Z_Construct_UEnum_ETestKind());
}

TEST(ReflectionTest, BoolPositionsAndMasks)
{
    const UBoolProperty* Flag = static_cast<UBoolProperty*>(FindProperty(UTestObject::StaticClass(), TEXT("bFlag")));
    EXPECT_EQ(Flag->GetOffset_ForInternal(), STRUCT_OFFSET(UTestObject, bFlag));
    EXPECT_EQ(Flag->ByteMask, 1);
    EXPECT_TRUE(Flag->IsNativeBool());
    EXPECT_EQ(Flag->ElementSize, 1);
    const UFunction* SetFlag = UTestObject::StaticClass()->FindFunctionByName(FName(TEXT("SetFlag")));
    // The cast relies on the bool parameter being the head of the function's child list.
    const UBoolProperty* Param = static_cast<UBoolProperty*>(SetFlag->Children);
    EXPECT_EQ(Param->GetOffset_ForInternal(), 0);
    EXPECT_EQ(Param->ByteMask, 1);
    // The shared scratch block is as large as the largest owner measured so far.
    EXPECT_GE(GetBitfieldScratchSize(), sizeof(UTestObject));
}

TEST(ReflectionDeathTest, DeterminerChecks)
{
    // 3 has two bits set and rounds up to 4, so the equality fails. The pattern is a regular
    // expression, which is why the parentheses are escaped.
    EXPECT_DEATH(FOddDeterminer(3), "Assertion failed: FMath::RoundUpToPowerOfTwo\\(uint32\\(BitMask\\)\\) == uint32\\(BitMask\\)");
    EXPECT_DEATH(FOddDeterminer(0), "Assertion failed: BitMask");
}

TEST(ReflectionTest, FunctionsLinkTheirParameters)
{
    const UFunction* Add = Z_Construct_UFunction_UTestObject_AddNumbers();
    EXPECT_EQ(ChildNames(Add), (TArray<FString>{TEXT("A"), TEXT("B"), TEXT("ReturnValue")}));
    // The return value counts as a parameter: A, B and ReturnValue make 3.
    EXPECT_EQ(Add->NumParms, 3);
    EXPECT_EQ(Add->ParmsSize, sizeof(TestObject_eventAddNumbers_Parms));
    EXPECT_EQ(Add->ReturnValueOffset, STRUCT_OFFSET(TestObject_eventAddNumbers_Parms, ReturnValue));
    EXPECT_EQ(Add->PropertiesSize, static_cast<int32>(sizeof(TestObject_eventAddNumbers_Parms)));
    EXPECT_EQ(Add->RepOffset, 0xFFFF);
    EXPECT_EQ(Add->GetNativeFunc(), static_cast<Native>(&UTestObject::execAddNumbers));
    const UFunction* Event = Z_Construct_UFunction_UTestObject_OnTestEvent();
    EXPECT_EQ(Event->NumParms, 0);
    // An event without a native body gets the byte code interpreter as its function.
    EXPECT_EQ(Event->GetNativeFunc(), static_cast<Native>(&UObject::ProcessInternal));
}

TEST(ReflectionTest, BindingWarnsForAnUnregisteredNative)
{
    FScopedLogCapture Capture;
    // Declared native, but no native is registered under this name. Bind must log a warning and
    // leave the pointer null instead of stopping the process.
    UFunction* Orphan =
        ReflectionBuilder::Function(UTestObject::StaticClass(), TEXT("NotRegistered"), FUNC_Native | FUNC_Final, 0);
    Orphan->Bind();
    EXPECT_TRUE(Capture.Contains(TEXT("Failed to bind native function TestObject.NotRegistered")));
    EXPECT_EQ(Orphan->GetNativeFunc(), nullptr);
}

TEST(ReflectionTest, StructOperationsAndTraits)
{
    UScriptStruct* Struct = Z_Construct_UScriptStruct_FTestRecord();
    EXPECT_EQ(Struct->GetOuter(), UTestObject::StaticClass());
    EXPECT_EQ(Struct->GetStructureSize(), 8);
    // STRUCT_ZeroConstructor is set although the operations object below answers false to
    // HasZeroConstructor, so neither can stand in for the other.
    EXPECT_EQ(Struct->StructFlags,
              STRUCT_Native | STRUCT_IsPlainOldData | STRUCT_NoDestructor | STRUCT_ZeroConstructor);
    EXPECT_EQ(ChildNames(Struct), (TArray<FString>{TEXT("A"), TEXT("B")}));
    UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
    EXPECT_FALSE(Ops->HasNoopConstructor());
    EXPECT_FALSE(Ops->HasZeroConstructor());
    EXPECT_TRUE(Ops->IsPlainOldData());
    EXPECT_FALSE(Ops->HasDestructor());
    EXPECT_FALSE(Ops->HasCopy());
    // Without a copy trait the call returns false and leaves the work to the caller. The null
    // pointers show that neither argument is touched.
    EXPECT_FALSE(Ops->Copy(nullptr, nullptr, 1));
    // Starts with non-zero members, so the zeros checked below must have been written by
    // Construct.
    FTestRecord Record{5.0f, 9};
    Ops->Construct(&Record);
    EXPECT_EQ(Record.A, 0.0f);
    EXPECT_EQ(Record.B, 0);
    // A null destination has to be accepted, so returning is the whole test.
    Ops->Construct(nullptr);
    // The deferred operations object is a separate one that the struct never reads.
    ASSERT_NE(UScriptStruct::FindDeferredCppStructOps(FName(TEXT("TestRecord"))), nullptr);
    EXPECT_NE(UScriptStruct::FindDeferredCppStructOps(FName(TEXT("TestRecord"))), Ops);
}

TEST(ReflectionDeathTest, FalseTraitOperationsAreFatal)
{
    UScriptStruct::ICppStructOps* Ops = Z_Construct_UScriptStruct_FTestRecord()->GetCppStructOps();
    FTestRecord Record{};
    bool bResult = true;
    // Unlike Copy, these operations abort when their trait is absent. Each statement dies in a
    // child process, so the test carries on with the next one.
    EXPECT_DEATH(Ops->Destruct(&Record), "Assertion failed: !\\(TTraits::WithNoDestructor \\|\\| TIsPODType<CPPSTRUCT>::Value\\)");
    EXPECT_DEATH(Ops->Identical(&Record, &Record, 0, bResult),
                 "Assertion failed: \\(TTraits::WithIdentical \\|\\| TTraits::WithIdenticalViaEquality\\)");
    EXPECT_DEATH(Ops->AddStructReferencedObjects(), "Assertion failed: TTraits::WithAddStructReferencedObjects");
    FString Text;
    EXPECT_DEATH(Ops->ExportTextItem(Text, &Record, nullptr, nullptr, 0, nullptr),
                 "Assertion failed: TTraits::WithExportTextItem");
}

TEST(ReflectionTest, EnumerationNamesAndValues)
{
    UEnum* Enum = Z_Construct_UEnum_ETestKind();
    EXPECT_EQ(Enum->GetOuter(), UTestObject::StaticClass());
    EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::Namespaced);
    // The count includes the ETestKind_MAX entry besides First.
    EXPECT_EQ(Enum->NumEnums(), 2);
    EXPECT_EQ(Enum->GetEnumName(0), TEXT("ETestKind::First"));
    EXPECT_EQ(Enum->GetEnumName(1), TEXT("ETestKind::ETestKind_MAX"));
    // Both the short and the qualified spelling are accepted, while GetEnumName returns the
    // qualified one.
    EXPECT_EQ(Enum->FindEnumIndex(TEXT("First")), 0);
    EXPECT_EQ(Enum->FindEnumIndex(TEXT("ETestKind::ETestKind_MAX")), 1);
    EXPECT_EQ(Enum->FindEnumIndex(TEXT("Second")), INDEX_NONE);
    EXPECT_EQ(UEnum::FindEnumByFullName(FName(TEXT("ETestKind::First"))), Enum);
}

TEST(ReflectionTest, FieldIteratorWalksSuperClasses)
{
    int32 Count = 0;
    for (TFieldIterator<UProperty> It(UTestDerived::StaticClass()); It; ++It)
    {
        ++Count;
    }
    // All ten come from UTestObject, since UTestDerived adds none of its own.
    EXPECT_EQ(Count, 10);
    int32 OwnOnly = 0;
    for (TFieldIterator<UProperty> It(UTestDerived::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
    {
        ++OwnOnly;
    }
    EXPECT_EQ(OwnOnly, 0);
}
