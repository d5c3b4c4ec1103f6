// FFrame: the frame of one script call. Call thunks read their arguments from it, either by evaluating the
// caller's byte code (Code set) or from a parameter record (Code null): along the called function's record
// arguments (ArgumentCursor) when the frame was made from the function, else along a property chain.
#pragma once

#include "Containers/Array.h"
#include "Math/Vector.h"
#include "UObject/Class.h"
#include "UObject/Script.h"
#include "UObject/UnrealType.h"

#include <array>
#include <cstring>
#include <type_traits>

// The byte-code table: the handler of each EExprToken, called on the context object.
extern std::array<Native, 256> GNatives;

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
    void Step(UObject* Context, RESULT_DECL)
    {
        const uint8 Token = *Code++;
        (Context->*GNatives[Token])(*this, RESULT_PARAM);
    }
    // Takes a parameter from the parameter record: an out parameter's address from the out-parameter list
    // (nothing copied), any other's place in Locals (its value copied to Result when Result is not null).
    void StepExplicitProperty(void* const Result, UProperty* Property);

    // The next argument of a native call, by byte code or from the parameter record.
    void StepCompiledIn(void* const Result)
    {
        if (Code)
        {
            Step(Object, Result);
        }
        else
        {
            StepFromRecord(Result);
        }
    }
    // The same for an argument read into a local of type T: a number or pointer passed by value is copied straight
    // from the parameter record, without the virtual copy. Byte-code frames and frames that walk a property chain
    // point ArgumentCursor at an entry of size 0, so one test sends them, a type that does not match the record and
    // a read past the last parameter the checked way. A small value takes that way by value, so that the thunk's
    // local never needs an address and stays in a register.
    template <typename T>
    void StepCompiledIn(T* const Result)
    {
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            const FRecordArgument* Argument = ArgumentCursor;
            if (Argument->PlainSize == sizeof(T)) [[likely]]
            {
                ArgumentCursor = Argument + 1;
                std::memcpy(Result, Locals + Argument->Offset, sizeof(T));
                return;
            }
            if constexpr (sizeof(T) <= MaxArgumentSizeByValue)
            {
                const T Value = StepCompiledInByValue(*Result);
                std::memcpy(Result, &Value, sizeof(T));
                return;
            }
        }
        StepCompiledIn(static_cast<void*>(Result));
    }
    // The checked way for a small value: Value is the local's current contents (a step may write fewer bytes).
    template <typename T>
    [[gnu::noinline]] T StepCompiledInByValue(T Value)
    {
        StepCompiledIn(static_cast<void*>(&Value));
        return Value;
    }
    static constexpr SIZE_T MaxArgumentSizeByValue = 16;
    // The next argument from the parameter record, along the record arguments or the property chain (fatal past
    // the last parameter).
    void StepFromRecord(void* const Result);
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

    // The members a call thunk reads on every argument come first, the ones a call from a record sets to null
    // together after them.
    UFunction* Node;
    UObject* Object;
    uint8* Locals;
    // The next record argument; NoRecordArguments when the frame has none (byte code or a property chain). A plain
    // read from the record moves only the cursor: it leaves MostRecentProperty and its address as they were.
    const FRecordArgument* ArgumentCursor;
    uint8* Code;
    UProperty* MostRecentProperty = nullptr;
    uint8* MostRecentPropertyAddress = nullptr;
    FFrame* PreviousFrame;
    FOutParmRec* OutParms = nullptr;
    // The rest of the property chain that a frame without record arguments reads its parameters along.
    UField* PropertyChainForCompiledIn;

    static const FRecordArgument NoRecordArguments;
};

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

#define P_FINISH                                                                                                       \
    do                                                                                                                 \
    {                                                                                                                  \
        if (Stack.Code)                                                                                                \
        {                                                                                                              \
            ++Stack.Code;                                                                                              \
        }                                                                                                              \
    } while (false)

#define P_THIS_CAST(ClassType) static_cast<ClassType*>(this)
