// Log categories and UE_LOG.
//
//   DECLARE_LOG_CATEGORY_EXTERN(LogWorld, Log, All);   // in a header
//   DEFINE_LOG_CATEGORY(LogWorld);                     // in one source file
//   UE_LOG(LogWorld, Warning, TEXT("Actor %s has no root"), *Name);
//
// A category is constant-initialised, so it can be used from any static initialiser.
#pragma once

#include "Logging/LogVerbosity.h"
#include "Misc/OutputDevice.h"

struct FLogCategoryBase
{
    constexpr FLogCategoryBase(const TCHAR* InName, ELogVerbosity::Type InDefaultVerbosity)
        : Name(InName), Verbosity(InDefaultVerbosity)
    {
    }
    const TCHAR* GetCategoryName() const { return Name; }
    // Lines more verbose than the category's verbosity are dropped; fatal lines never are.
    bool IsSuppressed(ELogVerbosity::Type LineVerbosity) const
    {
        return LineVerbosity != ELogVerbosity::Fatal && LineVerbosity > Verbosity;
    }
    void SetVerbosity(ELogVerbosity::Type InVerbosity) { Verbosity = InVerbosity; }
    ELogVerbosity::Type GetVerbosity() const { return Verbosity; }

private:
    const TCHAR* Name;
    ELogVerbosity::Type Verbosity;
};

struct FMsg
{
    // Formats and sends one line to GLog; a fatal line then ends the process.
    static void Logf(const ANSICHAR* File, int32 Line, const TCHAR* Category, ELogVerbosity::Type Verbosity,
                     const TCHAR* Format, ...);
};

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                              \
    extern FLogCategoryBase CategoryName

#define DEFINE_LOG_CATEGORY(CategoryName)                                                                              \
    constinit FLogCategoryBase CategoryName(TEXT(#CategoryName), ELogVerbosity::Log)

#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                               \
    static constinit FLogCategoryBase CategoryName(TEXT(#CategoryName), ELogVerbosity::DefaultVerbosity)

#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                                   \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(CategoryName).IsSuppressed(ELogVerbosity::Verbosity))                                                    \
        {                                                                                                              \
            FMsg::Logf(__FILE__, __LINE__, (CategoryName).GetCategoryName(), ELogVerbosity::Verbosity, Format,         \
                       ##__VA_ARGS__);                                                                                 \
        }                                                                                                              \
    } while (0)

// The engine's general categories.
DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
