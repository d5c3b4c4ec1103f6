/*
 * Brings a game up from a content folder, ticks its world and takes it down again. Init runs the
 * steps in a fixed order and stops at the first that fails: class objects, project file with input
 * settings, modules, engine object, level, start of play. Project, World and GameModeClass carry
 * the results of one step to the next. Several steps note the content loader's error count before
 * they work and compare it afterwards, so bad content stops the start-up even where the loading
 * call itself went on.
 */
#include "LaunchEngineLoop.h"

#include "AIController.h"
#include "Content/ContentLoader.h"
#include "CoreGlobals.h"
#include "Engine.h"
#include "Engine/BlockingBox.h"
#include "LevelLoader.h"

#include <cwchar>
#include <filesystem>

DEFINE_LOG_CATEGORY_STATIC(LogLaunch, Log, All);

// After an explicit Exit this second call does nothing, because World is null and bModulesLoaded
// is false by then.
FEngineLoop::~FEngineLoop()
{
    Exit();
}

void FEngineLoop::RegisterEngineClasses()
{
    // Engine classes make their class objects on first use; content names them by path before any code has
    // used them, so every class that content may name is made here.
    UClass* (*const Accessors[])() = {
        // Actors
        &AActor::StaticClass,
        &APawn::StaticClass,
        &ACharacter::StaticClass,
        &AController::StaticClass,
        &APlayerController::StaticClass,
        &AAIController::StaticClass,
        &AGameMode::StaticClass,
        &AHUD::StaticClass,
        &APlayerStart::StaticClass,
        &ATargetPoint::StaticClass,
        &AStaticMeshActor::StaticClass,
        &ABlockingBox::StaticClass,
        // Components
        &UActorComponent::StaticClass,
        &USceneComponent::StaticClass,
        &UPrimitiveComponent::StaticClass,
        &UShapeComponent::StaticClass,
        &USphereComponent::StaticClass,
        &UCapsuleComponent::StaticClass,
        &UBoxComponent::StaticClass,
        &UMeshComponent::StaticClass,
        &UStaticMeshComponent::StaticClass,
        &USkeletalMeshComponent::StaticClass,
        &UCameraComponent::StaticClass,
        &UInputComponent::StaticClass,
        &UMovementComponent::StaticClass,
        &UPawnMovementComponent::StaticClass,
        &UCharacterMovementComponent::StaticClass,
        &UProjectileMovementComponent::StaticClass,
        &UAudioComponent::StaticClass,
        &UParticleSystemComponent::StaticClass,
        &UPathFollowingComponent::StaticClass,
        // Assets and other objects
        &UBlueprint::StaticClass,
        &UBlueprintGeneratedClass::StaticClass,
        &UTexture::StaticClass,
        &UTexture2D::StaticClass,
        &UFont::StaticClass,
        &USoundBase::StaticClass,
        &USoundCue::StaticClass,
        &USoundAttenuation::StaticClass,
        &UParticleSystem::StaticClass,
        &UStaticMesh::StaticClass,
        &USkeletalMesh::StaticClass,
        &UGameplayStatics::StaticClass,
        &UNavigationQueryFilter::StaticClass,
        &UCanvas::StaticClass,
        &UEngine::StaticClass,
        &UWorld::StaticClass,
        &ULevel::StaticClass,
    };
    // The returned class is dropped; the call is made for its effect of creating the class object.
    for (UClass* (*Accessor)() : Accessors)
    {
        Accessor();
    }
}

// The loader's error list keeps growing over the whole run, so FirstError marks where the step
// began. With 2 errors before the step and 5 after it, the entries 2, 3 and 4 are listed and the
// older two are left out.
bool FEngineLoop::CheckContent(int32 FirstError, const TCHAR* Step, FString& OutError) const
{
    const TArray<FString>& Errors = FContentLoader::GetErrors();
    if (Errors.Num() <= FirstError)
    {
        return true;
    }
    OutError = FString::Printf(TEXT("bad content found while %s:"), Step);
    for (int32 I = FirstError; I < Errors.Num(); ++I)
    {
        OutError += FString(TEXT("\n  ")) + Errors[I];
    }
    return false;
}

// A failing step leaves the work of the earlier ones in place; Exit, or the destructor, takes down
// a loaded world and the modules.
bool FEngineLoop::Init(const FString& InContentDir, const FString& Level, FString& OutError)
{
    if (!PreInit(InContentDir, OutError) || !LoadProject(OutError) || !LoadModules(OutError))
    {
        return false;
    }
    CreateEngine();
    return LoadLevel(Level, OutError) && StartPlay(OutError);
}

bool FEngineLoop::PreInit(const FString& InContentDir, FString& OutError)
{
    ContentDir = InContentDir;
    // Must come before the classes are set up, since class constructors may look up assets by path
    // and need the content folder for that.
    FContentLoader::SetContentDir(ContentDir);
    const int32 FirstError = FContentLoader::GetErrors().Num();
    ProcessNewlyLoadedUObjects();
    RegisterEngineClasses();
    return CheckContent(FirstError, TEXT("the classes were set up"), OutError);
}

bool FEngineLoop::LoadProject(FString& OutError)
{
    if (!Project.LoadFromContentDir(ContentDir, OutError))
    {
        return false;
    }
    // The buffer is zero-terminated within its 64 characters.
    const FString GameName(GInternalGameName, static_cast<int32>(wcsnlen(GInternalGameName, 64)));
    // The modules are linked into the program, so a project file made for another game is refused
    // here, before any of its modules is asked for.
    if (Project.Name != GameName)
    {
        OutError = FString::Printf(TEXT("%s: name: the project is \"%s\", but this program is the game \"%s\""),
                                   *Project.File, *Project.Name, *GameName);
        return false;
    }
    UE_LOG(LogLaunch, Log, TEXT("Project %s (%s)"), *Project.Name, *Project.File);
    return LoadInputSettings(OutError);
}

bool FEngineLoop::LoadInputSettings(FString& OutError)
{
    // The player controllers spawned from now on take these mappings; a content folder without the file has
    // none, so nothing of an earlier run's mappings stays.
    const FString File = FInputSettings::GetDefaultConfigFile();
    // With an error_code the check does not throw; a path that cannot be examined counts as a
    // missing file.
    std::error_code Error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(TCHAR_TO_UTF8(*File)), Error))
    {
        FInputSettings::Get().Empty();
        return true;
    }
    return FInputSettings::Get().LoadFromFile(File, OutError);
}

bool FEngineLoop::LoadModules(FString& OutError)
{
    const int32 FirstError = FContentLoader::GetErrors().Num();
    for (int32 I = 0; I < Project.Modules.Num(); ++I)
    {
        const FString& Module = Project.Modules[I];
        // Made anew for each module, so the reason picked below can only come from this module's
        // load.
        FScopedLogCapture Capture;
        if (!FModuleManager::Get().LoadModule(FName(Module)))
        {
            // The module manager said why (not linked in, or no module object); that is the message to show.
            FString Reason = FString::Printf(TEXT("the module %s could not be loaded"), *Module);
            for (const FScopedLogCapture::FLine& Line : Capture.Lines)
            {
                if (Line.Message.StartsWith(TEXT("ModuleManager:")))
                {
                    // There is no break, so when several lines match, the last one becomes the
                    // message.
                    Reason = Line.Message;
                }
            }
            OutError = FString::Printf(TEXT("%s: modules[%d]: %s"), *Project.File, I, *Reason);
            return false;
        }
        // Set as soon as one module has loaded, so that Exit unloads modules even when a later one
        // fails.
        bModulesLoaded = true;
    }
    // A module may have queued registrations of its own.
    ProcessNewlyLoadedUObjects();
    return CheckContent(FirstError, TEXT("the modules were loaded"), OutError);
}

void FEngineLoop::CreateEngine()
{
    // An engine object that already exists is kept, so starting again in the same process does not
    // make a second one.
    if (!GEngine)
    {
        GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("Engine")));
        // Rooted because garbage collection, which Exit and a failed level load both run, would
        // otherwise be free to take an object that is held by a plain global.
        GEngine->AddToRoot();
    }
}

bool FEngineLoop::LoadLevel(const FString& Level, FString& OutError)
{
    LevelName = Level;
    // An explicit level wins over the project's defaultLevel. LevelName keeps the name that was
    // really used.
    if (LevelName.IsEmpty())
    {
        if (Project.DefaultLevel.IsEmpty())
        {
            OutError = FString::Printf(TEXT("no level given, and %s names no defaultLevel"), *Project.File);
            return false;
        }
        LevelName = Project.DefaultLevel;
    }
    // The loader fills this only on success, so World and GameModeClass keep their values when the
    // load fails.
    FLoadedLevel Loaded;
    if (!FLevelLoader::Load(LevelName, Loaded, OutError))
    {
        return false;
    }
    World = Loaded.World;
    GameModeClass = Loaded.GameModeClass;
    UE_LOG(LogLaunch, Log, TEXT("Level %s loaded: %d actors"), *LevelName, World->GetActors().Num());
    return true;
}

bool FEngineLoop::StartPlay(FString& OutError)
{
    // Both come from LoadLevel, which therefore has to succeed first.
    if (!World || !GameModeClass)
    {
        OutError = TEXT("there is no level to play");
        return false;
    }
    // Counted anew, because the game mode and what it spawns may load more content, and the level
    // loader has already dealt with the errors before this point.
    const int32 FirstError = FContentLoader::GetErrors().Num();
    if (!AGameMode::StartPlayInWorld(World, GameModeClass))
    {
        OutError = FString::Printf(TEXT("play could not start with the game mode %s (see the log)"),
                                   *GameModeClass->GetName());
        return false;
    }
    return CheckContent(FirstError, TEXT("play started"), OutError);
}

void FEngineLoop::Tick(float DeltaSeconds)
{
    // Ticking before a level is loaded or after Exit does nothing.
    if (World)
    {
        World->Tick(DeltaSeconds);
    }
}

// The order matters: the world's objects may be of classes that the modules define, so the world
// is destroyed and its garbage collected while those modules are still loaded.
void FEngineLoop::Exit()
{
    if (World)
    {
        World->DestroyWorld();
        World = nullptr;
        CollectGarbage();
    }
    if (bModulesLoaded)
    {
        // Reverse of the load order, so a module goes before the ones loaded ahead of it, on which
        // it may depend.
        for (int32 I = Project.Modules.Num() - 1; I >= 0; --I)
        {
            FModuleManager::Get().UnloadModule(FName(Project.Modules[I]));
        }
        bModulesLoaded = false;
    }
}

// Gives the script package of each project module in load order: a module named Arena becomes
// /Script/Arena.
TArray<FString> FEngineLoop::GetProjectScriptPackages() const
{
    TArray<FString> Packages;
    for (const FString& Module : Project.Modules)
    {
        Packages.Add(FString(TEXT("/Script/")) + Module);
    }
    return Packages;
}
