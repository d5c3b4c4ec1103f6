// Types shared by actors, components and the world: attachment rules, hit records, collision query parameters,
// spawn parameters and movement modes.
#pragma once

#include "CoreUObject.h"
#include "Engine/EngineBaseTypes.h"
#include "Physics/CollisionTypes.h"

#include <array>

class AActor;
class APawn;
class ULevel;
class UPrimitiveComponent;

// How a component keeps its place when it is attached.
namespace EAttachLocation
{
enum Type
{
    // The relative transform stays as it is: the child keeps its offset from the parent (or the socket).
    KeepRelativeOffset,
    // The relative transform is recomputed so that the child stays where it is in the world.
    KeepWorldPosition,
    // The relative transform becomes the identity: the child sits exactly at the parent (or the socket).
    SnapToTarget,
};
}

namespace EComponentMobility
{
enum Type
{
    Static,
    Stationary,
    Movable,
};
}

enum ERelativeTransformSpace
{
    RTS_World,     // world space
    RTS_Actor,     // relative to the owning actor's root
    RTS_Component, // relative to the component itself
};

enum EMoveComponentFlags
{
    MOVECOMP_NoFlags = 0x0000,
    MOVECOMP_IgnoreBases = 0x0001,
    MOVECOMP_SkipPhysicsMove = 0x0002,
    MOVECOMP_NeverIgnoreBlockingOverlaps = 0x0004,
};

// How a character moves.
enum EMovementMode
{
    MOVE_None = 0,
    MOVE_Walking = 1,
    MOVE_Falling = 2,
    MOVE_Swimming = 3,
    MOVE_Flying = 4,
    MOVE_Custom = 5,
    MOVE_MAX = 6,
};

// ----------------------------------------------------------------------------------------------------------------
// FHitResult: one hit of a trace or sweep, or the contact of an overlap. Reflected as "HitResult".

struct FHitResult
{
    // The query stopped at a blocking body.
    bool bBlockingHit = false;
    // The query started inside the body hit.
    bool bStartPenetrating = false;
    // Fraction of the way from TraceStart to TraceEnd at the hit (1 when nothing was hit).
    float Time = 1.0f;
    // Traces: the point hit. Sweeps: the centre of the swept shape at the hit.
    FVector Location;
    // The point of contact on the surface of the body hit.
    FVector ImpactPoint;
    // Traces: the surface normal at the hit. Sweeps: the normal of the swept shape at the contact.
    FVector Normal;
    // The surface normal of the body hit.
    FVector ImpactNormal;
    FVector TraceStart;
    FVector TraceEnd;
    // How deep the query started inside the body hit (bStartPenetrating), in world units.
    float PenetrationDepth = 0.0f;
    // Extra data of the body hit (a body index); INDEX_NONE when there is none.
    int32 Item = INDEX_NONE;
    FName BoneName;
    int32 FaceIndex = INDEX_NONE;
    // The actor and component hit; they read as null once destroyed.
    TWeakObjectPtr<AActor> Actor;
    TWeakObjectPtr<UPrimitiveComponent> Component;

    FHitResult() = default;
    explicit FHitResult(float InTime) : Time(InTime) {}
    explicit FHitResult(EForceInit) {}
    FHitResult(const FVector& Start, const FVector& End) : TraceStart(Start), TraceEnd(End) {}

    void Reset(float InTime = 1.0f, bool bPreserveTraceData = true);
    AActor* GetActor() const;
    UPrimitiveComponent* GetComponent() const;
    bool IsValidBlockingHit() const { return bBlockingHit && !bStartPenetrating; }
};

UScriptStruct* Z_Construct_UScriptStruct_FHitResult();

// ----------------------------------------------------------------------------------------------------------------
// Collision queries

// What a trace or sweep ignores and how it reports.
struct FCollisionQueryParams
{
    // Names the query in debugging output.
    FName TraceTag;
    // Whether to trace against complex (per-polygon) collision; the engine's bodies are simple shapes, so both
    // settings trace the same shapes.
    bool bTraceComplex = false;
    bool bTraceAsyncScene = false;
    bool bReturnPhysicalMaterial = false;
    bool bFindInitialOverlaps = true;

    FCollisionQueryParams() = default;
    explicit FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false,
                                   const AActor* InIgnoreActor = nullptr);

    void AddIgnoredActor(const AActor* InIgnoreActor);
    void AddIgnoredActor(uint32 InIgnoreActorID);
    void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
    // The unique ids of the ignored actors (their object ids).
    const TArray<uint32>& GetIgnoredActors() const { return IgnoreActors; }

private:
    TArray<uint32> IgnoreActors;
};

// The querier's response to each object type.
struct FCollisionResponseParams
{
    // Every channel blocks.
    constexpr FCollisionResponseParams() : Responses(AllChannels(ECR_Block)) {}
    explicit constexpr FCollisionResponseParams(ECollisionResponse DefaultResponse)
        : Responses(AllChannels(DefaultResponse))
    {
    }
    explicit FCollisionResponseParams(const FCollisionResponseContainer& ResponseContainer);

    ECollisionResponse GetResponse(ECollisionChannel Channel) const { return Responses[Channel]; }
    void SetResponse(ECollisionChannel Channel, ECollisionResponse Response) { Responses[Channel] = Response; }
    FCollisionResponseContainer ToContainer() const;

    // The default: every channel blocks.
    static const FCollisionResponseParams DefaultResponseParam;

private:
    static constexpr std::array<ECollisionResponse, ECC_MAX> AllChannels(ECollisionResponse Response)
    {
        std::array<ECollisionResponse, ECC_MAX> Result{};
        for (ECollisionResponse& Entry : Result)
        {
            Entry = Response;
        }
        return Result;
    }

    std::array<ECollisionResponse, ECC_MAX> Responses;
};

inline constexpr FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam{};

// ----------------------------------------------------------------------------------------------------------------
// FActorSpawnParameters: the optional settings of UWorld::SpawnActor.

struct FActorSpawnParameters
{
    // The new actor's name; a unique name when none.
    FName Name;
    // An actor of the spawned class whose values the new actor copies instead of the class defaults.
    AActor* Template = nullptr;
    AActor* Owner = nullptr;
    APawn* Instigator = nullptr;
    // The level to spawn into; the world's persistent level when none.
    ULevel* OverrideLevel = nullptr;
    // Spawn even where the new actor's root collision would start inside a blocking body.
    bool bNoCollisionFail = false;
    bool bRemoteOwned = false;
    bool bNoFail = false;
    // Return the new actor before its components are registered; the caller sets values, then calls
    // AActor::FinishSpawning.
    bool bDeferConstruction = false;
    bool bAllowDuringConstructionScript = false;
    EObjectFlags ObjectFlags = RF_Transactional;
};
