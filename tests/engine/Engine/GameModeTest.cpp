// The start of play with a game mode: the player's controller, pawn, input setup and display, in an order that lets
// every begin-play see the possessed pawn.
#include "FrameworkTestWorld.h"

using GameModeTest = FPlayedWorldTest;

TEST_F(GameModeTest, PlayStartsWithThePawnPossessedAtThePlayerStartItsInputBoundAndItsDisplay)
{
    // The location and yaw repeat the defaults of StartPlay, written out because the checks below
    // compare against them.
    StartPlay(FVector(100.0f, 200.0f, 300.0f), 90.0f);
    EXPECT_TRUE(World->HasBegunPlay());
    EXPECT_EQ(World->GetAuthGameMode(), GameMode);

    EXPECT_TRUE(NearlyEqual(Character->GetActorLocation(), FVector(100.0f, 200.0f, 300.0f)));
    EXPECT_NEAR(Character->GetActorRotation().Yaw, 90.0f, 1.0e-4f);
    EXPECT_EQ(Character->GetController(), Player);
    EXPECT_EQ(Player->GetCharacter(), Character);
    // The control rotation has to take over the start's yaw. Otherwise the character, which
    // follows the controller's yaw, would turn away from it on the first frame.
    EXPECT_EQ(Player->GetControlRotation(), FRotator(0.0f, 90.0f, 0.0f));

    // The input hook ran once, with the input component the controller made for the pawn.
    EXPECT_EQ(Character->SetupCalls, 1);
    ASSERT_NE(Character->SetupComponent, nullptr);
    EXPECT_EQ(Character->SetupComponent, Character->InputComponent);
    EXPECT_EQ(Character->SetupComponent->GetOwner(), Character);
    // Three axes and three actions: "Fire" counts twice, once for pressed and once for released.
    EXPECT_EQ(Character->SetupComponent->GetAxisBindings().Num(), 3);
    EXPECT_EQ(Character->SetupComponent->GetNumActionBindings(), 3);

    // Everything began play once, with the pawn already possessed.
    EXPECT_EQ(HUD->PlayerOwner, Player);
    EXPECT_EQ(HUD->BeginPlayCalls, 1);
    EXPECT_EQ(HUD->CharacterAtBeginPlay, Character);
    EXPECT_EQ(Character->BeginPlayCalls, 1);
    // Recorded inside BeginPlay, so it shows that possession came first, which a check of the
    // present controller could not.
    EXPECT_EQ(Character->ControllerAtBeginPlay, Player);
    for (AActor* Actor : World->GetActors())
    {
        EXPECT_TRUE(Actor->HasActorBegunPlay()) << Actor->GetName().ToUtf8();
    }

    // Starting again changes nothing.
    GameMode->StartPlay();
    int32 Players = 0;
    // Counts the controllers in the world, since a second start that spawned another player would
    // leave two.
    for (TActorIterator<APlayerController> It(World); It; ++It)
    {
        ++Players;
    }
    EXPECT_EQ(Players, 1);
}

TEST_F(GameModeTest, WithoutAPlayerStartThePawnStartsAtTheOrigin)
{
    // Calls the game mode directly, because the StartPlay helper spawns a player start.
    GameMode = AGameMode::StartPlayInWorld(World, ATestGameMode::StaticClass());
    ASSERT_NE(GameMode, nullptr);
    APawn* Pawn = World->GetFirstPlayerController()->GetPawn();
    ASSERT_NE(Pawn, nullptr);
    EXPECT_EQ(Pawn->GetActorLocation(), FVector::ZeroVector);
}

TEST_F(GameModeTest, OnlyGameModeClassesStartPlay)
{
    // Collects the log, so the reason for each refusal can be checked along with the null result.
    FScopedLogCapture Capture;
    EXPECT_EQ(AGameMode::StartPlayInWorld(World, nullptr), nullptr);
    EXPECT_EQ(AGameMode::StartPlayInWorld(nullptr, ATestGameMode::StaticClass()), nullptr);
    EXPECT_TRUE(Capture.Contains(TEXT("StartPlayInWorld failed because None is not a game mode class")));
    EXPECT_TRUE(Capture.Contains(TEXT("StartPlayInWorld failed because no world was given")));
    // A refused start must leave the world untouched: not playing and without a player.
    EXPECT_FALSE(World->HasBegunPlay());
    EXPECT_EQ(World->GetFirstPlayerController(), nullptr);
}

TEST_F(GameModeTest, PossessingAgainBindsTheInputAgainAndGivingUpTheBindingsEnds)
{
    StartPlay();
    // Kept because UnPossess clears the character's pointer. The object itself is only marked for
    // destruction and can still be asked about it.
    UInputComponent* First = Character->InputComponent;
    Player->UnPossess();
    EXPECT_EQ(Character->InputComponent, nullptr);
    EXPECT_EQ(Character->GetController(), nullptr);
    EXPECT_EQ(Player->GetCharacter(), nullptr);
    EXPECT_TRUE(First->IsPendingKill());

    Player->Possess(Character);
    // The second possession runs the setup hook again and makes a new component, as the old one is
    // gone with its bindings.
    EXPECT_EQ(Character->SetupCalls, 2);
    EXPECT_NE(Character->InputComponent, nullptr);
    EXPECT_EQ(Character->SetupComponent, Character->InputComponent);
    // A key sent through the player shows that the new bindings work, not just that they exist.
    Player->PlayerInput.InputKey(FName(TEXT("W")), IE_Pressed);
    Step();
    EXPECT_EQ(TakeLog(), TArray<FString>({TEXT("MoveForward 1")}));

    // Another controller takes the pawn from the player.
    AController* Other = Spawn<AController>(FVector::ZeroVector, AController::StaticClass());
    // Possess is called without an UnPossess before it, so the old controller has to be released
    // on the way. The pawn ends up with no input component, since a plain controller makes none.
    Other->Possess(Character);
    EXPECT_EQ(Player->GetPawn(), nullptr);
    EXPECT_EQ(Character->GetController(), Other);
    EXPECT_EQ(Character->InputComponent, nullptr);
}

TEST(CharacterInputTest, TheBaseInputSetupNeedsAnInputComponent)
{
    ACharacter* Character = NewObject<ACharacter>(GetTransientPackage());
    // The death check runs the call in a child process, so the failed assertion does not end this
    // one and the object can be marked for destruction afterwards.
    EXPECT_DEATH(Character->SetupPlayerInputComponent(nullptr), "Assertion failed: InputComponent");
    Character->MarkPendingKill();
}
