// UPackage: the outermost object of a group of objects ("/Script/Trelk" for the game's compiled-in types).
#pragma once

#include "Misc/Guid.h"
#include "UObject/Object.h"

// Adds a flag word and an identifier to UObject. Both are plain values set and read through inline
// accessors, with no check on what is stored.
class UPackage : public UObject
{
    DECLARE_CLASS(UPackage, UObject, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UPackage(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPackage)

    void SetPackageFlags(uint32 NewFlags) { PackageFlags |= NewFlags; }
    // Clears just the bits given: 0x30 with 0x10 cleared leaves 0x20.
    void ClearPackageFlags(uint32 NewFlags) { PackageFlags &= ~NewFlags; }
    uint32 GetPackageFlags() const { return PackageFlags; }
    // One matching bit is enough, so Flags of 0 gives false.
    bool HasAnyPackageFlags(uint32 Flags) const { return (PackageFlags & Flags) != 0; }
    void SetGuid(const FGuid& NewGuid) { Guid = NewGuid; }
    FGuid GetGuid() const { return Guid; }

private:
    uint32 PackageFlags = PKG_None;
    FGuid Guid;
};
