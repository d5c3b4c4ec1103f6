// The byte codes of the engine's script interpreter. A script is a sequence of expressions; each starts with one
// of these codes, followed by its operands (little-endian, unaligned): properties, functions and objects as
// 8-byte pointers, names as their 4-byte index, numbers in their own size.
#pragma once

#include "HAL/Platform.h"

enum EExprToken : uint8
{
    EX_LocalVariable = 0x00,    // <UProperty*>: a parameter or local of the running function
    EX_InstanceVariable = 0x01, // <UProperty*>: a property of the context object
    EX_LocalOutVariable = 0x02, // <UProperty*>: an out parameter of the running function, by its caller's address
    EX_Return = 0x04,           // <expression>: ends the function; the expression gives the result
    EX_Nothing = 0x0B,          // no value
    EX_Let = 0x0F,              // <variable expression> <value expression>: assigns
    EX_EndFunctionParms = 0x16, // ends the argument list of a call
    EX_Self = 0x17,             // the context object
    EX_Context = 0x19,          // <object expression> <uint32 skip> <call expression>: calls on another object
    EX_VirtualFunction = 0x1B,  // <FName> <arguments...> EX_EndFunctionParms: a call found by name
    EX_FinalFunction = 0x1C,    // <UFunction*> <arguments...> EX_EndFunctionParms: a call of a known function
    EX_IntConst = 0x1D,         // <int32>
    EX_FloatConst = 0x1E,       // <float>
    EX_ObjectConst = 0x20,      // <UObject*>
    EX_NameConst = 0x21,        // <FName>
    EX_VectorConst = 0x23,      // <float X> <float Y> <float Z>
    EX_ByteConst = 0x24,        // <uint8>
    EX_True = 0x27,
    EX_False = 0x28,
    EX_NoObject = 0x2A,         // a null object
    EX_EndOfScript = 0x53,      // the end of a script; never executed
    EX_Max = 0xFF,
};
