// Attachment: sockets, the attachment rules, and cameras that follow the control rotation.
#include "EngineTestWorld.h"

namespace
{
// Makes a new mesh on each call, so tests share no sockets. The socket sits 50 above the origin
// and is turned by a yaw of 90, which makes its location and its rotation separately visible in
// results.
UStaticMesh* MakeMeshWithSocket()
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>(GetTransientPackage());
    FMeshSocket Socket;
    Socket.SocketName = FName(TEXT("Top"));
    Socket.RelativeLocation = FVector(0.0f, 0.0f, 50.0f);
    Socket.RelativeRotation = FRotator(0.0f, 90.0f, 0.0f);
    Mesh->Sockets.Add(Socket);
    return Mesh;
}
} // namespace

// Adds nothing to the base fixture; it gives these tests their suite name.
class AttachmentTest : public FEngineWorldTest
{
};

TEST_F(AttachmentTest, SnappingToASocketPutsTheRootOnItAndFollowsIt)
{
    ATestActor* Holder = Spawn(FVector(100.0f, 0.0f, 0.0f));
    Holder->Mesh->SetStaticMesh(MakeMeshWithSocket());
    ATestActor* Held = Spawn(FVector(-500.0f, 0.0f, 0.0f));
    // This pitch and the distant spawn point are values that snapping has to discard. If they were
    // kept, the location and rotation checks below would differ.
    Held->Sphere->RelativeRotation = FRotator(10.0f, 0.0f, 0.0f);
    Held->AttachRootComponentTo(Holder->Mesh, FName(TEXT("Top")), EAttachLocation::SnapToTarget);

    EXPECT_EQ(Held->GetRootComponent()->GetAttachParent(), Holder->Mesh);
    EXPECT_EQ(Held->GetRootComponent()->RelativeLocation, FVector::ZeroVector);
    // The holder at (100, 0, 0) plus the socket's 50 upward gives (100, 0, 50), and the holder's
    // yaw of 0 plus the socket's 90 gives 90.
    EXPECT_TRUE(NearlyEqual(Held->GetActorLocation(), FVector(100.0f, 0.0f, 50.0f)));
    EXPECT_NEAR(Held->GetActorRotation().Yaw, 90.0f, 1.0e-3f);
    EXPECT_TRUE(NearlyEqual(Holder->Mesh->GetSocketLocation(FName(TEXT("Top"))), FVector(100.0f, 0.0f, 50.0f)));

    // The socket moves with its mesh; what hangs on it (and its collision body) follows.
    Holder->SetActorLocationAndRotation(FVector(0.0f, 200.0f, 0.0f), FRotator(0.0f, 90.0f, 0.0f));
    // The socket offset is purely vertical, so turning the holder does not shift it: (0, 200, 0)
    // plus 50 upward. The yaws add up to 90 + 90 = 180.
    EXPECT_TRUE(NearlyEqual(Held->GetActorLocation(), FVector(0.0f, 200.0f, 50.0f)));
    EXPECT_NEAR(Held->GetActorRotation().Yaw, 180.0f, 1.0e-3f);
    // The body is read from the collision scene itself, which shows that the move reached it and
    // not only the component.
    const FBodyDesc& Body = World->GetCollisionScene().GetBody(Held->Sphere->GetBodyId());
    EXPECT_TRUE(NearlyEqual(Body.Transform.GetLocation(), FVector(0.0f, 200.0f, 50.0f)));

    // An unknown socket is the component itself.
    EXPECT_TRUE(
        NearlyEqual(Holder->Mesh->GetSocketLocation(FName(TEXT("Nowhere"))), Holder->Mesh->GetComponentLocation()));
}

TEST_F(AttachmentTest, KeepRelativeOffsetKeepsTheOffsetAndKeepWorldPositionThePlace)
{
    ATestActor* Parent = Spawn(FVector(100.0f, 0.0f, 0.0f));
    ATestActor* Child = Spawn(FVector(10.0f, 0.0f, 0.0f));
    // With the default rule the child's old location becomes its offset: 100 + 10 = 110. After the
    // parent's yaw of 90, the offset (10, 0, 0) points along Y, giving (100, 10, 0).
    Child->AttachRootComponentTo(Parent->GetRootComponent());
    EXPECT_TRUE(NearlyEqual(Child->GetActorLocation(), FVector(110.0f, 0.0f, 0.0f)));
    Parent->SetActorRotation(FRotator(0.0f, 90.0f, 0.0f));
    EXPECT_TRUE(NearlyEqual(Child->GetActorLocation(), FVector(100.0f, 10.0f, 0.0f)));

    ATestActor* Other = Spawn(FVector(0.0f, 0.0f, 300.0f));
    // To stay at (0, 0, 300) under a parent at (100, 0, 0) with yaw 90, the relative location has
    // to become (0, 100, 300). Raising the parent by 100 then raises the world height to 400.
    Other->GetRootComponent()->AttachTo(Parent->GetRootComponent(), NAME_None, EAttachLocation::KeepWorldPosition);
    EXPECT_TRUE(NearlyEqual(Other->GetActorLocation(), FVector(0.0f, 0.0f, 300.0f)));
    Parent->SetActorLocation(FVector(100.0f, 0.0f, 100.0f));
    EXPECT_TRUE(NearlyEqual(Other->GetActorLocation(), FVector(0.0f, 0.0f, 400.0f)));

    // A cycle is refused; destroying the parent leaves the child where it is.
    EXPECT_FALSE(Parent->GetRootComponent()->AttachTo(Child->GetRootComponent()));
    // The parent is at (100, 0, 100) by now and the child's turned offset is (0, 10, 0), so the
    // child must remain at (100, 10, 100) once detached.
    Parent->Destroy();
    EXPECT_EQ(Child->GetRootComponent()->GetAttachParent(), nullptr);
    EXPECT_TRUE(NearlyEqual(Child->GetActorLocation(), FVector(100.0f, 10.0f, 100.0f)));
}

TEST_F(AttachmentTest, ACameraUsingTheControlRotationTurnsWithTheViewAndCarriesItsChildren)
{
    ACharacter* Character = Spawn<ACharacter>(FVector(0.0f, 0.0f, 100.0f));
    UCameraComponent* Camera =
        NewObject<UCameraComponent>(Character, UCameraComponent::StaticClass(), FName(TEXT("Camera")));
    Camera->RelativeLocation = FVector(0.0f, 0.0f, 84.0f);
    Camera->bUsePawnControlRotation = true;
    // Camera and held component form a chain below the capsule, attached before either is
    // registered.
    Camera->AttachTo(Character->GetCapsuleComponent());
    USceneComponent* Held = NewObject<USceneComponent>(Character, USceneComponent::StaticClass(), FName(TEXT("Held")));
    Held->RelativeLocation = FVector(100.0f, 0.0f, 0.0f);
    Held->AttachTo(Camera);
    Camera->RegisterComponent();
    Held->RegisterComponent();

    APlayerController* Controller = Spawn<APlayerController>();
    // Possession comes first, because the camera takes its view from the controller of the pawn
    // that owns it.
    Controller->Possess(Character);
    const FRotator View(-30.0f, 90.0f, 0.0f);
    Controller->SetControlRotation(View);
    // Compared exactly: the control rotation replaces the camera's world rotation instead of being
    // combined with the parent's.
    EXPECT_EQ(Camera->GetComponentRotation(), View);
    EXPECT_TRUE(NearlyEqual(Camera->GetComponentLocation(), FVector(0.0f, 0.0f, 184.0f)));
    // The held component stays 100 ahead along the view. Pitch -30 and yaw 90 give a direction of
    // about (0, 0.866, -0.5), so it lies near (0, 86.6, 134).
    EXPECT_TRUE(NearlyEqual(Held->GetComponentLocation(), FVector(0.0f, 0.0f, 184.0f) + View.Vector() * 100.0f));

    // The location still follows the parent.
    Character->SetActorLocation(FVector(50.0f, 0.0f, 100.0f));
    EXPECT_TRUE(NearlyEqual(Camera->GetComponentLocation(), FVector(50.0f, 0.0f, 184.0f)));
    EXPECT_EQ(Camera->GetComponentRotation(), View);

    // Views set in turn, each again as it was, and back: the camera and what it carries take each one.
    const FRotator Other(10.0f, -45.0f, 0.0f);
    // The list starts with the view already set and repeats both views, so unchanged rotations are
    // tried as well as changes. It ends on Other, which the next step needs as the current view.
    for (const FRotator& Next : {View, Other, Other, View, View, Other})
    {
        Controller->SetControlRotation(Next);
        EXPECT_EQ(Camera->GetComponentRotation(), Next);
        EXPECT_TRUE(NearlyEqual(Camera->GetForwardVector(), Next.Vector()));
        EXPECT_TRUE(NearlyEqual(Held->GetComponentLocation(), FVector(50.0f, 0.0f, 184.0f) + Next.Vector() * 100.0f));
    }
    // The same view set again after the camera's offset was changed in place puts the camera at the new offset.
    Camera->RelativeLocation = FVector(0.0f, 0.0f, 60.0f);
    // Writing the offset field directly moves nothing by itself. Setting an equal rotation must
    // still refresh the camera, so an early exit on an unchanged view would fail here; the new
    // height is 100 + 60 = 160.
    Controller->SetControlRotation(Other);
    EXPECT_TRUE(NearlyEqual(Camera->GetComponentLocation(), FVector(50.0f, 0.0f, 160.0f)));
    EXPECT_TRUE(NearlyEqual(Held->GetComponentLocation(), FVector(50.0f, 0.0f, 160.0f) + Other.Vector() * 100.0f));
    // A new controller brings its own view.
    APlayerController* NewController = Spawn<APlayerController>();
    NewController->Possess(Character);
    // The new controller's rotation is never set here, so the checks compare with whatever it
    // holds, while the location keeps the changed offset.
    EXPECT_EQ(Camera->GetComponentRotation(), NewController->GetControlRotation());
    EXPECT_TRUE(NearlyEqual(Held->GetComponentLocation(),
                            FVector(50.0f, 0.0f, 160.0f) + NewController->GetControlRotation().Vector() * 100.0f));
}
