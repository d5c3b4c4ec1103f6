// Weak references: they never keep an object alive and read as null once it is destroyed.
#pragma once

#include "UObject/Object.h"

struct FWeakObjectPtr
{
    FWeakObjectPtr() = default;
    FWeakObjectPtr(const UObject* Object) { *this = Object; }
    FWeakObjectPtr& operator=(const UObject* Object);

    // The object, or null when it was destroyed (or is pending kill, unless bEvenIfPendingKill).
    UObject* Get(bool bEvenIfPendingKill = false) const;
    bool IsValid() const { return Get() != nullptr; }
    void Reset()
    {
        ObjectIndex = INDEX_NONE;
        ObjectSerialNumber = 0;
    }
    bool operator==(const FWeakObjectPtr& Other) const
    {
        return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
    }

private:
    int32 ObjectIndex = INDEX_NONE;
    int32 ObjectSerialNumber = 0;
};

template <class T>
struct TWeakObjectPtr
{
    TWeakObjectPtr() = default;
    TWeakObjectPtr(const T* Object) : Weak(Object) {}
    TWeakObjectPtr& operator=(const T* Object)
    {
        Weak = Object;
        return *this;
    }
    T* Get(bool bEvenIfPendingKill = false) const { return static_cast<T*>(Weak.Get(bEvenIfPendingKill)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool IsValid() const { return Weak.IsValid(); }
    explicit operator bool() const { return IsValid(); }
    void Reset() { Weak.Reset(); }
    bool operator==(const TWeakObjectPtr& Other) const { return Weak == Other.Weak; }

private:
    FWeakObjectPtr Weak;
};
