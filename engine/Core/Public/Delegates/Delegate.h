// TDelegate: a single-cast callable (a free function, a member function of a raw object, or a lambda).
// Copies share nothing; an unbound delegate must not be executed.
#pragma once

#include "Misc/AssertionMacros.h"

#include <functional>
#include <utility>

template <typename Signature>
class TDelegate;

template <typename RetType, typename... ParamTypes>
class TDelegate<RetType(ParamTypes...)>
{
public:
    TDelegate() = default;

    static TDelegate CreateStatic(RetType (*Function)(ParamTypes...))
    {
        TDelegate D;
        D.Callable = Function;
        return D;
    }
    // Calls Method on Object; the caller keeps Object alive while the delegate may run.
    template <typename UserClass>
    static TDelegate CreateRaw(UserClass* Object, RetType (UserClass::*Method)(ParamTypes...))
    {
        TDelegate D;
        D.Callable = [Object, Method](ParamTypes... Params) -> RetType
        { return (Object->*Method)(std::forward<ParamTypes>(Params)...); };
        return D;
    }
    template <typename FunctorType>
    static TDelegate CreateLambda(FunctorType&& Functor)
    {
        TDelegate D;
        D.Callable = std::forward<FunctorType>(Functor);
        return D;
    }

    bool IsBound() const { return static_cast<bool>(Callable); }
    void Unbind() { Callable = nullptr; }

    RetType Execute(ParamTypes... Params) const
    {
        checkf(IsBound(), TEXT("Executed an unbound delegate"));
        return Callable(std::forward<ParamTypes>(Params)...);
    }
    bool ExecuteIfBound(ParamTypes... Params) const
        requires std::is_void_v<RetType>
    {
        if (!IsBound())
        {
            return false;
        }
        Callable(std::forward<ParamTypes>(Params)...);
        return true;
    }

private:
    std::function<RetType(ParamTypes...)> Callable;
};

#define DECLARE_DELEGATE(DelegateName) using DelegateName = TDelegate<void()>
#define DECLARE_DELEGATE_RetVal(RetValType, DelegateName) using DelegateName = TDelegate<RetValType()>
