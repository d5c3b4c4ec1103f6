// The reflected schema of a package of compiled-in types as text, for listings and golden tests.
//
//   package /Script/Trelk flags=0x00000010 guid=7A2B4F8D-E8420350-00000000-00000000
//     class TrelkWeapon super=Actor flags=0x30900080 config=Engine size=1024
//       property WeaponConfig StructProperty flags=0x0000000000010005 offset=600 struct=WeaponFeatures
//       function Fire flags=0x00020401 parms=1 size=1 native=yes
//         param Aimming BoolProperty flags=0x0000001040000280 offset=0 mask=0x01
//       struct WeaponFeatures flags=0x0000E001 size=32
//         property Cadencia FloatProperty flags=0x0000001040010201 offset=0
//       enum EWeaponProjectile form=1
//         name EWeaponProjectile::EBullet value=0
//       natives Fire GetActualAmmo ...
//       funcmap Fire GetActualAmmo ...
//
// One line per object, indented two spaces for each outer between it and the package; numbers in upper-case
// hexadecimal. Classes come in the order of the deferred class-construction list, each class's children first
// to last. A property line adds, as they apply, class=, meta=, struct=, enum= and mask= (the bit of a bool); an
// array's element follows on an "inner" line. A function is native=yes when it is bound to a native thunk.
// "natives" lists the class's native-function table in registration order, "funcmap" the names in its
// function map in ascending order.
#pragma once

#include "Containers/UnrealString.h"

class UPackage;

FString WritePackageSchema(const UPackage* Package);
