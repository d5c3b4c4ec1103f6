// Dynamic delegates: bindings to reflected functions by name, called through ProcessEvent with a parameter record.
//
//   DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentHitSignature, AActor*, OtherActor, ...);
//   Sphere->OnComponentHit.AddDynamic(this, &AMyActor::OnHit);   // binds the reflected function "OnHit"
//   OnComponentHit.Broadcast(Actor, Component, Impulse, Hit);
#pragma once

#include "Containers/Array.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

// One binding: an object and the name of a reflected function of its class. The function is found when the
// binding is made, so calling it costs no name look-up.
class FScriptDelegate
{
public:
    void BindUFunction(UObject* InObject, FName InFunctionName);
    // Object is weak, so this can turn false without any call on the delegate, when the bound
    // object goes away. Function is tested as well because a delegate that was never bound has a
    // null one.
    bool IsBound() const { return Object.IsValid() && Function != nullptr; }
    // Can be null for a delegate that was bound earlier, since the object may have gone since;
    // test the result before using it.
    UObject* GetUObject() const { return Object.Get(); }
    FName GetFunctionName() const { return FunctionName; }
    void Unbind();
    // Calls the function on the object with the parameter record; does nothing once the object is gone.
    void ProcessDelegate(void* Parameters) const;
    // The object and the name make up the identity of a binding; the cached Function takes no
    // part. "OnHit" and "OnOverlap" on one object are two bindings, and so is "OnHit" on two
    // objects.
    bool operator==(const FScriptDelegate& Other) const
    {
        return Object == Other.Object && FunctionName == Other.FunctionName;
    }

private:
    // A weak reference, so a binding does not keep its object alive.
    FWeakObjectPtr Object;
    FName FunctionName;
    // The result of the look-up made at binding time. It is a plain pointer that does not follow
    // the object's life, which is why IsBound asks Object too.
    UFunction* Function = nullptr;
};

// Holds the part of a multicast delegate that does not depend on the signature. Parameter records
// pass through it as void*, so the class that declares Broadcast is responsible for a record whose
// layout fits the bound functions.
class FMulticastScriptDelegate
{
public:
    bool IsBound() const;
    // Compares with FScriptDelegate's operator==, so a delegate built separately for the same
    // object and name counts as contained.
    bool Contains(const FScriptDelegate& Delegate) const { return InvocationList.Contains(Delegate); }
    bool Contains(const UObject* InObject, FName InFunctionName) const;
    // Adds the binding unless an equal one is there.
    void AddUnique(const FScriptDelegate& Delegate);
    void Remove(const UObject* InObject, FName InFunctionName);
    void RemoveAll(const UObject* InObject);
    // Drops the bindings of all objects, not just the caller's. An object that wants to withdraw
    // only its own uses Remove or RemoveAll.
    void Clear() { InvocationList.Empty(); }
    // Calls every binding in the order they were added, each with the same parameter record.
    void ProcessMulticastDelegate(void* Parameters) const;
    // The live list, not a copy: adding or removing a binding changes it under the reader. Entries
    // can refer to objects that are already gone.
    const TArray<FScriptDelegate>& GetInvocationList() const { return InvocationList; }

protected:
    // The order of the entries is the order of the calls in a broadcast. Public additions go
    // through AddUnique, so an object and name pair is not entered twice.
    TArray<FScriptDelegate> InvocationList;
};

namespace UE4Delegates_Private
{
// The function name in a binding text such as "&ATrelkProjectile::OnHit": the text after the last "::".
FName GetTrimmedMemberFunctionName(const TCHAR* InMacroFunctionName);
// Reports "Unable to bind delegate to '%s' (function might not be marked as a UFUNCTION)".
void ReportUnboundFunction(FName FunctionName);
} // namespace UE4Delegates_Private

// Adds compile-time checking to the untyped list and no data of its own. std::type_identity_t
// keeps UserClass from being deduced from the method pointer, so the object alone decides it and a
// method inherited from a base class converts to fit. The method must return void, be non-const
// and take exactly ParamTypes.
template <typename... ParamTypes>
class TBaseDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
    // Binds the reflected function named InFunctionName (the member-function pointer only checks the signature
    // at compile time). Nothing is bound when the object's class has no reflected function of that name.
    template <class UserClass>
    void __Internal_AddDynamic(UserClass* InUserObject, std::type_identity_t<void (UserClass::*)(ParamTypes...)> InMethodPtr,
                               FName InFunctionName)
    {
        // The null test comes first so that FindFunction is not called on a null object. The
        // compiler has only proved that a C++ method exists; whether it is reflected under that
        // name is known only at run time.
        if (!InUserObject || !InUserObject->FindFunction(InFunctionName))
        {
            // The list stays as it was and the caller gets no result back; IsAlreadyBound tells
            // whether the binding was made.
            UE4Delegates_Private::ReportUnboundFunction(InFunctionName);
            return;
        }
        FScriptDelegate NewDelegate;
        NewDelegate.BindUFunction(InUserObject, InFunctionName);
        // Binding the same function of the same object again leaves one entry, so a broadcast
        // still calls it once.
        AddUnique(NewDelegate);
    }
    // InMethodPtr is not used at run time; the object and the name select the entry. As the name
    // carries no class, a method named through a base class removes the binding made through the
    // derived one.
    template <class UserClass>
    void __Internal_RemoveDynamic(UserClass* InUserObject, std::type_identity_t<void (UserClass::*)(ParamTypes...)> InMethodPtr,
                                  FName InFunctionName)
    {
        Remove(InUserObject, InFunctionName);
    }
    // Has the same signature check as adding, then looks for the object and name pair without
    // changing the list.
    template <class UserClass>
    bool __Internal_IsAlreadyBound(UserClass* InUserObject, std::type_identity_t<void (UserClass::*)(ParamTypes...)> InMethodPtr,
                                   FName InFunctionName) const
    {
        return Contains(InUserObject, InFunctionName);
    }
};

// Reduces the text to the bare function name. The class written before "::" is lost, so the
// look-up depends on the class of the object passed in, not on the class named in the macro
// argument.
#define STATIC_FUNCTION_FNAME(Text) UE4Delegates_Private::GetTrimmedMemberFunctionName(Text)
// FuncName is used twice: as an expression for the signature check and as text for the name. It
// must therefore be written out in place as &Class::Function; a variable holding the method
// pointer would put the variable's own name in the text.
#define AddDynamic(UserObject, FuncName) __Internal_AddDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
// Builds the name the same way as AddDynamic, so passing the same two arguments finds the same
// entry.
#define RemoveDynamic(UserObject, FuncName)                                                                            \
    __Internal_RemoveDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
// Not needed as a guard before AddDynamic, which already ignores a repeated binding.
#define IsAlreadyBound(UserObject, FuncName)                                                                           \
    __Internal_IsAlreadyBound(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))

// The parameter record of a broadcast holds each parameter by value, in declaration order, as the parameter
// record of a reflected function does.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(Name, T1, P1, T2, P2)                                           \
    class Name : public TBaseDynamicMulticastDelegate<T1, T2>                                                          \
    {                                                                                                                  \
    public:                                                                                                            \
        struct FParms                                                                                                  \
        {                                                                                                              \
            std::remove_cvref_t<T1> P1;                                                                                \
            std::remove_cvref_t<T2> P2;                                                                                \
        };                                                                                                             \
        void Broadcast(T1 In##P1, T2 In##P2) const                                                                     \
        {                                                                                                              \
            FParms Parms{In##P1, In##P2};                                                                              \
            ProcessMulticastDelegate(&Parms);                                                                          \
        }                                                                                                              \
    };

// std::remove_cvref_t turns a parameter such as const float& into a plain float member, so the
// record holds the value and not a reference. For AActor*, int32 and const float& the members lie
// at offsets 0, 8 and 12 with 8-byte pointers. The order of the macro arguments fixes this layout
// and must match the bound function's parameters.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(Name, T1, P1, T2, P2, T3, P3)                                  \
    class Name : public TBaseDynamicMulticastDelegate<T1, T2, T3>                                                      \
    {                                                                                                                  \
    public:                                                                                                            \
        struct FParms                                                                                                  \
        {                                                                                                              \
            std::remove_cvref_t<T1> P1;                                                                                \
            std::remove_cvref_t<T2> P2;                                                                                \
            std::remove_cvref_t<T3> P3;                                                                                \
        };                                                                                                             \
        void Broadcast(T1 In##P1, T2 In##P2, T3 In##P3) const                                                          \
        {                                                                                                              \
            FParms Parms{In##P1, In##P2, In##P3};                                                                      \
            ProcessMulticastDelegate(&Parms);                                                                          \
        }                                                                                                              \
    };

// Parms lives on the stack of Broadcast and is gone when it returns, so a receiver must copy
// whatever it wants to keep from the record. Nothing is copied back from it either: a change to a
// member does not reach the variable the caller passed, even for a parameter declared as a
// reference.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(Name, T1, P1, T2, P2, T3, P3, T4, P4)                           \
    class Name : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4>                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        struct FParms                                                                                                  \
        {                                                                                                              \
            std::remove_cvref_t<T1> P1;                                                                                \
            std::remove_cvref_t<T2> P2;                                                                                \
            std::remove_cvref_t<T3> P3;                                                                                \
            std::remove_cvref_t<T4> P4;                                                                                \
        };                                                                                                             \
        void Broadcast(T1 In##P1, T2 In##P2, T3 In##P3, T4 In##P4) const                                               \
        {                                                                                                              \
            FParms Parms{In##P1, In##P2, In##P3, In##P4};                                                              \
            ProcessMulticastDelegate(&Parms);                                                                          \
        }                                                                                                              \
    };

// The parameter names become members of FParms, so they must differ from each other. A type
// containing a comma, such as a template with two arguments, would be split by the preprocessor
// and needs an alias first. A form with more parameters has to extend the base class arguments,
// FParms, the Broadcast signature and the initialiser together, in the same order.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5)                   \
    class Name : public TBaseDynamicMulticastDelegate<T1, T2, T3, T4, T5>                                              \
    {                                                                                                                  \
    public:                                                                                                            \
        struct FParms                                                                                                  \
        {                                                                                                              \
            std::remove_cvref_t<T1> P1;                                                                                \
            std::remove_cvref_t<T2> P2;                                                                                \
            std::remove_cvref_t<T3> P3;                                                                                \
            std::remove_cvref_t<T4> P4;                                                                                \
            std::remove_cvref_t<T5> P5;                                                                                \
        };                                                                                                             \
        void Broadcast(T1 In##P1, T2 In##P2, T3 In##P3, T4 In##P4, T5 In##P5) const                                    \
        {                                                                                                              \
            FParms Parms{In##P1, In##P2, In##P3, In##P4, In##P5};                                                      \
            ProcessMulticastDelegate(&Parms);                                                                          \
        }                                                                                                              \
    };
