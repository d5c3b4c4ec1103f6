/*
 * Appends JSON to a string owned by the caller, one call per token. Each value and each key passes
 * through BeforeValue, which decides on the comma from a stack of flags, one per open object or
 * array. A member is written as Key followed by one value call, and each Begin call needs its
 * matching End.
 */
#include "JsonLineWriter.h"

#include <charconv>
#include <cmath>

void FJsonLineWriter::BeforeValue()
{
    if (bAfterKey)
    {
        bAfterKey = false;
        return;
    }
    // For {"a":1,"b":2} the comma is written when Key("b") gets here and finds the flag that "a"
    // set; the value 2 then returns above, because bAfterKey is set. At depth 0 no comma is
    // written.
    if (Depth > 0)
    {
        if (HasValue[Depth - 1])
        {
            Out += ',';
        }
        HasValue[Depth - 1] = true;
    }
}

void FJsonLineWriter::BeginObject()
{
    // Must run before the push below, so that the comma and the flag belong to the enclosing list
    // and not to the new one.
    BeforeValue();
    Out += '{';
    check(Depth < MaxDepth);
    HasValue[Depth++] = false;
}

void FJsonLineWriter::EndObject()
{
    Out += '}';
    --Depth;
}

void FJsonLineWriter::BeginArray()
{
    BeforeValue();
    Out += '[';
    check(Depth < MaxDepth);
    HasValue[Depth++] = false;
}

void FJsonLineWriter::EndArray()
{
    Out += ']';
    --Depth;
}

void FJsonLineWriter::Key(const char* Name)
{
    BeforeValue();
    Out += '"';
    Out += Name;
    Out += "\":";
    bAfterKey = true;
}

void FJsonLineWriter::String(const TCHAR* Text)
{
    BeforeValue();
    Out += '"';
    for (const TCHAR* C = Text; *C; ++C)
    {
        const uint32 Code = static_cast<uint32>(*C);
        switch (Code)
        {
            case '"':
                Out += "\\\"";
                break;
            case '\\':
                Out += "\\\\";
                break;
            case '\n':
                Out += "\\n";
                break;
            case '\r':
                Out += "\\r";
                break;
            case '\t':
                Out += "\\t";
                break;
            default:
                if (Code < 0x20)
                {
                    char Escape[8];
                    std::snprintf(Escape, sizeof(Escape), "\\u%04x", Code);
                    Out += Escape;
                }
                else
                {
                    AppendUtf8(Out, Code);
                }
                break;
        }
    }
    Out += '"';
}

template <typename T>
bool FJsonLineWriter::NonFinite(T Value)
{
    if (std::isnan(Value))
    {
        // String places the comma itself, so Float and Double must not call BeforeValue before
        // NonFinite.
        String(TEXT("nan"));
    }
    else if (std::isinf(Value))
    {
        String(Value > 0 ? TEXT("inf") : TEXT("-inf"));
    }
    else
    {
        return false;
    }
    ++NumNonFinite;
    return true;
}

template <typename T>
void FJsonLineWriter::Number(T Value)
{
    BeforeValue();
    char Buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same value.
    const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
    // to_chars writes no terminator, so the end of the text comes from Result.ptr. The float 0.1f
    // gives 0.1, not the longer digits of its value as a double.
    Out.append(Buffer, Result.ptr);
}

void FJsonLineWriter::Float(float Value)
{
    if (!NonFinite(Value))
    {
        Number(Value);
    }
}

void FJsonLineWriter::Double(double Value)
{
    if (!NonFinite(Value))
    {
        Number(Value);
    }
}

void FJsonLineWriter::Int(int64 Value)
{
    Number(Value);
}

void FJsonLineWriter::Bool(bool bValue)
{
    BeforeValue();
    Out += bValue ? "true" : "false";
}

void FJsonLineWriter::Null()
{
    BeforeValue();
    Out += "null";
}

void FJsonLineWriter::Vector(float X, float Y, float Z)
{
    BeginArray();
    Float(X);
    Float(Y);
    Float(Z);
    EndArray();
}
