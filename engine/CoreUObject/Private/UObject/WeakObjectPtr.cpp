/*
 * Weak pointers store a slot index and the serial number that slot had, so a freed or reused slot
 * reads as null without touching the old object.
 */
#include "UObject/WeakObjectPtr.h"

#include "ObjectRegistry.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
    if (Object)
    {
        ObjectIndex = Object->GetUniqueID();
        ObjectSerialNumber = FObjectRegistry::Get().Items[ObjectIndex].SerialNumber;
    }
    else
    {
        Reset();
    }
    return *this;
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
    const FObjectRegistry& Registry = FObjectRegistry::Get();
    if (!Registry.Items.IsValidIndex(ObjectIndex))
    {
        return nullptr;
    }
    const FObjectItem& Item = Registry.Items[ObjectIndex];
    // A pointer taken at serial 9 fails here once the slot is reused under serial 12.
    if (Item.SerialNumber != ObjectSerialNumber || !Item.Object)
    {
        return nullptr;
    }
    UObject* Object = static_cast<UObject*>(Item.Object);
    return !bEvenIfPendingKill && Object->IsPendingKill() ? nullptr : Object;
}
