// TSubclassOf<T>: a class reference that only yields a class that is T or derives from it.
#pragma once

#include "UObject/Class.h"

template <class TClass>
class TSubclassOf
{
public:
    TSubclassOf() = default;
    TSubclassOf(UClass* From) : Class(From) {}

    // The class when it is TClass or derives from it (walking its super classes), else null.
    UClass* Get() const { return Class && Class->IsChildOf(TClass::StaticClass()) ? Class : nullptr; }
    operator UClass*() const { return Get(); }
    UClass* operator*() const { return Get(); }
    UClass* operator->() const { return Get(); }
    TClass* GetDefaultObject() const
    {
        UClass* Valid = Get();
        return Valid ? static_cast<TClass*>(Valid->GetDefaultObject()) : nullptr;
    }
    // The class as stored, whether or not it qualifies.
    UClass* GetRaw() const { return Class; }

private:
    UClass* Class = nullptr;
};
