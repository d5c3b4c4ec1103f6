// USoundCue: the sound asset content plays.
#pragma once

#include "Engine/SoundBase.h"

// Gives content a concrete sound class whose length is the inherited Duration, 0 seconds until
// something sets it, and a separate attenuation class that holds no fall-off values of its own.
class ENGINE_API USoundCue : public USoundBase
{
    // CLASS_Abstract, which USoundBase declares, is not repeated here, so that sound objects can
    // be made from this class.
    DECLARE_CLASS(USoundCue, USoundBase, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit USoundCue(const FObjectInitializer& ObjectInitializer) : USoundBase(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USoundCue)
};

// How a sound fades with distance; kept for the calls that take it.
class ENGINE_API USoundAttenuation : public UObject
{
    // Derives from UObject directly, so an attenuation is not a USoundBase and has no duration.
    DECLARE_CLASS(USoundAttenuation, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit USoundAttenuation(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(USoundAttenuation)
};

UClass* Z_Construct_UClass_USoundCue();
UClass* Z_Construct_UClass_USoundCue_NoRegister();
UClass* Z_Construct_UClass_USoundAttenuation();
UClass* Z_Construct_UClass_USoundAttenuation_NoRegister();
