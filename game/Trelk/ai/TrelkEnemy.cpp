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

// The enemy's own start of play: the base begin-play is not run, so no blueprint begin-play event is raised and no
// initial life span applies. The weapon rides on the third-person mesh, which is the one others see, and hits for a
// tenth of the player's damage.
void ATrelkEnemy::BeginPlay()
{
    FActorSpawnParameters SpawnParams;
    SpawnParams.Owner = this;
    SpawnParams.Instigator = Instigator;

    UWorld* const World = GetWorld();
    if (!World)
    {
        return;
    }
    ATrelkWeapon* const Spawner = World->SpawnActor<ATrelkWeapon>(WeaponSpawn, SpawnParams);
    if (Spawner)
    {
        Spawner->AttachRootComponentTo(Mesh3P, TEXT("WeaponPoint"), EAttachLocation::SnapToTarget, false);
        CurrentWeapon = Spawner;
        CurrentWeapon->SetDamage(0.02f);
    }
}
