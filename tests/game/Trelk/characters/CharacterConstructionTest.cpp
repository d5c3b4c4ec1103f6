// What the character constructors leave in a new character: its components and its defaults.
#include "TrelkTestClasses.h"

#include <gtest/gtest.h>

// Builds a base character and a main character outside a world and runs the same checks on both,
// so a main character that changed an inherited default fails here. The capsule carries the camera
// and the third-person mesh, while the first-person mesh hangs from the camera and turns with the
// view. The owner sees only Mesh1P of these two meshes and everyone else only Mesh3P.
TEST(CharacterConstructionTest, ANewCharacterHasItsCameraMeshesAndDefaults)
{
    // The list needs one element type, hence the cast. It holds plain pointers that the garbage
    // collector does not see, so collection waits until after the loop; run inside it, it could
    // take the second character before its turn.
    for (ATrelkCharacter* Character :
         {NewObject<ATrelkCharacter>(), static_cast<ATrelkCharacter*>(NewObject<ATrelkMainCharacter>())})
    {
        SCOPED_TRACE(*Character->GetClass()->GetName());
        UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
        ASSERT_NE(Character->Camera1P, nullptr);
        EXPECT_EQ(Character->Camera1P->GetName(), TEXT("Camera1P"));
        EXPECT_EQ(Character->Camera1P->AttachParent, Capsule);
        EXPECT_EQ(Character->Camera1P->RelativeLocation, FVector(0.0f, 0.0f, 84.0f));
        EXPECT_TRUE(Character->Camera1P->bUsePawnControlRotation);
        EXPECT_EQ(Character->Camera1P->FieldOfView, 90.0f);

        ASSERT_NE(Character->Mesh1P, nullptr);
        EXPECT_EQ(Character->Mesh1P->GetName(), TEXT("Mesh1P"));
        EXPECT_EQ(Character->Mesh1P->AttachParent, Character->Camera1P);
        EXPECT_TRUE(Character->Mesh1P->bOnlyOwnerSee);
        EXPECT_FALSE(Character->Mesh1P->bCastDynamicShadow);
        EXPECT_FALSE(Character->Mesh1P->CastShadow);

        ASSERT_NE(Character->Mesh3P, nullptr);
        EXPECT_EQ(Character->Mesh3P->GetName(), TEXT("Mesh3P"));
        EXPECT_EQ(Character->Mesh3P->AttachParent, Capsule);
        EXPECT_TRUE(Character->Mesh3P->bOwnerNoSee);
        EXPECT_TRUE(Character->Mesh3P->bCastDynamicShadow);
        // Lets the mesh cast its shadow even in the view of the owner, from whom the mesh itself
        // is hidden.
        EXPECT_TRUE(Character->Mesh3P->bCastHiddenShadow);
        EXPECT_TRUE(Character->Mesh3P->CastShadow);
        EXPECT_TRUE(Character->GetMesh()->bOwnerNoSee);

        EXPECT_EQ(Character->CurrentWeapon, nullptr);
        for (const bool bFlag : {Character->bIsRunning, Character->bIsReloading, Character->bIsDead,
                                 Character->bIsFiring, Character->bIsAiming})
        {
            EXPECT_FALSE(bFlag);
        }
        EXPECT_EQ(Character->SprintSpeed, 850.0f);
        EXPECT_EQ(Character->AimSpeed, 200.0f);
        EXPECT_EQ(Character->NormalSpeed, 450.0f);
        EXPECT_EQ(Character->health, 1.0f);
        EXPECT_EQ(Character->Stamina, 1.0f);
        EXPECT_EQ(Character->delayReload, 0.0f);
        // The movement component keeps its own copy of the speed, which must start equal to
        // NormalSpeed.
        EXPECT_EQ(Character->GetCharacterMovement()->MaxWalkSpeed, 450.0f);
        EXPECT_TRUE(Character->PrimaryActorTick.bCanEverTick);
        Character->MarkPendingKill();
    }
    CollectGarbage();
}
