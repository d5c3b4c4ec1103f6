// UTexture: an image asset; FTexture, its render resource (what canvas items draw).
#pragma once

#include "CoreUObject.h"

class UTexture;

// The renderer's view of a texture: its size in pixels and the texture it belongs to.
class ENGINE_API FTexture
{
public:
    explicit FTexture(const UTexture* InOwner) : Owner(InOwner) {}
    virtual ~FTexture() = default;
    virtual uint32 GetSizeX() const;
    virtual uint32 GetSizeY() const;
    const UTexture* GetOwner() const { return Owner; }

private:
    const UTexture* Owner;
};

class ENGINE_API UTexture : public UObject
{
    DECLARE_CLASS(UTexture, UObject, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UTexture(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTexture)
    ~UTexture() override;

    // Width and height in pixels.
    virtual float GetSurfaceWidth() const { return 0.0f; }
    virtual float GetSurfaceHeight() const { return 0.0f; }

    // The render resource; every texture has one.
    FTexture* Resource = nullptr;
};

UClass* Z_Construct_UClass_UTexture();
UClass* Z_Construct_UClass_UTexture_NoRegister();
