// Class objects, reflection data and start-up of the engine classes.
#include "AIController.h"
#include "EngineTestClasses.h"

#include <gtest/gtest.h>

// Compares the deferred registration counts with what the test classes queue. ATestActor has two
// static registration objects, one for the class record and one for its construction, which
// accounts for the two ones expected here. An engine class that queued itself as well would raise
// a count.
TEST(EngineClassesTest, EngineClassesAddNothingToTheDeferredLists)
{
    // Only the test's own class (standing in for the game) was queued by static initialisation.
    EXPECT_EQ(GEngineTestStartup.ClassRecords, 1);
    EXPECT_EQ(GEngineTestStartup.Structs, 0);
    EXPECT_EQ(GEngineTestStartup.Constructions, 1);
}

// Checks the mapping in both directions: a class gives its path, and looking up that path gives
// the same class object. AAIController is the case that lies in a package other than the engine's.
TEST(EngineClassesTest, ClassObjectsLiveInTheirModulesPackages)
{
    const struct
    {
        UClass* Class;
        const TCHAR* Path;
    } Cases[] = {
        {AActor::StaticClass(), TEXT("/Script/Engine.Actor")},
        {ACharacter::StaticClass(), TEXT("/Script/Engine.Character")},
        {AGameMode::StaticClass(), TEXT("/Script/Engine.GameMode")},
        {AHUD::StaticClass(), TEXT("/Script/Engine.HUD")},
        {ATargetPoint::StaticClass(), TEXT("/Script/Engine.TargetPoint")},
        {USphereComponent::StaticClass(), TEXT("/Script/Engine.SphereComponent")},
        {UBlueprintGeneratedClass::StaticClass(), TEXT("/Script/Engine.BlueprintGeneratedClass")},
        {AAIController::StaticClass(), TEXT("/Script/AIModule.AIController")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Case.Class->GetPathName(), Case.Path);
        EXPECT_EQ(StaticFindObject(UClass::StaticClass(), FString(Case.Path)), Case.Class) << *FString(Case.Path);
    }
    // The superclass links are checked apart from the paths, since a right path says nothing about
    // the parent.
    EXPECT_EQ(ACharacter::StaticClass()->GetSuperClass(), APawn::StaticClass());
    EXPECT_EQ(AAIController::StaticClass()->GetSuperClass(), AController::StaticClass());
}

// Each row pairs the two accessors of one class with the flags its construction must add. The loop
// takes the class object without construction first, then constructs it, and so shows that both
// give the same object.
TEST(EngineClassesTest, ConstructionsAddTheClassFlagsAndLeaveNoRegisterAccessorsAlone)
{
    const struct
    {
        UClass* (*Construct)();
        UClass* (*NoRegister)();
        uint32 Flags;
    } Cases[] = {
        {&Z_Construct_UClass_AActor, &Z_Construct_UClass_AActor_NoRegister, 0x20900080u},
        {&Z_Construct_UClass_ACharacter, &Z_Construct_UClass_ACharacter_NoRegister, 0x20900080u},
        {&Z_Construct_UClass_AAIController, &Z_Construct_UClass_AAIController_NoRegister, 0x20900280u},
        {&Z_Construct_UClass_AGameMode, &Z_Construct_UClass_AGameMode_NoRegister, 0x209002ACu},
        {&Z_Construct_UClass_AHUD, &Z_Construct_UClass_AHUD_NoRegister, 0x2090028Cu},
    };
    for (const auto& Case : Cases)
    {
        // Fetched before Construct is called, so the comparison below would notice a construction
        // that made a second class object.
        UClass* Class = Case.NoRegister();
        UClass* Constructed = Case.Construct();
        EXPECT_EQ(Constructed, Class);
        // Masked, so further flags on the class do not fail the test; just the listed bits have to
        // be present.
        EXPECT_EQ(Class->ClassFlags & Case.Flags, Case.Flags) << *Class->GetName();
        // Constructing again must return the existing object, because the construct functions call
        // one another and may be reached repeatedly.
        EXPECT_EQ(Case.Construct(), Class);
    }
    EXPECT_EQ(AGameMode::StaticClass()->ClassConfigName, FName(TEXT("Game")));
    EXPECT_EQ(AHUD::StaticClass()->ClassConfigName, FName(TEXT("Game")));
    // The accessors the game's reflection asks for give the class objects.
    EXPECT_EQ(Z_Construct_UClass_UCameraComponent_NoRegister(), UCameraComponent::StaticClass());
    EXPECT_EQ(Z_Construct_UClass_UParticleSystem_NoRegister(), UParticleSystem::StaticClass());
    EXPECT_EQ(Z_Construct_UClass_USoundCue_NoRegister(), USoundCue::StaticClass());
    EXPECT_EQ(Z_Construct_UClass_UFont_NoRegister(), UFont::StaticClass());
}

// The first half checks how the event is declared, the second calls a function through reflection
// by its name alone.
TEST(EngineClassesTest, TheBeginPlayEventIsAContentEventAndDestroyIsCallableByName)
{
    UFunction* ReceiveBeginPlay = AActor::StaticClass()->FindFunctionByName(FName(TEXT("ReceiveBeginPlay")));
    ASSERT_NE(ReceiveBeginPlay, nullptr);
    // HasAnyFunctionFlags is satisfied by one of the two bits, so this does not prove that both
    // are set.
    EXPECT_TRUE(ReceiveBeginPlay->HasAnyFunctionFlags(FUNC_BlueprintEvent | FUNC_Event));
    // A content event has no native body; its implementation comes from a Blueprint.
    EXPECT_FALSE(ReceiveBeginPlay->HasAnyFunctionFlags(FUNC_Native));
    EXPECT_EQ(ReceiveBeginPlay->NumParms, 0);

    AActor* Actor = NewObject<AActor>();
    // The null is the parameter block. FindFunctionChecked stops the program if the name is
    // unknown, so ProcessEvent never receives a null function here.
    Actor->ProcessEvent(Actor->FindFunctionChecked(FName(TEXT("K2_DestroyActor"))), nullptr);
    // Destruction marks the object but does not free it, so it can still be read until the
    // collection below.
    EXPECT_TRUE(Actor->IsPendingKill());
    CollectGarbage();
}

// Reflected code reaches the struct's members by offset, so the reflected size and offsets have to
// agree with the compiler's layout. A mismatch would make it read or write the wrong bytes.
TEST(EngineClassesTest, HitResultIsReflectedWithTheNativeSize)
{
    UScriptStruct* HitResult = Z_Construct_UScriptStruct_FHitResult();
    EXPECT_EQ(HitResult->GetName(), TEXT("HitResult"));
    EXPECT_EQ(HitResult->GetOutermost()->GetName(), TEXT("/Script/Engine"));
    EXPECT_EQ(HitResult->GetStructureSize(), static_cast<int32>(sizeof(FHitResult)));
    UProperty* Location = HitResult->FindPropertyByName(FName(TEXT("Location")));
    ASSERT_NE(Location, nullptr);
    EXPECT_EQ(Location->GetOffset_ForInternal(), STRUCT_OFFSET(FHitResult, Location));
    EXPECT_NE(HitResult->FindPropertyByName(FName(TEXT("bBlockingHit"))), nullptr);
}

// Creates the objects without a world, so the values checked come from construction alone and not
// from play having begun.
TEST(EngineClassesTest, NewObjectsOfEngineClassesHaveTheDefaultsTheGameReliesOn)
{
    ACharacter* Character = NewObject<ACharacter>();
    ASSERT_NE(Character->GetCapsuleComponent(), nullptr);
    // The capsule is the root, the mesh hangs from it and the movement component moves it, so
    // moving the capsule carries the whole character along.
    EXPECT_EQ(Character->GetRootComponent(), Character->GetCapsuleComponent());
    EXPECT_EQ(Character->GetMesh()->GetAttachParent(), Character->GetCapsuleComponent());
    EXPECT_EQ(Character->GetCharacterMovement()->UpdatedComponent, Character->GetCapsuleComponent());
    EXPECT_EQ(Character->BaseEyeHeight, 64.0f);
    EXPECT_EQ(Character->GetCapsuleComponent()->GetCollisionObjectType(), ECC_Pawn);
    EXPECT_EQ(NewObject<UCameraComponent>()->FieldOfView, 90.0f);
    // Shapes report overlaps and block nothing until told otherwise.
    USphereComponent* Sphere = NewObject<USphereComponent>();
    EXPECT_EQ(Sphere->GetCollisionResponseToChannel(ECC_Pawn), ECR_Overlap);
    EXPECT_EQ(Sphere->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
    // Marked first so that the collection can reclaim them and later tests do not meet them.
    Character->MarkPendingKill();
    Sphere->MarkPendingKill();
    CollectGarbage();
}

// EXPECT_DEATH runs the call in a child process, so the failed check ends that process and not the
// test run. The text is matched against the child's error output.
TEST(EngineClassesDeathTest, CharacterInputSetupChecksForAnInputComponent)
{
    ACharacter* Character = NewObject<ACharacter>();
    EXPECT_DEATH(Character->SetupPlayerInputComponent(nullptr), "Assertion failed: InputComponent");
}
