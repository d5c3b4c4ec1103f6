// Reading the files of start-up (the project file, levels) with messages that name the file, the place in it and
// what was expected: "content/Levels/Arena.json: actors[3].location: expected [x, y, z] (three numbers), found 7".
#pragma once

#include "Content/ContentValues.h"
#include "CoreUObject.h"

#include <filesystem>
#include <initializer_list>

struct FVector;
struct FRotator;

namespace LaunchJson
{
// The bounds of what levels place: every coordinate, half-extent and navigation size is at most MaxCoordinate
// (ten kilometres from the origin), every scale at most MaxScale (either sign), every angle at most one turn. Within
// them the world's sums and products of placed values stay finite.
constexpr float MaxCoordinate = 1.0e6f;
constexpr float MaxScale = 1000.0f;
constexpr float MaxDegrees = 360.0f;

// Reads and parses a JSON file; DisplayName names it in messages ("cannot be read", or where the JSON is broken).
bool LoadFile(const std::filesystem::path& File, const FString& DisplayName, FJson& OutJson, FString& OutError);

// The place of a member: "actors[3]" and "class" give "actors[3].class"; an empty place gives "class".
FString MemberPath(const FString& Path, const char* Member);
// The place of an element: "actors" and 3 give "actors[3]".
FString ElementPath(const FString& Path, SIZE_T Index);

// "<File>: <Path>: expected <What>, found <Found>" (or "found nothing" when Found is null).
FString Expected(const FString& File, const FString& Path, const FString& What, const FJson* Found);

// False, naming the member, when Object has a member that is not in Allowed.
bool CheckMembers(const FJson& Object, const FString& File, const FString& Path,
                  std::initializer_list<const char*> Allowed, FString& OutError);
// The member of that name, or null.
const FJson* Find(const FJson& Object, const char* Name);

// Each reader checks the kind of Value and converts it; on failure OutError says what was expected there.
bool ReadString(const FJson* Value, const FString& File, const FString& Path, FString& OutString, FString& OutError);
// A finite number from Min to Max.
bool ReadFloat(const FJson* Value, const FString& File, const FString& Path, float Min, float Max, float& OutFloat,
               FString& OutError);
// [x, y, z], three finite numbers from Min to Max; What names them in messages ("world units").
bool ReadVector(const FJson* Value, const FString& File, const FString& Path, float Min, float Max, const TCHAR* What,
                FVector& OutVector, FString& OutError);
// [pitch, yaw, roll] in degrees, three numbers from -360 to 360.
bool ReadRotator(const FJson* Value, const FString& File, const FString& Path, FRotator& OutRotator, FString& OutError);
} // namespace LaunchJson
