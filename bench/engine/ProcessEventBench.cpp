// A call by name through ProcessEvent with a parameter record, against a direct virtual call of the same method.
#include "CoreUObject.h"

#include <benchmark/benchmark.h>

namespace
{
// Accumulate can be reached by a plain virtual call or through the execAccumulate thunk, which
// ends in the same virtual call. The benchmarks below therefore do the same arithmetic and differ
// in how the arguments and the result travel.
class UBenchObject : public UObject
{
    DECLARE_CLASS(UBenchObject, UObject, CLASS_Intrinsic, CASTCLASS_None, Bench, NO_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UBenchObject(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBenchObject)

    virtual float Accumulate(int32 A, float B)
    {
        Total += static_cast<float>(A) * B;
        return Total;
    }

    // The parameters are read from the frame in turn, so A must be fetched before B, as the
    // callers pass them. P_FINISH closes the parameter list before the call, and the result goes
    // out through RESULT_PARAM, which must point at a float.
    DECLARE_FUNCTION(execAccumulate)
    {
        P_GET_PROPERTY(UIntProperty, Z_Param_A);
        P_GET_PROPERTY(UFloatProperty, Z_Param_B);
        P_FINISH;
        *static_cast<float*>(RESULT_PARAM) = Accumulate(Z_Param_A, Z_Param_B);
    }

    float Total = 0.0f;
};

// The memory block handed to ProcessEvent. The offsets given to the reflected properties are taken
// from this struct, so its fields and those properties must be changed together.
struct BenchObject_eventAccumulate_Parms
{
    int32 A;
    float B;
    float ReturnValue;
};

UClass* UBenchObject::GetPrivateStaticClass(const TCHAR* Package)
{
    static UClass* PrivateStaticClass = nullptr;
    if (!PrivateStaticClass)
    {
        // Indexing the literal at 1 drops the leading U, so the class is registered as
        // BenchObject. The callback registers the thunk under "Accumulate", the same name the
        // UFunction is given below, as the native is found by name.
        GetPrivateStaticClassBody<UBenchObject>(Package, &TEXT("UBenchObject")[1], PrivateStaticClass, [] {
            FNativeFunctionRegistrar::RegisterFunction(UBenchObject::StaticClass(), "Accumulate",
                                                       static_cast<Native>(&UBenchObject::execAccumulate));
        });
    }
    return PrivateStaticClass;
}

// Builds the reflected function by hand on the first call and returns the same one afterwards.
// Bind and StaticLink come after the properties are added, since linking lays out the parameters
// from them.
UFunction* GetAccumulateFunction()
{
    static UFunction* Function = nullptr;
    if (!Function)
    {
        ProcessNewlyLoadedUObjects();
        UClass* Class = UBenchObject::StaticClass();
        Function = ReflectionBuilder::Function(Class, TEXT("Accumulate"), FUNC_Native | FUNC_Public,
                                               sizeof(BenchObject_eventAccumulate_Parms));
        ReflectionBuilder::FloatProperty(Function, TEXT("ReturnValue"),
                                         STRUCT_OFFSET(BenchObject_eventAccumulate_Parms, ReturnValue),
                                         CPF_Parm | CPF_OutParm | CPF_ReturnParm);
        ReflectionBuilder::FloatProperty(Function, TEXT("B"), STRUCT_OFFSET(BenchObject_eventAccumulate_Parms, B),
                                         CPF_Parm);
        ReflectionBuilder::IntProperty(Function, TEXT("A"), STRUCT_OFFSET(BenchObject_eventAccumulate_Parms, A),
                                       CPF_Parm);
        Function->Bind();
        Function->StaticLink();
        Class->AddFunctionToFunctionMap(Function);
    }
    return Function;
}

void BM_DirectVirtualCall(benchmark::State& State)
{
    // Called for its side effect: it processes the newly loaded classes before the first object is
    // made. The returned function is not needed here.
    GetAccumulateFunction();
    UBenchObject* Object = NewObject<UBenchObject>();
    // Hides where the pointer came from, so the compiler cannot work out the object's exact class
    // and turn the virtual call into a direct or inlined one.
    benchmark::DoNotOptimize(Object);
    int32 I = 0;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Object->Accumulate(++I, 0.5f));
    }
}
BENCHMARK(BM_DirectVirtualCall);

void BM_ProcessEventCall(benchmark::State& State)
{
    UFunction* Function = GetAccumulateFunction();
    UBenchObject* Object = NewObject<UBenchObject>();
    int32 I = 0;
    for (auto _ : State)
    {
        // The record is filled anew in each pass, so the cost of preparing it counts as part of
        // the call.
        BenchObject_eventAccumulate_Parms Parms{++I, 0.5f, 0.0f};
        Object->ProcessEvent(Function, &Parms);
        benchmark::DoNotOptimize(Parms.ReturnValue);
    }
}
BENCHMARK(BM_ProcessEventCall);

void BM_ScriptCallByteCode(benchmark::State& State)
{
    UFunction* Function = GetAccumulateFunction();
    UBenchObject* Object = NewObject<UBenchObject>();
    FScriptBuilder Builder;
    // One call expression with the constants 3 and 0.5, so each pass adds 1.5 to Total.
    Builder.FinalFunction(Function).IntConst(3).FloatConst(0.5f).EndFunctionParms().EndOfScript();
    const TArray<uint8> Code = Builder.Get();
    for (auto _ : State)
    {
        // Stepping moves Code forward, so each pass starts with a new frame set to the first byte.
        // Step evaluates the single call expression and writes its value to Result.
        FFrame Frame(Object, nullptr, nullptr);
        Frame.Code = const_cast<uint8*>(Code.GetData());
        float Result = 0.0f;
        Frame.Step(Object, &Result);
        benchmark::DoNotOptimize(Result);
    }
}
BENCHMARK(BM_ScriptCallByteCode);
} // namespace
