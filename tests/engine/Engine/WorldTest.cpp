// The world: spawning, begin play, the frame's order, life spans, destruction and garbage collection.
#include "EngineTestWorld.h"

namespace
{
UStaticMesh* MakeCrateMesh(float HalfExtent)
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
    Mesh->BoundsExtent = FVector(HalfExtent);
    return Mesh;
}
} // namespace

class WorldTest : public FEngineWorldTest
{
protected:
    // A static box of half-extent HalfExtent at Location (level geometry).
    AStaticMeshActor* SpawnCrate(const FVector& Location, float HalfExtent = 50.0f)
    {
        AStaticMeshActor* Crate = Spawn<AStaticMeshActor>(Location);
        Crate->GetStaticMeshComponent()->SetStaticMesh(MakeCrateMesh(HalfExtent));
        return Crate;
    }
};

TEST_F(WorldTest, PlacedActorsBeginPlayWhenPlayStartsAndSpawnedOnesAtOnce)
{
    ATestActor* Placed = Spawn();
    EXPECT_EQ(Placed->BeginPlayCalls, 0);
    EXPECT_FALSE(Placed->HasActorBegunPlay());
    World->BeginPlay();
    EXPECT_EQ(Placed->BeginPlayCalls, 1);
    ATestActor* Spawned = Spawn();
    EXPECT_EQ(Spawned->BeginPlayCalls, 1);
    World->BeginPlay();
    EXPECT_EQ(Placed->BeginPlayCalls, 1);

    EXPECT_EQ(Spawned->GetWorld(), World);
    EXPECT_EQ(Spawned->GetOuter(), World->GetCurrentLevel());
    EXPECT_EQ(World->GetActors().Num(), 2);
}

TEST_F(WorldTest, SpawnParametersAndRefusals)
{
    ATestActor* Owner = Spawn();
    FActorSpawnParameters Parameters;
    Parameters.Owner = Owner;
    Parameters.Name = FName(TEXT("Named"));
    const FVector Location(10.0f, 20.0f, 30.0f);
    const FRotator Rotation(0.0f, 45.0f, 0.0f);
    ATestActor* Spawned = World->SpawnActor<ATestActor>(Location, Rotation, Parameters);
    ASSERT_NE(Spawned, nullptr);
    EXPECT_EQ(Spawned->GetOwner(), Owner);
    EXPECT_EQ(Spawned->GetName(), TEXT("Named"));
    EXPECT_EQ(Spawned->GetActorLocation(), Location);
    EXPECT_EQ(Spawned->GetActorRotation(), Rotation);

    FScopedLogCapture Capture;
    EXPECT_EQ(World->SpawnActor<ATestActor>(Location, Rotation, Parameters), nullptr);
    EXPECT_EQ(World->SpawnActor(nullptr, &Location, &Rotation, Parameters), nullptr);
    EXPECT_TRUE(Capture.Contains(TEXT("SpawnActor failed because no class was specified")));
    EXPECT_EQ(World->SpawnActor(UStaticMesh::StaticClass()), nullptr);
    EXPECT_TRUE(Capture.Contains(TEXT("is not an actor class")));
    EXPECT_EQ(World->SpawnActor(APawn::StaticClass()->GetSuperClass()->GetSuperClass()), nullptr);
}

TEST_F(WorldTest, ASpawnWhoseRootWouldStartInsideABlockingBodyIsRefused)
{
    SpawnCrate(FVector::ZeroVector);
    World->BeginPlay();
    FScopedLogCapture Capture;
    const FVector Inside(0.0f, 0.0f, 60.0f);
    EXPECT_EQ(World->SpawnActor<ACharacter>(Inside, FRotator::ZeroRotator), nullptr);
    EXPECT_TRUE(Capture.Contains(TEXT("SpawnActor failed because of collision at the spawn location")));

    // Standing exactly on the crate (touching) is not blocked; nor is a root that only overlaps.
    const FVector OnTop(0.0f, 0.0f, 50.0f + 88.0f);
    EXPECT_NE(World->SpawnActor<ACharacter>(OnTop, FRotator::ZeroRotator), nullptr);
    EXPECT_NE(World->SpawnActor<ATestActor>(FVector::ZeroVector, FRotator::ZeroRotator), nullptr);

    FActorSpawnParameters Anyway;
    Anyway.bNoCollisionFail = true;
    EXPECT_NE(World->SpawnActor<ACharacter>(Inside, FRotator::ZeroRotator, Anyway), nullptr);
}

TEST_F(WorldTest, AFrameRunsHooksAndTicksActorsInSpawnOrder)
{
    TArray<int32>& Log = GetTickLog();
    ATestActor* Actors[3];
    for (int32 I = 0; I < 3; ++I)
    {
        Actors[I] = Spawn();
        Actors[I]->Count = I + 1;
    }
    Actors[1]->PrimaryActorTick.bCanEverTick = false;
    ATestActor* Late = nullptr;
    World->AddFrameHook(EWorldFramePhase::BeforeActorTick,
                        FWorldFrameHook::CreateLambda([&](UWorld*, float) { Log.Add(-1); }));
    World->AddFrameHook(EWorldFramePhase::AfterActorTick, FWorldFrameHook::CreateLambda(
                                                              [&](UWorld*, float)
                                                              {
                                                                  Log.Add(-2);
                                                                  if (!Late)
                                                                  {
                                                                      Late = Spawn();
                                                                      Late->Count = 9;
                                                                  }
                                                              }));
    const int32 EndHook = World->AddFrameHook(EWorldFramePhase::EndOfFrame,
                                              FWorldFrameHook::CreateLambda([&](UWorld*, float) { Log.Add(-3); }));
    World->BeginPlay();

    Step(1, 0.25f);
    EXPECT_EQ(Log, (TArray<int32>{-1, 1, 3, -2, -3}));
    EXPECT_EQ(World->GetDeltaSeconds(), 0.25f);

    // The actor spawned during the frame ticks from the next frame on; a destroyed one no more.
    Log.Reset();
    World->RemoveFrameHook(EndHook);
    Actors[0]->Destroy();
    Step(1, 0.5f);
    EXPECT_EQ(Log, (TArray<int32>{-1, 3, 9, -2}));
    EXPECT_EQ(World->GetTimeSeconds(), 0.75f);
    EXPECT_EQ(World->GetFrameNumber(), 2u);
}

TEST_F(WorldTest, ALifeSpanStartedByBeginPlayDestroysAndFreesItsActor)
{
    ATestActor* Actor = Spawn();
    Actor->InitialLifeSpan = 0.5f;
    TWeakObjectPtr<ATestActor> Weak(Actor);
    World->BeginPlay();
    Step(29);
    ASSERT_TRUE(Weak.IsValid());
    EXPECT_NEAR(Actor->GetLifeSpan(), 1.0f / 60.0f, 1.0e-4f);
    Step(1);
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_TRUE(World->GetActors().IsEmpty());
}

TEST_F(WorldTest, AnActorThatNeverTickedRunsOutOfALifeSpanGivenLater)
{
    // A marker that never ticks, spawned before others: its life span puts it among the actors a frame visits.
    ATargetPoint* Marker = Spawn<ATargetPoint>();
    ATestActor* After = Spawn();
    World->BeginPlay();
    Step(3);
    TWeakObjectPtr<ATargetPoint> Weak(Marker);
    Marker->SetLifeSpan(2.0f / 60.0f);
    Step(3);
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_EQ(World->GetActors(), (TArray<AActor*>{After}));
    EXPECT_EQ(After->TickCalls, 6);
}

TEST_F(WorldTest, DestroyLeavesTheWorldAndTheSceneAndGarbageCollectionFreesTheActor)
{
    World->BeginPlay();
    const int32 BodiesBefore = World->GetCollisionScene().GetNumBodies();
    ATestActor* Actor = Spawn();
    EXPECT_EQ(World->GetCollisionScene().GetNumBodies(), BodiesBefore + 1);
    TWeakObjectPtr<ATestActor> Weak(Actor);
    TWeakObjectPtr<USphereComponent> WeakSphere(Actor->Sphere);

    EXPECT_TRUE(Actor->Destroy());
    EXPECT_TRUE(Actor->IsPendingKill());
    EXPECT_EQ(World->GetCollisionScene().GetNumBodies(), BodiesBefore);
    EXPECT_FALSE(Actor->Sphere->IsRegistered());
    EXPECT_TRUE(Actor->Destroy());
    Step();
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_FALSE(WeakSphere.IsValid());
    EXPECT_TRUE(World->GetActors().IsEmpty());
}

TEST_F(WorldTest, ALongRunOfSpawnsAndDestroysKeepsTheObjectCountFlat)
{
    World->BeginPlay();
    auto Cycle = [this]
    {
        ATestActor* Actor = Spawn();
        Actor->SetLifeSpan(1.0f / 60.0f);
        Spawn()->Destroy();
        Step();
    };
    Cycle();
    Step();
    const int32 Objects = GetNumObjects();
    const int32 Bodies = World->GetCollisionScene().GetNumBodies();
    for (int32 I = 0; I < 500; ++I)
    {
        Cycle();
    }
    Step();
    EXPECT_EQ(GetNumObjects(), Objects);
    EXPECT_EQ(World->GetCollisionScene().GetNumBodies(), Bodies);
}

TEST_F(WorldTest, ReferencesToDestroyedActorsAreClearedByTheCollection)
{
    ATestActor* Actor = Spawn();
    APawn* Pawn = Spawn<APawn>();
    Actor->Instigator = Pawn;
    ATargetPoint* Point = Spawn<ATargetPoint>();
    ATargetPoint* Kept = Spawn<ATargetPoint>();
    Actor->Points = {Point, Kept, Point};
    // Ownership both ways: an actor owned by the pawn, and one owned by the actor.
    Kept->SetOwner(Pawn);
    Point->SetOwner(Actor);
    Pawn->Destroy();
    Point->Destroy();
    Step();
    EXPECT_EQ(Actor->Instigator, nullptr);
    EXPECT_EQ(Actor->Points, (TArray<ATargetPoint*>{nullptr, Kept, nullptr}));
    EXPECT_EQ(Kept->GetOwner(), nullptr);
    Kept->SetOwner(Actor);
    Actor->Destroy();
    Step();
    EXPECT_EQ(Kept->GetOwner(), nullptr);
}

TEST_F(WorldTest, ACollectedComponentLeavesItsActorAndItsAttachments)
{
    ATestActor* Actor = Spawn();
    ATestActor* Other = Spawn(FVector(100.0f, 0.0f, 0.0f));
    World->BeginPlay();
    UStaticMeshComponent* Mesh = Actor->Mesh;
    ASSERT_TRUE(Actor->Sphere->GetAttachChildren().Contains(Mesh));
    // Another actor hangs on the mesh, and a component of the mesh's own actor names it as its parent without being
    // registered (as a constructor sets a parent).
    Other->AttachRootComponentTo(Mesh);
    USceneComponent* Loose = NewObject<USceneComponent>(Actor, USceneComponent::StaticClass());
    Loose->AttachParent = Mesh;
    TWeakObjectPtr<UStaticMeshComponent> WeakMesh(Mesh);

    Mesh->DestroyComponent();
    Step();
    EXPECT_FALSE(WeakMesh.IsValid());
    EXPECT_EQ(Actor->Mesh, nullptr);
    EXPECT_FALSE(Actor->GetComponents().Contains(nullptr));
    for (const USceneComponent* Child : Actor->Sphere->GetAttachChildren())
    {
        EXPECT_TRUE(!Child || Child->GetAttachParent() == Actor->Sphere);
    }
    EXPECT_EQ(Other->GetRootComponent()->GetAttachParent(), nullptr);
    EXPECT_EQ(Loose->AttachParent, nullptr);

    // The actor goes with everything it owns; the actor list of its level keeps no trace of it.
    Other->AttachRootComponentTo(Actor->Sphere);
    Actor->Destroy();
    Step();
    EXPECT_EQ(Other->GetRootComponent()->GetAttachParent(), nullptr);
    EXPECT_EQ(World->GetActors(), (TArray<AActor*>{Other}));
}

TEST_F(WorldTest, TracesHitTheFirstBlockingBodyAndSkipIgnoredActors)
{
    AStaticMeshActor* Near = SpawnCrate(FVector(200.0f, 0.0f, 0.0f));
    AStaticMeshActor* Far = SpawnCrate(FVector(500.0f, 0.0f, 0.0f));
    FHitResult Hit(ForceInit);
    const FVector Start(0.0f, 0.0f, 0.0f);
    const FVector End(1000.0f, 0.0f, 0.0f);
    ASSERT_TRUE(World->LineTraceSingle(Hit, Start, End, ECC_Visibility, FCollisionQueryParams(FName(TEXT("Test")))));
    EXPECT_TRUE(Hit.bBlockingHit);
    EXPECT_EQ(Hit.GetActor(), Near);
    EXPECT_EQ(Hit.GetComponent(), Near->GetStaticMeshComponent());
    EXPECT_TRUE(NearlyEqual(Hit.Location, FVector(150.0f, 0.0f, 0.0f), 0.01f));

    FCollisionQueryParams Params(FName(TEXT("Test")), false, Near);
    ASSERT_TRUE(World->LineTraceSingle(Hit, Start, End, ECC_Visibility, Params));
    EXPECT_EQ(Hit.GetActor(), Far);
    Params.AddIgnoredActor(Far);
    EXPECT_FALSE(World->LineTraceSingle(Hit, Start, End, ECC_Visibility, Params));
    EXPECT_FALSE(Hit.bBlockingHit);

    // A component that no longer collides is not hit.
    Near->GetStaticMeshComponent()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    ASSERT_TRUE(World->LineTraceSingle(Hit, Start, End, ECC_Visibility, FCollisionQueryParams(FName(TEXT("Test")))));
    EXPECT_EQ(Hit.GetActor(), Far);

    // Moved while it collided with nothing, then turned on again: it is hit where it stands now, not where it was.
    Near->SetActorLocation(FVector(350.0f, 0.0f, 0.0f));
    Near->GetStaticMeshComponent()->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
    ASSERT_TRUE(World->LineTraceSingle(Hit, Start, End, ECC_Visibility, FCollisionQueryParams(FName(TEXT("Test")))));
    EXPECT_EQ(Hit.GetActor(), Near);
    EXPECT_TRUE(NearlyEqual(Hit.Location, FVector(300.0f, 0.0f, 0.0f), 0.01f));
}

TEST_F(WorldTest, OverlapEventsBeginAndEndAsComponentsMove)
{
    ATestActor* Trigger = Spawn(FVector(0.0f, 0.0f, 0.0f));
    Trigger->Sphere->SetSphereRadius(100.0f);
    Trigger->Sphere->OnComponentBeginOverlap.AddDynamic(Trigger, &ATestActor::OnOverlapBegin);
    Trigger->Sphere->OnComponentEndOverlap.AddDynamic(Trigger, &ATestActor::OnOverlapEnd);
    ACharacter* Inside = Spawn<ACharacter>(FVector(50.0f, 0.0f, 0.0f));
    ACharacter* Outside = Spawn<ACharacter>(FVector(500.0f, 0.0f, 0.0f));
    World->BeginPlay();
    // Overlaps that exist when play starts are reported then.
    EXPECT_EQ(Trigger->BeganOverlaps, (TArray<AActor*>{Inside}));

    Outside->SetActorLocation(FVector(0.0f, 80.0f, 0.0f));
    EXPECT_EQ(Trigger->BeganOverlaps, (TArray<AActor*>{Inside, Outside}));
    Outside->SetActorLocation(FVector(0.0f, 80.0f, 0.0f));
    EXPECT_EQ(Trigger->BeganOverlaps.Num(), 2);
    Inside->SetActorLocation(FVector(-400.0f, 0.0f, 0.0f));
    EXPECT_EQ(Trigger->EndedOverlaps, (TArray<AActor*>{Inside}));
    EXPECT_TRUE(Trigger->Sphere->IsOverlappingActor(Outside));

    // Moving the trigger itself, or the other side losing its collision or being destroyed, ends overlaps too.
    Trigger->SetActorLocation(FVector(-400.0f, 0.0f, 0.0f));
    EXPECT_EQ(Trigger->EndedOverlaps, (TArray<AActor*>{Inside, Outside}));
    EXPECT_EQ(Trigger->BeganOverlaps.Last(), Inside);
    Inside->GetCapsuleComponent()->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    EXPECT_EQ(Trigger->EndedOverlaps.Last(), Inside);
    Inside->GetCapsuleComponent()->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
    Inside->SetActorLocation(FVector(-410.0f, 0.0f, 0.0f));
    EXPECT_EQ(Trigger->BeganOverlaps.Last(), Inside);
    Inside->Destroy();
    EXPECT_EQ(Trigger->EndedOverlaps.Num(), 4);
    EXPECT_FALSE(Trigger->Sphere->IsOverlappingActor(Inside));

    // Turning the trigger about its centre changes nothing; a change of its own collision settings counts at its
    // next move, even a move of nothing.
    Outside->SetActorLocation(FVector(-400.0f, 50.0f, 0.0f));
    ASSERT_TRUE(Trigger->Sphere->IsOverlappingActor(Outside));
    const int32 NumBegan = Trigger->BeganOverlaps.Num();
    Trigger->SetActorRotation(FRotator(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(Trigger->BeganOverlaps.Num(), NumBegan);
    EXPECT_EQ(Trigger->EndedOverlaps.Num(), 4);
    Trigger->Sphere->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
    Trigger->SetActorLocation(Trigger->GetActorLocation());
    EXPECT_EQ(Trigger->EndedOverlaps.Last(), Outside);
    EXPECT_FALSE(Trigger->Sphere->IsOverlappingActor(Outside));

    // So does a change on the other side found by the same test: a pair whose sides both block is a hit, not an
    // overlap, though the trigger finds the same bodies as before.
    UCapsuleComponent* Capsule = Outside->GetCapsuleComponent();
    const ECollisionChannel TriggerType = Trigger->Sphere->GetCollisionObjectType();
    Trigger->Sphere->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);
    Capsule->SetCollisionResponseToChannel(TriggerType, ECR_Overlap);
    Trigger->SetActorLocation(Trigger->GetActorLocation());
    ASSERT_TRUE(Trigger->Sphere->IsOverlappingActor(Outside));
    Trigger->SetActorLocation(Trigger->GetActorLocation() + FVector(1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(Trigger->Sphere->IsOverlappingActor(Outside));
    Capsule->SetCollisionResponseToChannel(TriggerType, ECR_Block);
    Trigger->SetActorLocation(Trigger->GetActorLocation() + FVector(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(Trigger->Sphere->IsOverlappingActor(Outside));
}

TEST_F(WorldTest, AChangeBelowARootCountsAtTheRootsNextMoveOfNothing)
{
    // A box hangs below a trigger's root, on the trigger itself or on an actor attached to it (a carried weapon),
    // and reaches into a character standing beside it. Each change of the box is undone, and both count at the
    // very next move of the root that changes nothing (turning it to the rotation it has), not at some later move.
    struct FCase
    {
        const char* What;
        void (*Change)(UStaticMeshComponent& Box);
        void (*Undo)(UStaticMeshComponent& Box);
    };
    const FCase Cases[] = {
        {"a collision response",
         [](UStaticMeshComponent& Box) { Box.SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore); },
         [](UStaticMeshComponent& Box) { Box.SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap); }},
        {"a scale (its shape)", [](UStaticMeshComponent& Box) { Box.SetRelativeScale3D(FVector(0.5f)); },
         [](UStaticMeshComponent& Box) { Box.SetRelativeScale3D(FVector(1.0f)); }},
        {"its collision", [](UStaticMeshComponent& Box) { Box.SetCollisionEnabled(ECollisionEnabled::NoCollision); },
         [](UStaticMeshComponent& Box) { Box.SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics); }},
        {"a new body", [](UStaticMeshComponent& Box) { Box.SetStaticMesh(MakeCrateMesh(20.0f)); },
         [](UStaticMeshComponent& Box) { Box.SetStaticMesh(MakeCrateMesh(50.0f)); }},
    };
    for (const bool bOnAttachedActor : {false, true})
    {
        for (const FCase& Case : Cases)
        {
            SCOPED_TRACE(testing::Message() << Case.What << (bOnAttachedActor ? ", on an attached actor" : ""));
            ATestActor* Trigger = Spawn(FVector(0.0f, 0.0f, 0.0f));
            ATestActor* Holder = Trigger;
            if (bOnAttachedActor)
            {
                Holder = Spawn(FVector(300.0f, 0.0f, 0.0f));
                Holder->GetRootComponent()->AttachTo(Trigger->GetRootComponent(), NAME_None,
                                                     EAttachLocation::KeepWorldPosition);
            }
            else
            {
                Trigger->Mesh->SetRelativeLocation(FVector(300.0f, 0.0f, 0.0f));
            }
            UStaticMeshComponent& Box = *Holder->Mesh;
            Box.SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")));
            Box.SetStaticMesh(MakeCrateMesh(50.0f));
            // The box spans x 250 to 350; the capsule (radius 34) reaches back to x 346.
            ACharacter* Other = Spawn<ACharacter>(FVector(380.0f, 0.0f, 0.0f));
            const auto MoveRootByNothing = [Trigger] { Trigger->SetActorRotation(Trigger->GetActorRotation()); };
            MoveRootByNothing();
            ASSERT_TRUE(Box.IsOverlappingActor(Other));
            MoveRootByNothing();
            ASSERT_TRUE(Box.IsOverlappingActor(Other));

            Case.Change(Box);
            MoveRootByNothing();
            EXPECT_FALSE(Box.IsOverlappingActor(Other));
            EXPECT_FALSE(Other->GetCapsuleComponent()->IsOverlappingComponent(&Box));
            MoveRootByNothing();
            Case.Undo(Box);
            MoveRootByNothing();
            EXPECT_TRUE(Box.IsOverlappingActor(Other));
            EXPECT_TRUE(Other->GetCapsuleComponent()->IsOverlappingComponent(&Box));

            Other->Destroy();
            if (Holder != Trigger)
            {
                Holder->Destroy();
            }
            Trigger->Destroy();
        }
    }

    // A component with a body of its own, never tested for overlaps yet, joins the tree of a root whose overlaps
    // are up to date: the root's next move of nothing tests it.
    ATestActor* Trigger = Spawn(FVector(0.0f, 0.0f, 0.0f));
    ACharacter* Other = Spawn<ACharacter>(FVector(380.0f, 0.0f, 0.0f));
    Trigger->SetActorRotation(Trigger->GetActorRotation());
    USphereComponent* Late = NewObject<USphereComponent>(Trigger);
    Late->SphereRadius = 50.0f;
    Late->SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")));
    Late->SetWorldLocation(FVector(340.0f, 0.0f, 0.0f));
    Late->RegisterComponent();
    Late->AttachTo(Trigger->GetRootComponent(), NAME_None, EAttachLocation::KeepWorldPosition);
    ASSERT_FALSE(Late->IsOverlappingActor(Other));
    Trigger->SetActorRotation(Trigger->GetActorRotation());
    EXPECT_TRUE(Late->IsOverlappingActor(Other));
}

TEST_F(WorldTest, ASweepSkipsActorsAttachedBelowItsActorUntilTheyAreDetached)
{
    ATestActor* Mover = Spawn();
    Mover->Sphere->SetCollisionProfileName(FName(TEXT("Projectile")));
    AStaticMeshActor* Carried = SpawnCrate(FVector(300.0f, 0.0f, 0.0f));
    Carried->GetRootComponent()->Mobility = EComponentMobility::Movable;
    Carried->AttachRootComponentToActor(Mover);
    World->BeginPlay();

    FHitResult Hit;
    EXPECT_TRUE(Mover->SetActorLocation(FVector(100.0f, 0.0f, 0.0f), true, &Hit));
    EXPECT_FALSE(Hit.bBlockingHit);
    EXPECT_NEAR(Carried->GetActorLocation().X, 400.0f, 0.01f);
    // Put down in the same frame, it is in the way at once.
    Carried->DetachRootComponentFromParent();
    EXPECT_TRUE(Mover->SetActorLocation(FVector(600.0f, 0.0f, 0.0f), true, &Hit));
    EXPECT_TRUE(Hit.bBlockingHit);
    EXPECT_EQ(Hit.GetActor(), Carried);
}

TEST_F(WorldTest, ASweepingMoveStopsAtABlockingBodyAndSendsHitEvents)
{
    AStaticMeshActor* Wall = SpawnCrate(FVector(300.0f, 0.0f, 0.0f));
    ATestActor* Mover = Spawn();
    Mover->Sphere->SetCollisionProfileName(FName(TEXT("Projectile")));
    Mover->Sphere->OnComponentHit.AddDynamic(Mover, &ATestActor::OnHit);
    World->BeginPlay();

    FHitResult Hit;
    EXPECT_TRUE(Mover->SetActorLocation(FVector(100.0f, 0.0f, 0.0f), true, &Hit));
    EXPECT_FALSE(Hit.bBlockingHit);
    EXPECT_TRUE(Mover->SetActorLocation(FVector(600.0f, 0.0f, 0.0f), true, &Hit));
    EXPECT_TRUE(Hit.bBlockingHit);
    EXPECT_EQ(Hit.GetActor(), Wall);
    // The sphere (radius 10) stops just short of the wall's face at 250.
    EXPECT_NEAR(Mover->GetActorLocation().X, 240.0f, 0.01f);
    EXPECT_EQ(Mover->Hits, (TArray<AActor*>{Wall}));
    // The body moved with the component.
    const FBodyDesc& Body = World->GetCollisionScene().GetBody(Mover->Sphere->GetBodyId());
    EXPECT_TRUE(NearlyEqual(Body.Transform.GetLocation(), Mover->GetActorLocation()));
}
