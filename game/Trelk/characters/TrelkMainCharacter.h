// ATrelkMainCharacter: the character the player controls: the character base, its input bindings, walking and
// jumping, and the aiming query.
#pragma once

#include "TrelkCharacter.h"
#include "TrelkMainCharacter.generated.h"

class UInputComponent;

UCLASS(config = Game)
class ATrelkMainCharacter : public ATrelkCharacter
{
    GENERATED_UCLASS_BODY()

    virtual void BeginPlay() override;
    // Binds the axes "MoveForward", "MoveRight", "Turn", "LookUp" and the actions "Fire", "Aim", "Jump", "Run",
    // "Reload".
    virtual void SetupPlayerInputComponent(UInputComponent* InputComponent) override;

    // True while the character aims.
    UFUNCTION()
    bool IsTargeting();

protected:
    UFUNCTION()
    void MoveForward(float Value);

    UFUNCTION()
    void MoveRight(float Value);

    // Requests a jump when 0.2 of stamina is left, and spends it.
    UFUNCTION()
    void OnStartJump();

    UFUNCTION()
    void OnStopJump();
};
