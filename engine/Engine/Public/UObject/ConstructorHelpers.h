// ConstructorHelpers: asset look-ups by path from constructors.
//
//   static ConstructorHelpers::FObjectFinder<UTexture2D> Crosshair(TEXT("Texture2D'/Game/HUD/crosshair.crosshair'"));
//   static ConstructorHelpers::FClassFinder<APawn> PawnClass(TEXT("/Game/Blueprints/BP_MainCharacter"));
//
// A finder may only be made while an object is being constructed (a fatal error otherwise). A path that does not
// resolve to an asset of the wanted kind is reported as "CDO Constructor (<class being constructed>): Failed to
// find <path>" and leaves the finder empty.
#pragma once

#include "Content/ContentLoader.h"
#include "CoreUObject.h"

struct ENGINE_API ConstructorHelpers
{
    template <class T>
    struct FObjectFinder
    {
        T* Object = nullptr;

        explicit FObjectFinder(const TCHAR* ObjectToFind)
        {
            CheckIfIsInConstructor(ObjectToFind);
            Object = static_cast<T*>(FindOrLoadObject(T::StaticClass(), ObjectToFind));
            if (!Object)
            {
                FailedToFind(ObjectToFind);
            }
        }
        bool Succeeded() const { return Object != nullptr; }
    };

    template <class T>
    struct FClassFinder
    {
        TSubclassOf<T> Class;

        explicit FClassFinder(const TCHAR* ClassToFind)
        {
            CheckIfIsInConstructor(ClassToFind);
            Class = FindOrLoadClass(T::StaticClass(), ClassToFind);
            if (!Class)
            {
                FailedToFind(ClassToFind);
            }
        }
        bool Succeeded() const { return Class.Get() != nullptr; }
    };

    // Reports "CDO Constructor (%s): Failed to find %s" with the class being constructed (or "Unknown").
    static void FailedToFind(const TCHAR* ObjectToFind);
    // A fatal error unless an object is being constructed.
    static void CheckIfIsInConstructor(const TCHAR* ObjectToFind);
    // Removes the class prefix of "Type'/Game/Path.Name'" (the quotes included).
    static void StripObjectClass(FString& PathName, bool bAssertOnBadPath = false);

private:
    static UObject* FindOrLoadObject(UClass* Class, const TCHAR* Path);
    static UClass* FindOrLoadClass(UClass* MetaClass, const TCHAR* Path);
};
