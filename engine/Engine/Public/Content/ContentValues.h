// Content values: reflected property values given as JSON, as blueprints, levels and asset descriptors write them.
//
//   { "SphereRadius": 20, "bHidden": true, "CollisionObjectType": "ECC_Pawn", "RelativeLocation": [0, 0, 84],
//     "WeaponConfig": { "Cadencia": 0.1, "MaxClip": 30 }, "FireSound": "/Game/Sounds/Fire",
//     "ProjectileClass": "/Game/Blueprints/BP_Projectile", "PatrolPoints": ["Point1", "Point2"] }
//
// Each name is a reflected property of the object's class (or of its super classes); each value is checked
// against the property's kind:
//   float          a finite JSON number from -1e9 to 1e9
//   int32          a JSON integer from -1000000000 to 1000000000
//   bool           true or false
//   byte           an enumerator name ("ECC_Pawn", or "EWeaponProjectile::EBullet" / "EBullet") or a number in range
//   name           a string
//   object         null, or a string the context resolves (an asset path; in levels, also a placed actor's name);
//                  the object must be of the property's class
//   class          null, or a class path: "/Script/Package.ClassName" or a blueprint's path; the class must derive
//                  from the property's meta class
//   struct         an object of field values (fields not given keep their values), or an array of every field's
//                  value in field order ([x, y, z] for a vector)
//   array          a JSON array of element values; it replaces the whole array
// Component references (instanced properties) are not set this way: components take their values by component
// name (see the blueprint format in docs/content/asset-format.md).
//
// Numbers stay far from the ends of their types (MaxNumber), so that a sum of two content integers stays an
// int32 and sums and products of a few content floats stay finite: no value that content gives can overflow on its
// way into the world.
//
// Values are compiled once (names looked up, references resolved, numbers converted) into an FContentValueList;
// applying the list copies the prepared values. Any error (unknown name, wrong kind, non-finite number, integer
// out of range, reference that does not resolve) fails the whole compilation with a message naming the file, the
// property path and what was expected, and nothing is applied.
#pragma once

#include "CoreUObject.h"

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

// JSON as content is read: objects keep the order of their members, so values apply in file order.
using FJson = nlohmann::ordered_json;

// Where values come from, for messages, and how object references are found.
struct FContentContext
{
    // The file the values come from, as shown in messages ("content/Blueprints/BP_Weapon.json").
    FString File;
    // Finds the object a reference names; null, with OutError saying why, when it does not resolve. Unset: the
    // reference is an asset path (FContentLoader::LoadObject).
    std::function<UObject*(const FString& Reference, UClass* ExpectedClass, FString& OutError)> ResolveObject;
};

class ENGINE_API FContentValueList
{
public:
    FContentValueList();
    ~FContentValueList();
    FContentValueList(const FContentValueList& Other);
    FContentValueList& operator=(const FContentValueList& Other);
    FContentValueList(FContentValueList&& Other) noexcept;
    FContentValueList& operator=(FContentValueList&& Other) noexcept;

    // Compiles Values (a JSON object of property names and values) for objects (or struct values) of Struct.
    // PathPrefix starts the property paths in messages ("Defaults", "Components.WeaponMesh"). On failure the list is
    // left empty and OutError holds "<file>: <path>: <what was expected>".
    bool Compile(const UStruct* Struct, const FJson& Values, const FContentContext& Context, const FString& PathPrefix,
                 FString& OutError);
    // Writes the values into Container: an object of the compiled class (or a subclass), or a value of the compiled
    // struct.
    void ApplyTo(void* Container) const;
    bool IsEmpty() const;
    int32 Num() const;
    void Reset();

    struct FEntry;

private:
    std::vector<FEntry> Entries;

    friend class FContentValueCompiler;
};

struct ENGINE_API FContentValues
{
    // The largest magnitude of a number that content gives a float or int32 property.
    static constexpr int32 MaxNumber = 1000000000;

    // Limits on the JSON that content is read from: text larger than MaxJsonBytes, or nested deeper than
    // MaxJsonDepth, is refused before it is parsed, so that no file can exhaust the memory or the stack; so is a
    // number too large for a double (1e999), with its line and column.
    static constexpr SIZE_T MaxJsonBytes = SIZE_T(64) * 1024 * 1024;
    static constexpr int32 MaxJsonDepth = 64;
    // Empty when Text is within the limits; otherwise what is wrong with it ("nested deeper than ...").
    static FString CheckJsonLimits(const std::string& Text);
    // False, with "<File>: ...", when the file at Path is larger than MaxJsonBytes (a file that is missing or
    // cannot be read passes: reading it says so).
    static bool CheckFileSize(const std::filesystem::path& Path, const FString& File, FString& OutError);

    // Compiles Values against Object's class and applies them; nothing is written unless every value is valid.
    static bool Apply(UObject* Object, const FJson& Values, const FContentContext& Context, FString& OutError,
                      const FString& PathPrefix = FString());
    // Parses JSON text as content reads it; false with a message naming File and the place of the error.
    static bool ParseJson(const std::string& Text, const FString& File, FJson& OutJson, FString& OutError);
    // A short text of a JSON value for messages.
    static FString Describe(const FJson& Value);
};
