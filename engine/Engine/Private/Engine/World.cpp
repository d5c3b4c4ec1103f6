/*
 * Runs the life of a world: it spawns and destroys actors, starts play, advances the frame and
 * answers collision queries. SpawnActor makes an actor in a level and, unless construction is
 * deferred, FinishSpawningActor registers, initialises and starts it. Destroying an actor only
 * marks it and notes it in DestroyedActors; RemoveDestroyedActors takes it out of the lists at the
 * end of the frame, so walks by index stay valid. TickingActors is a subset of Actors in the same
 * order, rebuilt when bTickingStale is set.
 */
#include "Engine/World.h"

#include "Components/PrimitiveComponent.h"
#include "DrawDebugHelpers.h"
#include "Engine/Engine.h"
#include "Engine/EngineReflection.h"
#include "Engine/Level.h"
#include "EngineLog.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/PlayerController.h"
#include "Navigation/NavigationGrid.h"
#include "UObject/Package.h"

#include <algorithm>
#include <functional>

IMPLEMENT_ENGINE_CLASS(UWorld)
IMPLEMENT_ENGINE_CLASS(ULevel)

UClass* Z_Construct_UClass_UWorld()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_UObject, &Z_Construct_UPackage_Engine, &UWorld::StaticClass, 0x20100080u, nullptr,
        [](UClass* Class)
        {
            // The referenced class is passed as a function, so UWorld and ULevel can name each
            // other while neither is complete. A reference left out here would be unknown to the
            // collector.
            ReflectionBuilder::ObjectProperty(Class, TEXT("AuthorityGameMode"),
                                              STRUCT_OFFSET(UWorld, AuthorityGameMode), CPF_Transient,
                                              &Z_Construct_UClass_AGameMode_NoRegister);
            ReflectionBuilder::ObjectProperty(Class, TEXT("PersistentLevel"), STRUCT_OFFSET(UWorld, PersistentLevel),
                                              CPF_Transient, &Z_Construct_UClass_ULevel_NoRegister);
        });
}

UClass* Z_Construct_UClass_ULevel()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_UObject, &Z_Construct_UPackage_Engine, &ULevel::StaticClass, 0x20100080u, nullptr,
        [](UClass* Class)
        {
            ReflectionBuilder::ObjectProperty(Class, TEXT("OwningWorld"), STRUCT_OFFSET(ULevel, OwningWorld),
                                              CPF_Transient, &Z_Construct_UClass_UWorld_NoRegister);
            EngineReflection::ObjectArrayProperty(Class, TEXT("Actors"), STRUCT_OFFSET(ULevel, Actors),
                                                  CPF_Transient | CPF_KeptReference,
                                                  &Z_Construct_UClass_AActor_NoRegister);
            EngineReflection::ObjectArrayProperty(Class, TEXT("TickingActors"), STRUCT_OFFSET(ULevel, TickingActors),
                                                  CPF_Transient | CPF_KeptReference,
                                                  &Z_Construct_UClass_AActor_NoRegister);
        });
}

namespace
{
// A spawn test shrinks the root shape by this much (world units), so that a shape that only touches a body (a
// character standing on a floor) is not taken as blocked.
constexpr float EncroachmentTolerance = 0.5f;

// Makes a smaller copy for the spawn test. No size goes below zero, and the half height stays at
// least the radius, as a capsule needs. By 0.5, radius 34 and half height 88 become 33.5 and 87.5;
// a box half extent of 0.3 becomes 0.
FCollisionShape ShrinkShape(const FCollisionShape& Shape, float Amount)
{
    FCollisionShape Result = Shape;
    Result.Radius = FMath::Max(Shape.Radius - Amount, 0.0f);
    Result.HalfHeight = FMath::Max(Shape.HalfHeight - Amount, Result.Radius);
    Result.HalfExtent = FVector::Max(Shape.HalfExtent - FVector(Amount), FVector::ZeroVector);
    return Result;
}

// Copies the values of Template that a new actor (or its component) takes from it: every reflected property
// that is not a component reference or engine bookkeeping (transient).
void CopyTemplateProperties(const UObject* Template, UObject* Target)
{
    // The walk follows the class of Target, because Template may be of a subclass with more
    // properties. Component references are skipped, since copying them would leave the new actor
    // pointing at the template's components.
    constexpr uint64 Skipped = CPF_Transient | CPF_InstancedReference | CPF_ExportObject | CPF_DuplicateTransient;
    for (UProperty* Property = Target->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
    {
        if (!Property->HasAnyPropertyFlags(Skipped))
        {
            Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Target),
                                        Property->ContainerPtrToValuePtr<void>(Template));
        }
    }
}

void CopyTemplate(const AActor* Template, AActor* Actor)
{
    CopyTemplateProperties(Template, Actor);
    for (UActorComponent* TemplateComponent : Template->GetComponents())
    {
        if (!TemplateComponent)
        {
            continue;
        }
        UObject* Component =
            StaticFindObjectFast(TemplateComponent->GetClass(), Actor, TemplateComponent->GetFName(), true);
        if (Component)
        {
            CopyTemplateProperties(TemplateComponent, Component);
        }
    }
}
} // namespace

UWorld::UWorld(const FObjectInitializer& ObjectInitializer)
    : UObject(ObjectInitializer), CollisionScene(std::make_unique<FCollisionScene>())
{
}

UWorld::~UWorld() = default;

void UWorld::SetNavigationGrid(std::unique_ptr<FNavigationGrid> Grid)
{
    NavigationGrid = std::move(Grid);
}

UWorld* UWorld::CreateWorld(FName WorldName)
{
    static int32 WorldCounter = 0;
    // Only unnamed worlds draw on the counter, giving World_0, World_1 and so on; it is never
    // reset, so a number does not come back when its world is destroyed.
    if (WorldName.IsNone())
    {
        WorldName = FName(FString::Printf(TEXT("World_%d"), WorldCounter++));
    }
    // The collector clears the world's references to destroyed objects through the reflection data.
    EngineReflection::EnsureClassConstructed(UWorld::StaticClass());
    EngineReflection::EnsureClassConstructed(ULevel::StaticClass());
    UPackage* Package = CreatePackage(nullptr, *(FString(TEXT("/Temp/")) + WorldName.ToString()));
    UWorld* World = NewObject<UWorld>(Package, UWorld::StaticClass(), WorldName);
    World->PersistentLevel = NewObject<ULevel>(World, ULevel::StaticClass(), FName(TEXT("PersistentLevel")));
    World->PersistentLevel->OwningWorld = World;
    return World;
}

void UWorld::DestroyWorld()
{
    // Goes from last to first while the world and level are still valid. DestroyActor leaves the
    // list as it is, but code run by the Destroyed call may change it, so the index is checked
    // again at each step.
    TArray<AActor*>& Actors = PersistentLevel->Actors;
    for (int32 I = Actors.Num() - 1; I >= 0; --I)
    {
        if (I < Actors.Num() && Actors[I])
        {
            DestroyActor(Actors[I]);
        }
    }
    RemoveDestroyedActors();
    ClearDebugLines(this);
    FrameHooks.Empty();
    bBegunPlay = false;
    PersistentLevel->MarkPendingKill();
    MarkPendingKill();
    if (UPackage* Package = GetOutermost())
    {
        Package->MarkPendingKill();
    }
}

const TArray<AActor*>& UWorld::GetActors() const
{
    // The list can hold null entries, and destroyed actors until RemoveDestroyedActors runs, so
    // callers have to test for both.
    return PersistentLevel->Actors;
}

APlayerController* UWorld::GetFirstPlayerController() const
{
    for (AActor* Actor : PersistentLevel->Actors)
    {
        if (Actor && !Actor->IsPendingKill() && Actor->IsA(APlayerController::StaticClass()))
        {
            return static_cast<APlayerController*>(Actor);
        }
    }
    return nullptr;
}

// ----------------------------------------------------------------------------------------------------------------
// Spawning and destroying

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
    // A null Transform takes the place from the template or class defaults. A given one passes on
    // location and rotation alone; its scale has no part here, while AActor::FinishSpawning
    // applies all three.
    if (!Transform)
    {
        return SpawnActor(Class, nullptr, nullptr, SpawnParameters);
    }
    const FVector Location = Transform->GetLocation();
    const FRotator Rotation = Transform->Rotator();
    return SpawnActor(Class, &Location, &Rotation, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation,
                           const FActorSpawnParameters& SpawnParameters)
{
    if (!Class)
    {
        UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because no class was specified"));
        return nullptr;
    }
    if (!Class->IsChildOf(AActor::StaticClass()))
    {
        UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
        return nullptr;
    }
    if (Class->HasAnyClassFlags(CLASS_Abstract))
    {
        UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because class %s is abstract"), *Class->GetName());
        return nullptr;
    }
    if (SpawnParameters.Template && !SpawnParameters.Template->IsA(Class))
    {
        UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because template class (%s) does not match spawn class (%s)"),
               *SpawnParameters.Template->GetClass()->GetName(), *Class->GetName());
        return nullptr;
    }
    ULevel* Level = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : PersistentLevel;
    // The null class makes the search cover objects of every class, as a name must be free in the
    // whole level. An empty name skips the test.
    if (!SpawnParameters.Name.IsNone() && StaticFindObjectFast(nullptr, Level, SpawnParameters.Name))
    {
        UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because an object named %s already exists in %s"),
               SpawnParameters.Name.GetChars(), *Level->GetPathName());
        return nullptr;
    }

    // Must come before GetDefaultObject: the default object and the property list that the
    // template copy walks belong to the constructed class.
    EngineReflection::EnsureClassConstructed(Class);
    const AActor* Template = SpawnParameters.Template ? SpawnParameters.Template : Class->GetDefaultObject<AActor>();
    const USceneComponent* TemplateRoot = Template->GetRootComponent();
    // Location and rotation are settled separately: the given value, else the template root's,
    // else zero. A call with only a location of (0, 0, 200) keeps the root's default rotation.
    const FVector NewLocation =
        Location ? *Location : (TemplateRoot ? TemplateRoot->RelativeLocation : FVector::ZeroVector);
    const FRotator NewRotation =
        Rotation ? *Rotation : (TemplateRoot ? TemplateRoot->RelativeRotation : FRotator::ZeroRotator);
    if (!SpawnParameters.bNoCollisionFail && EncroachingBlockingGeometry(Template, NewLocation, NewRotation))
    {
        UE_LOG(LogSpawn, Log, TEXT("SpawnActor failed because of collision at the spawn location [%s] for [%s]"),
               *NewLocation.ToString(), *Class->GetName());
        return nullptr;
    }

    AActor* Actor = NewObject<AActor>(Level, Class, SpawnParameters.Name, RF_NoFlags,
                                      const_cast<AActor*>(SpawnParameters.Template));
    if (!Actor)
    {
        return nullptr;
    }
    if (SpawnParameters.Template)
    {
        CopyTemplate(SpawnParameters.Template, Actor);
    }
    // Set after the template copy, since Instigator is among the copied properties: the spawn
    // parameters win, even when they are null.
    Actor->SetOwner(SpawnParameters.Owner);
    Actor->Instigator = SpawnParameters.Instigator;
    // Its components said they can tick while it was made, before it was in the level: it takes its place among
    // the ticking actors now, as the last actor, which needs no rebuild of the list.
    Level->Actors.Add(Actor);
    // NoteActorMayTick ignores an actor until this is set. If it were set before the append, a
    // note would find the actor not last in Actors and mark the ticking list for a full rebuild.
    Actor->bAddedToLevel = true;
    if (MayTick(*Actor))
    {
        NoteActorMayTick(Actor);
    }
    // Written straight to the fields, with no move: RegisterAllComponents works out the world
    // transforms from these values later.
    if (USceneComponent* Root = Actor->GetRootComponent())
    {
        Root->RelativeLocation = NewLocation;
        Root->RelativeRotation = NewRotation;
    }
    // The actor is in the level, but this function has neither registered its components nor
    // started it. The caller completes it with AActor::FinishSpawning.
    if (SpawnParameters.bDeferConstruction)
    {
        return Actor;
    }
    FinishSpawningActor(Actor);
    // Initialising or beginning play may have destroyed the actor. The caller then gets null,
    // unless bNoFail asks for the dying actor all the same.
    if (Actor->IsPendingKill() && !SpawnParameters.bNoFail)
    {
        return nullptr;
    }
    return Actor;
}

// The order matters: InitializeComponents skips components that are not registered, and begin-play
// code can expect both steps done. Before the world has begun play, the rest is left to
// UWorld::BeginPlay.
void UWorld::FinishSpawningActor(AActor* Actor)
{
    Actor->RegisterAllComponents();
    Actor->InitializeComponents();
    if (bBegunPlay && !Actor->IsPendingKill())
    {
        Actor->DispatchBeginPlay();
        // Overlaps come after begin play so that handlers bound there hear of them. Such a handler
        // can destroy the actor or add components, so both are read anew at each step.
        for (int32 I = 0; I < Actor->OwnedComponents.Num() && !Actor->IsPendingKill(); ++I)
        {
            if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Actor->OwnedComponents[I]))
            {
                Primitive->UpdateOverlaps();
            }
        }
    }
}

bool UWorld::EncroachingBlockingGeometry(const AActor* Template, const FVector& Location,
                                         const FRotator& Rotation) const
{
    // Only the root's shape is tested. A root that is no primitive, has query collision off or
    // yields no shape counts as not blocked.
    const UPrimitiveComponent* Root = Cast<UPrimitiveComponent>(Template->GetRootComponent());
    FCollisionShape Shape;
    FVector LocalCenter;
    if (!Root || !Root->IsQueryCollisionEnabled() || !Root->GetShapeAtScale(Root->RelativeScale3D, Shape, LocalCenter))
    {
        return false;
    }
    const FQuat Quat = Rotation.Quaternion();
    FCollisionQueryFilter Filter;
    Filter.QuerierResponses = Root->GetCollisionResponseToChannels();
    TArray<FBodyId> Bodies;
    // The shape's centre may lie off the component's origin and turns with it: with centre (10, 0,
    // 0), a half turn about Z and location (100, 0, 0), the test is made at (90, 0, 0).
    CollisionScene->Overlap(ShrinkShape(Shape, EncroachmentTolerance),
                            FTransform(Quat, Location + Quat.RotateVector(LocalCenter)), Root->GetCollisionObjectType(),
                            Filter, ECR_Block, Bodies);
    return !Bodies.IsEmpty();
}

bool UWorld::DestroyActor(AActor* Actor, bool bNetForce, bool bShouldModifyLevel)
{
    // Null and an actor already destroyed count as success, so a second call changes nothing.
    if (!Actor || Actor->IsPendingKill())
    {
        return true;
    }
    if (Actor->GetWorld() != this)
    {
        UE_LOG(LogSpawn, Warning, TEXT("DestroyActor: %s is not in %s"), *Actor->GetName(), *GetName());
        return false;
    }
    Actor->Destroyed();
    if (Actor->IsPendingKill())
    {
        return true;
    }
    // The components leave the collision scene now (their overlaps end, with their events); components of
    // other actors attached to them stay where they are.
    Actor->UnregisterAllComponents();
    Actor->LifeSpanExpiry = -1.0;
    // Its owner's list of owned actors lets go of it now (a weapon owns every projectile it fires).
    if (Actor->Owner)
    {
        Actor->Owner->Children.Remove(Actor);
    }
    for (UActorComponent* Component : Actor->OwnedComponents)
    {
        if (Component)
        {
            Component->MarkPendingKill();
        }
    }
    // Marked only after unregistering: AActor::ProcessEvent drops events for an actor that is
    // pending kill, and the ends of its overlaps should still reach its script.
    Actor->MarkPendingKill();
    // The actor stays in the level's lists for now, as a walk over them may be under way. The flag
    // makes Tick do the removal at its end.
    DestroyedActors.Add(Actor);
    bPendingGarbage = true;
    return true;
}

// ----------------------------------------------------------------------------------------------------------------
// Play and the frame

void UWorld::BeginPlay()
{
    if (bBegunPlay)
    {
        return;
    }
    // Set before the loops: an actor spawned by a begin-play handler then starts in
    // FinishSpawningActor. The first loop reaches it too, but DispatchBeginPlay returns at once
    // for an actor that has begun.
    bBegunPlay = true;
    TArray<AActor*>& Actors = PersistentLevel->Actors;
    for (int32 I = 0; I < Actors.Num(); ++I)
    {
        if (Actors[I] && !Actors[I]->IsPendingKill())
        {
            Actors[I]->DispatchBeginPlay();
        }
    }
    // The overlaps that exist when play starts, now that every actor had its begin-play to bind handlers.
    for (int32 I = 0; I < Actors.Num(); ++I)
    {
        AActor* Actor = Actors[I];
        for (int32 C = 0; Actor && !Actor->IsPendingKill() && C < Actor->OwnedComponents.Num(); ++C)
        {
            if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Actor->OwnedComponents[C]))
            {
                Primitive->UpdateOverlaps();
            }
        }
    }
}

void UWorld::Tick(float DeltaSeconds)
{
    // A pause stops TimeSeconds, and life spans with it. Hooks still run, FrameNumber still
    // counts, and actors and components with bTickEvenWhenPaused can still tick.
    DeltaTimeSeconds = DeltaSeconds;
    if (!bPaused)
    {
        // Summed as double: near 262144 seconds a float can only step by 0.03125, which is more
        // than a frame at 60 Hz.
        TimeSeconds += static_cast<double>(DeltaSeconds);
    }
    ++FrameNumber;

    RunFrameHooks(EWorldFramePhase::BeforeActorTick, DeltaSeconds);
    TickActors(DeltaSeconds);
    RunFrameHooks(EWorldFramePhase::AfterActorTick, DeltaSeconds);
    if (GEngine)
    {
        GEngine->TickOnScreenDebugMessages(DeltaSeconds);
    }
    TickDebugLines(this, DeltaSeconds);
    RunFrameHooks(EWorldFramePhase::EndOfFrame, DeltaSeconds);

    // Only a destroyed actor or component leaves anything to remove (both raise bPendingGarbage): a frame without
    // one does not walk the actors.
    if (bPendingGarbage)
    {
        // Comes after the last hooks, which may still destroy actors, and before the collector, so
        // that the lists have let go of them.
        RemoveDestroyedActors();
        bPendingGarbage = false;
        CollectGarbage();
    }
}

bool UWorld::MayTick(const AActor& Actor)
{
    return Actor.PrimaryActorTick.bCanEverTick || Actor.HasLifeSpan() || !Actor.TickableComponents.IsEmpty();
}

void UWorld::NoteActorMayTick(AActor* Actor)
{
    ULevel* Level = PersistentLevel;
    if (!Level || Level->bTickingStale || Actor->bInTickingActors || !Actor->bAddedToLevel)
    {
        return;
    }
    // Appending keeps the list in the order of Actors only for the last actor there (one being spawned).
    if (!Level->Actors.IsEmpty() && Level->Actors.Last() == Actor)
    {
        Level->TickingActors.Add(Actor);
        Actor->bInTickingActors = true;
    }
    else
    {
        // With actors A, B and C and a ticking list of A and C, giving B a life span cannot append
        // B, which would then tick after C. The next TickActors rebuilds the list as A, B, C.
        Level->bTickingStale = true;
    }
}

void UWorld::TickActors(float DeltaSeconds)
{
    ULevel* Level = PersistentLevel;
    if (Level->bTickingStale)
    {
        Level->TickingActors.Reset();
        for (AActor* Actor : Level->Actors)
        {
            Actor->bInTickingActors = Actor && MayTick(*Actor);
            if (Actor && Actor->bInTickingActors)
            {
                Level->TickingActors.Add(Actor);
            }
        }
        Level->bTickingStale = false;
    }
    // Actors spawned during the frame are appended and start ticking next frame; destroyed ones are skipped.
    const TArray<AActor*>& Actors = Level->TickingActors;
    const int32 NumActors = Actors.Num();
    // Most actors of a large level do little or nothing in a frame, so walking them is bound by memory latency:
    // an actor is asked for ActorAhead actors early, its list of components ListAhead early, and its components'
    // tick settings ComponentsAhead early, each stage reading what the one before asked for.
    constexpr int32 ActorAhead = 12;
    // Actor 12 shows the stages: its members are asked for at I = 0, its list at I = 4, its
    // components' tick settings at I = 8, and it ticks at I = 12. The three distances must keep
    // falling in this order, or a stage reads memory that was not yet asked for.
    constexpr int32 ListAhead = 8;
    constexpr int32 ComponentsAhead = 4;
    for (int32 I = 0; I < NumActors; ++I)
    {
        if (I + ActorAhead < NumActors && Actors[I + ActorAhead])
        {
            // Every line of the actor's own members: the walk reads its flags, tick settings, component list,
            // whether it has begun play and its life span.
            FMemory::PrefetchRange(Actors[I + ActorAhead], sizeof(AActor));
        }
        if (I + ListAhead < NumActors && Actors[I + ListAhead])
        {
            __builtin_prefetch(Actors[I + ListAhead]->TickableComponents.GetData());
        }
        if (I + ComponentsAhead < NumActors && Actors[I + ComponentsAhead])
        {
            for (const UActorComponent* Component : Actors[I + ComponentsAhead]->TickableComponents)
            {
                if (Component)
                {
                    __builtin_prefetch(&Component->PrimaryComponentTick);
                }
            }
        }
        AActor* Actor = Actors[I];
        if (!Actor || Actor->IsPendingKill() || !Actor->HasActorBegunPlay())
        {
            continue;
        }
        if (Actor->PrimaryActorTick.ShouldTick() && (!bPaused || Actor->PrimaryActorTick.bTickEvenWhenPaused))
        {
            Actor->TickActor(DeltaSeconds, LEVELTICK_All, Actor->PrimaryActorTick);
        }
        // The count is read at each step, since a tick may add components, while a removed one
        // leaves null in its slot instead of shifting the rest. A tick may also destroy the actor,
        // which ends the loop.
        for (int32 C = 0; C < Actor->TickableComponents.Num() && !Actor->IsPendingKill(); ++C)
        {
            UActorComponent* Component = Actor->TickableComponents[C];
            if (Component && Component->IsRegistered() && Component->PrimaryComponentTick.ShouldTick() &&
                (!bPaused || Component->PrimaryComponentTick.bTickEvenWhenPaused))
            {
                Component->TickComponent(DeltaSeconds, LEVELTICK_All, &Component->PrimaryComponentTick);
            }
        }
        // Checked after the ticks, so an actor can still tick in the frame in which it expires. An
        // expiry of 12.0 is met in the first frame whose TimeSeconds is 12.0 or later; a negative
        // one means no life span.
        if (!Actor->IsPendingKill() && Actor->LifeSpanExpiry >= 0.0 && TimeSeconds >= Actor->LifeSpanExpiry)
        {
            Actor->Destroy();
        }
    }
}

void UWorld::RemoveDestroyedActors()
{
    // The destroyed actors still in memory, by address (a weak pointer never names a newer object at the same
    // address); the level's list is searched by address alone, and loses its null entries too.
    TArray<const AActor*> Destroyed;
    for (const TWeakObjectPtr<AActor>& Weak : DestroyedActors)
    {
        if (const AActor* Actor = Weak.Get(true))
        {
            Destroyed.Add(Actor);
        }
    }
    DestroyedActors.Reset();
    std::sort(Destroyed.begin(), Destroyed.end());
    // Most actors of a large level lie outside the range of the few destroyed addresses and cost one comparison.
    const AActor* const Lowest = Destroyed.IsEmpty() ? nullptr : Destroyed[0];
    const AActor* const Highest = Destroyed.IsEmpty() ? nullptr : Destroyed.Last();
    // The std comparison objects give a full order for pointers to unrelated objects, which the
    // plain operators do not promise. With nothing destroyed both bounds are null, so no actor
    // passes the range test and just null entries go.
    auto IsGone = [&](const AActor* Actor)
    {
        return !Actor || (std::greater_equal<>()(Actor, Lowest) && std::less_equal<>()(Actor, Highest) &&
                          std::binary_search(Destroyed.begin(), Destroyed.end(), Actor));
    };
    PersistentLevel->TickingActors.RemoveAll(IsGone);
    PersistentLevel->Actors.RemoveAll(IsGone);
    // Closes the holes left by AActor::RemoveOwnedComponent. Clearing the flag lets the next
    // removal put the actor on this list again.
    for (const TWeakObjectPtr<AActor>& Weak : ActorsWithNullComponents)
    {
        if (AActor* Actor = Weak.Get())
        {
            Actor->OwnedComponents.RemoveAll([](const UActorComponent* Component) { return Component == nullptr; });
            Actor->TickableComponents.RemoveAll([](const UActorComponent* Component) { return Component == nullptr; });
            Actor->bHasNullComponents = false;
        }
    }
    ActorsWithNullComponents.Reset();
}

int32 UWorld::AddFrameHook(EWorldFramePhase Phase, const FWorldFrameHook& Hook)
{
    const int32 Handle = NextFrameHookHandle++;
    FrameHooks.Add(FFrameHookEntry{Handle, Phase, std::make_shared<const FWorldFrameHook>(Hook)});
    return Handle;
}

void UWorld::RemoveFrameHook(int32 Handle)
{
    FrameHooks.RemoveAll([Handle](const FFrameHookEntry& Entry) { return Entry.Handle == Handle; });
}

void UWorld::RunFrameHooks(EWorldFramePhase Phase, float DeltaSeconds)
{
    for (int32 I = 0; I < FrameHooks.Num(); ++I)
    {
        if (FrameHooks[I].Phase == Phase)
        {
            // The local shared pointer keeps the hook alive while it runs, even if it removes
            // itself or the array moves. A hook added for the same phase meanwhile still runs in
            // this pass, as the count is read anew.
            const std::shared_ptr<const FWorldFrameHook> Hook = FrameHooks[I].Hook;
            Hook->Execute(this, DeltaSeconds);
        }
    }
}

// ----------------------------------------------------------------------------------------------------------------
// Queries

void UWorld::FillQueryFilter(const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam,
                             FCollisionQueryFilter& OutFilter) const
{
    // The filter is reused between queries, so each list is emptied first; an ignored actor left
    // from an earlier query would be missing from this one's hits.
    OutFilter.IgnoredOwnerIds.Reset();
    for (uint32 Id : Params.GetIgnoredActors())
    {
        OutFilter.IgnoredOwnerIds.Add(static_cast<int32>(Id));
    }
    OutFilter.IgnoredBodies.Reset();
    OutFilter.QuerierResponses = ResponseParam.ToContainer();
}

void UWorld::ConvertSceneHit(const FSceneHit& SceneHit, const FVector& Start, const FVector& End, FHitResult& OutHit)
{
    OutHit = FHitResult(Start, End);
    OutHit.bBlockingHit = true;
    OutHit.bStartPenetrating = SceneHit.bStartPenetrating;
    OutHit.Time = SceneHit.Time;
    OutHit.Location = SceneHit.Location;
    OutHit.ImpactPoint = SceneHit.ImpactPoint;
    OutHit.Normal = SceneHit.Normal;
    OutHit.ImpactNormal = SceneHit.ImpactNormal;
    OutHit.PenetrationDepth = SceneHit.PenetrationDepth;
    // UserData is untyped: each body in the scene must carry its UPrimitiveComponent or null, as
    // this cast checks nothing.
    UPrimitiveComponent* Component = static_cast<UPrimitiveComponent*>(SceneHit.UserData);
    OutHit.Component = Component;
    OutHit.Actor = Component ? Component->GetOwner() : nullptr;
}

bool UWorld::LineTraceSingle(FHitResult& OutHit, const FVector& Start, const FVector& End,
                             ECollisionChannel TraceChannel, const FCollisionQueryParams& Params,
                             const FCollisionResponseParams& ResponseParam) const
{
    // The scratch filter belongs to the world and is shared with SweepSingle, so its lists can be
    // reused. Two queries on one world must therefore not run at the same time.
    FCollisionQueryFilter& Filter = QueryFilterScratch;
    FillQueryFilter(Params, ResponseParam, Filter);
    FSceneHit SceneHit;
    if (!CollisionScene->LineTrace(Start, End, TraceChannel, Filter, SceneHit))
    {
        // A miss still writes OutHit, so the caller finds this trace's ends there and nothing from
        // an earlier hit.
        OutHit = FHitResult(Start, End);
        return false;
    }
    ConvertSceneHit(SceneHit, Start, End, OutHit);
    return true;
}

bool UWorld::SweepSingle(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot,
                         ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape,
                         const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
    FCollisionQueryFilter& Filter = QueryFilterScratch;
    FillQueryFilter(Params, ResponseParam, Filter);
    FSceneHit SceneHit;
    if (!CollisionScene->Sweep(CollisionShape, Rot, Start, End, TraceChannel, Filter, SceneHit))
    {
        OutHit = FHitResult(Start, End);
        return false;
    }
    ConvertSceneHit(SceneHit, Start, End, OutHit);
    return true;
}
