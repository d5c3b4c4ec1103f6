// FFrame: the frame of one script call. Call thunks read their arguments from it, either by evaluating the
// caller's byte code (Code set) or from a parameter record (Code null, parameters taken along the function's
// property chain).
#pragma once

#include "Containers/Array.h"
#include "Math/Vector.h"
#include "UObject/Class.h"
#include "UObject/Script.h"
#include "UObject/UnrealType.h"

#include <array>
#include <cstring>
#include <type_traits>

// One out or by-reference parameter of a call, with the address of the caller's value.
struct FOutParmRec
{
    UProperty* Property;
    uint8* PropAddr;
    FOutParmRec* NextOutParm;
};

struct FFrame
{
    FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame = nullptr,
           UField* InPropertyChainForCompiledIn = nullptr);

    // Reads one byte code, advances past it and runs its handler in Context (which evaluates one expression into
    // Result when Result is not null, and leaves the address of a variable in MostRecentPropertyAddress).
    void Step(UObject* Context, RESULT_DECL);
    // Takes a parameter from the parameter record: an out parameter's address from the out-parameter list
    // (nothing copied), any other's place in Locals (its value copied to Result when Result is not null).
    void StepExplicitProperty(void* const Result, UProperty* Property);

    // The next argument of a native call, by byte code or from the parameter chain.
    void StepCompiledIn(void* const Result)
    {
        if (Code)
        {
            Step(Object, Result);
        }
        else
        {
            UProperty* Property = static_cast<UProperty*>(PropertyChainForCompiledIn);
            checkf(Property, TEXT("Native call of %s read more arguments than it has"),
                   Node ? *Node->GetName() : TEXT("(none)"));
            PropertyChainForCompiledIn = Property->Next;
            StepExplicitProperty(Result, Property);
        }
    }
    // The same for an argument read into a local of type T: a number or pointer passed by value is copied straight
    // from the parameter record, without the virtual copy.
    template <typename T>
    void StepCompiledIn(T* const Result)
    {
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            UProperty* Property = static_cast<UProperty*>(PropertyChainForCompiledIn);
            if (!Code && Property && Property->PlainArgumentSize == sizeof(T))
            {
                PropertyChainForCompiledIn = Property->Next;
                MostRecentProperty = Property;
                MostRecentPropertyAddress = Locals + Property->Offset_Internal;
                std::memcpy(Result, MostRecentPropertyAddress, sizeof(T));
                return;
            }
        }
        StepCompiledIn(static_cast<void*>(Result));
    }
    // The next by-reference argument: the caller's own object, never a copy.
    template <typename T>
    T& StepCompiledInRef()
    {
        MostRecentPropertyAddress = nullptr;
        StepCompiledIn(nullptr);
        if (!MostRecentPropertyAddress)
        {
            FDebug::AssertFailed("MostRecentPropertyAddress", __FILE__, __LINE__);
        }
        return *reinterpret_cast<T*>(MostRecentPropertyAddress);
    }

    template <typename T>
    T Read()
    {
        T Value;
        std::memcpy(&Value, Code, sizeof(T));
        Code += sizeof(T);
        return Value;
    }
    UObject* ReadObject() { return Read<UObject*>(); }
    UProperty* ReadProperty() { return Read<UProperty*>(); }
    FName ReadName() { return Read<FName>(); }

    UFunction* Node;
    UObject* Object;
    uint8* Code;
    uint8* Locals;
    UProperty* MostRecentProperty = nullptr;
    uint8* MostRecentPropertyAddress = nullptr;
    FFrame* PreviousFrame;
    FOutParmRec* OutParms = nullptr;
    UField* PropertyChainForCompiledIn;
};

// The byte-code table: the handler of each EExprToken, called on the context object.
extern std::array<Native, 256> GNatives;

// ----------------------------------------------------------------------------------------------------------------
// Argument reading in call thunks. Each macro declares the local that receives one argument, in declaration
// order; P_FINISH passes the end of the argument list.

#define P_GET_PROPERTY(PropertyType, ParamName)                                                                        \
    PropertyType::TCppType ParamName = PropertyType::GetDefaultPropertyValue();                                        \
    Stack.StepCompiledIn(&ParamName);

#define P_GET_UBOOL(ParamName)                                                                                         \
    uint32 ParamName##32 = 0;                                                                                          \
    bool ParamName = false;                                                                                            \
    Stack.StepCompiledIn(&ParamName##32);                                                                              \
    ParamName = ParamName##32 != 0;

#define P_GET_OBJECT(ObjectType, ParamName)                                                                            \
    UObject* ParamName##Object = nullptr;                                                                              \
    Stack.StepCompiledIn(&ParamName##Object);                                                                          \
    ObjectType* ParamName = static_cast<ObjectType*>(ParamName##Object);

#define P_GET_STRUCT(StructType, ParamName)                                                                            \
    StructType ParamName;                                                                                              \
    Stack.StepCompiledIn(&ParamName);

#define P_GET_STRUCT_REF(StructType, ParamName) StructType& ParamName = Stack.StepCompiledInRef<StructType>();

#define P_GET_TARRAY_REF(ElementType, ParamName)                                                                       \
    TArray<ElementType>& ParamName = Stack.StepCompiledInRef<TArray<ElementType>>();

#define P_FINISH Stack.Code += (Stack.Code != nullptr);

#define P_THIS_CAST(ClassType) static_cast<ClassType*>(this)
