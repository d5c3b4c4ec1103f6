// The reflection registration of the module Trelk, as the engine's header tool generates it from the game's
// class headers: the deferred records and entries queued while static objects are initialised, the class
// accessors and native registrations, the call thunks, and the constructions of the package, the classes, their
// properties and functions, the struct FWeaponFeatures and the enumeration EWeaponProjectile.
//
// The order of the static objects in this unit is the order in which the engine's deferred lists receive them:
// the records of ATrelkProjectile, then the struct, then the records of the other eight classes; the name
// "OnFireEvent"; then the nine class constructions.
#include "Trelk.h"

#include "Trelk.generated.h"
#include "TrelkCharacter.h"
#include "TrelkDeclarations.h"
#include "TrelkEnemy.h"
#include "TrelkEnemyAI.h"
#include "TrelkGameMode.h"
#include "TrelkHUD.h"
#include "TrelkMainCharacter.h"
#include "TrelkPickup.h"
#include "TrelkProjectile.h"
#include "TrelkWeapon.h"

#include <string_view>

// Makes the module's classes known to Unreal's reflection system and lets scripts call their C++
// methods. The static records only queue work; when the engine runs it, StaticClass creates a
// class and its StaticRegisterNatives function enters the call thunks by name, and the Z_Construct
// functions then add functions, parameters and properties. Bind joins the two halves by name, so a
// reflected native function needs the same name in both. A scripted call then reaches the thunk,
// which reads the arguments from the stack and calls the method. The construction functions call
// each other recursively and share their results through static pointers.
void EmptyLinkFunctionForGeneratedCodeTrelk() {}

namespace
{
// A class's declaration checksum: the CRC-32 (FCrc's: reflected polynomial 0xEDB88320, initial value and final
// XOR 0xFFFFFFFF) of the text of the header that declares the class, as the build read it. The compiler
// computes it, so every build of the same headers gives the same value.
consteval uint32 DeclarationCrc(std::string_view Text)
{
    // Starting from all ones makes leading zero bytes count: from a zero start, a text and the
    // same text with zero bytes in front would give one checksum. An empty text skips the loop and
    // yields ~0xFFFFFFFF, which is 0.
    uint32 Crc = 0xFFFFFFFFu;
    // The usual check input for this CRC, the text "123456789", must come out as 0xCBF43926 after
    // the final inversion, which is a quick test for any change to the loop.
    for (const char Char : Text)
    {
        // Where char is signed, a byte such as 0xE9 would widen to 0xFFFFFFE9 and disturb the
        // upper 24 bits as well. The cast to uint8 keeps the XOR within the low byte.
        Crc ^= static_cast<uint8>(Char);
        for (int32 Bit = 0; Bit < 8; ++Bit)
        {
            // The bit shifted out decides whether the polynomial is mixed in. For the text "a"
            // (0x61) the register holds 0xFFFFFF9E after the XOR; its low bit is 0, so it becomes
            // 0x7FFFFFCF. That value ends in a 1 bit, so the next step gives 0xEDB88320 ^
            // 0x3FFFFFE7 = 0xD2477CC7.
            Crc = (Crc & 1u) ? (0xEDB88320u ^ (Crc >> 1)) : (Crc >> 1);
        }
    }
    // Inverting every bit is the final XOR with 0xFFFFFFFF. For the text "a" the finished value is
    // 0xE8B7BE43.
    return ~Crc;
}
} // namespace

// ================================================================================================================
// Class objects: accessors, native registrations and deferred records

// ---------------------------------------------------------------------------------------------------------------
// ATrelkProjectile

void ATrelkProjectile::StaticRegisterNativesATrelkProjectile()
{
    // The name is what Bind later searches for when Z_Construct_UFunction_ATrelkProjectile_OnHit
    // builds the function, so the two strings must stay equal. The cast turns a member pointer of
    // this class into the engine's general type for natives, which is valid because the thunk is
    // only entered on objects of the class that registered it.
    FNativeFunctionRegistrar::RegisterFunction(ATrelkProjectile::StaticClass(), "OnHit",
                                               static_cast<Native>(&ATrelkProjectile::execOnHit));
}
// Defines the storage behind ATrelkProjectile::StaticClass and a static record that queues the
// class with its size and checksum. The checksum changes with the header text, which lets hot
// reload tell a changed class from an unchanged one.
IMPLEMENT_CLASS(ATrelkProjectile, DeclarationCrc(TrelkProjectileDeclaration))

// ---------------------------------------------------------------------------------------------------------------
// FWeaponFeatures

uint32 Get_Z_Construct_UScriptStruct_FWeaponFeatures_CRC()
{
    // A fixed value, where the class checksums are computed from header text. StaticStruct passes
    // it to the engine together with the size of the struct.
    return 0xFA5E4FD1u;
}

// Returns the single descriptor of FWeaponFeatures, built on the first call. The engine comes here
// through the deferred record below; the work itself is done by
// Z_Construct_UScriptStruct_FWeaponFeatures, which keeps a static pointer of its own, so both
// routes give the same object.
UScriptStruct* FWeaponFeatures::StaticStruct()
{
    static UScriptStruct* Singleton = nullptr;
    if (!Singleton)
    {
        // The struct belongs to the weapon class in the reflection tree, and the construction
        // function uses the same outer. The merely registered class is enough at this point,
        // because the construction asks for the complete class itself.
        UClass* Outer = ATrelkWeapon::StaticClass();
        const uint32 Crc = Get_Z_Construct_UScriptStruct_FWeaponFeatures_CRC();
        // The address of the construction function is passed, not its result, so the engine can
        // first decide whether a build is needed. Under hot reload it compares the size and the
        // checksum to see whether an existing struct can be used again.
        Singleton = GetStaticStruct(&Z_Construct_UScriptStruct_FWeaponFeatures, Outer, TEXT("WeaponFeatures"),
                                    sizeof(FWeaponFeatures), Crc);
    }
    return Singleton;
}
// Queues the address of StaticStruct and builds nothing yet: static objects are initialised before
// the engine's object system is ready to create reflection objects.
static FCompiledInDeferStruct Z_CompiledInDeferStruct_UScriptStruct_FWeaponFeatures(&FWeaponFeatures::StaticStruct,
                                                                                    TEXT("/Script/Trelk"));

// ---------------------------------------------------------------------------------------------------------------
// ATrelkWeapon

void ATrelkWeapon::StaticRegisterNativesATrelkWeapon()
{
    // Natives are entered while the class is being set up, before its functions are built. Each
    // name here has a counterpart among the Z_Construct_UFunction_ATrelkWeapon functions; a method
    // added to one list needs an entry in the other, and a thunk to go with it.
    FNativeFunctionRegistrar::RegisterFunction(ATrelkWeapon::StaticClass(), "Fire",
                                               static_cast<Native>(&ATrelkWeapon::execFire));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkWeapon::StaticClass(), "GetActualAmmo",
                                               static_cast<Native>(&ATrelkWeapon::execGetActualAmmo));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkWeapon::StaticClass(), "GetClip",
                                               static_cast<Native>(&ATrelkWeapon::execGetClip));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkWeapon::StaticClass(), "GetReloadTime",
                                               static_cast<Native>(&ATrelkWeapon::execGetReloadTime));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkWeapon::StaticClass(), "Instant_Fire",
                                               static_cast<Native>(&ATrelkWeapon::execInstant_Fire));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkWeapon::StaticClass(), "Reload",
                                               static_cast<Native>(&ATrelkWeapon::execReload));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkWeapon::StaticClass(), "StopFire",
                                               static_cast<Native>(&ATrelkWeapon::execStopFire));
    // The struct's operations under its name, for a struct built without operations of its own; the struct is
    // built with its own, so the engine keeps this object and never reads it.
    UScriptStruct::DeferCppStructOps(FName(TEXT("WeaponFeatures")),
                                     new (std::nothrow) UScriptStruct::TCppStructOps<FWeaponFeatures>());
}
// Each class is paired with the text of its own header. With the text of another class, an edit of
// this header would leave the checksum unchanged.
IMPLEMENT_CLASS(ATrelkWeapon, DeclarationCrc(TrelkWeaponDeclaration))

// ---------------------------------------------------------------------------------------------------------------
// ATrelkCharacter

void ATrelkCharacter::StaticRegisterNativesATrelkCharacter()
{
    // OnFireEvent is reflected further down but has no entry here: it has no thunk, because its
    // body comes from a blueprint and C++ only raises it.
    FNativeFunctionRegistrar::RegisterFunction(ATrelkCharacter::StaticClass(), "FireWeapon",
                                               static_cast<Native>(&ATrelkCharacter::execFireWeapon));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkCharacter::StaticClass(), "HealthPickup",
                                               static_cast<Native>(&ATrelkCharacter::execHealthPickup));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkCharacter::StaticClass(), "StartAiming",
                                               static_cast<Native>(&ATrelkCharacter::execStartAiming));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkCharacter::StaticClass(), "StartFiring",
                                               static_cast<Native>(&ATrelkCharacter::execStartFiring));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkCharacter::StaticClass(), "StartReloading",
                                               static_cast<Native>(&ATrelkCharacter::execStartReloading));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkCharacter::StaticClass(), "StartRunning",
                                               static_cast<Native>(&ATrelkCharacter::execStartRunning));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkCharacter::StaticClass(), "StopAiming",
                                               static_cast<Native>(&ATrelkCharacter::execStopAiming));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkCharacter::StaticClass(), "StopFiring",
                                               static_cast<Native>(&ATrelkCharacter::execStopFiring));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkCharacter::StaticClass(), "StopReloading",
                                               static_cast<Native>(&ATrelkCharacter::execStopReloading));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkCharacter::StaticClass(), "StopRunning",
                                               static_cast<Native>(&ATrelkCharacter::execStopRunning));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkCharacter::StaticClass(), "TakeDamage",
                                               static_cast<Native>(&ATrelkCharacter::execTakeDamage));
}
IMPLEMENT_CLASS(ATrelkCharacter, DeclarationCrc(TrelkCharacterDeclaration))

// ---------------------------------------------------------------------------------------------------------------
// ATrelkEnemy

void ATrelkEnemy::StaticRegisterNativesATrelkEnemy() {}
// The class has no reflected functions, yet the empty registration function above must exist,
// since IMPLEMENT_CLASS passes its address to the engine by a name formed from the class name.
IMPLEMENT_CLASS(ATrelkEnemy, DeclarationCrc(TrelkEnemyDeclaration))

// ---------------------------------------------------------------------------------------------------------------
// ATrelkMainCharacter

void ATrelkMainCharacter::StaticRegisterNativesATrelkMainCharacter()
{
    // These thunks serve calls by reflection. The key and axis bindings made in
    // SetupPlayerInputComponent hold C++ member pointers and reach the same methods without them.
    FNativeFunctionRegistrar::RegisterFunction(ATrelkMainCharacter::StaticClass(), "IsTargeting",
                                               static_cast<Native>(&ATrelkMainCharacter::execIsTargeting));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkMainCharacter::StaticClass(), "MoveForward",
                                               static_cast<Native>(&ATrelkMainCharacter::execMoveForward));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkMainCharacter::StaticClass(), "MoveRight",
                                               static_cast<Native>(&ATrelkMainCharacter::execMoveRight));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkMainCharacter::StaticClass(), "OnStartJump",
                                               static_cast<Native>(&ATrelkMainCharacter::execOnStartJump));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkMainCharacter::StaticClass(), "OnStopJump",
                                               static_cast<Native>(&ATrelkMainCharacter::execOnStopJump));
}
IMPLEMENT_CLASS(ATrelkMainCharacter, DeclarationCrc(TrelkMainCharacterDeclaration))

// ---------------------------------------------------------------------------------------------------------------
// ATrelkEnemyAI

void ATrelkEnemyAI::StaticRegisterNativesATrelkEnemyAI()
{
    // The queries among these functions return values and the rest act on the enemy; registration
    // makes no difference between them. How a result travels back is settled in the thunk and by
    // the ReturnValue property of the function.
    FNativeFunctionRegistrar::RegisterFunction(ATrelkEnemyAI::StaticClass(), "GetTarget",
                                               static_cast<Native>(&ATrelkEnemyAI::execGetTarget));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkEnemyAI::StaticClass(), "GetTargetLastKnownLocation",
                                               static_cast<Native>(&ATrelkEnemyAI::execGetTargetLastKnownLocation));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkEnemyAI::StaticClass(), "IsTargetInLineOfSight",
                                               static_cast<Native>(&ATrelkEnemyAI::execIsTargetInLineOfSight));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkEnemyAI::StaticClass(), "IsTargetInRange",
                                               static_cast<Native>(&ATrelkEnemyAI::execIsTargetInRange));
    // A dynamic delegate stores a function name and not an address, so a handler bound that way
    // has to be registered and reflected under exactly this name.
    FNativeFunctionRegistrar::RegisterFunction(ATrelkEnemyAI::StaticClass(), "OnAggroTriggerBeginOverlap",
                                               static_cast<Native>(&ATrelkEnemyAI::execOnAggroTriggerBeginOverlap));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkEnemyAI::StaticClass(), "OnAggroTriggerEndOverlap",
                                               static_cast<Native>(&ATrelkEnemyAI::execOnAggroTriggerEndOverlap));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkEnemyAI::StaticClass(), "Patrol",
                                               static_cast<Native>(&ATrelkEnemyAI::execPatrol));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkEnemyAI::StaticClass(), "PerseguirTarget",
                                               static_cast<Native>(&ATrelkEnemyAI::execPerseguirTarget));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkEnemyAI::StaticClass(), "RespondToUnawareHit",
                                               static_cast<Native>(&ATrelkEnemyAI::execRespondToUnawareHit));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkEnemyAI::StaticClass(), "ShootTarget",
                                               static_cast<Native>(&ATrelkEnemyAI::execShootTarget));
    FNativeFunctionRegistrar::RegisterFunction(ATrelkEnemyAI::StaticClass(), "StopAllActions",
                                               static_cast<Native>(&ATrelkEnemyAI::execStopAllActions));
}
IMPLEMENT_CLASS(ATrelkEnemyAI, DeclarationCrc(TrelkEnemyAIDeclaration))

// ---------------------------------------------------------------------------------------------------------------
// ATrelkGameMode

void ATrelkGameMode::StaticRegisterNativesATrelkGameMode() {}
IMPLEMENT_CLASS(ATrelkGameMode, DeclarationCrc(TrelkGameModeDeclaration))

// ---------------------------------------------------------------------------------------------------------------
// ATrelkHUD

void ATrelkHUD::StaticRegisterNativesATrelkHUD() {}
// The display overrides BeginPlay and DrawHUD as ordinary virtual functions. Neither is reflected
// by this class, which is why its registration function is empty.
IMPLEMENT_CLASS(ATrelkHUD, DeclarationCrc(TrelkHUDDeclaration))

// ---------------------------------------------------------------------------------------------------------------
// ATrelkPickup

void ATrelkPickup::StaticRegisterNativesATrelkPickup()
{
    // ATrelkProjectile registers an "OnHit" too. The tables belong to their classes, so the equal
    // names do not collide, and the two functions even take different parameters.
    FNativeFunctionRegistrar::RegisterFunction(ATrelkPickup::StaticClass(), "OnHit",
                                               static_cast<Native>(&ATrelkPickup::execOnHit));
}
IMPLEMENT_CLASS(ATrelkPickup, DeclarationCrc(TrelkPickupDeclaration))

// ================================================================================================================
// Names

FName Trelk_OnFireEvent = FName(TEXT("OnFireEvent"));

// ================================================================================================================
// Call thunks: each takes its function's arguments from the script frame in declaration order, calls the native
// and stores its result.

// ---------------------------------------------------------------------------------------------------------------
// ATrelkCharacter

void ATrelkCharacter::execFireWeapon(FFrame& Stack, RESULT_DECL)
{
    // P_FINISH steps the script code pointer past the marker that ends the argument list. It must
    // follow the last argument read and come before the call; when the thunk is entered without
    // bytecode the pointer is null and stays so.
    P_FINISH;
    this->FireWeapon();
}

void ATrelkCharacter::execHealthPickup(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    this->HealthPickup();
}

void ATrelkCharacter::execStartAiming(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    this->StartAiming();
}

void ATrelkCharacter::execStartFiring(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    this->StartFiring();
}

void ATrelkCharacter::execStartReloading(FFrame& Stack, RESULT_DECL)
{
    // Only the start of a reload is bound to a key by the main character; this thunk and the one
    // for StopReloading open both ends to scripts.
    P_FINISH;
    this->StartReloading();
}

void ATrelkCharacter::execStartRunning(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    this->StartRunning();
}

void ATrelkCharacter::execStopAiming(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    this->StopAiming();
}

void ATrelkCharacter::execStopFiring(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    this->StopFiring();
}

void ATrelkCharacter::execStopReloading(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    this->StopReloading();
}

void ATrelkCharacter::execStopRunning(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    this->StopRunning();
}

void ATrelkCharacter::execTakeDamage(FFrame& Stack, RESULT_DECL)
{
    // The reads must keep the order Damage, Hit, DamageCauser. Nothing in the stack names the
    // arguments, so two swapped lines would read one argument as the type of another.
    P_GET_PROPERTY(UFloatProperty, Z_Param_Damage);
    // The reference form binds to the caller's own FHitResult where the caller supplies a
    // variable, and to a temporary otherwise, so a large struct need not be copied for the call.
    P_GET_STRUCT_REF(FHitResult, Z_Param_Out_Hit);
    P_GET_OBJECT(AActor, Z_Param_DamageCauser);
    P_FINISH;
    // This is the class's own TakeDamage with three arguments, not the one of AActor, which takes
    // four.
    this->TakeDamage(Z_Param_Damage, Z_Param_Out_Hit, Z_Param_DamageCauser);
}

// Raises the blueprint event "OnFireEvent" through the character's event dispatch.
void ATrelkCharacter::OnFireEvent()
{
    // The function is looked up by name on the object's actual class, so a blueprint subclass that
    // implements the event gets its version called. FindFunctionChecked asserts when the name is
    // not found, which ties this call to the function map entry made in
    // Z_Construct_UClass_ATrelkCharacter. The event has no parameters, hence the null record.
    ProcessEvent(FindFunctionChecked(Trelk_OnFireEvent), nullptr);
}

// ---------------------------------------------------------------------------------------------------------------
// ATrelkMainCharacter

void ATrelkMainCharacter::execIsTargeting(FFrame& Stack, RESULT_DECL)
{
    // The result is written through an untyped pointer, so the cast in the next statement must
    // name the method's exact return type. It has to agree with the BoolProperty "ReturnValue"
    // that the reflected function declares.
    P_FINISH;
    *static_cast<bool*>(RESULT_PARAM) = this->IsTargeting();
}

void ATrelkMainCharacter::execMoveForward(FFrame& Stack, RESULT_DECL)
{
    // The variable starts at the property type's default and is then filled from the stack. A
    // Value of 0 coming from a script has the same effect as an idle axis: MoveForward returns
    // without adding movement.
    P_GET_PROPERTY(UFloatProperty, Z_Param_Value);
    P_FINISH;
    this->MoveForward(Z_Param_Value);
}

void ATrelkMainCharacter::execMoveRight(FFrame& Stack, RESULT_DECL)
{
    // The argument is read exactly as for MoveForward. The two methods differ only in the axis of
    // the control rotation they move along and in the levelling of the pitch.
    P_GET_PROPERTY(UFloatProperty, Z_Param_Value);
    P_FINISH;
    this->MoveRight(Z_Param_Value);
}

void ATrelkMainCharacter::execOnStartJump(FFrame& Stack, RESULT_DECL)
{
    // A scripted call spends stamina just as a key press does, because the cost is charged inside
    // OnStartJump and not in the input binding.
    P_FINISH;
    this->OnStartJump();
}

void ATrelkMainCharacter::execOnStopJump(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    this->OnStopJump();
}

// ---------------------------------------------------------------------------------------------------------------
// ATrelkWeapon

void ATrelkWeapon::execFire(FFrame& Stack, RESULT_DECL)
{
    // A script bool is read into a 32-bit variable first and then reduced to a C++ bool, so that
    // any non-zero value counts as true. Reading it as a plain property would not make that
    // conversion.
    P_GET_UBOOL(Z_Param_Aimming);
    P_FINISH;
    this->Fire(Z_Param_Aimming);
}

void ATrelkWeapon::execGetActualAmmo(FFrame& Stack, RESULT_DECL)
{
    // With no arguments to read, P_FINISH stands alone. The result is stored as int32, matching
    // the IntProperty "ReturnValue" of the reflected function.
    P_FINISH;
    *static_cast<int32*>(RESULT_PARAM) = this->GetActualAmmo();
}

void ATrelkWeapon::execGetClip(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    *static_cast<int32*>(RESULT_PARAM) = this->GetClip();
}

void ATrelkWeapon::execGetReloadTime(FFrame& Stack, RESULT_DECL)
{
    // The only float result among the weapon's thunks; a cast to int32 here would leave the caller
    // with the bits of a wrongly converted number.
    P_FINISH;
    *static_cast<float*>(RESULT_PARAM) = this->GetReloadTime();
}

void ATrelkWeapon::execInstant_Fire(FFrame& Stack, RESULT_DECL)
{
    // Same parameter list as Fire, but with a record type and a bool determiner of its own, so
    // either function can change its parameters without touching the other.
    P_GET_UBOOL(Z_Param_Aimming);
    P_FINISH;
    this->Instant_Fire(Z_Param_Aimming);
}

void ATrelkWeapon::execReload(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    this->Reload();
}

void ATrelkWeapon::execStopFire(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    this->StopFire();
}

// ---------------------------------------------------------------------------------------------------------------
// ATrelkPickup and ATrelkProjectile

void ATrelkPickup::execOnHit(FFrame& Stack, RESULT_DECL)
{
    // Five arguments in declaration order. Z_Construct_UFunction_ATrelkPickup_OnHit adds the
    // matching properties in the opposite order, from SweepResult back to OtherActor.
    P_GET_OBJECT(AActor, Z_Param_OtherActor);
    P_GET_OBJECT(UPrimitiveComponent, Z_Param_OtherComp);
    P_GET_PROPERTY(UIntProperty, Z_Param_OtherBodyIndex);
    P_GET_UBOOL(Z_Param_bFromSweep);
    // The sweep result is bound by reference while the arguments before it are copied into locals.
    // OnHit must not keep a pointer to it beyond the call, since it may refer to a temporary in
    // this thunk.
    P_GET_STRUCT_REF(FHitResult, Z_Param_Out_SweepResult);
    P_FINISH;
    this->OnHit(Z_Param_OtherActor, Z_Param_OtherComp, Z_Param_OtherBodyIndex, Z_Param_bFromSweep,
                Z_Param_Out_SweepResult);
}

void ATrelkProjectile::execOnHit(FFrame& Stack, RESULT_DECL)
{
    P_GET_OBJECT(AActor, Z_Param_OtherActor);
    P_GET_OBJECT(UPrimitiveComponent, Z_Param_OtherComp);
    // The impulse is taken by value, so OnHit works with a copy, unlike the hit result after it,
    // which is bound by reference.
    P_GET_STRUCT(FVector, Z_Param_NormalImpulse);
    P_GET_STRUCT_REF(FHitResult, Z_Param_Out_Hit);
    P_FINISH;
    this->OnHit(Z_Param_OtherActor, Z_Param_OtherComp, Z_Param_NormalImpulse, Z_Param_Out_Hit);
}

// ---------------------------------------------------------------------------------------------------------------
// ATrelkEnemyAI

void ATrelkEnemyAI::execGetTarget(FFrame& Stack, RESULT_DECL)
{
    // The pointer is stored as AActor*, the class named by the object property "ReturnValue", and
    // not as a more derived type.
    P_FINISH;
    *static_cast<AActor**>(RESULT_PARAM) = this->GetTarget();
}

void ATrelkEnemyAI::execGetTargetLastKnownLocation(FFrame& Stack, RESULT_DECL)
{
    // The whole vector is assigned into the caller's result storage, so that storage must already
    // be large enough for an FVector; the struct property "ReturnValue" is what tells the engine
    // its size.
    P_FINISH;
    *static_cast<FVector*>(RESULT_PARAM) = this->GetTargetLastKnownLocation();
}

void ATrelkEnemyAI::execIsTargetInLineOfSight(FFrame& Stack, RESULT_DECL)
{
    // The local named Z_Param_Target is the argument of the call. The class also has a reflected
    // bool called bIsTargetInLineOfSight, which this thunk does not touch.
    P_GET_OBJECT(AActor, Z_Param_Target);
    P_FINISH;
    *static_cast<bool*>(RESULT_PARAM) = this->IsTargetInLineOfSight(Z_Param_Target);
}

void ATrelkEnemyAI::execIsTargetInRange(FFrame& Stack, RESULT_DECL)
{
    P_GET_OBJECT(AActor, Z_Param_Target);
    // The radius follows the target on the stack, as it does in execPerseguirTarget. Both thunks
    // keep the order of target first and distance second.
    P_GET_PROPERTY(UFloatProperty, Z_Param_AcceptanceRadius);
    P_FINISH;
    *static_cast<bool*>(RESULT_PARAM) = this->IsTargetInRange(Z_Param_Target, Z_Param_AcceptanceRadius);
}

void ATrelkEnemyAI::execOnAggroTriggerBeginOverlap(FFrame& Stack, RESULT_DECL)
{
    // The argument list is the same as the pickup's OnHit: actor, component, body index, sweep
    // flag, sweep result. The reflected function must describe the same five, or a call by name
    // would fill the wrong locals.
    P_GET_OBJECT(AActor, Z_Param_OtherActor);
    P_GET_OBJECT(UPrimitiveComponent, Z_Param_OtherComp);
    P_GET_PROPERTY(UIntProperty, Z_Param_OtherBodyIndex);
    P_GET_UBOOL(Z_Param_bFromSweep);
    P_GET_STRUCT_REF(FHitResult, Z_Param_Out_SweepResult);
    P_FINISH;
    this->OnAggroTriggerBeginOverlap(Z_Param_OtherActor, Z_Param_OtherComp, Z_Param_OtherBodyIndex, Z_Param_bFromSweep,
                                     Z_Param_Out_SweepResult);
}

void ATrelkEnemyAI::execOnAggroTriggerEndOverlap(FFrame& Stack, RESULT_DECL)
{
    // The end of an overlap carries no sweep data, so this list stops after the body index.
    P_GET_OBJECT(AActor, Z_Param_OtherActor);
    P_GET_OBJECT(UPrimitiveComponent, Z_Param_OtherComp);
    P_GET_PROPERTY(UIntProperty, Z_Param_OtherBodyIndex);
    P_FINISH;
    this->OnAggroTriggerEndOverlap(Z_Param_OtherActor, Z_Param_OtherComp, Z_Param_OtherBodyIndex);
}

void ATrelkEnemyAI::execPatrol(FFrame& Stack, RESULT_DECL)
{
    // The array is bound by reference where the caller has one, so the elements are not copied.
    // The element type must agree with the inner property that
    // Z_Construct_UFunction_ATrelkEnemyAI_Patrol builds.
    P_GET_TARRAY_REF(ATargetPoint*, Z_Param_Out_PatrolPoints);
    P_FINISH;
    this->Patrol(Z_Param_Out_PatrolPoints);
}

void ATrelkEnemyAI::execPerseguirTarget(FFrame& Stack, RESULT_DECL)
{
    // The target is typed as ATrelkCharacter here and as AActor in the range and sight queries.
    // The macro does not check the class at run time; it relies on the caller having matched the
    // declared parameter type.
    P_GET_OBJECT(ATrelkCharacter, Z_Param_Target);
    P_GET_PROPERTY(UFloatProperty, Z_Param_AcceptanceRadius);
    P_FINISH;
    *static_cast<bool*>(RESULT_PARAM) = this->PerseguirTarget(Z_Param_Target, Z_Param_AcceptanceRadius);
}

void ATrelkEnemyAI::execRespondToUnawareHit(FFrame& Stack, RESULT_DECL)
{
    // The hit comes first and the causer second, with no damage amount, so the list is that of
    // ATrelkCharacter's TakeDamage without its first argument.
    P_GET_STRUCT_REF(FHitResult, Z_Param_Out_Hit);
    P_GET_OBJECT(AActor, Z_Param_DamageCauser);
    P_FINISH;
    this->RespondToUnawareHit(Z_Param_Out_Hit, Z_Param_DamageCauser);
}

void ATrelkEnemyAI::execShootTarget(FFrame& Stack, RESULT_DECL)
{
    // The bool that ShootTarget returns goes back to the caller through the result pointer, so a
    // script can branch on it.
    P_GET_OBJECT(ATrelkCharacter, Z_Param_Target);
    P_FINISH;
    *static_cast<bool*>(RESULT_PARAM) = this->ShootTarget(Z_Param_Target);
}

void ATrelkEnemyAI::execStopAllActions(FFrame& Stack, RESULT_DECL)
{
    P_FINISH;
    this->StopAllActions();
}

// ================================================================================================================
// Reflection constructions. Each caches its result before it builds members and asks for its outer first, so
// they may be entered in any order and build each object once.

UPackage* Z_Construct_UPackage_Trelk()
{
    // The pointer is kept for the life of the program. All nine class constructions ask for the
    // package, but the lookup by name runs once.
    static UPackage* ReturnPackage = nullptr;
    if (!ReturnPackage)
    {
        // The package is looked up, not created: it exists because the registration of the
        // module's classes has already made it. A null outer restricts the search to top-level
        // objects, and CastChecked stops the program if nothing is found.
        ReturnPackage = CastChecked<UPackage>(StaticFindObjectFast(
            UPackage::StaticClass(), nullptr, FName(TEXT("/Script/Trelk")), false, false, RF_NoFlags));
        ReturnPackage->SetPackageFlags(0x00000010);
        ReturnPackage->SetGuid(FGuid(0x7A2B4F8D, 0xE8420350, 0x00000000, 0x00000000));
    }
    return ReturnPackage;
}

// The classes without reflection data, for the reference properties and parameters that name them.
UClass* Z_Construct_UClass_ATrelkCharacter_NoRegister()
{
    // Handing out the class without constructing it keeps references cheap and free of cycles.
    // ATrelkCharacter's property WeaponSpawn, for instance, can name ATrelkWeapon without starting
    // the construction of that class in the middle of its own.
    return ATrelkCharacter::StaticClass();
}
UClass* Z_Construct_UClass_ATrelkEnemy_NoRegister()
{
    // Used by ControlledCharacter of ATrelkEnemyAI. The construction of ATrelkEnemy is left to its
    // own deferred entry.
    return ATrelkEnemy::StaticClass();
}
UClass* Z_Construct_UClass_ATrelkEnemyAI_NoRegister()
{
    return ATrelkEnemyAI::StaticClass();
}
UClass* Z_Construct_UClass_ATrelkGameMode_NoRegister()
{
    return ATrelkGameMode::StaticClass();
}
UClass* Z_Construct_UClass_ATrelkHUD_NoRegister()
{
    return ATrelkHUD::StaticClass();
}
UClass* Z_Construct_UClass_ATrelkMainCharacter_NoRegister()
{
    return ATrelkMainCharacter::StaticClass();
}
UClass* Z_Construct_UClass_ATrelkPickup_NoRegister()
{
    return ATrelkPickup::StaticClass();
}
UClass* Z_Construct_UClass_ATrelkProjectile_NoRegister()
{
    // ATrelkWeapon names this class in its ProjectileClass property, and only the class object is
    // needed to do so, not its functions or properties.
    return ATrelkProjectile::StaticClass();
}
UClass* Z_Construct_UClass_ATrelkWeapon_NoRegister()
{
    return ATrelkWeapon::StaticClass();
}

namespace
{
// A determiner finds the byte and the bit of one native bool of its owner type (a class or a parameter record):
// it sets the bool in a zeroed scratch block of the owner's size and sees which byte changed. The bool is set by
// constructing a bool at the member's position, so no object of the owner type is needed in the scratch block.
#define TRELK_BOOL_DETERMINER(DeterminerName, OwnerType, Member)                                                       \
    struct DeterminerName final : FDetermineBitMaskBase                                                                \
    {                                                                                                                  \
        DeterminerName() { DetermineBitfieldOffsetAndMask(*this, sizeof(OwnerType)); }                                 \
        void SetBit(void* Obj, bool Value) override                                                                    \
        {                                                                                                              \
            ::new (static_cast<uint8*>(Obj) + STRUCT_OFFSET(OwnerType, Member)) bool(Value);                           \
        }                                                                                                              \
    };

// Each determiner is created as a local object in the construction that needs it; creating it runs
// the search, and BoolProperty takes it in place of an offset. The search starts from the derived
// constructor because SetBit is virtual: during the base constructor the override would not yet be
// in effect. A bool at offset 5 of its owner, for example, shows up as a change in byte 5 of the
// scratch block.
TRELK_BOOL_DETERMINER(DetermineBitMask_ATrelkCharacter_bIsAiming, ATrelkCharacter, bIsAiming)
TRELK_BOOL_DETERMINER(DetermineBitMask_ATrelkCharacter_bIsDead, ATrelkCharacter, bIsDead)
TRELK_BOOL_DETERMINER(DetermineBitMask_ATrelkCharacter_bIsFiring, ATrelkCharacter, bIsFiring)
TRELK_BOOL_DETERMINER(DetermineBitMask_ATrelkCharacter_bIsReloading, ATrelkCharacter, bIsReloading)
TRELK_BOOL_DETERMINER(DetermineBitMask_ATrelkCharacter_bIsRunning, ATrelkCharacter, bIsRunning)
TRELK_BOOL_DETERMINER(DetermineBitMask_ATrelkEnemyAI_bIsTargetInLineOfSight, ATrelkEnemyAI, bIsTargetInLineOfSight)
TRELK_BOOL_DETERMINER(DetermineBitMask_ATrelkEnemyAI_bIsTargetInRange, ATrelkEnemyAI, bIsTargetInRange)
TRELK_BOOL_DETERMINER(DetermineBitMask_ATrelkEnemy_bIsPatrolling, ATrelkEnemy, bIsPatrolling)
TRELK_BOOL_DETERMINER(DetermineBitMask_TrelkEnemyAI_eventIsTargetInLineOfSight_Parms_ReturnValue,
                      TrelkEnemyAI_eventIsTargetInLineOfSight_Parms, ReturnValue)
TRELK_BOOL_DETERMINER(DetermineBitMask_TrelkEnemyAI_eventIsTargetInRange_Parms_ReturnValue,
                      TrelkEnemyAI_eventIsTargetInRange_Parms, ReturnValue)
TRELK_BOOL_DETERMINER(DetermineBitMask_TrelkEnemyAI_eventOnAggroTriggerBeginOverlap_Parms_bFromSweep,
                      TrelkEnemyAI_eventOnAggroTriggerBeginOverlap_Parms, bFromSweep)
TRELK_BOOL_DETERMINER(DetermineBitMask_TrelkEnemyAI_eventPerseguirTarget_Parms_ReturnValue,
                      TrelkEnemyAI_eventPerseguirTarget_Parms, ReturnValue)
TRELK_BOOL_DETERMINER(DetermineBitMask_TrelkEnemyAI_eventShootTarget_Parms_ReturnValue,
                      TrelkEnemyAI_eventShootTarget_Parms, ReturnValue)
TRELK_BOOL_DETERMINER(DetermineBitMask_TrelkMainCharacter_eventIsTargeting_Parms_ReturnValue,
                      TrelkMainCharacter_eventIsTargeting_Parms, ReturnValue)
TRELK_BOOL_DETERMINER(DetermineBitMask_TrelkPickup_eventOnHit_Parms_bFromSweep, TrelkPickup_eventOnHit_Parms,
                      bFromSweep)
TRELK_BOOL_DETERMINER(DetermineBitMask_TrelkWeapon_eventFire_Parms_Aimming, TrelkWeapon_eventFire_Parms, Aimming)
TRELK_BOOL_DETERMINER(DetermineBitMask_TrelkWeapon_eventInstant_Fire_Parms_Aimming, TrelkWeapon_eventInstant_Fire_Parms,
                      Aimming)

#undef TRELK_BOOL_DETERMINER

// A reflected function with no parameters and no result: its record is empty.
UFunction* ConstructFunctionWithoutParameters(UObject* Outer, const TCHAR* Name, uint32 FunctionFlags)
{
    UFunction* Function = ReflectionBuilder::Function(Outer, Name, FunctionFlags, 0);
    // Bind searches the native table of the outer class for the function's name. For a native
    // function it finds the thunk that the StaticRegisterNatives function entered, so the class
    // must have been registered before this point.
    Function->Bind();
    Function->StaticLink();
    return Function;
}
} // namespace

// ---------------------------------------------------------------------------------------------------------------
// ATrelkProjectile

UFunction* Z_Construct_UFunction_ATrelkProjectile_OnHit()
{
    // The class must be asked for before the static pointer is tested. If the class is not built
    // yet, this call builds it, and its LinkChild line enters this function again; that inner call
    // finds the class pointer already set, builds the function and returns. Back here
    // ReturnFunction is no longer null, so nothing is built twice. With the test first, both calls
    // would build a function.
    UObject* Outer = Z_Construct_UClass_ATrelkProjectile();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkProjectile_eventOnHit_Parms;
        // The size and the offsets below come from one C++ record, so the reflected layout follows
        // the record whenever its fields change. A caller by name lays out its arguments in this
        // same record.
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("OnHit"), 0x00C20400, sizeof(FParms));
        // Parameters are added from last to first, while the thunk reads OtherActor, OtherComp,
        // NormalImpulse, Hit. Unreal puts each new property at the head of its owner's list, so
        // the finished list is in declaration order. A call without bytecode walks that list to
        // feed the thunk, which is why the order matters.
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("Hit"), STRUCT_OFFSET(FParms, Hit), 0x0000000008000182,
                                          &Z_Construct_UScriptStruct_FHitResult);
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("NormalImpulse"), STRUCT_OFFSET(FParms, NormalImpulse),
                                          0x0000000000000080, &Z_Construct_UScriptStruct_FVector);
        // The component's class is named through its NoRegister function, so describing this
        // parameter does not set off the construction of an engine class.
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherComp"), STRUCT_OFFSET(FParms, OtherComp),
                                          0x0000000000080080, &Z_Construct_UClass_UPrimitiveComponent_NoRegister);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherActor"), STRUCT_OFFSET(FParms, OtherActor),
                                          0x0000000000000080, &Z_Construct_UClass_AActor_NoRegister);
        ReturnFunction->Bind();
        // Linking works out the number and size of the parameters and the place of a return value
        // from the property list. It therefore has to come after the last property; one added
        // later would not be counted.
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

// Builds the class once and returns it from then on. The superclass and the package come first,
// then the functions, the properties, the function map and finally the link. The same sequence
// serves the other class constructions, with steps left out where a class has no functions or no
// properties.
UClass* Z_Construct_UClass_ATrelkProjectile()
{
    static UClass* OuterClass = nullptr;
    if (!OuterClass)
    {
        // The superclass has to be complete before this class is linked, because linking continues
        // the superclass's chain of properties. OuterClass is still null during this call and is
        // set only after it returns.
        Z_Construct_UClass_AActor();
        Z_Construct_UPackage_Trelk();
        // Setting the static pointer before any member is built is what ends the recursion: the
        // function constructions below call back into this function and get the half-built class
        // as their outer.
        OuterClass = ATrelkProjectile::StaticClass();
        // A second guard beside the static pointer: a class object that is already marked as
        // constructed is returned as it is, so its functions and properties are not added again.
        if (!(OuterClass->ClassFlags & CLASS_Constructed))
        {
            // A class made by StaticClass may still be waiting on the engine's list of pending
            // registrations. This completes the registration now, so that the class has its name,
            // outer and class pointer before members are attached to it.
            UObjectForceRegistration(OuterClass);
            OuterClass->ClassFlags |= 0x20900080;

            // The argument is evaluated first, so the function is fully built, bound and linked
            // before it joins the list of the class's children.
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkProjectile_OnHit());

            // The offset is that of the C++ member, so the engine reads and writes the very field
            // the class uses; nothing is stored separately. A renamed member must be changed here
            // as well, in the text and in the offset.
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("ProjectileMovement"),
                                              STRUCT_OFFSET(ATrelkProjectile, ProjectileMovement), 0x00000000000A001D,
                                              &Z_Construct_UClass_UProjectileMovementComponent_NoRegister);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("CollisionComp"),
                                              STRUCT_OFFSET(ATrelkProjectile, CollisionComp), 0x00000000000B0009,
                                              &Z_Construct_UClass_USphereComponent_NoRegister);

            // LinkChild only puts a function in the list of children; the map is what a search by
            // name uses. The construction is called a second time just to get the cached pointer.
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkProjectile_OnHit());
            // Comes after the last property and function, since it computes the property chains
            // from what has been added so far.
            OuterClass->StaticLink();
        }
    }
    // An object has no class pointer until its registration is done, so this catches a class that
    // is about to be handed out unregistered.
    check(OuterClass->GetClass());
    return OuterClass;
}
// Queues the construction for the time when the engine processes new classes. The entries need no
// particular order among themselves, as every construction first asks for its superclass, package
// and outer.
static FCompiledInDefer Z_CompiledInDefer_UClass_ATrelkProjectile(&Z_Construct_UClass_ATrelkProjectile,
                                                                  TEXT("ATrelkProjectile"));

// ---------------------------------------------------------------------------------------------------------------
// ATrelkWeapon, FWeaponFeatures and EWeaponProjectile

UFunction* Z_Construct_UFunction_ATrelkWeapon_Fire()
{
    // As with the projectile, the outer class is requested ahead of the test, because building
    // ATrelkWeapon builds this function on the way.
    UObject* Outer = Z_Construct_UClass_ATrelkWeapon();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction =
            ReflectionBuilder::Function(Outer, TEXT("Fire"), 0x00020401, sizeof(TrelkWeapon_eventFire_Parms));
        // The local is made just before it is used: its constructor finds the byte and the mask of
        // the field in the parameter record. It can go away at the end of the block, since only
        // the values found are needed.
        DetermineBitMask_TrelkWeapon_eventFire_Parms_Aimming Aimming;
        ReflectionBuilder::BoolProperty(ReturnFunction, TEXT("Aimming"), Aimming, 0x0000000000000080);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkWeapon_GetActualAmmo()
{
    UObject* Outer = Z_Construct_UClass_ATrelkWeapon();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkWeapon_eventGetActualAmmo_Parms;
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("GetActualAmmo"), 0x00020401, sizeof(FParms));
        // A result is described like a parameter, as a property named "ReturnValue" in the record.
        // Its flag value differs from that of plain arguments; the GetClip and GetReloadTime
        // results carry the same one.
        ReflectionBuilder::IntProperty(ReturnFunction, TEXT("ReturnValue"), STRUCT_OFFSET(FParms, ReturnValue),
                                       0x0000000000000580);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkWeapon_GetClip()
{
    UObject* Outer = Z_Construct_UClass_ATrelkWeapon();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkWeapon_eventGetClip_Parms;
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("GetClip"), 0x00020401, sizeof(FParms));
        // The type of the property has to match the int32 that execGetClip writes. The head-up
        // display calls GetClip directly in C++ and does not depend on this description.
        ReflectionBuilder::IntProperty(ReturnFunction, TEXT("ReturnValue"), STRUCT_OFFSET(FParms, ReturnValue),
                                       0x0000000000000580);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkWeapon_GetReloadTime()
{
    UObject* Outer = Z_Construct_UClass_ATrelkWeapon();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkWeapon_eventGetReloadTime_Parms;
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("GetReloadTime"), 0x00020401, sizeof(FParms));
        // A float property, in line with the cast in execGetReloadTime. Described as an integer,
        // the same four bytes would be read as a quite different number.
        ReflectionBuilder::FloatProperty(ReturnFunction, TEXT("ReturnValue"), STRUCT_OFFSET(FParms, ReturnValue),
                                         0x0000000000000580);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkWeapon_Instant_Fire()
{
    UObject* Outer = Z_Construct_UClass_ATrelkWeapon();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("Instant_Fire"), 0x00020401,
                                                     sizeof(TrelkWeapon_eventInstant_Fire_Parms));
        // Fire and Instant_Fire have separate record types, so each needs its own determiner even
        // though both fields are called Aimming.
        DetermineBitMask_TrelkWeapon_eventInstant_Fire_Parms_Aimming Aimming;
        ReflectionBuilder::BoolProperty(ReturnFunction, TEXT("Aimming"), Aimming, 0x0000000000000080);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkWeapon_Reload()
{
    UObject* Outer = Z_Construct_UClass_ATrelkWeapon();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        // The helper creates, binds and links the function, so only the caching is left to do
        // here. The pointer is assigned after the helper returns.
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("Reload"), 0x00020401);
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkWeapon_StopFire()
{
    UObject* Outer = Z_Construct_UClass_ATrelkWeapon();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("StopFire"), 0x00020401);
    }
    return ReturnFunction;
}

// Builds the description of FWeaponFeatures, or returns the one built before. A null result means
// that the allocation failed; the static pointer then stays null, so a later call tries again.
UScriptStruct* Z_Construct_UScriptStruct_FWeaponFeatures()
{
    // This call can construct the weapon class, whose LinkChild line enters this function again
    // and builds the struct. The test below has to come after it to notice that.
    UClass* Outer = Z_Construct_UClass_ATrelkWeapon();
    static UScriptStruct* ReturnStruct = nullptr;
    if (!ReturnStruct)
    {
        // Only memory and an object name are obtained here; the C++ constructor runs separately
        // below. RF_Transient keeps the object out of saved packages, as it is built anew in each
        // run.
        UObject* Memory = StaticAllocateObject(UScriptStruct::StaticClass(), Outer, FName(TEXT("WeaponFeatures")),
                                               RF_Public | RF_Transient | RF_Native, false, nullptr);
        if (!Memory)
        {
            return nullptr;
        }
        {
            // The operations object lets the engine construct, copy and destroy an FWeaponFeatures
            // in raw memory by way of the C++ type. It is created after the test for null, so an
            // early return leaves nothing behind, and the struct holds on to it from then on.
            UScriptStruct::ICppStructOps* Ops = new UScriptStruct::TCppStructOps<FWeaponFeatures>();
            // The inner braces end the life of the initializer before any property is added: its
            // destructor finishes the construction of the object. The constructor below receives
            // it by reference, so it must be declared first.
            FObjectInitializer Initializer;
            // Constructs in place in the memory just allocated. The null says that there is no
            // parent struct, and the two zeros leave size and alignment to be taken from the
            // operations object, so they follow the C++ type.
            ReturnStruct = ::new (Memory) UScriptStruct(Initializer, nullptr, Ops, EStructFlags(0x00000001), 0, 0);
        }
        // The offsets count from the start of FWeaponFeatures, not of the weapon. ATrelkWeapon
        // adds the place of its WeaponConfig member when a value is reached through that property.
        ReflectionBuilder::IntProperty(ReturnStruct, TEXT("ActualClip"), STRUCT_OFFSET(FWeaponFeatures, ActualClip),
                                       0x0000000000010001);
        ReflectionBuilder::IntProperty(ReturnStruct, TEXT("MaxClip"), STRUCT_OFFSET(FWeaponFeatures, MaxClip),
                                       0x0000000000010001);
        ReflectionBuilder::IntProperty(ReturnStruct, TEXT("ActualAmmo"), STRUCT_OFFSET(FWeaponFeatures, ActualAmmo),
                                       0x0000000000010001);
        ReflectionBuilder::IntProperty(ReturnStruct, TEXT("MaxAmmo"), STRUCT_OFFSET(FWeaponFeatures, MaxAmmo),
                                       0x0000000000010001);
        // From here on the fields are floats and the ones above are integers. A field whose C++
        // type changes needs the other builder call as well, since the offset alone does not carry
        // the type.
        ReflectionBuilder::FloatProperty(ReturnStruct, TEXT("TimeReload"), STRUCT_OFFSET(FWeaponFeatures, TimeReload),
                                         0x0000000000010001);
        ReflectionBuilder::FloatProperty(ReturnStruct, TEXT("WeaponSpread"),
                                         STRUCT_OFFSET(FWeaponFeatures, WeaponSpread), 0x0000000000010001);
        ReflectionBuilder::FloatProperty(ReturnStruct, TEXT("Range"), STRUCT_OFFSET(FWeaponFeatures, Range),
                                         0x0000000000010001);
        ReflectionBuilder::FloatProperty(ReturnStruct, TEXT("Cadencia"), STRUCT_OFFSET(FWeaponFeatures, Cadencia),
                                         0x0000000000010001);
        // Links the struct once all its fields are in place. A struct has no Bind step, because
        // there is no native function to look up.
        ReturnStruct->StaticLink(false);
    }
    return ReturnStruct;
}

// Builds the enumeration with the same pattern as the struct: outer class first, then the test,
// then allocation and construction in place. It needs no operations object, as an enumeration is
// described by its names alone.
UEnum* Z_Construct_UEnum_ATrelkWeapon_EWeaponProjectile()
{
    UClass* Outer = Z_Construct_UClass_ATrelkWeapon();
    static UEnum* ReturnEnum = nullptr;
    if (!ReturnEnum)
    {
        UObject* Memory = StaticAllocateObject(UEnum::StaticClass(), Outer, FName(TEXT("EWeaponProjectile")),
                                               RF_Public | RF_Transient | RF_Native, false, nullptr);
        if (!Memory)
        {
            return nullptr;
        }
        {
            FObjectInitializer Initializer;
            // The object starts without entries; they are set below, after the initializer has
            // gone out of scope and the construction is finished.
            ReturnEnum = ::new (Memory) UEnum(Initializer);
        }
        // The position in the array is the value of the entry: EBullet is 0 and the maximum entry
        // is 1. A new projectile type goes before the maximum, in the same place as in the C++
        // enumeration, or stored values would change their meaning.
        TArray<FName> EnumNames;
        EnumNames.Add(FName(TEXT("EWeaponProjectile::EBullet")));
        EnumNames.Add(FName(TEXT("EWeaponProjectile::EWeaponProjectile_MAX")));
        // In the namespaced form each entry carries the enumeration's name in front, which is why
        // the strings above are written as EWeaponProjectile::EBullet and not as EBullet.
        ReturnEnum->SetEnums(EnumNames, UEnum::ECppForm::Namespaced);
    }
    return ReturnEnum;
}

// Builds the weapon class with the types that live inside it. The enumeration, the struct and the
// functions all take this class as their outer and call back here, which works because the static
// pointer is set before the first of them is requested.
UClass* Z_Construct_UClass_ATrelkWeapon()
{
    static UClass* OuterClass = nullptr;
    if (!OuterClass)
    {
        Z_Construct_UClass_AActor();
        Z_Construct_UPackage_Trelk();
        OuterClass = ATrelkWeapon::StaticClass();
        if (!(OuterClass->ClassFlags & CLASS_Constructed))
        {
            UObjectForceRegistration(OuterClass);
            OuterClass->ClassFlags |= 0x20900080;

            // The nested types are linked ahead of the functions and properties. The calls also
            // fill their static pointers, so the ProjectileType and WeaponConfig properties below
            // find them already built.
            OuterClass->LinkChild(Z_Construct_UEnum_ATrelkWeapon_EWeaponProjectile());
            OuterClass->LinkChild(Z_Construct_UScriptStruct_FWeaponFeatures());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkWeapon_Fire());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkWeapon_GetActualAmmo());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkWeapon_GetClip());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkWeapon_GetReloadTime());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkWeapon_Instant_Fire());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkWeapon_Reload());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkWeapon_StopFire());

            ReflectionBuilder::StructProperty(OuterClass, TEXT("MuzzleOffset"),
                                              STRUCT_OFFSET(ATrelkWeapon, MuzzleOffset), 0x0000000000000005,
                                              &Z_Construct_UScriptStruct_FVector);
            // The value of this property is itself a class; the last argument limits the choice to
            // ATrelkProjectile and classes derived from it.
            ReflectionBuilder::ClassProperty(OuterClass, TEXT("ProjectileClass"),
                                             STRUCT_OFFSET(ATrelkWeapon, ProjectileClass), 0x0000000000010001,
                                             &Z_Construct_UClass_ATrelkProjectile_NoRegister);
            // The sound is referred to by its engine class alone. The module never constructs
            // USoundCue; the engine's own registration does that.
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("FireSound"), STRUCT_OFFSET(ATrelkWeapon, FireSound),
                                              0x0000000000010001, &Z_Construct_UClass_USoundCue_NoRegister);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("FireAC"), STRUCT_OFFSET(ATrelkWeapon, FireAC),
                                              0x0000000000082008, &Z_Construct_UClass_UAudioComponent_NoRegister);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("MuzzlePSC"), STRUCT_OFFSET(ATrelkWeapon, MuzzlePSC),
                                              0x0000000000082008,
                                              &Z_Construct_UClass_UParticleSystemComponent_NoRegister);
            // A name needs no further type information, so this builder call has no construction
            // function at its end, unlike the object properties around it.
            ReflectionBuilder::NameProperty(OuterClass, TEXT("MuzzleAttachPoint"),
                                            STRUCT_OFFSET(ATrelkWeapon, MuzzleAttachPoint), 0x0000000000010001);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("MuzzleFX"), STRUCT_OFFSET(ATrelkWeapon, MuzzleFX),
                                              0x0000000000010001, &Z_Construct_UClass_UParticleSystem_NoRegister);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("WeaponMesh"), STRUCT_OFFSET(ATrelkWeapon, WeaponMesh),
                                              0x00000000000A001D,
                                              &Z_Construct_UClass_USkeletalMeshComponent_NoRegister);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("CollisionComp"),
                                              STRUCT_OFFSET(ATrelkWeapon, CollisionComp), 0x00000000000A001D,
                                              &Z_Construct_UClass_UBoxComponent_NoRegister);
            // The enumeration is stored in one byte. Passing the enumeration's construction
            // function ties the byte to its entry names; without it the engine would know the
            // property only as a number.
            ReflectionBuilder::ByteProperty(OuterClass, TEXT("ProjectileType"),
                                            STRUCT_OFFSET(ATrelkWeapon, ProjectileType), 0x0000000000010005,
                                            &Z_Construct_UEnum_ATrelkWeapon_EWeaponProjectile);
            // Here the full struct construction is passed, not a NoRegister form, because a struct
            // property needs the size and the fields of its type.
            ReflectionBuilder::StructProperty(OuterClass, TEXT("WeaponConfig"),
                                              STRUCT_OFFSET(ATrelkWeapon, WeaponConfig), 0x0000000000010005,
                                              &Z_Construct_UScriptStruct_FWeaponFeatures);

            // Only functions go into the map; the enumeration and the struct linked above cannot
            // be called. A function that is linked but left out here would exist in the class yet
            // not be found by name.
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkWeapon_Fire());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkWeapon_GetActualAmmo());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkWeapon_GetClip());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkWeapon_GetReloadTime());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkWeapon_Instant_Fire());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkWeapon_Reload());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkWeapon_StopFire());
            OuterClass->StaticLink();
        }
    }
    check(OuterClass->GetClass());
    return OuterClass;
}
// The construction may already have run when this entry is processed, for instance through
// StaticStruct. In that case the cached class is returned at once.
static FCompiledInDefer Z_CompiledInDefer_UClass_ATrelkWeapon(&Z_Construct_UClass_ATrelkWeapon, TEXT("ATrelkWeapon"));

// ---------------------------------------------------------------------------------------------------------------
// ATrelkCharacter

UFunction* Z_Construct_UFunction_ATrelkCharacter_FireWeapon()
{
    UObject* Outer = Z_Construct_UClass_ATrelkCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        // FireWeapon goes through the shared helper, as do the other character functions that take
        // no arguments. Its text must stay equal to the name registered for execFireWeapon.
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("FireWeapon"), 0x00020401);
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkCharacter_HealthPickup()
{
    UObject* Outer = Z_Construct_UClass_ATrelkCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("HealthPickup"), 0x00020401);
    }
    return ReturnFunction;
}

// Describes the event that ATrelkCharacter::OnFireEvent raises. It has no registered thunk; the
// link to C++ is the name alone, so this text, the name in Trelk_OnFireEvent and the entry in the
// function map have to agree.
UFunction* Z_Construct_UFunction_ATrelkCharacter_OnFireEvent()
{
    UObject* Outer = Z_Construct_UClass_ATrelkCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("OnFireEvent"), 0x08020800);
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkCharacter_StartAiming()
{
    UObject* Outer = Z_Construct_UClass_ATrelkCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        // The method can be reached in two ways: directly by the main character's "Aim" key
        // binding, and by name through this description.
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("StartAiming"), 0x00020401);
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkCharacter_StartFiring()
{
    UObject* Outer = Z_Construct_UClass_ATrelkCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("StartFiring"), 0x00020401);
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkCharacter_StartReloading()
{
    UObject* Outer = Z_Construct_UClass_ATrelkCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        // The description covers the start of the reload only. StopReloading is a separate
        // function with its own static pointer, so the two are built independently.
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("StartReloading"), 0x00020401);
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkCharacter_StartRunning()
{
    UObject* Outer = Z_Construct_UClass_ATrelkCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("StartRunning"), 0x00020401);
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkCharacter_StopAiming()
{
    UObject* Outer = Z_Construct_UClass_ATrelkCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        // The ends of aiming, firing, reloading and running are reflected just like their starts,
        // so a script that begins one of these actions can also end it.
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("StopAiming"), 0x00020401);
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkCharacter_StopFiring()
{
    UObject* Outer = Z_Construct_UClass_ATrelkCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("StopFiring"), 0x00020401);
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkCharacter_StopReloading()
{
    UObject* Outer = Z_Construct_UClass_ATrelkCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("StopReloading"), 0x00020401);
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkCharacter_StopRunning()
{
    UObject* Outer = Z_Construct_UClass_ATrelkCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("StopRunning"), 0x00020401);
    }
    return ReturnFunction;
}

// Among the character's reflected functions this is the one with parameters, so it fills a record
// by hand and cannot use the helper.
UFunction* Z_Construct_UFunction_ATrelkCharacter_TakeDamage()
{
    UObject* Outer = Z_Construct_UClass_ATrelkCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkCharacter_eventTakeDamage_Parms;
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("TakeDamage"), 0x04420400, sizeof(FParms));
        // The causer is the last parameter and is therefore added first. The thunk reads the same
        // three in the order Damage, Hit, DamageCauser.
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("DamageCauser"), STRUCT_OFFSET(FParms, DamageCauser),
                                          0x0000000000000082, &Z_Construct_UClass_AActor_NoRegister);
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("Hit"), STRUCT_OFFSET(FParms, Hit), 0x0000000008000182,
                                          &Z_Construct_UScriptStruct_FHitResult);
        // Damage is the first parameter, and adding it last leaves it at the head of the
        // function's list.
        ReflectionBuilder::FloatProperty(ReturnFunction, TEXT("Damage"), STRUCT_OFFSET(FParms, Damage),
                                         0x0000000000000080);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

// Builds the class that both ATrelkEnemy and ATrelkMainCharacter derive from. Their constructions
// call this one first, so it may run well before its own deferred entry is reached.
UClass* Z_Construct_UClass_ATrelkCharacter()
{
    static UClass* OuterClass = nullptr;
    if (!OuterClass)
    {
        Z_Construct_UClass_ACharacter();
        Z_Construct_UPackage_Trelk();
        OuterClass = ATrelkCharacter::StaticClass();
        if (!(OuterClass->ClassFlags & CLASS_Constructed))
        {
            UObjectForceRegistration(OuterClass);
            OuterClass->ClassFlags |= 0x20900080;

            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkCharacter_FireWeapon());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkCharacter_HealthPickup());
            // The event is linked like the native functions around it; what sets it apart is the
            // missing native registration and not its place in the class.
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkCharacter_OnFireEvent());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkCharacter_StartAiming());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkCharacter_StartFiring());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkCharacter_StartReloading());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkCharacter_StartRunning());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkCharacter_StopAiming());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkCharacter_StopFiring());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkCharacter_StopReloading());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkCharacter_StopRunning());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkCharacter_TakeDamage());

            ReflectionBuilder::FloatProperty(OuterClass, TEXT("delayReload"),
                                             STRUCT_OFFSET(ATrelkCharacter, delayReload), 0x0000000000000000);
            // Stamina is the value that OnStartJump of the main character compares with 0.2 and
            // lowers. The offset lies in the base part of the object, so this one property serves
            // the derived classes as well.
            ReflectionBuilder::FloatProperty(OuterClass, TEXT("Stamina"), STRUCT_OFFSET(ATrelkCharacter, Stamina),
                                             0x0000000000000014);
            ReflectionBuilder::FloatProperty(OuterClass, TEXT("health"), STRUCT_OFFSET(ATrelkCharacter, health),
                                             0x0000000000000014);
            ReflectionBuilder::FloatProperty(OuterClass, TEXT("NormalSpeed"),
                                             STRUCT_OFFSET(ATrelkCharacter, NormalSpeed), 0x0000000000000005);
            ReflectionBuilder::FloatProperty(OuterClass, TEXT("AimSpeed"), STRUCT_OFFSET(ATrelkCharacter, AimSpeed),
                                             0x0000000000000005);
            ReflectionBuilder::FloatProperty(OuterClass, TEXT("SprintSpeed"),
                                             STRUCT_OFFSET(ATrelkCharacter, SprintSpeed), 0x0000000000000005);
            // bIsAiming is what ATrelkMainCharacter::IsTargeting returns. Each bool needs its
            // determiner before the property is built, which is why these entries come as pairs
            // and show no STRUCT_OFFSET.
            DetermineBitMask_ATrelkCharacter_bIsAiming bIsAiming;
            ReflectionBuilder::BoolProperty(OuterClass, TEXT("bIsAiming"), bIsAiming, 0x0000000000000014);
            DetermineBitMask_ATrelkCharacter_bIsFiring bIsFiring;
            ReflectionBuilder::BoolProperty(OuterClass, TEXT("bIsFiring"), bIsFiring, 0x0000000000000014);
            DetermineBitMask_ATrelkCharacter_bIsDead bIsDead;
            ReflectionBuilder::BoolProperty(OuterClass, TEXT("bIsDead"), bIsDead, 0x0000000000000014);
            DetermineBitMask_ATrelkCharacter_bIsReloading bIsReloading;
            ReflectionBuilder::BoolProperty(OuterClass, TEXT("bIsReloading"), bIsReloading, 0x0000000000000014);
            // The determiners must not be mixed up: each one is a type of its own, but
            // BoolProperty is passed text and determiner separately, so a wrong pairing would
            // compile and attach the name to another field.
            DetermineBitMask_ATrelkCharacter_bIsRunning bIsRunning;
            ReflectionBuilder::BoolProperty(OuterClass, TEXT("bIsRunning"), bIsRunning, 0x0000000000000005);
            // Holds a class derived from ATrelkWeapon and not a weapon object. The NoRegister form
            // keeps the construction of the weapon class out of this one.
            ReflectionBuilder::ClassProperty(OuterClass, TEXT("WeaponSpawn"),
                                             STRUCT_OFFSET(ATrelkCharacter, WeaponSpawn), 0x0000000000020001,
                                             &Z_Construct_UClass_ATrelkWeapon_NoRegister);
            // Mesh3P and Mesh1P share type and flags and differ only in name and offset, so the
            // text and the member in STRUCT_OFFSET have to be changed together.
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("Mesh3P"), STRUCT_OFFSET(ATrelkCharacter, Mesh3P),
                                              0x00000000000B0009,
                                              &Z_Construct_UClass_USkeletalMeshComponent_NoRegister);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("Mesh1P"), STRUCT_OFFSET(ATrelkCharacter, Mesh1P),
                                              0x00000000000B0009,
                                              &Z_Construct_UClass_USkeletalMeshComponent_NoRegister);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("Camera1P"), STRUCT_OFFSET(ATrelkCharacter, Camera1P),
                                              0x00000000000A001D, &Z_Construct_UClass_UCameraComponent_NoRegister);

            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkCharacter_FireWeapon());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkCharacter_HealthPickup());
            // This is the entry that FindFunctionChecked relies on when the event is raised;
            // without it the lookup would fail its assertion.
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkCharacter_OnFireEvent());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkCharacter_StartAiming());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkCharacter_StartFiring());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkCharacter_StartReloading());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkCharacter_StartRunning());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkCharacter_StopAiming());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkCharacter_StopFiring());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkCharacter_StopReloading());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkCharacter_StopRunning());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkCharacter_TakeDamage());
            OuterClass->StaticLink();
        }
    }
    check(OuterClass->GetClass());
    return OuterClass;
}
// The third entry in the queue. By the time the entries of the derived classes are processed, the
// base is usually built and their call for it returns the cached class.
static FCompiledInDefer Z_CompiledInDefer_UClass_ATrelkCharacter(&Z_Construct_UClass_ATrelkCharacter,
                                                                 TEXT("ATrelkCharacter"));

// ---------------------------------------------------------------------------------------------------------------
// ATrelkEnemy

UClass* Z_Construct_UClass_ATrelkEnemy()
{
    static UClass* OuterClass = nullptr;
    if (!OuterClass)
    {
        // The superclass is a class of this module, so its complete construction is requested and
        // not merely its StaticClass. Processing ATrelkEnemy first would thus build
        // ATrelkCharacter on the way.
        Z_Construct_UClass_ATrelkCharacter();
        Z_Construct_UPackage_Trelk();
        OuterClass = ATrelkEnemy::StaticClass();
        if (!(OuterClass->ClassFlags & CLASS_Constructed))
        {
            UObjectForceRegistration(OuterClass);
            OuterClass->ClassFlags |= 0x20900080;

            // An array needs two properties: this one describes the array member itself, and an
            // inner one describes its elements.
            UArrayProperty* NewProp_PatrolPoints = ReflectionBuilder::ArrayProperty(
                OuterClass, TEXT("PatrolPoints"), STRUCT_OFFSET(ATrelkEnemy, PatrolPoints), 0x0000000000000005);
            // The inner property needs the array property as its owner, so it is built only when
            // the builder has returned one.
            if (NewProp_PatrolPoints)
            {
                // The owner is the array property and not the class, which makes this the element
                // type. Its offset is 0 because it counts from the start of an element; the engine
                // finds element 2, for example, by adding twice the element size to the array's
                // data pointer.
                ReflectionBuilder::ObjectProperty(NewProp_PatrolPoints, TEXT("PatrolPoints"), 0, 0x0000000000000000,
                                                  &Z_Construct_UClass_ATargetPoint_NoRegister);
            }
            // The determiner works on the size of the whole ATrelkEnemy, inherited part included,
            // so the byte it finds is counted from the start of the object as the other offsets
            // are.
            DetermineBitMask_ATrelkEnemy_bIsPatrolling bIsPatrolling;
            ReflectionBuilder::BoolProperty(OuterClass, TEXT("bIsPatrolling"), bIsPatrolling, 0x0000000000000014);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("AggroTrigger"),
                                              STRUCT_OFFSET(ATrelkEnemy, AggroTrigger), 0x00000000000A001D,
                                              &Z_Construct_UClass_USphereComponent_NoRegister);

            // The class has no functions of its own, so linking follows the properties directly.
            // Calls by name to StartFiring and the like are found through the superclass.
            OuterClass->StaticLink();
        }
    }
    check(OuterClass->GetClass());
    return OuterClass;
}
static FCompiledInDefer Z_CompiledInDefer_UClass_ATrelkEnemy(&Z_Construct_UClass_ATrelkEnemy, TEXT("ATrelkEnemy"));

// ---------------------------------------------------------------------------------------------------------------
// ATrelkMainCharacter

UFunction* Z_Construct_UFunction_ATrelkMainCharacter_IsTargeting()
{
    UObject* Outer = Z_Construct_UClass_ATrelkMainCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        // The record consists of the result alone. Its size is still needed, so that a caller by
        // name can set aside the space the result is written to.
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("IsTargeting"), 0x00020401,
                                                     sizeof(TrelkMainCharacter_eventIsTargeting_Parms));
        // The determiner looks at the parameter record and not at the character. The result
        // therefore has a place of its own, apart from the bIsAiming field it is copied from.
        DetermineBitMask_TrelkMainCharacter_eventIsTargeting_Parms_ReturnValue ReturnValue;
        ReflectionBuilder::BoolProperty(ReturnFunction, TEXT("ReturnValue"), ReturnValue, 0x0000000000000580);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkMainCharacter_MoveForward()
{
    UObject* Outer = Z_Construct_UClass_ATrelkMainCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkMainCharacter_eventMoveForward_Parms;
        // MoveForward and MoveRight use two record types with one float each. Both have a flag
        // value unlike that of IsTargeting, so a copied block needs more than a new name.
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("MoveForward"), 0x00080401, sizeof(FParms));
        ReflectionBuilder::FloatProperty(ReturnFunction, TEXT("Value"), STRUCT_OFFSET(FParms, Value),
                                         0x0000000000000080);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkMainCharacter_MoveRight()
{
    UObject* Outer = Z_Construct_UClass_ATrelkMainCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkMainCharacter_eventMoveRight_Parms;
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("MoveRight"), 0x00080401, sizeof(FParms));
        // The name "Value" and its type repeat the C++ declaration. Nothing compares them with the
        // method when the program is built, so a changed signature must be carried over to the
        // record, the thunk and this line.
        ReflectionBuilder::FloatProperty(ReturnFunction, TEXT("Value"), STRUCT_OFFSET(FParms, Value),
                                         0x0000000000000080);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkMainCharacter_OnStartJump()
{
    UObject* Outer = Z_Construct_UClass_ATrelkMainCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        // The press and the release are separate functions without arguments: one sets the jump
        // request, the other clears it, and neither needs a record.
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("OnStartJump"), 0x00080401);
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkMainCharacter_OnStopJump()
{
    UObject* Outer = Z_Construct_UClass_ATrelkMainCharacter();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("OnStopJump"), 0x00080401);
    }
    return ReturnFunction;
}

// Adds the player's own functions to what ATrelkCharacter already reflects. The class has no
// reflected properties of its own; Stamina and bIsAiming, which its methods use, are described by
// the base class.
UClass* Z_Construct_UClass_ATrelkMainCharacter()
{
    static UClass* OuterClass = nullptr;
    if (!OuterClass)
    {
        Z_Construct_UClass_ATrelkCharacter();
        Z_Construct_UPackage_Trelk();
        OuterClass = ATrelkMainCharacter::StaticClass();
        if (!(OuterClass->ClassFlags & CLASS_Constructed))
        {
            UObjectForceRegistration(OuterClass);
            OuterClass->ClassFlags |= 0x20900080;

            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkMainCharacter_IsTargeting());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkMainCharacter_MoveForward());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkMainCharacter_MoveRight());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkMainCharacter_OnStartJump());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkMainCharacter_OnStopJump());

            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkMainCharacter_IsTargeting());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkMainCharacter_MoveForward());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkMainCharacter_MoveRight());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkMainCharacter_OnStartJump());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkMainCharacter_OnStopJump());
            // With no properties to add, linking here takes over the property chain of the
            // superclass, which must therefore be complete by now.
            OuterClass->StaticLink();
        }
    }
    check(OuterClass->GetClass());
    return OuterClass;
}
// The text is the C++ class name with its leading A, whereas object names in the engine, such as
// "WeaponFeatures" for FWeaponFeatures, go without the prefix letter.
static FCompiledInDefer Z_CompiledInDefer_UClass_ATrelkMainCharacter(&Z_Construct_UClass_ATrelkMainCharacter,
                                                                     TEXT("ATrelkMainCharacter"));

// ---------------------------------------------------------------------------------------------------------------
// ATrelkEnemyAI

UFunction* Z_Construct_UFunction_ATrelkEnemyAI_GetTarget()
{
    UObject* Outer = Z_Construct_UClass_ATrelkEnemyAI();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkEnemyAI_eventGetTarget_Parms;
        // The value for the function flags differs from those of the actions below, while the four
        // query functions of this class have nearly the same one. A new query is best modelled on
        // its neighbour of the same return type.
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("GetTarget"), 0x54020401, sizeof(FParms));
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("ReturnValue"), STRUCT_OFFSET(FParms, ReturnValue),
                                          0x0000000000000580, &Z_Construct_UClass_AActor_NoRegister);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkEnemyAI_GetTargetLastKnownLocation()
{
    UObject* Outer = Z_Construct_UClass_ATrelkEnemyAI();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkEnemyAI_eventGetTargetLastKnownLocation_Parms;
        ReturnFunction =
            ReflectionBuilder::Function(Outer, TEXT("GetTargetLastKnownLocation"), 0x54820401, sizeof(FParms));
        // A struct result takes the construction of FVector, so the engine knows how many bytes
        // the caller must reserve for it.
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("ReturnValue"), STRUCT_OFFSET(FParms, ReturnValue),
                                          0x0000000000000580, &Z_Construct_UScriptStruct_FVector);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkEnemyAI_IsTargetInLineOfSight()
{
    UObject* Outer = Z_Construct_UClass_ATrelkEnemyAI();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkEnemyAI_eventIsTargetInLineOfSight_Parms;
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("IsTargetInLineOfSight"), 0x54020401, sizeof(FParms));
        // The result is the last field of the description and is added first; Target follows. The
        // list thus ends up with the argument in front of the result.
        DetermineBitMask_TrelkEnemyAI_eventIsTargetInLineOfSight_Parms_ReturnValue ReturnValue;
        ReflectionBuilder::BoolProperty(ReturnFunction, TEXT("ReturnValue"), ReturnValue, 0x0000000000000580);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("Target"), STRUCT_OFFSET(FParms, Target),
                                          0x0000000000000080, &Z_Construct_UClass_AActor_NoRegister);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkEnemyAI_IsTargetInRange()
{
    UObject* Outer = Z_Construct_UClass_ATrelkEnemyAI();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkEnemyAI_eventIsTargetInRange_Parms;
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("IsTargetInRange"), 0x54020401, sizeof(FParms));
        DetermineBitMask_TrelkEnemyAI_eventIsTargetInRange_Parms_ReturnValue ReturnValue;
        ReflectionBuilder::BoolProperty(ReturnFunction, TEXT("ReturnValue"), ReturnValue, 0x0000000000000580);
        // The radius sits between the result and the target, the reverse of the order in which
        // execIsTargetInRange needs them. A moved line would make the thunk receive its arguments
        // in the wrong order.
        ReflectionBuilder::FloatProperty(ReturnFunction, TEXT("AcceptanceRadius"),
                                         STRUCT_OFFSET(FParms, AcceptanceRadius), 0x0000000000000080);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("Target"), STRUCT_OFFSET(FParms, Target),
                                          0x0000000000000080, &Z_Construct_UClass_AActor_NoRegister);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerBeginOverlap()
{
    UObject* Outer = Z_Construct_UClass_ATrelkEnemyAI();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkEnemyAI_eventOnAggroTriggerBeginOverlap_Parms;
        ReturnFunction =
            ReflectionBuilder::Function(Outer, TEXT("OnAggroTriggerBeginOverlap"), 0x00480400, sizeof(FParms));
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("SweepResult"), STRUCT_OFFSET(FParms, SweepResult),
                                          0x0000000008000182, &Z_Construct_UScriptStruct_FHitResult);
        // The sweep flag is a bool inside a larger record, so its position is found by the
        // determiner while its neighbours use STRUCT_OFFSET on the same record type.
        DetermineBitMask_TrelkEnemyAI_eventOnAggroTriggerBeginOverlap_Parms_bFromSweep bFromSweep;
        ReflectionBuilder::BoolProperty(ReturnFunction, TEXT("bFromSweep"), bFromSweep, 0x0000000000000080);
        ReflectionBuilder::IntProperty(ReturnFunction, TEXT("OtherBodyIndex"), STRUCT_OFFSET(FParms, OtherBodyIndex),
                                       0x0000000000000080);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherComp"), STRUCT_OFFSET(FParms, OtherComp),
                                          0x0000000000080080, &Z_Construct_UClass_UPrimitiveComponent_NoRegister);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherActor"), STRUCT_OFFSET(FParms, OtherActor),
                                          0x0000000000000080, &Z_Construct_UClass_AActor_NoRegister);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerEndOverlap()
{
    UObject* Outer = Z_Construct_UClass_ATrelkEnemyAI();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkEnemyAI_eventOnAggroTriggerEndOverlap_Parms;
        ReturnFunction =
            ReflectionBuilder::Function(Outer, TEXT("OnAggroTriggerEndOverlap"), 0x00080400, sizeof(FParms));
        // The record for the end of an overlap is its own type with three fields. The begin record
        // cannot stand in for it, as the size given to the function has to match the parameters
        // listed.
        ReflectionBuilder::IntProperty(ReturnFunction, TEXT("OtherBodyIndex"), STRUCT_OFFSET(FParms, OtherBodyIndex),
                                       0x0000000000000080);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherComp"), STRUCT_OFFSET(FParms, OtherComp),
                                          0x0000000000080080, &Z_Construct_UClass_UPrimitiveComponent_NoRegister);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherActor"), STRUCT_OFFSET(FParms, OtherActor),
                                          0x0000000000000080, &Z_Construct_UClass_AActor_NoRegister);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkEnemyAI_Patrol()
{
    UObject* Outer = Z_Construct_UClass_ATrelkEnemyAI();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkEnemyAI_eventPatrol_Parms;
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("Patrol"), 0x04420401, sizeof(FParms));
        // The array property belongs to the function here, whereas ATrelkEnemy has one of the same
        // name that belongs to the class. They are distinct objects, and only the element type has
        // to agree between them.
        UArrayProperty* NewProp_PatrolPoints = ReflectionBuilder::ArrayProperty(
            ReturnFunction, TEXT("PatrolPoints"), STRUCT_OFFSET(FParms, PatrolPoints), 0x0000000008000182);
        if (NewProp_PatrolPoints)
        {
            // Without the inner property the engine would know that the parameter is an array but
            // not what it holds, and could not step through or copy its elements.
            ReflectionBuilder::ObjectProperty(NewProp_PatrolPoints, TEXT("PatrolPoints"), 0, 0x0000000000000000,
                                              &Z_Construct_UClass_ATargetPoint_NoRegister);
        }
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkEnemyAI_PerseguirTarget()
{
    UObject* Outer = Z_Construct_UClass_ATrelkEnemyAI();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkEnemyAI_eventPerseguirTarget_Parms;
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("PerseguirTarget"), 0x04020401, sizeof(FParms));
        // Result first, then the radius, then the target: the same reversed list as for
        // IsTargetInRange, but with ATrelkCharacter as the class of the target.
        DetermineBitMask_TrelkEnemyAI_eventPerseguirTarget_Parms_ReturnValue ReturnValue;
        ReflectionBuilder::BoolProperty(ReturnFunction, TEXT("ReturnValue"), ReturnValue, 0x0000000000000580);
        ReflectionBuilder::FloatProperty(ReturnFunction, TEXT("AcceptanceRadius"),
                                         STRUCT_OFFSET(FParms, AcceptanceRadius), 0x0000000000000080);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("Target"), STRUCT_OFFSET(FParms, Target),
                                          0x0000000000000080, &Z_Construct_UClass_ATrelkCharacter_NoRegister);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkEnemyAI_RespondToUnawareHit()
{
    UObject* Outer = Z_Construct_UClass_ATrelkEnemyAI();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkEnemyAI_eventRespondToUnawareHit_Parms;
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("RespondToUnawareHit"), 0x04420401, sizeof(FParms));
        // The causer is added ahead of the hit because it comes second in the call. Both entries
        // use the same flag values as their counterparts in ATrelkCharacter's TakeDamage.
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("DamageCauser"), STRUCT_OFFSET(FParms, DamageCauser),
                                          0x0000000000000082, &Z_Construct_UClass_AActor_NoRegister);
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("Hit"), STRUCT_OFFSET(FParms, Hit), 0x0000000008000182,
                                          &Z_Construct_UScriptStruct_FHitResult);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkEnemyAI_ShootTarget()
{
    UObject* Outer = Z_Construct_UClass_ATrelkEnemyAI();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkEnemyAI_eventShootTarget_Parms;
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("ShootTarget"), 0x04020401, sizeof(FParms));
        DetermineBitMask_TrelkEnemyAI_eventShootTarget_Parms_ReturnValue ReturnValue;
        ReflectionBuilder::BoolProperty(ReturnFunction, TEXT("ReturnValue"), ReturnValue, 0x0000000000000580);
        // The class given here is what the engine and the blueprint compiler check an argument
        // against; the thunk itself takes the pointer as it comes.
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("Target"), STRUCT_OFFSET(FParms, Target),
                                          0x0000000000000080, &Z_Construct_UClass_ATrelkCharacter_NoRegister);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

UFunction* Z_Construct_UFunction_ATrelkEnemyAI_StopAllActions()
{
    UObject* Outer = Z_Construct_UClass_ATrelkEnemyAI();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        // Has no argument and no result, so the helper is enough. The flag value is passed in
        // because it is not the one the character's functions use.
        ReturnFunction = ConstructFunctionWithoutParameters(Outer, TEXT("StopAllActions"), 0x04020401);
    }
    return ReturnFunction;
}

// Builds the enemy's controller on top of AAIController. It refers to the pawn class ATrelkEnemy
// in a property but does not construct it, so the two classes can be built in either order.
UClass* Z_Construct_UClass_ATrelkEnemyAI()
{
    static UClass* OuterClass = nullptr;
    if (!OuterClass)
    {
        Z_Construct_UClass_AAIController();
        Z_Construct_UPackage_Trelk();
        OuterClass = ATrelkEnemyAI::StaticClass();
        if (!(OuterClass->ClassFlags & CLASS_Constructed))
        {
            UObjectForceRegistration(OuterClass);
            OuterClass->ClassFlags |= 0x20900280;

            // Every function linked in this block appears again in the function map block below. A
            // new function needs both lines, in addition to its registration and its thunk.
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkEnemyAI_GetTarget());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkEnemyAI_GetTargetLastKnownLocation());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkEnemyAI_IsTargetInLineOfSight());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkEnemyAI_IsTargetInRange());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerBeginOverlap());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerEndOverlap());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkEnemyAI_Patrol());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkEnemyAI_PerseguirTarget());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkEnemyAI_RespondToUnawareHit());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkEnemyAI_ShootTarget());
            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkEnemyAI_StopAllActions());

            // The member variable has nearly the same name as the function IsTargetInLineOfSight.
            // The leading b keeps the property and the function apart in the class, where both are
            // found by name.
            DetermineBitMask_ATrelkEnemyAI_bIsTargetInLineOfSight bIsTargetInLineOfSight;
            ReflectionBuilder::BoolProperty(OuterClass, TEXT("bIsTargetInLineOfSight"), bIsTargetInLineOfSight,
                                            0x0000000000020015);
            DetermineBitMask_ATrelkEnemyAI_bIsTargetInRange bIsTargetInRange;
            ReflectionBuilder::BoolProperty(OuterClass, TEXT("bIsTargetInRange"), bIsTargetInRange, 0x0000000000020015);
            ReflectionBuilder::FloatProperty(OuterClass, TEXT("WaitTimeAfterChase"),
                                             STRUCT_OFFSET(ATrelkEnemyAI, WaitTimeAfterChase), 0x0000000000000005);
            ReflectionBuilder::FloatProperty(OuterClass, TEXT("WaitTimeAtPatrolPoint"),
                                             STRUCT_OFFSET(ATrelkEnemyAI, WaitTimeAtPatrolPoint), 0x0000000000000005);
            // A pointer to the controlled enemy, described through the NoRegister form. The
            // property type is ATrelkEnemy, so scripts can reach PatrolPoints and AggroTrigger
            // through it without a cast.
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("ControlledCharacter"),
                                              STRUCT_OFFSET(ATrelkEnemyAI, ControlledCharacter), 0x0000000000000014,
                                              &Z_Construct_UClass_ATrelkEnemy_NoRegister);
            ReflectionBuilder::FloatProperty(OuterClass, TEXT("FieldOfView"), STRUCT_OFFSET(ATrelkEnemyAI, FieldOfView),
                                             0x0000000000000005);

            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkEnemyAI_GetTarget());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkEnemyAI_GetTargetLastKnownLocation());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkEnemyAI_IsTargetInLineOfSight());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkEnemyAI_IsTargetInRange());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerBeginOverlap());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkEnemyAI_OnAggroTriggerEndOverlap());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkEnemyAI_Patrol());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkEnemyAI_PerseguirTarget());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkEnemyAI_RespondToUnawareHit());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkEnemyAI_ShootTarget());
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkEnemyAI_StopAllActions());
            OuterClass->StaticLink();
        }
    }
    check(OuterClass->GetClass());
    return OuterClass;
}
// Queued even though other code may request the class earlier; the static pointer makes the second
// request cheap and free of effects.
static FCompiledInDefer Z_CompiledInDefer_UClass_ATrelkEnemyAI(&Z_Construct_UClass_ATrelkEnemyAI,
                                                               TEXT("ATrelkEnemyAI"));

// ---------------------------------------------------------------------------------------------------------------
// ATrelkGameMode

UClass* Z_Construct_UClass_ATrelkGameMode()
{
    static UClass* OuterClass = nullptr;
    if (!OuterClass)
    {
        // AGameMode supplies all the reflected members here, since this class declares neither
        // functions nor properties. The pawn and display classes chosen in the ATrelkGameMode
        // constructor are stored in properties of the superclass.
        Z_Construct_UClass_AGameMode();
        Z_Construct_UPackage_Trelk();
        OuterClass = ATrelkGameMode::StaticClass();
        if (!(OuterClass->ClassFlags & CLASS_Constructed))
        {
            UObjectForceRegistration(OuterClass);
            OuterClass->ClassFlags |= 0x209002AC;

            // Names the family of configuration files for this class and is set before linking.
            // The display class further down sets the same name.
            OuterClass->ClassConfigName = FName(TEXT("Game"));
            OuterClass->StaticLink();
        }
    }
    check(OuterClass->GetClass());
    return OuterClass;
}
// Entries such as this one hold only a function address and a text, so queuing them needs neither
// the package nor the superclass to exist yet.
static FCompiledInDefer Z_CompiledInDefer_UClass_ATrelkGameMode(&Z_Construct_UClass_ATrelkGameMode,
                                                                TEXT("ATrelkGameMode"));

// ---------------------------------------------------------------------------------------------------------------
// ATrelkHUD

UClass* Z_Construct_UClass_ATrelkHUD()
{
    static UClass* OuterClass = nullptr;
    if (!OuterClass)
    {
        Z_Construct_UClass_AHUD();
        Z_Construct_UPackage_Trelk();
        OuterClass = ATrelkHUD::StaticClass();
        if (!(OuterClass->ClassFlags & CLASS_Constructed))
        {
            UObjectForceRegistration(OuterClass);
            OuterClass->ClassFlags |= 0x2090028C;

            // Font is the one member of the display marked as a property, and so the only one
            // described. CachedCharacter and CrosshairTex are plain C++ members that the class
            // fills in itself, at the start of play and in its constructor.
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("Font"), STRUCT_OFFSET(ATrelkHUD, Font),
                                              0x0000000000010001, &Z_Construct_UClass_UFont_NoRegister);

            OuterClass->ClassConfigName = FName(TEXT("Game"));
            OuterClass->StaticLink();
        }
    }
    check(OuterClass->GetClass());
    return OuterClass;
}
// The game mode names the display class by StaticClass in its constructor, which needs no finished
// construction, so the two entries do not depend on each other.
static FCompiledInDefer Z_CompiledInDefer_UClass_ATrelkHUD(&Z_Construct_UClass_ATrelkHUD, TEXT("ATrelkHUD"));

// ---------------------------------------------------------------------------------------------------------------
// ATrelkPickup

UFunction* Z_Construct_UFunction_ATrelkPickup_OnHit()
{
    UObject* Outer = Z_Construct_UClass_ATrelkPickup();
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction)
    {
        using FParms = TrelkPickup_eventOnHit_Parms;
        // A record type separate from the projectile's: this OnHit takes overlap data, with a body
        // index and a sweep flag, where the projectile's takes an impulse and a hit.
        ReturnFunction = ReflectionBuilder::Function(Outer, TEXT("OnHit"), 0x00420400, sizeof(FParms));
        ReflectionBuilder::StructProperty(ReturnFunction, TEXT("SweepResult"), STRUCT_OFFSET(FParms, SweepResult),
                                          0x0000000008000182, &Z_Construct_UScriptStruct_FHitResult);
        DetermineBitMask_TrelkPickup_eventOnHit_Parms_bFromSweep bFromSweep;
        ReflectionBuilder::BoolProperty(ReturnFunction, TEXT("bFromSweep"), bFromSweep, 0x0000000000000080);
        ReflectionBuilder::IntProperty(ReturnFunction, TEXT("OtherBodyIndex"), STRUCT_OFFSET(FParms, OtherBodyIndex),
                                       0x0000000000000080);
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherComp"), STRUCT_OFFSET(FParms, OtherComp),
                                          0x0000000000080080, &Z_Construct_UClass_UPrimitiveComponent_NoRegister);
        // The actor is the first argument and the last one added, so it heads the list that a call
        // by name walks through.
        ReflectionBuilder::ObjectProperty(ReturnFunction, TEXT("OtherActor"), STRUCT_OFFSET(FParms, OtherActor),
                                          0x0000000000000080, &Z_Construct_UClass_AActor_NoRegister);
        ReturnFunction->Bind();
        ReturnFunction->StaticLink();
    }
    return ReturnFunction;
}

// Follows the projectile's construction step for step, with one function and the properties of the
// pickup. AActor is the direct superclass of both, and of the weapon too.
UClass* Z_Construct_UClass_ATrelkPickup()
{
    static UClass* OuterClass = nullptr;
    if (!OuterClass)
    {
        Z_Construct_UClass_AActor();
        Z_Construct_UPackage_Trelk();
        OuterClass = ATrelkPickup::StaticClass();
        if (!(OuterClass->ClassFlags & CLASS_Constructed))
        {
            UObjectForceRegistration(OuterClass);
            OuterClass->ClassFlags |= 0x20900080;

            OuterClass->LinkChild(Z_Construct_UFunction_ATrelkPickup_OnHit());

            // Properties, like parameters, may be built in any textual order as far as their
            // offsets go; the order decides only their place in the class's list.
            ReflectionBuilder::FloatProperty(OuterClass, TEXT("RotationRate"),
                                             STRUCT_OFFSET(ATrelkPickup, RotationRate), 0x0000000000010001);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("PickupMesh"), STRUCT_OFFSET(ATrelkPickup, PickupMesh),
                                              0x00000000000B001D, &Z_Construct_UClass_UStaticMeshComponent_NoRegister);
            ReflectionBuilder::ObjectProperty(OuterClass, TEXT("BaseCollisionComponent"),
                                              STRUCT_OFFSET(ATrelkPickup, BaseCollisionComponent), 0x00000000000B001D,
                                              &Z_Construct_UClass_USphereComponent_NoRegister);

            // Puts this class's OnHit under its name in the pickup's own map. A search on a
            // projectile looks in a different map and finds the other OnHit.
            OuterClass->AddFunctionToFunctionMap(Z_Construct_UFunction_ATrelkPickup_OnHit());
            OuterClass->StaticLink();
        }
    }
    check(OuterClass->GetClass());
    return OuterClass;
}
// The last entry of the unit. A new class of the module needs an entry of this kind, an
// IMPLEMENT_CLASS line and a construction function; without the entry nothing asks the engine to
// construct the class at start-up.
static FCompiledInDefer Z_CompiledInDefer_UClass_ATrelkPickup(&Z_Construct_UClass_ATrelkPickup, TEXT("ATrelkPickup"));
