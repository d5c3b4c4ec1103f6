// Reading the input files (input mappings, input scripts): JSON with checked fields, and messages that name the
// file, the place in it and what was expected.
#pragma once

#include "Content/ContentValues.h"

#include <initializer_list>

namespace InputJson
{
// Reads and parses File; false with a message naming it when it cannot be read or is not JSON.
bool ReadFile(const FString& File, FJson& OutJson, FString& OutError);

// "<File>: <Place>: expected <Expected>, found <the value>" (without the found part when Found is null).
FString Expected(const FString& File, const FString& Place, const FString& What, const FJson* Found);

// Checks that Object has no member outside Allowed; false with "<File>: <Place>.<name>: expected only the fields
// ..." otherwise (Place empty: at the top level).
bool CheckFields(const FJson& Object, const FString& File, const FString& Place,
                 std::initializer_list<const char*> Allowed, FString& OutError);
// Checks the top level of an input file: an object with no member outside Allowed and "version": 1.
bool CheckTopLevel(const FJson& Json, const FString& File, std::initializer_list<const char*> Allowed,
                   FString& OutError);

// A JSON integer within [Min, Max] (a number with a fraction, or out of range, is not).
bool ReadInteger(const FJson& Value, int64 Min, int64 Max, int64& OutValue);
// A JSON number that is finite and within the float range.
bool ReadFloat(const FJson& Value, float& OutValue);
} // namespace InputJson
