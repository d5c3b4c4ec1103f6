/*
 * Turns a level's JSON into a world with its blocks, actors and navigation grid. Load finds and
 * parses the file, and LoadJson hands the document to FLevelBuild, which holds all state of one
 * load. Placed actors are spawned unfinished, then given their property values, and only then
 * finished, so values can refer to other placed actors and are in place before components
 * register. The first problem ends the load with a message naming the place in the file, and the
 * half-built world is destroyed, so the caller gets either a complete level or none.
 */
#include "LevelLoader.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/CharacterMovementComponent.h"
#include "Content/ContentLoader.h"
#include "Engine/BlockingBox.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/Pawn.h"
#include "LaunchJson.h"
#include "Navigation/NavigationGrid.h"

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace
{
using namespace LaunchJson;

// The level's "navigation" settings; values at or below zero (a negative step height) were not given.
struct FLevelNavigationSettings
{
    float CellSize = 0.0f;
    float AgentRadius = 0.0f;
    float AgentHalfHeight = 0.0f;
    // Zero is a valid step height, so "not given" needs a negative value here. ReadNavigation
    // refuses negative input, so a level cannot write this marker itself.
    float StepHeight = -1.0f;
};

// Names of placed things become object names: letters, digits, "_" and "-".
bool IsValidPlacedName(const FString& Name)
{
    // The allowed characters leave out the slash and the quote, by which ResolveReference
    // recognises asset paths, so a placed name cannot be mistaken for a path.
    if (Name.IsEmpty() || Name.Len() > 256)
    {
        return false;
    }
    for (int32 I = 0; I < Name.Len(); ++I)
    {
        const TCHAR C = Name[I];
        const bool bAllowed = (C >= TEXT('A') && C <= TEXT('Z')) || (C >= TEXT('a') && C <= TEXT('z')) ||
                              (C >= TEXT('0') && C <= TEXT('9')) || C == TEXT('_') || C == TEXT('-');
        if (!bAllowed)
        {
            return false;
        }
    }
    return true;
}

// The class whose reflected properties content values are compiled against: a blueprint's generated class adds
// none of its own, so its nearest compiled-in ancestor.
UClass* PropertyClassOf(UClass* Class)
{
    if (const UBlueprintGeneratedClass* Generated = Cast<UBlueprintGeneratedClass>(Class))
    {
        return Generated->GetNativeParentClass();
    }
    return Class;
}

// One load: the level's JSON, the world being built and the actors placed so far.
class FLevelBuild
{
public:
    // Json is kept by reference, and the placed actors hold pointers into it, so the document must
    // outlive the build.
    FLevelBuild(const FJson& InJson, const FString& InFile) : Json(InJson), File(InFile) {}

    bool Run(FLoadedLevel& OutLevel, FString& OutError)
    {
        // The loader's error list is shared by the whole process, so only entries added after this
        // point belong to this level.
        const int32 ContentErrorsBefore = FContentLoader::GetErrors().Num();
        World = UWorld::CreateWorld();
        bool bOk = Build(OutError);
        // Tested only after a successful build, so the more exact message of a failed step is not
        // replaced. Loading may go on after bad content, which is why a successful build alone is
        // not enough. Only the first new error is quoted.
        if (bOk && FContentLoader::GetErrors().Num() > ContentErrorsBefore)
        {
            // Content that the level's classes or values loaded on the way was bad.
            OutError = FString::Printf(TEXT("%s: the level uses bad content: %s"), *File,
                                       *FContentLoader::GetErrors()[ContentErrorsBefore]);
            bOk = false;
        }
        if (!bOk)
        {
            // Every failure in Build ends here, so the steps can simply return false without
            // removing what they spawned. OutLevel is left untouched.
            World->DestroyWorld();
            CollectGarbage();
            return false;
        }
        OutLevel.World = World;
        OutLevel.GameModeClass = GameModeClass;
        OutLevel.File = File;
        return true;
    }

private:
    // One entry of "actors" between its spawning and its finishing. Path is its place in the file,
    // used in later messages. Properties and AIController point into the level's JSON and are null
    // when the entry lacks them; Transform is kept for FinishSpawning.
    struct FPlacedActor
    {
        AActor* Actor = nullptr;
        FString Path;
        FTransform Transform;
        const FJson* Properties = nullptr;
        const FJson* AIController = nullptr;
    };

    bool Build(FString& OutError)
    {
        if (!Json.is_object())
        {
            OutError = FString::Printf(
                TEXT("%s: expected a level (an object with fileVersion, gameMode, navigation, blocks and "
                     "actors), found %s"),
                *File, *FContentValues::Describe(Json));
            return false;
        }
        if (!CheckMembers(Json, File, FString(), {"fileVersion", "gameMode", "navigation", "blocks", "actors"},
                          OutError))
        {
            return false;
        }
        const FJson* Version = Find(Json, "fileVersion");
        // The kind is tested before get converts the value, so a version written as a string
        // reaches the message below and not the conversion.
        if (!Version || !Version->is_number_integer() || Version->get<int64_t>() != FLevelLoader::CurrentFileVersion)
        {
            OutError = Expected(File, TEXT("fileVersion"),
                                FString::Printf(TEXT("%d"), FLevelLoader::CurrentFileVersion), Version);
            return false;
        }
        FLevelNavigationSettings Navigation;
        // The order of the steps matters. All actors are placed before values are read, so a value
        // can name an actor further down the list. Values are set before FinishActors registers
        // the components. The grid comes last, because it needs the finished geometry and the
        // controller classes of the pawns. The chain stops at the first step that returns false,
        // and that step's OutError is kept.
        return ReadGameMode(GameModeClass, OutError) && ReadNavigation(Navigation, OutError) && PlaceBlocks(OutError) &&
               PlaceActors(OutError) && SetActorValues(OutError) && FinishActors() &&
               BuildNavigation(Navigation, OutError);
    }

    bool ReadGameMode(UClass*& OutClass, FString& OutError)
    {
        const FJson* Value = Find(Json, "gameMode");
        // A level need not name a game mode; it then plays with the engine's base class.
        if (!Value)
        {
            OutClass = AGameMode::StaticClass();
            return true;
        }
        FString Path;
        if (!ReadString(Value, File, TEXT("gameMode"), Path, OutError))
        {
            return false;
        }
        FString Error;
        OutClass = FContentLoader::LoadClass(AGameMode::StaticClass(), Path, &Error);
        if (!OutClass)
        {
            OutError = FString::Printf(TEXT("%s: gameMode: expected a game mode class: %s"), *File, *Error);
            return false;
        }
        // The class is instantiated only when play starts, so an abstract one is refused here,
        // where the message can still name the level file.
        if (OutClass->HasAnyClassFlags(CLASS_Abstract))
        {
            OutError = FString::Printf(TEXT("%s: gameMode: %s is abstract"), *File, *Path);
            return false;
        }
        return true;
    }

    // The list member Name (an array; absent is empty).
    bool ReadList(const char* Name, const FJson*& OutList, FString& OutError)
    {
        // Null when the member is absent. That is no failure, so callers must test the pointer
        // before they use the list.
        OutList = Find(Json, Name);
        if (OutList && !OutList->is_array())
        {
            OutError = Expected(File, FString::FromUtf8(Name), TEXT("an array"), OutList);
            return false;
        }
        return true;
    }

    // A name for a placed thing: valid and not yet taken.
    bool ReadPlacedName(const FJson& Entry, const FString& Path, const FString& Fallback, FName& OutName,
                        FString& OutError)
    {
        const FString NamePath = MemberPath(Path, "name");
        const FJson* Value = Find(Entry, "name");
        FString Name = Fallback;
        // With a fallback an absent name is fine, but a given one must still be a string. With an
        // empty fallback ReadString runs on the null value too and reports "found nothing", which
        // makes the name required.
        if ((Value || Fallback.IsEmpty()) && !ReadString(Value, File, NamePath, Name, OutError))
        {
            return false;
        }
        if (!IsValidPlacedName(Name))
        {
            OutError = Expected(File, NamePath, TEXT("a name of letters, digits, _ and -"), Value);
            return false;
        }
        OutName = FName(Name);
        // Blocks and actors share this map, since they become objects of the same level. Default
        // names count as well: if blocks[0] is named Block1 and blocks[1] has no name, the second
        // falls back to Block1 and is refused, with blocks[0] named as the holder.
        if (const FString* Taken = PlacedNames.Find(OutName))
        {
            OutError =
                FString::Printf(TEXT("%s: %s: the name %s is already used by %s"), *File, *NamePath, *Name, **Taken);
            return false;
        }
        PlacedNames.Add(OutName, Path);
        return true;
    }

    bool ReadTransform(const FJson& Entry, const FString& Path, FVector& OutLocation, FRotator& OutRotation,
                       FString& OutError)
    {
        // Set first, because both members are optional and an absent one leaves its output as it
        // is here.
        OutLocation = FVector::ZeroVector;
        OutRotation = FRotator::ZeroRotator;
        const FJson* Location = Find(Entry, "location");
        const FJson* Rotation = Find(Entry, "rotation");
        return (!Location || ReadVector(Location, File, MemberPath(Path, "location"), -MaxCoordinate, MaxCoordinate,
                                        TEXT("world units"), OutLocation, OutError)) &&
               (!Rotation || ReadRotator(Rotation, File, MemberPath(Path, "rotation"), OutRotation, OutError));
    }

    // Spawns a placed actor with its construction deferred: its values are set before its components register.
    AActor* SpawnPlaced(UClass* Class, FName Name, const FVector& Location, const FRotator& Rotation,
                        const FString& Path, FString& OutError)
    {
        FActorSpawnParameters Parameters;
        Parameters.Name = Name;
        // Placed actors are where the level says, even when their collision starts inside geometry.
        Parameters.bNoCollisionFail = true;
        // Each actor spawned this way needs a FinishSpawning call later. PlaceBlocks makes it at
        // once, and FinishActors makes it for the entries of "actors".
        Parameters.bDeferConstruction = true;
        AActor* Actor = World->SpawnActor(Class, &Location, &Rotation, Parameters);
        if (!Actor)
        {
            OutError =
                FString::Printf(TEXT("%s: %s: %s could not be placed (see the log)"), *File, *Path, *Class->GetName());
        }
        return Actor;
    }

    // Blocks have no properties to compile and nothing to resolve, so each is spawned, sized and
    // finished in one pass. They are not added to Actors, so the later steps over that list skip
    // them.
    bool PlaceBlocks(FString& OutError)
    {
        const FJson* Blocks = nullptr;
        if (!ReadList("blocks", Blocks, OutError))
        {
            return false;
        }
        // Blocks is null when the level has no such list, and the loop then does not run.
        for (SIZE_T I = 0; Blocks && I < Blocks->size(); ++I)
        {
            const FJson& Entry = (*Blocks)[I];
            const FString Path = ElementPath(TEXT("blocks"), I);
            if (!Entry.is_object())
            {
                OutError = Expected(File, Path, TEXT("a block { \"location\", \"extent\", ... }"), &Entry);
                return false;
            }
            FName Name;
            FVector Location;
            FRotator Rotation;
            FVector Extent;
            const FString ExtentPath = MemberPath(Path, "extent");
            if (!CheckMembers(Entry, File, Path, {"name", "location", "rotation", "extent"}, OutError) ||
                !ReadPlacedName(Entry, Path, FString::Printf(TEXT("Block%d"), static_cast<int32>(I)), Name, OutError) ||
                !ReadTransform(Entry, Path, Location, Rotation, OutError) ||
                !ReadVector(Find(Entry, "extent"), File, ExtentPath, -MaxCoordinate, MaxCoordinate, TEXT("world units"),
                            Extent, OutError))
            {
                return false;
            }
            // ReadVector's range reaches below zero, so the sign needs its own test. [100, 0, 50]
            // passes the range but is refused here, as a box without thickness.
            if (Extent.X <= 0.0f || Extent.Y <= 0.0f || Extent.Z <= 0.0f)
            {
                OutError =
                    Expected(File, ExtentPath, TEXT("half-extents [x, y, z] greater than 0"), Find(Entry, "extent"));
                return false;
            }
            ABlockingBox* Box =
                Cast<ABlockingBox>(SpawnPlaced(ABlockingBox::StaticClass(), Name, Location, Rotation, Path, OutError));
            if (!Box)
            {
                return false;
            }
            // Set between spawning and finishing, so the box component already has its size when
            // it registers.
            Box->BoxComponent->InitBoxExtent(Extent);
            Box->FinishSpawning(FTransform(Rotation, Location));
        }
        return true;
    }

    // Accepts compiled-in classes and blueprints alike, since LoadClass takes the path of either.
    // The class must derive from AActor and be one that can stand in a level.
    bool ReadActorClass(const FJson& Entry, const FString& Path, UClass*& OutClass, FString& OutError)
    {
        const FString ClassPath = MemberPath(Path, "class");
        FString ClassName;
        if (!ReadString(Find(Entry, "class"), File, ClassPath, ClassName, OutError))
        {
            return false;
        }
        FString Error;
        OutClass = FContentLoader::LoadClass(AActor::StaticClass(), ClassName, &Error);
        if (!OutClass)
        {
            OutError = FString::Printf(TEXT("%s: %s: expected an actor class (\"/Script/Module.Class\" or a "
                                            "blueprint's path): %s"),
                                       *File, *ClassPath, *Error);
            return false;
        }
        // A class can carry both flags; the message then gives abstract as the reason.
        if (OutClass->HasAnyClassFlags(CLASS_Abstract | CLASS_NotPlaceable))
        {
            OutError = FString::Printf(
                TEXT("%s: %s: %s cannot be placed in a level (it is %s)"), *File, *ClassPath, *ClassName,
                OutClass->HasAnyClassFlags(CLASS_Abstract) ? TEXT("abstract") : TEXT("not placeable"));
            return false;
        }
        return true;
    }

    // Spawns each entry and records it for the later steps. Property values and controller classes
    // are not read yet, because they may refer to actors that this loop has still to place.
    bool PlaceActors(FString& OutError)
    {
        const FJson* Entries = nullptr;
        if (!ReadList("actors", Entries, OutError))
        {
            return false;
        }
        for (SIZE_T I = 0; Entries && I < Entries->size(); ++I)
        {
            const FJson& Entry = (*Entries)[I];
            const FString Path = ElementPath(TEXT("actors"), I);
            if (!Entry.is_object())
            {
                OutError = Expected(File, Path, TEXT("an actor { \"class\", \"name\", \"location\", ... }"), &Entry);
                return false;
            }
            UClass* Class = nullptr;
            FName Name;
            FVector Location;
            FRotator Rotation;
            FVector Scale(1.0f);
            const FJson* ScaleValue = Find(Entry, "scale");
            // The checks run from left to right and stop at the first failure, so OutError
            // describes one problem. The empty fallback makes an actor's name required, unlike
            // that of a block.
            if (!CheckMembers(Entry, File, Path,
                              {"class", "name", "location", "rotation", "scale", "properties", "aiController"},
                              OutError) ||
                !ReadActorClass(Entry, Path, Class, OutError) ||
                !ReadPlacedName(Entry, Path, FString(), Name, OutError) ||
                !ReadTransform(Entry, Path, Location, Rotation, OutError) ||
                (ScaleValue && !ReadVector(ScaleValue, File, MemberPath(Path, "scale"), -MaxScale, MaxScale,
                                           TEXT("a scale along each axis"), Scale, OutError)))
            {
                return false;
            }
            FPlacedActor Placed;
            Placed.Path = Path;
            Placed.Properties = Find(Entry, "properties");
            Placed.AIController = Find(Entry, "aiController");
            // Only the shape is checked here; the names and values inside are checked by Compile
            // in SetActorValues.
            if (Placed.Properties && !Placed.Properties->is_object())
            {
                OutError = Expected(File, MemberPath(Path, "properties"),
                                    TEXT("an object of property names and values"), Placed.Properties);
                return false;
            }
            // This test is what makes the cast to APawn in SetActorValues valid, so the two must
            // be kept together.
            if (Placed.AIController && !Class->IsChildOf(APawn::StaticClass()))
            {
                OutError = FString::Printf(TEXT("%s: %s: only pawns are possessed by an AI controller, and %s is not "
                                                "a pawn"),
                                           *File, *MemberPath(Path, "aiController"), *Class->GetName());
                return false;
            }
            Placed.Actor = SpawnPlaced(Class, Name, Location, Rotation, Path, OutError);
            if (!Placed.Actor)
            {
                return false;
            }
            // Without a scale the actor keeps its class's root scale.
            const USceneComponent* Root = Placed.Actor->GetRootComponent();
            // FinishSpawning takes a whole transform, so a scale has to be filled in even when the
            // level gives none. If the class's root has the scale 2, an entry without "scale"
            // keeps 2, while "scale": [1, 1, 1] sets it to 1. An actor without a root gets 1.
            Placed.Transform = FTransform(Rotation, Location,
                                          ScaleValue ? Scale : (Root ? Root->RelativeScale3D : FVector::OneVector));
            Actors.Add(Placed);
        }
        return true;
    }

    // A reference in a property value: a placed actor's name, else an asset path.
    UObject* ResolveReference(const FString& Reference, UClass* ExpectedClass, FString& OutError) const
    {
        // Placed things come first and are searched in the level itself, so blocks can be named as
        // well as actors.
        if (UObject* Placed = StaticFindObjectFast(nullptr, World->GetCurrentLevel(), FName(Reference, FNAME_Find)))
        {
            return Placed;
        }
        // The quote catches the form Type'/Game/Path.Name', which does not begin with a slash.
        // Anything else is taken for the name of an actor that is not there, and the error says
        // so.
        if (Reference.StartsWith(TEXT("/")) || Reference.Contains(TEXT("'")))
        {
            return FContentLoader::LoadObject(ExpectedClass, Reference, &OutError);
        }
        OutError = FString::Printf(TEXT("there is no placed actor named %s"), *Reference);
        return nullptr;
    }

    // Works in two passes: the first compiles the properties and loads the controller classes, and
    // can fail; the second only applies the results and cannot.
    bool SetActorValues(FString& OutError)
    {
        FContentContext Context;
        Context.File = File;
        // The value compiler knows nothing of levels, so it gets this function for turning
        // reference strings into objects. It captures this, and Context does not outlive the call.
        Context.ResolveObject = [this](const FString& Reference, UClass* ExpectedClass, FString& OutResolveError)
        { return ResolveReference(Reference, ExpectedClass, OutResolveError); };
        // Every list is compiled before any is applied, so a failing level changes no actor.
        TArray<FContentValueList> Lists;
        // Lists and ControllerClasses run parallel to Actors, with the same index for the same
        // actor. An entry without properties keeps an empty list, and one without an aiController
        // keeps a null class.
        Lists.SetNum(Actors.Num());
        TArray<UClass*> ControllerClasses;
        ControllerClasses.SetNum(Actors.Num());
        for (int32 I = 0; I < Actors.Num(); ++I)
        {
            const FPlacedActor& Placed = Actors[I];
            // Compiled against the compiled-in class, while ApplyTo below gets the actor itself,
            // which may be of a blueprint's generated class.
            if (Placed.Properties && !Lists[I].Compile(PropertyClassOf(Placed.Actor->GetClass()), *Placed.Properties,
                                                       Context, MemberPath(Placed.Path, "properties"), OutError))
            {
                return false;
            }
            if (Placed.AIController)
            {
                const FString Path = MemberPath(Placed.Path, "aiController");
                FString ClassName;
                FString Error;
                if (!ReadString(Placed.AIController, File, Path, ClassName, OutError))
                {
                    return false;
                }
                // Any class derived from AController is accepted, not only those derived from
                // AAIController.
                ControllerClasses[I] = FContentLoader::LoadClass(AController::StaticClass(), ClassName, &Error);
                if (!ControllerClasses[I] || ControllerClasses[I]->HasAnyClassFlags(CLASS_Abstract))
                {
                    // Two failures share this message. If the class could not be loaded, Error
                    // holds the loader's reason; if it loaded but is abstract, Error is empty and
                    // the class name is used. The joined temporary string lives until the whole
                    // Printf expression is done, so its pointer stays valid for the call.
                    OutError =
                        FString::Printf(TEXT("%s: %s: expected a controller class that is not abstract: %s"), *File,
                                        *Path, Error.IsEmpty() ? *(ClassName + TEXT(" is abstract")) : *Error);
                    return false;
                }
            }
        }
        for (int32 I = 0; I < Actors.Num(); ++I)
        {
            Lists[I].ApplyTo(Actors[I].Actor);
            if (ControllerClasses[I])
            {
                // Done after ApplyTo, so the level's "aiController" wins over a class set by the
                // actor's defaults or properties. It must precede FinishActors, where the pawns
                // get their controllers.
                static_cast<APawn*>(Actors[I].Actor)->AIControllerClass = ControllerClasses[I];
            }
        }
        return true;
    }

    // Registers the placed actors' components, in file order (AI pawns get their controllers here).
    bool FinishActors()
    {
        for (const FPlacedActor& Placed : Actors)
        {
            Placed.Actor->FinishSpawning(Placed.Transform);
        }
        // Returns true in every case, so that the step fits into Build's chain of conditions.
        return true;
    }

    // Leaves absent settings at their "not given" values, which ChooseAgent and BuildNavigation
    // then replace with defaults. A level without the member is valid.
    bool ReadNavigation(FLevelNavigationSettings& OutSettings, FString& OutError)
    {
        const FJson* Navigation = Find(Json, "navigation");
        if (!Navigation)
        {
            return true;
        }
        if (!Navigation->is_object())
        {
            OutError = Expected(File, TEXT("navigation"), TEXT("an object of navigation settings"), Navigation);
            return false;
        }
        if (!CheckMembers(*Navigation, File, TEXT("navigation"),
                          {"cellSize", "agentRadius", "agentHalfHeight", "stepHeight"}, OutError))
        {
            return false;
        }
        // Each row ties a member name to the field it fills, so one loop can read and check all
        // the settings. A new setting needs a row here and its name in the list passed to
        // CheckMembers.
        const struct
        {
            const char* Name;
            float* Value;
        } Members[] = {
            {"cellSize", &OutSettings.CellSize},
            {"agentRadius", &OutSettings.AgentRadius},
            {"agentHalfHeight", &OutSettings.AgentHalfHeight},
            {"stepHeight", &OutSettings.StepHeight},
        };
        for (const auto& Member : Members)
        {
            const FJson* Value = Find(*Navigation, Member.Name);
            const FString Path = MemberPath(TEXT("navigation"), Member.Name);
            if (!Value)
            {
                continue;
            }
            if (!ReadFloat(Value, File, Path, -MaxCoordinate, MaxCoordinate, *Member.Value, OutError))
            {
                return false;
            }
            // The step height is told apart by the address of its field. It may be 0, while the
            // other settings must be above 0: "stepHeight": 0 is accepted and "cellSize": 0 is
            // refused.
            const bool bStep = Member.Value == &OutSettings.StepHeight;
            if (bStep ? *Member.Value < 0.0f : *Member.Value <= 0.0f)
            {
                OutError =
                    Expected(File, Path, bStep ? TEXT("a number of at least 0") : TEXT("a number above 0"), Value);
                return false;
            }
        }
        return true;
    }

    // The agent the grid is made for: the level's settings, else the largest capsule among the pawns that an AI
    // controller drives, else the grid's default agent.
    FNavigationAgent ChooseAgent(const FLevelNavigationSettings& Settings) const
    {
        FNavigationAgent Agent;
        bool bFromPawn = false;
        for (const FPlacedActor& Placed : Actors)
        {
            const APawn* Pawn = Cast<APawn>(Placed.Actor);
            const UCapsuleComponent* Capsule = Pawn ? Cast<UCapsuleComponent>(Pawn->GetRootComponent()) : nullptr;
            // Counts only pawns whose root is a capsule and which have a controller class, whether
            // from "aiController", from their properties or from their class defaults. This is why
            // the values must have been applied by now.
            if (!Capsule || !Pawn->AIControllerClass.Get())
            {
                continue;
            }
            const float Radius = Capsule->GetScaledCapsuleRadius();
            const float HalfHeight = Capsule->GetScaledCapsuleHalfHeight();
            // The first pawn replaces the default agent even when it is smaller; later ones can
            // only enlarge it. Radius and half-height grow separately, so pawns of 30 by 90 and 50
            // by 60 give an agent of 50 by 90, which is neither of them.
            Agent.Radius = bFromPawn ? FMath::Max(Agent.Radius, Radius) : Radius;
            Agent.HalfHeight = bFromPawn ? FMath::Max(Agent.HalfHeight, HalfHeight) : HalfHeight;
            if (const ACharacter* Character = Cast<ACharacter>(Pawn))
            {
                if (const UCharacterMovementComponent* Movement = Character->GetCharacterMovement())
                {
                    // Not a maximum: each character overwrites these two, so the last matching one
                    // in file order decides. Pawns that are not characters leave them alone.
                    Agent.StepHeight = Movement->MaxStepHeight;
                    Agent.WalkableNormalZ = Movement->WalkableFloorZ;
                }
            }
            bFromPawn = true;
        }
        // Settings win field by field, so a level that gives only agentRadius still takes the
        // height and the step from the pawns. The step height is compared with >= because 0 is a
        // real setting.
        Agent.Radius = Settings.AgentRadius > 0.0f ? Settings.AgentRadius : Agent.Radius;
        Agent.HalfHeight = Settings.AgentHalfHeight > 0.0f ? Settings.AgentHalfHeight : Agent.HalfHeight;
        Agent.StepHeight = Settings.StepHeight >= 0.0f ? Settings.StepHeight : Agent.StepHeight;
        return Agent;
    }

    // Runs last, because the grid is built from the world's collision scene, which must already
    // hold the finished blocks and actors.
    bool BuildNavigation(const FLevelNavigationSettings& Settings, FString& OutError)
    {
        bool bAnyStaticGeometry = false;
        for (const AActor* Actor : World->GetActors())
        {
            const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr;
            // One actor with a static root is enough, be it a block or an entry of "actors".
            bAnyStaticGeometry |= Root && Root->Mobility == EComponentMobility::Static;
        }
        if (!bAnyStaticGeometry)
        {
            // Nothing to walk on: AI moves go in straight lines.
            return true;
        }
        FNavigationBuildSettings BuildSettings;
        // Without a cellSize the build settings keep their own default.
        if (Settings.CellSize > 0.0f)
        {
            BuildSettings.CellSize = Settings.CellSize;
        }
        auto Grid = std::make_unique<FNavigationGrid>();
        // When the build fails, the grid is freed as Grid goes out of scope, and Run destroys the
        // world.
        if (!Grid->Build(World->GetCollisionScene(), ChooseAgent(Settings), BuildSettings))
        {
            OutError = FString::Printf(TEXT("%s: the navigation grid could not be built from the level's static "
                                            "geometry (see the log)"),
                                       *File);
            return false;
        }
        // The world takes over ownership of the grid, so Grid must not be used after this.
        World->SetNavigationGrid(std::move(Grid));
        return true;
    }

    const FJson& Json;
    FString File;
    // Belongs to this build until Run ends: it is destroyed there on failure and handed to the
    // caller on success.
    UWorld* World = nullptr;
    UClass* GameModeClass = nullptr;
    // Placed names and the places that took them.
    TMap<FName, FString> PlacedNames;
    // Kept in file order, which decides the order in which the actors are finished and which
    // character's step height ChooseAgent takes.
    TArray<FPlacedActor> Actors;
};
} // namespace

// Accepts two forms: a package path below /Game/, resolved inside the content folder, and a plain
// file path, used as given. OutFilePath is the file to open, while OutDisplayName is the text
// shown in messages.
bool FLevelLoader::ResolveLevelFile(const FString& Level, FString& OutFilePath, FString& OutDisplayName,
                                    FString& OutError)
{
    if (Level.StartsWith(TEXT("/Game/")))
    {
        fs::path File;
        if (!FContentLoader::ResolvePackageFile(Level, File, OutError))
        {
            return false;
        }
        OutFilePath = FString::FromUtf8(File.string());
        // Mid(5) drops "/Game" and keeps the slash after it: with the content folder "content",
        // /Game/Levels/Arena is shown as content/Levels/Arena.json.
        OutDisplayName = FContentLoader::GetContentDir() + Level.Mid(5) + TEXT(".json");
        return true;
    }
    if (Level.IsEmpty())
    {
        OutError = TEXT("no level given");
        return false;
    }
    OutFilePath = Level;
    OutDisplayName = Level;
    return true;
}

// No world exists until LoadJson runs, so a path that does not resolve, or a file that is missing
// or broken, fails without anything to clean up.
bool FLevelLoader::Load(const FString& Level, FLoadedLevel& OutLevel, FString& OutError)
{
    FString FilePath;
    FString DisplayName;
    if (!ResolveLevelFile(Level, FilePath, DisplayName, OutError))
    {
        return false;
    }
    FJson Json;
    if (!LaunchJson::LoadFile(fs::path(FilePath.ToUtf8()), DisplayName, Json, OutError))
    {
        return false;
    }
    return LoadJson(Json, DisplayName, OutLevel, OutError);
}

// Builds a level from JSON that is already parsed. File is not opened here; it names the level in
// messages and is returned in OutLevel. The build and its pointers into Json end with this call,
// so Json need not live any longer.
bool FLevelLoader::LoadJson(const FJson& Json, const FString& File, FLoadedLevel& OutLevel, FString& OutError)
{
    FLevelBuild Build(Json, File);
    return Build.Run(OutLevel, OutError);
}
