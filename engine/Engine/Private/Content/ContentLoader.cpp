/*
 * Turns /Game/ paths into objects by reading JSON descriptors, or bare PNG images, from the
 * content folder. LoadObject and LoadClass parse the path, then LoadPackageAsset resolves it to a
 * file and answers from the shared loader state or hands over to LoadPackageFile, which picks a
 * loader by the descriptor's kind. Loading is recursive, as a blueprint's parent class or values
 * may name other assets, so the state also tracks loads in progress. Successes and content
 * failures are both remembered in load order, and UnloadSince uses that order to drop them again.
 */
#include "Content/ContentLoader.h"

#include "Content/ContentValues.h"
#include "Engine/Blueprint.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/EngineReflection.h"
#include "Engine/Font.h"
#include "Engine/ParticleSystem.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/SoundCue.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "EngineLog.h"
#include "Rendering/PngCodec.h"
#include "UObject/Package.h"

#include <fstream>
#include <sstream>
#include <unordered_set>

namespace fs = std::filesystem;

#ifndef TRELK_DEFAULT_CONTENT_DIR
// A build may define another folder. A relative one is taken from the working directory, since
// ContainPath makes it absolute.
#define TRELK_DEFAULT_CONTENT_DIR "content"
#endif

namespace
{
struct FLoaderState
{
    // Without a trailing slash when set through SetContentDir; DisplayName relies on that when it
    // joins the two parts.
    FString ContentDir = FString(TRELK_DEFAULT_CONTENT_DIR);
    // Loaded assets by descriptor file (absolute, normalised).
    TMap<FString, UObject*> Assets;
    // The errors of descriptors that failed to load, by file: a failed asset is never retried (or half-used).
    TMap<FString, FString> Failures;
    // Every descriptor in Assets or Failures, in the order they were loaded or refused.
    struct FLoad
    {
        // The descriptor file as FromPath writes it, the same key as in Assets and Failures.
        FString Key;
        // Kept beside the key because UnloadSince has to find the UPackage by name, which the file
        // path does not give.
        FString PackagePath;
    };
    // An asset is added once its load ends, so what it depends on comes first: a blueprint whose
    // parent class is another new blueprint lands after that parent.
    TArray<FLoad> LoadOrder;
    // The descriptor files being loaded now (a load may load the assets it names first).
    TArray<FString> InProgress;
    // Messages passed to ReportError; they stay until ClearErrors, even when the assets they
    // concern are unloaded.
    TArray<FString> Errors;
};

FLoaderState& GetState()
{
    // Made on first use and not deleted, so it stays valid while other static objects are
    // destroyed at exit.
    static FLoaderState* State = new FLoaderState();
    return *State;
}

fs::path ToPath(const FString& Text)
{
    return fs::path(Text.ToUtf8());
}

FString FromPath(const fs::path& Path)
{
    // generic_string writes "/" on every platform. Map keys are made here, so a key built in
    // another way might not match.
    return FString::FromUtf8(Path.generic_string());
}

// True when Path lies inside Root (both canonical, or as close as the file system allows).
bool IsInside(const fs::path& Root, const fs::path& Path)
{
    // Compares whole path elements, not text: with root /a/content, the path /a/content2/x is
    // outside although its text starts the same.
    auto RootIt = Root.begin();
    auto PathIt = Path.begin();
    for (; RootIt != Root.end(); ++RootIt, ++PathIt)
    {
        // A path that ends in a separator yields an empty last element, which has no counterpart
        // in Path.
        if (RootIt->empty())
        {
            continue;
        }
        if (PathIt == Path.end() || *RootIt != *PathIt)
        {
            return false;
        }
    }
    return true;
}

// Besides "." and "..", refuses control characters, separators and the colon, which on Windows can
// name a drive or a stream.
bool IsSafeSegment(const FString& Segment)
{
    if (Segment.IsEmpty() || Segment == TEXT(".") || Segment == TEXT(".."))
    {
        return false;
    }
    for (int32 I = 0; I < Segment.Len(); ++I)
    {
        const TCHAR C = Segment[I];
        if (C < 0x20 || C == TEXT('\\') || C == TEXT(':') || C == TEXT('/'))
        {
            return false;
        }
    }
    return true;
}

// Appends the "/"-separated names of Relative to Path; false when one of them is empty, "." or ".." or holds a
// character that could name another place.
bool AppendSafeSegments(fs::path& Path, const FString& Relative)
{
    // Takes one name per round: "UI/Icon" appends "UI", then "Icon". An empty text or a doubled
    // slash yields an empty name and is refused. Path may already be partly extended when this
    // returns false, so callers drop it.
    FString Rest = Relative;
    while (true)
    {
        FString Segment;
        FString Next;
        const bool bMore = Rest.Split(TEXT("/"), &Segment, &Next);
        if (!bMore)
        {
            Segment = Rest;
        }
        if (!IsSafeSegment(Segment))
        {
            return false;
        }
        Path /= fs::path(Segment.ToUtf8());
        if (!bMore)
        {
            return true;
        }
        Rest = Next;
    }
}

// The canonical form of a path inside the content folder, or false when it reaches outside (through "..", an
// absolute name or a link).
bool ContainPath(const fs::path& Candidate, fs::path& OutPath, FString& OutError)
{
    std::error_code Error;
    // weakly_canonical resolves links but accepts a tail that does not exist, so a missing
    // descriptor gets through here and is reported as missing later. Both paths need the same
    // treatment, or a content folder reached through a link would not match its own files.
    const fs::path Root = fs::weakly_canonical(fs::absolute(ToPath(GetState().ContentDir), Error), Error);
    const fs::path Resolved = fs::weakly_canonical(fs::absolute(Candidate, Error), Error);
    if (Error || !IsInside(Root, Resolved))
    {
        OutError = FString::Printf(TEXT("%s lies outside the content folder %s"), *FromPath(Candidate),
                                   *GetState().ContentDir);
        return false;
    }
    OutPath = Resolved;
    return true;
}

bool ReadTextFile(const fs::path& File, std::string& OutText)
{
    // Binary mode keeps the bytes as they are, without line-end translation.
    std::ifstream Stream(File, std::ios::binary);
    if (!Stream)
    {
        return false;
    }
    std::ostringstream Buffer;
    Buffer << Stream.rdbuf();
    OutText = Buffer.str();
    return static_cast<bool>(Stream) || Stream.eof();
}

// The name shown in messages for a descriptor: its path under the content folder as configured.
FString DisplayName(const FString& PackagePath)
{
    // Mid(5) cuts "/Game" and keeps the slash: with folder "content", /Game/UI/Icon becomes
    // content/UI/Icon.json. PackagePath must start with /Game/, which ResolvePackageFile has
    // checked by then.
    return GetState().ContentDir + PackagePath.Mid(5) + TEXT(".json");
}

FString LastSegment(const FString& Path)
{
    FString Last;
    // Splits at the last slash: /Game/UI/Icon gives Icon. A text without a slash is returned
    // whole.
    return Path.Split(TEXT("/"), nullptr, &Last, true) ? Last : Path;
}

// ----------------------------------------------------------------------------------------------------------------
// Descriptor kinds

struct FDescriptor
{
    FString PackagePath;
    FString AssetName;
    fs::path File;
    FString Display;
    // Borrowed from the local document in LoadPackageFile, so it is valid during that call only;
    // null for a texture made from a bare PNG.
    const FJson* Json = nullptr;
};

// Makes the asset inside the package of its path. The root reference keeps it from garbage
// collection until UnloadSince, or a loader that gives up on it, removes that reference.
UObject* NewAsset(const FDescriptor& Descriptor, UClass* Class)
{
    UPackage* Package = CreatePackage(nullptr, *Descriptor.PackagePath);
    FName Name(Descriptor.AssetName);
    if (StaticFindObjectFast(nullptr, Package, Name))
    {
        // The same package path loaded from another content folder.
        Name = MakeUniqueObjectName(Package, Class);
    }
    UObject* Asset = StaticConstructObject(Class, Package, Name, RF_Public | RF_Standalone);
    Asset->AddToRoot();
    return Asset;
}

// Every member but "Kind" is a property value of Class.
UObject* LoadPropertyAsset(const FDescriptor& Descriptor, UClass* Class, FString& OutError)
{
    // A copy, because "Kind" has to go: it is not a property and Compile would be asked to find it
    // in the class.
    FJson Values = *Descriptor.Json;
    Values.erase("Kind");
    EngineReflection::EnsureClassConstructed(Class);
    FContentContext Context;
    Context.File = Descriptor.Display;
    FContentValueList List;
    // Values are compiled before the asset is made, so a wrong descriptor leaves no object behind.
    if (!List.Compile(Class, Values, Context, FString(), OutError))
    {
        return nullptr;
    }
    UObject* Asset = NewAsset(Descriptor, Class);
    List.ApplyTo(Asset);
    return Asset;
}

// Refuses misspelt members instead of ignoring them. The message reads "Kind" as a string, so call
// this only after LoadPackageFile has checked that member.
bool CheckMembers(const FDescriptor& Descriptor, std::initializer_list<const char*> Allowed, FString& OutError)
{
    for (auto It = Descriptor.Json->begin(); It != Descriptor.Json->end(); ++It)
    {
        bool bKnown = false;
        for (const char* Name : Allowed)
        {
            bKnown |= It.key() == Name;
        }
        if (!bKnown)
        {
            OutError =
                FString::Printf(TEXT("%s: %hs: unknown member of a %s descriptor"), *Descriptor.Display,
                                It.key().c_str(), *FString::FromUtf8((*Descriptor.Json)["Kind"].get<std::string>()));
            return false;
        }
    }
    return true;
}

// Decodes the image first, so a bad PNG leaves no texture object. It does not touch
// Descriptor.Json, which lets LoadPackageFile use it when there is no descriptor.
UTexture2D* NewTexture(const FDescriptor& Descriptor, const fs::path& ImageFile, FString& OutError)
{
    FImage Image;
    if (!FPngCodec::Load(FromPath(ImageFile), Image, OutError))
    {
        return nullptr;
    }
    UTexture2D* Texture = static_cast<UTexture2D*>(NewAsset(Descriptor, UTexture2D::StaticClass()));
    Texture->SetImage(std::move(Image));
    return Texture;
}

UObject* LoadTexture(const FDescriptor& Descriptor, FString& OutError)
{
    if (!CheckMembers(Descriptor, {"Kind", "File"}, OutError))
    {
        return nullptr;
    }
    // The pointer stays null when the member is absent, so the message below can tell "nothing"
    // from a value of the wrong type.
    const FJson* File = Descriptor.Json->contains("File") ? &(*Descriptor.Json)["File"] : nullptr;
    if (!File || !File->is_string())
    {
        OutError = FString::Printf(TEXT("%s: File: expected the name of a PNG image, found %s"), *Descriptor.Display,
                                   File ? *FContentValues::Describe(*File) : TEXT("nothing"));
        return nullptr;
    }
    fs::path ImageFile;
    FString ResolveError;
    // The image is looked up from the descriptor's own folder and must stay inside the content
    // folder.
    if (!FContentLoader::ResolveSiblingFile(Descriptor.File, FString::FromUtf8(File->get<std::string>()), ImageFile,
                                            ResolveError))
    {
        OutError = FString::Printf(TEXT("%s: File: %s"), *Descriptor.Display, *ResolveError);
        return nullptr;
    }
    FString ImageError;
    UTexture2D* Texture = NewTexture(Descriptor, ImageFile, ImageError);
    if (!Texture)
    {
        OutError = FString::Printf(TEXT("%s: File: %s"), *Descriptor.Display, *ImageError);
    }
    return Texture;
}

// A bitmap font's metrics file (docs/content/font-format.md) is the font's asset file.
UObject* LoadFont(const FDescriptor& Descriptor, FString& OutError)
{
    // The metrics are read by the font itself, so the object has to exist before the file is known
    // to be good; a failure takes it off the root set and marks it for collection.
    UFont* Font = static_cast<UFont*>(NewAsset(Descriptor, UFont::StaticClass()));
    if (!Font->LoadFromFile(FromPath(Descriptor.File), OutError))
    {
        Font->RemoveFromRoot();
        Font->MarkPendingKill();
        return nullptr;
    }
    return Font;
}

// ----------------------------------------------------------------------------------------------------------------
// Blueprints

// Compiles one content event: calls of reflected functions on the object itself with literal arguments.
bool CompileEventScript(UBlueprintGeneratedClass* Class, const FString& EventName, const FJson& Calls,
                        const FContentContext& Context, FString& OutError)
{
    const FString Path = FString(TEXT("Events.")) + EventName;
    UClass* Parent = Class->GetSuperClass();
    // FNAME_Find looks the name up without adding it to the name table, so misspelt names in
    // content leave nothing behind there.
    UFunction* ParentEvent = Parent->FindFunctionByName(FName(EventName, FNAME_Find));
    if (!ParentEvent || !ParentEvent->HasAnyFunctionFlags(FUNC_BlueprintEvent) || ParentEvent->NumParms != 0)
    {
        OutError = FString::Printf(TEXT("%s: %s: %s has no event of that name that content can implement (events "
                                        "without parameters, such as ReceiveBeginPlay)"),
                                   *Context.File, *Path, *Parent->GetName());
        return false;
    }
    if (!Calls.is_array())
    {
        OutError = FString::Printf(TEXT("%s: %s: expected an array of calls, found %s"), *Context.File, *Path,
                                   *FContentValues::Describe(Calls));
        return false;
    }
    // The whole script is built before the function object is made, so an event refused halfway
    // adds no function to the class.
    FScriptBuilder Builder;
    for (SIZE_T CallIndex = 0; CallIndex < Calls.size(); ++CallIndex)
    {
        const FJson& Call = Calls[CallIndex];
        const FString CallPath = FString::Printf(TEXT("%s[%d]"), *Path, static_cast<int32>(CallIndex));
        if (!Call.is_object() || !Call.contains("Function") || !Call["Function"].is_string())
        {
            OutError =
                FString::Printf(TEXT("%s: %s: expected a call { \"Function\": name, \"Args\": [...] }, found %s"),
                                *Context.File, *CallPath, *FContentValues::Describe(Call));
            return false;
        }
        const FString FunctionName = FString::FromUtf8(Call["Function"].get<std::string>());
        // Looked up in the parent class, so a call of an event that this descriptor also
        // implements resolves to the parent's function.
        UFunction* Function = Parent->FindFunctionByName(FName(FunctionName, FNAME_Find));
        if (!Function)
        {
            OutError = FString::Printf(TEXT("%s: %s.Function: %s has no function named %s"), *Context.File, *CallPath,
                                       *Parent->GetName(), *FunctionName);
            return false;
        }
        // Static because Args is a reference and has to outlive this statement. Leaving "Args" out
        // means no arguments, which fits a function without parameters.
        static const FJson NoArgs = FJson::array();
        const FJson& Args = Call.contains("Args") ? Call["Args"] : NoArgs;
        TArray<UProperty*> Parameters;
        // The walk ends at the first property that is not a parameter, so it relies on parameters
        // coming before locals in the link. The return value is a parameter too, but content gives
        // no argument for it.
        for (UProperty* Property = Function->PropertyLink; Property && Property->HasAnyPropertyFlags(CPF_Parm);
             Property = Property->PropertyLinkNext)
        {
            if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
            {
                continue;
            }
            if (Property->HasAnyPropertyFlags(CPF_OutParm))
            {
                OutError = FString::Printf(TEXT("%s: %s: %s takes %s by reference, which a content call cannot give"),
                                           *Context.File, *CallPath, *FunctionName, *Property->GetName());
                return false;
            }
            Parameters.Add(Property);
        }
        if (!Args.is_array() || Args.size() != static_cast<SIZE_T>(Parameters.Num()))
        {
            OutError =
                FString::Printf(TEXT("%s: %s.Args: expected an array of %d arguments for %s, found %s"), *Context.File,
                                *CallPath, Parameters.Num(), *FunctionName, *FContentValues::Describe(Args));
            return false;
        }
        Builder.FinalFunction(Function);
        for (int32 I = 0; I < Parameters.Num(); ++I)
        {
            // An argument is compiled like a content value of the parameter, then written as a constant.
            FContentValueList Value;
            FJson One = FJson::object();
            // A one-member object under the parameter's name lets the function's parameter list be
            // compiled like the properties of a class.
            One[Parameters[I]->GetName().ToUtf8()] = Args[static_cast<SIZE_T>(I)];
            // Stands in for the function's parameter block: ApplyTo writes the value at the
            // parameter's own offset and the code below reads it back from there.
            alignas(16) uint8 Scratch[256] = {};
            const FString ArgPath = FString::Printf(TEXT("%s.Args[%d]"), *CallPath, I);
            UProperty* Parameter = Parameters[I];
            // Must come before ApplyTo, which would otherwise write past the buffer. A block of
            // exactly 256 bytes still fits.
            if (Function->ParmsSize > sizeof(Scratch))
            {
                OutError = FString::Printf(TEXT("%s: %s: the parameters of %s are too large for a content call"),
                                           *Context.File, *ArgPath, *FunctionName);
                return false;
            }
            FString ValueError;
            if (!Value.Compile(Function, One, Context, ArgPath, ValueError))
            {
                // The message names the parameter after the argument's place: make it read as the argument.
                OutError = ValueError.Replace(ArgPath + TEXT(".") + Parameter->GetName(), ArgPath);
                return false;
            }
            Value.ApplyTo(Scratch);
            const uint8* Data = Scratch + Parameter->GetOffset_ForInternal();
            // Picks the constant instruction by the parameter's type. A type without a branch
            // here, such as a string or a struct other than FVector, is refused; a new type needs
            // a branch that reads exactly what ApplyTo wrote.
            if (Cast<UBoolProperty>(Parameter))
            {
                Builder.BoolConst(Data[0] != 0);
            }
            else if (Cast<UFloatProperty>(Parameter))
            {
                Builder.FloatConst(*reinterpret_cast<const float*>(Data));
            }
            else if (Cast<UIntProperty>(Parameter))
            {
                Builder.IntConst(*reinterpret_cast<const int32*>(Data));
            }
            else if (Cast<UByteProperty>(Parameter))
            {
                Builder.ByteConst(Data[0]);
            }
            else if (Cast<UNameProperty>(Parameter))
            {
                Builder.NameConst(*reinterpret_cast<const FName*>(Data));
            }
            else if (Cast<UObjectPropertyBase>(Parameter))
            {
                UObject* Object = *reinterpret_cast<UObject* const*>(Data);
                // A null value is valid and has its own instruction.
                if (Object)
                {
                    Builder.ObjectConst(Object);
                }
                else
                {
                    Builder.NoObject();
                }
            }
            else if (const UStructProperty* Struct = Cast<UStructProperty>(Parameter);
                     Struct && Struct->Struct == Z_Construct_UScriptStruct_FVector())
            {
                Builder.VectorConst(*reinterpret_cast<const FVector*>(Data));
            }
            else
            {
                OutError = FString::Printf(TEXT("%s: %s: a content call cannot give a %s"), *Context.File, *ArgPath,
                                           *Parameter->GetClass()->GetName());
                return false;
            }
        }
        // Closes the argument list opened by FinalFunction; without it the next call would be read
        // as a further argument.
        Builder.EndFunctionParms();
    }
    Builder.Return().Nothing().EndOfScript();

    // The override keeps the parent event's flags except FUNC_Native, since its body is script and
    // not compiled code.
    UFunction* Event = ReflectionBuilder::Function(Class, *EventName, ParentEvent->FunctionFlags & ~FUNC_Native, 0);
    // The parent link, script and flags are set before Bind and StaticLink. Adding the event to
    // the class and its function map comes last, when it is complete.
    Event->SetSuperStruct(ParentEvent);
    Event->Script = Builder.Get();
    Event->Bind();
    Event->StaticLink();
    Class->LinkChild(Event);
    Class->AddFunctionToFunctionMap(Event);
    return true;
}

UObject* LoadBlueprint(const FDescriptor& Descriptor, FString& OutError)
{
    const FJson& Json = *Descriptor.Json;
    if (!CheckMembers(Descriptor, {"Kind", "ParentClass", "Defaults", "Components", "Events"}, OutError))
    {
        return nullptr;
    }
    if (!Json.contains("ParentClass") || !Json["ParentClass"].is_string())
    {
        OutError = FString::Printf(TEXT("%s: ParentClass: expected a class path, found %s"), *Descriptor.Display,
                                   Json.contains("ParentClass") ? *FContentValues::Describe(Json["ParentClass"])
                                                                : TEXT("nothing"));
        return nullptr;
    }
    FString ParentError;
    // This may load another blueprint first. It runs before this one is put in Assets, so a loop
    // of parent classes meets the InProgress check instead of a half-made class.
    UClass* Parent = FContentLoader::LoadClass(UObject::StaticClass(),
                                               FString::FromUtf8(Json["ParentClass"].get<std::string>()), &ParentError);
    if (!Parent)
    {
        OutError = FString::Printf(TEXT("%s: ParentClass: %s"), *Descriptor.Display, *ParentError);
        return nullptr;
    }

    UBlueprint* Blueprint = static_cast<UBlueprint*>(NewAsset(Descriptor, UBlueprint::StaticClass()));
    // The class shares the blueprint's package and is named after it: blueprint Hero gets the
    // class Hero_C. PickObject and LoadClass depend on that suffix.
    UBlueprintGeneratedClass* Class =
        UBlueprintGeneratedClass::Create(Blueprint->GetOuter(), FName(Blueprint->GetName() + TEXT("_C")), Parent);
    Class->ClassGeneratedBy = Blueprint;
    // Rooted separately from the blueprint, so UnloadSince has to take both off the root set.
    Class->AddToRoot();
    Blueprint->ParentClass = Parent;
    Blueprint->GeneratedClass = Class;
    // Known before its values are compiled, so that a value may name the blueprint itself.
    GetState().Assets.Add(FromPath(Descriptor.File), Blueprint);

    FContentContext Context;
    Context.File = Descriptor.Display;
    bool bOk = true;
    if (Json.contains("Defaults"))
    {
        // The generated classes add no properties: values are those of the nearest compiled-in class.
        bOk = Class->ObjectDefaults.Compile(Class->GetNativeParentClass(), Json["Defaults"], Context,
                                            FString(TEXT("Defaults")), OutError);
    }
    if (bOk && Json.contains("Components"))
    {
        const FJson& Components = Json["Components"];
        if (!Components.is_object())
        {
            OutError = FString::Printf(TEXT("%s: Components: expected an object of component names, found %s"),
                                       *Descriptor.Display, *FContentValues::Describe(Components));
            bOk = false;
        }
        // Components are found as objects directly inside the parent's default object, so a
        // descriptor can change the parent's components but not add new ones.
        UObject* ParentDefaults = bOk ? Parent->GetDefaultObject() : nullptr;
        // When a check has failed, the loop starts at the end and its body does not run; the same
        // form is used for events.
        for (auto It = bOk ? Components.begin() : Components.end(); bOk && It != Components.end(); ++It)
        {
            const FString ComponentName = FString::FromUtf8(It.key());
            const FString Path = FString(TEXT("Components.")) + ComponentName;
            UObject* Template = StaticFindObjectFast(nullptr, ParentDefaults, FName(ComponentName, FNAME_Find));
            if (!Template)
            {
                OutError = FString::Printf(TEXT("%s: %s: %s has no component of that name"), *Descriptor.Display, *Path,
                                           *Parent->GetName());
                bOk = false;
                break;
            }
            UBlueprintGeneratedClass::FComponentDefaults Defaults;
            Defaults.ComponentName = Template->GetFName();
            Defaults.ComponentClass = Template->GetClass();
            bOk = Defaults.Values.Compile(Template->GetClass(), It.value(), Context, Path, OutError);
            // Added even when Compile failed; the failure branch below empties the list.
            Class->ComponentDefaults.Add(std::move(Defaults));
        }
    }
    if (bOk && Json.contains("Events"))
    {
        const FJson& Events = Json["Events"];
        if (!Events.is_object())
        {
            OutError = FString::Printf(TEXT("%s: Events: expected an object of event names, found %s"),
                                       *Descriptor.Display, *FContentValues::Describe(Events));
            bOk = false;
        }
        // Stops at the first event that fails, so OutError holds that one's message.
        for (auto It = bOk ? Events.begin() : Events.end(); bOk && It != Events.end(); ++It)
        {
            bOk = CompileEventScript(Class, FString::FromUtf8(It.key()), It.value(), Context, OutError);
        }
    }
    if (!bOk)
    {
        // LoadPackageAsset looks in Assets before Failures, so an entry left here would hand out
        // the broken blueprint on the next request.
        GetState().Assets.Remove(FromPath(Descriptor.File));
        // Nothing may find or make objects of a class whose values are wrong.
        Class->ObjectDefaults.Reset();
        Class->ComponentDefaults.Empty();
        Blueprint->GeneratedClass = nullptr;
        return nullptr;
    }
    // Asked for last, when default values, component values and events are in place.
    Class->GetDefaultObject();
    return Blueprint;
}

// ----------------------------------------------------------------------------------------------------------------
// Loading a descriptor

UObject* LoadPackageFile(const FString& PackagePath, const fs::path& File, const FString& Key, FString& OutError,
                         bool& bMissing);

// Loads the asset of a package (once); null with OutError for a missing file (bMissing) or bad content (reported the
// first time: bFailedBefore on later calls).
UObject* LoadPackageAsset(const FString& PackagePath, FString& OutError, bool& bMissing, bool& bFailedBefore)
{
    bMissing = false;
    bFailedBefore = false;
    fs::path File;
    if (!FContentLoader::ResolvePackageFile(PackagePath, File, OutError))
    {
        bMissing = true;
        return nullptr;
    }
    // The key is the resolved file, not the package path, so the same path under another content
    // folder is a separate asset.
    const FString Key = FromPath(File);
    // Checked before InProgress: a blueprint that is still compiling its values is already in
    // Assets, which is how it can refer to itself without being taken for a loop.
    if (UObject* const* Cached = GetState().Assets.Find(Key))
    {
        return *Cached;
    }
    if (const FString* Failure = GetState().Failures.Find(Key))
    {
        // The stored message is returned again, but the flag keeps the callers from logging it a
        // second time.
        OutError = *Failure;
        bFailedBefore = true;
        return nullptr;
    }
    if (GetState().InProgress.Contains(Key))
    {
        // The one that asked fails with this reason and reports it.
        OutError = FString::Printf(TEXT("%s names itself, directly or through the assets it names, before it is "
                                        "made (a loop of parent classes or references)"),
                                   *DisplayName(PackagePath));
        bFailedBefore = true;
        return nullptr;
    }
    // Nested loads push and pop in pairs, so the Pop below removes this key and not another.
    GetState().InProgress.Add(Key);
    UObject* Asset = LoadPackageFile(PackagePath, File, Key, OutError, bMissing);
    GetState().InProgress.Pop();
    // A missing asset is neither stored in Failures nor counted as a load, so a file that appears
    // later can still be loaded.
    if (!Asset && !bMissing)
    {
        GetState().Failures.Add(Key, OutError);
    }
    if (Asset || !bMissing)
    {
        GetState().LoadOrder.Add(FLoaderState::FLoad{Key, PackagePath});
    }
    return Asset;
}

UObject* LoadPackageFile(const FString& PackagePath, const fs::path& File, const FString& Key, FString& OutError,
                         bool& bMissing)
{
    FDescriptor Descriptor;
    Descriptor.PackagePath = PackagePath;
    Descriptor.AssetName = LastSegment(PackagePath);
    Descriptor.File = File;
    Descriptor.Display = DisplayName(PackagePath);
    std::error_code Error;
    if (!fs::is_regular_file(File, Error))
    {
        // Without a descriptor, a PNG image of the same name is a texture.
        fs::path ImageFile;
        FString ImageError;
        fs::path Candidate = File;
        // /Game/UI/Icon without Icon.json looks for Icon.png beside it. The new path goes through
        // ContainPath again because the image may itself be a link that leads elsewhere.
        Candidate.replace_extension(".png");
        if (ContainPath(Candidate, ImageFile, ImageError) && fs::is_regular_file(ImageFile, Error))
        {
            UTexture2D* Texture = NewTexture(Descriptor, ImageFile, OutError);
            if (Texture)
            {
                // Stored under the descriptor's key although that file does not exist, since that
                // is what LoadPackageAsset looks up.
                GetState().Assets.Add(Key, Texture);
            }
            return Texture;
        }
        OutError = FString::Printf(TEXT("there is no asset %s (no file %s)"), *PackagePath, *DisplayName(PackagePath));
        bMissing = true;
        return nullptr;
    }
    std::string Text;
    FJson Json;
    // The size is checked before the text is read into memory.
    if (!FContentValues::CheckFileSize(File, Descriptor.Display, OutError))
    {
        return nullptr;
    }
    if (!ReadTextFile(File, Text))
    {
        OutError = FString::Printf(TEXT("%s: cannot be read"), *Descriptor.Display);
        return nullptr;
    }
    if (!FContentValues::ParseJson(Text, Descriptor.Display, Json, OutError))
    {
        return nullptr;
    }
    Descriptor.Json = &Json;
    // Font metrics carry no "Kind" and are known by their "atlas" and "glyphs" members, so this
    // test has to come before the one that demands a kind.
    if (Json.is_object() && !Json.contains("Kind") && Json.contains("atlas") && Json.contains("glyphs"))
    {
        UObject* Font = LoadFont(Descriptor, OutError);
        if (Font)
        {
            GetState().Assets.Add(Key, Font);
        }
        return Font;
    }
    if (!Json.is_object() || !Json.contains("Kind") || !Json["Kind"].is_string())
    {
        OutError = FString::Printf(TEXT("%s: Kind: expected the kind of asset (Blueprint, Texture2D, SoundCue, "
                                        "ParticleSystem, StaticMesh or SkeletalMesh; or the metrics of a bitmap font)"),
                                   *Descriptor.Display);
        return nullptr;
    }
    // Names are matched exactly, including case. A new kind needs a branch here and a place in
    // both error messages.
    const std::string Kind = Json["Kind"].get<std::string>();
    UObject* Asset = nullptr;
    if (Kind == "Blueprint")
    {
        Asset = LoadBlueprint(Descriptor, OutError);
    }
    else if (Kind == "Texture2D")
    {
        Asset = LoadTexture(Descriptor, OutError);
    }
    else if (Kind == "SoundCue")
    {
        Asset = LoadPropertyAsset(Descriptor, USoundCue::StaticClass(), OutError);
    }
    else if (Kind == "ParticleSystem")
    {
        Asset = LoadPropertyAsset(Descriptor, UParticleSystem::StaticClass(), OutError);
    }
    else if (Kind == "StaticMesh")
    {
        Asset = LoadPropertyAsset(Descriptor, UStaticMesh::StaticClass(), OutError);
    }
    else if (Kind == "SkeletalMesh")
    {
        Asset = LoadPropertyAsset(Descriptor, USkeletalMesh::StaticClass(), OutError);
    }
    else
    {
        OutError = FString::Printf(TEXT("%s: Kind: unknown asset kind \"%hs\" (expected Blueprint, Texture2D, "
                                        "SoundCue, ParticleSystem, StaticMesh or SkeletalMesh)"),
                                   *Descriptor.Display, Kind.c_str());
    }
    if (Asset)
    {
        // A blueprint has already added itself under the same key; adding it again changes
        // nothing.
        GetState().Assets.Add(Key, Asset);
    }
    return Asset;
}

// The object an object name picks in a loaded package: the asset, or a blueprint's generated class ("<Name>_C").
UObject* PickObject(UObject* Asset, const FString& PackagePath, const FString& ObjectName, FString& OutError)
{
    // For /Game/Hero, the name Hero picks the blueprint and Hero_C its generated class. Other
    // assets answer to their own name only.
    const FString AssetName = LastSegment(PackagePath);
    if (ObjectName == AssetName)
    {
        return Asset;
    }
    UBlueprint* Blueprint = Cast<UBlueprint>(Asset);
    if (Blueprint && ObjectName == AssetName + TEXT("_C"))
    {
        return Blueprint->GeneratedClass;
    }
    OutError = FString::Printf(TEXT("the asset %s has no object named %s"), *PackagePath, *ObjectName);
    return nullptr;
}

// Content errors go to the error list and the log. The others, such as a missing asset or a wrong
// type, reach the caller only, who may pass null to ignore them.
void Report(FString* OutError, const FString& Error, bool bContentError)
{
    if (bContentError)
    {
        FContentLoader::ReportError(Error);
    }
    if (OutError)
    {
        *OutError = Error;
    }
}
} // namespace

// --------------------------------------------------------------------------------------------------------------------
// FContentLoader

void FContentLoader::SetContentDir(const FString& Directory)
{
    FString Dir = Directory;
    // "content//" becomes "content", while a lone "/" is kept. Assets loaded from the previous
    // folder stay loaded.
    while (Dir.Len() > 1 && Dir.EndsWith(TEXT("/")))
    {
        Dir = Dir.Left(Dir.Len() - 1);
    }
    GetState().ContentDir = Dir;
}

FString FContentLoader::GetContentDir()
{
    return GetState().ContentDir;
}

bool FContentLoader::ParseObjectPath(const FString& Path, FString& OutPackagePath, FString& OutObjectName,
                                     FString& OutError)
{
    FString Inner = Path;
    const int32 Quote = Path.Find(TEXT("'"));
    if (Quote != INDEX_NONE)
    {
        // Type'/Game/Path.Name'
        if (Quote == 0 || !Path.EndsWith(TEXT("'")) || Path.Len() < Quote + 3)
        {
            OutError = FString::Printf(TEXT("%s is not an object path (expected Type'/Game/Path.Name')"), *Path);
            return false;
        }
        // For T'/Game/A.B' the quote is at 1 and the length is 12, so 9 characters from index 2
        // are taken: /Game/A.B.
        Inner = Path.Mid(Quote + 1, Path.Len() - Quote - 2);
    }
    if (Inner.Contains(TEXT("'")) || !Inner.StartsWith(TEXT("/")))
    {
        OutError = FString::Printf(TEXT("%s is not an object path"), *Path);
        return false;
    }
    const int32 LastSlash = Inner.Find(TEXT("/"), true);
    const int32 Dot = Inner.Find(TEXT("."), true);
    // /Game/UI/Hero.Hero_C splits into package /Game/UI/Hero and object Hero_C; without a dot
    // after the last slash, /Game/UI/Hero means the object Hero.
    if (Dot != INDEX_NONE && Dot > LastSlash)
    {
        OutPackagePath = Inner.Left(Dot);
        OutObjectName = Inner.Mid(Dot + 1);
    }
    else
    {
        OutPackagePath = Inner;
        OutObjectName = Inner.Mid(LastSlash + 1);
    }
    // Refuses a path ending in a slash or a dot, a second dot as in /Game/A.B.C, and dots in
    // folder names.
    if (OutObjectName.IsEmpty() || OutObjectName.Contains(TEXT(".")) || OutPackagePath.Contains(TEXT(".")))
    {
        OutError = FString::Printf(TEXT("%s is not an object path"), *Path);
        return false;
    }
    return true;
}

bool FContentLoader::ResolvePackageFile(const FString& PackagePath, fs::path& OutFile, FString& OutError)
{
    if (!PackagePath.StartsWith(TEXT("/Game/")))
    {
        OutError = FString::Printf(TEXT("%s is not a content path (content paths start with /Game/)"), *PackagePath);
        return false;
    }
    fs::path Candidate = ToPath(GetState().ContentDir);
    // Mid(6) drops "/Game/" with its slash, as an empty first name would be refused.
    if (!AppendSafeSegments(Candidate, PackagePath.Mid(6)))
    {
        OutError = FString::Printf(TEXT("%s is not a valid content path"), *PackagePath);
        return false;
    }
    // Appended to the last name, not put in place of an extension: /Game/UI/Icon gives
    // UI/Icon.json under the content folder.
    Candidate += ".json";
    return ContainPath(Candidate, OutFile, OutError);
}

// FileName may go down into subfolders but not up: "Images/Icon.png" beside UI/Hero.json means
// UI/Images/Icon.png.
bool FContentLoader::ResolveSiblingFile(const fs::path& Descriptor, const FString& FileName, fs::path& OutFile,
                                        FString& OutError)
{
    fs::path Candidate = Descriptor.parent_path();
    if (!AppendSafeSegments(Candidate, FileName))
    {
        OutError = FString::Printf(TEXT("%s is not a valid file name inside the content folder"), *FileName);
        return false;
    }
    return ContainPath(Candidate, OutFile, OutError);
}

UObject* FContentLoader::LoadObject(UClass* ExpectedClass, const FString& Path, FString* OutError)
{
    FString PackagePath;
    FString ObjectName;
    FString Error;
    if (!ParseObjectPath(Path, PackagePath, ObjectName, Error))
    {
        Report(OutError, Error, false);
        return nullptr;
    }
    bool bMissing = false;
    bool bFailedBefore = false;
    UObject* Asset = LoadPackageAsset(PackagePath, Error, bMissing, bFailedBefore);
    if (!Asset)
    {
        // A failure is logged on the first request only; a missing asset is left to the caller to
        // judge.
        Report(OutError, Error, !bMissing && !bFailedBefore);
        return nullptr;
    }
    UObject* Object = PickObject(Asset, PackagePath, ObjectName, Error);
    if (!Object)
    {
        Report(OutError, Error, false);
        return nullptr;
    }
    // A wrong type is the caller's mismatch and not a fault of the content, so the asset stays
    // loaded. A null ExpectedClass accepts any object.
    if (ExpectedClass && !Object->IsA(ExpectedClass))
    {
        Report(OutError,
               FString::Printf(TEXT("%s is a %s, not a %s"), *Path, *Object->GetClass()->GetName(),
                               *ExpectedClass->GetName()),
               false);
        return nullptr;
    }
    return Object;
}

UClass* FContentLoader::LoadClass(UClass* MetaClass, const FString& Path, FString* OutError)
{
    UClass* Class = nullptr;
    FString Inner = Path;
    const int32 Quote = Path.Find(TEXT("'"));
    // Quotes are taken off here so that a quoted /Script/ path works too. Text with unmatched
    // quotes stays as it is and is refused by ParseObjectPath below.
    if (Quote != INDEX_NONE && Path.EndsWith(TEXT("'")) && Path.Len() >= Quote + 2)
    {
        Inner = Path.Mid(Quote + 1, Path.Len() - Quote - 2);
    }
    if (Inner.StartsWith(TEXT("/Script/")))
    {
        // Compiled-in classes are only looked up, not loaded, and a miss is not remembered.
        Class = Cast<UClass>(StaticFindObject(UClass::StaticClass(), Inner));
        if (!Class)
        {
            Report(OutError, FString::Printf(TEXT("there is no compiled-in class %s"), *Inner), false);
            return nullptr;
        }
    }
    else
    {
        FString PackagePath;
        FString ObjectName;
        FString Error;
        if (!ParseObjectPath(Inner, PackagePath, ObjectName, Error))
        {
            Report(OutError, Error, false);
            return nullptr;
        }
        bool bMissing = false;
        bool bFailedBefore = false;
        UObject* Asset = LoadPackageAsset(PackagePath, Error, bMissing, bFailedBefore);
        if (!Asset)
        {
            Report(OutError, Error, !bMissing && !bFailedBefore);
            return nullptr;
        }
        const UBlueprint* Blueprint = Cast<UBlueprint>(Asset);
        const FString AssetName = LastSegment(PackagePath);
        // Both the blueprint's name and the class name are accepted, so /Game/Hero and
        // /Game/Hero.Hero_C give the same class.
        if (!Blueprint || (ObjectName != AssetName && ObjectName != AssetName + TEXT("_C")))
        {
            Report(OutError, FString::Printf(TEXT("%s is not a blueprint"), *Path), false);
            return nullptr;
        }
        Class = Blueprint->GeneratedClass;
    }
    if (MetaClass && (!Class || !Class->IsChildOf(MetaClass)))
    {
        Report(OutError, FString::Printf(TEXT("%s is not a %s class"), *Path, *MetaClass->GetName()), false);
        return nullptr;
    }
    return Class;
}

// Gives the mark for UnloadSince: take it before loading, then pass it to drop what was loaded
// afterwards. Refused descriptors count too, missing ones do not.
int32 FContentLoader::GetNumLoads()
{
    return GetState().LoadOrder.Num();
}

void FContentLoader::UnloadSince(int32 Mark)
{
    FLoaderState& State = GetState();
    // A negative mark unloads everything and one past the end does nothing.
    const int32 First = FMath::Clamp(Mark, 0, State.LoadOrder.Num());
    if (First == State.LoadOrder.Num())
    {
        return;
    }
    // Everything a load made lives in the asset's package (the asset, a blueprint's generated class and its default
    // object, and what a refused descriptor made before it was refused): the packages go whole.
    std::unordered_set<const UObject*> Packages;
    for (int32 I = First; I < State.LoadOrder.Num(); ++I)
    {
        const FLoaderState::FLoad& Load = State.LoadOrder[I];
        // The maps are cleared before the objects go, so a later request cannot get a dead
        // pointer. Forgetting the failure lets a corrected descriptor be tried again.
        State.Assets.Remove(Load.Key);
        State.Failures.Remove(Load.Key);
        if (UObject* Package =
                StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(Load.PackagePath, FNAME_Find)))
        {
            Packages.insert(Package);
        }
    }
    // Cuts the list back to the mark, so GetNumLoads returns First again.
    State.LoadOrder.SetNum(First);
    ForEachObject(
        [&Packages](UObject* Object)
        {
            if (Packages.count(Object->GetOutermost()))
            {
                // A rooted object survives collection whatever its package's state, so everything
                // inside the packages is taken off the root set before they are marked and
                // collected. Pointers to these objects must not be used after this call.
                Object->RemoveFromRoot();
            }
        });
    for (const UObject* Package : Packages)
    {
        const_cast<UObject*>(Package)->MarkPendingKill();
    }
    CollectGarbage();
}

// Returns the live list, not a copy: later errors show up in it and ClearErrors empties it.
const TArray<FString>& FContentLoader::GetErrors()
{
    return GetState().Errors;
}

void FContentLoader::ClearErrors()
{
    GetState().Errors.Empty();
}

void FContentLoader::ReportError(const FString& Error)
{
    GetState().Errors.Add(Error);
    UE_LOG(LogContent, Error, TEXT("%s"), *Error);
}
