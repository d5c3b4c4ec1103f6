/*
 * Implements hit results and the parameters of collision queries. A hit result can be reset for
 * reuse and is described to reflection. Query parameters collect the IDs of actors to ignore, and
 * response parameters convert between a plain array indexed by channel and a response container.
 */
#include "Engine/EngineTypes.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/EngineReflection.h"
#include "GameFramework/Actor.h"

// ----------------------------------------------------------------------------------------------------------------
// FHitResult

void FHitResult::Reset(float InTime, bool bPreserveTraceData)
{
    // The assignment below overwrites the whole struct, so the trace ends are copied out first
    // whether or not they are wanted.
    const FVector SavedStart = TraceStart;
    const FVector SavedEnd = TraceEnd;
    *this = FHitResult(InTime);
    // With the flag set, a result reset to time 1 still tells where its trace ran; every other
    // field returns to what the constructor gives it.
    if (bPreserveTraceData)
    {
        TraceStart = SavedStart;
        TraceEnd = SavedEnd;
    }
}

// Resolves the stored reference when called. A result that recorded no actor gives null, so test
// before use.
AActor* FHitResult::GetActor() const
{
    return Actor.Get();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
    return Component.Get();
}

// Describes the struct once and returns the same object on later calls. The offsets are taken from
// the C++ struct, so its members can be reordered without touching this function.
UScriptStruct* Z_Construct_UScriptStruct_FHitResult()
{
    static UScriptStruct* ReturnStruct = nullptr;
    if (!ReturnStruct)
    {
        ReturnStruct = EngineReflection::MakeStruct<FHitResult>(
            Z_Construct_UPackage_Engine(), TEXT("HitResult"),
            [](UScriptStruct* Struct)
            {
                ReflectionBuilder::IntProperty(Struct, TEXT("FaceIndex"), STRUCT_OFFSET(FHitResult, FaceIndex),
                                               CPF_None);
                ReflectionBuilder::NameProperty(Struct, TEXT("BoneName"), STRUCT_OFFSET(FHitResult, BoneName),
                                                CPF_None);
                ReflectionBuilder::IntProperty(Struct, TEXT("Item"), STRUCT_OFFSET(FHitResult, Item), CPF_None);
                ReflectionBuilder::FloatProperty(Struct, TEXT("PenetrationDepth"),
                                                 STRUCT_OFFSET(FHitResult, PenetrationDepth), CPF_None);
                // The six vectors differ just in name and offset, so a table and one loop register
                // them. A new vector field needs one more row.
                const struct
                {
                    const TCHAR* Name;
                    int32 Offset;
                } Vectors[] = {
                    {TEXT("TraceEnd"), STRUCT_OFFSET(FHitResult, TraceEnd)},
                    {TEXT("TraceStart"), STRUCT_OFFSET(FHitResult, TraceStart)},
                    {TEXT("ImpactNormal"), STRUCT_OFFSET(FHitResult, ImpactNormal)},
                    {TEXT("Normal"), STRUCT_OFFSET(FHitResult, Normal)},
                    {TEXT("ImpactPoint"), STRUCT_OFFSET(FHitResult, ImpactPoint)},
                    {TEXT("Location"), STRUCT_OFFSET(FHitResult, Location)},
                };
                for (const auto& Vector : Vectors)
                {
                    ReflectionBuilder::StructProperty(Struct, Vector.Name, Vector.Offset, CPF_None,
                                                      &Z_Construct_UScriptStruct_FVector);
                }
                ReflectionBuilder::FloatProperty(Struct, TEXT("Time"), STRUCT_OFFSET(FHitResult, Time), CPF_None);
                // Bools need the size of the whole struct, because the helper finds their byte and
                // mask by setting the value in a scratch block of that size.
                EngineReflection::BoolProperty(Struct, TEXT("bStartPenetrating"),
                                               STRUCT_OFFSET(FHitResult, bStartPenetrating), sizeof(FHitResult),
                                               CPF_None);
                EngineReflection::BoolProperty(Struct, TEXT("bBlockingHit"), STRUCT_OFFSET(FHitResult, bBlockingHit),
                                               sizeof(FHitResult), CPF_None);
            });
    }
    return ReturnStruct;
}

// ----------------------------------------------------------------------------------------------------------------
// Query parameters

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
    : TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
{
    // A null actor is accepted and adds nothing, which leaves the ignore list as it was.
    AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
    if (InIgnoreActor)
    {
        // Stores the actor's ID and no pointer, so the parameters do not keep the actor alive. The
        // cast to uint32 selects the ID overload below.
        AddIgnoredActor(static_cast<uint32>(InIgnoreActor->GetUniqueID()));
    }
}

void FCollisionQueryParams::AddIgnoredActor(uint32 InIgnoreActorID)
{
    // Adding the same actor twice leaves one entry. Each add searches the list, so the cost grows
    // with its length.
    IgnoreActors.AddUnique(InIgnoreActorID);
}

// Goes through the pointer overload, so null entries in the array are skipped and duplicates are
// merged.
void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
    for (const AActor* Actor : InIgnoreActors)
    {
        AddIgnoredActor(Actor);
    }
}

FCollisionResponseParams::FCollisionResponseParams(const FCollisionResponseContainer& ResponseContainer)
{
    // The array index is the channel's numeric value, so slots 0 to ECC_MAX - 1 are all filled.
    // Channel values must stay contiguous from 0 for this to hold.
    for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
    {
        Responses[Channel] = ResponseContainer.GetResponse(static_cast<ECollisionChannel>(Channel));
    }
}

// The inverse of the constructor above: converting a container to parameters and back gives the
// same response for each channel.
FCollisionResponseContainer FCollisionResponseParams::ToContainer() const
{
    FCollisionResponseContainer Container;
    for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
    {
        Container.SetResponse(static_cast<ECollisionChannel>(Channel), Responses[Channel]);
    }
    return Container;
}
