/*
 * Turns a running world into a trace of JSON lines, one for the header and one for each frame
 * written. Both kinds are built in one shared buffer, and FlushLine then passes it to the sink or
 * the open file and empties it for the next line. Which actors appear, and with which reflected
 * properties, depends on the packages given to SetTracedPackages; the answer is cached per class,
 * so that call belongs before WriteHeader, which lists the packages. File errors during writing
 * are only remembered, and Close reports them.
 */
#include "PlayTrace.h"

#include "Components/CameraComponent.h"
#include "Components/CharacterMovementComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "JsonLineWriter.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
// Has to agree with the branches of WriteValue. The callers write a key before they ask for its
// value, so a kind accepted here but not handled there would leave a key with nothing after it.
bool IsTracedKind(const UProperty* Property)
{
    return Property->IsA(UFloatProperty::StaticClass()) || Property->IsA(UIntProperty::StaticClass()) ||
           Property->IsA(UBoolProperty::StaticClass()) || Property->IsA(UByteProperty::StaticClass()) ||
           Property->IsA(UNameProperty::StaticClass()) || Property->IsA(UStructProperty::StaticClass());
}

// Whether Actor is carried by Owner: Owner owns it and its root is attached to Owner.
bool IsCarriedBy(const AActor* Actor, const AActor* Owner)
{
    // The null tests come first because IndexCarriedActors passes a null Owner for an unowned
    // actor; without them, an actor with neither owner nor attach parent would match null with
    // null.
    return Actor && Owner && !Actor->IsPendingKill() && Actor->GetOwner() == Owner &&
           Actor->GetAttachParentActor() == Owner;
}

// The reflected properties a struct declares itself (not its super struct's), in declaration order.
template <typename Visitor>
void ForEachOwnProperty(const UStruct* Struct, Visitor&& Visit)
{
    // Supers are excluded because the callers walk the inheritance chain themselves; including
    // them would write an inherited property once per level.
    for (TFieldIterator<UProperty> It(Struct, EFieldIteratorFlags::ExcludeSuper); It; ++It)
    {
        Visit(*It);
    }
}
} // namespace

// What the trace writes for the actors of one class.
struct FPlayTrace::FImpl
{
    // A property the trace writes, with its name as the line's key.
    struct FTracedProperty
    {
        const UProperty* Property = nullptr;
        std::string Key;
    };
    struct FClassInfo
    {
        // True if the class or one of its ancestors lies in a traced package. Actors of other
        // classes are left out of a frame's actor list but still show up in its spawned and
        // destroyed events.
        bool bTraced = false;
        bool bCharacter = false;
        // The properties written, the furthest traced ancestor's first.
        std::vector<FTracedProperty> Properties;
    };

    // Owned here: opened by Open, closed by Close, and null whenever no file is open.
    std::FILE* Stream = nullptr;
    FString FileName;
    // Takes precedence over Stream: while a sink is set, an open file receives no lines.
    FLineSink Sink;
    // Running total over every flushed line; neither Open nor Close resets it.
    int64 NumNonFinite = 0;
    // Stays set after the first short write until the next Open, so that Close can report a
    // failure from much earlier.
    bool bWriteFailed = false;
    TArray<FString> TracedPackages;
    std::string Line;
    // Depends on TracedPackages and is cleared with it. StructFields has no package filter, so it
    // outlives such a change.
    std::unordered_map<const UClass*, FClassInfo> ClassInfos;
    // The fields written of each struct, found once.
    std::unordered_map<const UStruct*, std::vector<FTracedProperty>> StructFields;
    // This frame's carried actors: character to weapon.
    std::unordered_map<const AActor*, const AActor*> Carried;

    bool IsTracedPackage(const UClass* Class) const
    {
        const FString Package = Class->GetOutermost()->GetName();
        return TracedPackages.Contains(Package);
    }

    const FClassInfo& GetClassInfo(const UClass* Class)
    {
        const auto Found = ClassInfos.find(Class);
        if (Found != ClassInfos.end())
        {
            return Found->second;
        }
        FClassInfo Info;
        Info.bCharacter = Class->IsChildOf(ACharacter::StaticClass());
        // The traced classes of the chain, nearest first.
        TArray<const UClass*> Traced;
        for (const UClass* Each = Class; Each; Each = Each->GetSuperClass())
        {
            if (IsTracedPackage(Each))
            {
                Traced.Add(Each);
            }
        }
        Info.bTraced = !Traced.IsEmpty();
        // Walks backwards to put ancestors first. If C derives from B and B from A, and only A and
        // C are in traced packages, Traced is [C, A]; A's properties are written, then C's, and
        // B's are skipped.
        for (int32 I = Traced.Num() - 1; I >= 0; --I)
        {
            AddTracedProperties(Traced[I], Info.Properties);
        }
        // The reference points into the map. Adding further classes leaves it valid, but
        // SetTracedPackages ends its life by clearing the map.
        return ClassInfos.emplace(Class, std::move(Info)).first->second;
    }

    static void AddTracedProperties(const UStruct* Struct, std::vector<FTracedProperty>& OutProperties)
    {
        ForEachOwnProperty(Struct,
                           [&OutProperties](const UProperty* Property)
                           {
                               if (IsTracedKind(Property))
                               {
                                   // The name is converted to UTF-8 once here, so writing a frame
                                   // needs no conversion for keys.
                                   OutProperties.push_back({Property, Property->GetName().ToUtf8()});
                               }
                           });
    }

    // Unlike GetClassInfo, this takes the whole super chain whatever package each struct comes
    // from.
    const std::vector<FTracedProperty>& GetStructFields(const UStruct* Struct)
    {
        const auto Found = StructFields.find(Struct);
        if (Found != StructFields.end())
        {
            return Found->second;
        }
        // The furthest super struct's fields first.
        TArray<const UStruct*> Chain;
        for (const UStruct* Each = Struct; Each; Each = Each->GetSuperStruct())
        {
            Chain.Add(Each);
        }
        std::vector<FTracedProperty> Fields;
        for (int32 I = Chain.Num() - 1; I >= 0; --I)
        {
            AddTracedProperties(Chain[I], Fields);
        }
        return StructFields.emplace(Struct, std::move(Fields)).first->second;
    }

    // A property's value; false (nothing written) for a kind the trace leaves out.
    bool WriteValue(FJsonLineWriter& Writer, const UProperty* Property, const void* Container)
    {
        // Container is the actor for a top-level property and the enclosing struct's memory for a
        // nested field; the property's offset is relative to it.
        const void* Value = Property->ContainerPtrToValuePtr<void>(Container);
        if (Property->IsA(UFloatProperty::StaticClass()))
        {
            Writer.Float(*static_cast<const float*>(Value));
        }
        else if (Property->IsA(UIntProperty::StaticClass()))
        {
            Writer.Int(*static_cast<const int32*>(Value));
        }
        else if (const UBoolProperty* Bool = Cast<UBoolProperty>(Property))
        {
            // Read through the property and not by a plain cast, since a reflected bool may be a
            // single bit sharing its byte with others.
            Writer.Bool(Bool->GetPropertyValue(Value));
        }
        else if (Property->IsA(UByteProperty::StaticClass()))
        {
            Writer.Int(*static_cast<const uint8*>(Value));
        }
        else if (Property->IsA(UNameProperty::StaticClass()))
        {
            Writer.String(static_cast<const FName*>(Value)->GetChars());
        }
        else if (const UStructProperty* Struct = Cast<UStructProperty>(Property))
        {
            Writer.BeginObject();
            // A nested struct can add entries to StructFields while this loop still iterates over
            // an outer struct's fields. That works because unordered_map keeps references to its
            // elements valid when it grows; a container that moves its elements would break it.
            for (const FTracedProperty& Field : GetStructFields(Struct->Struct))
            {
                Writer.Key(Field.Key.c_str());
                WriteValue(Writer, Field.Property, Value);
            }
            Writer.EndObject();
        }
        else
        {
            // Not reached for properties gathered by AddTracedProperties, which is why the callers
            // can ignore the result.
            return false;
        }
        return true;
    }

    void IndexCarriedActors(const UWorld& World)
    {
        // Rebuilt for each frame, because ownership and attachment change and last frame's
        // pointers may no longer refer to live actors.
        Carried.clear();
        for (const AActor* Actor : World.GetActors())
        {
            const AActor* Owner = Actor ? Actor->GetOwner() : nullptr;
            if (IsCarriedBy(Actor, Owner))
            {
                // The first such actor in spawn order.
                Carried.emplace(Owner, Actor);
            }
        }
    }

    // Needs IndexCarriedActors to have run for the same frame, since the weapon is looked up in
    // Carried.
    void WriteActor(FJsonLineWriter& Writer, const AActor& Actor, const FClassInfo& Info)
    {
        Writer.BeginObject();
        Writer.Key("name");
        Writer.String(Actor.GetFName().GetChars());
        Writer.Key("class");
        Writer.String(Actor.GetClass()->GetFName().GetChars());
        const FVector Location = Actor.GetActorLocation();
        const FRotator Rotation = Actor.GetActorRotation();
        const USceneComponent* Root = Actor.GetRootComponent();
        // An actor without a root component has no velocity to read and is written with zeros.
        const FVector Velocity = Root ? Root->ComponentVelocity : FVector::ZeroVector;
        Writer.Key("location");
        Writer.Vector(Location.X, Location.Y, Location.Z);
        Writer.Key("rotation");
        Writer.Vector(Rotation.Pitch, Rotation.Yaw, Rotation.Roll);
        Writer.Key("velocity");
        Writer.Vector(Velocity.X, Velocity.Y, Velocity.Z);
        Writer.Key("properties");
        Writer.BeginObject();
        for (const FTracedProperty& Traced : Info.Properties)
        {
            Writer.Key(Traced.Key.c_str());
            WriteValue(Writer, Traced.Property, &Actor);
        }
        Writer.EndObject();
        if (Info.bCharacter)
        {
            // The cast holds because bCharacter was computed with IsChildOf from this actor's own
            // class.
            const ACharacter& Character = static_cast<const ACharacter&>(Actor);
            const UCharacterMovementComponent* Movement = Character.GetCharacterMovement();
            const UCameraComponent* Camera = Character.FindComponentByClass<UCameraComponent>();
            Writer.Key("MaxWalkSpeed");
            // A missing component gives null instead of dropping the key, so every character has
            // the same set of keys.
            Movement ? Writer.Float(Movement->MaxWalkSpeed) : Writer.Null();
            Writer.Key("FieldOfView");
            Camera ? Writer.Float(Camera->FieldOfView) : Writer.Null();
            Writer.Key("CurrentWeapon");
            const auto Weapon = Carried.find(&Actor);
            Weapon != Carried.end() ? Writer.String(Weapon->second->GetFName().GetChars()) : Writer.Null();
        }
        Writer.EndObject();
    }

    // Entries are dereferenced unchecked, so the lists must hold no nulls and their actors must
    // still be readable, even the destroyed ones. An actor spawned and destroyed within one frame
    // appears in both lists.
    static void WriteActorList(FJsonLineWriter& Writer, const char* Key, const TArray<AActor*>& Actors)
    {
        Writer.Key(Key);
        Writer.BeginArray();
        for (const AActor* Actor : Actors)
        {
            Writer.BeginObject();
            Writer.Key("name");
            Writer.String(Actor->GetFName().GetChars());
            Writer.Key("class");
            Writer.String(Actor->GetClass()->GetFName().GetChars());
            Writer.EndObject();
        }
        Writer.EndArray();
    }

    // Adds an "events" key to an object the caller has already opened and must close. The arrays
    // are written even when empty.
    void WriteEvents(FJsonLineWriter& Writer, const FPlayFrameEvents& Events)
    {
        Writer.Key("events");
        Writer.BeginObject();
        WriteActorList(Writer, "spawned", Events.Spawned);
        WriteActorList(Writer, "destroyed", Events.Destroyed);
        Writer.Key("messages");
        Writer.BeginArray();
        for (const FScreenMessageString& Message : Events.Messages)
        {
            Writer.BeginObject();
            Writer.Key("text");
            Writer.String(Message.ScreenMessage);
            Writer.Key("time");
            Writer.Float(Message.TimeToDisplay);
            Writer.Key("color");
            Writer.BeginArray();
            Writer.Int(Message.DisplayColor.R);
            Writer.Int(Message.DisplayColor.G);
            Writer.Int(Message.DisplayColor.B);
            Writer.Int(Message.DisplayColor.A);
            Writer.EndArray();
            Writer.EndObject();
        }
        Writer.EndArray();
        Writer.Key("log");
        Writer.BeginArray();
        for (const FPlayLogLine& LogLine : Events.LogLines)
        {
            Writer.BeginObject();
            Writer.Key("verbosity");
            Writer.String(ELogVerbosity::ToString(LogLine.Verbosity));
            Writer.Key("category");
            Writer.String(LogLine.Category);
            Writer.Key("text");
            Writer.String(LogLine.Message);
            Writer.EndObject();
        }
        Writer.EndArray();
        Writer.EndObject();
    }

    // Ends the line Writer made: hands it to the sink, or writes it to the file.
    void FlushLine(const FJsonLineWriter& Writer)
    {
        // Each line has its own writer, so its count is added exactly once.
        NumNonFinite += Writer.GetNumNonFinite();
        if (Sink)
        {
            // The sink gets the line without a newline; only the file branch appends one. With
            // neither sink nor stream, the line is dropped.
            Sink(Line);
        }
        else if (Stream)
        {
            Line += '\n';
            // A short write doesn't stop the trace: later lines are still attempted, and Close
            // returns false at the end.
            if (std::fwrite(Line.data(), 1, Line.size(), Stream) != Line.size())
            {
                bWriteFailed = true;
            }
        }
        // The next writer builds its line in this same string, so leftover text would end up in
        // front of it.
        Line.clear();
    }
};

FPlayTrace::FPlayTrace() : Impl(std::make_unique<FImpl>()) {}

FPlayTrace::~FPlayTrace()
{
    // A destructor can't return the error, so a caller who needs to know whether the file is
    // complete must call Close first.
    FString Ignored;
    Close(Ignored);
}

bool FPlayTrace::Open(const FString& File, FString& OutError)
{
    FString Ignored;
    // Finishes any earlier file before its stream pointer is replaced; an error from that file is
    // discarded here.
    Close(Ignored);
    Impl->FileName = File;
    Impl->bWriteFailed = false;
    // Truncates an existing file. Binary mode keeps '\n' as a single byte on platforms that would
    // otherwise expand it. On failure Stream stays null.
    Impl->Stream = std::fopen(TCHAR_TO_UTF8(*File), "wb");
    if (!Impl->Stream)
    {
        OutError = FString::Printf(TEXT("%s: cannot be written (%hs)"), *File, std::strerror(errno));
        return false;
    }
    return true;
}

void FPlayTrace::SetLineSink(FLineSink Sink)
{
    Impl->Sink = std::move(Sink);
}

int64 FPlayTrace::GetNumNonFinite() const
{
    return Impl->NumNonFinite;
}

void FPlayTrace::SetTracedPackages(const TArray<FString>& Packages)
{
    Impl->TracedPackages = Packages;
    // Cached entries were worked out with the old packages, so each class has to be examined
    // again.
    Impl->ClassInfos.clear();
}

void FPlayTrace::WriteHeader(const FHeader& Header)
{
    FJsonLineWriter Writer(Impl->Line);
    Writer.BeginObject();
    Writer.Key("format");
    Writer.String(TEXT("trelk-trace"));
    Writer.Key("version");
    Writer.Int(FormatVersion);
    Writer.Key("program");
    Writer.String(Header.Program);
    Writer.Key("level");
    Writer.String(Header.Level);
    Writer.Key("fps");
    Writer.Double(Header.Fps);
    Writer.Key("contentFolder");
    Writer.String(Header.ContentFolder);
    Writer.Key("frames");
    Writer.Int(Header.Frames);
    Writer.Key("tracedPackages");
    Writer.BeginArray();
    for (const FString& Package : Impl->TracedPackages)
    {
        Writer.String(Package);
    }
    Writer.EndArray();
    Writer.EndObject();
    Impl->FlushLine(Writer);
}

void FPlayTrace::WriteFrame(const UWorld& World, const FPlayFrameEvents& Events)
{
    // Must come before the actor loop, where WriteActor looks up each character's weapon.
    Impl->IndexCarriedActors(World);
    FJsonLineWriter Writer(Impl->Line);
    Writer.BeginObject();
    Writer.Key("frame");
    Writer.Int(static_cast<int64>(World.GetFrameNumber()));
    Writer.Key("time");
    Writer.Float(World.GetTimeSeconds());
    Writer.Key("actors");
    Writer.BeginArray();
    for (const AActor* Actor : World.GetActors())
    {
        // Actors pending kill are left out here; the events passed in are where their destruction
        // is recorded.
        if (!Actor || Actor->IsPendingKill())
        {
            continue;
        }
        const FImpl::FClassInfo& Info = Impl->GetClassInfo(Actor->GetClass());
        if (Info.bTraced)
        {
            Impl->WriteActor(Writer, *Actor, Info);
        }
    }
    Writer.EndArray();
    Impl->WriteEvents(Writer, Events);
    Writer.EndObject();
    Impl->FlushLine(Writer);
}

bool FPlayTrace::Close(FString& OutError)
{
    // With no file open there is nothing to fail, so closing twice, or using only a sink, counts
    // as success.
    if (!Impl->Stream)
    {
        return true;
    }
    // Flushing first brings out errors in data still buffered, and ferror catches those the stream
    // met earlier.
    const bool bFlushed = std::fflush(Impl->Stream) == 0 && !std::ferror(Impl->Stream);
    // Runs even if the flush failed, so the handle is released either way.
    const bool bClosed = std::fclose(Impl->Stream) == 0;
    Impl->Stream = nullptr;
    if (Impl->bWriteFailed || !bFlushed || !bClosed)
    {
        OutError = FString::Printf(TEXT("%s: the trace could not be written completely"), *Impl->FileName);
        return false;
    }
    return true;
}

// Scans the world directly and uses no trace state, so it works without IndexCarriedActors. Both
// take the first match in the same order and so agree on the weapon. A null Character yields null.
const AActor* FPlayTrace::FindCurrentWeapon(const UWorld& World, const AActor* Character)
{
    for (const AActor* Actor : World.GetActors())
    {
        if (IsCarriedBy(Actor, Character))
        {
            return Actor;
        }
    }
    return nullptr;
}
