// AController: possesses a pawn and gives it its view (the control rotation).
#pragma once

#include "GameFramework/Actor.h"

class APawn;
class ACharacter;

class ENGINE_API AController : public AActor
{
    DECLARE_CLASS(AController, AActor, CLASS_Intrinsic | CLASS_NotPlaceable, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit AController(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(AController)

    // Takes InPawn over (giving up any earlier pawn, and taking it from any earlier controller).
    virtual void Possess(APawn* InPawn);
    virtual void UnPossess();
    APawn* GetPawn() const { return Pawn; }
    ACharacter* GetCharacter() const { return Character; }
    virtual bool IsLocalPlayerController() const { return false; }
    bool IsLocalController() const { return IsLocalPlayerController(); }

    // The view rotation (pitch, yaw, roll in degrees); cameras of the pawn that follow it turn with it.
    virtual FRotator GetControlRotation() const { return ControlRotation; }
    virtual void SetControlRotation(const FRotator& NewRotation);
    // The eye point and view direction of the controlled pawn (of the controller without one).
    virtual void GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const;

    void Destroyed() override;

    APawn* Pawn = nullptr;
    // The pawn as a character, or null.
    ACharacter* Character = nullptr;
    FRotator ControlRotation;

protected:
    void SetPawn(APawn* InPawn);
};

UClass* Z_Construct_UClass_AController();
UClass* Z_Construct_UClass_AController_NoRegister();
