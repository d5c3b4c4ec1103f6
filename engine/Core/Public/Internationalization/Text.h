// FText: text meant for display. The engine does not translate; FText carries its string as given.
#pragma once

#include "Containers/UnrealString.h"

class FText
{
public:
    FText() = default;
    static FText FromString(const FString& String)
    {
        FText Text;
        Text.Source = String;
        return Text;
    }
    static FText FromString(FString&& String)
    {
        FText Text;
        Text.Source = std::move(String);
        return Text;
    }
    const FString& ToString() const { return Source; }
    bool IsEmpty() const { return Source.IsEmpty(); }

private:
    FString Source;
};
