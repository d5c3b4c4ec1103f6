/*
 * Gathers counts while a level is played and turns them, with the state of the world at the end,
 * into a text report. The constructor subscribes to the monitor; for each reported frame OnFrame
 * counts spawned and destroyed actors and then has TrackHealth compare every live character's
 * health with the value it last saw. Print reads current health, ammunition and death from the
 * world by reflection and adds the recorded history, so it has to run while the world still
 * exists. A property that is not found leaves its part out of the report instead of failing the
 * run.
 */
#include "PlaySummary.h"

#include "Engine.h"

namespace
{
// The kind test is what lets callers cast the result and read the value through a typed pointer: a
// "health" that is an int counts as not found. FNAME_Find looks the name up without adding it to
// the name table.
const UProperty* FindNamedProperty(const UStruct* Struct, const TCHAR* Name, UClass* Kind)
{
    const UProperty* Property = Struct ? Struct->FindPropertyByName(FName(Name, FNAME_Find)) : nullptr;
    return Property && Property->IsA(Kind) ? Property : nullptr;
}

// OutValue is left untouched when the result is false.
bool ReadFloat(const UObject* Object, const TCHAR* Name, float& OutValue)
{
    const UProperty* Property = FindNamedProperty(Object->GetClass(), Name, UFloatProperty::StaticClass());
    if (!Property)
    {
        return false;
    }
    OutValue = *Property->ContainerPtrToValuePtr<float>(Object);
    return true;
}

// A missing property reads as false. The value goes through GetPropertyValue because a reflected
// bool can be one bit of a bitfield, which a plain bool pointer would misread.
bool ReadBool(const UObject* Object, const TCHAR* Name)
{
    const UBoolProperty* Property =
        static_cast<const UBoolProperty*>(FindNamedProperty(Object->GetClass(), Name, UBoolProperty::StaticClass()));
    return Property && Property->GetPropertyValue(Property->ContainerPtrToValuePtr<void>(Object));
}

// The rounds in the clip and in reserve of a weapon's "WeaponConfig".
bool ReadAmmunition(const AActor* Weapon, int32& OutClip, int32& OutReserve)
{
    const UStructProperty* Config = static_cast<const UStructProperty*>(
        FindNamedProperty(Weapon->GetClass(), TEXT("WeaponConfig"), UStructProperty::StaticClass()));
    if (!Config)
    {
        return false;
    }
    // Two steps: first the struct's address inside the weapon, then the fields inside the struct.
    // The offsets of Clip and Reserve count from Record, not from the weapon.
    const void* Record = Config->ContainerPtrToValuePtr<void>(Weapon);
    const UProperty* Clip = FindNamedProperty(Config->Struct, TEXT("ActualClip"), UIntProperty::StaticClass());
    const UProperty* Reserve = FindNamedProperty(Config->Struct, TEXT("ActualAmmo"), UIntProperty::StaticClass());
    if (!Clip || !Reserve)
    {
        return false;
    }
    OutClip = *Clip->ContainerPtrToValuePtr<int32>(Record);
    OutReserve = *Reserve->ContainerPtrToValuePtr<int32>(Record);
    return true;
}

FString FormatNumber(float Value)
{
    return FString::SanitizeFloat(Value);
}

// An amount of health summed over a run, to two decimals: the sum of many single-precision steps is not exact.
FString FormatAmount(float Value)
{
    return FString::Printf(TEXT("%.2f"), static_cast<double>(Value));
}

// 1 gives "once", 3 gives "3 times".
FString FormatTimes(int32 Count)
{
    return Count == 1 ? FString(TEXT("once")) : FString::Printf(TEXT("%d times"), Count);
}

// TrackHealth and Print share this test, so an actor already marked for destruction is neither
// measured nor listed.
bool IsLiveCharacter(const AActor* Actor)
{
    return Actor && !Actor->IsPendingKill() && Actor->IsA(ACharacter::StaticClass());
}
} // namespace

FPlaySummary::FPlaySummary(FPlayMonitor& Monitor)
{
    // Looked up once, so the class has to be registered before the summary is made; RunPlayCommand
    // makes it after loading the modules. When the class is not found, PickupsTaken stays 0.
    PickupClass = Cast<UClass>(StaticFindObject(UClass::StaticClass(), FString(TEXT("/Script/Trelk.TrelkPickup"))));
    // The listener holds this, so the summary must stay alive and in place for as long as the
    // monitor reports frames.
    Monitor.AddListener([this](UWorld& World, const FPlayFrameEvents& Events) { OnFrame(World, Events); });
}

void FPlaySummary::OnFrame(UWorld& World, const FPlayFrameEvents& Events)
{
    for (const AActor* Actor : Events.Spawned)
    {
        // Counts projectiles, not trigger pulls: a weapon that spawns three at once adds 3.
        if (Actor->FindComponentByClass<UProjectileMovementComponent>())
        {
            ++ShotsFired;
        }
    }
    for (const AActor* Actor : Events.Destroyed)
    {
        if (PickupClass && Actor->IsA(PickupClass))
        {
            ++PickupsTaken;
        }
        if (Actor->IsA(ACharacter::StaticClass()))
        {
            // The name is kept rather than the pointer, because the actor may be gone by the time
            // Print runs.
            DestroyedCharacters.Add(Actor->GetName());
        }
        // Records are keyed by address, so a stale one could be taken up by a new actor at the
        // same address and show a false change of health. Hence also the order: removal first,
        // TrackHealth after.
        HealthByCharacter.Remove(Actor);
    }
    TrackHealth(World);
}

// Sees only the net change between two reports. Health going 100, 70, 85 gives one hurt of 30 and
// one heal of 15; a loss of 20 and a gain of 5 within one frame count as a single hurt of 15.
void FPlaySummary::TrackHealth(const UWorld& World)
{
    for (const AActor* Actor : World.GetActors())
    {
        float Now = 0.0f;
        if (!IsLiveCharacter(Actor) || !ReadFloat(Actor, TEXT("health"), Now))
        {
            continue;
        }
        FHealthRecord* Record = HealthByCharacter.Find(Actor);
        if (!Record)
        {
            // First seen: where its health starts.
            HealthByCharacter.Add(Actor, FHealthRecord{Now});
            continue;
        }
        if (Now < Record->Last)
        {
            ++Record->TimesHurt;
            Record->HealthLost += Record->Last - Now;
        }
        else if (Now > Record->Last)
        {
            ++Record->TimesHealed;
            Record->HealthGained += Now - Record->Last;
        }
        // Updated after both comparisons, so that the next frame is measured from this value and
        // not from the starting health.
        Record->Last = Now;
    }
}

void FPlaySummary::Print(std::FILE* Out, const UWorld& World, const FString& LevelName, int64 Frames,
                         double GameSeconds) const
{
    std::fprintf(Out, "Played %s: %lld frames, %s seconds of game time.\n", TCHAR_TO_UTF8(*LevelName),
                 static_cast<long long>(Frames), TCHAR_TO_UTF8(*FString::Printf(TEXT("%.3f"), GameSeconds)));
    if (!InputScript.IsEmpty())
    {
        std::fprintf(Out, "Input script: %s\n", TCHAR_TO_UTF8(*InputScript));
    }
    // A copy, since the loop below adds characters that are dead but still in the world; the
    // recorded list stays as it was.
    TArray<FString> Dead = DestroyedCharacters;
    bool bAnyCharacter = false;
    const APlayerController* Player = World.GetFirstPlayerController();
    // Stays null without a controller or pawn, and then no line is marked as the player, since the
    // listed actors are never null.
    const AActor* PlayerPawn = Player ? Player->GetPawn() : nullptr;
    for (const AActor* Actor : World.GetActors())
    {
        if (!IsLiveCharacter(Actor))
        {
            continue;
        }
        // The heading waits for the first live character, so that a world without one gets
        // "Characters: none" instead.
        if (!bAnyCharacter)
        {
            std::fprintf(Out, "Characters:\n");
            bAnyCharacter = true;
        }
        FString Line = FString::Printf(TEXT("  %s (%s%s)"), *Actor->GetName(), *Actor->GetClass()->GetName(),
                                       Actor == PlayerPawn ? TEXT(", the player") : TEXT(""));
        float Health = 0.0f;
        if (ReadFloat(Actor, TEXT("health"), Health))
        {
            Line += FString(TEXT(": health ")) + FormatNumber(Health);
        }
        int32 Clip = 0;
        int32 Reserve = 0;
        const AActor* Weapon = FPlayTrace::FindCurrentWeapon(World, Actor);
        if (Weapon && ReadAmmunition(Weapon, Clip, Reserve))
        {
            Line += FString::Printf(TEXT(", ammunition %d / %d"), Clip, Reserve);
        }
        // Absent for a character whose health was never read during play; its line then has no
        // hurt or healed part.
        if (const FHealthRecord* Record = HealthByCharacter.Find(Actor))
        {
            if (Record->TimesHurt > 0)
            {
                Line += FString::Printf(TEXT(", hurt %s (-%s)"), *FormatTimes(Record->TimesHurt),
                                        *FormatAmount(Record->HealthLost));
            }
            if (Record->TimesHealed > 0)
            {
                Line += FString::Printf(TEXT(", healed %s (+%s)"), *FormatTimes(Record->TimesHealed),
                                        *FormatAmount(Record->HealthGained));
            }
        }
        if (ReadBool(Actor, TEXT("bIsDead")))
        {
            Line += TEXT(", dead");
            Dead.Add(Actor->GetName());
        }
        std::fprintf(Out, "%s\n", TCHAR_TO_UTF8(*Line));
    }
    if (!bAnyCharacter)
    {
        std::fprintf(Out, "Characters: none\n");
    }
    FString DeadList;
    for (const FString& Name : Dead)
    {
        // The separator goes before every name but the first: "A", then "A, B".
        DeadList += DeadList.IsEmpty() ? Name : FString(TEXT(", ")) + Name;
    }
    std::fprintf(Out, "Died: %s\n", DeadList.IsEmpty() ? "nobody" : TCHAR_TO_UTF8(*DeadList));
    std::fprintf(Out, "Shots fired: %d\n", ShotsFired);
    std::fprintf(Out, "Pickups taken: %d\n", PickupsTaken);
}
