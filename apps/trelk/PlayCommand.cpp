#include "PlayCommand.h"

#include "Content/ContentLoader.h"
#include "Engine/GameViewport.h"
#include "Engine/World.h"
#include "GameFramework/InputScript.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "Launch.h"
#include "PlaySummary.h"
#include "Rendering/PngCodec.h"
#include "SoakCheck.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#ifndef TRELK_SOURCE_DIR
#define TRELK_SOURCE_DIR "."
#endif

namespace fs = std::filesystem;

namespace
{
// The engine's log on standard error, and the progress line of a long run below it. While the progress line
// shows, each log line first clears it and the line is drawn again after, so the two never mix.
class FConsoleOutput : public FOutputDevice
{
public:
    FConsoleOutput(bool bQuiet, bool bInShowProgress)
        : MaxVerbosity(bQuiet ? ELogVerbosity::Warning : ELogVerbosity::All), bShowProgress(bInShowProgress),
          PreviousStdErrVerbosity(GLog->GetStdErrVerbosity())
    {
        // This device writes the lines instead of the log itself (fatal lines are still written by the log).
        GLog->SetStdErrVerbosity(ELogVerbosity::NoLogging);
        GLog->AddOutputDevice(this);
    }
    ~FConsoleOutput() override
    {
        ClearProgress();
        GLog->RemoveOutputDevice(this);
        GLog->SetStdErrVerbosity(PreviousStdErrVerbosity);
    }
    FConsoleOutput(const FConsoleOutput&) = delete;
    FConsoleOutput& operator=(const FConsoleOutput&) = delete;

    void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const TCHAR* Category) override
    {
        if (Verbosity == ELogVerbosity::NoLogging || Verbosity == ELogVerbosity::Fatal || Verbosity > MaxVerbosity)
        {
            return;
        }
        ClearProgress();
        if (Verbosity == ELogVerbosity::Log || Verbosity == ELogVerbosity::Display)
        {
            std::fprintf(stderr, "%s: %s\n", TCHAR_TO_UTF8(Category), TCHAR_TO_UTF8(Message));
        }
        else
        {
            std::fprintf(stderr, "%s: %s: %s\n", TCHAR_TO_UTF8(Category),
                         TCHAR_TO_UTF8(ELogVerbosity::ToString(Verbosity)), TCHAR_TO_UTF8(Message));
        }
        DrawProgress();
    }

    // Shows "frame N of Total", at most ten times a second of wall-clock time.
    void UpdateProgress(int64 Frame, int64 Total)
    {
        if (!bShowProgress)
        {
            return;
        }
        const double Now = FPlatformTime::Seconds();
        if (Frame != Total && Now - LastProgressTime < 0.1)
        {
            return;
        }
        LastProgressTime = Now;
        ProgressText =
            FString::Printf(TEXT("trelk: frame %lld of %lld (%d%%)"), static_cast<long long>(Frame),
                            static_cast<long long>(Total), Total > 0 ? static_cast<int32>(Frame * 100 / Total) : 100);
        DrawProgress();
    }
    void ClearProgress()
    {
        if (bProgressShown)
        {
            std::fprintf(stderr, "\r\033[K");
            std::fflush(stderr);
            bProgressShown = false;
        }
    }

private:
    void DrawProgress()
    {
        if (bShowProgress && !ProgressText.IsEmpty())
        {
            std::fprintf(stderr, "\r\033[K%s", TCHAR_TO_UTF8(*ProgressText));
            std::fflush(stderr);
            bProgressShown = true;
        }
    }

    ELogVerbosity::Type MaxVerbosity;
    bool bShowProgress;
    ELogVerbosity::Type PreviousStdErrVerbosity;
    bool bProgressShown = false;
    double LastProgressTime = 0.0;
    FString ProgressText;
};

int Fail(EPlayExitCode Code, const FString& Message)
{
    std::fprintf(stderr, "trelk: error: %s\n", TCHAR_TO_UTF8(*Message));
    return Code;
}

// The number of frames to play: as the options say, else the input script's length (ScriptFrames, when there is
// a script), else the default time.
int64 CountFrames(const FPlayOptions& Options, int64 ScriptFrames)
{
    if (Options.Frames >= 0)
    {
        return Options.Frames;
    }
    if (Options.Seconds < 0.0 && ScriptFrames >= 0)
    {
        return ScriptFrames;
    }
    const double Seconds = Options.Seconds >= 0.0 ? Options.Seconds : FPlayOptions::DefaultSeconds;
    return static_cast<int64>(std::llround(Seconds * Options.Fps));
}

// The input script to play: --input, else the project's default input when the default level is played (no level
// given); empty when there is none. OutName is how the summary names it: the path as given, or the project's content
// path. False with OutError when the project's default input names no file inside the content folder.
bool FindInputScript(const FPlayOptions& Options, const FProjectDescriptor& Project, FString& OutFile, FString& OutName,
                     FString& OutError)
{
    OutFile.Empty();
    OutName.Empty();
    if (!Options.InputScript.empty())
    {
        OutFile = FString::FromUtf8(Options.InputScript);
        OutName = OutFile;
        return true;
    }
    if (!Options.Level.empty() || Project.DefaultInput.IsEmpty())
    {
        return true;
    }
    fs::path File;
    FString Reason;
    if (!FContentLoader::ResolvePackageFile(Project.DefaultInput, File, Reason))
    {
        OutError = FString::Printf(TEXT("%s: defaultInput: %s"), *Project.File, *Reason);
        return false;
    }
    OutFile = FString::FromUtf8(File.string());
    OutName = Project.DefaultInput + TEXT(" (the project's default input)");
    return true;
}
} // namespace

std::string FindDefaultContentDir()
{
    std::error_code Error;
    const fs::path SourceContent = fs::path(TRELK_SOURCE_DIR) / "content";
    if (fs::is_directory(SourceContent, Error))
    {
        return SourceContent.string();
    }
    if (fs::is_directory("content", Error))
    {
        return "content";
    }
    return std::string();
}

namespace
{
// The outputs of a run besides the summary: the trace and the display images.
class FPlayOutputs
{
public:
    FPlayOutputs(const FPlayOptions& InOptions) : Options(InOptions) {}

    // Opens the trace and makes the image folder; false with OutError for a file or folder that cannot be
    // written.
    bool Open(FString& OutError)
    {
        if (!Options.TraceFile.empty() && !Trace.Open(FString::FromUtf8(Options.TraceFile), OutError))
        {
            OutError = FString(TEXT("--trace: ")) + OutError;
            return false;
        }
        if (!Options.HudPngDir.empty())
        {
            std::error_code Error;
            fs::create_directories(Options.HudPngDir, Error);
            if (!fs::is_directory(Options.HudPngDir, Error))
            {
                OutError =
                    FString::Printf(TEXT("--hud-png: %hs: the folder cannot be made"), Options.HudPngDir.c_str());
                return false;
            }
        }
        return true;
    }

    // A soak traces too, into its checks.
    bool IsTracing() const { return !Options.TraceFile.empty() || Options.bSoak; }
    FPlayTrace& GetTrace() { return Trace; }

    // Whether Frame's display image is written: every HudEvery-th frame.
    bool WantsImage(int64 Frame) const { return !Options.HudPngDir.empty() && Frame % Options.HudEvery == 0; }

    // Writes Frame's image as frame_NNNNNN.png; false with OutError when it cannot be written.
    bool WriteImage(int64 Frame, const FImage& Image, FString& OutError)
    {
        char Name[32];
        std::snprintf(Name, sizeof(Name), "frame_%06lld.png", static_cast<long long>(Frame));
        const fs::path File = fs::path(Options.HudPngDir) / Name;
        return FPngCodec::Save(FString::FromUtf8(File.string()), Image, OutError);
    }

private:
    const FPlayOptions& Options;
    FPlayTrace Trace;
};
} // namespace

bool CheckPlayOptions(const FPlayOptions& Options, std::string& OutError)
{
    if (!(Options.Fps > 0.0 && Options.Fps <= FPlayOptions::MaxFps))
    {
        OutError = "--fps: expected a number of frames per second greater than 0 and at most 1000";
    }
    else if (Options.Frames > FPlayOptions::MaxFrames)
    {
        OutError = "--frames: expected a whole number from 0 to 2147483647";
    }
    else if (!(Options.Seconds <= FPlayOptions::MaxSeconds))
    {
        OutError = "--seconds: expected a number of seconds from 0 to 2000000";
    }
    else if (Options.RandomInputSeed > FPlayOptions::MaxRandomInputSeed)
    {
        OutError = "--random-input: expected a whole number from 0 to 4294967295";
    }
    else if (Options.RandomInputSeed >= 0 && !Options.InputScript.empty())
    {
        OutError = "--random-input: cannot be given with --input";
    }
    else if (Options.bSoak && (Options.RandomInputSeed < 0 || !Options.TraceFile.empty()))
    {
        OutError = "a soak plays random input (a seed) and writes no trace file";
    }
    else if (Options.HudEvery < 1)
    {
        OutError = "--hud-every: expected a whole number of at least 1";
    }
    else
    {
        return true;
    }
    return false;
}

int RunPlayCommand(const FPlayOptions& Options)
{
    std::string OptionsError;
    if (!CheckPlayOptions(Options, OptionsError))
    {
        return Fail(PlayExit_BadInput, FString::FromUtf8(OptionsError));
    }
    const std::string ContentDir = Options.ContentDir.empty() ? FindDefaultContentDir() : Options.ContentDir;
    if (ContentDir.empty())
    {
        return Fail(PlayExit_BadInput, TEXT("no content folder found (looked for content/ in the source tree and in "
                                            "the working directory); give one with --content DIR"));
    }
    FString Error;
    FPlayOutputs Outputs(Options);
    if (!Outputs.Open(Error))
    {
        return Fail(PlayExit_BadInput, Error);
    }

    FConsoleOutput Console(Options.bQuiet, isatty(STDERR_FILENO) != 0);
    FEngineLoop Engine;
    // Made before start-up, so that the first frame's report holds the warnings of start-up too; it goes before
    // the engine does.
    FPlayMonitor Monitor;
    if (!Engine.PreInit(FString::FromUtf8(ContentDir), Error) || !Engine.LoadProject(Error) ||
        !Engine.LoadModules(Error))
    {
        return Fail(PlayExit_BadInput, Error);
    }
    // Key names are known once the engine has started.
    FString InputScriptFile;
    FString InputScriptName;
    if (!FindInputScript(Options, Engine.GetProject(), InputScriptFile, InputScriptName, Error))
    {
        return Fail(PlayExit_BadInput, Error);
    }
    const bool bHasScript = !InputScriptFile.IsEmpty();
    FInputScript Script;
    if (bHasScript && !Script.LoadFromFile(InputScriptFile, Error))
    {
        return Fail(PlayExit_BadInput, Error);
    }
    const int64 TotalFrames = CountFrames(Options, bHasScript ? Script.GetEndFrame() : -1);
    if (Options.RandomInputSeed >= 0)
    {
        Script =
            FInputScript::MakeRandom(static_cast<uint64>(Options.RandomInputSeed), TotalFrames, FInputSettings::Get());
        InputScriptName =
            FString::Printf(TEXT("random input (seed %lld)"), static_cast<long long>(Options.RandomInputSeed));
    }
    const bool bPlaysInput = bHasScript || Options.RandomInputSeed >= 0;
    const float DeltaSeconds = static_cast<float>(1.0 / Options.Fps);
    Engine.CreateEngine();
    if (!Engine.LoadLevel(FString::FromUtf8(Options.Level), Error))
    {
        return Fail(PlayExit_BadInput, Error);
    }
    UWorld* World = Engine.GetWorld();
    Monitor.Attach(World);
    FPlaySummary Summary(Monitor);
    Summary.SetInputScript(InputScriptName);
    FSoakCheck Soak(TotalFrames);
    if (Outputs.IsTracing())
    {
        FPlayTrace& Trace = Outputs.GetTrace();
        if (Options.bSoak)
        {
            Trace.SetLineSink([&Soak](const std::string& Line) { Soak.AddTraceLine(Line); });
        }
        Trace.SetTracedPackages(Engine.GetProjectScriptPackages());
        Trace.WriteHeader(FPlayTrace::FHeader{TEXT("trelk"), Engine.GetLevelName(), Options.Fps,
                                              FString::FromUtf8(ContentDir), TotalFrames});
        Monitor.AddListener([&Trace](UWorld& FrameWorld, const FPlayFrameEvents& Events)
                            { Trace.WriteFrame(FrameWorld, Events); });
    }
    // The player's screen: the display draws every frame (after the actors tick); pixels are rendered only for the
    // frames whose image is written.
    FGameViewport Viewport;
    Viewport.SetRenderPixels(false);
    Viewport.Attach(World);
    if (!Engine.StartPlay(Error))
    {
        return Fail(PlayExit_BadInput, Error);
    }
    FInputScriptPlayer ScriptPlayer(Script);
    if (bPlaysInput)
    {
        APlayerController* Player = World->GetFirstPlayerController();
        if (!Player)
        {
            return Fail(PlayExit_BadInput,
                        FString::Printf(TEXT("%s: the level %s has no player to give the input to"),
                                        bHasScript ? TEXT("--input") : TEXT("--random-input"), *Engine.GetLevelName()));
        }
        ScriptPlayer.Attach(Player);
    }

    const int32 ContentErrorsAtStart = FContentLoader::GetErrors().Num();
    for (int64 Frame = 1; Frame <= TotalFrames; ++Frame)
    {
        const bool bImage = Outputs.WantsImage(Frame);
        Viewport.SetRenderPixels(bImage);
        Engine.Tick(DeltaSeconds);
        if (bImage && !Outputs.WriteImage(Frame, Viewport.GetFrameImage(), Error))
        {
            return Fail(PlayExit_Failure, Error);
        }
        if (Options.bSoak)
        {
            Soak.EndFrame(*World, Frame);
        }
        Console.UpdateProgress(Frame, TotalFrames);
    }
    Console.ClearProgress();
    ScriptPlayer.Detach();
    Viewport.Detach();
    Monitor.Detach();
    if (Outputs.IsTracing() && !Outputs.GetTrace().Close(Error))
    {
        return Fail(PlayExit_Failure, Error);
    }

    Summary.Print(stdout, *World, Engine.GetLevelName(), TotalFrames, static_cast<double>(TotalFrames) / Options.Fps);
    if (Options.bSoak)
    {
        Soak.SetNumNonFinite(Outputs.GetTrace().GetNumNonFinite());
        Soak.Print(stdout);
    }
    std::fflush(stdout);
    if (FContentLoader::GetErrors().Num() > ContentErrorsAtStart)
    {
        // Content loaded during play was bad: the run does not count as a good one.
        return Fail(PlayExit_BadInput, FString::Printf(TEXT("bad content was found during play: %s"),
                                                       *FContentLoader::GetErrors()[ContentErrorsAtStart]));
    }
    if (Options.bSoak && !Soak.Passed(Error))
    {
        return Fail(PlayExit_Failure, FString(TEXT("soak: ")) + Error);
    }
    return PlayExit_Success;
}
