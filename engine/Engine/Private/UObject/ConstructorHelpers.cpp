/*
 * Supports asset lookups made in constructors: it logs failed ones, rejects those made elsewhere,
 * trims quoted paths and hands loading to FContentLoader. The initializer on top of
 * FObjectInitializer's stack shows that a constructor is running and names the class in the log.
 */
#include "UObject/ConstructorHelpers.h"

#include "EngineLog.h"

void ConstructorHelpers::FailedToFind(const TCHAR* ObjectToFind)
{
    const FObjectInitializer* Initializer = FObjectInitializer::GetTop();
    const UClass* Class = Initializer ? Initializer->GetClass() : nullptr;
    UE_LOG(LogContent, Error, TEXT("CDO Constructor (%s): Failed to find %s"),
           Class ? *Class->GetName() : TEXT("Unknown"), ObjectToFind);
}

void ConstructorHelpers::CheckIfIsInConstructor(const TCHAR* ObjectToFind)
{
    if (!FObjectInitializer::GetTop())
    {
        UE_LOG(LogContent, Fatal, TEXT("FObjectFinders can't be used outside of constructors to find %s"),
               ObjectToFind);
    }
}

void ConstructorHelpers::StripObjectClass(FString& PathName, bool bAssertOnBadPath)
{
    const int32 Quote = PathName.Find(TEXT("'"));
    if (Quote == INDEX_NONE)
    {
        return;
    }
    // The length test rejects a path whose only quote is its last character, where opening and
    // closing quote would be the same one.
    if (PathName.EndsWith(TEXT("'")) && PathName.Len() > Quote + 1)
    {
        // For Class'/Game/A.A' Quote is 5 and the length 16, so 9 characters from index 6 remain:
        // /Game/A.A.
        PathName = PathName.Mid(Quote + 1, PathName.Len() - Quote - 2);
    }
    else if (bAssertOnBadPath)
    {
        UE_LOG(LogContent, Fatal, TEXT("Bad path name: %s, missing ' or an incorrect format"), *PathName);
    }
}

UObject* ConstructorHelpers::FindOrLoadObject(UClass* Class, const TCHAR* Path)
{
    return FContentLoader::LoadObject(Class, FString(Path));
}

UClass* ConstructorHelpers::FindOrLoadClass(UClass* MetaClass, const TCHAR* Path)
{
    return FContentLoader::LoadClass(MetaClass, FString(Path));
}
