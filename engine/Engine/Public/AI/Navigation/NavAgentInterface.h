// INavAgentInterface: what path following asks of an agent (a pawn): where it stands on the navigation data.
#pragma once

#include "CoreUObject.h"

class ENGINE_API INavAgentInterface
{
public:
    virtual ~INavAgentInterface() = default;
    // The object that implements the interface.
    virtual UObject* _getUObject() const = 0;
    // The agent's location as path following measures it (its feet).
    virtual FVector GetNavAgentLocation() const = 0;
};
