/*
 * Gives three test classes their reflection entries and their recording bodies, and finds the
 * content folder the tests load from. The game mode names the character and the display as its
 * defaults, so starting play with it is enough to bring both into the world. The engine then calls
 * their overrides. Each calls its parent first and then counts the call and notes the state at
 * that moment, which the tests read back. Input reaches the character through the bindings made in
 * its setup hook.
 */
#include "FrameworkTestClasses.h"

#include "EngineTestClasses.h"

#include "Engine/EngineReflection.h"

namespace
{
UPackage* ConstructFrameworkTestsPackage()
{
    return CreatePackage(nullptr, TEXT("/Script/FrameworkTests"));
}
} // namespace

IMPLEMENT_ENGINE_CLASS(AInputTestCharacter)
IMPLEMENT_ENGINE_CLASS(ATestHUD)
IMPLEMENT_ENGINE_CLASS(ATestGameMode)

UClass* Z_Construct_UClass_AInputTestCharacter()
{
    // A static, so it outlives the call: ConstructClass receives the same variable on each call
    // and can tell from it whether the class was built before. Each class needs its own.
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_ACharacter, &ConstructFrameworkTestsPackage,
                                            &AInputTestCharacter::StaticClass, 0, nullptr, nullptr);
}

UClass* Z_Construct_UClass_ATestHUD()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_AHUD, &ConstructFrameworkTestsPackage,
                                            &ATestHUD::StaticClass, 0, nullptr, nullptr);
}

UClass* Z_Construct_UClass_ATestGameMode()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_AGameMode, &ConstructFrameworkTestsPackage,
                                            &ATestGameMode::StaticClass, 0, nullptr, nullptr);
}

FString GetRepositoryContentDir()
{
    // The test content lives in <repository>/tests/content.
    FString Directory(TRELK_TEST_CONTENT_DIR);
    const FString TestContent(TEXT("/tests/content"));
    // With "/repo/tests/content" the suffix is cut and the result is "/repo/content". A directory
    // that ends otherwise keeps its whole path and only gains "/content".
    if (Directory.EndsWith(TestContent))
    {
        Directory = Directory.Left(Directory.Len() - TestContent.Len());
    }
    return Directory + TEXT("/content");
}

// ----------------------------------------------------------------------------------------------------------------

void AInputTestCharacter::BeginPlay()
{
    ACharacter::BeginPlay();
    ++BeginPlayCalls;
    // Taken at this moment on purpose: it stays null if begin-play comes before possession, which
    // is how the tests check the order.
    ControllerAtBeginPlay = Controller;
}

void AInputTestCharacter::SetupPlayerInputComponent(UInputComponent* InInputComponent)
{
    ACharacter::SetupPlayerInputComponent(InInputComponent);
    ++SetupCalls;
    SetupComponent = InInputComponent;
    // The names must match those in the input mappings. Only this axis leaves a line in Log; the
    // two below go straight to the pawn's view input.
    InInputComponent->BindAxis(FName(TEXT("MoveForward")), this, &AInputTestCharacter::RecordForward);
    InInputComponent->BindAxis(FName(TEXT("Turn")), this, &APawn::AddControllerYawInput);
    InInputComponent->BindAxis(FName(TEXT("LookUp")), this, &APawn::AddControllerPitchInput);
    InInputComponent->BindAction(FName(TEXT("Fire")), IE_Pressed, this, &AInputTestCharacter::RecordFirePressed);
    InInputComponent->BindAction(FName(TEXT("Fire")), IE_Released, this, &AInputTestCharacter::RecordFireReleased);
    // Must stay the third action binding, because a test fetches it by index 2.
    InInputComponent->BindAction(FName(TEXT("Jump")), IE_Pressed, this, &AInputTestCharacter::RecordJumpPressed);
}

void ATestHUD::BeginPlay()
{
    AHUD::BeginPlay();
    ++BeginPlayCalls;
    // Null when there is no owning player, or when the player has no character yet.
    CharacterAtBeginPlay = PlayerOwner ? PlayerOwner->GetCharacter() : nullptr;
}

void ATestHUD::DrawHUD()
{
    AHUD::DrawHUD();
    ++DrawCalls;
    // The number of actor ticks logged so far, so a test can tell whether the actors ticked before
    // the display drew.
    TicksBeforeDraw = GetTickLog().Num();
    ClipSeen = FVector2D(Canvas->ClipX, Canvas->ClipY);
    if (TextFont)
    {
        // On a 1280 by 720 canvas this is 1280 - 160 = 1120 across and 720 - 72 = 648 down.
        const FVector2D Position(Canvas->ClipX - Canvas->ClipX / 8.0f, Canvas->ClipY - Canvas->ClipY / 10.0f);
        FCanvasTextItem Item(Position, FText::FromString(Text), TextFont, FLinearColor::White);
        Canvas->DrawItem(Item);
    }
    if (TileTexture)
    {
        // Half the texture size is taken off because the position is the tile's top left corner: a
        // 64 wide texture on a 1280 wide canvas starts at 640 - 32 = 608.
        const FVector2D Position(Canvas->ClipX * 0.5f - TileTexture->GetSurfaceWidth() * 0.5f,
                                 Canvas->ClipY * 0.5f - TileTexture->GetSurfaceHeight() * 0.5f);
        FCanvasTileItem Item(Position, TileTexture->Resource, FLinearColor::White);
        Item.BlendMode = SE_BLEND_Translucent;
        Canvas->DrawItem(Item);
    }
}

ATestGameMode::ATestGameMode(const FObjectInitializer& ObjectInitializer) : AGameMode(ObjectInitializer)
{
    DefaultPawnClass = AInputTestCharacter::StaticClass();
    HUDClass = ATestHUD::StaticClass();
}
