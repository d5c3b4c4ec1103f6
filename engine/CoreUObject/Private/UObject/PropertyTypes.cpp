/*
 * Gives reflected properties their runtime behaviour and builds them. Values are handled as
 * untyped memory: the base class copies, zeroes and compares raw bytes, while structs and arrays
 * pass work on to their struct or element property. FScriptArrayHelper keeps array elements
 * initialised and destroyed as the length changes. The ReflectionBuilder functions go through
 * MakeProperty, which allocates, fetches a class, enum or struct where one is needed, and
 * constructs in place; the UProperty constructor then attaches the new property to its outer. An
 * outer must therefore be constructed before the properties inside it.
 */
#include "UObject/UnrealType.h"

#include "UObject/Casts.h"
#include "UObject/CoreUObjectLog.h"

#include <cstring>

IMPLEMENT_CLASS_NO_NATIVES(UProperty)
IMPLEMENT_CLASS_NO_NATIVES(UNumericProperty)
IMPLEMENT_CLASS_NO_NATIVES(UByteProperty)
IMPLEMENT_CLASS_NO_NATIVES(UIntProperty)
IMPLEMENT_CLASS_NO_NATIVES(UFloatProperty)
IMPLEMENT_CLASS_NO_NATIVES(UBoolProperty)
IMPLEMENT_CLASS_NO_NATIVES(UNameProperty)
IMPLEMENT_CLASS_NO_NATIVES(UObjectPropertyBase)
IMPLEMENT_CLASS_NO_NATIVES(UObjectProperty)
IMPLEMENT_CLASS_NO_NATIVES(UClassProperty)
IMPLEMENT_CLASS_NO_NATIVES(UStructProperty)
IMPLEMENT_CLASS_NO_NATIVES(UArrayProperty)

// ----------------------------------------------------------------------------------------------------------------
// UProperty

UProperty::UProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags)
    : UField(ObjectInitializer), PropertyFlags(InFlags), Offset_Internal(InOffset)
{
    // The outer was given at allocation and is already readable here, since the base constructors
    // have run.
    UObject* Outer = GetOuter();
    checkf(Outer && Outer->IsA(UField::StaticClass()), TEXT("Property %s must be made inside a struct or property"),
           *GetName());
    // The outer decides what to do with the property; an array takes it as its element. Derived
    // constructors set ElementSize only after this call, so AddCppProperty must not rely on the
    // size yet.
    static_cast<UField*>(Outer)->AddCppProperty(this);
}

void UProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
    if (Dest != Src)
    {
        std::memcpy(Dest, Src, static_cast<SIZE_T>(GetSize()));
    }
}

void UProperty::InitializeValue(void* Dest) const
{
    std::memset(Dest, 0, static_cast<SIZE_T>(GetSize()));
}

// Compares bits, not meaning. Where a float is compared this way, 0.0 and -0.0 differ, and a NaN
// equals another with the same bits. Any padding inside the value counts as well.
bool UProperty::Identical(const void* A, const void* B) const
{
    return std::memcmp(A, B, static_cast<SIZE_T>(GetSize())) == 0;
}

// ----------------------------------------------------------------------------------------------------------------
// Numbers, bools and names

UNumericProperty::UNumericProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset,
                                   uint64 InFlags, int32 InElementSize)
    : UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags | CPF_PlainValueKind)
{
    // The size of one element. The number of elements in a fixed-size array is kept apart, in
    // ArrayDim.
    ElementSize = InElementSize;
    bPlainScriptCopy = true;
}

UByteProperty::UByteProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags,
                             UEnum* InEnum)
    : UNumericProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags, sizeof(uint8)), Enum(InEnum)
{
}

UIntProperty::UIntProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags)
    : UNumericProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags, sizeof(int32))
{
}

UFloatProperty::UFloatProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset,
                               uint64 InFlags)
    : UNumericProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags, sizeof(float))
{
}

UBoolProperty::UBoolProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags,
                             uint32 InBitMask, uint32 InElementSize, bool bIsNativeBool)
    : UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags | CPF_PlainValueKind)
{
    // Only whole-byte bools are accepted, so the offset within the field is 0 and the field is one
    // byte wide.
    check(InElementSize == 1 && bIsNativeBool);
    ElementSize = static_cast<int32>(InElementSize);
    FieldSize = static_cast<uint8>(InElementSize);
    ByteOffset = 0;
    ByteMask = static_cast<uint8>(InBitMask);
    // A native bool owns its full byte, so the field mask covers all eight bits whatever bit mask
    // was passed in.
    FieldMask = bIsNativeBool ? 0xFF : ByteMask;
}

void UBoolProperty::SetPropertyValue(void* Value, bool bNewValue) const
{
    // A native bool is written as exactly 0 or 1. Otherwise the byte may be shared, and only the
    // bits in ByteMask change: with mask 0x04, setting turns 0x03 into 0x07 and clearing turns
    // 0x07 back into 0x03.
    uint8* Byte = static_cast<uint8*>(Value);
    if (IsNativeBool())
    {
        *Byte = bNewValue ? 1 : 0;
    }
    else
    {
        *Byte = static_cast<uint8>(bNewValue ? (*Byte | ByteMask) : (*Byte & ~ByteMask));
    }
}

void UBoolProperty::CopyCompleteValueToScriptVM(void* Dest, const void* Src) const
{
    // One byte, 0 or 1: the caller's destination may be a wider scratch word that starts at zero.
    const uint8 Value = GetPropertyValue(Src) ? 1 : 0;
    std::memcpy(Dest, &Value, 1);
}

UNameProperty::UNameProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags)
    : UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags | CPF_PlainValueKind)
{
    ElementSize = sizeof(FName);
    bPlainScriptCopy = true;
}

// ----------------------------------------------------------------------------------------------------------------
// Object references

UObjectPropertyBase::UObjectPropertyBase(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset,
                                         uint64 InFlags, UClass* InClass)
    : UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags | CPF_PlainValueKind), PropertyClass(InClass)
{
    ElementSize = sizeof(UObject*);
    bPlainScriptCopy = true;
}

// Works through all ArrayDim references and returns how many were set to null. ShouldClear is
// never called with null, so it may read the object it is given.
int32 UObjectPropertyBase::ClearReferencesTo(void* Value, bool (*ShouldClear)(const UObject*)) const
{
    int32 Cleared = 0;
    UObject** References = static_cast<UObject**>(Value);
    for (int32 I = 0; I < ArrayDim; ++I)
    {
        if (References[I] && ShouldClear(References[I]))
        {
            References[I] = nullptr;
            ++Cleared;
        }
    }
    return Cleared;
}

UObjectProperty::UObjectProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset,
                                 uint64 InFlags, UClass* InClass)
    : UObjectPropertyBase(ObjectInitializer, EC_CppProperty, InOffset, InFlags, InClass)
{
}

// Two classes are kept: InClassType goes to the base as the class of the referenced object, which
// ClassProperty below passes as UClass itself, while MetaClass is stored beside it.
UClassProperty::UClassProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset,
                               uint64 InFlags, UClass* InMetaClass, UClass* InClassType)
    : UObjectProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags, InClassType), MetaClass(InMetaClass)
{
}

// ----------------------------------------------------------------------------------------------------------------
// Structs

UStructProperty::UStructProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset,
                                 uint64 InFlags, UScriptStruct* InStruct)
    : UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags), Struct(InStruct)
{
    check(Struct);
    // The size is read once, here, so the struct must already have its final size. MakeProperty
    // ensures that GetStruct has returned before this constructor runs.
    ElementSize = Struct->GetStructureSize();
}

void UStructProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
    // Reflected structs are plain records (their operations say so); copying their bytes copies them.
    UProperty::CopyCompleteValue(Dest, Src);
}

void UStructProperty::InitializeValue(void* Dest) const
{
    // Each element is set up by the struct itself instead of being zeroed as one block. Elements
    // lie ElementSize apart: with a size of 12 and ArrayDim 3, they start at bytes 0, 12 and 24.
    for (int32 I = 0; I < ArrayDim; ++I)
    {
        Struct->InitializeStruct(static_cast<uint8*>(Dest) + I * ElementSize);
    }
}

void UStructProperty::DestroyValue(void* Dest) const
{
    for (int32 I = 0; I < ArrayDim; ++I)
    {
        Struct->DestroyStruct(static_cast<uint8*>(Dest) + I * ElementSize);
    }
}

// ----------------------------------------------------------------------------------------------------------------
// Arrays

UArrayProperty::UArrayProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset,
                               uint64 InFlags)
    : UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags | CPF_ZeroConstructor)
{
    // The property's own value is just the array header; the elements live in separate storage.
    // Their size comes from Inner, which is attached later, when a property is constructed with
    // this one as its outer.
    ElementSize = sizeof(FScriptArray);
}

void UArrayProperty::AddCppProperty(UProperty* Property)
{
    // An array has one element property, so a second one made inside it is a mistake in the
    // construction code. Copying, comparing and destroying need Inner, so they must wait until it
    // is set.
    checkf(!Inner, TEXT("Array property %s already has its element property"), *GetName());
    Inner = Property;
}

void UArrayProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
    if (Dest == Src)
    {
        return;
    }
    FScriptArrayHelper DestArray(this, Dest);
    FScriptArrayHelper SrcArray(this, const_cast<void*>(Src));
    // Sizing first gives every destination slot an initialised element to copy onto. Going from 5
    // elements to 3 destroys the last two; going from 1 to 3 initialises two new ones.
    DestArray.Resize(SrcArray.Num());
    for (int32 I = 0; I < SrcArray.Num(); ++I)
    {
        // Copying through Inner and not as raw bytes gives nested arrays storage of their own. A
        // byte copy would leave both sides pointing at the same elements.
        Inner->CopyCompleteValue(DestArray.GetRawPtr(I), SrcArray.GetRawPtr(I));
    }
}

void UArrayProperty::DestroyValue(void* Dest) const
{
    FScriptArrayHelper(this, Dest).EmptyValues();
}

bool UArrayProperty::Identical(const void* A, const void* B) const
{
    FScriptArrayHelper ArrayA(this, const_cast<void*>(A));
    FScriptArrayHelper ArrayB(this, const_cast<void*>(B));
    // Lengths are compared first, so the loop can use one index for both arrays. Two empty arrays
    // are identical.
    if (ArrayA.Num() != ArrayB.Num())
    {
        return false;
    }
    for (int32 I = 0; I < ArrayA.Num(); ++I)
    {
        if (!Inner->Identical(ArrayA.GetRawPtr(I), ArrayB.GetRawPtr(I)))
        {
            return false;
        }
    }
    return true;
}

// Elements are set to null but not removed, so the length and the indexes of the others stay as
// they were. Going through Inner also reaches references held deeper, and the counts are summed.
int32 UArrayProperty::ClearReferencesTo(void* Value, bool (*ShouldClear)(const UObject*)) const
{
    FScriptArrayHelper Array(this, Value);
    int32 Cleared = 0;
    for (int32 I = 0; I < Array.Num(); ++I)
    {
        Cleared += Inner->ClearReferencesTo(Array.GetRawPtr(I), ShouldClear);
    }
    return Cleared;
}

int32 FScriptArrayHelper::AddValues(int32 Count)
{
    // Add only makes room, so the new elements hold no valid value until the loop has run. With 2
    // elements and Count 3, First is 2 and elements 2, 3 and 4 are initialised. Growing can move
    // the storage, so element pointers taken earlier must not be used afterwards.
    const int32 First = Array.Add(Count, ElementSize);
    for (int32 I = First; I < First + Count; ++I)
    {
        Inner->InitializeValue(GetRawPtr(I));
    }
    return First;
}

void FScriptArrayHelper::EmptyValues()
{
    // Elements may own memory, as nested arrays do, so they are destroyed while their storage
    // still exists. Releasing the storage first would leak what they own.
    for (int32 I = 0; I < Array.Num(); ++I)
    {
        Inner->DestroyValue(GetRawPtr(I));
    }
    Array.Empty(0, ElementSize);
}

void FScriptArrayHelper::Resize(int32 NewNum)
{
    check(NewNum >= 0);
    if (NewNum > Array.Num())
    {
        AddValues(NewNum - Array.Num());
    }
    else if (NewNum < Array.Num())
    {
        // The tail is destroyed before Remove drops its bytes. Shrinking from 5 to 2 destroys
        // elements 2, 3 and 4, then removes 3 elements starting at index 2. An unchanged length
        // touches nothing.
        for (int32 I = NewNum; I < Array.Num(); ++I)
        {
            Inner->DestroyValue(GetRawPtr(I));
        }
        Array.Remove(NewNum, Array.Num() - NewNum, ElementSize);
    }
}

// ----------------------------------------------------------------------------------------------------------------
// ReflectionBuilder

namespace ReflectionBuilder
{
namespace
{
// The steps of every member construction: intern the name, allocate a TProperty under Outer (null without
// memory), then obtain the kind data (GetKindData, which may build the struct, enumeration or class it names),
// then construct the property in place with a fresh initializer, which is destroyed right after.
template <typename TProperty, typename KindDataType, typename ConstructorType>
TProperty* MakeProperty(UObject* Outer, const TCHAR* Name, KindDataType&& GetKindData, ConstructorType&& Construct)
{
    const FName PropertyName(Name);
    // From here on the allocation is pending, and Memory is only an address until Construct has
    // run.
    UObject* Memory = StaticAllocateObject(TProperty::StaticClass(), Outer, PropertyName, ReflectedObjectFlags);
    if (!Memory)
    {
        return nullptr;
    }
    // This may allocate and construct other objects, whose pending entries come after this one.
    // They must be used up before the next line, because the default initializer takes the last
    // pending entry as its object.
    auto KindData = GetKindData();
    FObjectInitializer Initializer;
    // The object is complete when Construct returns. Then the initializer goes out of scope, and
    // its destructor runs the last steps on it.
    return Construct(Memory, Initializer, KindData);
}

// For kinds without kind data.
inline std::nullptr_t NoKindData()
{
    return nullptr;
}
} // namespace

// Like the other builders, it returns null when no memory was available. The placement new puts
// the property into the memory MakeProperty already allocated, and capturing by reference is fine
// because the lambda runs before this call returns.
UFloatProperty* FloatProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags)
{
    return MakeProperty<UFloatProperty>(Outer, Name, &NoKindData,
                                        [&](UObject* Memory, const FObjectInitializer& Init, std::nullptr_t)
                                        { return ::new (Memory) UFloatProperty(Init, EC_CppProperty, Offset, Flags); });
}

UIntProperty* IntProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags)
{
    return MakeProperty<UIntProperty>(Outer, Name, &NoKindData,
                                      [&](UObject* Memory, const FObjectInitializer& Init, std::nullptr_t)
                                      { return ::new (Memory) UIntProperty(Init, EC_CppProperty, Offset, Flags); });
}

UBoolProperty* BoolProperty(UObject* Outer, const TCHAR* Name, const FDetermineBitMaskBase& Determiner, uint64 Flags)
{
    // Offset and mask both come from Determiner, where the other builders are given a plain
    // offset. The size of 1 and the native flag are what the UBoolProperty constructor demands.
    return MakeProperty<UBoolProperty>(Outer, Name, &NoKindData,
                                       [&](UObject* Memory, const FObjectInitializer& Init, std::nullptr_t)
                                       {
                                           return ::new (Memory)
                                               UBoolProperty(Init, EC_CppProperty, Determiner.Offset, Flags,
                                                             static_cast<uint32>(Determiner.BitMask), 1, true);
                                       });
}

UByteProperty* ByteProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags, UEnum* (*GetEnum)())
{
    // GetEnum may be null for a byte without an enumeration, which is why it is wrapped here. The
    // object, class and struct builders pass their getter on directly, so theirs must not be null.
    return MakeProperty<UByteProperty>(
        Outer, Name, [&] { return GetEnum ? GetEnum() : nullptr; },
        [&](UObject* Memory, const FObjectInitializer& Init, UEnum* Enum)
        { return ::new (Memory) UByteProperty(Init, EC_CppProperty, Offset, Flags, Enum); });
}

UNameProperty* NameProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags)
{
    return MakeProperty<UNameProperty>(Outer, Name, &NoKindData,
                                       [&](UObject* Memory, const FObjectInitializer& Init, std::nullptr_t)
                                       { return ::new (Memory) UNameProperty(Init, EC_CppProperty, Offset, Flags); });
}

UObjectProperty* ObjectProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags, UClass* (*GetClass)())
{
    return MakeProperty<UObjectProperty>(Outer, Name, GetClass,
                                         [&](UObject* Memory, const FObjectInitializer& Init, UClass* Class) {
                                             return ::new (Memory)
                                                 UObjectProperty(Init, EC_CppProperty, Offset, Flags, Class);
                                         });
}

UClassProperty* ClassProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags, UClass* (*GetMetaClass)())
{
    return MakeProperty<UClassProperty>(Outer, Name, GetMetaClass,
                                        [&](UObject* Memory, const FObjectInitializer& Init, UClass* MetaClass) {
                                            return ::new (Memory) UClassProperty(Init, EC_CppProperty, Offset, Flags,
                                                                                 MetaClass, UClass::StaticClass());
                                        });
}

UStructProperty* StructProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags,
                                UScriptStruct* (*GetStruct)())
{
    // The struct may be built during this call, when GetStruct runs. It must not return null,
    // since the constructor checks it and takes the element size from it.
    return MakeProperty<UStructProperty>(Outer, Name, GetStruct,
                                         [&](UObject* Memory, const FObjectInitializer& Init, UScriptStruct* Struct) {
                                             return ::new (Memory)
                                                 UStructProperty(Init, EC_CppProperty, Offset, Flags, Struct);
                                         });
}

UArrayProperty* ArrayProperty(UObject* Outer, const TCHAR* Name, int32 Offset, uint64 Flags)
{
    return MakeProperty<UArrayProperty>(Outer, Name, &NoKindData,
                                        [&](UObject* Memory, const FObjectInitializer& Init, std::nullptr_t)
                                        { return ::new (Memory) UArrayProperty(Init, EC_CppProperty, Offset, Flags); });
}

UFunction* Function(UObject* Outer, const TCHAR* Name, uint32 FunctionFlags, SIZE_T ParmsSize)
{
    // MakeProperty serves functions as well, since it only needs a class to allocate and a
    // constructor to call. Parameter properties come afterwards, made with the returned function
    // as their outer.
    return MakeProperty<UFunction>(Outer, Name, &NoKindData,
                                   [&](UObject* Memory, const FObjectInitializer& Init, std::nullptr_t) {
                                       return ::new (Memory) UFunction(Init, nullptr, FunctionFlags, 0xFFFF, ParmsSize);
                                   });
}
} // namespace ReflectionBuilder
