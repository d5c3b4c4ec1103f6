/*
 * Binds an object and a function name and calls the function through ProcessEvent. BindUFunction
 * looks the function up once and keeps the pointer, so calls need no search. The multicast form
 * keeps a list of such bindings and compares them by object and function name.
 */
#include "UObject/ScriptDelegates.h"

#include "UObject/Class.h"
#include "UObject/CoreUObjectLog.h"

#include <cwchar>

void FScriptDelegate::BindUFunction(UObject* InObject, FName InFunctionName)
{
    Object = InObject;
    FunctionName = InFunctionName;
    // A null object or an unknown name gives no error here; the name is kept either way.
    Function = InObject ? InObject->FindFunction(InFunctionName) : nullptr;
}

void FScriptDelegate::Unbind()
{
    Object.Reset();
    FunctionName = NAME_None;
    Function = nullptr;
}

void FScriptDelegate::ProcessDelegate(void* Parameters) const
{
    // Without a target or a found function nothing runs, and Parameters stay as they were.
    if (UObject* Target = Object.Get())
    {
        if (Function)
        {
            Target->ProcessEvent(Function, Parameters);
        }
    }
}

bool FMulticastScriptDelegate::IsBound() const
{
    for (const FScriptDelegate& Delegate : InvocationList)
    {
        if (Delegate.IsBound())
        {
            return true;
        }
    }
    return false;
}

bool FMulticastScriptDelegate::Contains(const UObject* InObject, FName InFunctionName) const
{
    for (const FScriptDelegate& Delegate : InvocationList)
    {
        if (Delegate.GetUObject() == InObject && Delegate.GetFunctionName() == InFunctionName)
        {
            return true;
        }
    }
    return false;
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& Delegate)
{
    // Adding the same object and function twice leaves one entry, so the function runs once per
    // broadcast.
    if (!Contains(Delegate))
    {
        InvocationList.Add(Delegate);
    }
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
    InvocationList.RemoveAll([&](const FScriptDelegate& Delegate)
                             { return Delegate.GetUObject() == InObject && Delegate.GetFunctionName() == InFunctionName; });
}

void FMulticastScriptDelegate::RemoveAll(const UObject* InObject)
{
    InvocationList.RemoveAll([&](const FScriptDelegate& Delegate) { return Delegate.GetUObject() == InObject; });
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parameters) const
{
    // A handler may add or remove bindings; walking by index over the live list needs no copy and never reads
    // past its end.
    for (int32 I = 0; I < InvocationList.Num(); ++I)
    {
        // The handlers share one record, so a later one sees what an earlier one wrote to it.
        InvocationList[I].ProcessDelegate(Parameters);
    }
}

FName UE4Delegates_Private::GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName)
{
    const TCHAR* Name = InMacroFunctionName;
    // Each :: moves Name behind it, so the last one wins: AActor::OnHit gives OnHit, and a name
    // without :: stays whole. P[1] is at worst the terminator, since P[0] is not.
    for (const TCHAR* P = InMacroFunctionName; *P; ++P)
    {
        if (P[0] == L':' && P[1] == L':')
        {
            Name = P + 2;
        }
    }
    return FName(Name);
}

void UE4Delegates_Private::ReportUnboundFunction(FName FunctionName)
{
    UE_LOG(LogScript, Error, TEXT("Unable to bind delegate to '%s' (function might not be marked as a UFUNCTION)"),
           FunctionName.GetChars());
}
