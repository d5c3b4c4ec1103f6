// TActorIterator: the live actors of a world of a class, in spawn order.
//
//   for (TActorIterator<APlayerStart> It(World); It; ++It) { APlayerStart* Start = *It; ... }
#pragma once

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

template <class T>
class TActorIterator
{
public:
    explicit TActorIterator(const UWorld* InWorld, UClass* InClass = T::StaticClass())
        : Actors(InWorld->GetActors()), Class(InClass)
    {
        Advance();
    }
    explicit operator bool() const { return Index < Actors.Num(); }
    T* operator*() const { return static_cast<T*>(Actors[Index]); }
    T* operator->() const { return static_cast<T*>(Actors[Index]); }
    void operator++()
    {
        ++Index;
        Advance();
    }

private:
    void Advance()
    {
        while (Index < Actors.Num() && (!Actors[Index] || Actors[Index]->IsPendingKill() || !Actors[Index]->IsA(Class)))
        {
            ++Index;
        }
    }

    const TArray<AActor*>& Actors;
    UClass* Class;
    int32 Index = 0;
};
