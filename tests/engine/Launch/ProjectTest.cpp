// The project file and the start-up steps that read it: the game's name and the modules it names.
#include "LaunchTestSupport.h"

namespace
{
// The tests write small project files to a temporary folder and load them, either straight into an
// FProjectDescriptor or through the start-up steps of FEngineLoop. Those steps go in a fixed
// order: PreInit takes the content folder, LoadProject reads the project file and the input
// mappings, and LoadModules loads the modules it names. Failures are checked by their text, which
// leads from the file to the place in it and then to the problem. The content folder, the module
// manager and the input settings are shared by the whole program, so what a test changes there can
// reach later tests.
class ProjectTest : public ::testing::Test
{
protected:
    // The content folder is static state that outlives the test. Without this, later tests could
    // be left looking in this test's temporary folder.
    void TearDown() override { FContentLoader::SetContentDir(FString(TEXT(TRELK_TEST_CONTENT_DIR))); }

    // A content folder holding one project file with Text.
    FString ContentWithProject(const std::string& Text, const std::string& FileName = "Trelk.uproject.json")
    {
        // Writing the same name again replaces the file, which lets a loop of cases keep exactly
        // one project file in the folder. Another name adds a second file.
        Folder.Write(FileName, Text);
        return FString::FromUtf8(Folder.Path().string());
    }

    FTempFolder Folder{"project"};
};

// The object a module registration hands back: none.
class FNoModuleRegistrant
{
public:
    // The registration keeps a raw pointer to this object and calls it only when the module is
    // loaded, so the object must outlive its registration.
    explicit FNoModuleRegistrant(const ANSICHAR* Name)
    {
        FModuleManager::Get().RegisterStaticallyLinkedModule(
            FName(Name), FInitializeStaticallyLinkedModule::CreateRaw(this, &FNoModuleRegistrant::InitializeModule));
    }
    // The null result makes loading fail after the module has been found, which is a different
    // error from a module that was never registered.
    IModuleInterface* InitializeModule() { return nullptr; }
};
} // namespace

TEST_F(ProjectTest, TheTestContentsProjectFileNamesTheGameAndItsDefaultLevel)
{
    FProjectDescriptor Project;
    FString Error;
    ASSERT_TRUE(Project.LoadFromContentDir(FString(TEXT(TRELK_TEST_CONTENT_DIR)), Error)) << TCHAR_TO_UTF8(*Error);
    EXPECT_EQ(Project.Name, TEXT("Trelk"));
    EXPECT_TRUE(Project.Modules.IsEmpty());
    EXPECT_EQ(Project.DefaultLevel, TEXT("/Game/Levels/EngineSample"));
    // Only the end of the path is compared, as the part before it depends on where the test
    // content lies.
    EXPECT_TRUE(Project.File.EndsWith(TEXT("/Trelk.uproject.json")));
}

TEST_F(ProjectTest, TheDefaultInputIsAContentPath)
{
    FProjectDescriptor Project;
    FString Error;
    // The folder holds neither the level nor the script, so this also shows that loading the
    // descriptor checks the form of these paths and not whether their files exist.
    ASSERT_TRUE(Project.LoadFromContentDir(
        ContentWithProject(R"({ "fileVersion": 1, "name": "Trelk", "modules": [], "defaultLevel": "/Game/Levels/A",
                                "defaultInput": "/Game/Scripts/Match" })"),
        Error))
        << TCHAR_TO_UTF8(*Error);
    EXPECT_EQ(Project.DefaultInput, TEXT("/Game/Scripts/Match"));
}

TEST_F(ProjectTest, BadProjectFilesNameTheFileAndThePlace)
{
    // Each text has one defect, and its message names the member at fault. Array places count from
    // 0, so in ["Trelk", "Tr elk"] the bad name is modules[1]. Text that cannot be parsed has no
    // member to name, so that message gives the file alone.
    const struct
    {
        std::string Text;
        const TCHAR* Message;
    } Cases[] = {
        {"{", TEXT("Trelk.uproject.json: not valid JSON")},
        {R"({ "fileVersion": 1, "name": "Trelk", "modules": [], "extra": 1 })",
         TEXT("Trelk.uproject.json: extra: unknown member")},
        {R"({ "fileVersion": 3, "name": "Trelk", "modules": [] })",
         TEXT("Trelk.uproject.json: fileVersion: expected 1, found 3")},
        {R"({ "fileVersion": 1, "modules": [] })", TEXT("Trelk.uproject.json: name: expected a string, found nothing")},
        {R"({ "fileVersion": 1, "name": "Trelk", "modules": "Trelk" })",
         TEXT("Trelk.uproject.json: modules: expected an array of module names")},
        {R"({ "fileVersion": 1, "name": "Trelk", "modules": ["Trelk", "Tr elk"] })",
         TEXT("Trelk.uproject.json: modules[1]: expected a module name")},
        {R"({ "fileVersion": 1, "name": "Trelk", "modules": ["Trelk", "Trelk"] })",
         TEXT("Trelk.uproject.json: modules[1]: the module Trelk is named twice")},
        {R"({ "fileVersion": 1, "name": "Trelk", "modules": [], "defaultLevel": "Levels/Arena" })",
         TEXT("Trelk.uproject.json: defaultLevel: expected a content path")},
        {R"({ "fileVersion": 1, "name": "Trelk", "modules": [], "defaultLevel": "/Game/L", "defaultInput": "S.json" })",
         TEXT("Trelk.uproject.json: defaultInput: expected a content path such as /Game/Scripts/DefaultMatch")},
        {R"({ "fileVersion": 1, "name": "Trelk", "modules": [], "defaultInput": "/Game/Scripts/Match" })",
         TEXT("Trelk.uproject.json: defaultInput: a default input needs a defaultLevel to play it on")},
    };
    for (const auto& Case : Cases)
    {
        // A fresh descriptor and error for each case, so that nothing left by an earlier one can
        // satisfy the checks.
        FProjectDescriptor Project;
        FString Error;
        EXPECT_FALSE(Project.LoadFromContentDir(ContentWithProject(Case.Text), Error)) << Case.Text;
        // The full message begins with the path of the temporary folder, so only the part from the
        // file name on is looked for.
        EXPECT_TRUE(Error.Contains(Case.Message)) << TCHAR_TO_UTF8(*Error);
    }
}

TEST_F(ProjectTest, AContentFolderNeedsExactlyOneProjectFile)
{
    FProjectDescriptor Project;
    FString Error;
    const FString Dir = FString::FromUtf8(Folder.Path().string());
    // The folder exists but is still empty, which must give a different error from the missing
    // folder further down.
    EXPECT_FALSE(Project.LoadFromContentDir(Dir, Error));
    EXPECT_TRUE(Error.Contains(TEXT("no project file"))) << TCHAR_TO_UTF8(*Error);
    // Called only to write the file; the folder it returns is already in Dir.
    ContentWithProject(R"({ "fileVersion": 1, "name": "Trelk", "modules": [] })", "A.uproject.json");
    ContentWithProject(R"({ "fileVersion": 1, "name": "Trelk", "modules": [] })", "B.uproject.json");
    EXPECT_FALSE(Project.LoadFromContentDir(Dir, Error));
    // A directory is listed in no set order, so expecting A before B holds the loader to an order
    // of its own.
    EXPECT_TRUE(Error.Contains(TEXT("more than one project file (A.uproject.json, B.uproject.json)")))
        << TCHAR_TO_UTF8(*Error);
    EXPECT_FALSE(Project.LoadFromContentDir(Dir + TEXT("/missing"), Error));
    EXPECT_TRUE(Error.Contains(TEXT("the content folder does not exist"))) << TCHAR_TO_UTF8(*Error);
}

TEST_F(ProjectTest, TheProjectMustBeTheGamesProject)
{
    FEngineLoop Engine;
    FString Error;
    // PreInit accepts the folder although the project is for another game; the name is compared
    // only in LoadProject.
    ASSERT_TRUE(Engine.PreInit(ContentWithProject(R"({ "fileVersion": 1, "name": "Other", "modules": [] })"), Error));
    EXPECT_FALSE(Engine.LoadProject(Error));
    EXPECT_TRUE(Error.Contains(TEXT("Trelk.uproject.json: name: the project is \"Other\", but this program is the "
                                    "game \"Trelk\"")))
        << TCHAR_TO_UTF8(*Error);
}

TEST_F(ProjectTest, ModulesThatCannotBeLoadedAreErrorsWithTheModuleManagersMessage)
{
    // Both are static because the module manager keeps what is registered: the functions must stay
    // callable after this test has ended.
    static FStaticallyLinkedModuleRegistrant<FDefaultGameModuleImpl> GameModule("LaunchTestsGame");
    static FNoModuleRegistrant NoModule("LaunchTestsNoObject");
    const struct
    {
        const char* Modules;
        const TCHAR* Message;
    } Cases[] = {
        {R"(["LaunchTestsGame", "LaunchTestsMissing"])",
         TEXT("Trelk.uproject.json: modules[1]: ModuleManager: Module 'LaunchTestsMissing' not found - its "
              "StaticallyLinkedModuleInitializers function is null.")},
        {R"(["LaunchTestsNoObject"])",
         TEXT("Trelk.uproject.json: modules[0]: ModuleManager: Unable to load module 'LaunchTestsNoObject' because "
              "InitializeModule function failed (returned NULL pointer.)")},
    };
    for (const auto& Case : Cases)
    {
        FEngineLoop Engine;
        FString Error;
        ASSERT_TRUE(
            Engine.PreInit(ContentWithProject(std::string(R"({ "fileVersion": 1, "name": "Trelk", "modules": )") +
                                              Case.Modules + " }"),
                           Error));
        // The project itself loads, since the names are well formed. Whether a module of that name
        // is registered comes up only in LoadModules.
        ASSERT_TRUE(Engine.LoadProject(Error)) << TCHAR_TO_UTF8(*Error);
        EXPECT_FALSE(Engine.LoadModules(Error));
        // The whole message is compared here, with the folder put in front, so nothing may be
        // added to the module manager's own words.
        EXPECT_EQ(Error, FString::FromUtf8(Folder.Path().string()) + TEXT("/") + Case.Message);
    }

    // A module that loads is a game module whose object lives until the engine exits.
    {
        FEngineLoop Engine;
        FString Error;
        ASSERT_TRUE(Engine.PreInit(
            ContentWithProject(R"({ "fileVersion": 1, "name": "Trelk", "modules": ["LaunchTestsGame"] })"), Error));
        ASSERT_TRUE(Engine.LoadProject(Error));
        ASSERT_TRUE(Engine.LoadModules(Error)) << TCHAR_TO_UTF8(*Error);
        IModuleInterface* Module = FModuleManager::Get().GetModule(FName(TEXT("LaunchTestsGame")));
        ASSERT_NE(Module, nullptr);
        EXPECT_TRUE(Module->IsGameModule());
        // Exit unloads the module, so Module must not be used after this; the next check asks by
        // name instead.
        Engine.Exit();
        EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("LaunchTestsGame"))));
    }
}

TEST_F(ProjectTest, TheProjectsInputMappingsAreLoadedWithIt)
{
    // A copy, not a reference: Get returns the shared settings, which each successful LoadProject
    // below overwrites.
    const FInputSettings Saved = FInputSettings::Get();
    const std::string Project = R"({ "fileVersion": 1, "name": "Trelk", "modules": [] })";
    {
        // The mappings lie in Config, beside the project file, and must be there before
        // LoadProject runs, as that is the step that reads them.
        Folder.Write("Config/DefaultInput.json",
                     R"({ "version": 1, "axes": { "MoveForward": [{ "key": "W", "scale": 1.0 }] },
                          "actions": { "Fire": ["LeftMouseButton"] } })");
        FEngineLoop Engine;
        FString Error;
        ASSERT_TRUE(Engine.PreInit(ContentWithProject(Project), Error));
        ASSERT_TRUE(Engine.LoadProject(Error)) << TCHAR_TO_UTF8(*Error);
        // Exactly one, so the file's mappings take the place of those set before and are not added
        // to them.
        ASSERT_EQ(FInputSettings::Get().AxisMappings.Num(), 1);
        EXPECT_EQ(FInputSettings::Get().AxisMappings[0].AxisName, FName(TEXT("MoveForward")));
        ASSERT_EQ(FInputSettings::Get().ActionMappings.Num(), 1);
        EXPECT_EQ(FInputSettings::Get().ActionMappings[0].Key, FName(TEXT("LeftMouseButton")));
    }
    {
        Folder.Write("Config/DefaultInput.json", R"({ "version": 1, "actions": { "Fire": ["NoSuchKey"] } })");
        FEngineLoop Engine;
        FString Error;
        ASSERT_TRUE(Engine.PreInit(ContentWithProject(Project), Error));
        // A key name that is not known fails the whole project load, and the error names the input
        // file, not the project file.
        EXPECT_FALSE(Engine.LoadProject(Error));
        EXPECT_TRUE(Error.Contains(TEXT("DefaultInput.json"))) << TCHAR_TO_UTF8(*Error);
    }
    {
        // Having no mappings file is not an error. The load must then leave both lists empty, with
        // nothing kept from the first block.
        std::filesystem::remove(Folder.Path() / "Config/DefaultInput.json");
        FEngineLoop Engine;
        FString Error;
        ASSERT_TRUE(Engine.PreInit(ContentWithProject(Project), Error));
        ASSERT_TRUE(Engine.LoadProject(Error)) << TCHAR_TO_UTF8(*Error);
        EXPECT_TRUE(FInputSettings::Get().AxisMappings.IsEmpty());
        EXPECT_TRUE(FInputSettings::Get().ActionMappings.IsEmpty());
    }
    // Puts the shared settings back, so that later tests do not run with the empty mappings of the
    // last block.
    FInputSettings::Get() = Saved;
}
