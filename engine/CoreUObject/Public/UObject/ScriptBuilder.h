// FScriptBuilder assembles byte code (see Script.h), for content that calls reflected functions and for tests.
//
//   FScriptBuilder B;
//   B.FinalFunction(Func).IntConst(3).FloatConst(2.5f).EndFunctionParms();
//   B.Return().Nothing().EndOfScript();
//   Function->Script = B.Get();
#pragma once

#include "Containers/Array.h"
#include "Math/Vector.h"
#include "UObject/NameTypes.h"
#include "UObject/Script.h"

#include <cstring>

// Appends byte code to a single array through chained calls: a public emitter writes its token,
// then any operands, and returns the builder. The order of calls is the order of the code, and
// nothing checks that the pieces form whole expressions. Bytes already written are changed in one
// case, the call on another object, where ContextCall reserves the skip and EndContext fills it
// in.
class UObject;
class UProperty;
class UFunction;

class FScriptBuilder
{
public:
    FScriptBuilder& LocalVariable(UProperty* Property) { return Op(EX_LocalVariable).Pointer(Property); }
    FScriptBuilder& InstanceVariable(UProperty* Property) { return Op(EX_InstanceVariable).Pointer(Property); }
    FScriptBuilder& LocalOutVariable(UProperty* Property) { return Op(EX_LocalOutVariable).Pointer(Property); }
    FScriptBuilder& Nothing() { return Op(EX_Nothing); }
    FScriptBuilder& Let() { return Op(EX_Let); }
    FScriptBuilder& Self() { return Op(EX_Self); }
    FScriptBuilder& IntConst(int32 Value) { return Op(EX_IntConst).Bytes(&Value, sizeof(Value)); }
    FScriptBuilder& FloatConst(float Value) { return Op(EX_FloatConst).Bytes(&Value, sizeof(Value)); }
    FScriptBuilder& ByteConst(uint8 Value) { return Op(EX_ByteConst).Bytes(&Value, sizeof(Value)); }
    // The value is in the token itself, so no operand follows.
    FScriptBuilder& BoolConst(bool bValue) { return Op(bValue ? EX_True : EX_False); }
    FScriptBuilder& NameConst(FName Value) { return Op(EX_NameConst).Bytes(&Value, sizeof(Value)); }
    // Written one component at a time, giving 13 bytes with the token, whatever the layout of
    // FVector.
    FScriptBuilder& VectorConst(const FVector& V) { return Op(EX_VectorConst).Bytes(&V.X, 4).Bytes(&V.Y, 4).Bytes(&V.Z, 4); }
    FScriptBuilder& ObjectConst(UObject* Object) { return Op(EX_ObjectConst).Pointer(Object); }
    FScriptBuilder& NoObject() { return Op(EX_NoObject); }
    // A call; follow it with the arguments and EndFunctionParms.
    FScriptBuilder& FinalFunction(UFunction* Function) { return Op(EX_FinalFunction).Pointer(Function); }
    FScriptBuilder& VirtualFunction(FName FunctionName) { return Op(EX_VirtualFunction).Bytes(&FunctionName, sizeof(FName)); }
    FScriptBuilder& EndFunctionParms() { return Op(EX_EndFunctionParms); }
    // Opens a call on another object: follow with the object expression, then ContextCall(), then the call.
    FScriptBuilder& Context() { return Op(EX_Context); }
    // Marks the end of the object expression; EndContext() after the call fills in its length.
    FScriptBuilder& ContextCall()
    {
        // Remembers where the skip goes. There is one such position, so EndContext must come
        // before the next ContextCall.
        SkipPosition = Code.Num();
        const uint32 Placeholder = 0;
        return Bytes(&Placeholder, sizeof(Placeholder));
    }
    FScriptBuilder& EndContext()
    {
        // The skip counts the bytes after its own field. With EX_Context and an object constant
        // before it, SkipPosition is 10; a final call without arguments takes 10 bytes, so Num is
        // 24 and Skip is 24 - 10 - 4 = 10.
        const uint32 Skip = static_cast<uint32>(Code.Num() - SkipPosition - static_cast<int32>(sizeof(uint32)));
        // The field can lie at any byte offset, hence a copy rather than a write through a uint32
        // pointer.
        std::memcpy(Code.GetData() + SkipPosition, &Skip, sizeof(Skip));
        return *this;
    }
    FScriptBuilder& Return() { return Op(EX_Return); }
    FScriptBuilder& EndOfScript() { return Op(EX_EndOfScript); }

    // Refers to the builder's own array, which later emitters still extend.
    const TArray<uint8>& Get() const { return Code; }

private:
    FScriptBuilder& Op(EExprToken Token) { return Bytes(&Token, 1); }
    // Stores the address itself, not what it points to, so the script is usable only while that
    // object stays there.
    FScriptBuilder& Pointer(const void* Pointer) { return Bytes(&Pointer, sizeof(Pointer)); }
    FScriptBuilder& Bytes(const void* Data, SIZE_T Size)
    {
        const uint8* Source = static_cast<const uint8*>(Data);
        for (SIZE_T I = 0; I < Size; ++I)
        {
            Code.Add(Source[I]);
        }
        return *this;
    }

    TArray<uint8> Code;
    int32 SkipPosition = 0;
};
