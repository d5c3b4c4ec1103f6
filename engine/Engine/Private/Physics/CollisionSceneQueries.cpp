// Line traces, sweeps and overlap tests of FCollisionScene: broadphase candidates, filtered by response and
// ignore list, tested exactly, merged so that the nearest hit wins and equal hits go to the lower body id.
#include "Physics/CollisionScene.h"

#include "Physics/CollisionSceneState.h"
#include "Physics/RayCast.h"
#include "Physics/ShapeSweep.h"

namespace
{
// The bounds of a shape placed as Moving (its reach is the same wherever it is) and those it covers on its way by
// Delta, with the contact gap around them.
struct FSweepBounds
{
    FBox Start;
    FBox Swept;

    FSweepBounds(const FCollisionCore& Moving, const FVector& Delta)
    {
        const FVector Reach = Moving.GetReach();
        const FVector EndCenter = Moving.Center + Delta;
        Start = FBox(Moving.Center - Reach, Moving.Center + Reach);
        FBox Bounds = Start;
        Bounds += FBox(EndCenter - Reach, EndCenter + Reach);
        Swept = Bounds.ExpandBy(CollisionTolerance::ContactGap);
    }
};

// Whether a candidate at Value (a distance or a time) from body Id beats the best so far.
bool IsBetter(float Value, FBodyId Id, float BestValue, FBodyId BestId)
{
    return BestId == InvalidBodyId || Value < BestValue || (Value == BestValue && Id < BestId);
}
} // namespace

bool FCollisionScene::LineTrace(const FVector& Start, const FVector& End, ECollisionChannel Channel,
                                const FCollisionQueryFilter& Filter, FSceneHit& OutHit) const
{
    check(Channel < ECC_MAX);
    OutHit = FSceneHit();
    if (Start.ContainsNaN() || End.ContainsNaN())
    {
        return false;
    }
    const FVector Delta = End - Start;
    const float Length = Delta.Size();
    // A trace of no length still finds the bodies its point lies in.
    const FVector Direction = Length > SMALL_NUMBER ? Delta / Length : FVector(0.0f, 0.0f, 1.0f);

    float BestDistance = Length;
    FBodyId BestId = InvalidBodyId;
    // Where the user data of the body hit is kept.
    void* const* BestUserData = nullptr;
    FRayHit BestRay;
    // Makes a body's hit the best so far.
    auto Take = [&](FBodyId Id, void* const& UserData, const FRayHit& Ray)
    {
        BestDistance = Ray.Distance;
        BestId = Id;
        BestUserData = &UserData;
        BestRay = Ray;
    };
    // Takes a static body's hit when it beats the best so far and the filter keeps the body: the filter is asked
    // after the exact test, and the body's filter data read only for a hit no farther than the best.
    auto ConsiderStatic = [&](int32 SlotIndex, const FRayHit& Ray)
    {
        if (BestId != InvalidBodyId && Ray.Distance > BestDistance)
        {
            return;
        }
        const FImpl::FStaticFilter& Static = Impl->StaticFilters.GetData()[SlotIndex];
        if (IsBetter(Ray.Distance, Static.Id, BestDistance, BestId) && FImpl::StaticKeeps(Static, Channel, Filter))
        {
            Take(Static.Id, Static.UserData, Ray);
        }
    };
    const FBoundsRay BoundsRay(Start, Direction);
    // Testing a static body again, where it lies in several cells the ray crosses, changes nothing, so no marks.
    auto VisitStatic = [&](const FStaticGrid::FRayEntry& Entry)
    {
        if (!BoundsRay.CrossesGrownBox(Entry.Center, Entry.Reach, CollisionTolerance::BoundsMargin, BestDistance))
        {
            return;
        }
        FRayHit Ray;
        switch (Entry.Kind)
        {
            case FStaticGrid::FRayEntry::EKind::WorldAlignedBox:
                if (RayCastWorldAlignedBox(Entry.Center, Entry.Reach, BoundsRay, BestDistance, Ray))
                {
                    ConsiderStatic(Entry.Index, Ray);
                }
                break;
            case FStaticGrid::FRayEntry::EKind::Box:
            {
                const FStaticGrid::FRayBox& Box = Impl->StaticGrid.GetBox(Entry.Index);
                if (RayCastBox(Box.Center, Box.Axes, Box.HalfExtent, Start, Direction, BestDistance, Ray))
                {
                    ConsiderStatic(Box.Item, Ray);
                }
                break;
            }
            case FStaticGrid::FRayEntry::EKind::Round:
                if (RayCastShape(Impl->Slots.GetData()[Entry.Index].Core, Start, Direction, BestDistance, Ray))
                {
                    ConsiderStatic(Entry.Index, Ray);
                }
                break;
        }
    };
    auto VisitMoving = [&](int32 SlotIndex, const FBox& Bounds)
    {
        float Entered = 0.0f;
        if (!BoundsRay.Enters(Bounds, BestDistance, Entered) || !Impl->FirstVisit(SlotIndex))
        {
            return;
        }
        FRayHit Ray;
        const FBodyId Id = Impl->QueryData.GetData()[SlotIndex].Id;
        if (Impl->Keeps(SlotIndex, Channel, Filter, ECR_Block) &&
            RayCastShape(Impl->Slots.GetData()[SlotIndex].Core, Start, Direction, BestDistance, Ray) &&
            IsBetter(Ray.Distance, Id, BestDistance, BestId))
        {
            // The hit reports the body's user data: start reading it while the trace goes on.
            const FBodySlot& Slot = Impl->Slots.GetData()[SlotIndex];
            __builtin_prefetch(&Slot.Desc.UserData);
            Take(Id, Slot.Desc.UserData, Ray);
        }
    };
    Impl->VisitSegment(BoundsRay, Length, BestDistance, Filter, FImpl::TypesMeeting(Filter.QuerierResponses, ECR_Block),
                       VisitStatic, VisitMoving);
    if (BestUserData == nullptr)
    {
        return false;
    }
    OutHit.Body = BestId;
    OutHit.UserData = *BestUserData;
    OutHit.Time = Length > SMALL_NUMBER ? BestRay.Distance / Length : 0.0f;
    OutHit.Distance = BestRay.Distance;
    OutHit.Location = Start + Direction * BestRay.Distance;
    OutHit.ImpactPoint = OutHit.Location;
    OutHit.Normal = BestRay.Normal;
    OutHit.ImpactNormal = BestRay.Normal;
    OutHit.bStartPenetrating = BestRay.bStartInside;
    return true;
}

bool FCollisionScene::Sweep(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start,
                            const FVector& End, ECollisionChannel Channel, const FCollisionQueryFilter& Filter,
                            FSceneHit& OutHit, FBox* OutSweptBounds) const
{
    check(Channel < ECC_MAX);
    OutHit = FSceneHit();
    if (OutSweptBounds != nullptr)
    {
        *OutSweptBounds = FBox();
    }
    if (Start.ContainsNaN() || End.ContainsNaN() || Rotation.ContainsNaN())
    {
        return false;
    }
    const FCollisionCore Moving = MakeCollisionCore(Shape, Rotation, Start);
    const FVector Delta = End - Start;
    const FSweepBounds Bounds(Moving, Delta);
    const FBox& SweptBounds = Bounds.Swept;
    if (OutSweptBounds != nullptr)
    {
        *OutSweptBounds = SweptBounds;
    }
    // A body can be reached no sooner than the moving bounds reach its bounds.
    const FVector Reach = Bounds.Start.GetExtent() + FVector(CollisionTolerance::ContactGap);
    const FBoundsRay BoundsRay(Moving.Center, Delta);

    float BestTime = 1.0f;
    FBodyId BestId = InvalidBodyId;
    const FBodySlot* BestSlot = nullptr;
    FSweepContact Best;
    Impl->VisitBounds(
        SweptBounds, Filter, FImpl::TypesMeeting(Filter.QuerierResponses, ECR_Block), true,
        [&](int32 SlotIndex)
        {
            float Entry = 0.0f;
            if (!BoundsRay.Enters(Impl->QueryData.GetData()[SlotIndex].GetBounds().ExpandBy(Reach), BestTime, Entry))
            {
                return;
            }
            const FBodySlot* Slot = Impl->FilterCandidate(SlotIndex, Channel, Filter, ECR_Block);
            FSweepContact Contact;
            if (Slot != nullptr && SweepShape(Moving, Delta, Slot->Core, BestTime, Contact) &&
                IsBetter(Contact.Time, Slot->Id, BestTime, BestId))
            {
                BestTime = Contact.Time;
                BestId = Slot->Id;
                BestSlot = Slot;
                Best = Contact;
            }
        });
    if (BestSlot == nullptr)
    {
        return false;
    }
    const FShapeSeparation& Separation = Best.Separation;
    OutHit.Body = BestId;
    OutHit.UserData = BestSlot->Desc.UserData;
    OutHit.Time = Best.Time;
    OutHit.Distance = Delta.Size() * Best.Time;
    OutHit.Location = Start + Delta * Best.Time;
    OutHit.ImpactPoint = Separation.PointOnB;
    OutHit.Normal = Separation.Normal;
    OutHit.ImpactNormal = SurfaceNormalAt(BestSlot->Core, Separation.PointOnB, Separation.Normal);
    OutHit.bStartPenetrating = Best.bStartPenetrating;
    OutHit.PenetrationDepth = Best.bStartPenetrating ? -Separation.Gap : 0.0f;
    return true;
}

bool FCollisionScene::SweepMeetsMovingBodies(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start,
                                             const FVector& End, ECollisionChannel Channel,
                                             const FCollisionQueryFilter& Filter) const
{
    check(Channel < ECC_MAX);
    if (Start.ContainsNaN() || End.ContainsNaN() || Rotation.ContainsNaN() || Filter.bStaticOnly)
    {
        return false;
    }
    return SweepMeetsMovingBodies(FSweepBounds(MakeCollisionCore(Shape, Rotation, Start), End - Start).Swept, Channel,
                                  Filter);
}

bool FCollisionScene::SweepMeetsMovingBodies(const FBox& SweptBounds, ECollisionChannel Channel,
                                             const FCollisionQueryFilter& Filter) const
{
    check(Channel < ECC_MAX);
    // A sweep that covered nothing (it was turned away for a coordinate that is not a number) meets nothing.
    if (Filter.bStaticOnly || !SweptBounds.bIsValid)
    {
        return false;
    }
    bool bMeets = false;
    Impl->MovingPhase.VisitBounds(SweptBounds, FImpl::TypesMeeting(Filter.QuerierResponses, ECR_Block), true,
                                  [&](int32 SlotIndex)
                                  {
                                      bMeets =
                                          bMeets || (Impl->QueryData.GetData()[SlotIndex].BoundsMeet(SweptBounds) &&
                                                     Impl->FilterCandidate(SlotIndex, Channel, Filter, ECR_Block));
                                  });
    return bMeets;
}

void FCollisionScene::Overlap(const FCollisionShape& Shape, const FTransform& Transform, ECollisionChannel Channel,
                              const FCollisionQueryFilter& Filter, ECollisionResponse MinResponse,
                              TArray<FBodyId>& OutBodies) const
{
    check(Channel < ECC_MAX);
    OutBodies.Reset();
    if (Transform.GetLocation().ContainsNaN() || Transform.GetRotation().ContainsNaN())
    {
        return;
    }
    // An ignoring body never overlaps, whatever the caller asks for.
    const ECollisionResponse Needed = FMath::Max(MinResponse, ECR_Overlap);
    const FCollisionCore Query = MakeCollisionCore(Shape, Transform);
    const FBox Bounds = Query.GetBounds().ExpandBy(CollisionTolerance::ContactGap);
    Impl->VisitBounds(Bounds, Filter, FImpl::TypesMeeting(Filter.QuerierResponses, Needed), Needed >= ECR_Block,
                      [&](int32 SlotIndex)
                      {
                          const FBodySlot* Slot = Impl->FilterCandidate(SlotIndex, Channel, Filter, Needed);
                          if (Slot != nullptr && ShapesTouch(Query, Slot->Core))
                          {
                              OutBodies.Add(Slot->Id);
                          }
                      });
    OutBodies.Sort();
}

bool FCollisionScene::BodiesOverlap(FBodyId A, FBodyId B) const
{
    const int32 SlotA = Impl->SlotIndexOf(A);
    const int32 SlotB = Impl->SlotIndexOf(B);
    for (const int32 SlotIndex : {SlotA, SlotB})
    {
        if (Impl->Slots[SlotIndex].bPlacementStale)
        {
            Impl->Place(Impl->Slots[SlotIndex], SlotIndex);
        }
    }
    return Impl->QueryData[SlotA].BoundsMeet(Impl->QueryData[SlotB].GetBounds()) &&
           ShapesTouch(Impl->Slots[SlotA].Core, Impl->Slots[SlotB].Core);
}
