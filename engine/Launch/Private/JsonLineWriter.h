// FJsonLineWriter: writes one line of JSON into a string, with the commas between members and elements placed for
// the caller. Floats are written in their shortest round-trip form; the string's storage is reused line after line.
#pragma once

#include "CoreUObject.h"

#include <string>

class FJsonLineWriter
{
public:
    explicit FJsonLineWriter(std::string& InOut) : Out(InOut) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next member of the current object.
    void Key(const char* Name);

    void String(const TCHAR* Text);
    void String(const FString& Text) { String(*Text); }
    // The shortest text that reads back as the same float; "nan", "inf" or "-inf" (as strings) when not finite.
    void Float(float Value);
    // The same for a double.
    void Double(double Value);
    void Int(int64 Value);
    void Bool(bool bValue);
    void Null();
    // [x, y, z] of floats.
    void Vector(float X, float Y, float Z);
    // How many floats and doubles that were not finite this writer has written.
    int32 GetNumNonFinite() const { return NumNonFinite; }

private:
    // Starts a value: a comma before every value of a list but the first (not after a key).
    void BeforeValue();
    template <typename T>
    void Number(T Value);
    // True, with the string written, for a value that JSON has no number for.
    template <typename T>
    bool NonFinite(T Value);

    static constexpr int32 MaxDepth = 32;
    std::string& Out;
    // Per open object or array: whether it holds a value yet.
    bool HasValue[MaxDepth] = {};
    int32 Depth = 0;
    bool bAfterKey = false;
    int32 NumNonFinite = 0;
};
