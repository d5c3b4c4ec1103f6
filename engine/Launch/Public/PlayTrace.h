// FPlayTrace: a trace of a played world, one JSON object per line (JSON Lines):
//
//   {"format":"trelk-trace","version":1,"program":"trelk","level":"/Game/Levels/Arena","fps":60,
//    "contentFolder":"content","frames":600}
//   {"frame":1,"time":0.016666668,"actors":[{"name":"Enemy1","class":"BP_Enemy_C","location":[0,0,100],
//    "rotation":[0,90,0],"velocity":[0,0,0],"properties":{"bIsRunning":false,...,"health":1},
//    "MaxWalkSpeed":450,"FieldOfView":90,"CurrentWeapon":"BP_Weapon_C_0"}, ...],
//    "events":{"spawned":[{"name":"TrelkProjectile_0","class":"TrelkProjectile"}],"destroyed":[],
//              "messages":[{"text":"We are using TrelkCharacter!","time":5,"color":[0,0,255,255]}],
//              "log":[{"verbosity":"Warning","category":"LogSpawn","text":"..."}]}}
//
// The first line is the header; then one line per frame, written after that frame's tick and draw. A frame's line
// lists every actor whose class is one of the traced packages' classes ("/Script/Trelk") or derives from one: its
// name, its class's reflected name, location, rotation ([pitch, yaw, roll], degrees) and velocity (its root's), and
// every reflected property of kind float, int, bool, byte or name of its traced classes (the furthest ancestor's
// first, each class's in declaration order; struct properties as objects of their fields, by the same rule).
// Characters also give their character movement's MaxWalkSpeed, the field of view of their first camera and the
// name of their current weapon (null when they have none; see FindCurrentWeapon). The events are those of the
// frame (FPlayMonitor); the first frame's also hold what happened before it.
//
// Numbers: floats are written in the shortest text that reads back as the same single-precision value (a float
// that is not finite as the string "nan", "inf" or "-inf"); ints and bytes as integers. Nothing depends on wall-clock
// time or memory addresses, so the same run gives the same file.
#pragma once

#include "CoreUObject.h"
#include "PlayMonitor.h"

#include <functional>
#include <memory>
#include <string>

class AActor;
class UWorld;

class LAUNCH_API FPlayTrace
{
public:
    static constexpr int32 FormatVersion = 1;

    struct FHeader
    {
        FString Program;
        FString Level;
        double Fps = 60.0;
        FString ContentFolder;
        // Frames the run plays.
        int64 Frames = 0;
    };

    FPlayTrace();
    ~FPlayTrace();
    FPlayTrace(const FPlayTrace&) = delete;
    FPlayTrace& operator=(const FPlayTrace&) = delete;

    // Creates (or replaces) File; false with OutError naming it.
    bool Open(const FString& File, FString& OutError);
    // Hands every line (without its line break) to Sink as it is made, instead of writing a file: a long run can be
    // checked as it goes without keeping its trace.
    using FLineSink = std::function<void(const std::string& Line)>;
    void SetLineSink(FLineSink Sink);
    // How many floats that are not finite the lines have held so far.
    int64 GetNumNonFinite() const;
    // The packages whose classes are traced ("/Script/Trelk").
    void SetTracedPackages(const TArray<FString>& Packages);

    void WriteHeader(const FHeader& Header);
    // One frame's line: World's state now and the frame's events.
    void WriteFrame(const UWorld& World, const FPlayFrameEvents& Events);
    // Writes what is buffered and closes the file; false with OutError when anything failed to be written.
    bool Close(FString& OutError);

    // The weapon a character carries: the actor it owns whose root is attached to the character (a character
    // spawns its weapon with itself as the owner and attaches it to one of its meshes). Null when there is none.
    static const AActor* FindCurrentWeapon(const UWorld& World, const AActor* Character);

private:
    struct FImpl;
    std::unique_ptr<FImpl> Impl;
};
