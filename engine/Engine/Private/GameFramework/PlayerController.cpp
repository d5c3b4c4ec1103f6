/*
 * Runs a player's frame: it collects input, sends it through a stack of input components and turns
 * the result into the control rotation. A hook in the world, set in BeginPlay and removed in
 * Destroyed, calls PlayerTick before the actors tick. TickPlayerInput lets the input source feed
 * PlayerInput first, then processes the stack, whose handlers add to RotationInput. UpdateRotation
 * then applies that sum once and passes the rotation to the pawn. The controller also creates and
 * removes the pawn's input component with possession, and owns the HUD.
 */
#include "GameFramework/PlayerController.h"

#include "Components/InputComponent.h"
#include "Engine/EngineReflection.h"
#include "Engine/World.h"
#include "GameFramework/HUD.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/Pawn.h"

IMPLEMENT_ENGINE_CLASS(APlayerController)

UClass* Z_Construct_UClass_APlayerController()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_AController, &Z_Construct_UPackage_Engine, &APlayerController::StaticClass,
        0x20900284u, nullptr,
        [](UClass* Class)
        {
            constexpr uint64 Editable = CPF_Edit | CPF_BlueprintVisible;
            ReflectionBuilder::FloatProperty(Class, TEXT("InputRollScale"),
                                             STRUCT_OFFSET(APlayerController, InputRollScale), Editable);
            ReflectionBuilder::FloatProperty(Class, TEXT("InputPitchScale"),
                                             STRUCT_OFFSET(APlayerController, InputPitchScale), Editable);
            ReflectionBuilder::FloatProperty(Class, TEXT("InputYawScale"),
                                             STRUCT_OFFSET(APlayerController, InputYawScale), Editable);
            // The HUD is spawned at run time by ClientSetHUD, hence transient and not editable.
            ReflectionBuilder::ObjectProperty(Class, TEXT("MyHUD"), STRUCT_OFFSET(APlayerController, MyHUD),
                                              CPF_Transient, &Z_Construct_UClass_AHUD_NoRegister);
        });
}

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : AController(ObjectInitializer)
{
    // A paused game still needs its player (to resume it).
    PrimaryActorTick.bTickEvenWhenPaused = true;
}

// ----------------------------------------------------------------------------------------------------------------
// Life

void APlayerController::PostInitializeComponents()
{
    AController::PostInitializeComponents();
    // Hands over the shared mappings, so settings meant for this player should be loaded before it
    // is initialized.
    PlayerInput.SetMappings(FInputSettings::Get());
    SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
    // The guard keeps a component that is already there, together with its bindings, when this is
    // called again.
    if (!InputComponent)
    {
        InputComponent =
            NewObject<UInputComponent>(this, UInputComponent::StaticClass(), FName(TEXT("PC_InputComponent0")));
        InputComponent->RegisterComponent();
    }
}

void APlayerController::BeginPlay()
{
    AController::BeginPlay();
    UWorld* World = GetWorld();
    // A handle of 0 means that no hook is set. Without this test a second BeginPlay would add
    // another hook, and the player would tick twice per frame.
    if (World && FrameHookHandle == 0)
    {
        // The world keeps the lambda, which may outlast the controller. Through the weak pointer a
        // late call finds null and does nothing.
        const TWeakObjectPtr<APlayerController> WeakThis(this);
        // Comes before the actor ticks so that the pawn's rotation and movement input of this
        // frame are ready when the actors use them.
        FrameHookHandle = World->AddFrameHook(EWorldFramePhase::BeforeActorTick,
                                              FWorldFrameHook::CreateLambda(
                                                  [WeakThis](UWorld*, float DeltaSeconds)
                                                  {
                                                      if (APlayerController* Player = WeakThis.Get())
                                                      {
                                                          Player->PlayerTick(DeltaSeconds);
                                                      }
                                                  }));
    }
}

void APlayerController::Destroyed()
{
    if (FrameHookHandle != 0)
    {
        if (UWorld* World = GetWorld())
        {
            World->RemoveFrameHook(FrameHookHandle);
        }
        // Cleared even when there is no world left to remove the hook from, so the handle never
        // points at a hook of a destroyed player.
        FrameHookHandle = 0;
    }
    if (MyHUD)
    {
        // The HUD belongs to this controller and would otherwise stay in the world without a
        // player.
        MyHUD->Destroy();
        MyHUD = nullptr;
    }
    AController::Destroyed();
}

// ----------------------------------------------------------------------------------------------------------------
// Possession

void APlayerController::Possess(APawn* InPawn)
{
    AController::Possess(InPawn);
    // The base class decides whether possession takes place. Comparing with Pawn makes sure that
    // input is set up for a pawn this controller really holds.
    if (InPawn && Pawn == InPawn)
    {
        InPawn->CreatePlayerInputComponent();
    }
}

void APlayerController::UnPossess()
{
    // Must come before the base call, after which Pawn may no longer point to the pawn being
    // released.
    if (Pawn)
    {
        Pawn->DestroyPlayerInputComponent();
    }
    AController::UnPossess();
}

// ----------------------------------------------------------------------------------------------------------------
// The frame

void APlayerController::PlayerTick(float DeltaTime)
{
    const UWorld* World = GetWorld();
    // Input is processed during a pause too, with the flag passed on; a controller without a world
    // counts as not paused.
    TickPlayerInput(DeltaTime, World && World->IsPaused());
    // Comes after the input, so a look movement turns the view in the same frame instead of one
    // frame later.
    UpdateRotation(DeltaTime);
}

void APlayerController::TickPlayerInput(float DeltaSeconds, bool bGamePaused)
{
    // Runs before the stack is processed, so keys fed by the source, such as those of an input
    // script, count in this frame. An unbound source is skipped.
    InputSource.ExecuteIfBound(PlayerInput, InputFrameNumber);
    // Raised after the source has run, so the source sees the number of the current frame. The
    // number rises on paused ticks too.
    ++InputFrameNumber;
    // The stack is rebuilt each frame into a member array, which saves allocating a new one each
    // time.
    BuildInputStack(InputStackScratch);
    PlayerInput.ProcessInputStack(InputStackScratch, bGamePaused);
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& OutInputStack) const
{
    // The list runs from last to first in line for the input. With A at priority 0 and B at
    // priority 5 pushed, it is pawn, controller, A, B, and B is asked first.
    OutInputStack.Reset();
    // The pawn gets last dibs on the input, the components pushed most recently (of the highest priority) first.
    if (Pawn && Pawn->InputComponent)
    {
        OutInputStack.Add(Pawn->InputComponent);
    }
    if (InputComponent)
    {
        OutInputStack.Add(InputComponent);
    }
    for (const TWeakObjectPtr<UInputComponent>& Component : CurrentInputStack)
    {
        // The stack holds weak pointers, so a component destroyed without being popped is passed
        // over here.
        if (Component.IsValid())
        {
            OutInputStack.Add(Component.Get());
        }
    }
}

void APlayerController::PushInputComponent(UInputComponent* Component)
{
    if (!Component)
    {
        return;
    }
    // Pushing a component again moves it instead of listing it twice. The pop also clears entries
    // whose component is gone, so the search below meets live ones.
    PopInputComponent(Component);
    // Above every component of the same or a lower priority.
    int32 InsertAt = CurrentInputStack.Num();
    // With priorities 0, 5, 5 on the stack, a new 0 goes to position 1, behind the old 0 and
    // before both 5s, while a new 5 goes to the end.
    while (InsertAt > 0 && CurrentInputStack[InsertAt - 1].IsValid() &&
           CurrentInputStack[InsertAt - 1]->Priority > Component->Priority)
    {
        --InsertAt;
    }
    CurrentInputStack.Insert(TWeakObjectPtr<UInputComponent>(Component), InsertAt);
}

bool APlayerController::PopInputComponent(UInputComponent* Component)
{
    // Compares weak pointers, so an entry is matched by its object, and drops dead entries along
    // the way.
    const TWeakObjectPtr<UInputComponent> Weak(Component);
    return CurrentInputStack.RemoveAll([&Weak](const TWeakObjectPtr<UInputComponent>& Entry)
                                       { return Entry == Weak || !Entry.IsValid(); }) > 0;
}

// ----------------------------------------------------------------------------------------------------------------
// Rotation

void APlayerController::AddYawInput(float Val)
{
    // Adds up until UpdateRotation: with a scale of 2.5, a Val of 2 adds 5 degrees. Several calls
    // in a frame sum up, and the same goes for pitch and roll.
    RotationInput.Yaw += Val * InputYawScale;
}

void APlayerController::AddPitchInput(float Val)
{
    // A negative InputPitchScale turns the direction of looking up and down around.
    RotationInput.Pitch += Val * InputPitchScale;
}

void APlayerController::AddRollInput(float Val)
{
    RotationInput.Roll += Val * InputRollScale;
}

void APlayerController::UpdateRotation(float DeltaTime)
{
    FRotator NewRotation = GetControlRotation() + RotationInput;
    // Cleared as soon as it is used; otherwise the same input would keep turning the view in later
    // frames.
    RotationInput = FRotator::ZeroRotator;
    // Normalized to the range around zero before the clamp: a pitch of 350 is -10 and stays so,
    // while clamping 350 directly would give 89. Stopping short of 90 keeps the view from tipping
    // over at straight up or down.
    NewRotation.Pitch = FMath::Clamp(FRotator::NormalizeAxis(NewRotation.Pitch), -89.0f, 89.0f);
    // Brings yaw into the range from 0 up to 360, so 370 becomes 10 and -10 becomes 350, and long
    // turning does not let the value grow.
    NewRotation.Yaw = FRotator::ClampAxis(NewRotation.Yaw);
    NewRotation.Roll = FRotator::NormalizeAxis(NewRotation.Roll);
    SetControlRotation(NewRotation);
    if (Pawn)
    {
        // Called even without new input, so the pawn also follows a control rotation that was set
        // from elsewhere.
        Pawn->FaceRotation(NewRotation, DeltaTime);
    }
}

// ----------------------------------------------------------------------------------------------------------------
// Pause and display

bool APlayerController::SetPause(bool bPause)
{
    // The result tells whether there was a world to pause, not whether the pause state changed.
    UWorld* World = GetWorld();
    if (!World)
    {
        return false;
    }
    World->SetPaused(bPause);
    return true;
}

bool APlayerController::IsPaused() const
{
    const UWorld* World = GetWorld();
    return World && World->IsPaused();
}

void APlayerController::ClientSetHUD(TSubclassOf<AHUD> NewHUDClass)
{
    // The old HUD goes before the new class is looked at, so a null class serves to remove the
    // HUD.
    if (MyHUD)
    {
        MyHUD->Destroy();
        MyHUD = nullptr;
    }
    UWorld* World = GetWorld();
    UClass* HUDClass = NewHUDClass.Get();
    if (!World || !HUDClass)
    {
        return;
    }
    FActorSpawnParameters SpawnParameters;
    SpawnParameters.Owner = this;
    // Pawn may be null here, in which case the HUD has no instigator.
    SpawnParameters.Instigator = Pawn;
    SpawnParameters.bNoCollisionFail = true;
    // A failed spawn gives null, so code that uses MyHUD has to test it.
    MyHUD = Cast<AHUD>(World->SpawnActor(HUDClass, nullptr, nullptr, SpawnParameters));
}
