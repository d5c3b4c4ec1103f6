// The component events' signatures: their parameter lists match records written like the game's handler records.
#include "EngineTestClasses.h"

#include <gtest/gtest.h>

namespace
{
// One expected row of a signature. ExpectParameters compares the rows with the reflected
// parameters in list order, so they must stand in the order the handler record declares its
// fields.
struct FExpectedParameter
{
    const TCHAR* Name;
    UClass* Kind;
    // Compared after CPF_PlainValueKind is masked off the property's flags, so a bit from that
    // mask must not be listed here, or the row could not match.
    uint64 DeclaredFlags;
    // Taken from the record with STRUCT_OFFSET, so the compiler's own layout, padding included, is
    // the reference.
    int32 Offset;
};

// Walks the signature's PropertyLink chain in step with Expected. The ASSERT lines return from
// this helper alone; the calling test goes on after it.
void ExpectParameters(UFunction* Signature, const TCHAR* SignatureName,
                      std::initializer_list<FExpectedParameter> Expected, SIZE_T RecordSize)
{
    ASSERT_NE(Signature, nullptr);
    EXPECT_EQ(Signature->GetName(), SignatureName);
    EXPECT_EQ(Signature->GetOutermost()->GetName(), TEXT("/Script/Engine"));
    EXPECT_TRUE(Signature->HasAnyFunctionFlags(FUNC_Delegate));
    // The size must include tail padding. With 8-byte pointers the end-overlap record holds 8 + 8
    // + 4 = 20 bytes of fields, but its sizeof, and so the expected size, is 24.
    EXPECT_EQ(Signature->PropertiesSize, static_cast<int32>(RecordSize));
    // The loop below visits just as many properties as Expected has rows, so this count is what
    // catches a signature with extra parameters at its end.
    EXPECT_EQ(Signature->NumParms, static_cast<uint8>(Expected.size()));
    UProperty* Property = Signature->PropertyLink;
    for (const FExpectedParameter& Parameter : Expected)
    {
        // A chain shorter than Expected ends in null; stopping here keeps the next lines from
        // reading through it.
        ASSERT_NE(Property, nullptr) << *FString(Parameter.Name);
        EXPECT_EQ(Property->GetName(), Parameter.Name);
        EXPECT_EQ(Property->GetClass(), Parameter.Kind) << *FString(Parameter.Name);
        // The kind adds its own flags to the declared ones; the declared ones are all there, and nothing else.
        EXPECT_EQ(Property->PropertyFlags & ~CPF_PlainValueKind, Parameter.DeclaredFlags) << *FString(Parameter.Name);
        EXPECT_EQ(Property->GetOffset_ForInternal(), Parameter.Offset) << *FString(Parameter.Name);
        Property = Property->PropertyLinkNext;
    }
}
} // namespace

TEST(EventSignatureTest, HitSignatureMatchesAHitHandlerRecord)
{
    using FRecord = TestActor_eventOnHit_Parms;
    // The rows share the 0x80 bit; OtherComp and Hit carry further bits, so an object or struct
    // parameter cannot take its flags from its kind alone.
    ExpectParameters(
        Z_Construct_UDelegateFunction_Engine_ComponentHitSignature__DelegateSignature(),
        TEXT("ComponentHitSignature__DelegateSignature"),
        {{TEXT("OtherActor"), UObjectProperty::StaticClass(), 0x80, STRUCT_OFFSET(FRecord, OtherActor)},
         {TEXT("OtherComp"), UObjectProperty::StaticClass(), 0x80080, STRUCT_OFFSET(FRecord, OtherComp)},
         {TEXT("NormalImpulse"), UStructProperty::StaticClass(), 0x80, STRUCT_OFFSET(FRecord, NormalImpulse)},
         {TEXT("Hit"), UStructProperty::StaticClass(), 0x8000182, STRUCT_OFFSET(FRecord, Hit)}},
        sizeof(FRecord));
    UFunction* Signature = Z_Construct_UDelegateFunction_Engine_ComponentHitSignature__DelegateSignature();
    // The rows above show only that Hit is some struct property; this pins down which struct. The
    // cast relies on that kind check.
    EXPECT_EQ(static_cast<UStructProperty*>(Signature->FindPropertyByName(FName(TEXT("Hit"))))->Struct,
              Z_Construct_UScriptStruct_FHitResult());
    EXPECT_EQ(static_cast<UStructProperty*>(Signature->FindPropertyByName(FName(TEXT("NormalImpulse"))))->Struct,
              Z_Construct_UScriptStruct_FVector());
    // Likewise, an object property says nothing of its class until PropertyClass is compared.
    EXPECT_EQ(static_cast<UObjectProperty*>(Signature->FindPropertyByName(FName(TEXT("OtherComp"))))->PropertyClass,
              UPrimitiveComponent::StaticClass());
}

TEST(EventSignatureTest, OverlapSignaturesMatchOverlapHandlerRecords)
{
    using FBegin = TestActor_eventOnOverlapBegin_Parms;
    ExpectParameters(
        Z_Construct_UDelegateFunction_Engine_ComponentBeginOverlapSignature__DelegateSignature(),
        TEXT("ComponentBeginOverlapSignature__DelegateSignature"),
        {{TEXT("OtherActor"), UObjectProperty::StaticClass(), 0x80, STRUCT_OFFSET(FBegin, OtherActor)},
         {TEXT("OtherComp"), UObjectProperty::StaticClass(), 0x80080, STRUCT_OFFSET(FBegin, OtherComp)},
         {TEXT("OtherBodyIndex"), UIntProperty::StaticClass(), 0x80, STRUCT_OFFSET(FBegin, OtherBodyIndex)},
         {TEXT("bFromSweep"), UBoolProperty::StaticClass(), 0x80, STRUCT_OFFSET(FBegin, bFromSweep)},
         {TEXT("SweepResult"), UStructProperty::StaticClass(), 0x8000182, STRUCT_OFFSET(FBegin, SweepResult)}},
        sizeof(FBegin));
    using FEnd = TestActor_eventOnOverlapEnd_Parms;
    // The end event has the first three parameters of the begin event and no sweep data.
    ExpectParameters(Z_Construct_UDelegateFunction_Engine_ComponentEndOverlapSignature__DelegateSignature(),
                     TEXT("ComponentEndOverlapSignature__DelegateSignature"),
                     {{TEXT("OtherActor"), UObjectProperty::StaticClass(), 0x80, STRUCT_OFFSET(FEnd, OtherActor)},
                      {TEXT("OtherComp"), UObjectProperty::StaticClass(), 0x80080, STRUCT_OFFSET(FEnd, OtherComp)},
                      {TEXT("OtherBodyIndex"), UIntProperty::StaticClass(), 0x80, STRUCT_OFFSET(FEnd, OtherBodyIndex)}},
                     sizeof(FEnd));
}

TEST(EventSignatureTest, BroadcastRecordsAreTheSignatureRecords)
{
    // The events broadcast a record laid out as the signature says, so a handler's thunk reads it in place.
    EXPECT_EQ(sizeof(FComponentHitSignature::FParms), sizeof(TestActor_eventOnHit_Parms));
    EXPECT_EQ(sizeof(FComponentBeginOverlapSignature::FParms), sizeof(TestActor_eventOnOverlapBegin_Parms));
    // Equal sizes alone could hide a shifted field. SweepResult follows a bool, where alignment
    // padding decides its offset.
    EXPECT_EQ(STRUCT_OFFSET(FComponentBeginOverlapSignature::FParms, SweepResult),
              STRUCT_OFFSET(TestActor_eventOnOverlapBegin_Parms, SweepResult));
    EXPECT_EQ(sizeof(FComponentEndOverlapSignature::FParms), sizeof(TestActor_eventOnOverlapEnd_Parms));
}

// AddDynamic takes the handler's name from the expression, so each handler must be a reflected
// function of that name on the bound object.
TEST(EventSignatureTest, HandlersBoundByNameReceiveBroadcasts)
{
    // Both actors are made with NewObject rather than spawned, so the calls come from the explicit
    // broadcasts and not from a world's collisions.
    ATestActor* Actor = NewObject<ATestActor>();
    ATestActor* Other = NewObject<ATestActor>();
    Actor->Sphere->OnComponentHit.AddDynamic(Actor, &ATestActor::OnHit);
    Actor->Sphere->OnComponentBeginOverlap.AddDynamic(Actor, &ATestActor::OnOverlapBegin);
    Actor->Sphere->OnComponentEndOverlap.AddDynamic(Actor, &ATestActor::OnOverlapEnd);
    Actor->Sphere->OnComponentHit.Broadcast(Other, Other->Sphere, FVector::ZeroVector, FHitResult());
    Actor->Sphere->OnComponentBeginOverlap.Broadcast(Other, Other->Sphere, 0, false, FHitResult());
    Actor->Sphere->OnComponentEndOverlap.Broadcast(Other, Other->Sphere, 0);
    EXPECT_EQ(Actor->Hits.Num(), 1);
    EXPECT_EQ(Actor->BeganOverlaps.Num(), 1);
    EXPECT_EQ(Actor->EndedOverlaps.Num(), 1);
    // The handler must record the actor passed to Broadcast, not the one that owns the sphere.
    EXPECT_EQ(Actor->EndedOverlaps[0], Other);
    // A destroyed actor hears nothing more.
    Actor->Destroy();
    // The binding was never removed by hand, so the count staying at 1 shows that destruction
    // alone silences it.
    Actor->Sphere->OnComponentHit.Broadcast(Other, Other->Sphere, FVector::ZeroVector, FHitResult());
    EXPECT_EQ(Actor->Hits.Num(), 1);
    Other->Destroy();
    // Collection comes last because Actor and its sphere are still read after Destroy.
    CollectGarbage();
}
