// Content: asset paths, descriptors, blueprints and their generated classes, finders, and content values.
#include "EngineTestWorld.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
// A package path alone. Tests append ".BP_TestActor" to name the blueprint inside it, or
// ".BP_TestActor_C" to name its generated class.
const FString BlueprintPath(TEXT("/Game/Blueprints/BP_TestActor"));

// A content folder of its own for one test, with files written by the test.
class FTempContent
{
public:
    // Redirects the loader to an empty folder for the lifetime of this object. The content folder
    // is a loader-wide setting, so declare this before the loads that need it and do not let two
    // of these overlap.
    FTempContent()
    {
        static int32 Counter = 0;
        // The process id keeps test processes that run at the same time apart, and the counter
        // keeps tests within one process apart: "trelk_content_1234_0", then
        // "trelk_content_1234_1".
        Root = fs::temp_directory_path() /
               ("trelk_content_" + std::to_string(::getpid()) + "_" + std::to_string(Counter++));
        // Process ids are reused, so a folder left by an earlier run may have this very name. Its
        // files must not mix with this test's.
        fs::remove_all(Root);
        // The content folder sits one level below Root so that a test can also place files outside
        // it that are still removed with Root.
        fs::create_directories(Root / "content");
        FContentLoader::SetContentDir(FString::FromUtf8((Root / "content").string()));
    }
    // Sets the loader back to the fixed test content folder, whichever folder was set before this
    // object was made.
    ~FTempContent()
    {
        std::error_code Error;
        // The overload with an error code does not throw on a failed removal. An exception leaving
        // a destructor would end the test program.
        fs::remove_all(Root, Error);
        FContentLoader::SetContentDir(FString(TRELK_TEST_CONTENT_DIR));
    }
    // Writes Text to Relative (under the content folder unless it starts with "../").
    void Write(const std::string& Relative, const std::string& Text) const
    {
        // "../Outside.json" becomes Root/content/../Outside.json, which is Root/Outside.json:
        // beside the content folder, yet still under Root.
        const fs::path File = Root / "content" / Relative;
        fs::create_directories(File.parent_path());
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file, so a load on the next line reads the whole text.
        std::ofstream(File) << Text;
    }
    fs::path Content() const { return Root / "content"; }
    // Parent of the content folder. Files named with at most one leading "../" stay under it, so
    // removing it cleans up after the test.
    fs::path Root;
};

// Returns the loader's error text for Path, or "(loaded)" on success, so that a case which
// unexpectedly loads fails the text checks with a readable message.
FString LoadError(const FString& Path)
{
    FString Error;
    // Asking for plain UObject accepts an asset of whatever kind, so an error comes from the
    // content itself and not from a mismatch with the requested class.
    UObject* Object = FContentLoader::LoadObject(UObject::StaticClass(), Path, &Error);
    return Object ? FString(TEXT("(loaded)")) : Error;
}
} // namespace

// The loader's error list is static and outlives a test. It is emptied on both sides of each test
// here, so checks on its length can count from zero.
class ContentTest : public FEngineWorldTest
{
protected:
    void SetUp() override
    {
        FEngineWorldTest::SetUp();
        FContentLoader::ClearErrors();
    }
    void TearDown() override
    {
        FContentLoader::ClearErrors();
        FEngineWorldTest::TearDown();
    }
};

// Comparing pointers, not values, shows that the spellings of a path share one object instead of
// each loading a copy.
TEST_F(ContentTest, ObjectPathsOfOneAssetResolveToTheSameObject)
{
    UBlueprint* Blueprint = FContentLoader::LoadObject<UBlueprint>(BlueprintPath);
    ASSERT_NE(Blueprint, nullptr);
    EXPECT_EQ(FContentLoader::LoadObject<UBlueprint>(BlueprintPath + TEXT(".BP_TestActor")), Blueprint);
    EXPECT_EQ(FContentLoader::LoadObject<UBlueprint>(TEXT("Blueprint'/Game/Blueprints/BP_TestActor.BP_TestActor'")),
              Blueprint);
    // The "_C" suffix selects the class generated from the blueprint, while the same path without
    // it gives the blueprint itself.
    EXPECT_EQ(FContentLoader::LoadObject<UClass>(BlueprintPath + TEXT(".BP_TestActor_C")), Blueprint->GeneratedClass);
    // LoadClass also takes the blueprint's package path without "_C" and returns the generated
    // class.
    EXPECT_EQ(FContentLoader::LoadClass(AActor::StaticClass(), BlueprintPath), Blueprint->GeneratedClass);
    EXPECT_EQ(FContentLoader::LoadClass(AActor::StaticClass(), TEXT("/Script/Engine.TargetPoint")),
              ATargetPoint::StaticClass());
    // The wrong kind, or a class of the wrong family, is not found.
    EXPECT_EQ(FContentLoader::LoadObject<UTexture2D>(BlueprintPath), nullptr);
    // The class exists but does not derive from APawn. The base class passed in is a condition on
    // the result, not a hint.
    EXPECT_EQ(FContentLoader::LoadClass(APawn::StaticClass(), BlueprintPath), nullptr);
    // A request for the wrong type gives null without being recorded as an error in the content.
    EXPECT_TRUE(FContentLoader::GetErrors().IsEmpty());
}

TEST_F(ContentTest, ABlueprintsDefaultsReachItsDefaultObjectAndEverySpawnedObject)
{
    UClass* Class = FContentLoader::LoadClass(ATestActor::StaticClass(), BlueprintPath);
    ASSERT_NE(Class, nullptr);
    EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint));
    EXPECT_EQ(Class->GetSuperClass(), ATestActor::StaticClass());
    EXPECT_EQ(Class->GetName(), TEXT("BP_TestActor_C"));

    // Holds the values that the parent and child blueprints share. The radius is a parameter
    // because it differs (25 and 30), and Count is checked by the callers for the same reason (3
    // and 4). A failed ASSERT leaves just this lambda, not the test.
    auto ExpectDefaults = [](const ATestActor* Actor, float Radius)
    {
        EXPECT_EQ(Actor->Speed, 7.5f);
        EXPECT_TRUE(Actor->bFlag);
        EXPECT_EQ(Actor->Mode, ECollisionEnabled::QueryOnly);
        EXPECT_EQ(Actor->Tag, FName(TEXT("Hero")));
        ASSERT_NE(Actor->Sound, nullptr);
        EXPECT_EQ(Actor->Sound->GetDuration(), 0.5f);
        EXPECT_EQ(Actor->SpawnClass.Get(), ATargetPoint::StaticClass());
        EXPECT_EQ(Actor->Offset, FVector(1.0f, 2.0f, 3.0f));
        // The outer parentheses are needed: without them the preprocessor would take the comma
        // inside the braces as the start of another macro argument.
        EXPECT_EQ(Actor->Weights, (TArray<float>{0.5f, 1.5f}));
        EXPECT_EQ(Actor->Sphere->SphereRadius, Radius);
        EXPECT_EQ(Actor->Sphere->GetCollisionObjectType(), ECC_Pawn);
        EXPECT_EQ(Actor->Sphere->GetCollisionResponseToChannel(ECC_Camera), ECR_Ignore);
        EXPECT_EQ(Actor->Sphere->GetCollisionResponseToChannel(ECC_Pawn), ECR_Overlap);
        ASSERT_NE(Actor->Mesh->StaticMesh, nullptr);
        EXPECT_EQ(Actor->Mesh->RelativeLocation, FVector(0.0f, 0.0f, 10.0f));
    };
    // The default object is checked before anything is spawned, so a failure here points at
    // loading the blueprint and not at copying values to a new actor.
    const ATestActor* Defaults = Class->GetDefaultObject<ATestActor>();
    ExpectDefaults(Defaults, 25.0f);
    EXPECT_EQ(Defaults->Count, 3);

    ATestActor* Spawned = Spawn(FVector::ZeroVector, Class);
    ASSERT_NE(Spawned, nullptr);
    EXPECT_EQ(Spawned->GetClass(), Class);
    ExpectDefaults(Spawned, 25.0f);
    // The body is made from the component's values.
    EXPECT_EQ(World->GetCollisionScene().GetBody(Spawned->Sphere->GetBodyId()).Shape.Radius, 25.0f);

    // A blueprint of a blueprint: the ancestor's values first, then its own.
    UClass* Child = FContentLoader::LoadClass(ATestActor::StaticClass(), TEXT("/Game/Blueprints/BP_TestActorChild"));
    ASSERT_NE(Child, nullptr);
    EXPECT_EQ(Child->GetSuperClass(), Class);
    ATestActor* ChildActor = Spawn(FVector(500.0f, 0.0f, 0.0f), Child);
    // Only the radius passed here differs from the parent's checks, so the remaining values must
    // have come down from BP_TestActor.
    ExpectDefaults(ChildActor, 30.0f);
    EXPECT_EQ(ChildActor->Count, 4);
}

TEST_F(ContentTest, BeginPlayRaisesTheBlueprintsEventScript)
{
    UClass* Class = FContentLoader::LoadClass(ATestActor::StaticClass(), BlueprintPath);
    ATestActor* FromBlueprint = Spawn(FVector::ZeroVector, Class);
    ATestActor* Native = Spawn(FVector(300.0f, 0.0f, 0.0f));
    // Spawning into a world that has not begun play must not run the script yet. This also gives
    // the check after BeginPlay an empty starting point.
    EXPECT_TRUE(FromBlueprint->RecordedValues.IsEmpty());
    World->BeginPlay();
    // The whole array is compared, so entries added by a second run of the event would fail the
    // test too.
    EXPECT_EQ(FromBlueprint->RecordedValues, (TArray<int32>{12, 1}));
    EXPECT_TRUE(Native->RecordedValues.IsEmpty());
    // The child blueprint inherits the event.
    ATestActor* Child = Spawn(FVector(600.0f, 0.0f, 0.0f),
                              FContentLoader::LoadClass(nullptr, TEXT("/Game/Blueprints/BP_TestActorChild")));
    // The world is already playing, so this actor's event runs during the spawn and no second
    // World->BeginPlay() is needed.
    EXPECT_EQ(Child->RecordedValues, (TArray<int32>{12, 1}));
}

// Finders run inside the constructor of UTestFinderObject, which takes no arguments here. The
// global GFinderTest therefore carries the paths in and the results out: reset it, set the paths,
// create the object, then read what was found.
TEST_F(ContentTest, FindersReportWhatTheyCannotFind)
{
    // Must exist before the first object is created, since the finders log while the constructor
    // runs. It stays in place for both rounds.
    FScopedLogCapture Capture;
    GFinderTest = FFinderTest{};
    GFinderTest.ObjectPath = TEXT("Blueprint'/Game/Blueprints/BP_TestActor.BP_TestActor'");
    GFinderTest.TexturePath = TEXT("Texture2D'/Game/Textures/T_Marker.T_Marker'");
    NewObject<UTestFinderObject>();
    EXPECT_NE(GFinderTest.FoundObject, nullptr);
    ASSERT_NE(GFinderTest.FoundTexture, nullptr);
    EXPECT_EQ(GFinderTest.FoundTexture->GetSurfaceWidth(), 4.0f);
    EXPECT_EQ(Capture.Count(TEXT("Failed to find")), 0);

    // Clears the pointers found in the first round, so the null results below can come only from
    // the second.
    GFinderTest = FFinderTest{};
    GFinderTest.ObjectPath = TEXT("Blueprint'/Game/Blueprints/BP_Missing.BP_Missing'");
    // This asset exists but is a blueprint, so it is reported in the same way as a missing one.
    // The class path on the next line also exists, but its class is not a pawn.
    GFinderTest.TexturePath = TEXT("Texture2D'/Game/Blueprints/BP_TestActor.BP_TestActor'");
    GFinderTest.PawnClassPath = TEXT("/Game/Blueprints/BP_TestActor");
    NewObject<UTestFinderObject>();
    EXPECT_EQ(GFinderTest.FoundObject, nullptr);
    EXPECT_EQ(GFinderTest.FoundTexture, nullptr);
    EXPECT_EQ(GFinderTest.FoundPawnClass, nullptr);
    // The message repeats the path exactly as it was requested, including the Blueprint'...'
    // wrapper.
    EXPECT_TRUE(Capture.Contains(
        TEXT("CDO Constructor (TestFinderObject): Failed to find Blueprint'/Game/Blueprints/BP_Missing.BP_Missing'")));
    EXPECT_TRUE(Capture.Contains(TEXT(
        "CDO Constructor (TestFinderObject): Failed to find Texture2D'/Game/Blueprints/BP_TestActor.BP_TestActor'")));
    EXPECT_TRUE(
        Capture.Contains(TEXT("CDO Constructor (TestFinderObject): Failed to find /Game/Blueprints/BP_TestActor")));
    // A missing asset is not bad content.
    EXPECT_TRUE(FContentLoader::GetErrors().IsEmpty());
    // Leaves no paths or object pointers behind in the global for a later test.
    GFinderTest = FFinderTest{};
}

// A death test runs its statement in a child process, so the fatal error does not end the whole
// run. GoogleTest runs suites whose names end in "DeathTest" before the others.
TEST(ContentDeathTest, FindersWorkOnlyInConstructors)
{
    // The finder is a local variable of a test body, so no object is under construction when it
    // runs.
    EXPECT_DEATH(ConstructorHelpers::FObjectFinder<UBlueprint> Finder(TEXT("/Game/Blueprints/BP_TestActor")),
                 "FObjectFinders can't be used outside of constructors to find /Game/Blueprints/BP_TestActor");
}

// Writes one descriptor per case, loads it, and expects an error that starts with the file's full
// path and contains the case's text. A second load must repeat that error without recording it
// again.
TEST_F(ContentTest, BadContentIsRefusedWithAnErrorNamingTheFileAndTheProperty)
{
    // Each case is a blueprint of TestActor with one fault.
    const struct
    {
        // JSON members without enclosing braces, since they are spliced into a descriptor that
        // already has its kind and parent class.
        const char* Members;
        // Part of the message, not all of it, so a case can stop before details that it does not
        // fix, such as the column number.
        const TCHAR* Expected;
    } Cases[] = {
        {R"("Defaults": {"Sped": 1})",
         TEXT("Defaults.Sped: unknown property (TestActor has no property of that name)")},
        {R"("Defaults": {"Speed": "fast"})", TEXT("Defaults.Speed: expected a number, found \"fast\"")},
        {R"("Defaults": {"Speed": 1e300})", TEXT("Defaults.Speed: expected a finite number from -1e9 to 1e9")},
        {R"("Defaults": {"Speed": 3e38})", TEXT("Defaults.Speed: expected a finite number from -1e9 to 1e9")},
        {R"("Defaults": {"Speed": -1000000001})", TEXT("Defaults.Speed: expected a finite number from -1e9 to 1e9")},
        {R"("Defaults": {"Speed": 1e999})", TEXT("not valid content JSON: the number 1e999 at line 1, column ")},
        {R"("Defaults": {"Count": 3000000000})",
         TEXT("Defaults.Count: expected a whole number from -1000000000 to 1000000000, found 3000000000")},
        {R"("Defaults": {"Count": -2147483648})",
         TEXT("Defaults.Count: expected a whole number from -1000000000 to 1000000000")},
        {R"("Defaults": {"Count": 1000000001})",
         TEXT("Defaults.Count: expected a whole number from -1000000000 to 1000000000")},
        {R"("Defaults": {"Count": 1.5})", TEXT("Defaults.Count: expected a whole number, found 1.5")},
        {R"("Defaults": {"bFlag": 1})", TEXT("Defaults.bFlag: expected true or false")},
        {R"("Defaults": {"Mode": "Sometimes"})",
         TEXT("Defaults.Mode: expected a value of ECollisionEnabled (NoCollision")},
        {R"("Defaults": {"Mode": 4})", TEXT("Defaults.Mode: expected a value of ECollisionEnabled")},
        {R"("Defaults": {"Offset": {"X": 1, "W": 2}})", TEXT("Defaults.Offset.W: unknown property")},
        {R"("Defaults": {"Offset": [1, 2]})", TEXT("Defaults.Offset: expected 3 values (X, Y, Z)")},
        {R"("Defaults": {"Weights": [1, "x"]})", TEXT("Defaults.Weights[1]: expected a number")},
        {R"("Defaults": {"SpawnClass": "/Script/Engine.StaticMesh"})",
         TEXT("Defaults.SpawnClass: expected a class derived from Actor")},
        {R"("Defaults": {"Sound": "/Game/Meshes/SM_Crate"})", TEXT("Defaults.Sound: expected a SoundCue")},
        {R"("Defaults": {"Sound": "/Game/Sounds/Nope"})",
         TEXT("Defaults.Sound: expected a SoundCue: there is no asset /Game/Sounds/Nope")},
        {R"("Defaults": {"Sphere": "/Game/Meshes/SM_Crate"})", TEXT("Defaults.Sphere: is a component")},
        {R"("Components": {"Nope": {}})", TEXT("Components.Nope: TestActor has no component of that name")},
        {R"("Components": {"Sphere": {"SphereRadius": true}})",
         TEXT("Components.Sphere.SphereRadius: expected a number, found true")},
        {R"("Events": {"ReceiveBeginPlay": [{"Function": "Nope"}]})",
         TEXT("Events.ReceiveBeginPlay[0].Function: TestActor has no function named Nope")},
        {R"("Events": {"ReceiveBeginPlay": [{"Function": "RecordValue", "Args": [1]}]})",
         TEXT("Events.ReceiveBeginPlay[0].Args: expected an array of 2 arguments")},
        {R"("Events": {"ReceiveBeginPlay": [{"Function": "RecordValue", "Args": [1, "x"]}]})",
         TEXT("Events.ReceiveBeginPlay[0].Args[1]: expected a number")},
        {R"("Events": {"Tick": []})", TEXT("Events.Tick: TestActor has no event of that name")},
        {R"("Extra": 1)", TEXT("Extra: unknown member of a Blueprint descriptor")},
    };
    FTempContent Content;
    // Numbers the files and, once incremented, equals the number of errors that should have been
    // recorded so far.
    int32 Index = 0;
    for (const auto& Case : Cases)
    {
        // The first case is named BP_Bad0 and leaves Index at 1, matching the one error expected
        // after it. A fresh name for each case keeps an earlier case's failure from answering for
        // it.
        const std::string Name = "BP_Bad" + std::to_string(Index++);
        // The first case yields {"Kind": "Blueprint", "ParentClass":
        // "/Script/EngineTests.TestActor", "Defaults": {"Sped": 1}}.
        Content.Write("Bad/" + Name + ".json", std::string(R"({"Kind": "Blueprint", "ParentClass": )") +
                                                   R"("/Script/EngineTests.TestActor", )" + Case.Members + "}");
        const FString Path = FString(TEXT("/Game/Bad/")) + FString::FromUtf8(Name);
        const FString Error = LoadError(Path);
        const FString File =
            FContentLoader::GetContentDir() + TEXT("/Bad/") + FString::FromUtf8(Name) + TEXT(".json: ");
        EXPECT_TRUE(Error.StartsWith(File)) << *Error;
        EXPECT_TRUE(Error.Contains(Case.Expected)) << *Error;
        // The count shows that this load added exactly one error, and the last entry shows that
        // the list holds the same text the caller received.
        EXPECT_TRUE(FContentLoader::GetErrors().Num() == Index && FContentLoader::GetErrors().Last() == Error);
        // Nothing half-made is found later: the same error, reported once.
        EXPECT_EQ(LoadError(Path), Error);
        EXPECT_EQ(FContentLoader::GetErrors().Num(), Index);
    }
}

// Here Json is the entire file, so faults in the outer structure can be tested: broken syntax, a
// root that is not an object, or an unknown or incomplete kind.
TEST_F(ContentTest, MalformedDescriptorsAreRefused)
{
    const struct
    {
        const char* Json;
        const TCHAR* Expected;
    } Cases[] = {
        {R"({ "Kind": )", TEXT("not valid JSON")},
        {R"([1, 2])", TEXT("Kind: expected the kind of asset")},
        {R"({"Kind": "Cheese"})", TEXT("Kind: unknown asset kind \"Cheese\"")},
        {R"({"Kind": "Blueprint", "ParentClass": "/Script/EngineTests.Nope"})",
         TEXT("ParentClass: there is no compiled-in class /Script/EngineTests.Nope")},
        {R"({"Kind": "Blueprint"})", TEXT("ParentClass: expected a class path, found nothing")},
        {R"({"Kind": "SoundCue", "Duration": "long"})", TEXT("Duration: expected a number")},
        {R"({"Kind": "StaticMesh", "Sockets": [{"SocketName": 3}]})", TEXT("Sockets[0].SocketName: expected a name")},
        {R"({"Kind": "Texture2D", "File": "missing.png"})", TEXT("File: ")},
        {R"({"Kind": "Texture2D", "File": "../../escape.png"})",
         TEXT("is not a valid file name inside the content folder")},
    };
    FTempContent Content;
    int32 Index = 0;
    for (const auto& Case : Cases)
    {
        const std::string Name = "A_Bad" + std::to_string(Index++);
        Content.Write(Name + ".json", Case.Json);
        const FString Error = LoadError(FString(TEXT("/Game/")) + FString::FromUtf8(Name));
        // Looks for the file name anywhere in the message, where the blueprint cases above check
        // the full path at its start.
        EXPECT_TRUE(Error.Contains(FString::FromUtf8(Name) + TEXT(".json: "))) << *Error;
        EXPECT_TRUE(Error.Contains(Case.Expected)) << *Error;
    }
    // Checked once after the loop: nine cases, nine recorded errors.
    EXPECT_EQ(FContentLoader::GetErrors().Num(), Index);
}

// Apply must check the whole object before it writes any of it. Otherwise a bad later value would
// leave the target half changed.
TEST_F(ContentTest, ContentValuesApplyAllOrNothing)
{
    ATestActor* Actor = Spawn();
    FContentContext Context;
    Context.File = TEXT("level.json");
    FString Error;
    // Speed is valid and comes first, and Count is not. The last argument is a prefix that places
    // the property within the file, giving "Actors.Hero.Count" in the message.
    EXPECT_FALSE(FContentValues::Apply(Actor, FJson::parse(R"({"Speed": 2, "Count": "x"})"), Context, Error,
                                       TEXT("Actors.Hero")));
    EXPECT_EQ(Error, TEXT("level.json: Actors.Hero.Count: expected a whole number, found \"x\""));
    // Still the value from before the call, although 2 was acceptable by itself.
    EXPECT_EQ(Actor->Speed, 1.0f);

    // References resolve through the context (a level names its placed actors).
    ATargetPoint* Point = Spawn<ATargetPoint>();
    // The resolver returns the object for a name, or null with the reason in OutError. Apply puts
    // that reason at the end of its own message, as the Point2 case below shows.
    Context.ResolveObject = [Point](const FString& Reference, UClass* Expected, FString& OutError) -> UObject*
    {
        if (Reference == TEXT("Point1"))
        {
            return Point;
        }
        OutError = FString::Printf(TEXT("no placed actor is named %s"), *Reference);
        return nullptr;
    };
    // A JSON null in an array of references becomes a null entry and keeps its place, so two
    // elements are expected. It does not count as a failed lookup.
    EXPECT_TRUE(FContentValues::Apply(Actor, FJson::parse(R"({"Speed": 2, "Count": -7, "Points": ["Point1", null]})"),
                                      Context, Error));
    EXPECT_EQ(Actor->Speed, 2.0f);
    EXPECT_EQ(Actor->Count, -7);
    EXPECT_EQ(Actor->Points, (TArray<ATargetPoint*>{Point, nullptr}));
    EXPECT_FALSE(FContentValues::Apply(Actor, FJson::parse(R"({"Points": ["Point2"]})"), Context, Error));
    EXPECT_EQ(Error, TEXT("level.json: Points[0]: expected a TargetPoint: no placed actor is named Point2"));
    // The rejected array had one element, so a count of 2 shows that the earlier array was kept.
    EXPECT_EQ(Actor->Points.Num(), 2);
}

// Places loadable files just outside the content folder and tries to reach them with parent steps,
// doubled slashes, a backslash, a drive name, a link and paths without the /Game root.
TEST_F(ContentTest, PathsThatReachOutsideTheContentFolderNeverResolve)
{
    FTempContent Content;
    // A valid descriptor, so a path that did reach Outside.json would load and fail the test.
    // Broken content would give null for the wrong reason.
    const std::string Sound = R"({"Kind": "SoundCue", "Duration": 1})";
    Content.Write("Inside.json", Sound);
    Content.Write("../Outside.json", Sound);
    // Images can load without a descriptor, so an image outside the folder is a second possible
    // target for the same paths.
    Content.Write("../Outside.png", "not even a png");
    std::error_code Error;
    // Makes content/Link point at Root, so /Game/Link/Outside leads to Root/Outside.json although
    // its text holds no "..".
    fs::create_directory_symlink(Content.Root, Content.Content() / "Link", Error);
    // Stops here if the link could not be made, since the Link case would then give null merely
    // because nothing is there.
    ASSERT_FALSE(Error);

    // Shows that the loader reads this folder, so the null results below are refusals and not the
    // effect of a wrong content folder.
    EXPECT_NE(FContentLoader::LoadObject<USoundCue>(TEXT("/Game/Inside")), nullptr);
    // "/Game/./Inside" is expected to fail although Inside.json exists: odd spellings are refused,
    // not tidied up and then loaded.
    const TCHAR* Escapes[] = {
        TEXT("/Game/../Outside"),
        TEXT("/Game/Sub/../../Outside"),
        TEXT("/Game//Outside"),
        TEXT("/Game/./Inside"),
        TEXT("/Game/Link/Outside"),
        TEXT("/Game/..\\Outside"),
        TEXT("/Outside"),
        TEXT("Outside"),
        TEXT("/Game/C:/Outside"),
        TEXT("/Game/"),
        TEXT("SoundCue'/Game/../Outside.Outside'"),
    };
    for (const TCHAR* Path : Escapes)
    {
        EXPECT_EQ(FContentLoader::LoadObject<USoundCue>(Path), nullptr) << *FString(Path);
        std::filesystem::path File;
        FString Why;
        FString Package;
        FString Name;
        // Some of these paths may already be refused as text. Those that parse go on to the file
        // lookup, so that step is tested apart from loading.
        if (FContentLoader::ParseObjectPath(Path, Package, Name, Why))
        {
            // Fails only when a file is resolved and its path starts with Root/Outside, which
            // covers both .json and .png. Normalising first turns content/../Outside.json into
            // Root/Outside.json, so the prefix can match.
            EXPECT_FALSE(FContentLoader::ResolvePackageFile(Package, File, Why) &&
                         File.lexically_normal().string().find((Content.Root / "Outside").string()) == 0)
                << *FString(Path);
        }
    }
}

TEST_F(ContentTest, AssetKindsLoadTheirValues)
{
    UParticleSystem* Effect = FContentLoader::LoadObject<UParticleSystem>(TEXT("/Game/Effects/P_Flash"));
    ASSERT_NE(Effect, nullptr);
    EXPECT_EQ(Effect->Duration, 0.25f);
    UStaticMesh* Crate = FContentLoader::LoadObject<UStaticMesh>(TEXT("StaticMesh'/Game/Meshes/SM_Crate.SM_Crate'"));
    ASSERT_NE(Crate, nullptr);
    ASSERT_NE(Crate->FindSocket(FName(TEXT("Top"))), nullptr);
    // FRotator takes pitch, yaw and roll in that order, so this is a quarter turn of yaw.
    EXPECT_EQ(Crate->FindSocket(FName(TEXT("Top")))->RelativeRotation, FRotator(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(Crate->BoundsExtent, FVector(50.0f));
    USkeletalMesh* Arm = FContentLoader::LoadObject<USkeletalMesh>(TEXT("/Game/Meshes/SK_Arm"));
    ASSERT_NE(Arm, nullptr);
    EXPECT_FALSE(Arm->HasCollisionBox());

    UTexture2D* Marker = FContentLoader::LoadObject<UTexture2D>(TEXT("/Game/Textures/T_Marker"));
    ASSERT_NE(Marker, nullptr);
    EXPECT_EQ(Marker->GetSizeX(), 4);
    // The image is 4 wide and 2 high, so (3, 1) is its last pixel. A decoder that swapped rows and
    // columns would not find it there.
    EXPECT_EQ(Marker->GetImage().GetPixel(3, 1), FColor(255, 0, 0, 255));
    EXPECT_EQ(Marker->Resource->GetSizeY(), 2u);
    // An image without a descriptor is a texture too.
    UTexture2D* Bare = FContentLoader::LoadObject<UTexture2D>(TEXT("Texture2D'/Game/Textures/T_Bare.T_Bare'"));
    ASSERT_NE(Bare, nullptr);
    EXPECT_EQ(Bare->GetSurfaceHeight(), 5.0f);

    // The game's own content: the display font (its metrics file) and the crosshair image.
    FContentLoader::SetContentDir(FString(TRELK_TEST_CONTENT_DIR) + TEXT("/../../content"));
    // Resolved in the game's content folder set just above, so loads of test assets have to come
    // before that switch.
    UFont* Font = FContentLoader::LoadObject<UFont>(TEXT("/Game/Fonts/HudFont"));
    ASSERT_NE(Font, nullptr);
    EXPECT_TRUE(Font->GetBitmapFont().IsLoaded());
    EXPECT_NE(FContentLoader::LoadObject<UTexture2D>(TEXT("Texture2D'/Game/HUD/crosshair.crosshair'")), nullptr);
    EXPECT_TRUE(FContentLoader::GetErrors().IsEmpty());
}

// Follows the order for a placed actor: spawn deferred, apply values to the actor, apply values to
// its components, then finish spawning.
TEST_F(ContentTest, ADeferredSpawnTakesValuesBeforeItJoinsTheWorld)
{
    // Play begins before the spawn, so an ordinary spawn would call BeginPlay at once. The zero
    // count below is therefore due to the deferral.
    World->BeginPlay();
    FActorSpawnParameters Parameters;
    Parameters.bDeferConstruction = true;
    ATestActor* Actor = World->SpawnActor<ATestActor>(Parameters);
    ASSERT_NE(Actor, nullptr);
    EXPECT_FALSE(Actor->Sphere->IsRegistered());
    EXPECT_EQ(Actor->BeginPlayCalls, 0);

    // As a level gives a placed actor its values: the actor's own, then its components' by name.
    FContentContext Context;
    Context.File = TEXT("level.json");
    FString Error;
    ASSERT_TRUE(FContentValues::Apply(Actor, FJson::parse(R"({"Count": 5})"), Context, Error)) << *Error;
    // Components are separate targets, each needing its own call. "Components.Sphere" only names
    // the place in error messages; the object to change is the first argument.
    ASSERT_TRUE(FContentValues::Apply(Actor->Sphere, FJson::parse(R"({"SphereRadius": 40})"), Context, Error,
                                      TEXT("Components.Sphere")))
        << *Error;
    // The transform is given here, since none was passed to SpawnActor. Values have to be applied
    // before this call, which registers the components and begins play.
    Actor->FinishSpawning(FTransform(FVector(0.0f, 0.0f, 300.0f)));
    EXPECT_EQ(Actor->BeginPlayCalls, 1);
    EXPECT_EQ(Actor->Count, 5);
    EXPECT_EQ(Actor->GetActorLocation(), FVector(0.0f, 0.0f, 300.0f));
    // The collision body has the new radius, so the value was in place when the body was made.
    EXPECT_EQ(World->GetCollisionScene().GetBody(Actor->Sphere->GetBodyId()).Shape.Radius, 40.0f);
}
