/*
 * Provides an actor that records what the engine does to it, an object that runs asset lookups in
 * its constructor, and the hand-written reflection that makes the actor usable by name. Calls
 * through reflection enter an exec thunk, which unpacks the parameters and calls the native
 * method, which appends to the actor's record lists. Static objects at the end queue the class;
 * its construct function later builds the functions and properties on the class object. Tests
 * share the tick log and GFinderTest, which keep their contents until something resets them.
 */
#include "EngineTestClasses.h"

#include "Engine/EngineReflection.h"

// A function-local static, created on first use and shared by every test actor. Nothing here
// clears it, so a test that reads it must allow for entries from earlier ticks.
TArray<int32>& GetTickLog()
{
    static TArray<int32> Log;
    return Log;
}

// ----------------------------------------------------------------------------------------------------------------
// Behaviour

ATestActor::ATestActor(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    // Without this the engine would not register the actor's tick, and Tick would not be called by
    // the world.
    PrimaryActorTick.bCanEverTick = true;
    Sphere = ObjectInitializer.CreateDefaultSubobject<USphereComponent>(this, TEXT("Sphere"));
    Sphere->SphereRadius = 10.0f;
    // The sphere is the root, so it defines where the actor is.
    RootComponent = Sphere;
    Mesh = ObjectInitializer.CreateDefaultSubobject<UStaticMeshComponent>(this, TEXT("Mesh"));
    // Set directly because the components are still being constructed and not yet registered; the
    // mesh then follows the sphere.
    Mesh->AttachParent = Sphere;
}

void ATestActor::BeginPlay()
{
    ++BeginPlayCalls;
    AActor::BeginPlay();
}

// Logs Count, a value the test can set per actor. With actors numbered 1 and 2, a log of 1, 2
// shows that the first ticked before the second.
void ATestActor::Tick(float DeltaSeconds)
{
    AActor::Tick(DeltaSeconds);
    ++TickCalls;
    GetTickLog().Add(Count);
}

// The product is cut towards zero, not rounded: 7 with scale 0.5 records 3, and -7 records -3.
void ATestActor::RecordValue(int32 Value, float Scale)
{
    RecordedValues.Add(static_cast<int32>(static_cast<float>(Value) * Scale));
}

void ATestActor::OnOverlapBegin(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
                                bool bFromSweep, const FHitResult& SweepResult)
{
    BeganOverlaps.Add(OtherActor);
}

void ATestActor::OnOverlapEnd(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex)
{
    EndedOverlaps.Add(OtherActor);
}

// Hits and HitRecords grow together, so the same index in both describes one hit.
void ATestActor::OnHit(AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse, const FHitResult& Hit)
{
    Hits.Add(OtherActor);
    HitRecords.Add(Hit);
    // Destruction comes after recording, so the hit that destroys the actor is still in the lists.
    if (bDestroyOnHit)
    {
        Destroy();
    }
}

// Carries paths in and results out, since the engine calls the constructor below and a test cannot
// pass it arguments.
FFinderTest GFinderTest;

// Unreal's finders may be used just inside an object's constructor, which is why the lookups need
// a class of their own. A null path skips its lookup and leaves the earlier result untouched.
UTestFinderObject::UTestFinderObject(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
    if (GFinderTest.ObjectPath)
    {
        // A plain local and not the usual static, so each construction looks up the path set at
        // that moment instead of repeating the first answer.
        ConstructorHelpers::FObjectFinder<UBlueprint> Finder(GFinderTest.ObjectPath);
        GFinderTest.FoundObject = Finder.Object;
    }
    if (GFinderTest.TexturePath)
    {
        ConstructorHelpers::FObjectFinder<UTexture2D> Finder(GFinderTest.TexturePath);
        GFinderTest.FoundTexture = Finder.Object;
    }
    if (GFinderTest.PawnClassPath)
    {
        ConstructorHelpers::FClassFinder<APawn> Finder(GFinderTest.PawnClassPath);
        GFinderTest.FoundPawnClass = Finder.Class;
    }
}

IMPLEMENT_CLASS_NO_NATIVES(UTestFinderObject)

// ----------------------------------------------------------------------------------------------------------------
// Thunks

void ATestActor::execRecordValue(FFrame& Stack, RESULT_DECL)
{
    // Parameters are taken from the frame one after another, so the reads must follow the order of
    // the signature: Value, then Scale. P_FINISH must come after the last one.
    P_GET_PROPERTY(UIntProperty, Z_Param_Value);
    P_GET_PROPERTY(UFloatProperty, Z_Param_Scale);
    P_FINISH;
    RecordValue(Z_Param_Value, Z_Param_Scale);
}

void ATestActor::execOnOverlapBegin(FFrame& Stack, RESULT_DECL)
{
    P_GET_OBJECT(AActor, Z_Param_OtherActor);
    P_GET_OBJECT(UPrimitiveComponent, Z_Param_OtherComp);
    P_GET_PROPERTY(UIntProperty, Z_Param_OtherBodyIndex);
    P_GET_UBOOL(Z_Param_bFromSweep);
    // Bound by reference, matching the const reference in the signature and the out and reference
    // flags on the reflected property.
    P_GET_STRUCT_REF(FHitResult, Z_Param_Out_SweepResult);
    P_FINISH;
    OnOverlapBegin(Z_Param_OtherActor, Z_Param_OtherComp, Z_Param_OtherBodyIndex, Z_Param_bFromSweep,
                   Z_Param_Out_SweepResult);
}

void ATestActor::execOnOverlapEnd(FFrame& Stack, RESULT_DECL)
{
    P_GET_OBJECT(AActor, Z_Param_OtherActor);
    P_GET_OBJECT(UPrimitiveComponent, Z_Param_OtherComp);
    P_GET_PROPERTY(UIntProperty, Z_Param_OtherBodyIndex);
    P_FINISH;
    OnOverlapEnd(Z_Param_OtherActor, Z_Param_OtherComp, Z_Param_OtherBodyIndex);
}

void ATestActor::execOnHit(FFrame& Stack, RESULT_DECL)
{
    P_GET_OBJECT(AActor, Z_Param_OtherActor);
    P_GET_OBJECT(UPrimitiveComponent, Z_Param_OtherComp);
    // NormalImpulse is passed by value and so is read into a local copy, unlike the hit result
    // below it.
    P_GET_STRUCT(FVector, Z_Param_NormalImpulse);
    P_GET_STRUCT_REF(FHitResult, Z_Param_Out_Hit);
    P_FINISH;
    OnHit(Z_Param_OtherActor, Z_Param_OtherComp, Z_Param_NormalImpulse, Z_Param_Out_Hit);
}

// ----------------------------------------------------------------------------------------------------------------
// Class object and reflection

void ATestActor::StaticRegisterNativesATestActor()
{
    UClass* Class = ATestActor::StaticClass();
    // The name given here has to match the name of the reflected function, because Bind finds the
    // native thunk by it. Renaming one side alone would leave the function without its thunk.
    FNativeFunctionRegistrar::RegisterFunction(Class, "OnHit", static_cast<Native>(&ATestActor::execOnHit));
    FNativeFunctionRegistrar::RegisterFunction(Class, "OnOverlapBegin",
                                               static_cast<Native>(&ATestActor::execOnOverlapBegin));
    FNativeFunctionRegistrar::RegisterFunction(Class, "OnOverlapEnd",
                                               static_cast<Native>(&ATestActor::execOnOverlapEnd));
    FNativeFunctionRegistrar::RegisterFunction(Class, "RecordValue", static_cast<Native>(&ATestActor::execRecordValue));
}

// Creates the class object on the first call and returns the same one afterwards. The registration
// function passed along calls StaticClass() itself, so the static pointer has to be filled before
// that function runs, or the two would call each other without end.
UClass* ATestActor::GetPrivateStaticClass(const TCHAR* Package)
{
    static UClass* PrivateStaticClass = nullptr;
    if (!PrivateStaticClass)
    {
        // Indexing from 1 drops the prefix letter, so the class is registered as TestActor.
        GetPrivateStaticClassBody<ATestActor>(Package, &TEXT("ATestActor")[1], PrivateStaticClass,
                                              &ATestActor::StaticRegisterNativesATestActor);
    }
    return PrivateStaticClass;
}

namespace
{
UPackage* Z_Construct_UPackage_EngineTests()
{
    static UPackage* ReturnPackage = nullptr;
    if (!ReturnPackage)
    {
        // Looks the package up and does not create it. CastChecked stops the program on a null
        // result, so the package has to exist by the time the class is constructed.
        ReturnPackage = CastChecked<UPackage>(
            StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(TEXT("/Script/EngineTests"))));
        ReturnPackage->SetPackageFlags(PKG_CompiledIn);
    }
    return ReturnPackage;
}

// Passed by address to the Mode property, which takes a function returning the enum and not the
// enum itself.
UEnum* GetCollisionEnabledEnum()
{
    return Z_Construct_UEnum_Engine_ECollisionEnabled();
}

// Builds the function once. The class is constructed before ReturnFunction is tested, and that
// order matters: constructing the class calls this function again, and the inner call does the
// building. The outer call then finds ReturnFunction set and returns it, instead of making a
// second function of the same name.
UFunction* Z_Construct_UFunction_ATestActor_RecordValue()
{
    UObject* Outer = Z_Construct_UClass_ATestActor();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TestActor_eventRecordValue_Parms;
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("RecordValue"),
                                                     FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable,
                                                     sizeof(FParms));
        // Parameters are added from last to first, here Scale before Value. Unreal puts a new
        // property at the head of its owner's list, so the list ends up in the order of the
        // signature.
        ReflectionBuilder::FloatProperty(ReturnFunction, TEXT("Scale"), STRUCT_OFFSET(FParms, Scale), CPF_Parm);
        ReflectionBuilder::IntProperty(ReturnFunction, TEXT("Value"), STRUCT_OFFSET(FParms, Value), CPF_Parm);
        ReturnFunction->Bind();
        // Linking works from the properties already added, so it has to follow them.
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}
} // namespace

// Follows the same pattern as RecordValue, with five parameters added in reverse. The offsets come
// from the parameter struct, so its members must keep the types and order of the signature.
UFunction* Z_Construct_UFunction_ATestActor_OnOverlapBegin()
{
    UObject* Outer = Z_Construct_UClass_ATestActor();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TestActor_eventOnOverlapBegin_Parms;
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("OnOverlapBegin"),
                                                     FUNC_Native | FUNC_Protected | FUNC_HasOutParms, sizeof(FParms));
        // The const, out and reference flags together describe a const reference. The function
        // carries FUNC_HasOutParms to go with the out flag.
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("SweepResult"), STRUCT_OFFSET(FParms, SweepResult),
                                          CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm,
                                          &Z_Construct_UScriptStruct_FHitResult);
        // A bool may share its storage with other bits, so this builder takes the size of the
        // enclosing struct as well as the offset.
        EngineReflection::BoolProperty(ReturnFunction, TEXT("bFromSweep"), STRUCT_OFFSET(FParms, bFromSweep),
                                       sizeof(FParms), CPF_Parm);
        ReflectionBuilder::IntProperty(ReturnFunction, TEXT("OtherBodyIndex"), STRUCT_OFFSET(FParms, OtherBodyIndex),
                                       CPF_Parm);
        // The NoRegister accessor supplies the class object without constructing it, so describing
        // a parameter does not pull in the construction of another class.
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherComp"), STRUCT_OFFSET(FParms, OtherComp),
                                          CPF_Parm | CPF_InstancedReference,
                                          &Z_Construct_UClass_UPrimitiveComponent_NoRegister);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherActor"), STRUCT_OFFSET(FParms, OtherActor),
                                          CPF_Parm, &Z_Construct_UClass_AActor_NoRegister);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

// The end event has no sweep data, so it has neither the out-parameter flag nor a struct property.
UFunction* Z_Construct_UFunction_ATestActor_OnOverlapEnd()
{
    UObject* Outer = Z_Construct_UClass_ATestActor();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TestActor_eventOnOverlapEnd_Parms;
        ReturnFunction =
            ReflectionBuilder::Function(Outer, TEXT("OnOverlapEnd"), FUNC_Native | FUNC_Protected, sizeof(FParms));
        ReflectionBuilder::IntProperty(ReturnFunction, TEXT("OtherBodyIndex"), STRUCT_OFFSET(FParms, OtherBodyIndex),
                                       CPF_Parm);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherComp"), STRUCT_OFFSET(FParms, OtherComp),
                                          CPF_Parm | CPF_InstancedReference,
                                          &Z_Construct_UClass_UPrimitiveComponent_NoRegister);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherActor"), STRUCT_OFFSET(FParms, OtherActor),
                                          CPF_Parm, &Z_Construct_UClass_AActor_NoRegister);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATestActor_OnHit()
{
    UObject* Outer = Z_Construct_UClass_ATestActor();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TestActor_eventOnHit_Parms;
        // FUNC_HasOutParms goes with the Hit reference, and FUNC_HasDefaults with the vector
        // passed by value.
        ReturnFunction = ReflectionBuilder::Function(
            Outer, TEXT("OnHit"), FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults, sizeof(FParms));
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("Hit"), STRUCT_OFFSET(FParms, Hit),
                                          CPF_ConstParm | CPF_Parm | CPF_OutParm | CPF_ReferenceParm,
                                          &Z_Construct_UScriptStruct_FHitResult);
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("NormalImpulse"), STRUCT_OFFSET(FParms, NormalImpulse),
                                          CPF_Parm, &Z_Construct_UScriptStruct_FVector);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherComp"), STRUCT_OFFSET(FParms, OtherComp),
                                          CPF_Parm | CPF_InstancedReference,
                                          &Z_Construct_UClass_UPrimitiveComponent_NoRegister);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherActor"), STRUCT_OFFSET(FParms, OtherActor),
                                          CPF_Parm, &Z_Construct_UClass_AActor_NoRegister);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

// Builds the class once, in a fixed order: parent and package, registration, functions,
// properties, linking. The function constructors called on the way call back into this one. They
// find OuterClass already set and return at once, which ends the recursion.
UClass* Z_Construct_UClass_ATestActor()
{
    static UClass* OuterClass = nullptr;
    if (!OuterClass)
    {
        // The parent has to be complete first, because linking this class builds on the parent's
        // properties.
        Z_Construct_UClass_AActor();
        Z_Construct_UPackage_EngineTests();
        OuterClass = ATestActor::StaticClass();
        // A second guard, held on the class object itself: a class already marked as constructed
        // is not given its functions and properties again.
        if (!(OuterClass->ClassFlags & CLASS_Constructed))
        {
            // The functions below are created with this class as their outer, so it must be a
            // registered object before they are built.
            UObjectForceRegistration(OuterClass);
            OuterClass->ClassFlags |= 0x20900080u;
            UFunction* Functions[] = {
                Z_Construct_UFunction_ATestActor_OnHit(), Z_Construct_UFunction_ATestActor_OnOverlapBegin(),
                Z_Construct_UFunction_ATestActor_OnOverlapEnd(), Z_Construct_UFunction_ATestActor_RecordValue()};
            for (UFunction* Function : Functions)
            {
                // Linking puts the function among the class's children. Finding it by name needs
                // the function map as well, which is filled further down.
                OuterClass->LinkChild(Function);
            }
            constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
            constexpr uint64 Component = CPF_Edit | CPF_ExportObject | CPF_EditConst | CPF_InstancedReference;
            // Properties are added in reverse here too, from Mesh back to Speed.
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("Mesh"), STRUCT_OFFSET(ATestActor, Mesh), Component,
                                              &Z_Construct_UClass_UStaticMeshComponent_NoRegister);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("Sphere"), STRUCT_OFFSET(ATestActor, Sphere), Component,
                                              &Z_Construct_UClass_USphereComponent_NoRegister);
            UArrayProperty* Weights = ReflectionBuilder::ArrayProperty(OuterClass, TEXT("Weights"),
                                                                       STRUCT_OFFSET(ATestActor, Weights), Editable);
            // The element property belongs to the array property and not to the class. Its offset
            // is 0 because it is relative to an element, not to the actor.
            ReflectionBuilder::FloatProperty(Weights, TEXT("Weights"), 0, CPF_None);
            EngineReflection::ObjectArrayProperty(OuterClass, TEXT("Points"), STRUCT_OFFSET(ATestActor, Points),
                                                  Editable, &Z_Construct_UClass_ATargetPoint_NoRegister);
            ReflectionBuilder::StructProperty(OuterClass, TEXT("Offset"), STRUCT_OFFSET(ATestActor, Offset), Editable,
                                              &Z_Construct_UScriptStruct_FVector);
            ReflectionBuilder::ClassProperty(OuterClass, TEXT("SpawnClass"), STRUCT_OFFSET(ATestActor, SpawnClass),
                                             Editable, &Z_Construct_UClass_AActor_NoRegister);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("Sound"), STRUCT_OFFSET(ATestActor, Sound), Editable,
                                              &Z_Construct_UClass_USoundCue_NoRegister);
            ReflectionBuilder::NameProperty(OuterClass, TEXT("Tag"), STRUCT_OFFSET(ATestActor, Tag), Editable);
            // Stored as a byte, with the enum attached so that its values have names.
            ReflectionBuilder::ByteProperty(OuterClass, TEXT("Mode"), STRUCT_OFFSET(ATestActor, Mode), Editable,
                                            &GetCollisionEnabledEnum);
            // The enclosing object is the whole actor here, so its size is passed where the
            // function parameters used sizeof(FParms).
            EngineReflection::BoolProperty(OuterClass, TEXT("bFlag"), STRUCT_OFFSET(ATestActor, bFlag),
                                           sizeof(ATestActor), Editable);
            ReflectionBuilder::IntProperty(OuterClass, TEXT("Count"), STRUCT_OFFSET(ATestActor, Count), Editable);
            ReflectionBuilder::FloatProperty(OuterClass, TEXT("Speed"), STRUCT_OFFSET(ATestActor, Speed), Editable);
            for (UFunction* Function : Functions)
            {
                // This is what lets FindFunctionByName and calls by name reach the four functions.
                OuterClass->AddFunctionToFunctionMap(Function);
            }
            // Last, since linking walks the properties and a property added later would be left
            // out.
            OuterClass->StaticLink();
        }
    }
    // Holds on the early path as well: a class object without a class of its own has not been
    // registered.
    check(OuterClass->GetClass());
    return OuterClass;
}

// These two objects run during static initialisation, before the engine can construct classes, so
// they just queue the work. This one queues the class record and the next one its construction.
// EngineClassesTest expects a count of one for each.
static TClassCompiledInDefer<ATestActor> AutoInitializeATestActor(TEXT("ATestActor"), sizeof(ATestActor), 1u);
static FCompiledInDefer Z_CompiledInDefer_UClass_ATestActor(&Z_Construct_UClass_ATestActor, TEXT("ATestActor"));
