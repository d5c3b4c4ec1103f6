/*
 * Reports a texture's size through an FTexture that each UTexture makes in its constructor and
 * deletes with itself. The FTexture keeps no size of its own: it asks its owner at every call, so
 * a new image needs no update there. CreateTransient builds a texture in the transient package
 * from a size and a colour.
 */
#include "Engine/Texture.h"

#include "Engine/EngineReflection.h"
#include "Engine/Texture2D.h"

IMPLEMENT_ENGINE_CLASS(UTexture)
IMPLEMENT_ENGINE_CLASS(UTexture2D)

UClass* Z_Construct_UClass_UTexture()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_UObject, &Z_Construct_UPackage_Engine,
                                            &UTexture::StaticClass, 0x20100081u, nullptr, nullptr);
}

UClass* Z_Construct_UClass_UTexture2D()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(Cache, &Z_Construct_UClass_UTexture, &Z_Construct_UPackage_Engine,
                                            &UTexture2D::StaticClass, 0x20100080u, nullptr, nullptr);
}

uint32 FTexture::GetSizeX() const
{
    // Gives 0 when there is no owner, as does GetSizeY.
    return Owner ? static_cast<uint32>(Owner->GetSurfaceWidth()) : 0u;
}

uint32 FTexture::GetSizeY() const
{
    return Owner ? static_cast<uint32>(Owner->GetSurfaceHeight()) : 0u;
}

UTexture::UTexture(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
    Resource = new FTexture(this);
}

UTexture::~UTexture()
{
    delete Resource;
}

UTexture2D* UTexture2D::CreateTransient(int32 InSizeX, int32 InSizeY, FColor InColor)
{
    UTexture2D* Texture = NewObject<UTexture2D>(GetTransientPackage());
    Texture->SetImage(FImage(InSizeX, InSizeY, InColor));
    return Texture;
}
