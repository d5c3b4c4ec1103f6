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
// Units: world units (centimetres by convention). Single precision throughout. Used on the game thread only.
#pragma once

#include "Containers/Array.h"
#include "Physics/CollisionTypes.h"

#include <memory>

using FBodyId = int32;
constexpr FBodyId InvalidBodyId = -1;

struct FBodyDesc
{
    FCollisionShape Shape;
    FTransform Transform;
    ECollisionChannel ObjectType = ECC_WorldStatic;
    FCollisionResponseContainer Responses;
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    // Bodies that never move (floors, walls) may be stored in a form that is faster to query.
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

    bool Ignores(FBodyId Body, int32 OwnerId) const { return IgnoredBodies.Contains(Body) || IgnoredOwnerIds.Contains(OwnerId); }
};

struct FSceneHit
{
    FBodyId Body = InvalidBodyId;
    void* UserData = nullptr;
    // Fraction of the way from start to end at the first contact (0 to 1).
    float Time = 1.0f;
    // Distance from the start to Location.
    float Distance = 0.0f;
    // Traces: the point hit. Sweeps: the centre of the swept shape at contact.
    FVector Location;
    // The contact point on the surface of the body hit.
    FVector ImpactPoint;
    // Traces: the surface normal. Sweeps: the normal of the swept shape at contact (from the contact point
    // towards the shape's centre).
    FVector Normal;
    // The surface normal of the body hit at the contact point.
    FVector ImpactNormal;
    // The query began inside the body; Normal then points out of it and PenetrationDepth says how far.
    bool bStartPenetrating = false;
    float PenetrationDepth = 0.0f;
};

class FCollisionScene
{
public:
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

    // The first blocking hit of the segment Start-End on Channel, if any.
    bool LineTrace(const FVector& Start, const FVector& End, ECollisionChannel Channel,
                   const FCollisionQueryFilter& Filter, FSceneHit& OutHit) const;
    // The first blocking hit of Shape (rotated by Rotation) moved from Start to End. A body the shape already
    // overlaps at Start counts only when the move goes deeper into it (so a shape can always move out).
    bool Sweep(const FCollisionShape& Shape, const FQuat& Rotation, const FVector& Start, const FVector& End,
               ECollisionChannel Channel, const FCollisionQueryFilter& Filter, FSceneHit& OutHit) const;
    // Every body that Shape at Transform touches with at least MinResponse (ECR_Overlap or ECR_Block), in
    // ascending body id order.
    void Overlap(const FCollisionShape& Shape, const FTransform& Transform, ECollisionChannel Channel,
                 const FCollisionQueryFilter& Filter, ECollisionResponse MinResponse, TArray<FBodyId>& OutBodies) const;
    // Whether two bodies touch (their shapes intersect or touch within a small tolerance).
    bool BodiesOverlap(FBodyId A, FBodyId B) const;

private:
    struct FImpl;
    std::unique_ptr<FImpl> Impl;
};
