#include "PlayCommand.h"

#include "Content/ContentLoader.h"
#include "Engine/World.h"
#include "Launch.h"
#include "PlaySummary.h"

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

// The number of frames to play.
int64 CountFrames(const FPlayOptions& Options)
{
    if (Options.Frames >= 0)
    {
        return Options.Frames;
    }
    const double Seconds = Options.Seconds >= 0.0 ? Options.Seconds : FPlayOptions::DefaultSeconds;
    return static_cast<int64>(std::llround(Seconds * Options.Fps));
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

int RunPlayCommand(const FPlayOptions& Options)
{
    if (!(Options.Fps > 0.0) || !std::isfinite(Options.Fps))
    {
        return Fail(PlayExit_BadInput, TEXT("--fps: expected a number of frames per second greater than 0"));
    }
    const std::string ContentDir = Options.ContentDir.empty() ? FindDefaultContentDir() : Options.ContentDir;
    if (ContentDir.empty())
    {
        return Fail(PlayExit_BadInput, TEXT("no content folder found (looked for content/ in the source tree and in "
                                            "the working directory); give one with --content DIR"));
    }
    if (!Options.InputScript.empty() || !Options.TraceFile.empty() || !Options.HudPngDir.empty())
    {
        return Fail(PlayExit_BadInput, TEXT("--input, --trace and --hud-png are not part of this build yet"));
    }
    const int64 TotalFrames = CountFrames(Options);
    const float DeltaSeconds = static_cast<float>(1.0 / Options.Fps);

    FConsoleOutput Console(Options.bQuiet, isatty(STDERR_FILENO) != 0);
    FEngineLoop Engine;
    // Made before start-up, so that the first frame's report holds the warnings of start-up too; it goes before
    // the engine does.
    FPlayMonitor Monitor;
    FString Error;
    if (!Engine.PreInit(FString::FromUtf8(ContentDir), Error) || !Engine.LoadProject(Error) ||
        !Engine.LoadModules(Error))
    {
        return Fail(PlayExit_BadInput, Error);
    }
    Engine.CreateEngine();
    if (!Engine.LoadLevel(FString::FromUtf8(Options.Level), Error))
    {
        return Fail(PlayExit_BadInput, Error);
    }
    UWorld* World = Engine.GetWorld();
    Monitor.Attach(World);
    FPlaySummary Summary(Monitor);
    if (!Engine.StartPlay(Error))
    {
        return Fail(PlayExit_BadInput, Error);
    }

    const int32 ContentErrorsAtStart = FContentLoader::GetErrors().Num();
    for (int64 Frame = 1; Frame <= TotalFrames; ++Frame)
    {
        Engine.Tick(DeltaSeconds);
        Console.UpdateProgress(Frame, TotalFrames);
    }
    Console.ClearProgress();
    Monitor.Detach();

    Summary.Print(stdout, *World, Engine.GetLevelName(), TotalFrames, static_cast<double>(TotalFrames) / Options.Fps);
    std::fflush(stdout);
    if (FContentLoader::GetErrors().Num() > ContentErrorsAtStart)
    {
        // Content loaded during play was bad: the run does not count as a good one.
        return Fail(PlayExit_BadInput, FString::Printf(TEXT("bad content was found during play: %s"),
                                                       *FContentLoader::GetErrors()[ContentErrorsAtStart]));
    }
    return PlayExit_Success;
}
