/*
 * Keeps the scene's bodies in reusable slots and keeps the search indexes in step with them. A
 * change is written to the slot's description first, filter settings are then copied into the
 * query data, and Refresh or OnFilterChanged brings the indexes up to date from both. Moving
 * bodies are refiled at once, while a placement change to a static body only marks the static grid
 * stale. BeginQuery rebuilds that grid when the next query needs it, so a run of static changes
 * costs one build.
 */
#include "Physics/CollisionScene.h"

#include "Physics/CollisionSceneState.h"

namespace
{
bool TransformIsFinite(const FTransform& Transform)
{
    return !Transform.GetLocation().ContainsNaN() && !Transform.GetRotation().ContainsNaN() &&
           !Transform.GetScale3D().ContainsNaN();
}
} // namespace

void FBodyQueryData::SetFilter(const FBodyDesc& Desc)
{
    OwnerId = Desc.OwnerId;
    ObjectType = Desc.ObjectType;
    bQueryEnabled = Desc.CollisionEnabled == ECollisionEnabled::QueryOnly ||
                    Desc.CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
    PackedResponses = 0;
    for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
    {
        // Each channel owns two bits: response 2 on channel 3 is stored as 2 << 6 = 128. The mask
        // keeps a value from spilling into the next channel's bits.
        PackedResponses |= uint64(Desc.Responses.EnumArray[Channel] & 3u) << (2 * Channel);
    }
}

FCollisionScene::FImpl::FImpl() : MovingPhase(MovingCellSize, MaxMovingCellsPerBody) {}

int32 FCollisionScene::FImpl::SlotIndexOf(FBodyId Body) const
{
    const int32 SlotIndex = Body & (MaxSlots - 1);
    // Comparing the whole id, not just the slot index, rejects an id whose slot has since been
    // freed or given to another body.
    checkf(Body >= 0 && SlotIndex < Slots.Num() && Slots[SlotIndex].Id == Body,
           TEXT("Invalid collision body id %d (never added, or already removed)"), Body);
    return SlotIndex;
}

void FCollisionScene::FImpl::Place(FBodySlot& Slot, int32 SlotIndex)
{
    Slot.Core = MakeCollisionCore(Slot.Desc.Shape, Slot.Desc.Transform);
    // The margin goes only into the query data. Slot.Core stays exact, and GetBodyBounds reports
    // bounds without it.
    const FBox Bounds = Slot.Core.GetBounds().ExpandBy(CollisionTolerance::BoundsMargin);
    QueryData[SlotIndex].BoundsMin = Bounds.Min;
    QueryData[SlotIndex].BoundsMax = Bounds.Max;
    Slot.bPlacementStale = false;
}

void FCollisionScene::FImpl::Refresh(FBodySlot& Slot, int32 SlotIndex)
{
    // ShouldFile reads bQueryEnabled from the query data, so SetFilter has to run before this
    // whenever the collision setting changed.
    if (!ShouldFile(Slot, SlotIndex))
    {
        if (Slot.Proxy.Level != INDEX_NONE)
        {
            MovingPhase.Remove(SlotIndex, Slot.Proxy);
        }
        Slot.bPlacementStale = true;
        return;
    }
    Place(Slot, SlotIndex);
    const FBox Bounds = QueryData[SlotIndex].GetBounds();
    if (Slot.Desc.bStatic)
    {
        bStaticGridStale = true;
        ++StaticSerial;
    }
    else if (Slot.Proxy.Level == INDEX_NONE)
    {
        // Object type and blocking flag are handed over only here, not in the Update below. A
        // change to either therefore needs Unfile before Refresh.
        MovingPhase.Add(SlotIndex, Slot.Desc.ObjectType, BlocksAny(QueryData[SlotIndex]), Bounds, Slot.Proxy);
    }
    else
    {
        MovingPhase.Update(SlotIndex, Bounds, Slot.Proxy);
    }
}

// Reads Desc.bStatic to pick the index, so it must run before the description is cleared. A moving
// body that is not filed needs nothing done.
void FCollisionScene::FImpl::Unfile(FBodySlot& Slot, int32 SlotIndex)
{
    if (Slot.Desc.bStatic)
    {
        bStaticGridStale = true;
        ++StaticSerial;
    }
    else if (Slot.Proxy.Level != INDEX_NONE)
    {
        MovingPhase.Remove(SlotIndex, Slot.Proxy);
    }
}

void FCollisionScene::FImpl::BeginQuery()
{
    if (bStaticGridStale)
    {
        // Slot order, so that each cell lists its bodies the same way whatever happened before.
        StaticEntries.Reset();
        StaticTypes = 0;
        for (int32 SlotIndex = 0; SlotIndex < Slots.Num(); ++SlotIndex)
        {
            // Freed slots stay in the array and are told apart only by their id.
            if (Slots[SlotIndex].Id != InvalidBodyId && Slots[SlotIndex].Desc.bStatic)
            {
                const FBodyQueryData& Data = QueryData[SlotIndex];
                StaticEntries.Add(FStaticGrid::FEntry{Data.BoundsMin, Data.BoundsMax, SlotIndex, Data.ObjectType});
                StaticTypes |= 1u << Data.ObjectType;
            }
        }
        StaticGrid.Build(StaticEntries,
                         [&](int32 SlotIndex) -> const FCollisionCore& { return Slots[SlotIndex].Core; });
        // Sized before the loop because RefreshStaticFilter ignores slots beyond the end of the
        // array. Entries belonging to moving or free slots are not refreshed here.
        StaticFilters.SetNum(Slots.Num());
        for (const FStaticGrid::FEntry& Entry : StaticEntries)
        {
            RefreshStaticFilter(Entry.Item);
        }
        bStaticGridStale = false;
    }
    if (++QueryStamp == 0)
    {
        // After four billion queries the marks start again from a clean slate.
        for (FBodyQueryData& Data : QueryData)
        {
            Data.VisitMark = 0;
        }
        // Zero is the mark of fresh query data, so no query may use it as its stamp; otherwise a
        // newly added body would count as already visited.
        QueryStamp = 1;
    }
}

FCollisionScene::FCollisionScene() : Impl(std::make_unique<FImpl>()) {}

FCollisionScene::~FCollisionScene() = default;

FBodyId FCollisionScene::AddBody(const FBodyDesc& Desc)
{
    checkf(TransformIsFinite(Desc.Transform), TEXT("Collision body added with a transform that is not finite"));
    int32 SlotIndex = INDEX_NONE;
    if (!Impl->FreeSlots.IsEmpty())
    {
        SlotIndex = Impl->FreeSlots.Pop();
    }
    else
    {
        checkf(Impl->Slots.Num() < FImpl::MaxSlots, TEXT("Too many collision bodies (at most %d)"), FImpl::MaxSlots);
        SlotIndex = Impl->Slots.AddDefaulted();
        Impl->QueryData.AddDefaulted();
    }
    FBodySlot& Slot = Impl->Slots[SlotIndex];
    // Serials run from 1 to 2047, so with 20 slot bits below them the id fits in 31 bits and stays
    // positive. Slot 5 at serial 3 gets 3 * 1048576 + 5 = 3145733.
    Slot.Serial = Slot.Serial >= FImpl::MaxSerial ? 1 : Slot.Serial + 1;
    Slot.Id = FBodyId((Slot.Serial << FImpl::SlotBits) | uint32(SlotIndex));
    Slot.Desc = Desc;
    // An empty proxy makes Refresh add a moving body instead of updating an entry left by the
    // slot's previous user.
    Slot.Proxy = FBroadPhaseProxy();
    Impl->QueryData[SlotIndex].Id = Slot.Id;
    Impl->QueryData[SlotIndex].SetFilter(Desc);
    Impl->Refresh(Slot, SlotIndex);
    ++Impl->NumBodies;
    return Slot.Id;
}

void FCollisionScene::RemoveBody(FBodyId Body)
{
    const int32 SlotIndex = Impl->SlotIndexOf(Body);
    FBodySlot& Slot = Impl->Slots[SlotIndex];
    // Has to come first: the lines below wipe the description and query data that describe the
    // body. Slot.Serial is deliberately not reset, since the next AddBody counts on from it.
    Impl->Unfile(Slot, SlotIndex);
    Slot.Id = InvalidBodyId;
    Slot.Desc = FBodyDesc();
    Impl->QueryData[SlotIndex] = FBodyQueryData();
    Impl->FreeSlots.Add(SlotIndex);
    --Impl->NumBodies;
}

void FCollisionScene::SetTransform(FBodyId Body, const FTransform& Transform)
{
    checkf(TransformIsFinite(Transform), TEXT("Collision body %d moved to a transform that is not finite"), Body);
    const int32 SlotIndex = Impl->SlotIndexOf(Body);
    FBodySlot& Slot = Impl->Slots[SlotIndex];
    // Stored even when the body is not filed, so a later Place starts from the latest transform.
    Slot.Desc.Transform = Transform;
    Impl->Refresh(Slot, SlotIndex);
}

void FCollisionScene::SetShape(FBodyId Body, const FCollisionShape& Shape)
{
    const int32 SlotIndex = Impl->SlotIndexOf(Body);
    FBodySlot& Slot = Impl->Slots[SlotIndex];
    Slot.Desc.Shape = Shape;
    Impl->Refresh(Slot, SlotIndex);
}

void FCollisionScene::SetCollisionEnabled(FBodyId Body, ECollisionEnabled::Type Enabled)
{
    const int32 SlotIndex = Impl->SlotIndexOf(Body);
    ++FilterSerial;
    Impl->Slots[SlotIndex].Desc.CollisionEnabled = Enabled;
    Impl->QueryData[SlotIndex].SetFilter(Impl->Slots[SlotIndex].Desc);
    // Must follow SetFilter, because it compares the filed state with the new query data. For a
    // static body only its filter entry changes; the grid is not rebuilt.
    Impl->OnFilterChanged(Impl->Slots[SlotIndex], SlotIndex);
}

void FCollisionScene::SetObjectType(FBodyId Body, ECollisionChannel ObjectType)
{
    check(ObjectType < ECC_MAX);
    const int32 SlotIndex = Impl->SlotIndexOf(Body);
    FBodySlot& Slot = Impl->Slots[SlotIndex];
    if (Slot.Desc.ObjectType == ObjectType)
    {
        // Leaving early spares a static body a needless grid rebuild.
        return;
    }
    ++FilterSerial;
    Slot.Desc.ObjectType = ObjectType;
    Impl->QueryData[SlotIndex].SetFilter(Slot.Desc);
    // The indexes file bodies by type: refile it.
    Impl->Unfile(Slot, SlotIndex);
    // For a static body Unfile and Refresh each raise StaticSerial, so one type change moves it by
    // two. Compare serials for equality rather than counting changes.
    Impl->Refresh(Slot, SlotIndex);
}

void FCollisionScene::SetResponses(FBodyId Body, const FCollisionResponseContainer& Responses)
{
    const int32 SlotIndex = Impl->SlotIndexOf(Body);
    ++FilterSerial;
    Impl->Slots[SlotIndex].Desc.Responses = Responses;
    Impl->QueryData[SlotIndex].SetFilter(Impl->Slots[SlotIndex].Desc);
    Impl->OnFilterChanged(Impl->Slots[SlotIndex], SlotIndex);
}

const FBodyDesc& FCollisionScene::GetBody(FBodyId Body) const
{
    return Impl->SlotOf(Body).Desc;
}

uint32 FCollisionScene::GetStaticSerial() const
{
    return Impl->StaticSerial;
}

int32 FCollisionScene::GetNumBodies() const
{
    return Impl->NumBodies;
}

bool FCollisionScene::IsValidBody(FBodyId Body) const
{
    const int32 SlotIndex = Body & (FImpl::MaxSlots - 1);
    // Makes the same tests as SlotIndexOf but answers false where that one fails its check, so it
    // suits ids that may be out of date.
    return Body >= 0 && SlotIndex < Impl->Slots.Num() && Impl->Slots[SlotIndex].Id == Body;
}

FBox FCollisionScene::GetBodyBounds(FBodyId Body) const
{
    const int32 SlotIndex = Impl->SlotIndexOf(Body);
    FBodySlot& Slot = Impl->Slots[SlotIndex];
    if (Slot.bPlacementStale)
    {
        // Brings the shape up to date on demand, even from this const method, without filing the
        // body in the broadphase.
        Impl->Place(Slot, SlotIndex);
    }
    return Slot.Core.GetBounds();
}

void FCollisionScene::GetBodyIds(TArray<FBodyId>& OutBodies) const
{
    OutBodies.Reset(Impl->NumBodies);
    for (const FBodySlot& Slot : Impl->Slots)
    {
        if (Slot.Id != InvalidBodyId)
        {
            OutBodies.Add(Slot.Id);
        }
    }
    // Slot order is not id order, because the serial sits in the high bits: slot 0 at serial 2 has
    // a larger id than slot 1 at serial 1.
    OutBodies.Sort();
}

ECollisionResponse FCollisionScene::GetQueryResponse(FBodyId Body, ECollisionChannel Channel,
                                                     const FCollisionResponseContainer& QuerierResponses) const
{
    check(Channel < ECC_MAX);
    // The weaker side decides: a body that blocks Channel still gives only an overlap when the
    // querier merely overlaps its object type.
    return Impl->QueryData[Impl->SlotIndexOf(Body)].ResponseTo(Channel, QuerierResponses);
}
