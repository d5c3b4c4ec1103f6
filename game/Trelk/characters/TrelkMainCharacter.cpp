#include "Trelk.h"

#include "TrelkMainCharacter.h"

namespace
{
// Stamina a jump press costs; a press with less does nothing.
constexpr double JumpStaminaCost = 0.2;
} // namespace

ATrelkMainCharacter::ATrelkMainCharacter(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void ATrelkMainCharacter::BeginPlay()
{
    Super::BeginPlay();

    if (GEngine)
    {
        GEngine->AddOnScreenDebugMessage(-1, 5.0f, FColor::Blue, FString(TEXT("We are using TrelkCharacter!")));
    }
}

void ATrelkMainCharacter::SetupPlayerInputComponent(UInputComponent* InputComponent)
{
    Super::SetupPlayerInputComponent(InputComponent);

    InputComponent->BindAxis(TEXT("MoveForward"), this, &ATrelkMainCharacter::MoveForward);
    InputComponent->BindAxis(TEXT("MoveRight"), this, &ATrelkMainCharacter::MoveRight);
    InputComponent->BindAxis(TEXT("Turn"), this, &APawn::AddControllerYawInput);
    InputComponent->BindAxis(TEXT("LookUp"), this, &APawn::AddControllerPitchInput);

    InputComponent->BindAction(TEXT("Fire"), IE_Pressed, this, &ATrelkCharacter::StartFiring);
    InputComponent->BindAction(TEXT("Fire"), IE_Released, this, &ATrelkCharacter::StopFiring);
    InputComponent->BindAction(TEXT("Aim"), IE_Pressed, this, &ATrelkCharacter::StartAiming);
    InputComponent->BindAction(TEXT("Aim"), IE_Released, this, &ATrelkCharacter::StopAiming);
    InputComponent->BindAction(TEXT("Jump"), IE_Pressed, this, &ATrelkMainCharacter::OnStartJump);
    InputComponent->BindAction(TEXT("Jump"), IE_Released, this, &ATrelkMainCharacter::OnStopJump);
    InputComponent->BindAction(TEXT("Run"), IE_Pressed, this, &ATrelkCharacter::StartRunning);
    InputComponent->BindAction(TEXT("Run"), IE_Released, this, &ATrelkCharacter::StopRunning);
    // A reload ends by itself: the key has no released binding.
    InputComponent->BindAction(TEXT("Reload"), IE_Pressed, this, &ATrelkCharacter::StartReloading);
}

bool ATrelkMainCharacter::IsTargeting()
{
    return bIsAiming;
}

// Walking and falling keep the movement level; in other modes (swimming, flying) the character moves along its
// view.
void ATrelkMainCharacter::MoveForward(float Value)
{
    if (!Controller || !(Value < 0.0f || Value > 0.0f))
    {
        return;
    }
    FRotator Rotation = Controller->GetControlRotation();
    const UCharacterMovementComponent* const Movement = GetCharacterMovement();
    if (Movement->IsMovingOnGround() || Movement->IsFalling())
    {
        Rotation.Pitch = 0.0f;
    }
    const FVector Direction = FRotationMatrix(Rotation).GetScaledAxis(EAxis::X);
    AddMovementInput(Direction, Value, false);
}

void ATrelkMainCharacter::MoveRight(float Value)
{
    if (!Controller || !(Value < 0.0f || Value > 0.0f))
    {
        return;
    }
    const FRotator Rotation = Controller->GetControlRotation();
    const FVector Direction = FRotationMatrix(Rotation).GetScaledAxis(EAxis::Y);
    AddMovementInput(Direction, Value, false);
}

// Only stamina decides: the cost is paid on the press whether or not a jump follows (dead, in the air, ...).
void ATrelkMainCharacter::OnStartJump()
{
    if (static_cast<double>(Stamina) >= JumpStaminaCost)
    {
        bPressedJump = true;
        Stamina = static_cast<float>(static_cast<double>(Stamina) - JumpStaminaCost);
    }
}

void ATrelkMainCharacter::OnStopJump()
{
    bPressedJump = false;
}
