// UTexture2D: a two-dimensional image (RGBA, 8 bits per channel, straight alpha, rows from the top).
#pragma once

#include "Engine/Texture.h"
#include "Rendering/Image.h"

class ENGINE_API UTexture2D : public UTexture
{
    DECLARE_CLASS(UTexture2D, UTexture, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UTexture2D(const FObjectInitializer& ObjectInitializer) : UTexture(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTexture2D)

    // A texture of the given size whose pixels are all InColor, outside any asset package.
    static UTexture2D* CreateTransient(int32 InSizeX, int32 InSizeY, FColor InColor = FColor::White);
    void SetImage(FImage&& NewImage) { Image = std::move(NewImage); }
    const FImage& GetImage() const { return Image; }

    int32 GetSizeX() const { return Image.GetWidth(); }
    int32 GetSizeY() const { return Image.GetHeight(); }
    float GetSurfaceWidth() const override { return static_cast<float>(Image.GetWidth()); }
    float GetSurfaceHeight() const override { return static_cast<float>(Image.GetHeight()); }

private:
    FImage Image;
};

UClass* Z_Construct_UClass_UTexture2D();
UClass* Z_Construct_UClass_UTexture2D_NoRegister();
