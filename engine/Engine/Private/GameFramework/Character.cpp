/*
 * Builds an actor from three parts: a capsule that is the root, a movement component set to move
 * that capsule, and a skeletal mesh attached to it. The constructor wires them together, and the
 * later queries go through the stored pointers. Jump input is only recorded in bPressedJump, while
 * the question of whether a jump is possible is passed to the movement component.
 */
#include "GameFramework/Character.h"

#include "Components/CapsuleComponent.h"
#include "Components/CharacterMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/EngineReflection.h"

IMPLEMENT_ENGINE_CLASS(ACharacter)

UClass* Z_Construct_UClass_ACharacter()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_APawn, &Z_Construct_UPackage_Engine, &ACharacter::StaticClass, 0x20900080u, nullptr,
        [](UClass* Class)
        {
            constexpr uint64 Component = CPF_Edit | CPF_BlueprintVisible | CPF_ExportObject | CPF_BlueprintReadOnly |
                                         CPF_EditConst | CPF_InstancedReference;
            EngineReflection::BoolProperty(Class, TEXT("bPressedJump"), STRUCT_OFFSET(ACharacter, bPressedJump),
                                           sizeof(ACharacter), CPF_BlueprintVisible | CPF_BlueprintReadOnly);
            ReflectionBuilder::ObjectProperty(Class, TEXT("CharacterMovement"),
                                              STRUCT_OFFSET(ACharacter, CharacterMovement), Component,
                                              &Z_Construct_UClass_UCharacterMovementComponent_NoRegister);
            ReflectionBuilder::ObjectProperty(Class, TEXT("Mesh"), STRUCT_OFFSET(ACharacter, Mesh), Component,
                                              &Z_Construct_UClass_USkeletalMeshComponent_NoRegister);
            ReflectionBuilder::ObjectProperty(Class, TEXT("CapsuleComponent"),
                                              STRUCT_OFFSET(ACharacter, CapsuleComponent), Component,
                                              &Z_Construct_UClass_UCapsuleComponent_NoRegister);
        });
}

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer)
{
    // The capsule has to be made first, because the root, the movement component and the mesh are
    // all tied to it below.
    CapsuleComponent = ObjectInitializer.CreateDefaultSubobject<UCapsuleComponent>(this, CapsuleComponentName);
    CapsuleComponent->InitCapsuleSize(34.0f, 88.0f);
    CapsuleComponent->SetCollisionProfileName(FName(TEXT("Pawn")));
    RootComponent = CapsuleComponent;

    CharacterMovement =
        ObjectInitializer.CreateDefaultSubobject<UCharacterMovementComponent>(this, CharacterMovementComponentName);
    // Moving the root carries the whole actor; with the mesh as the updated component, the capsule
    // would stay behind.
    CharacterMovement->UpdatedComponent = CapsuleComponent;
    CharacterMovement->UpdatedPrimitive = CapsuleComponent;

    Mesh = ObjectInitializer.CreateDefaultSubobject<USkeletalMeshComponent>(this, MeshComponentName);
    Mesh->AttachParent = CapsuleComponent;
    Mesh->SetCollisionProfileName(FName(TEXT("CharacterMesh")));
    // Overlap events are left to the capsule, so the mesh raises none of its own.
    Mesh->bGenerateOverlapEvents = false;
}

UPawnMovementComponent* ACharacter::GetMovementComponent() const
{
    return CharacterMovement;
}

FVector ACharacter::GetNavAgentLocation() const
{
    // The actor location is the capsule's centre, so going down by the scaled half height gives
    // the feet. With the default 88 at scale 1, a centre at Z 100 gives Z 12. Without a capsule
    // the actor location is returned unchanged.
    const float HalfHeight = CapsuleComponent ? CapsuleComponent->GetScaledCapsuleHalfHeight() : 0.0f;
    return GetActorLocation() - FVector(0.0f, 0.0f, HalfHeight);
}

// The parameter hides the member of the same name, as the hook's callers know it.
void ACharacter::SetupPlayerInputComponent(UInputComponent* InputComponent)
{
    check(InputComponent);
}

void ACharacter::Jump()
{
    // Sets a request and moves nothing; it stays set until StopJumping or other code clears it.
    bPressedJump = true;
}

void ACharacter::StopJumping()
{
    bPressedJump = false;
}

bool ACharacter::CanJump() const
{
    // The answer does not depend on bPressedJump, and it is false when there is no movement
    // component.
    return CharacterMovement && CharacterMovement->CanAttemptJump();
}
