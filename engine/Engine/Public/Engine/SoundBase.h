// USoundBase: a sound asset. There is no audio: a sound is its duration.
#pragma once

#include "CoreUObject.h"

class ENGINE_API USoundBase : public UObject
{
    DECLARE_CLASS(USoundBase, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit USoundBase(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USoundBase)

    // Seconds.
    virtual float GetDuration() const { return Duration; }

    float Duration = 0.0f;
};

UClass* Z_Construct_UClass_USoundBase();
UClass* Z_Construct_UClass_USoundBase_NoRegister();
