// The reflection types: fields, structs (with their native operations), classes, functions and enumerations.
#pragma once

#include "Containers/Map.h"
#include "Misc/AssertionMacros.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"

#include <type_traits>

class UProperty;
class FArchive;
class UPackageMap;
struct FNetDeltaSerializeInfo;
struct FPropertyTag;
class FOutputDevice;

// ----------------------------------------------------------------------------------------------------------------
// UField: a member of a struct's child list.

class UField : public UObject
{
    DECLARE_CLASS(UField, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UField(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    UField(EStaticConstructor, EObjectFlags InFlags) : UObject(EC_StaticConstructor, InFlags) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UField)

    // Takes a property whose outer is this field: a struct puts it at the front of its child list, an array
    // property takes it as its element property.
    virtual void AddCppProperty(UProperty* Property);
    // The class this field belongs to (itself for a class), or null.
    UClass* GetOwnerClass() const;

    UField* Next = nullptr;
};

// ----------------------------------------------------------------------------------------------------------------
// UStruct: a field with a child list (properties and functions) and a size.

class UStruct : public UField
{
    DECLARE_CLASS(UStruct, UField, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UObject)

public:
    UStruct(const FObjectInitializer& ObjectInitializer, UStruct* InSuperStruct, SIZE_T ParamsSize = 0,
            SIZE_T Alignment = 0);
    explicit UStruct(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer, nullptr) {}
    UStruct(EStaticConstructor, int32 InSize, EObjectFlags InFlags);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UStruct)

    void AddCppProperty(UProperty* Property) override;
    // Puts Child at the front of the child list.
    void LinkChild(UField* Child)
    {
        Child->Next = Children;
        Children = Child;
    }
    // Builds the property chains from the child list (this struct's properties, then the super struct's). With
    // relinking off, the properties keep their positions and the struct keeps its size.
    virtual void Link(bool bRelinkExistingProperties);
    // Builds ReferenceSlots from RefLink (Link does this).
    void LinkReferenceSlots();
    void StaticLink(bool bRelinkExistingProperties = false) { Link(bRelinkExistingProperties); }

    UStruct* GetSuperStruct() const { return SuperStruct; }
    void SetSuperStruct(UStruct* NewSuperStruct);
    // True when SomeBase is this struct or one of its super structs: two reads of the structs' chains of supers
    // (a struct at depth D is entry D of the chain of every struct derived from it), no walk.
    bool IsChildOf(const UStruct* SomeBase) const
    {
        if (!SomeBase)
        {
            return false;
        }
        const TArray<const UStruct*>& Chain = GetSuperChain();
        const int32 BaseDepth = SomeBase->GetSuperChain().Num() - 1;
        return BaseDepth < Chain.Num() && Chain.GetData()[BaseDepth] == SomeBase;
    }
    int32 GetPropertiesSize() const { return PropertiesSize; }
    int32 GetMinAlignment() const { return MinAlignment; }
    int32 GetStructureSize() const { return PropertiesSize; }
    // The property of that name in this struct or a super struct, or null.
    UProperty* FindPropertyByName(FName InName) const;

    UStruct* SuperStruct = nullptr;
    UField* Children = nullptr;
    int32 PropertiesSize = 0;
    int32 MinAlignment = 1;
    TArray<uint8> Script;
    // Every property, this struct's first, in child-list order.
    UProperty* PropertyLink = nullptr;
    // The properties that hold object references (objects, classes, arrays of them).
    UProperty* RefLink = nullptr;
    // The same references as places in a value of the struct, built with RefLink, so the garbage collector reads
    // them without a call per property: Count object pointers at Offset, or an array of object pointers there,
    // or (for any other kind of property) the property itself, which clears its own references.
    struct FReferenceSlot
    {
        enum class EKind : uint8
        {
            Objects,
            ObjectArray,
            Property,
        };
        int32 Offset = 0;
        int32 Count = 1;
        EKind Kind = EKind::Objects;
        // A kept reference (CPF_KeptReference).
        bool bKept = false;
        UProperty* Property = nullptr;
        // The class every object the slot can name is of (null for the Property kind: any).
        const UClass* TargetClass = nullptr;
    };
    TArray<FReferenceSlot> ReferenceSlots;
    // The garbage collector's note of which of ReferenceSlots can name an object it frees in its current run
    // (the run's stamp, and the slots' indexes).
    uint32 GarbageRunStamp = 0;
    TArray<int32> GarbageSlots;
    // The stamp of the collector's run in which an object of this struct, or of a struct derived from it, is
    // freed (so a reference declared to this struct can name a freed object).
    uint32 GarbageDoomedStamp = 0;
    // The properties whose values need destruction (arrays).
    UProperty* DestructorLink = nullptr;

private:
    // This struct's supers from the root down, then this struct; made on first use and again after any struct's
    // super changed (SuperChainVersion behind the current version).
    const TArray<const UStruct*>& GetSuperChain() const
    {
        return SuperChainVersion == CurrentSuperChainVersion ? SuperChain : RebuildSuperChain();
    }
    const TArray<const UStruct*>& RebuildSuperChain() const;
    // Raised whenever a struct's super changes, so every chain of supers made before is made again on its next
    // use. Read inline: every cast reads it.
    static inline constinit uint32 CurrentSuperChainVersion = 1;

    mutable TArray<const UStruct*> SuperChain;
    mutable uint32 SuperChainVersion = 0;
};

// ----------------------------------------------------------------------------------------------------------------
// UScriptStruct: a reflected native struct, with the operations object through which the engine constructs it
// and learns its traits.

template <typename T>
struct TIsPODType
{
    enum
    {
        Value = std::is_trivial_v<T> && std::is_standard_layout_v<T>
    };
};

// What a struct's native code offers; every trait defaults to false.
struct TStructOpsTypeTraitsBase
{
    enum
    {
        WithZeroConstructor = false,
        WithNoInitConstructor = false,
        WithNoDestructor = false,
        WithSerializer = false,
        WithPostSerialize = false,
        WithNetSerializer = false,
        WithNetDeltaSerializer = false,
        WithCopy = false,
        WithIdentical = false,
        WithIdenticalViaEquality = false,
        WithExportTextItem = false,
        WithImportTextItem = false,
        WithAddStructReferencedObjects = false,
        WithSerializeFromMismatchedTag = false,
        WithMessageHandling = false,
    };
};

template <typename CPPSTRUCT>
struct TStructOpsTypeTraits : public TStructOpsTypeTraitsBase
{
};

class FReferenceCollector;

template <typename CPPSTRUCT>
void AddStructReferencedObjectsOrNot(const void* A, FReferenceCollector& Collector)
{
}

class UScriptStruct : public UStruct
{
    DECLARE_CLASS(UScriptStruct, UStruct, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UObject)

public:
    // The native operations of one struct type. The destructor and 27 operations, in this slot order.
    struct ICppStructOps
    {
        typedef void (*TPointerToAddStructReferencedObjects)(const void* A, FReferenceCollector& Collector);

        ICppStructOps(int32 InSize, int32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
        virtual ~ICppStructOps() = default;
        virtual bool HasNoopConstructor() = 0;
        virtual bool HasZeroConstructor() = 0;
        virtual void Construct(void* Dest) = 0;
        virtual bool HasDestructor() = 0;
        virtual void Destruct(void* Dest) = 0;
        virtual bool HasSerializer() = 0;
        virtual bool Serialize(FArchive& Ar, void* Data) = 0;
        virtual bool HasPostSerialize() = 0;
        virtual void PostSerialize(const FArchive& Ar, void* Data) = 0;
        virtual bool HasNetSerializer() = 0;
        virtual bool NetSerialize(FArchive& Ar, UPackageMap* Map, bool& bOutSuccess, void* Data) = 0;
        virtual bool HasNetDeltaSerializer() = 0;
        virtual bool NetDeltaSerialize(FNetDeltaSerializeInfo& DeltaParms, void* Data) = 0;
        virtual bool IsPlainOldData() = 0;
        virtual bool HasCopy() = 0;
        virtual bool Copy(void* Dest, const void* Src, int32 ArrayDim) = 0;
        virtual bool HasIdentical() = 0;
        virtual bool Identical(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) = 0;
        virtual bool HasExportTextItem() = 0;
        virtual bool ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue,
                                    UObject* Parent, int32 PortFlags, UObject* ExportRootScope) = 0;
        virtual bool HasImportTextItem() = 0;
        virtual bool ImportTextItem(const TCHAR*& Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
                                    FOutputDevice* ErrorText) = 0;
        virtual bool HasAddStructReferencedObjects() = 0;
        virtual TPointerToAddStructReferencedObjects AddStructReferencedObjects() = 0;
        virtual bool HasSerializeFromMismatchedTag() = 0;
        virtual bool SerializeFromMismatchedTag(const FPropertyTag& Tag, FArchive& Ar, void* Data) = 0;
        virtual bool IsMessageType() = 0;

        int32 GetSize() const { return Size; }
        int32 GetAlignment() const { return Alignment; }

    private:
        int32 Size;
        int32 Alignment;
    };

    // The operations of CPPSTRUCT as its traits describe them. An operation that only a true trait would let the
    // engine call fails an assertion that names the trait.
    template <class CPPSTRUCT>
    struct TCppStructOps : public ICppStructOps
    {
        typedef TStructOpsTypeTraits<CPPSTRUCT> TTraits;

        TCppStructOps() : ICppStructOps(sizeof(CPPSTRUCT), alignof(CPPSTRUCT)) {}
        bool HasNoopConstructor() override { return TTraits::WithNoInitConstructor; }
        bool HasZeroConstructor() override { return TTraits::WithZeroConstructor; }
        void Construct(void* Dest) override
        {
            check(!TTraits::WithZeroConstructor);
            if (Dest)
            {
                ::new (Dest) CPPSTRUCT();
            }
        }
        bool HasDestructor() override { return !(TTraits::WithNoDestructor || TIsPODType<CPPSTRUCT>::Value); }
        void Destruct(void* Dest) override
        {
            check(!(TTraits::WithNoDestructor || TIsPODType<CPPSTRUCT>::Value));
            static_cast<CPPSTRUCT*>(Dest)->~CPPSTRUCT();
        }
        bool HasSerializer() override { return TTraits::WithSerializer; }
        bool Serialize(FArchive& Ar, void* Data) override
        {
            check(TTraits::WithSerializer);
            return false;
        }
        bool HasPostSerialize() override { return TTraits::WithPostSerialize; }
        void PostSerialize(const FArchive& Ar, void* Data) override { check(TTraits::WithPostSerialize); }
        bool HasNetSerializer() override { return TTraits::WithNetSerializer; }
        bool NetSerialize(FArchive& Ar, UPackageMap* Map, bool& bOutSuccess, void* Data) override { return false; }
        bool HasNetDeltaSerializer() override { return TTraits::WithNetDeltaSerializer; }
        bool NetDeltaSerialize(FNetDeltaSerializeInfo& DeltaParms, void* Data) override { return false; }
        bool IsPlainOldData() override { return TIsPODType<CPPSTRUCT>::Value; }
        bool HasCopy() override { return TTraits::WithCopy; }
        bool Copy(void* Dest, const void* Src, int32 ArrayDim) override { return false; }
        bool HasIdentical() override { return TTraits::WithIdentical || TTraits::WithIdenticalViaEquality; }
        bool Identical(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) override
        {
            check((TTraits::WithIdentical || TTraits::WithIdenticalViaEquality));
            bOutResult = false;
            return false;
        }
        bool HasExportTextItem() override { return TTraits::WithExportTextItem; }
        bool ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                            int32 PortFlags, UObject* ExportRootScope) override
        {
            check(TTraits::WithExportTextItem);
            return false;
        }
        bool HasImportTextItem() override { return TTraits::WithImportTextItem; }
        bool ImportTextItem(const TCHAR*& Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
                            FOutputDevice* ErrorText) override
        {
            check(TTraits::WithImportTextItem);
            return false;
        }
        bool HasAddStructReferencedObjects() override { return TTraits::WithAddStructReferencedObjects; }
        TPointerToAddStructReferencedObjects AddStructReferencedObjects() override
        {
            check(TTraits::WithAddStructReferencedObjects);
            return &AddStructReferencedObjectsOrNot<CPPSTRUCT>;
        }
        bool HasSerializeFromMismatchedTag() override { return TTraits::WithSerializeFromMismatchedTag; }
        bool SerializeFromMismatchedTag(const FPropertyTag& Tag, FArchive& Ar, void* Data) override
        {
            check(TTraits::WithSerializeFromMismatchedTag);
            return false;
        }
        bool IsMessageType() override { return TTraits::WithMessageHandling; }
    };

    UScriptStruct(const FObjectInitializer& ObjectInitializer, UScriptStruct* InSuperStruct,
                  ICppStructOps* InCppStructOps = nullptr, EStructFlags InStructFlags = STRUCT_NoFlags,
                  SIZE_T ExplicitSize = 0, SIZE_T ExplicitAlignment = 0);
    explicit UScriptStruct(const FObjectInitializer& ObjectInitializer) : UScriptStruct(ObjectInitializer, nullptr) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UScriptStruct)

    // Keeps Ops under the struct name Target, for a struct of that name built without an operations object. The
    // table owns the objects for the rest of the run.
    static void DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps);
    // The operations kept under that name, or null; for tests.
    static ICppStructOps* FindDeferredCppStructOps(FName Target);

    ICppStructOps* GetCppStructOps() const { return CppStructOps; }
    // Makes one value of the struct in Dest (zero bytes when the struct is zero-constructible).
    void InitializeStruct(void* Dest) const;
    void DestroyStruct(void* Dest) const;

    uint32 StructFlags = STRUCT_NoFlags;

private:
    // Reads the operations' traits into the struct flags; probes a plain struct for a zero-filled construction.
    void PrepareCppStructOps();

    ICppStructOps* CppStructOps = nullptr;
};

// Returns the struct that InRegister builds; the other arguments describe it for callers that keep a registry.
UScriptStruct* GetStaticStruct(UScriptStruct* (*InRegister)(), UObject* StructOuter, const TCHAR* StructName,
                               SIZE_T Size, uint32 Crc);

// ----------------------------------------------------------------------------------------------------------------
// UFunction: a reflected function with its parameter list and native entry point.

// One parameter as a call thunk reads it from a parameter record: the property, the value's place in the record
// and, for a value passed by plain copy (numbers, names, object pointers), its size (else 0). A function keeps its
// parameters' entries in the order its thunk reads them, ended by an entry without a property.
struct FRecordArgument
{
    UProperty* Property = nullptr;
    int32 Offset = 0;
    int32 PlainSize = 0;
};

class UFunction : public UStruct
{
    DECLARE_CLASS(UFunction, UStruct, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UObject)

public:
    UFunction(const FObjectInitializer& ObjectInitializer, UFunction* InSuperFunction, uint32 InFunctionFlags = 0,
              uint16 InRepOffset = 0, SIZE_T ParamsSize = 0);
    explicit UFunction(const FObjectInitializer& ObjectInitializer) : UFunction(ObjectInitializer, nullptr) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UFunction)

    // Sets the native entry point: for a native function the thunk registered under the function's name in the
    // nearest class among its outers (warning "Failed to bind native function %s.%s" when there is none), for
    // any other function the script entry UObject::ProcessInternal.
    virtual void Bind();
    // Counts the parameters (NumParms), takes the end of the last as ParmsSize, finds the result and lists the
    // child properties as record arguments.
    void Link(bool bRelinkExistingProperties) override;
    void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL)
    {
        if (!Func)
        {
            FailNoNativeFunc();
        }
        (Obj->*Func)(Stack, RESULT_PARAM);
    }

    bool HasAnyFunctionFlags(uint32 Flags) const { return (FunctionFlags & Flags) != 0; }
    UFunction* GetSuperFunction() const { return static_cast<UFunction*>(GetSuperStruct()); }
    UProperty* GetReturnProperty() const;
    Native GetNativeFunc() const { return Func; }
    void SetNativeFunc(Native InFunc) { Func = InFunc; }

    uint32 FunctionFlags = 0;
    uint16 RepOffset = 0;
    uint8 NumParms = 0;
    uint16 ParmsSize = 0;
    uint16 ReturnValueOffset = MAX_uint16;
    // True once the function is linked with its properties in RecordArguments (at most MaxRecordArguments - 1);
    // calls of any other function read their parameters along the child list.
    bool bHasRecordArguments = false;
    static constexpr int32 MaxRecordArguments = 8;

private:
    // The fatal error of a call to a function without an entry point.
    [[noreturn]] void FailNoNativeFunc() const;
    // Fills RecordArguments from the child list (Link does this).
    void LinkRecordArguments();

    Native Func = nullptr;

public:
    // The child properties in child-list order as a thunk reads them from a parameter record, then the end entry.
    // Kept in the function itself (after the members a call reads first), so a call takes their address without a
    // load.
    FRecordArgument RecordArguments[MaxRecordArguments];
};

// ----------------------------------------------------------------------------------------------------------------
// UEnum: a reflected enumeration; a name's value is its position in the list.

class UEnum : public UField
{
    DECLARE_CLASS(UEnum, UField, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UObject)

public:
    enum class ECppForm : uint8
    {
        Regular = 0,    // bare names
        Namespaced = 1, // "EnumName::Value"
        EnumClass = 2,
    };

    explicit UEnum(const FObjectInitializer& ObjectInitializer) : UField(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UEnum)

    // Replaces the names by a copy of InNames, records the form and registers the names with the engine.
    bool SetEnums(const TArray<FName>& InNames, ECppForm InCppForm);
    int32 NumEnums() const { return Names.Num(); }
    FName GetEnum(int32 Index) const { return Names.IsValidIndex(Index) ? Names[Index] : FName(NAME_None); }
    FString GetEnumName(int32 Index) const { return GetEnum(Index).ToString(); }
    // The value of a name, given in full ("EWeaponProjectile::EBullet") or, for a namespaced enumeration, without
    // its prefix ("EBullet"); INDEX_NONE when there is no such name.
    int32 FindEnumIndex(const FString& Name) const;
    ECppForm GetCppForm() const { return CppForm; }
    // The enumeration that registered this full name, or null.
    static UEnum* FindEnumByFullName(FName FullName);

    TArray<FName> Names;
    ECppForm CppForm = ECppForm::Regular;
};

// ----------------------------------------------------------------------------------------------------------------
// UClass: a class object.

struct FNativeFunctionLookup
{
    FName Name;
    Native Pointer;
};

enum class EIncludeSuperFlag
{
    ExcludeSuper,
    IncludeSuper
};

class UClass : public UStruct
{
    DECLARE_CLASS(UClass, UStruct, CLASS_Intrinsic, CASTCLASS_None, CoreUObject, COREUOBJECT_API)
    DECLARE_WITHIN(UObject)

public:
    typedef void (*ClassConstructorType)(const FObjectInitializer&);
    typedef void (*ClassAddReferencedObjectsType)(UObject*, FReferenceCollector&);

    // The form for compiled-in classes. CLASS_Native is added to the given flags.
    UClass(EStaticConstructor, FName InName, uint32 InSize, uint32 InClassFlags, uint64 InClassCastFlags,
           const TCHAR* InClassConfigName, EObjectFlags InFlags, ClassConstructorType InClassConstructor,
           ClassAddReferencedObjectsType InClassAddReferencedObjects);
    // The form for classes made at run time (from content): the creator sets super class, size and constructor.
    explicit UClass(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UClass)

    UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
    bool HasAnyClassFlags(uint32 Flags) const { return (ClassFlags & Flags) != 0; }
    bool HasAllClassFlags(uint32 Flags) const { return (ClassFlags & Flags) == Flags; }
    // The configuration category as given to the class object, before registration turns it into a name.
    const TCHAR* GetConfigNameText() const { return ClassConfigNameText; }

    void AddNativeFunction(const ANSICHAR* InName, Native InPointer);
    void AddFunctionToFunctionMap(UFunction* NewFunction);
    UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;

    // The class default object, made on first request (the construction chain with RF_ClassDefaultObject).
    UObject* GetDefaultObject(bool bCreateIfNeeded = true);
    template <class T>
    T* GetDefaultObject()
    {
        return static_cast<T*>(GetDefaultObject());
    }

    // Runs after the constructor chain of a new object of this class and before its PostInitProperties. Classes
    // made from content apply their default values here; compiled-in classes do nothing.
    virtual void InitializeNewObject(UObject* NewObject) const;

    ClassConstructorType ClassConstructor = nullptr;
    ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
    uint32 ClassFlags = CLASS_None;
    uint64 ClassCastFlags = CASTCLASS_None;
    UClass* ClassWithin = nullptr;
    UObject* ClassGeneratedBy = nullptr;
    FName ClassConfigName;
    UObject* ClassDefaultObject = nullptr;
    TArray<FNativeFunctionLookup> NativeFunctionLookupTable;
    TMap<FName, UFunction*> FuncMap;
    // The object registry's list of this class's live objects (an index into its lists), from the class's first
    // object on.
    int32 ObjectListIndex = INDEX_NONE;

private:
    const TCHAR* ClassConfigNameText = nullptr;

    friend class UObjectBase;
};

// ----------------------------------------------------------------------------------------------------------------
// Class-object building, shared by every compiled-in class.

// Sets the super and within classes of a newly built class object and queues it for naming in its package.
void InitializePrivateStaticClass(UClass* TClass_Super_StaticClass, UClass* TClass_PrivateStaticClass,
                                  UClass* TClass_WithinClass_StaticClass, const TCHAR* PackageName, const TCHAR* Name);

template <class T>
void InternalConstructor(const FObjectInitializer& X)
{
    T::__DefaultConstructor(X);
}

// Builds the class object of TClass into ReturnClass: allocated from the permanent object pool, constructed with
// the class's name, size and flags, cached before anything else runs, then linked to its super and within classes
// and given its native functions.
template <class TClass>
void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
                               void (*RegisterNativeFunc)())
{
    void* Memory = GUObjectAllocator.AllocateUObject(sizeof(UClass), alignof(UClass), true);
    ReturnClass = Memory ? ::new (Memory)
                               UClass(EC_StaticConstructor, FName(Name), sizeof(TClass), TClass::StaticClassFlags,
                                      TClass::StaticClassCastFlags(), TClass::StaticConfigName(),
                                      RF_Public | RF_Standalone | RF_Transient | RF_Native | RF_RootSet,
                                      &InternalConstructor<TClass>, &TClass::AddReferencedObjects)
                         : nullptr;
    check(ReturnClass);
    UClass* WithinClass = TClass::WithinClass::StaticClass();
    UClass* SuperClass = nullptr;
    if constexpr (!std::is_same_v<typename TClass::Super, TClass>)
    {
        SuperClass = TClass::Super::StaticClass();
    }
    InitializePrivateStaticClass(SuperClass, ReturnClass, WithinClass, PackageName, Name);
    RegisterNativeFunc();
}

// The accessor of a compiled-in class: builds the class object on its first call, then registers the class's
// native functions (RegisterNatives), and returns the cached object ever after.
#define IMPLEMENT_CLASS_ACCESSOR(TClass, RegisterNatives)                                                              \
    UClass* TClass::GetPrivateStaticClass(const TCHAR* Package)                                                        \
    {                                                                                                                  \
        static UClass* PrivateStaticClass = nullptr;                                                                   \
        if (!PrivateStaticClass)                                                                                       \
        {                                                                                                              \
            GetPrivateStaticClassBody<TClass>(Package, &TEXT(#TClass)[1], PrivateStaticClass, RegisterNatives);        \
        }                                                                                                              \
        return PrivateStaticClass;                                                                                     \
    }

// Implements the accessor of an engine class whose registration adds no native functions.
#define IMPLEMENT_CLASS_NO_NATIVES(TClass) IMPLEMENT_CLASS_ACCESSOR(TClass, [] {})

// Implements the accessor of a compiled-in class registered through the deferred class list: the class's record
// (AutoInitialize<Class>, with its size and declaration checksum) is queued while static objects are initialised,
// and the accessor registers the class's native functions (StaticRegisterNatives<Class>) when it builds the class
// object.
#define IMPLEMENT_CLASS(TClass, TClassCrc)                                                                             \
    static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), TClassCrc);             \
    IMPLEMENT_CLASS_ACCESSOR(TClass, &TClass::StaticRegisterNatives##TClass)

struct FNativeFunctionRegistrar
{
    // Appends (interned name, thunk) to the class's native-function table.
    static void RegisterFunction(UClass* Class, const ANSICHAR* InName, Native InPointer)
    {
        Class->AddNativeFunction(InName, InPointer);
    }
};

// ----------------------------------------------------------------------------------------------------------------
// Bool positions. A determiner sets one native bool of its owner type in a scratch block; the byte that changes
// gives the bool's position and bit.

struct FDetermineBitMaskBase
{
    virtual void SetBit(void* Scratch, bool Value) = 0;

    int32 Offset = 0;
    int32 BitMask = 0;

protected:
    ~FDetermineBitMaskBase() = default;
};

// Sets the determiner's Offset and BitMask for an owner of SizeOf bytes, using one zeroed scratch block shared by
// all determiners, which grows only for an owner larger than every earlier one.
void DetermineBitfieldOffsetAndMask(FDetermineBitMaskBase& Determiner, SIZE_T SizeOf);
// The size of the shared scratch block; for tests.
SIZE_T GetBitfieldScratchSize();

// ----------------------------------------------------------------------------------------------------------------
// Field iteration over a struct and its super structs.

namespace EFieldIteratorFlags
{
enum SuperClassFlags
{
    ExcludeSuper,
    IncludeSuper
};
}

template <class T>
class TFieldIterator
{
public:
    explicit TFieldIterator(const UStruct* InStruct,
                            EFieldIteratorFlags::SuperClassFlags InSuperFlags = EFieldIteratorFlags::IncludeSuper)
        : Struct(InStruct), Field(InStruct ? InStruct->Children : nullptr),
          bIncludeSuper(InSuperFlags == EFieldIteratorFlags::IncludeSuper)
    {
        SkipToMatch();
    }
    explicit operator bool() const { return Field != nullptr; }
    void operator++()
    {
        Field = Field->Next;
        SkipToMatch();
    }
    T* operator*() const { return static_cast<T*>(Field); }
    T* operator->() const { return static_cast<T*>(Field); }

private:
    void SkipToMatch()
    {
        while (true)
        {
            while (Field && !Field->IsA(T::StaticClass()))
            {
                Field = Field->Next;
            }
            if (Field || !bIncludeSuper || !Struct)
            {
                return;
            }
            Struct = Struct->GetSuperStruct();
            if (!Struct)
            {
                return;
            }
            Field = Struct->Children;
        }
    }

    const UStruct* Struct;
    UField* Field;
    bool bIncludeSuper;
};

inline bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
    const UClass* Class = GetClass();
    return Class && Class->IsChildOf(SomeBase);
}

// ----------------------------------------------------------------------------------------------------------------
// The reflected structs of the core math types.

UScriptStruct* Z_Construct_UScriptStruct_FVector();
UScriptStruct* Z_Construct_UScriptStruct_FRotator();
UClass* Z_Construct_UClass_UObject();
UClass* Z_Construct_UClass_UObject_NoRegister();
UPackage* Z_Construct_UPackage_CoreUObject();
