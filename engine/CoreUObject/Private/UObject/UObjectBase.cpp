#include "UObject/UObjectBase.h"

#include "ObjectRegistry.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectLog.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY(LogObj);
DEFINE_LOG_CATEGORY(LogClass);
DEFINE_LOG_CATEGORY(LogScript);
DEFINE_LOG_CATEGORY(LogGarbage);

// ----------------------------------------------------------------------------------------------------------------
// FObjectRegistry

FObjectRegistry& FObjectRegistry::Get()
{
    static FObjectRegistry* Registry = new FObjectRegistry();
    return *Registry;
}

int32 FObjectRegistry::AddObject(UObjectBase* Object)
{
    int32 Index;
    if (!FreeSlots.IsEmpty())
    {
        Index = FreeSlots.Pop();
    }
    else
    {
        Index = Items.AddDefaulted();
    }
    Items[Index].Object = Object;
    Items[Index].Class = nullptr;
    Items[Index].SerialNumber = NextSerialNumber++;
    ++NumLiveObjects;
    return Index;
}

void FObjectRegistry::RemoveObject(UObjectBase* Object)
{
    const int32 Index = Object->InternalIndex;
    if (Items.IsValidIndex(Index) && Items[Index].Object == Object)
    {
        UnlinkFromOuter(Object);
        // Inner objects that outlive their outer (rooted ones) keep no link to the slot, which may be reused.
        for (int32 Inner = Items[Index].FirstInner; Inner != INDEX_NONE;)
        {
            FObjectItem& InnerItem = Items[Inner];
            Inner = InnerItem.NextSibling;
            InnerItem.OuterIndex = InnerItem.NextSibling = InnerItem.PrevSibling = INDEX_NONE;
        }
        Items[Index] = FObjectItem();
        FreeSlots.Add(Index);
        --NumLiveObjects;
    }
}

void FObjectRegistry::LinkToOuter(UObjectBase* Object)
{
    const UObjectBase* Outer = Object->OuterPrivate;
    const int32 Index = Object->InternalIndex;
    if (!Outer || !Items.IsValidIndex(Index) || !Items.IsValidIndex(Outer->InternalIndex))
    {
        return;
    }
    FObjectItem& Item = Items[Index];
    FObjectItem& OuterItem = Items[Outer->InternalIndex];
    Item.OuterIndex = Outer->InternalIndex;
    Item.PrevSibling = INDEX_NONE;
    Item.NextSibling = OuterItem.FirstInner;
    if (Item.NextSibling != INDEX_NONE)
    {
        Items[Item.NextSibling].PrevSibling = Index;
    }
    OuterItem.FirstInner = Index;
}

void FObjectRegistry::UnlinkFromOuter(UObjectBase* Object)
{
    const int32 Index = Object->InternalIndex;
    if (!Items.IsValidIndex(Index) || Items[Index].OuterIndex == INDEX_NONE)
    {
        return;
    }
    FObjectItem& Item = Items[Index];
    if (Item.PrevSibling != INDEX_NONE)
    {
        Items[Item.PrevSibling].NextSibling = Item.NextSibling;
    }
    else
    {
        Items[Item.OuterIndex].FirstInner = Item.NextSibling;
    }
    if (Item.NextSibling != INDEX_NONE)
    {
        Items[Item.NextSibling].PrevSibling = Item.PrevSibling;
    }
    Item.OuterIndex = Item.NextSibling = Item.PrevSibling = INDEX_NONE;
}

void FObjectRegistry::HashObject(UObjectBase* Object)
{
    if (Object->NamePrivate.IsNone())
    {
        return;
    }
    Hash[FObjectKey{Object->OuterPrivate, Object->NamePrivate.GetComparisonIndex()}].push_back(Object);
}

void FObjectRegistry::UnhashObject(UObjectBase* Object)
{
    auto It = Hash.find(FObjectKey{Object->OuterPrivate, Object->NamePrivate.GetComparisonIndex()});
    if (It == Hash.end())
    {
        return;
    }
    std::vector<UObjectBase*>& Bucket = It->second;
    for (SIZE_T I = 0; I < Bucket.size(); ++I)
    {
        if (Bucket[I] == Object)
        {
            Bucket.erase(Bucket.begin() + static_cast<std::ptrdiff_t>(I));
            break;
        }
    }
    if (Bucket.empty())
    {
        Hash.erase(It);
    }
}

// ----------------------------------------------------------------------------------------------------------------
// UObjectBase

UObjectBase::UObjectBase()
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    TArray<FPendingAllocation>& Pending = Registry.PendingAllocations;
    for (int32 I = Pending.Num() - 1; I >= 0; --I)
    {
        if (Pending[I].Memory == static_cast<void*>(this))
        {
            ClassPrivate = Pending[I].Class;
            OuterPrivate = Pending[I].Outer;
            NamePrivate = Pending[I].Name;
            ObjectFlags = Pending[I].Flags;
            Pending.RemoveAt(I);
            InternalIndex = Registry.AddObject(this);
            Registry.HashObject(this);
            Registry.LinkToOuter(this);
            return;
        }
    }
    LowLevelFatalError(TEXT("An object was constructed on memory that StaticAllocateObject did not give"));
}

UObjectBase::UObjectBase(EObjectFlags InFlags) : ObjectFlags(InFlags)
{
    InternalIndex = FObjectRegistry::Get().AddObject(this);
}

UObjectBase::~UObjectBase()
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    Registry.UnhashObject(this);
    Registry.RemoveObject(this);
}

void UObjectBase::Register(const TCHAR* PackageName, const TCHAR* InName)
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    if (Registry.bInitialized)
    {
        DeferredRegister(UClass::StaticClass(), PackageName, InName);
    }
    else
    {
        Registry.PendingRegistrants.Add(FPendingRegistrant{this, PackageName, InName});
    }
}

void UObjectBase::DeferredRegister(UClass* UClassStaticClass, const TCHAR* PackageName, const TCHAR* InName)
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    UPackage* Package = CreatePackage(nullptr, PackageName);
    Registry.UnhashObject(this);
    Registry.UnlinkFromOuter(this);
    OuterPrivate = Package;
    ClassPrivate = UClassStaticClass;
    NamePrivate = FName(InName);
    Registry.HashObject(this);
    Registry.LinkToOuter(this);
    if (ClassPrivate == UClass::StaticClass())
    {
        UClass* AsClass = static_cast<UClass*>(static_cast<UObject*>(this));
        if (AsClass->ClassConfigNameText)
        {
            AsClass->ClassConfigName = FName(AsClass->ClassConfigNameText);
        }
    }
}

// ----------------------------------------------------------------------------------------------------------------
// Deferred lists

TArray<FFieldCompiledInInfo*>& GetDeferredClassRegistration()
{
    static TArray<FFieldCompiledInInfo*> List;
    return List;
}

TArray<FPendingStructRegistrant>& GetDeferredCompiledInStructRegistration()
{
    static TArray<FPendingStructRegistrant> List;
    return List;
}

TArray<UClass* (*)()>& GetDeferredCompiledInRegistration()
{
    static TArray<UClass* (*)()> List;
    return List;
}

void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc)
{
    (void)FName(Name);
    GetDeferredClassRegistration().Add(ClassInfo);
}

void UObjectCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR* PackageName)
{
    GetDeferredCompiledInStructRegistration().Add(FPendingStructRegistrant{InRegister, PackageName});
}

void UObjectCompiledInDefer(UClass* (*InRegister)(), const TCHAR* Name)
{
    GetDeferredCompiledInRegistration().Add(InRegister);
}

// ----------------------------------------------------------------------------------------------------------------
// Start-up

void UClassRegisterAllCompiledInClasses()
{
    TArray<FFieldCompiledInInfo*>& Records = GetDeferredClassRegistration();
    for (int32 I = 0; I < Records.Num(); ++I)
    {
        Records[I]->Register();
    }
    Records.Empty();
}

void UObjectProcessRegistrants()
{
    FObjectRegistry& Registry = FObjectRegistry::Get();
    Registry.bInitialized = true;
    while (!Registry.PendingRegistrants.IsEmpty())
    {
        const FPendingRegistrant Next = Registry.PendingRegistrants[0];
        Registry.PendingRegistrants.RemoveAt(0);
        Next.Object->DeferredRegister(UClass::StaticClass(), Next.PackageName, Next.Name);
    }
}

void UObjectForceRegistration(UObjectBase* Object)
{
    TArray<FPendingRegistrant>& Pending = FObjectRegistry::Get().PendingRegistrants;
    for (int32 I = 0; I < Pending.Num(); ++I)
    {
        if (Pending[I].Object == Object)
        {
            const FPendingRegistrant Found = Pending[I];
            Pending.RemoveAt(I);
            Object->DeferredRegister(UClass::StaticClass(), Found.PackageName, Found.Name);
            return;
        }
    }
}

bool UObjectInitialized()
{
    return FObjectRegistry::Get().bInitialized;
}

int32 GetNumPendingRegistrants()
{
    return FObjectRegistry::Get().PendingRegistrants.Num();
}

namespace
{
TArray<UClass*>& GetMutableConstructionOrder()
{
    static TArray<UClass*> Order;
    return Order;
}

void UObjectLoadAllCompiledInStructs()
{
    TArray<FPendingStructRegistrant> Structs = MoveTemp(GetDeferredCompiledInStructRegistration());
    GetDeferredCompiledInStructRegistration().Empty();
    for (const FPendingStructRegistrant& Entry : Structs)
    {
        CreatePackage(nullptr, Entry.PackageName);
        Entry.Register();
    }
}

void UObjectLoadAllCompiledInDefaultProperties()
{
    TArray<UClass* (*)()> Constructions = MoveTemp(GetDeferredCompiledInRegistration());
    GetDeferredCompiledInRegistration().Empty();
    TArray<UClass*> Classes;
    for (UClass* (*Construct)() : Constructions)
    {
        Classes.Add(Construct());
        GetMutableConstructionOrder().Add(Classes.Last());
    }
    for (UClass* Class : Classes)
    {
        Class->GetDefaultObject();
    }
}
} // namespace

const TArray<UClass*>& GetCompiledInClassConstructionOrder()
{
    return GetMutableConstructionOrder();
}

void ProcessNewlyLoadedUObjects()
{
    UClassRegisterAllCompiledInClasses();
    FObjectRegistry& Registry = FObjectRegistry::Get();
    while (!Registry.PendingRegistrants.IsEmpty() || !GetDeferredCompiledInStructRegistration().IsEmpty() ||
           !GetDeferredCompiledInRegistration().IsEmpty() || !Registry.bInitialized)
    {
        UObjectProcessRegistrants();
        UObjectLoadAllCompiledInStructs();
        UObjectLoadAllCompiledInDefaultProperties();
    }
}
