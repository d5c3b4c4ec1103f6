// UFont: a bitmap font (its atlas and glyph metrics; docs/content/font-format.md).
#pragma once

#include "CoreUObject.h"
#include "Rendering/BitmapFont.h"

class ENGINE_API UFont : public UObject
{
    DECLARE_CLASS(UFont, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UFont(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UFont)

    const FBitmapFont& GetBitmapFont() const { return BitmapFont; }
    // Loads the font from its metrics file; false with OutError naming the file and the fault.
    bool LoadFromFile(const FString& MetricsFile, FString& OutError)
    {
        return BitmapFont.LoadFromFile(MetricsFile, OutError);
    }

private:
    FBitmapFont BitmapFont;
};

UClass* Z_Construct_UClass_UFont();
UClass* Z_Construct_UClass_UFont_NoRegister();
