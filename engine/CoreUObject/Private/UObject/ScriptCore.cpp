// The script interpreter: frames, the byte-code handlers and calls of reflected functions.
#include "UObject/CoreUObjectLog.h"
#include "UObject/Stack.h"

#include <cstring>

namespace
{
// Frames, out-parameter lists and scratch values live on the native stack: a call allocates nothing.
constexpr int32 MaxOutParms = 32;
// Largest PropertiesSize, in bytes, of a script function. Both places that build a script frame
// check it before they clear the buffer.
constexpr int32 MaxScriptFrameSize = 1024;
// Room for a value in transit: a discarded result, the value of a statement or the right side of
// an assignment.
constexpr int32 MaxScratchValueSize = 256;

// Builds the out-parameter list of Function over the record Parms (one entry per out or by-reference
// parameter, in declaration order); returns its head.
FOutParmRec* BuildOutParms(UFunction* Function, uint8* Parms, FOutParmRec (&Storage)[MaxOutParms])
{
    FOutParmRec* Head = nullptr;
    // Tail points at the link to fill next: first Head itself, then NextOutParm of the last
    // record. The first append therefore needs no special case, and Head stays null when there are
    // no out parameters.
    FOutParmRec** Tail = &Head;
    int32 Count = 0;
    // The walk ends at the first property that is not a parameter, so it relies on parameters
    // standing before locals in PropertyLink.
    for (UProperty* Property = Function->PropertyLink; Property && Property->HasAnyPropertyFlags(CPF_Parm);
         Property = Property->PropertyLinkNext)
    {
        if (Property->HasAnyPropertyFlags(CPF_OutParm))
        {
            checkf(Count < MaxOutParms, TEXT("%s has too many out parameters"), *Function->GetName());
            FOutParmRec& Rec = Storage[Count++];
            Rec.Property = Property;
            // The address lies inside Parms, so a write through the record changes the caller's
            // memory at once. Storage belongs to the caller and must outlive the frame that uses
            // the list.
            Rec.PropAddr = Property->ContainerPtrToValuePtr<uint8>(Parms);
            Rec.NextOutParm = nullptr;
            *Tail = &Rec;
            Tail = &Rec.NextOutParm;
        }
    }
    return Head;
}
} // namespace

// ----------------------------------------------------------------------------------------------------------------
// FFrame

constinit const FRecordArgument FFrame::NoRecordArguments{};

// The cursor starts at the shared NoRecordArguments entry, whose address tells StepFromRecord to
// follow the property chain. Code starts null, so whoever runs a script function must set it
// before the call.
FFrame::FFrame(UObject* InObject, UFunction* InNode, void* InLocals, FFrame* InPreviousFrame,
               UField* InPropertyChainForCompiledIn)
    : Node(InNode), Object(InObject), Locals(static_cast<uint8*>(InLocals)), ArgumentCursor(&NoRecordArguments),
      Code(nullptr), PreviousFrame(InPreviousFrame), PropertyChainForCompiledIn(InPropertyChainForCompiledIn)
{
}

// Fetches the next argument of a native call whose values lie in a record and not in byte code.
// The property comes from the record arguments if a cursor was set, else from the chain, and
// StepExplicitProperty then locates its value.
void FFrame::StepFromRecord(void* const Result)
{
    UProperty* Property;
    if (ArgumentCursor != &NoRecordArguments)
    {
        // The end entry has no property and stays where it is.
        Property = ArgumentCursor->Property;
        // Adds 1 on an entry with a property and 0 on the end entry. Reading too far thus lands on
        // the end entry again and trips the check below instead of running off the array.
        ArgumentCursor += Property != nullptr;
    }
    else
    {
        // The cast is unchecked, so the chain must hold properties for as many steps as the thunk
        // takes.
        Property = static_cast<UProperty*>(PropertyChainForCompiledIn);
        PropertyChainForCompiledIn = Property ? Property->Next : nullptr;
    }
    checkf(Property, TEXT("Native call of %s read more arguments than it has"),
           Node ? *Node->GetName() : TEXT("(none)"));
    StepExplicitProperty(Result, Property);
}

// Publishes the property and the address of its value for the thunk. A value parameter is also
// copied to Result, but an out parameter is not: its reader must use MostRecentPropertyAddress.
void FFrame::StepExplicitProperty(void* const Result, UProperty* Property)
{
    MostRecentProperty = Property;
    if (Property->HasAnyPropertyFlags(CPF_OutParm))
    {
        FOutParmRec* Out = OutParms;
        while (Out && Out->Property != Property)
        {
            Out = Out->NextOutParm;
        }
        // An out parameter missing from the list gives a null address, not an error.
        MostRecentPropertyAddress = Out ? Out->PropAddr : nullptr;
    }
    else
    {
        MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Locals);
        if (Result)
        {
            Property->CopyCompleteValueToScriptVM(Result, MostRecentPropertyAddress);
        }
    }
}

// ----------------------------------------------------------------------------------------------------------------
// Calls

namespace
{
// A call that needs more than the caller's record: out parameters to list, or a script function that runs in a frame
// of its own. Kept apart so the common native call stays small.
[[gnu::noinline]] void ProcessEventWithFrame(UObject* Object, UFunction* Function, uint8* ParmsBytes)
{
    FOutParmRec OutParmStorage[MaxOutParms];
    if (Function->HasAnyFunctionFlags(FUNC_Native))
    {
        // Native: the thunk reads its arguments straight from the caller's record, along the record arguments of
        // a linked function, else along the parameter chain.
        FFrame Frame(Object, Function, ParmsBytes, nullptr,
                     Function->bHasRecordArguments ? nullptr : Function->Children);
        // A linked function got a null chain above, since setting the cursor makes StepFromRecord
        // ignore the chain.
        if (Function->bHasRecordArguments)
        {
            Frame.ArgumentCursor = Function->RecordArguments;
        }
        // The list points into the caller's own record, so what a native function writes to an out
        // parameter needs no copying back.
        Frame.OutParms = BuildOutParms(Function, ParmsBytes, OutParmStorage);
        // MAX_uint16 marks a function without a return value. With an offset of 8 the result goes
        // to ParmsBytes + 8.
        uint8* ReturnValueAddress =
            Function->ReturnValueOffset != MAX_uint16 ? ParmsBytes + Function->ReturnValueOffset : nullptr;
        Function->Invoke(Object, Frame, ReturnValueAddress);
        return;
    }

    // Script: the function runs in a frame of its own size; parameters are copied in and out parameters back.
    checkf(Function->PropertiesSize <= MaxScriptFrameSize, TEXT("The frame of %s is too large"), *Function->GetName());
    alignas(16) uint8 FrameBuffer[MaxScriptFrameSize];
    // Clears only the bytes this function uses. Locals lie in this range too, so they start as
    // zero and not as stack garbage.
    std::memset(FrameBuffer, 0, static_cast<SIZE_T>(Function->PropertiesSize));
    if (ParmsBytes && Function->ParmsSize > 0)
    {
        std::memcpy(FrameBuffer, ParmsBytes, Function->ParmsSize);
    }
    FFrame Frame(Object, Function, FrameBuffer);
    Frame.Code = Function->Script.GetData();
    if (ParmsBytes && Function->HasAnyFunctionFlags(FUNC_HasOutParms))
    {
        Frame.OutParms = BuildOutParms(Function, ParmsBytes, OutParmStorage);
    }
    uint8* ReturnValueAddress =
        Function->ReturnValueOffset != MAX_uint16 ? FrameBuffer + Function->ReturnValueOffset : nullptr;
    // Without byte code the call is skipped, because ProcessInternal reads through Code at once.
    // The result in the frame then stays zero.
    if (Frame.Code)
    {
        Function->Invoke(Object, Frame, ReturnValueAddress);
    }
    if (ParmsBytes)
    {
        for (UProperty* Property = Function->PropertyLink; Property && Property->HasAnyPropertyFlags(CPF_Parm);
             Property = Property->PropertyLinkNext)
        {
            if (Property->HasAnyPropertyFlags(CPF_OutParm) && !Property->HasAnyPropertyFlags(CPF_ConstParm))
            {
                Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<uint8>(ParmsBytes),
                                            Property->ContainerPtrToValuePtr<uint8>(FrameBuffer));
            }
        }
    }
    // This must come last, since the copy above still reads values held in this frame.
    for (UProperty* Property = Function->DestructorLink; Property; Property = Property->DestructorLinkNext)
    {
        Property->DestroyValue(Property->ContainerPtrToValuePtr<uint8>(FrameBuffer));
    }
}
} // namespace

// Calls a function whose arguments are already laid out in the record Parms. The common native
// case runs right here; the rest goes to ProcessEventWithFrame.
void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
    check(Function);
    uint8* ParmsBytes = static_cast<uint8*>(Parms);
    // The masked value equals FUNC_Native only if that bit is set and FUNC_HasOutParms is clear. A
    // script function, or a native one with out parameters, fails the comparison. A native
    // function without record arguments also leaves here, as it needs the parameter chain.
    if ((Function->FunctionFlags & (FUNC_Native | FUNC_HasOutParms)) != FUNC_Native || !Function->bHasRecordArguments)
    {
        ProcessEventWithFrame(this, Function, ParmsBytes);
        return;
    }
    // A native call by value: the thunk reads its arguments along the function's record arguments, straight from
    // the caller's record, and writes its result into the record.
    FFrame Frame(this, Function, ParmsBytes);
    Frame.ArgumentCursor = Function->RecordArguments;
    uint8* ReturnValueAddress =
        Function->ReturnValueOffset != MAX_uint16 ? ParmsBytes + Function->ReturnValueOffset : nullptr;
    Function->Invoke(this, Frame, ReturnValueAddress);
}

// Calls Function from running byte code. Stack is the caller's frame, with Code at the first
// argument expression, and this is the object the function runs on. Arguments are evaluated
// against Stack.Object, which can be a different object.
void UObject::CallFunction(FFrame& Stack, RESULT_DECL, UFunction* Function)
{
    alignas(16) uint8 DiscardedResult[MaxScratchValueSize];
    void* Result = RESULT_PARAM;
    // A function with a return value needs a place to write it even if the caller wants none, so
    // the scratch buffer stands in for the null pointer.
    if (!Result && Function->ReturnValueOffset != MAX_uint16)
    {
        UProperty* ReturnProperty = Function->GetReturnProperty();
        checkf(ReturnProperty->GetSize() <= MaxScratchValueSize, TEXT("The result of %s is too large"),
               *Function->GetName());
        Result = DiscardedResult;
    }

    if (Function->HasAnyFunctionFlags(FUNC_Native))
    {
        // The thunk evaluates the caller's argument expressions itself.
        Function->Invoke(this, Stack, Result);
        return;
    }

    checkf(Function->PropertiesSize <= MaxScriptFrameSize, TEXT("The frame of %s is too large"), *Function->GetName());
    alignas(16) uint8 FrameBuffer[MaxScriptFrameSize];
    std::memset(FrameBuffer, 0, static_cast<SIZE_T>(Function->PropertiesSize));
    // The new frame links back to the caller's, but the arguments below are still read from Stack,
    // whose Code must move past them.
    FFrame NewStack(this, Function, FrameBuffer, &Stack);
    FOutParmRec OutParmStorage[MaxOutParms];
    FOutParmRec** OutTail = &NewStack.OutParms;
    int32 NumOut = 0;
    // Stops when the parameters or the arguments run out. With three value parameters and two
    // arguments, the third keeps the zero from the memset; surplus arguments are caught by the
    // check after the loop.
    for (UProperty* Property = Function->PropertyLink;
         Property && *Stack.Code != EX_EndFunctionParms && Property->HasAnyPropertyFlags(CPF_Parm);
         Property = Property->PropertyLinkNext)
    {
        // The return value has no argument expression, so stepping here would consume the argument
        // of another parameter.
        if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            continue;
        }
        if (Property->HasAnyPropertyFlags(CPF_OutParm))
        {
            // Cleared first, so that an address left by an earlier expression is not taken for
            // this argument. The null result asks the expression for its address without a copy of
            // the value.
            Stack.MostRecentPropertyAddress = nullptr;
            Stack.Step(Stack.Object, nullptr);
            checkf(NumOut < MaxOutParms, TEXT("%s has too many out parameters"), *Function->GetName());
            FOutParmRec& Rec = OutParmStorage[NumOut++];
            Rec.Property = Property;
            // A variable is bound by its own address, so the function writes straight into it. A
            // constant leaves the address null; the parameter then uses its zeroed slot in the new
            // frame, and what is written there goes away with the frame.
            Rec.PropAddr = Stack.MostRecentPropertyAddress ? Stack.MostRecentPropertyAddress
                                                           : Property->ContainerPtrToValuePtr<uint8>(FrameBuffer);
            Rec.NextOutParm = nullptr;
            *OutTail = &Rec;
            OutTail = &Rec.NextOutParm;
        }
        else
        {
            // A value argument is evaluated directly into its slot, without a temporary.
            Stack.Step(Stack.Object, Property->ContainerPtrToValuePtr<uint8>(FrameBuffer));
        }
    }
    checkf(*Stack.Code == EX_EndFunctionParms, TEXT("Call of %s has too many arguments"), *Function->GetName());
    // Steps over the end mark, so that the caller resumes at its next expression.
    ++Stack.Code;
    NewStack.Code = Function->Script.GetData();
    if (NewStack.Code)
    {
        Function->Invoke(this, NewStack, Result);
    }
    // The result is written to Result, outside this frame, so it outlives the values destroyed
    // here.
    for (UProperty* Property = Function->DestructorLink; Property; Property = Property->DestructorLinkNext)
    {
        Property->DestroyValue(Property->ContainerPtrToValuePtr<uint8>(FrameBuffer));
    }
}

// The interpreter loop, and the entry point of functions that are not native. Step runs one whole
// expression with its operands, so Code stands at the start of the next statement on each pass.
void UObject::ProcessInternal(FFrame& Stack, RESULT_DECL)
{
    // Statements run until EX_Return; their values are discarded.
    alignas(16) uint8 Discard[MaxScratchValueSize];
    while (*Stack.Code != EX_Return)
    {
        Stack.Step(Stack.Object, Discard);
    }
    // EX_Return is followed by an expression, evaluated straight into the caller's result.
    // EX_Return, EX_IntConst and four bytes return that integer; a function without a value still
    // needs an expression here, such as EX_Nothing.
    ++Stack.Code;
    Stack.Step(Stack.Object, RESULT_PARAM);
}

// ----------------------------------------------------------------------------------------------------------------
// Byte-code handlers

void UObject::execUndefined(FFrame& Stack, RESULT_DECL)
{
    // Code already stands past the operation byte, so the unknown one is at Code[-1].
    LowLevelFatalError(TEXT("Unknown script code 0x%02X in %s"), Stack.Code[-1],
                       Stack.Node ? *Stack.Node->GetFullName() : TEXT("(no function)"));
}

// The variable handlers publish the property and its address in the frame and copy the value only
// if a result is wanted. execLet and CallFunction pass a null result and rely on the published
// address.
void UObject::execLocalVariable(FFrame& Stack, RESULT_DECL)
{
    UProperty* Property = Stack.ReadProperty();
    Stack.MostRecentProperty = Property;
    Stack.MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(Stack.Locals);
    if (RESULT_PARAM)
    {
        Property->CopyCompleteValueToScriptVM(RESULT_PARAM, Stack.MostRecentPropertyAddress);
    }
}

void UObject::execInstanceVariable(FFrame& Stack, RESULT_DECL)
{
    UProperty* Property = Stack.ReadProperty();
    Stack.MostRecentProperty = Property;
    // The container is this, which inside an EX_Context expression is the object that expression
    // switched to, not the one running the function.
    Stack.MostRecentPropertyAddress = Property->ContainerPtrToValuePtr<uint8>(this);
    if (RESULT_PARAM)
    {
        Property->CopyCompleteValueToScriptVM(RESULT_PARAM, Stack.MostRecentPropertyAddress);
    }
}

// Reads an out parameter through its record and not through the frame's locals. The address
// published is the one CallFunction or BuildOutParms put there, so an assignment to it reaches the
// caller's variable at once.
void UObject::execLocalOutVariable(FFrame& Stack, RESULT_DECL)
{
    UProperty* Property = Stack.ReadProperty();
    FOutParmRec* Out = Stack.OutParms;
    while (Out && Out->Property != Property)
    {
        Out = Out->NextOutParm;
    }
    checkf(Out, TEXT("%s is not an out parameter of the running function"), *Property->GetName());
    Stack.MostRecentProperty = Property;
    Stack.MostRecentPropertyAddress = Out->PropAddr;
    if (RESULT_PARAM)
    {
        Property->CopyCompleteValueToScriptVM(RESULT_PARAM, Out->PropAddr);
    }
}

// Reads no operand and leaves the result buffer and the published address as they were.
void UObject::execNothing(FFrame& Stack, RESULT_DECL) {}

// Assigns in two steps: the target expression yields an address, then the value expression fills a
// scratch buffer that is copied there. The code must hold the two in that order.
void UObject::execLet(FFrame& Stack, RESULT_DECL)
{
    // Both are cleared so that the check below can tell a target that published nothing from a
    // variable read earlier.
    Stack.MostRecentProperty = nullptr;
    Stack.MostRecentPropertyAddress = nullptr;
    Stack.Step(Stack.Object, nullptr);
    // Kept in locals because evaluating the value overwrites both fields of the frame.
    UProperty* Property = Stack.MostRecentProperty;
    uint8* Address = Stack.MostRecentPropertyAddress;
    checkf(Property && Address, TEXT("The target of an assignment is not a variable"));
    checkf(Property->GetSize() <= MaxScratchValueSize, TEXT("Assigned value too large"));
    alignas(16) uint8 Value[MaxScratchValueSize];
    // The value starts as zero, so an expression that writes nothing, such as EX_Nothing, assigns
    // zero.
    std::memset(Value, 0, sizeof(Value));
    Stack.Step(Stack.Object, Value);
    // A bool travels through the interpreter as a whole byte, but its variable may be a single
    // bit. SetPropertyValue changes just that bit and leaves its neighbours in the byte alone.
    if (Property->IsA(UBoolProperty::StaticClass()))
    {
        static_cast<UBoolProperty*>(Property)->SetPropertyValue(Address, Value[0] != 0);
    }
    else
    {
        Property->CopyCompleteValue(Address, Value);
    }
}

void UObject::execSelf(FFrame& Stack, RESULT_DECL)
{
    if (RESULT_PARAM)
    {
        UObject* Self = this;
        std::memcpy(RESULT_PARAM, &Self, sizeof(Self));
    }
    // Self is a value and not a variable. Clearing the address keeps CallFunction from binding an
    // out parameter to whatever variable was read before; the constant handlers below do the same.
    Stack.MostRecentPropertyAddress = nullptr;
}

// Evaluates an expression on another object. The code holds the object expression, a uint32 skip
// count and then the expression to run there.
void UObject::execContext(FFrame& Stack, RESULT_DECL)
{
    UObject* NewContext = nullptr;
    Stack.Step(this, &NewContext);
    // Read before the test, since both branches need Code to stand past the count.
    const uint32 Skip = Stack.Read<uint32>();
    if (NewContext && !NewContext->IsPendingKill())
    {
        Stack.Step(NewContext, RESULT_PARAM);
    }
    else
    {
        UE_LOG(LogScript, Warning, TEXT("Accessed None in %s"), Stack.Node ? *Stack.Node->GetName() : TEXT("script"));
        // The count starts after itself: for an inner expression of 9 bytes it must be 9, which
        // puts Code on the byte behind it. The result is not written.
        Stack.Code += Skip;
    }
}

// Looks the name up on this object for each call, so an override in its class can be found.
void UObject::execVirtualFunction(FFrame& Stack, RESULT_DECL)
{
    const FName FunctionName = Stack.ReadName();
    CallFunction(Stack, RESULT_PARAM, FindFunctionChecked(FunctionName));
}

// The function itself is named in the code, so no lookup takes place and overrides play no part.
// The cast is unchecked: the object read must be a UFunction.
void UObject::execFinalFunction(FFrame& Stack, RESULT_DECL)
{
    UFunction* Function = static_cast<UFunction*>(Stack.ReadObject());
    CallFunction(Stack, RESULT_PARAM, Function);
}

void UObject::execIntConst(FFrame& Stack, RESULT_DECL)
{
    // The operand is read even if no result is wanted, because Code must move past it. The other
    // constant handlers keep this rule.
    const int32 Value = Stack.Read<int32>();
    if (RESULT_PARAM)
    {
        std::memcpy(RESULT_PARAM, &Value, sizeof(Value));
    }
    Stack.MostRecentPropertyAddress = nullptr;
}

void UObject::execFloatConst(FFrame& Stack, RESULT_DECL)
{
    const float Value = Stack.Read<float>();
    if (RESULT_PARAM)
    {
        std::memcpy(RESULT_PARAM, &Value, sizeof(Value));
    }
    Stack.MostRecentPropertyAddress = nullptr;
}

void UObject::execByteConst(FFrame& Stack, RESULT_DECL)
{
    const uint8 Value = Stack.Read<uint8>();
    if (RESULT_PARAM)
    {
        std::memcpy(RESULT_PARAM, &Value, sizeof(Value));
    }
    Stack.MostRecentPropertyAddress = nullptr;
}

void UObject::execNameConst(FFrame& Stack, RESULT_DECL)
{
    const FName Value = Stack.ReadName();
    if (RESULT_PARAM)
    {
        std::memcpy(RESULT_PARAM, &Value, sizeof(Value));
    }
    Stack.MostRecentPropertyAddress = nullptr;
}

// Three floats in the order X, Y, Z, 12 bytes in all. Separate statements fix the order of the
// reads.
void UObject::execVectorConst(FFrame& Stack, RESULT_DECL)
{
    FVector Value;
    Value.X = Stack.Read<float>();
    Value.Y = Stack.Read<float>();
    Value.Z = Stack.Read<float>();
    if (RESULT_PARAM)
    {
        std::memcpy(RESULT_PARAM, &Value, sizeof(Value));
    }
    Stack.MostRecentPropertyAddress = nullptr;
}

void UObject::execObjectConst(FFrame& Stack, RESULT_DECL)
{
    UObject* Value = Stack.ReadObject();
    if (RESULT_PARAM)
    {
        std::memcpy(RESULT_PARAM, &Value, sizeof(Value));
    }
    Stack.MostRecentPropertyAddress = nullptr;
}

void UObject::execNoObject(FFrame& Stack, RESULT_DECL)
{
    if (RESULT_PARAM)
    {
        UObject* Null = nullptr;
        std::memcpy(RESULT_PARAM, &Null, sizeof(Null));
    }
    Stack.MostRecentPropertyAddress = nullptr;
}

// Writes a single byte, the form execLet tests when it assigns to a bool.
void UObject::execTrue(FFrame& Stack, RESULT_DECL)
{
    if (RESULT_PARAM)
    {
        const uint8 Value = 1;
        std::memcpy(RESULT_PARAM, &Value, 1);
    }
    Stack.MostRecentPropertyAddress = nullptr;
}

void UObject::execFalse(FFrame& Stack, RESULT_DECL)
{
    if (RESULT_PARAM)
    {
        const uint8 Value = 0;
        std::memcpy(RESULT_PARAM, &Value, 1);
    }
    Stack.MostRecentPropertyAddress = nullptr;
}

void UObject::execEndFunctionParms(FFrame& Stack, RESULT_DECL)
{
    // Reached only when a call is given fewer arguments than it reads.
    LowLevelFatalError(TEXT("A call in %s has too few arguments"),
                       Stack.Node ? *Stack.Node->GetFullName() : TEXT("(no function)"));
}

// Reached when the interpreter loop passes the last statement without having met EX_Return.
void UObject::execEndOfScript(FFrame& Stack, RESULT_DECL)
{
    LowLevelFatalError(TEXT("Execution beyond the end of the script of %s"),
                       Stack.Node ? *Stack.Node->GetFullName() : TEXT("(no function)"));
}

namespace
{
// Has one entry for each value of a byte, so no operation code can index outside the table.
// Filling it with execUndefined first makes unassigned codes stop with a message. EX_Return gets
// no handler, because ProcessInternal tests for it before it steps.
constexpr std::array<Native, 256> BuildNatives()
{
    std::array<Native, 256> Table{};
    for (Native& Entry : Table)
    {
        Entry = &UObject::execUndefined;
    }
    Table[EX_LocalVariable] = &UObject::execLocalVariable;
    Table[EX_InstanceVariable] = &UObject::execInstanceVariable;
    Table[EX_LocalOutVariable] = &UObject::execLocalOutVariable;
    Table[EX_Nothing] = &UObject::execNothing;
    Table[EX_Let] = &UObject::execLet;
    Table[EX_EndFunctionParms] = &UObject::execEndFunctionParms;
    Table[EX_Self] = &UObject::execSelf;
    Table[EX_Context] = &UObject::execContext;
    Table[EX_VirtualFunction] = &UObject::execVirtualFunction;
    Table[EX_FinalFunction] = &UObject::execFinalFunction;
    Table[EX_IntConst] = &UObject::execIntConst;
    Table[EX_FloatConst] = &UObject::execFloatConst;
    Table[EX_ObjectConst] = &UObject::execObjectConst;
    Table[EX_NameConst] = &UObject::execNameConst;
    Table[EX_VectorConst] = &UObject::execVectorConst;
    Table[EX_ByteConst] = &UObject::execByteConst;
    Table[EX_True] = &UObject::execTrue;
    Table[EX_False] = &UObject::execFalse;
    Table[EX_NoObject] = &UObject::execNoObject;
    Table[EX_EndOfScript] = &UObject::execEndOfScript;
    return Table;
}
} // namespace

// constinit forces the table to be built at compile time, so it is ready for code that runs during
// static initialisation.
constinit std::array<Native, 256> GNatives = BuildNatives();
