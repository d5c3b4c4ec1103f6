// UObject: the base of every reflected object.
#pragma once

#include "Containers/UnrealString.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectGlobals.h"

class UFunction;
class UWorld;
class FObjectInitializer;
class FReferenceCollector;
struct FFrame;

class UObjectBaseUtility : public UObjectBase
{
public:
    bool HasAnyFlags(EObjectFlags Flags) const { return (GetFlags() & Flags) != 0; }
    bool HasAllFlags(EObjectFlags Flags) const { return (GetFlags() & Flags) == Flags; }
    void SetFlags(EObjectFlags Flags) { SetFlagsTo(GetFlags() | Flags); }
    void ClearFlags(EObjectFlags Flags) { SetFlagsTo(GetFlags() & ~Flags); }

    // True when the object's class is SomeBase or derives from it. Inline (defined in UObject/Class.h, with the
    // class's chain of supers it reads): casts call it on every path of a frame.
    inline bool IsA(const UClass* SomeBase) const;
    template <typename T>
    bool IsA() const
    {
        return IsA(T::StaticClass());
    }

    FString GetName() const { return GetFName().ToString(); }
    // "/Script/Trelk.TrelkCharacter", "/Game/Level.Level.Player_0.Camera1P": the outers' names, then this one's.
    FString GetPathName(const UObject* StopOuter = nullptr) const;
    // The class name, a space, then the path name: "Class /Script/Trelk.TrelkCharacter".
    FString GetFullName() const;
    UPackage* GetOutermost() const;
    bool IsIn(const UObject* SomeOuter) const;

    // Destroyed objects are freed by the next garbage collection; references to them in reflected properties of
    // live objects are cleared then.
    void MarkPendingKill();
    bool IsPendingKill() const { return HasAnyFlags(RF_PendingKill); }
    bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }
    void AddToRoot() { SetFlags(RF_RootSet); }
    void RemoveFromRoot() { ClearFlags(RF_RootSet); }
    bool IsRooted() const { return HasAnyFlags(RF_RootSet); }

protected:
    UObjectBaseUtility() = default;
    explicit UObjectBaseUtility(EObjectFlags InFlags) : UObjectBase(InFlags) {}
};

class UObject : public UObjectBaseUtility
{
    DECLARE_CLASS(UObject, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UObject)
    static const TCHAR* StaticConfigName() { return TEXT("Engine"); }

public:
    UObject();
    explicit UObject(const FObjectInitializer& ObjectInitializer);
    explicit UObject(EStaticConstructor, EObjectFlags InFlags);
    ~UObject() override = default;
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UObject)

    // Called after the constructor chain has run and content values were applied.
    virtual void PostInitProperties() {}
    // Called by the garbage collector before the object is freed.
    virtual void BeginDestroy() {}
    // Adds the objects, beyond its outer chain and the objects it references, that may name this one by a kept
    // reference (CPF_KeptReference): the garbage collector clears those references there when it frees this one.
    virtual void GetReferenceHolders(TArray<UObject*>& OutHolders) const {}
    // The world the object is in: by default its outer's.
    virtual UWorld* GetWorld() const;

    // Calls Function on this object with the parameter record Parms (null when the function has no parameters).
    // A native function runs its call thunk; a script function runs its byte code.
    virtual void ProcessEvent(UFunction* Function, void* Parms);
    // The reflected function of that name on this object's class or a super class, or null.
    UFunction* FindFunction(FName InName) const;
    // As FindFunction; a missing function is the fatal error "Failed to find function %s in %s".
    UFunction* FindFunctionChecked(FName InName) const;

    // Calls Function from script: arguments are read from Stack (the caller's frame).
    void CallFunction(FFrame& Stack, RESULT_DECL, UFunction* Function);
    // The script entry of non-native functions: runs the function's byte code in its own frame.
    DECLARE_FUNCTION(ProcessInternal);

    static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector) {}

    // Byte-code handlers (GNatives).
    DECLARE_FUNCTION(execUndefined);
    DECLARE_FUNCTION(execLocalVariable);
    DECLARE_FUNCTION(execInstanceVariable);
    DECLARE_FUNCTION(execLocalOutVariable);
    DECLARE_FUNCTION(execNothing);
    DECLARE_FUNCTION(execLet);
    DECLARE_FUNCTION(execSelf);
    DECLARE_FUNCTION(execContext);
    DECLARE_FUNCTION(execVirtualFunction);
    DECLARE_FUNCTION(execFinalFunction);
    DECLARE_FUNCTION(execIntConst);
    DECLARE_FUNCTION(execFloatConst);
    DECLARE_FUNCTION(execByteConst);
    DECLARE_FUNCTION(execNameConst);
    DECLARE_FUNCTION(execVectorConst);
    DECLARE_FUNCTION(execObjectConst);
    DECLARE_FUNCTION(execNoObject);
    DECLARE_FUNCTION(execTrue);
    DECLARE_FUNCTION(execFalse);
    DECLARE_FUNCTION(execEndFunctionParms);
    DECLARE_FUNCTION(execEndOfScript);
};
