// UInputComponent: the input bindings of an actor (a player's pawn or controller). Axis bindings receive the value
// of a named axis every frame; action bindings are called when a key of a named action is pressed or released.
// The player controller's input (FPlayerInput) delivers to the components of its input stack, turning keys into
// axis values and action events through the input mappings; DispatchAxis and DispatchAction call a component's
// bindings directly, by name, without keys.
#pragma once

#include "Components/ActorComponent.h"

#include <functional>
#include <type_traits>

// Calls a member function of a reflected object; does nothing once that object is gone.
template <typename... ParamTypes>
class TInputHandlerDelegate
{
public:
    template <class UserClass>
    void BindUObject(UserClass* InObject, std::type_identity_t<void (UserClass::*)(ParamTypes...)> InMethod)
    {
        Object = InObject;
        Call = [InMethod](UObject* Target, ParamTypes... Params)
        { (static_cast<UserClass*>(Target)->*InMethod)(Params...); };
    }
    void Unbind()
    {
        Object.Reset();
        Call = nullptr;
    }
    bool IsBound() const { return Call && Object.IsValid(); }
    bool IsBoundToObject(const UObject* InObject) const { return IsBound() && Object.Get() == InObject; }
    UObject* GetUObject() const { return Object.Get(); }
    // Calls the function; false when the object is gone or nothing is bound.
    bool ExecuteIfBound(ParamTypes... Params) const
    {
        UObject* Target = Object.Get();
        if (!Target || !Call)
        {
            return false;
        }
        Call(Target, Params...);
        return true;
    }

private:
    FWeakObjectPtr Object;
    std::function<void(UObject*, ParamTypes...)> Call;
};

using FInputActionHandlerSignature = TInputHandlerDelegate<>;
using FInputAxisHandlerSignature = TInputHandlerDelegate<float>;

struct FInputBinding
{
    // The input is consumed: components below in the input stack do not receive it.
    bool bConsumeInput = true;
    // Delivered while the game is paused.
    bool bExecuteWhenPaused = false;
};

struct FInputActionBinding : FInputBinding
{
    FName ActionName;
    EInputEvent KeyEvent = IE_Pressed;
    FInputActionHandlerSignature ActionDelegate;

    FInputActionBinding() = default;
    FInputActionBinding(FName InActionName, EInputEvent InKeyEvent) : ActionName(InActionName), KeyEvent(InKeyEvent) {}
};

struct FInputAxisBinding : FInputBinding
{
    FName AxisName;
    // The value delivered last.
    float AxisValue = 0.0f;
    FInputAxisHandlerSignature AxisDelegate;

    FInputAxisBinding() = default;
    explicit FInputAxisBinding(FName InAxisName) : AxisName(InAxisName) {}
};

class ENGINE_API UInputComponent : public UActorComponent
{
    DECLARE_CLASS(UInputComponent, UActorComponent, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UInputComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UInputComponent)

    // Binds Func of Object to the axis AxisName; returns the binding (valid until the next binding is added).
    template <class UserClass>
    FInputAxisBinding& BindAxis(FName AxisName, UserClass* Object,
                                std::type_identity_t<void (UserClass::*)(float)> Func)
    {
        FInputAxisBinding AB(AxisName);
        AB.AxisDelegate.BindUObject(Object, Func);
        AxisBindings.Add(std::move(AB));
        return AxisBindings.Last();
    }
    // Binds Func of Object to the action ActionName for KeyEvent.
    template <class UserClass>
    FInputActionBinding& BindAction(FName ActionName, EInputEvent KeyEvent, UserClass* Object,
                                    std::type_identity_t<void (UserClass::*)()> Func)
    {
        FInputActionBinding AB(ActionName, KeyEvent);
        AB.ActionDelegate.BindUObject(Object, Func);
        return AddActionBinding(AB);
    }
    FInputActionBinding& AddActionBinding(const FInputActionBinding& Binding);
    void ClearActionBindings() { ActionBindings.Empty(); }
    void ClearAxisBindings() { AxisBindings.Empty(); }
    int32 GetNumActionBindings() const { return ActionBindings.Num(); }
    FInputActionBinding& GetActionBinding(int32 BindingIndex) { return ActionBindings[BindingIndex]; }
    const TArray<FInputActionBinding>& GetActionBindings() const { return ActionBindings; }
    const TArray<FInputAxisBinding>& GetAxisBindings() const { return AxisBindings; }
    // The value last delivered to the axis (0 when it has no binding).
    float GetAxisValue(FName AxisName) const;

    // Calls every binding of that action and event, in binding order (while bGamePaused only those with
    // bExecuteWhenPaused); returns whether one of them consumes the input.
    bool DispatchAction(FName ActionName, EInputEvent KeyEvent, bool bGamePaused = false);
    // Calls every binding of that axis with Value, in binding order (the same pause rule); returns whether one of
    // them consumes the input.
    bool DispatchAxis(FName AxisName, float Value, bool bGamePaused = false);

    // Among the components pushed on a player controller's input stack, higher priorities receive input first.
    int32 Priority = 0;
    // Components below this one in the input stack receive nothing.
    bool bBlockInput = false;

private:
    TArray<FInputAxisBinding> AxisBindings;
    TArray<FInputActionBinding> ActionBindings;

    friend class FPlayerInput;
};

UClass* Z_Construct_UClass_UInputComponent();
UClass* Z_Construct_UClass_UInputComponent_NoRegister();
