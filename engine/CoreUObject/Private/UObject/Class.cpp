/*
 * Implements the runtime descriptions of structs, functions, enums and classes on which reflection
 * and the garbage collector rest. Properties gather in a struct's Children list; Link then turns
 * that list into chains that continue into the super struct, and into the flat reference slots
 * that the collector reads. UFunction adds its parameter layout in its own Link, while Bind looks
 * up the native entry point, which must be in the owner class's table by then. Native struct
 * operations are either passed to a UScriptStruct or found by name during its construction, so
 * deferred ones have to be registered earlier. The last part builds the core package, UObject's
 * class and the vector and rotator structs on first request and remembers them.
 */
#include "UObject/Class.h"

#include "Math/UnrealMath.h"
#include "UObject/Casts.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

#include <algorithm>

// ----------------------------------------------------------------------------------------------------------------
// UField

IMPLEMENT_CLASS_NO_NATIVES(UField)

void UField::AddCppProperty(UProperty* Property)
{
    // A bare field has no property list. UStruct supplies the version that stores the property.
    LowLevelFatalError(TEXT("%s cannot hold the property %s"), *GetFullName(), *Property->GetName());
}

// The walk up the outers starts at the field itself, so a class is its own owner. Null means that
// no class encloses the field, a case Bind allows for.
UClass* UField::GetOwnerClass() const
{
    for (const UObject* Object = this; Object; Object = Object->GetOuter())
    {
        if (Object->IsA(UClass::StaticClass()))
        {
            return const_cast<UClass*>(static_cast<const UClass*>(Object));
        }
    }
    return nullptr;
}

// ----------------------------------------------------------------------------------------------------------------
// UStruct

IMPLEMENT_CLASS_NO_NATIVES(UStruct)

UStruct::UStruct(const FObjectInitializer& ObjectInitializer, UStruct* InSuperStruct, SIZE_T ParamsSize,
                 SIZE_T Alignment)
    : UField(ObjectInitializer), SuperStruct(InSuperStruct), PropertiesSize(static_cast<int32>(ParamsSize)),
      MinAlignment(Alignment ? static_cast<int32>(Alignment) : 1)
{
}

// No super struct is passed on this path; InitializePrivateStaticClass sets it afterwards through
// SetSuperStruct.
UStruct::UStruct(EStaticConstructor, int32 InSize, EObjectFlags InFlags)
    : UField(EC_StaticConstructor, InFlags), PropertiesSize(InSize)
{
}

// Pushes onto the front, so Children runs in the reverse of the order of adding. A caller that
// wants declaration order adds the last property first.
void UStruct::AddCppProperty(UProperty* Property)
{
    Property->Next = Children;
    Children = Property;
}

// Rebuilds the three chains in one pass over Children. Each tail holds the address of the pointer
// to fill next, so the first entry needs no special case, and a struct with no properties of its
// own simply starts at its super's chain. The super's part is shared, not copied, so the super
// must be linked before this struct.
void UStruct::Link(bool bRelinkExistingProperties)
{
    UProperty** PropertyLinkTail = &PropertyLink;
    UProperty** RefLinkTail = &RefLink;
    UProperty** DestructorLinkTail = &DestructorLink;
    for (UField* Field = Children; Field; Field = Field->Next)
    {
        // Children links plain UField objects, so the cast below holds only after this test.
        if (!Field->IsA(UProperty::StaticClass()))
        {
            continue;
        }
        UProperty* Property = static_cast<UProperty*>(Field);
        *PropertyLinkTail = Property;
        PropertyLinkTail = &Property->PropertyLinkNext;
        if (Property->ContainsObjectReference())
        {
            *RefLinkTail = Property;
            RefLinkTail = &Property->NextRef;
        }
        // Only array properties can join the destructor chain, and CPF_NoDestructor keeps even
        // those out.
        if (!Property->HasAnyPropertyFlags(CPF_NoDestructor) && Property->IsA(UArrayProperty::StaticClass()))
        {
            *DestructorLinkTail = Property;
            DestructorLinkTail = &Property->DestructorLinkNext;
        }
    }
    // Inherited properties follow this struct's own.
    *PropertyLinkTail = SuperStruct ? SuperStruct->PropertyLink : nullptr;
    *RefLinkTail = SuperStruct ? SuperStruct->RefLink : nullptr;
    *DestructorLinkTail = SuperStruct ? SuperStruct->DestructorLink : nullptr;
    // Runs once RefLink has been joined to the super's chain, so that the slots cover inherited
    // references too.
    LinkReferenceSlots();
}

// Flattens RefLink into an array of offsets, counts and kinds, so that the collector can read most
// references straight from an object's memory. The slots are a snapshot: a property added later is
// not seen until the struct is linked again.
void UStruct::LinkReferenceSlots()
{
    // Linking again must replace the earlier slots, not append a second set.
    ReferenceSlots.Reset();
    for (UProperty* Property = RefLink; Property; Property = Property->NextRef)
    {
        FReferenceSlot& Slot = ReferenceSlots.Emplace_GetRef();
        Slot.Offset = Property->GetOffset_ForInternal();
        // For the Objects kind this is the number of pointers in a row from Offset: a member
        // declared as four object pointers gives one slot with a Count of 4.
        Slot.Count = Property->ArrayDim;
        Slot.Property = Property;
        // The collector handles kept references in a separate pass, only in the holders that
        // doomed objects name; its general pass skips them.
        Slot.bKept = Property->HasAnyPropertyFlags(CPF_KeptReference);
        const UArrayProperty* Array = Cast<UArrayProperty>(Property);
        if (Property->IsA(UObjectPropertyBase::StaticClass()))
        {
            Slot.Kind = FReferenceSlot::EKind::Objects;
            // The collector skips this slot when no doomed object is of this class, so a class
            // narrower than what the property can really hold would leave dangling pointers.
            Slot.TargetClass = static_cast<const UObjectPropertyBase*>(Property)->PropertyClass;
        }
        else if (Array && Array->Inner && Array->Inner->IsA(UObjectPropertyBase::StaticClass()) &&
                 Array->Inner->ArrayDim == 1 && Array->Inner->GetOffset_ForInternal() == 0)
        {
            // The array's elements are single pointers with nothing before them, so the collector
            // can treat the array's data as a run of object pointers. An inner property with
            // another dimension or offset would break that reading.
            Slot.Kind = FReferenceSlot::EKind::ObjectArray;
            Slot.TargetClass = static_cast<const UObjectPropertyBase*>(Array->Inner)->PropertyClass;
        }
        else
        {
            // Whatever has no flat form, such as an array of structs holding references, is left
            // to the property's own ClearReferencesTo. No TargetClass is set on this path; the
            // collector takes a null one as able to name any object.
            Slot.Kind = FReferenceSlot::EKind::Property;
        }
    }
}

void UStruct::SetSuperStruct(UStruct* NewSuperStruct)
{
    SuperStruct = NewSuperStruct;
    // Moves the version on, so that a chain RebuildSuperChain stored under the earlier number can
    // be told to be stale.
    ++CurrentSuperChainVersion;
}

// Collects from this struct up to the root, then reverses: for C deriving from B deriving from A
// the result is A, B, C. Root first, an ancestor has the same index in the chains of all its
// descendants. The returned reference is to the cached array, which the next rebuild overwrites.
const TArray<const UStruct*>& UStruct::RebuildSuperChain() const
{
    SuperChain.Reset();
    for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
    {
        SuperChain.Add(Struct);
    }
    std::reverse(SuperChain.begin(), SuperChain.end());
    SuperChainVersion = CurrentSuperChainVersion;
    return SuperChain;
}

UProperty* UStruct::FindPropertyByName(FName InName) const
{
    for (TFieldIterator<UProperty> It(this); It; ++It)
    {
        if (It->GetFName() == InName)
        {
            return *It;
        }
    }
    return nullptr;
}

// ----------------------------------------------------------------------------------------------------------------
// UScriptStruct

IMPLEMENT_CLASS_NO_NATIVES(UScriptStruct)

namespace
{
// Owns the operations registered by name and deletes them when the program ends. A struct that
// found its operations here only borrows them.
struct FDeferredCppStructOps
{
    TMap<FName, UScriptStruct::ICppStructOps*> Table;
    ~FDeferredCppStructOps()
    {
        for (auto& Pair : Table)
        {
            delete Pair.Value;
        }
    }
};

// A static inside the function is built on first use, so registration works even from the static
// initialisers of other source files, whose order is not fixed.
FDeferredCppStructOps& GetDeferredCppStructOps()
{
    static FDeferredCppStructOps Ops;
    return Ops;
}
} // namespace

// Takes ownership of InCppStructOps. Registering the same name again deletes the earlier
// operations, and pointers to them end there.
void UScriptStruct::DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps)
{
    FDeferredCppStructOps& Deferred = GetDeferredCppStructOps();
    if (ICppStructOps** Existing = Deferred.Table.Find(Target))
    {
        delete *Existing;
        *Existing = InCppStructOps;
        return;
    }
    Deferred.Table.Add(Target, InCppStructOps);
}

// An unregistered name gives null, which PrepareCppStructOps reads as a struct without native
// operations.
UScriptStruct::ICppStructOps* UScriptStruct::FindDeferredCppStructOps(FName Target)
{
    return GetDeferredCppStructOps().Table.FindRef(Target);
}

UScriptStruct::UScriptStruct(const FObjectInitializer& ObjectInitializer, UScriptStruct* InSuperStruct,
                             ICppStructOps* InCppStructOps, EStructFlags InStructFlags, SIZE_T ExplicitSize,
                             SIZE_T ExplicitAlignment)
    : UStruct(ObjectInitializer, InSuperStruct, ExplicitSize, ExplicitAlignment),
      StructFlags(InStructFlags | (InCppStructOps ? STRUCT_Native : STRUCT_NoFlags)), CppStructOps(InCppStructOps)
{
    // The lookup inside goes by GetFName, so the object must have its name before this constructor
    // runs; ConstructFloatStruct passes the name to StaticAllocateObject for that.
    PrepareCppStructOps();
}

// Operations passed to the constructor win over deferred ones. With neither, the method returns
// early and leaves the explicit size, alignment and flags as the constructor set them.
void UScriptStruct::PrepareCppStructOps()
{
    if (!CppStructOps)
    {
        CppStructOps = FindDeferredCppStructOps(GetFName());
        if (!CppStructOps)
        {
            return;
        }
        StructFlags |= STRUCT_Native;
    }
    // The native type's size and alignment replace the constructor's values, which is why
    // ConstructFloatStruct can pass 0 for both.
    PropertiesSize = CppStructOps->GetSize();
    MinAlignment = CppStructOps->GetAlignment();
    if (CppStructOps->IsPlainOldData())
    {
        StructFlags |= STRUCT_IsPlainOldData | STRUCT_NoDestructor;
    }
    else if (!CppStructOps->HasDestructor())
    {
        StructFlags |= STRUCT_NoDestructor;
    }
    if (CppStructOps->HasZeroConstructor())
    {
        StructFlags |= STRUCT_ZeroConstructor;
    }
    else if (CppStructOps->IsPlainOldData())
    {
        // A plain struct whose construction leaves every byte zero can be made by zero-filling.
        TArray<uint8> Probe;
        // Starting from zeroed bytes, whatever the constructor leaves untouched, such as padding,
        // counts as zero. A struct that sets a float to 1 leaves a nonzero byte behind and so
        // keeps its real constructor.
        Probe.AddZeroed(PropertiesSize);
        CppStructOps->Construct(Probe.GetData());
        bool bAllZero = true;
        for (uint8 Byte : Probe)
        {
            bAllZero &= Byte == 0;
        }
        if (bAllZero)
        {
            StructFlags |= STRUCT_ZeroConstructor;
        }
    }
    // The flags from here on mirror the operations one by one, independently of each other, so
    // that they can be tested without going through CppStructOps.
    if (CppStructOps->HasSerializer())
    {
        StructFlags |= STRUCT_SerializeNative;
    }
    if (CppStructOps->HasPostSerialize())
    {
        StructFlags |= STRUCT_PostSerializeNative;
    }
    if (CppStructOps->HasNetSerializer())
    {
        StructFlags |= STRUCT_NetSerializeNative;
    }
    if (CppStructOps->HasNetDeltaSerializer())
    {
        StructFlags |= STRUCT_NetDeltaSerializeNative;
    }
    if (CppStructOps->HasCopy())
    {
        StructFlags |= STRUCT_CopyNative;
    }
    if (CppStructOps->HasIdentical())
    {
        StructFlags |= STRUCT_IdenticalNative;
    }
    if (CppStructOps->HasExportTextItem())
    {
        StructFlags |= STRUCT_ExportTextItemNative;
    }
    if (CppStructOps->HasImportTextItem())
    {
        StructFlags |= STRUCT_ImportTextItemNative;
    }
    if (CppStructOps->HasAddStructReferencedObjects())
    {
        StructFlags |= STRUCT_AddStructReferencedObjects;
    }
    if (CppStructOps->HasSerializeFromMismatchedTag())
    {
        StructFlags |= STRUCT_SerializeFromMismatchedTag;
    }
}

// Dest is raw memory of at least PropertiesSize bytes; a value already there is overwritten
// without being destroyed. Zero-filling stands in for the constructor where that gives the same
// bytes, and is all there is for a struct without native operations.
void UScriptStruct::InitializeStruct(void* Dest) const
{
    if ((StructFlags & STRUCT_ZeroConstructor) || !CppStructOps)
    {
        FMemory::Memzero(Dest, static_cast<SIZE_T>(PropertiesSize));
    }
    else
    {
        CppStructOps->Construct(Dest);
    }
}

void UScriptStruct::DestroyStruct(void* Dest) const
{
    // Plain structs stop at the flag that PrepareCppStructOps gave them. The null test is for
    // structs that have neither the flag nor operations.
    if (!(StructFlags & STRUCT_NoDestructor) && CppStructOps && CppStructOps->HasDestructor())
    {
        CppStructOps->Destruct(Dest);
    }
}

// Nothing is cached here: InRegister is called each time and has to remember its own result, as
// Z_Construct_UScriptStruct_FVector does.
UScriptStruct* GetStaticStruct(UScriptStruct* (*InRegister)(), UObject* StructOuter, const TCHAR* StructName,
                               SIZE_T Size, uint32 Crc)
{
    return InRegister();
}

// ----------------------------------------------------------------------------------------------------------------
// UFunction

IMPLEMENT_CLASS_NO_NATIVES(UFunction)

UFunction::UFunction(const FObjectInitializer& ObjectInitializer, UFunction* InSuperFunction, uint32 InFunctionFlags,
                     uint16 InRepOffset, SIZE_T ParamsSize)
    : UStruct(ObjectInitializer, InSuperFunction, ParamsSize), FunctionFlags(InFunctionFlags), RepOffset(InRepOffset)
{
}

// Chooses what Func points to. A function without FUNC_Native runs through ProcessInternal; a
// native one takes the first entry of its name in the owner class's table, so AddNativeFunction
// must have been called before.
void UFunction::Bind()
{
    if (!(FunctionFlags & FUNC_Native))
    {
        Func = &UObject::ProcessInternal;
        return;
    }
    UClass* OwnerClass = GetOwnerClass();
    for (UClass* Class = OwnerClass; Class; Class = Class->GetSuperClass())
    {
        for (const FNativeFunctionLookup& Entry : Class->NativeFunctionLookupTable)
        {
            if (Entry.Name == GetFName())
            {
                Func = Entry.Pointer;
                return;
            }
        }
        // Only the nearest class's table counts.
        break;
    }
    // Func keeps whatever value it had. OwnerClass is null when no class encloses the function,
    // hence the substitute name.
    UE_LOG(LogClass, Warning, TEXT("Failed to bind native function %s.%s"),
           OwnerClass ? *OwnerClass->GetName() : TEXT("None"), *GetName());
}

// Derives the parameter layout from the chain that UStruct::Link has just built. Parameters must
// come ahead of locals, as the loop stops at the first property without CPF_Parm. A return value
// counts in NumParms as well.
void UFunction::Link(bool bRelinkExistingProperties)
{
    UStruct::Link(bRelinkExistingProperties);
    NumParms = 0;
    ParmsSize = 0;
    // Stands for no return value, as 0 is a valid offset.
    ReturnValueOffset = MAX_uint16;
    for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
    {
        if (!Property->HasAnyPropertyFlags(CPF_Parm))
        {
            break;
        }
        ++NumParms;
        // Each parameter overwrites the last result, so the final one decides and they must come
        // in rising offset order. Parameters of 4 bytes at offsets 0 and 4 give 4, then 8. The end
        // must fit in 16 bits.
        ParmsSize = static_cast<uint16>(Property->GetOffset_ForInternal() + Property->GetSize());
        if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            ReturnValueOffset = static_cast<uint16>(Property->GetOffset_ForInternal());
        }
    }
    LinkRecordArguments();
}

// Copies the function's own properties into a fixed array closed by an empty entry. It reads
// Children and not PropertyLink, so inherited properties stay out, while locals take up entries
// like parameters do.
void UFunction::LinkRecordArguments()
{
    // Cleared first, so that the early return below leaves it false. The entries may then be half
    // filled and must not be used.
    bHasRecordArguments = false;
    int32 Count = 0;
    for (UField* Field = Children; Field; Field = Field->Next)
    {
        if (!Field->IsA(UProperty::StaticClass()))
        {
            continue;
        }
        // One entry is kept for the terminator. If MaxRecordArguments were 8, seven properties
        // would fit and an eighth would end the attempt.
        if (Count == MaxRecordArguments - 1)
        {
            return;
        }
        UProperty* Property = static_cast<UProperty*>(Field);
        FRecordArgument& Argument = RecordArguments[Count++];
        Argument.Property = Property;
        Argument.Offset = Property->GetOffset_ForInternal();
        // Zero marks an argument that cannot be taken as a plain run of bytes: an out parameter,
        // or a type without a plain copy.
        Argument.PlainSize =
            Property->bPlainScriptCopy && !Property->HasAnyPropertyFlags(CPF_OutParm) ? Property->GetSize() : 0;
    }
    // Also overwrites an entry left by an earlier link with more arguments, which would otherwise
    // be read as part of the list.
    RecordArguments[Count] = FRecordArgument();
    bHasRecordArguments = true;
}

void UFunction::FailNoNativeFunc() const
{
    FDebug::AssertFailed("Func", __FILE__, __LINE__, TEXT("Function %s has no native entry point"), *GetFullName());
}

// Searches the whole chain, not just the leading parameters, so a return property of the super
// function is found when this function has none. Needs a linked function.
UProperty* UFunction::GetReturnProperty() const
{
    for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
    {
        if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            return Property;
        }
    }
    return nullptr;
}

// ----------------------------------------------------------------------------------------------------------------
// UEnum

IMPLEMENT_CLASS_NO_NATIVES(UEnum)

namespace
{
// Maps each enumerator's full name to its enum. The map is never destroyed, so it can still be
// used while statics are torn down.
TMap<FName, UEnum*>& GetAllEnumNames()
{
    static TMap<FName, UEnum*>* Names = new TMap<FName, UEnum*>();
    return *Names;
}
} // namespace

bool UEnum::SetEnums(const TArray<FName>& InNames, ECppForm InCppForm)
{
    // The old names leave the shared map before Names is replaced; afterwards they would no longer
    // be known, and lookups would still lead here.
    for (FName Name : Names)
    {
        GetAllEnumNames().Remove(Name);
    }
    Names = InNames;
    CppForm = InCppForm;
    for (FName Name : Names)
    {
        GetAllEnumNames().Add(Name, this);
    }
    return true;
}

// Accepts the full name and, unless the enum is Regular, the part after the scope: both
// EColor::Red and Red find the same entry. Both forms are tried on one entry before moving to the
// next, so the lowest matching index wins. INDEX_NONE means no match.
int32 UEnum::FindEnumIndex(const FString& Name) const
{
    for (int32 I = 0; I < Names.Num(); ++I)
    {
        const FString Full = Names[I].ToString();
        if (Full == Name)
        {
            return I;
        }
        FString Short;
        if (CppForm != ECppForm::Regular && Full.Split(TEXT("::"), nullptr, &Short) && Short == Name)
        {
            return I;
        }
    }
    return INDEX_NONE;
}

// The keys are the names exactly as given to SetEnums, so the short form that FindEnumIndex
// accepts does not work here.
UEnum* UEnum::FindEnumByFullName(FName FullName)
{
    return GetAllEnumNames().FindRef(FullName);
}

// ----------------------------------------------------------------------------------------------------------------
// UClass

IMPLEMENT_CLASS_NO_NATIVES(UClass)

UClass::UClass(EStaticConstructor, FName InName, uint32 InSize, uint32 InClassFlags, uint64 InClassCastFlags,
               const TCHAR* InClassConfigName, EObjectFlags InFlags, ClassConstructorType InClassConstructor,
               ClassAddReferencedObjectsType InClassAddReferencedObjects)
    : UStruct(EC_StaticConstructor, static_cast<int32>(InSize), InFlags), ClassConstructor(InClassConstructor),
      ClassAddReferencedObjects(InClassAddReferencedObjects), ClassFlags(InClassFlags | CLASS_Native),
      ClassCastFlags(InClassCastFlags), ClassConfigNameText(InClassConfigName)
{
}

UClass::UClass(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer, nullptr) {}

void UClass::AddNativeFunction(const ANSICHAR* InName, Native InPointer)
{
    // Repeated names are not filtered out; Bind uses the earliest entry.
    NativeFunctionLookupTable.Add(FNativeFunctionLookup{FName(InName), InPointer});
}

void UClass::AddFunctionToFunctionMap(UFunction* NewFunction)
{
    FuncMap.Add(NewFunction->GetFName(), NewFunction);
}

// Looks in the nearest class first, so a function redefined in a derived class hides the inherited
// one. ExcludeSuper ends the search after this class's own map.
UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag IncludeSuper) const
{
    for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
    {
        if (UFunction* const* Found = Class->FuncMap.Find(InName))
        {
            return *Found;
        }
        if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
        {
            break;
        }
    }
    return nullptr;
}

// Creates the default object on first request. With bCreateIfNeeded false the result can be null.
UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
    if (!ClassDefaultObject && bCreateIfNeeded)
    {
        checkf(GetOuter(), TEXT("The default object of a class is made only after the class is registered"));
        // The default object of the super class exists first, as content-defined classes read it.
        if (UClass* SuperClass = GetSuperClass())
        {
            SuperClass->GetDefaultObject();
        }
        // A class named Pawn gets a default object named Default__Pawn, placed beside the class in
        // the same outer.
        const FName DefaultName(FString(TEXT("Default__")) + GetName());
        ClassDefaultObject = StaticConstructObject(this, GetOuter(), DefaultName,
                                                   RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
    }
    return ClassDefaultObject;
}

void UClass::InitializeNewObject(UObject* NewObject) const {}

// ----------------------------------------------------------------------------------------------------------------
// Class-object building

void InitializePrivateStaticClass(UClass* TClass_Super_StaticClass, UClass* TClass_PrivateStaticClass,
                                  UClass* TClass_WithinClass_StaticClass, const TCHAR* PackageName, const TCHAR* Name)
{
    // A root class passes itself as its super. Storing that would make every walk up the super
    // structs endless.
    if (TClass_Super_StaticClass != TClass_PrivateStaticClass)
    {
        TClass_PrivateStaticClass->SetSuperStruct(TClass_Super_StaticClass);
    }
    TClass_PrivateStaticClass->ClassWithin = TClass_WithinClass_StaticClass;
    TClass_PrivateStaticClass->Register(PackageName, Name);
}

// ----------------------------------------------------------------------------------------------------------------
// Bool positions

namespace
{
// Between calls to DetermineBitfieldOffsetAndMask every byte of Block is zero; the search for the
// set bit depends on it.
struct FBitfieldScratch
{
    uint8* Block = nullptr;
    SIZE_T Size = 0;
};

FBitfieldScratch& GetBitfieldScratch()
{
    static FBitfieldScratch* Scratch = new FBitfieldScratch();
    return *Scratch;
}
} // namespace

// Finds where a bool lives by setting it in zeroed memory and looking for the byte that changed.
// If the setter turns on the third-lowest bit of byte 5, Offset becomes 5 and BitMask 4.
void DetermineBitfieldOffsetAndMask(FDetermineBitMaskBase& Determiner, SIZE_T SizeOf)
{
    FBitfieldScratch& Scratch = GetBitfieldScratch();
    // The block only grows, and one large enough is reused as it is, without being cleared again.
    if (!Scratch.Block || Scratch.Size < SizeOf)
    {
        FMemory::Free(Scratch.Block);
        Scratch.Block = static_cast<uint8*>(FMemory::Malloc(SizeOf));
        FMemory::Memzero(Scratch.Block, SizeOf);
        Scratch.Size = SizeOf;
    }
    int32 Offset = 0;
    int32 BitMask = 0;
    Determiner.SetBit(Scratch.Block, true);
    for (SIZE_T Index = 0; Index < SizeOf; ++Index)
    {
        if (Scratch.Block[Index])
        {
            Offset = static_cast<int32>(Index);
            BitMask = static_cast<int32>(Scratch.Block[Index]);
            // Exactly one bit may be set: 4 rounds up to itself and passes, while 6 rounds up to 8
            // and fails.
            check(FMath::RoundUpToPowerOfTwo(uint32(BitMask)) == uint32(BitMask));
            break;
        }
    }
    // Puts the block back to all zeros for the next call.
    Determiner.SetBit(Scratch.Block, false);
    // A mask of zero means that the setter changed nothing within the SizeOf bytes.
    check(BitMask);
    Determiner.Offset = Offset;
    Determiner.BitMask = BitMask;
}

SIZE_T GetBitfieldScratchSize()
{
    return GetBitfieldScratch().Size;
}

// ----------------------------------------------------------------------------------------------------------------
// The core package and the reflected math structs

UPackage* Z_Construct_UPackage_CoreUObject()
{
    static UPackage* ReturnPackage = nullptr;
    if (!ReturnPackage)
    {
        ReturnPackage = CreatePackage(nullptr, TEXT("/Script/CoreUObject"));
        ReturnPackage->SetPackageFlags(PKG_CompiledIn);
    }
    return ReturnPackage;
}

// Gives the class pointer without the registration and linking that Z_Construct_UClass_UObject
// performs.
UClass* Z_Construct_UClass_UObject_NoRegister()
{
    return UObject::StaticClass();
}

UClass* Z_Construct_UClass_UObject()
{
    static UClass* OuterClass = nullptr;
    if (!OuterClass)
    {
        Z_Construct_UPackage_CoreUObject();
        OuterClass = UObject::StaticClass();
        if (!(OuterClass->ClassFlags & CLASS_Constructed))
        {
            UObjectForceRegistration(OuterClass);
            // Set before StaticLink, as is the static pointer, so a nested call during linking
            // returns at once and does not start over.
            OuterClass->ClassFlags |= CLASS_Constructed;
            OuterClass->StaticLink();
        }
    }
    check(OuterClass->GetClass());
    return OuterClass;
}

// Declares that a zero-filled vector is a properly constructed one. The specialisation has to
// stand ahead of the first use of the struct operations for FVector, in the builders below, or the
// general traits would be picked.
template <>
struct TStructOpsTypeTraits<FVector> : public TStructOpsTypeTraitsBase
{
    enum
    {
        WithZeroConstructor = true,
        WithNoDestructor = true,
    };
};

template <>
struct TStructOpsTypeTraits<FRotator> : public TStructOpsTypeTraitsBase
{
    enum
    {
        WithZeroConstructor = true,
        WithNoDestructor = true,
    };
};

namespace
{
// Builds a reflected struct of float fields for a native math type.
template <typename T>
UScriptStruct* ConstructFloatStruct(const TCHAR* StructName,
                                    std::initializer_list<std::pair<const TCHAR*, int32>> Fields)
{
    UPackage* Outer = Z_Construct_UPackage_CoreUObject();
    UObject* Memory = StaticAllocateObject(UScriptStruct::StaticClass(), Outer, FName(StructName),
                                           ReflectionBuilder::ReflectedObjectFlags);
    check(Memory);
    UScriptStruct* Struct;
    {
        // The inner scope ends the initializer's life before properties are added to the struct.
        FObjectInitializer Initializer;
        Struct = ::new (Memory)
            UScriptStruct(Initializer, nullptr, new UScriptStruct::TCppStructOps<T>(), STRUCT_NoFlags, 0, 0);
    }
    // Goes backwards because AddCppProperty puts each property at the head of Children: adding Z,
    // Y, X leaves X, Y, Z.
    for (auto It = std::rbegin(Fields); It != std::rend(Fields); ++It)
    {
        ReflectionBuilder::FloatProperty(Struct, It->first, It->second, CPF_Edit | CPF_BlueprintVisible);
    }
    // Linking comes last, as the chains take in only the properties already in Children.
    Struct->StaticLink();
    return Struct;
}
} // namespace

UScriptStruct* Z_Construct_UScriptStruct_FVector()
{
    static UScriptStruct* ReturnStruct = nullptr;
    if (!ReturnStruct)
    {
        ReturnStruct = ConstructFloatStruct<FVector>(TEXT("Vector"), {{TEXT("X"), STRUCT_OFFSET(FVector, X)},
                                                                      {TEXT("Y"), STRUCT_OFFSET(FVector, Y)},
                                                                      {TEXT("Z"), STRUCT_OFFSET(FVector, Z)}});
    }
    return ReturnStruct;
}

// The offsets follow the native type by themselves, but the names are plain text: they are what
// FindPropertyByName matches, and renaming a member does not change them.
UScriptStruct* Z_Construct_UScriptStruct_FRotator()
{
    static UScriptStruct* ReturnStruct = nullptr;
    if (!ReturnStruct)
    {
        ReturnStruct = ConstructFloatStruct<FRotator>(TEXT("Rotator"), {{TEXT("Pitch"), STRUCT_OFFSET(FRotator, Pitch)},
                                                                        {TEXT("Yaw"), STRUCT_OFFSET(FRotator, Yaw)},
                                                                        {TEXT("Roll"), STRUCT_OFFSET(FRotator, Roll)}});
    }
    return ReturnStruct;
}
