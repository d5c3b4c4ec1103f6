// FCollisionScene: the world's collision geometry, independent of actors and components.
//
// Bodies are convex shapes with a world transform, an object channel, a response per channel and a collision
// setting. Queries (line traces, shape sweeps, overlap tests) find bodies through a broadphase, never by testing
// every body, and filter them by responses and by an ignore list of owner ids.
//
// Responses: a query on channel C by a querier whose responses are Q meets a body of object type T with
// responses R with the response min(R[C], Q[T]). A block stops the query; an overlap is reported by overlap tests
// (sweeps and traces pass through it). A body whose setting is NoCollision or PhysicsOnly takes part in no query.
//
// Shapes and scale: a body's shape is placed by its transform's rotation and translation. Scale is applied per
// axis to a box's half-extents; a sphere's radius takes the smallest absolute scale; a capsule's radius takes the
// smaller absolute X or Y scale and its half-height the absolute Z scale (no ellipsoids). Sweeps take a rotation
// only and are never scaled.
//
// Contact: two shapes touch when the gap between their surfaces is at most 0.005 units. Overlap tests count
// touching shapes as overlapping; a sweep stops with a gap of 0.0025 to 0.005 units before the body it hits, so
// the shape at the hit's Location never overlaps that body and the next move starts touching it.
//
// Determinism: results depend only on the sequence of calls. Where several bodies are hit at the same time or
// distance, the lower body id wins; lists of bodies come in ascending id order.
//
// Units: world units (centimetres by convention). Single precision throughout. Used on the game thread only; the
// queries are const but share scratch state inside the scene, so they must not run concurrently.
#pragma once

#include "Containers/Array.h"
#include "Physics/CollisionTypes.h"

#include <memory>

// A body's handle. Ids are never negative; a removed body's id is never handed out again for a long while (the
// slot's reuse count is part of it), and passing a removed body's id to the scene is a fatal error.
using FBodyId = int32;
constexpr FBodyId InvalidBodyId = -1;

struct FBodyDesc
{
    FCollisionShape Shape;
    FTransform Transform;
    ECollisionChannel ObjectType = ECC_WorldStatic;
    FCollisionResponseContainer Responses;
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    // Bodies that never move (floors, walls) may be stored in a form that is faster to query. Static bodies are
    // indexed together, and any change to one of them (adding, moving, reshaping, removing) rebuilds that index
    // before the next query (some twenty milliseconds for 25,000 boxes): fine while a level loads or now and then,
    // wasteful every frame. A body that moves should not be static.
    bool bStatic = false;
    // The id of the owning actor (used by ignore lists); any value, the scene only compares it.
    int32 OwnerId = 0;
    // Whatever the caller wants back from a hit (the component).
    void* UserData = nullptr;
};

struct FCollisionQueryFilter
{
    // Bodies whose OwnerId is in this list are skipped.
    TArray<int32> IgnoredOwnerIds;
    // Individual bodies to skip (the moving body itself).
    TArray<FBodyId> IgnoredBodies;
    // The querier's response to each object type (all block for traces with default response parameters).
    FCollisionResponseContainer QuerierResponses;
    // Only static bodies take part (for work on the level's fixed geometry, such as building navigation data).
    bool bStaticOnly = false;

    bool Ignores(FBodyId Body, int32 OwnerId) const
    {
        return IgnoredBodies.Contains(Body) || IgnoredOwnerIds.Contains(OwnerId);
    }
};

// One hit of a trace or a sweep. On a miss the record is reset (Body InvalidBodyId, Time 1).
struct FSceneHit
{
    FBodyId Body = InvalidBodyId;
    void* UserData = nullptr;
    // Fraction of the way from start to end at the first contact (0 to 1).
    float Time = 1.0f;
    // Distance from the start to Location.
    float Distance = 0.0f;
    // Traces: the point hit. Sweeps: the centre of the swept shape at contact (Start + Time * (End - Start)).
    FVector Location;
    // The contact point on the surface of the body hit.
    FVector ImpactPoint;
    // Traces: the surface normal. Sweeps: the normal of the swept shape at contact (from the contact point
    // towards the shape's centre), which is also the direction from the body hit towards the swept shape along
    // which they are closest; sliding along the plane of Normal never goes deeper.
    FVector Normal;
    // The surface normal of the body hit at the contact point. Against a box this is the normal of the face the
    // contact lies on; on an edge or a corner of a box, and against spheres and capsules, it equals Normal.
    FVector ImpactNormal;
    // The query began inside the body (Time and Distance are 0, Location is Start). Sweeps: Normal is the
    // direction that pushes the shape out of the body by the least travel, and PenetrationDepth that travel.
    // Traces: Normal and ImpactNormal point back along the trace and PenetrationDepth is 0.
    bool bStartPenetrating = false;
    float PenetrationDepth = 0.0f;
};

class FCollisionScene
{
public:
    // The largest body the scene holds: the distance from its centre to its farthest point, world units (ten
    // kilometres, beyond any level). Callers keep larger bodies, and bodies whose transform is not finite, out.
    static constexpr float MaxBodyReach = 1.0e6f;

    FCollisionScene();
    ~FCollisionScene();
    FCollisionScene(const FCollisionScene&) = delete;
    FCollisionScene& operator=(const FCollisionScene&) = delete;

    FBodyId AddBody(const FBodyDesc& Desc);
    void RemoveBody(FBodyId Body);
    void SetTransform(FBodyId Body, const FTransform& Transform);
    void SetShape(FBodyId Body, const FCollisionShape& Shape);
    void SetCollisionEnabled(FBodyId Body, ECollisionEnabled::Type Enabled);
    void SetObjectType(FBodyId Body, ECollisionChannel ObjectType);
    void SetResponses(FBodyId Body, const FCollisionResponseContainer& Responses);
    const FBodyDesc& GetBody(FBodyId Body) const;
    int32 GetNumBodies() const;
    // Raised whenever a body's collision setting, object type or responses change.
    uint32 GetFilterSerial() const { return FilterSerial; }
    // Raised whenever a static body is added, moved, reshaped or removed.
    uint32 GetStaticSerial() const;
    // Whether Body names a body of this scene (false for removed bodies and InvalidBodyId).
    bool IsValidBody(FBodyId Body) const;
    // The world-aligned box that holds the body's shape.
    FBox GetBodyBounds(FBodyId Body) const;
    // Every body, in ascending id order.
    void GetBodyIds(TArray<FBodyId>& OutBodies) const;
    // The response a query on Channel by a querier with QuerierResponses meets at Body (the rule above), for
    // example to tell overlaps from blocks among the bodies an Overlap query returned.
    ECollisionResponse GetQueryResponse(FBodyId Body, ECollisionChannel Channel,
                                        const FCollisionResponseContainer& QuerierResponses) const;

    // The first blocking hit of the segment Start-End on Channel, if any. A trace that starts strictly inside a
    // blocking body hits it at Time 0 with bStartPenetrating; one that starts on a surface hits it at Time 0 only
    // when it heads into the body. A trace of zero length finds a body its point lies in.
    bool LineTrace(const FVector& Start, const FVector& End, ECollisionChannel Channel,
                   const FCollisionQueryFilter& Filter, FSceneHit& OutHit) const;
    // The first blocking hit of Shape (rotated by Rotation) moved from Start to End. A body the shape already
    // overlaps at Start counts only when the move goes deeper into it (so a shape can always move out).
    //
    // In detail, for a body that the shape touches or overlaps at Start (gap at most 0.005 units): a move whose
    // component into the body's surface (against the push-out direction) is at most 0.0001 of its length, plus
    // 0.00001 units, slides or leaves and the body is skipped; a move that goes deeper hits it at Time 0, with
    // bStartPenetrating and PenetrationDepth when the shape was inside (gap below 0), and as a plain hit when it
    // was only touching. Every other body is hit at the first contact along the move, found by advancing the shape
    // no further than the gap allows at each step, so fast shapes never pass through thin bodies. A sweep of zero
    // length hits nothing. Any shape may be swept, boxes included (box against box gives an approximate
    // ImpactPoint: the middle of the touching feature).
    // OutSweptBounds, when given, receives the bounds the sweep covered (as SweepMeetsMovingBodies takes them;
    // none for a sweep turned away for a coordinate that is not a number).
    bool Sweep(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start, const FVector& End,
               ECollisionChannel Channel, const FCollisionQueryFilter& Filter, FSceneHit& OutHit,
               FBox* OutSweptBounds = nullptr) const;
    // Whether the same sweep could meet a moving body: one that the filter keeps, that blocks Channel and whose
    // bounds meet the bounds the sweep covers. When it could not, the sweep's result depends on the static bodies
    // alone, which stay as they are while GetStaticSerial does.
    bool SweepMeetsMovingBodies(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start,
                                const FVector& End, ECollisionChannel Channel,
                                const FCollisionQueryFilter& Filter) const;
    // The same, for a sweep whose covered bounds Sweep gave (a caller that repeats a sweep keeps them).
    bool SweepMeetsMovingBodies(const FBox& SweptBounds, ECollisionChannel Channel,
                                const FCollisionQueryFilter& Filter) const;
    // Every body that Shape at Transform touches with at least MinResponse (ECR_Overlap or ECR_Block; Ignore is
    // taken as Overlap), in ascending body id order. OutBodies is emptied first and keeps its storage.
    void Overlap(const FCollisionShape& Shape, const FTransform& Transform, ECollisionChannel Channel,
                 const FCollisionQueryFilter& Filter, ECollisionResponse MinResponse, TArray<FBodyId>& OutBodies) const;
    // Whether two bodies touch (their shapes intersect or touch within a small tolerance). Geometry only: the
    // bodies' responses and collision settings are not consulted.
    bool BodiesOverlap(FBodyId A, FBodyId B) const;

private:
    struct FImpl;
    std::unique_ptr<FImpl> Impl;
    uint32 FilterSerial = 0;
};
