// UWorld: a played space: its persistent level (the actors), its collision scene, its clock and its frame.
//
// One frame (Tick):
//   1. the clock advances by DeltaSeconds (GetDeltaSeconds, GetTimeSeconds), unless the world is paused;
//   2. the BeforeActorTick hooks run (where player input is delivered);
//   3. every actor that has begun play and is not destroyed, in spawn order (placed actors first, in the order they
//      were placed): its TickActor (when PrimaryActorTick allows), then each of its registered components whose
//      PrimaryComponentTick allows, in creation order, then its life span is checked (destroyed when it ran out).
//      Actors spawned during the frame start ticking in the next frame. While paused, only the actors and
//      components whose tick function has bTickEvenWhenPaused tick;
//   4. the AfterActorTick hooks run (where displays are drawn);
//   5. on-screen debug messages (GEngine) age and expire;
//   6. the EndOfFrame hooks run; destroyed actors leave the level, and when anything was destroyed the garbage
//      collector frees it.
#pragma once

#include "CoreUObject.h"
#include "Engine/EngineTypes.h"
#include "Physics/CollisionScene.h"

#include <memory>

class AActor;
class AGameMode;
class FNavigationGrid;
class APlayerController;
class ULevel;

// The points of a frame where other systems hook in.
enum class EWorldFramePhase : uint8
{
    BeforeActorTick,
    AfterActorTick,
    EndOfFrame,
};

using FWorldFrameHook = TDelegate<void(UWorld* World, float DeltaSeconds)>;

class ENGINE_API UWorld : public UObject
{
    DECLARE_CLASS(UWorld, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UWorld(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UWorld)
    ~UWorld() override;

    // A new empty world with its persistent level, in a package of its own ("/Temp/<WorldName>").
    static UWorld* CreateWorld(FName WorldName = NAME_None);
    // Destroys every actor and the world itself; everything is freed at the next garbage collection.
    void DestroyWorld();

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
    ULevel* GetCurrentLevel() const { return PersistentLevel; }
    FCollisionScene& GetCollisionScene() { return *CollisionScene; }
    const FCollisionScene& GetCollisionScene() const { return *CollisionScene; }
    // The walkable grid that AI moves plan their paths on; null until one is set (the level loader builds it from
    // the level's static geometry once that is placed).
    const FNavigationGrid* GetNavigationGrid() const { return NavigationGrid.get(); }
    void SetNavigationGrid(std::unique_ptr<FNavigationGrid> Grid);

    // Spawns an actor of Class at Location and Rotation (the class defaults' root transform when null). Returns
    // null, with the reason in the log, for no class, a class that is not an actor or is abstract, a name that is
    // taken, or (unless SpawnParameters.bNoCollisionFail) a root collision that would start inside a blocking
    // body. The new actor's components are registered at once and, when the world plays, it begins play before
    // SpawnActor returns.
    AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
                       const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    AActor* SpawnActor(UClass* Class, const FTransform* Transform,
                       const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    template <class T>
    T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastChecked<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters),
                              ECastCheckedType::NullAllowed);
    }
    template <class T>
    T* SpawnActor(const FVector& Location, const FRotator& Rotation,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastChecked<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters),
                              ECastCheckedType::NullAllowed);
    }
    template <class T>
    T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastChecked<T>(SpawnActor(Class, nullptr, nullptr, SpawnParameters), ECastCheckedType::NullAllowed);
    }
    template <class T>
    T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return CastChecked<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters), ECastCheckedType::NullAllowed);
    }

    // See AActor::Destroy.
    bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

    // Starts play: every actor not yet playing begins play, in spawn order; actors spawned from now on begin
    // play at their spawn. Then the overlaps that exist at the start are reported.
    void BeginPlay();
    bool HasBegunPlay() const { return bBegunPlay; }
    bool AreActorsInitialized() const { return true; }

    // One frame (see the top of this file).
    void Tick(float DeltaSeconds);
    void Tick(ELevelTick TickType, float DeltaSeconds) { Tick(DeltaSeconds); }
    // The frame time of the current (or last) frame, in seconds.
    float GetDeltaSeconds() const { return DeltaTimeSeconds; }
    // Seconds of world time since the world was made.
    float GetTimeSeconds() const { return static_cast<float>(TimeSeconds); }
    double GetTimeSecondsPrecise() const { return TimeSeconds; }
    uint64 GetFrameNumber() const { return FrameNumber; }

    // A paused world keeps running its frames (the frame hooks: input, display), but its clock stands still and only
    // actors and components whose tick function has bTickEvenWhenPaused tick.
    void SetPaused(bool bInPaused) { bPaused = bInPaused; }
    bool IsPaused() const { return bPaused; }

    // Adds a hook that runs at Phase of every frame, after the hooks added before it; returns its handle.
    int32 AddFrameHook(EWorldFramePhase Phase, const FWorldFrameHook& Hook);
    void RemoveFrameHook(int32 Handle);

    // The first blocking hit of the segment Start-End on TraceChannel; true when there is one.
    bool LineTraceSingle(
        FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
        const FCollisionQueryParams& Params,
        const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
    // The first blocking hit of Shape moved from Start to End.
    bool
    SweepSingle(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
                ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                const FCollisionQueryParams& Params,
                const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;

    // The actors in spawn order (destroyed ones stay until the end of their frame; test IsPendingKill).
    const TArray<AActor*>& GetActors() const;
    AGameMode* GetAuthGameMode() const { return AuthorityGameMode; }
    // The first player controller spawned in this world, or null.
    APlayerController* GetFirstPlayerController() const;

    // Converts a scene hit into a hit record (actor and component from the body's component).
    static void ConvertSceneHit(const FSceneHit& SceneHit, const FVector& Start, const FVector& End,
                                FHitResult& OutHit);

    ULevel* PersistentLevel = nullptr;
    // The game mode of a played level (set by whoever starts play with one).
    AGameMode* AuthorityGameMode = nullptr;

private:
    // Registers and initialises a new actor's components and begins its play when the world plays.
    void FinishSpawningActor(AActor* Actor);
    void RunFrameHooks(EWorldFramePhase Phase, float DeltaSeconds);
    void TickActors(float DeltaSeconds);
    void RemoveDestroyedActors();
    bool EncroachingBlockingGeometry(const AActor* Template, const FVector& Location, const FRotator& Rotation) const;
    void FillQueryFilter(const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam,
                         FCollisionQueryFilter& OutFilter) const;

    struct FFrameHookEntry
    {
        int32 Handle;
        EWorldFramePhase Phase;
        // Shared, so that a running hook stays alive (and a frame copies no callable) when hooks are added or
        // removed while it runs.
        std::shared_ptr<const FWorldFrameHook> Hook;
    };

    std::unique_ptr<FCollisionScene> CollisionScene;
    std::unique_ptr<FNavigationGrid> NavigationGrid;
    // Reused by traces and sweeps, which then allocate nothing once warmed up.
    mutable FCollisionQueryFilter QueryFilterScratch;
    TArray<FFrameHookEntry> FrameHooks;
    int32 NextFrameHookHandle = 1;
    double TimeSeconds = 0.0;
    float DeltaTimeSeconds = 0.0f;
    uint64 FrameNumber = 0;
    bool bBegunPlay = false;
    bool bPaused = false;
    // Something was destroyed this frame: collect garbage at its end.
    bool bPendingGarbage = false;
    // An actor came to need a place among the level's ticking actors (a component that can tick registered, a life
    // span started).
    void NoteActorMayTick(AActor* Actor);
    // Whether an actor needs a place among the level's ticking actors.
    static bool MayTick(const AActor& Actor);
    // The actors destroyed, and the actors that lost a component, since the end of the last frame: the end of the
    // frame takes them out of the level's list and closes the holes in their lists without reading every actor.
    TArray<TWeakObjectPtr<AActor>> DestroyedActors;
    TArray<TWeakObjectPtr<AActor>> ActorsWithNullComponents;

    friend class AActor;
    friend class UActorComponent;
};

UClass* Z_Construct_UClass_UWorld();
UClass* Z_Construct_UClass_UWorld_NoRegister();
