#include "Trelk.h"

#include "TrelkEnemy.h"
#include "TrelkWeapon.h"

ATrelkEnemy::ATrelkEnemy(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
    PatrolPoints.Empty();
    AggroTrigger = ObjectInitializer.CreateDefaultSubobject<USphereComponent>(this, TEXT("AggroTrigger"));
    AggroTrigger->AttachTo(RootComponent, NAME_None, EAttachLocation::KeepRelativeOffset, false);
    // Written straight into the setting: nothing is registered yet to refresh.
    AggroTrigger->SphereRadius = 1500.0f;
    bIsPatrolling = true;
}

void ATrelkEnemy::BeginPlay() {}
