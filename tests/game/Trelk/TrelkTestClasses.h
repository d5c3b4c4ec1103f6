// The game's classes in start-up order, with what each one's registration is expected to hand the engine; shared
// by the tests of the module's registration, the class objects and the reflection data.
#pragma once

#include "Trelk.generated.h"
#include "TrelkCharacter.h"
#include "TrelkEnemy.h"
#include "TrelkEnemyAI.h"
#include "TrelkGameMode.h"
#include "TrelkHUD.h"
#include "TrelkMainCharacter.h"
#include "TrelkPickup.h"
#include "TrelkProjectile.h"
#include "TrelkTestSupport.h"
#include "TrelkWeapon.h"

struct FGameClass
{
    UClass* (*StaticClass)();
    UClass* (*Construction)();
    UClass* (*NoRegister)();
    const TCHAR* Name;
    SIZE_T Size;
    // The header that declares the class, relative to the source tree.
    const char* Header;
};

// The order in which static initialisation queues the classes (and the engine constructs them).
inline const FGameClass GGameClasses[] = {
    {&ATrelkProjectile::StaticClass, &Z_Construct_UClass_ATrelkProjectile,
     &Z_Construct_UClass_ATrelkProjectile_NoRegister, TEXT("TrelkProjectile"), sizeof(ATrelkProjectile),
     "game/Trelk/weapons/TrelkProjectile.h"},
    {&ATrelkWeapon::StaticClass, &Z_Construct_UClass_ATrelkWeapon, &Z_Construct_UClass_ATrelkWeapon_NoRegister,
     TEXT("TrelkWeapon"), sizeof(ATrelkWeapon), "game/Trelk/weapons/TrelkWeapon.h"},
    {&ATrelkCharacter::StaticClass, &Z_Construct_UClass_ATrelkCharacter, &Z_Construct_UClass_ATrelkCharacter_NoRegister,
     TEXT("TrelkCharacter"), sizeof(ATrelkCharacter), "game/Trelk/characters/TrelkCharacter.h"},
    {&ATrelkEnemy::StaticClass, &Z_Construct_UClass_ATrelkEnemy, &Z_Construct_UClass_ATrelkEnemy_NoRegister,
     TEXT("TrelkEnemy"), sizeof(ATrelkEnemy), "game/Trelk/ai/TrelkEnemy.h"},
    {&ATrelkMainCharacter::StaticClass, &Z_Construct_UClass_ATrelkMainCharacter,
     &Z_Construct_UClass_ATrelkMainCharacter_NoRegister, TEXT("TrelkMainCharacter"), sizeof(ATrelkMainCharacter),
     "game/Trelk/characters/TrelkMainCharacter.h"},
    {&ATrelkEnemyAI::StaticClass, &Z_Construct_UClass_ATrelkEnemyAI, &Z_Construct_UClass_ATrelkEnemyAI_NoRegister,
     TEXT("TrelkEnemyAI"), sizeof(ATrelkEnemyAI), "game/Trelk/ai/TrelkEnemyAI.h"},
    {&ATrelkGameMode::StaticClass, &Z_Construct_UClass_ATrelkGameMode, &Z_Construct_UClass_ATrelkGameMode_NoRegister,
     TEXT("TrelkGameMode"), sizeof(ATrelkGameMode), "game/Trelk/framework/TrelkGameMode.h"},
    {&ATrelkHUD::StaticClass, &Z_Construct_UClass_ATrelkHUD, &Z_Construct_UClass_ATrelkHUD_NoRegister, TEXT("TrelkHUD"),
     sizeof(ATrelkHUD), "game/Trelk/framework/TrelkHUD.h"},
    {&ATrelkPickup::StaticClass, &Z_Construct_UClass_ATrelkPickup, &Z_Construct_UClass_ATrelkPickup_NoRegister,
     TEXT("TrelkPickup"), sizeof(ATrelkPickup), "game/Trelk/pickups/TrelkPickup.h"},
};

inline UPackage* FindTrelkPackage()
{
    return Cast<UPackage>(StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(TEXT("/Script/Trelk"))));
}
