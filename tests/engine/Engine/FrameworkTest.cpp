// The framework pieces around the world: on-screen messages, input bindings, sounds and effects on components,
// the display's canvas, AI moves and a game mode's start of play.
#include "AIController.h"
#include "EngineTestWorld.h"

// GEngine is made once in main and outlives each test's world, so the message state these tests
// change has to be put back here.
class FrameworkTest : public FEngineWorldTest
{
protected:
    void TearDown() override
    {
        GEngine->ClearOnScreenDebugMessages();
        // The message test leaves this switched off, which would make later tests drop their
        // messages.
        GEngine->bEnableOnScreenDebugMessages = true;
        // The base version must still run: it destroys the world, collects garbage and resets the
        // content directory.
        FEngineWorldTest::TearDown();
    }
};

// Four calls leave three messages: key -1 adds a new entry each time, while the second use of key
// 3 replaces the first. The list runs from newest to oldest.
TEST_F(FrameworkTest, OnScreenMessagesAddReplaceAndExpire)
{
    GEngine->AddOnScreenDebugMessage(-1, 1.0f, FColor::Blue, TEXT("first"));
    GEngine->AddOnScreenDebugMessage(-1, 0.5f, FColor::Blue, TEXT("second"));
    GEngine->AddOnScreenDebugMessage(3, 5.0f, FColor::Red, TEXT("keyed"));
    GEngine->AddOnScreenDebugMessage(3, 5.0f, FColor::Green, TEXT("replaced"));
    const TArray<FScreenMessageString>& Messages = GEngine->GetOnScreenDebugMessages();
    ASSERT_EQ(Messages.Num(), 3);
    EXPECT_EQ(Messages[0].ScreenMessage, TEXT("replaced"));
    EXPECT_EQ(Messages[0].DisplayColor, FColor::Green);
    EXPECT_EQ(Messages[1].ScreenMessage, TEXT("second"));
    EXPECT_EQ(Messages[2].ScreenMessage, TEXT("first"));

    // The world's tick ages the messages. After 0.5 s "second" has used up its 0.5 s; after
    // another 0.5 s "first" has used up its 1.0 s, and the keyed one still has about 4 s left.
    Step(1, 0.5f);
    EXPECT_EQ(GEngine->GetOnScreenDebugMessages().Num(), 2);
    Step(1, 0.5f);
    ASSERT_EQ(GEngine->GetOnScreenDebugMessages().Num(), 1);
    EXPECT_TRUE(GEngine->OnScreenDebugMessageExists(3));

    GEngine->bEnableOnScreenDebugMessages = false;
    // With messages switched off the call adds nothing, so the count stays at the one keyed
    // message.
    GEngine->AddOnScreenDebugMessage(-1, 5.0f, FColor::Blue, TEXT("hidden"));
    EXPECT_EQ(GEngine->GetOnScreenDebugMessages().Num(), 1);
}

TEST_F(FrameworkTest, InputBindingsCallTheirObjectUntilItIsGone)
{
    ACharacter* Character = Spawn<ACharacter>();
    APlayerController* Controller = Spawn<APlayerController>();
    Controller->Possess(Character);
    // Read after Possess, by which time the pawn must have its input component.
    UInputComponent* Input = Character->InputComponent;
    ASSERT_NE(Input, nullptr);
    Input->BindAxis(FName(TEXT("Turn")), Character, &APawn::AddControllerYawInput);
    Input->BindAction(FName(TEXT("Jump")), IE_Pressed, Character, &ACharacter::Jump);
    // Builds the release binding by hand, the long way round to what BindAction does in one call;
    // the delegate is bound before the binding is added.
    FInputActionBinding Release(FName(TEXT("Jump")), IE_Released);
    Release.ActionDelegate.BindUObject(Character, &ACharacter::StopJumping);
    Input->AddActionBinding(Release);
    EXPECT_TRUE(Input->GetActionBinding(0).bConsumeInput);
    EXPECT_FALSE(Input->GetActionBinding(0).bExecuteWhenPaused);

    // The result tells whether a binding matched the name and event, which is why the unbound
    // "Fire" below gives false.
    EXPECT_TRUE(Input->DispatchAction(FName(TEXT("Jump")), IE_Pressed));
    EXPECT_TRUE(Character->bPressedJump);
    Input->DispatchAction(FName(TEXT("Jump")), IE_Released);
    EXPECT_FALSE(Character->bPressedJump);
    EXPECT_FALSE(Input->DispatchAction(FName(TEXT("Fire")), IE_Pressed));

    // Axis input turns the control rotation through the player's scale, when the player updates its rotation.
    Input->DispatchAxis(FName(TEXT("Turn")), 2.0f);
    // The stored value is the raw input, before the player's scale.
    EXPECT_EQ(Input->GetAxisValue(FName(TEXT("Turn"))), 2.0f);
    Controller->PlayerTick(1.0f / 60.0f);
    // The input of 2.0 gives 5 degrees, a yaw scale of 2.5. The turn is applied in PlayerTick, not
    // in DispatchAxis, and the character then faces the control yaw.
    EXPECT_EQ(Controller->GetControlRotation().Yaw, 5.0f);
    EXPECT_EQ(Character->GetActorRotation().Yaw, 5.0f);

    // A copy, so the delegate can still be tried after the character and its input component are
    // gone. It must refuse to run rather than call a dead object.
    FInputActionBinding Held = Input->GetActionBinding(0);
    Character->Destroy();
    Step();
    EXPECT_FALSE(Held.ActionDelegate.ExecuteIfBound());
}

TEST_F(FrameworkTest, SoundsPlayAttachedAndGoWhenTheyHavePlayed)
{
    ATestActor* Actor = Spawn();
    World->BeginPlay();
    USoundCue* Sound = FContentLoader::LoadObject<USoundCue>(TEXT("/Game/Sounds/S_Short"));
    // A null sound is accepted and yields no component.
    EXPECT_EQ(UGameplayStatics::PlaySoundAttached(nullptr, Actor->GetRootComponent()), nullptr);
    UAudioComponent* Audio =
        UGameplayStatics::PlaySoundAttached(Sound, Actor->GetRootComponent(), NAME_None, FVector(ForceInit),
                                            EAttachLocation::KeepRelativeOffset, false, 1.0f, 1.0f, 0.0f, nullptr);
    ASSERT_NE(Audio, nullptr);
    EXPECT_EQ(Audio->GetOwner(), Actor);
    EXPECT_EQ(Audio->GetAttachParent(), Actor->GetRootComponent());
    EXPECT_TRUE(Audio->IsPlaying());
    Audio->Play(0.0f);
    // A weak pointer, because the component destroys itself when the sound ends and the raw
    // pointer must not be read after that.
    TWeakObjectPtr<UAudioComponent> Weak(Audio);
    // At 1/60 s a frame, 29 frames are about 0.483 s and the sound still plays; the 30th reaches
    // 0.5 s and ends it.
    Step(29);
    EXPECT_TRUE(Weak.IsValid() && Weak.Get()->IsPlaying());
    Step(1);
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_EQ(Actor->FindComponentByClass<UAudioComponent>(), nullptr);
}

TEST_F(FrameworkTest, AnEffectAtASocketStopsWhenSuppressedAndGoesWhenFaded)
{
    ATestActor* Actor = Spawn(FVector(0.0f, 0.0f, 0.0f));
    // The mesh is set before the effect is spawned because the "Top" socket is looked up on it.
    Actor->Mesh->SetStaticMesh(FContentLoader::LoadObject<UStaticMesh>(TEXT("/Game/Meshes/SM_Crate")));
    World->BeginPlay();
    UParticleSystem* Flash = FContentLoader::LoadObject<UParticleSystem>(TEXT("/Game/Effects/P_Flash"));
    UParticleSystemComponent* Effect =
        UGameplayStatics::SpawnEmitterAttached(Flash, Actor->Mesh, FName(TEXT("Top")), FVector::ZeroVector,
                                               FRotator::ZeroRotator, EAttachLocation::KeepRelativeOffset, true);
    ASSERT_NE(Effect, nullptr);
    // The actor is at the origin and the relative offset is zero, so the height of 50 comes from
    // the socket.
    EXPECT_TRUE(NearlyEqual(Effect->GetComponentLocation(), FVector(0.0f, 0.0f, 50.0f)));
    EXPECT_TRUE(Effect->IsEmitting());
    TWeakObjectPtr<UParticleSystemComponent> Weak(Effect);

    // Suppressed and resumed: the same component emits again.
    Effect->bSuppressSpawning = true;
    // Six frames are 0.1 s, short of the 0.25 s after which a suppressed effect ends, so it is
    // still visible.
    Step(6);
    EXPECT_TRUE(Effect->IsEffectVisible());
    Effect->bSuppressSpawning = false;
    Step(60);
    ASSERT_TRUE(Weak.IsValid());
    EXPECT_TRUE(Effect->IsEmitting());

    // Suppressed for the system's duration (0.25 s): complete, and gone.
    Effect->bSuppressSpawning = true;
    // Fourteen frames are about 0.233 s and the fifteenth makes 0.25 s. The earlier six suppressed
    // frames do not count, or the effect would have ended before the fourteenth.
    Step(14);
    EXPECT_TRUE(Weak.IsValid());
    Step(1);
    EXPECT_FALSE(Weak.IsValid());
}

TEST_F(FrameworkTest, TextAndTileItemsAreRecordedOnTheCanvas)
{
    UCanvas* Canvas = NewObject<UCanvas>(GetTransientPackage());
    Canvas->Init(1280, 720);
    EXPECT_EQ(Canvas->ClipX, 1280.0f);
    UTexture2D* Texture = UTexture2D::CreateTransient(64, 32);
    // No size is given, so the tile takes the texture's 64 by 32, as checked below.
    FCanvasTileItem Tile(FVector2D(608.0f, 328.0f), Texture->Resource, FLinearColor::White);
    Tile.BlendMode = SE_BLEND_Translucent;
    Canvas->DrawItem(Tile);
    FCanvasTextItem Text(FVector2D(1120.0f, 648.0f), FText::FromString(TEXT("12 / 90")), nullptr, FLinearColor::White);
    Canvas->DrawItem(Text);
    const TArray<FCanvasElement>& Elements = Canvas->GetDrawList().GetElements();
    ASSERT_EQ(Elements.Num(), 2);
    EXPECT_EQ(Elements[0].Kind, FCanvasElement::EKind::Tile);
    EXPECT_EQ(Elements[0].Size, FVector2D(64.0f, 32.0f));
    EXPECT_EQ(Elements[0].BlendMode, SE_BLEND_Translucent);
    EXPECT_EQ(Elements[0].Texture, Texture->Resource);
    EXPECT_EQ(Elements[1].Text, TEXT("12 / 90"));
    EXPECT_EQ(Elements[1].Position, FVector2D(1120.0f, 648.0f));
    // Init also empties the draw list, so each start begins with no elements from the last.
    Canvas->Init(1920, 1080);
    EXPECT_TRUE(Canvas->GetDrawList().GetElements().IsEmpty());
}

TEST_F(FrameworkTest, MoveRequestsReportWhetherThePawnIsAlreadyThere)
{
    ACharacter* Pawn = Spawn<ACharacter>(FVector(0.0f, 0.0f, 88.0f));
    AAIController* Controller = Spawn<AAIController>();
    // The controller has no pawn yet, so there is nothing to move and the request fails.
    EXPECT_EQ(Controller->MoveToLocation(FVector(500.0f, 0.0f, 0.0f)), EPathFollowingRequestResult::Failed);
    Controller->Possess(Pawn);
    EXPECT_EQ(Pawn->GetController(), Controller);
    EXPECT_EQ(Controller->GetCharacter(), Pawn);
    ATargetPoint* Near = Spawn<ATargetPoint>(FVector(20.0f, 0.0f, 0.0f));
    ATargetPoint* Far = Spawn<ATargetPoint>(FVector(800.0f, 0.0f, 0.0f));
    // The point is 20 units across and 88 below the pawn's centre, yet counts as reached: the
    // height between the pawn's centre and the ground does not matter.
    EXPECT_EQ(Controller->MoveToActor(Near, -1.0f, true, true, true, nullptr),
              EPathFollowingRequestResult::AlreadyAtGoal);
    EXPECT_EQ(Controller->MoveToActor(Far), EPathFollowingRequestResult::RequestSuccessful);
    EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving);
    EXPECT_EQ(Controller->MoveToLocation(FVector(0.0f, 0.0f, 0.0f), 10.0f, true, true, false, true, nullptr),
              EPathFollowingRequestResult::AlreadyAtGoal);
    // Replaces the earlier move to Far, so the frame below steers to x = 100.
    EXPECT_EQ(Controller->MoveToLocation(FVector(100.0f, 0.0f, 0.0f), 10.0f, false),
              EPathFollowingRequestResult::RequestSuccessful);
    // While moving, the controller's path following feeds the pawn movement input towards the goal in its frame.
    World->BeginPlay();
    Step(1, 0.1f);
    // The direction is level. Pointing straight from (0, 0, 88) to (100, 0, 0) would give about
    // (0.75, 0, -0.66) instead.
    EXPECT_TRUE(NearlyEqual(Pawn->GetPendingMovementInputVector(), FVector(1.0f, 0.0f, 0.0f)));
}

TEST_F(FrameworkTest, AGameModeStartsPlayWithAPlayerPawnAndDisplay)
{
    // The start point and the pawn class must be in place before StartPlay, which creates the
    // player and puts its pawn there.
    Spawn<APlayerStart>(FVector(100.0f, 0.0f, 100.0f));
    AGameMode* GameMode = Spawn<AGameMode>();
    GameMode->DefaultPawnClass = ACharacter::StaticClass();
    GameMode->StartPlay();
    // The test never calls World->BeginPlay itself; StartPlay has to do it.
    EXPECT_TRUE(World->HasBegunPlay());
    EXPECT_EQ(World->GetAuthGameMode(), GameMode);
    APlayerController* Player = World->GetFirstPlayerController();
    ASSERT_NE(Player, nullptr);
    ASSERT_NE(Player->GetCharacter(), nullptr);
    EXPECT_TRUE(NearlyEqual(Player->GetPawn()->GetActorLocation(), FVector(100.0f, 0.0f, 100.0f)));
    EXPECT_NE(Player->GetPawn()->InputComponent, nullptr);
    ASSERT_NE(Player->GetHUD(), nullptr);
    EXPECT_EQ(Player->GetHUD()->PlayerOwner, Player);
}
