/*
 * Keeps two lists of bindings, one for actions and one for axes, and runs the handlers that match
 * a given name. Both dispatch methods skip bindings that may not run while paused and report
 * whether a matching one consumes the input. An axis dispatch also stores its value in the
 * binding, where GetAxisValue finds it later.
 */
#include "Components/InputComponent.h"

#include "Engine/EngineReflection.h"

IMPLEMENT_ENGINE_CLASS(UInputComponent)

UClass* Z_Construct_UClass_UInputComponent()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_UActorComponent, &Z_Construct_UPackage_Engine,
                                            &UInputComponent::StaticClass, 0x20100080u, nullptr, nullptr);
}

FInputActionBinding& UInputComponent::AddActionBinding(const FInputActionBinding& Binding)
{
    ActionBindings.Add(Binding);
    // The reference points into the array, so it holds only until a later add moves the elements.
    return ActionBindings.Last();
}

float UInputComponent::GetAxisValue(FName AxisName) const
{
    for (const FInputAxisBinding& Binding : AxisBindings)
    {
        if (Binding.AxisName == AxisName)
        {
            return Binding.AxisValue;
        }
    }
    return 0.0f;
}

bool UInputComponent::DispatchAction(FName ActionName, EInputEvent KeyEvent, bool bGamePaused)
{
    bool bConsumed = false;
    // Indexing: a handler may add bindings (or the component's owner may be destroyed, which leaves the list).
    for (int32 I = 0; I < ActionBindings.Num(); ++I)
    {
        if (ActionBindings[I].ActionName != ActionName || ActionBindings[I].KeyEvent != KeyEvent ||
            (bGamePaused && !ActionBindings[I].bExecuteWhenPaused))
        {
            continue;
        }
        // Read before the handler runs, and counted even if no handler is bound.
        bConsumed |= ActionBindings[I].bConsumeInput;
        // A copy: the handler may add bindings, which may move the array.
        const FInputActionHandlerSignature Delegate = ActionBindings[I].ActionDelegate;
        Delegate.ExecuteIfBound();
    }
    return bConsumed;
}

bool UInputComponent::DispatchAxis(FName AxisName, float Value, bool bGamePaused)
{
    bool bConsumed = false;
    for (int32 I = 0; I < AxisBindings.Num(); ++I)
    {
        if (AxisBindings[I].AxisName != AxisName || (bGamePaused && !AxisBindings[I].bExecuteWhenPaused))
        {
            continue;
        }
        // Stored before the handler runs, so GetAxisValue called from inside it already gives the
        // new value. A binding skipped during pause keeps its old one.
        AxisBindings[I].AxisValue = Value;
        bConsumed |= AxisBindings[I].bConsumeInput;
        const FInputAxisHandlerSignature Delegate = AxisBindings[I].AxisDelegate;
        Delegate.ExecuteIfBound(Value);
    }
    return bConsumed;
}
