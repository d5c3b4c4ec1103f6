// Reflected properties: one object per member or parameter, describing its kind, position and flags.
#pragma once

#include "Containers/Array.h"
#include "UObject/Class.h"

class UEnum;
class UScriptStruct;

class UProperty : public UField
{
    DECLARE_CLASS(UProperty, UField, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UField)

public:
    // The native-property form: the member's position in its owner and its declared flags. The new property is
    // handed to its outer (UField::AddCppProperty).
    UProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags);
    explicit UProperty(const FObjectInitializer& ObjectInitializer) : UField(ObjectInitializer) {}

    int32 GetOffset_ForInternal() const { return Offset_Internal; }
    int32 GetSize() const { return ArrayDim * ElementSize; }
    bool HasAnyPropertyFlags(uint64 Flags) const { return (PropertyFlags & Flags) != 0; }
    bool HasAllPropertyFlags(uint64 Flags) const { return (PropertyFlags & Flags) == Flags; }

    template <typename ValueType>
    ValueType* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
    {
        return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset_Internal +
                                            ElementSize * ArrayIndex);
    }
    template <typename ValueType>
    const ValueType* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
    {
        return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(Container) + Offset_Internal +
                                                  ElementSize * ArrayIndex);
    }

    // Value operations on the property's value at an address (not its container).
    virtual void CopyCompleteValue(void* Dest, const void* Src) const;
    // The copy a script step makes into a caller's destination.
    virtual void CopyCompleteValueToScriptVM(void* Dest, const void* Src) const { CopyCompleteValue(Dest, Src); }
    virtual void InitializeValue(void* Dest) const;
    virtual void DestroyValue(void* Dest) const {}
    virtual bool Identical(const void* A, const void* B) const;
    // True when the value holds object references that the garbage collector must look at.
    virtual bool ContainsObjectReference() const { return false; }
    // Clears references to objects for which ShouldClear answers true; returns how many were cleared.
    virtual int32 ClearReferencesTo(void* Value, bool (*ShouldClear)(const UObject*)) const { return 0; }

    int32 ArrayDim = 1;
    int32 ElementSize = 0;
    // True for kinds whose script copy is a plain copy of ElementSize bytes (numbers, names, object pointers), so a
    // call thunk reads such an argument without a virtual call.
    bool bPlainScriptCopy = false;
    uint64 PropertyFlags = 0;
    uint16 RepIndex = 0;
    FName RepNotifyFunc;
    int32 Offset_Internal = 0;
    UProperty* PropertyLinkNext = nullptr;
    UProperty* NextRef = nullptr;
    UProperty* DestructorLinkNext = nullptr;
};

// The flags that every plain value kind adds to its declared flags.
constexpr uint64 CPF_PlainValueKind = CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor;

class UNumericProperty : public UProperty
{
    DECLARE_CLASS(UNumericProperty, UProperty, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, CoreUObject,
                  COREUOBJECT_API)
    DECLARE_WITHIN(UField)

public:
    UNumericProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags,
                     int32 InElementSize);
};

class UByteProperty : public UNumericProperty
{
    DECLARE_CLASS(UByteProperty, UNumericProperty, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UField)

public:
    typedef uint8 TCppType;
    UByteProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags,
                  UEnum* InEnum = nullptr);
    static uint8 GetDefaultPropertyValue() { return 0; }

    UEnum* Enum = nullptr;
};

class UIntProperty : public UNumericProperty
{
    DECLARE_CLASS(UIntProperty, UNumericProperty, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UField)

public:
    typedef int32 TCppType;
    UIntProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags);
    static int32 GetDefaultPropertyValue() { return 0; }
};

class UFloatProperty : public UNumericProperty
{
    DECLARE_CLASS(UFloatProperty, UNumericProperty, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UField)

public:
    typedef float TCppType;
    UFloatProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags);
    static float GetDefaultPropertyValue() { return 0.0f; }
};

class UBoolProperty : public UProperty
{
    DECLARE_CLASS(UBoolProperty, UProperty, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UField)

public:
    typedef bool TCppType;
    // InBitMask is the bit within the byte at InOffset; a native bool is one whole byte.
    UBoolProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags,
                  uint32 InBitMask, uint32 InElementSize, bool bIsNativeBool);

    bool GetPropertyValue(const void* Value) const { return (*static_cast<const uint8*>(Value) & FieldMask) != 0; }
    void SetPropertyValue(void* Value, bool bNewValue) const;
    bool IsNativeBool() const { return FieldMask == 0xFF; }
    void CopyCompleteValueToScriptVM(void* Dest, const void* Src) const override;

    uint8 FieldSize = 1;
    uint8 ByteOffset = 0;
    uint8 ByteMask = 1;
    uint8 FieldMask = 0xFF;
};

class UNameProperty : public UProperty
{
    DECLARE_CLASS(UNameProperty, UProperty, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UField)

public:
    typedef FName TCppType;
    UNameProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags);
    static FName GetDefaultPropertyValue() { return NAME_None; }
};

class UObjectPropertyBase : public UProperty
{
    DECLARE_CLASS(UObjectPropertyBase, UProperty, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, CoreUObject,
                  COREUOBJECT_API)
    DECLARE_WITHIN(UField)

public:
    UObjectPropertyBase(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags,
                        UClass* InClass);

    UObject* GetObjectPropertyValue(const void* Value) const { return *static_cast<UObject* const*>(Value); }
    void SetObjectPropertyValue(void* Value, UObject* NewValue) const { *static_cast<UObject**>(Value) = NewValue; }
    bool ContainsObjectReference() const override { return true; }
    int32 ClearReferencesTo(void* Value, bool (*ShouldClear)(const UObject*)) const override;

    UClass* PropertyClass = nullptr;
};

class UObjectProperty : public UObjectPropertyBase
{
    DECLARE_CLASS(UObjectProperty, UObjectPropertyBase, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UField)

public:
    typedef UObject* TCppType;
    UObjectProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags,
                    UClass* InClass);
};

class UClassProperty : public UObjectProperty
{
    DECLARE_CLASS(UClassProperty, UObjectProperty, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UField)

public:
    // InClassType is the property class (the class of classes); InMetaClass the class the reference is
    // restricted to.
    UClassProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags,
                   UClass* InMetaClass, UClass* InClassType);

    UClass* MetaClass = nullptr;
};

class UStructProperty : public UProperty
{
    DECLARE_CLASS(UStructProperty, UProperty, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UField)

public:
    UStructProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags,
                    UScriptStruct* InStruct);

    void CopyCompleteValue(void* Dest, const void* Src) const override;
    void InitializeValue(void* Dest) const override;
    void DestroyValue(void* Dest) const override;

    UScriptStruct* Struct = nullptr;
};

class UArrayProperty : public UProperty
{
    DECLARE_CLASS(UArrayProperty, UProperty, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UField)

public:
    UArrayProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags);

    // The element property: the one property created with this array as its outer.
    void AddCppProperty(UProperty* Property) override;
    void CopyCompleteValue(void* Dest, const void* Src) const override;
    void DestroyValue(void* Dest) const override;
    bool Identical(const void* A, const void* B) const override;
    bool ContainsObjectReference() const override { return Inner && Inner->ContainsObjectReference(); }
    int32 ClearReferencesTo(void* Value, bool (*ShouldClear)(const UObject*)) const override;

    UProperty* Inner = nullptr;
};

// Reads and resizes the TArray that an array property describes. The element kinds of reflected arrays are
// plain values (numbers, names, object references), which may be moved with memcpy.
class FScriptArrayHelper
{
public:
    FScriptArrayHelper(const UArrayProperty* InProperty, void* InArray)
        : Inner(InProperty->Inner), Array(AsScriptArray(InArray)), ElementSize(InProperty->Inner->ElementSize)
    {
    }
    int32 Num() const { return Array.Num(); }
    uint8* GetRawPtr(int32 Index = 0) const
    {
        checkf(Index >= 0 && Index <= Array.Num(), TEXT("Array index out of bounds: %d from an array of size %d"),
               Index, Array.Num());
        return static_cast<uint8*>(Array.GetData()) + static_cast<SIZE_T>(Index) * ElementSize;
    }
    // Adds Count elements, each initialised by the element property; returns the first index.
    int32 AddValues(int32 Count);
    void EmptyValues();
    void Resize(int32 NewNum);

private:
    const UProperty* Inner;
    FScriptArray& Array;
    int32 ElementSize;
};

// ----------------------------------------------------------------------------------------------------------------
// Construction of reflected members for native code. Each call allocates the property under Outer with the
// object flags RF_Public | RF_Transient | RF_Native and, when memory was given, obtains the kind data and
// constructs the property with a fresh initializer; without memory it returns null.

namespace ReflectionBuilder
{
constexpr EObjectFlags ReflectedObjectFlags = RF_Public | RF_Transient | RF_Native;

UFloatProperty* FloatProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags);
UIntProperty* IntProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags);
UBoolProperty* BoolProperty(UObject* Outer, const TCHAR* Name, const FDetermineBitMaskBase& Determiner, uint64 Flags);
UByteProperty* ByteProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags, UEnum* (*GetEnum)());
UNameProperty* NameProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags);
UObjectProperty* ObjectProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags, UClass* (*GetClass)());
UClassProperty* ClassProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags, UClass* (*GetMetaClass)());
UStructProperty* StructProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags,
                                UScriptStruct* (*GetStruct)());
UArrayProperty* ArrayProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags);
// A function object under its class, with no super function, the replication offset 0xFFFF and the size of its
// parameter record.
UFunction* Function(UObject* Outer, const TCHAR* Name, uint32 FunctionFlags, SIZE_T ParmsSize);
} // namespace ReflectionBuilder
