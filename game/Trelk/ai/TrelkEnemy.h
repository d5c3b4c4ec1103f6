// ATrelkEnemy: a character driven by an AI controller: the aggro sphere through which it notices the player, its
// patrol route and the patrol flag its controller keeps.
#pragma once

#include "TrelkCharacter.h"
#include "TrelkEnemy.generated.h"

class USphereComponent;
class ATargetPoint;

UCLASS()
class ATrelkEnemy : public ATrelkCharacter
{
    GENERATED_UCLASS_BODY()

    // Overlaps tell the controller that the player came near or went away; 0.4 of its radius is the shooting
    // range.
    UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = AI)
    USphereComponent* AggroTrigger = nullptr;

    // Written only by the enemy's AI controller.
    UPROPERTY(BlueprintReadOnly, Category = AI)
    bool bIsPatrolling = false;

    // Visited in order, wrapping around.
    UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = AI)
    TArray<ATargetPoint*> PatrolPoints;

    virtual void BeginPlay() override;
};
