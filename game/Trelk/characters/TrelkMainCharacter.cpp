#include "Trelk.h"

#include "TrelkMainCharacter.h"

ATrelkMainCharacter::ATrelkMainCharacter(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void ATrelkMainCharacter::BeginPlay()
{
    Super::BeginPlay();
}

void ATrelkMainCharacter::SetupPlayerInputComponent(UInputComponent* InputComponent)
{
    Super::SetupPlayerInputComponent(InputComponent);
}

bool ATrelkMainCharacter::IsTargeting()
{
    return bIsAiming;
}

void ATrelkMainCharacter::MoveForward(float Value) {}

void ATrelkMainCharacter::MoveRight(float Value) {}

void ATrelkMainCharacter::OnStartJump() {}

void ATrelkMainCharacter::OnStopJump() {}
