/*
 * Makes, names, finds and marks UObjects on top of the shared FObjectRegistry and the object
 * allocator. StaticConstructObject drives creation: StaticAllocateObject gets zeroed memory and
 * queues an entry with class, outer, name and flags, an FObjectInitializer goes onto a per-thread
 * stack, the class constructor runs, and the initializer's destructor finishes the object. Default
 * subobjects nest the same sequence inside their owner's constructor. Name generation and package
 * creation look in the registry's hash by outer and name first, so they don't make duplicates.
 * Paths, the outermost package and containment come from following the outer chain.
 */
#include "UObject/Object.h"

#include "ObjectRegistry.h"
#include "UObject/Casts.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

// ----------------------------------------------------------------------------------------------------------------
// UObjectBaseUtility

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
    // Nothing is left to print when the walk stops at the object itself. For C in B in A, stopping
    // at A gives "B.C" and stopping at null gives "A.B.C"; a StopOuter that is not on the chain
    // changes nothing.
    if (this == StopOuter)
    {
        return FString(TEXT("None"));
    }
    FString Result;
    const UObject* Outer = GetOuter();
    if (Outer && Outer != StopOuter)
    {
        Result = Outer->GetPathName(StopOuter);
        Result += TEXT(".");
    }
    Result += GetName();
    return Result;
}

FString UObjectBaseUtility::GetFullName() const
{
    const UClass* Class = GetClass();
    return (Class ? Class->GetName() : FString(TEXT("None"))) + TEXT(" ") + GetPathName();
}

// Climbs from this object until there is no outer, so a package without an outer returns itself.
// The result is null when the topmost object is not a package.
UPackage* UObjectBaseUtility::GetOutermost() const
{
    const UObject* Top = static_cast<const UObject*>(this);
    while (Top->GetOuter())
    {
        Top = Top->GetOuter();
    }
    return const_cast<UPackage*>(Cast<UPackage>(Top));
}

bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
    // The walk starts at the outer, so an object does not count as being in itself, while indirect
    // outers do count. A null SomeOuter gives false.
    for (const UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
    {
        if (Outer == SomeOuter)
        {
            return true;
        }
    }
    return false;
}

void UObjectBaseUtility::MarkPendingKill()
{
    checkf(!IsRooted(), TEXT("Cannot destroy %s: it is in the root set"), *GetFullName());
    // The flag doubles as the guard against listing an object twice. What goes into PendingKill is
    // a copy of the slot, so it keeps the serial number of this moment even if the slot changes
    // later.
    if (!IsPendingKill())
    {
        SetFlags(RF_PendingKill);
        FObjectRegistry& Registry = FObjectRegistry::Get();
        Registry.PendingKill.Add(Registry.Items[GetUniqueID()]);
    }
}

// ----------------------------------------------------------------------------------------------------------------
// UObject

IMPLEMENT_CLASS_NO_NATIVES(UObject)

UObject::UObject() {}

UObject::UObject(const FObjectInitializer& ObjectInitializer) {}

UObject::UObject(EStaticConstructor, EObjectFlags InFlags) : UObjectBaseUtility(InFlags) {}

UWorld* UObject::GetWorld() const
{
    return GetOuter() ? GetOuter()->GetWorld() : nullptr;
}

UFunction* UObject::FindFunction(FName InName) const
{
    return GetClass() ? GetClass()->FindFunctionByName(InName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
    UFunction* Function = FindFunction(InName);
    if (!Function)
    {
        LowLevelFatalError(TEXT("Failed to find function %s in %s"), InName.GetChars(), *GetFullName());
    }
    return Function;
}

// ----------------------------------------------------------------------------------------------------------------
// Object memory

FUObjectAllocator& GetUObjectAllocator()
{
    // Made on first use and never deleted, so it works during static initialisation and is still
    // there for objects freed while the process exits.
    static FUObjectAllocator* Allocator = new FUObjectAllocator();
    return *Allocator;
}

void* FUObjectAllocator::AllocateUObject(SIZE_T Size, SIZE_T Alignment, bool bAllowPermanent)
{
    // Each simulated failure uses up one count and returns null before any memory is taken, which
    // lets callers' out-of-memory paths be exercised.
    if (FailuresToSimulate > 0)
    {
        --FailuresToSimulate;
        return nullptr;
    }
    Alignment = Alignment < MaxContainerAlignment ? MaxContainerAlignment : Alignment;
    checkf(Alignment <= MaxContainerAlignment, TEXT("Objects may be aligned to at most 16 bytes"));
    // Rounds up to a multiple of the alignment, which must be a power of two for the mask to work:
    // 100 bytes at 16 become (100 + 15) & ~15 = 112. It also keeps Used aligned for the next
    // object in a permanent block.
    const SIZE_T Rounded = (Size + Alignment - 1) & ~(Alignment - 1);
    if (bAllowPermanent)
    {
        // Class objects live for the whole run: carve them from large blocks that are never freed.
        constexpr SIZE_T BlockSize = 256 * 1024;
        FBlock* Block = NumPermanentBlocks > 0 ? &PermanentBlocks[NumPermanentBlocks - 1] : nullptr;
        // Only the newest block is tried, and an exact fit is accepted. With 262000 of 262144
        // bytes used, a 160-byte object opens a new block and the last 144 bytes stay unused.
        if (!Block || Block->Used + Rounded > Block->Size)
        {
            checkf(NumPermanentBlocks < MaxPermanentBlocks, TEXT("The permanent object pool is full"));
            // An object larger than the standard block gets a block of exactly its own size.
            const SIZE_T NewSize = Rounded > BlockSize ? Rounded : BlockSize;
            Block = &PermanentBlocks[NumPermanentBlocks++];
            Block->Begin = static_cast<uint8*>(FMemory::Malloc(NewSize));
            Block->Used = 0;
            Block->Size = NewSize;
        }
        uint8* Result = Block->Begin + Block->Used;
        Block->Used += Rounded;
        FMemory::Memzero(Result, Rounded);
        return Result;
    }
    void* Result = FMemory::Malloc(Rounded);
    FMemory::Memzero(Result, Rounded);
    return Result;
}

void FUObjectAllocator::FreeUObject(void* Object)
{
    // Permanent objects lie inside a larger block, so their address is not one that Malloc
    // returned and must not reach Free. No destructor is run here; this only releases memory.
    if (!ResidesInPermanentPool(Object))
    {
        FMemory::Free(Object);
    }
}

bool FUObjectAllocator::ResidesInPermanentPool(const void* Object) const
{
    const uint8* Address = static_cast<const uint8*>(Object);
    for (int32 I = 0; I < NumPermanentBlocks; ++I)
    {
        if (Address >= PermanentBlocks[I].Begin && Address < PermanentBlocks[I].Begin + PermanentBlocks[I].Size)
        {
            return true;
        }
    }
    return false;
}

// ----------------------------------------------------------------------------------------------------------------
// Construction

namespace
{
// Top of this thread's stack of initializers, linked through PreviousInitializer. They must be
// destroyed in reverse order of creation, which scoped locals guarantee.
thread_local FObjectInitializer* TopInitializer = nullptr;
}

FObjectInitializer::FObjectInitializer() : PreviousInitializer(TopInitializer)
{
    const TArray<FPendingAllocation>& Pending = FObjectRegistry::Get().PendingAllocations;
    // For objects constructed in place after StaticAllocateObject: the newest pending allocation
    // is taken as the object. The memory is still raw at this point, so only the address may be
    // used. With nothing pending, Obj is null and PostConstructInit does nothing.
    Obj = Pending.IsEmpty() ? nullptr : static_cast<UObject*>(Pending.Last().Memory);
    TopInitializer = this;
}

FObjectInitializer::FObjectInitializer(UObject* InObj, UObject* InObjectArchetype,
                                       bool bInCopyTransientsFromClassDefaults, bool bInShouldInitializeProps)
    : Obj(InObj), ObjectArchetype(InObjectArchetype), PreviousInitializer(TopInitializer),
      bShouldInitializeProps(bInShouldInitializeProps)
{
    TopInitializer = this;
}

FObjectInitializer::~FObjectInitializer()
{
    // Popped before the final steps, so that code run by PostInitProperties sees the enclosing
    // initializer, if there is one, and not this finished one.
    TopInitializer = PreviousInitializer;
    PostConstructInit();
}

FObjectInitializer* FObjectInitializer::GetTop()
{
    return TopInitializer;
}

UClass* FObjectInitializer::GetClass() const
{
    return Obj ? Obj->GetClass() : nullptr;
}

void FObjectInitializer::PostConstructInit()
{
    if (!Obj)
    {
        return;
    }
    if (bShouldInitializeProps)
    {
        // By now the constructor has returned, so class-driven initialisation works on a complete
        // object, and PostInitProperties sees the result of both.
        Obj->GetClass()->InitializeNewObject(Obj);
    }
    Obj->PostInitProperties();
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, UClass* ReturnType,
                                                    UClass* ClassToCreateByDefault, bool bIsRequired, bool bAbstract,
                                                    bool bIsTransient) const
{
    checkf(Outer == Obj, TEXT("CreateDefaultSubobject of %s can only make subobjects of the object under construction"),
           SubobjectFName.GetChars());
    UClass* Class = ClassToCreateByDefault;
    // A missing or abstract class is an accepted outcome for an optional subobject, and the caller
    // must then handle null.
    if (!Class || Class->HasAnyClassFlags(CLASS_Abstract))
    {
        checkf(!bIsRequired, TEXT("Required default subobject %s cannot be made from an abstract class"),
               SubobjectFName.GetChars());
        return nullptr;
    }
    checkf(Class->IsChildOf(ReturnType), TEXT("Default subobject %s is not a %s"), SubobjectFName.GetChars(),
           *ReturnType->GetName());
    // Any object of this name in the owner counts, whatever its class, because a second one would
    // make lookup by outer and name ambiguous.
    if (StaticFindObjectFast(nullptr, Outer, SubobjectFName))
    {
        LowLevelFatalError(TEXT("Default subobject %s %s already exists for %s"), *Class->GetName(),
                           SubobjectFName.GetChars(), *Outer->GetFullName());
    }
    // Only visibility and transience carry over from the owner; its other flags, such as being a
    // class default object, must not spread to the subobject.
    EObjectFlags Flags = (Outer->GetFlags() & (RF_Public | RF_Transient)) | RF_DefaultSubObject;
    if (Outer->IsTemplate())
    {
        Flags |= RF_ArchetypeObject;
    }
    if (bIsTransient)
    {
        Flags |= RF_Transient;
    }
    return StaticConstructObject(Class, Outer, SubobjectFName, Flags);
}

UObject* StaticAllocateObject(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags,
                              bool bCanReuseSubobjects, bool* bOutReusedSubobject)
{
    check(InClass);
    if (bOutReusedSubobject)
    {
        *bOutReusedSubobject = false;
    }
    if (InName.IsNone())
    {
        InName = MakeUniqueObjectName(InOuter, InClass);
    }
    const SIZE_T Size = static_cast<SIZE_T>(InClass->GetPropertiesSize());
    checkf(Size >= sizeof(UObject), TEXT("Class %s has no instance size"), *InClass->GetName());
    void* Memory = GUObjectAllocator.AllocateUObject(Size, static_cast<SIZE_T>(InClass->GetMinAlignment()), false);
    if (!Memory)
    {
        return nullptr;
    }
    // The constructor has no parameters for outer, name or flags, so they wait here. The returned
    // pointer is raw memory until a constructor has run on it, and a failed allocation leaves no
    // entry behind.
    FObjectRegistry::Get().PendingAllocations.Add(FPendingAllocation{Memory, InClass, InOuter, InName, InFlags});
    return static_cast<UObject*>(Memory);
}

UObject* StaticConstructObject(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags,
                               UObject* InTemplate)
{
    check(InClass);
    // A class default object is exempt, since an abstract class can have one too.
    checkf(!InClass->HasAnyClassFlags(CLASS_Abstract) || (InFlags & RF_ClassDefaultObject),
           TEXT("Cannot make an object of the abstract class %s"), *InClass->GetName());
    checkf(InClass->ClassConstructor, TEXT("Class %s has no class constructor"), *InClass->GetName());
    UObject* Object = StaticAllocateObject(InClass, InOuter, InName, InFlags);
    if (!Object)
    {
        return nullptr;
    }
    // Must come after the allocation and live until the return: its destructor runs after the
    // constructor call and finishes the object. A subobject made inside that constructor is
    // therefore finished before its owner.
    FObjectInitializer Initializer(Object, InTemplate, false, true);
    (*InClass->ClassConstructor)(Initializer);
    return Object;
}

namespace
{
// Writes Text, "_" and Number in decimal into Out, null-terminated: "BP_Projectile_C_12".
void FormatNumberedName(const TCHAR* Text, int32 Number, TArray<TCHAR>& Out)
{
    Out.Reset();
    for (const TCHAR* Char = Text; *Char; ++Char)
    {
        Out.Add(*Char);
    }
    Out.Add(TEXT('_'));
    // Widened to 64 bits so that even the lowest int32 can be negated without overflow.
    int64 Value = Number;
    if (Value < 0)
    {
        Out.Add(TEXT('-'));
        Value = -Value;
    }
    TCHAR Digits[20];
    int32 NumDigits = 0;
    // Digits come out lowest first, so 12 is stored as '2', '1' and then copied backwards. The
    // loop runs at least once, which makes 0 print as "0".
    do
    {
        Digits[NumDigits++] = static_cast<TCHAR>(TEXT('0') + Value % 10);
        Value /= 10;
    } while (Value != 0);
    while (NumDigits > 0)
    {
        Out.Add(Digits[--NumDigits]);
    }
    Out.Add(TEXT('\0'));
}
} // namespace

FName MakeUniqueObjectName(UObject* Outer, UClass* Class)
{
    static TMap<FName, int32>* Counters = new TMap<FName, int32>();
    // Every spawn of an unnamed object comes here: the text is put together by hand, in a buffer kept from call to
    // call, rather than formatted.
    static TArray<TCHAR>& Text = *new TArray<TCHAR>();
    const FName BaseName = Class->GetFName();
    // One counter per class name, shared by all outers and starting at 0. The reference stays
    // valid because the loop adds nothing to the map.
    int32& Counter = Counters->FindOrAdd(BaseName);
    while (true)
    {
        FormatNumberedName(BaseName.GetChars(), Counter++, Text);
        const FName Candidate(Text.GetData());
        // A name given by hand may already be in use. The counter has moved on by then, so the
        // next round tries the next number.
        if (!StaticFindObjectFast(nullptr, Outer, Candidate))
        {
            return Candidate;
        }
    }
}

// ----------------------------------------------------------------------------------------------------------------
// Finding

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& OutObjects)
{
    const FObjectRegistry& Registry = FObjectRegistry::Get();
    const int32 Index = Outer ? Outer->GetUniqueID() : INDEX_NONE;
    // Comparing the slot's object with Outer rejects an object that is not registered there. Only
    // direct inner objects are appended, and OutObjects is not cleared first.
    if (!Registry.Items.IsValidIndex(Index) || Registry.Items[Index].Object != Outer)
    {
        return;
    }
    for (int32 Inner = Registry.Items[Index].FirstInner; Inner != INDEX_NONE; Inner = Registry.Items[Inner].NextSibling)
    {
        OutObjects.Add(static_cast<UObject*>(Registry.Items[Inner].Object));
    }
}

UObject* StaticFindObjectFast(UClass* ObjectClass, UObject* ObjectPackage, FName ObjectName, bool bExactClass,
                              bool bAnyPackage, EObjectFlags ExclusiveFlags)
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    auto Matches = [&](UObjectBase* Candidate)
    {
        UObject* Object = static_cast<UObject*>(Candidate);
        if (Object->GetFName() != ObjectName || Object->HasAnyFlags(ExclusiveFlags))
        {
            return false;
        }
        if (ObjectClass && (bExactClass ? Object->GetClass() != ObjectClass : !Object->IsA(ObjectClass)))
        {
            return false;
        }
        return true;
    };
    if (bAnyPackage)
    {
        for (const FObjectItem& Item : Registry.Items)
        {
            // Free slots hold null and are skipped. The outer is ignored in this mode, so the
            // match in the lowest slot wins.
            if (Item.Object && Matches(Item.Object))
            {
                return static_cast<UObject*>(Item.Object);
            }
        }
        return nullptr;
    }
    for (int32 Slot = Registry.FirstInBucket(ObjectPackage, ObjectName); Slot != INDEX_NONE;
         Slot = Registry.Items[Slot].HashNext)
    {
        UObjectBase* Candidate = Registry.Items[Slot].Object;
        // A bucket can also hold objects with another outer or name whose hash lands in the same
        // place, so both are compared again.
        if (Candidate->GetOuter() == ObjectPackage && Matches(Candidate))
        {
            return static_cast<UObject*>(Candidate);
        }
    }
    return nullptr;
}

UObject* StaticFindObject(UClass* ObjectClass, const FString& PathName)
{
    // Walk the path one name at a time: "/Script/Trelk.TrelkCharacter" is the package "/Script/Trelk", then
    // the object "TrelkCharacter" in it.
    FString Rest = PathName;
    FString Head;
    UObject* Outer = nullptr;
    while (!Rest.IsEmpty())
    {
        FString Next;
        if (!Rest.Split(TEXT("."), &Head, &Next))
        {
            Head = Rest;
            Next = FString();
        }
        // Only the last name must match ObjectClass; the ones before it are just containers. For
        // "A.B", A is looked up with no class and no outer, then B inside A with ObjectClass.
        // FNAME_Find keeps a failed search from adding names to the name table.
        UObject* Found = StaticFindObjectFast(Next.IsEmpty() ? ObjectClass : nullptr, Outer, FName(Head, FNAME_Find));
        if (!Found || Head.IsEmpty())
        {
            return nullptr;
        }
        Outer = Found;
        Rest = Next;
    }
    return Outer;
}

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
    const FName Name(PackageName);
    if (UObject* Existing = StaticFindObjectFast(UPackage::StaticClass(), InOuter, Name))
    {
        return static_cast<UPackage*>(Existing);
    }
    return static_cast<UPackage*>(StaticConstructObject(UPackage::StaticClass(), InOuter, Name, RF_Public));
}

UPackage* GetTransientPackage()
{
    static UPackage* Transient = nullptr;
    if (!Transient)
    {
        Transient = CreatePackage(nullptr, TEXT("/Engine/Transient"));
        // The static pointer is unknown to the garbage collector, so the root set has to keep the
        // package alive.
        Transient->AddToRoot();
    }
    return Transient;
}

void ForEachObject(const std::function<void(UObject*)>& Visitor)
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    // Indexing and rereading Num each round lets Visitor create objects even if the array moves.
    // New objects in later slots are visited too, while those put into earlier free slots are not.
    for (int32 I = 0; I < Registry.Items.Num(); ++I)
    {
        if (UObjectBase* Object = Registry.Items[I].Object)
        {
            Visitor(static_cast<UObject*>(Object));
        }
    }
}

int32 GetNumObjects()
{
    return FObjectRegistry::Get().NumLiveObjects;
}

// ----------------------------------------------------------------------------------------------------------------
// Casts

void CastLogError(const TCHAR* FromType, const TCHAR* ToType)
{
    LowLevelFatalError(TEXT("Cast of %s to %s failed"), FromType, ToType);
}

// ----------------------------------------------------------------------------------------------------------------
// UPackage

IMPLEMENT_CLASS_NO_NATIVES(UPackage)
