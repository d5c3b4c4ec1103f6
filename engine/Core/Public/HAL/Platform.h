// Basic types, text characters and compiler helpers shared by every module.
#pragma once

#include <cstddef>
#include <cstdint>

using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;

using SIZE_T = std::size_t;
using SSIZE_T = std::ptrdiff_t;
using PTRINT = std::intptr_t;
using UPTRINT = std::uintptr_t;

// Text is wide throughout the engine: TCHAR is wchar_t (UTF-32 on Linux). Narrow text (ANSICHAR) is UTF-8.
using TCHAR = wchar_t;
using ANSICHAR = char;
using WIDECHAR = wchar_t;
using UTF8CHAR = char;

#define TEXT_PASTE(x) L##x
#define TEXT(x) TEXT_PASTE(x)

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))

// Module export markers; everything links statically, so they are empty.
#define CORE_API
#define COREUOBJECT_API
#define ENGINE_API
#define AIMODULE_API
#define LAUNCH_API
#define NO_API

#define MAX_uint8 ((uint8)0xff)
#define MAX_uint16 ((uint16)0xffff)
#define MAX_uint32 ((uint32)0xffffffff)
#define MAX_int32 ((int32)0x7fffffff)
#define MIN_int32 ((int32)0x80000000)
#define MAX_flt (3.402823466e+38F)

#define INDEX_NONE (-1)

template <typename T, SIZE_T N>
constexpr SIZE_T ArrayCountHelper(const T (&)[N])
{
    return N;
}
#define ARRAY_COUNT(Array) (ArrayCountHelper(Array))

// Byte position of a member in its class. Reflection needs the positions of members of polymorphic classes;
// GCC and Clang define offsetof for those (the project builds with -Wno-invalid-offsetof).
#define STRUCT_OFFSET(Struct, Member) (static_cast<int32>(offsetof(Struct, Member)))

enum EForceInit
{
    ForceInit,
    ForceInitToZero
};

enum ENoInit
{
    NoInit
};
