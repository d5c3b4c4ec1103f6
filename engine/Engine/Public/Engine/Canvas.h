// UCanvas: the drawing surface of one frame of a player's view (the heads-up display draws on it). Drawing records
// draw elements in order (FCanvas); the game viewport (FGameViewport) turns them into pixels once the frame's
// drawing is done.
#pragma once

#include "CoreUObject.h"
#include "Rendering/BlendMode.h"

class FTexture;
class UFont;
class FCanvas;

// One recorded draw: a text or a textured rectangle at a position in pixels (from the top left corner).
struct FCanvasElement
{
    enum class EKind : uint8
    {
        Text,
        Tile,
    };

    EKind Kind = EKind::Tile;
    FVector2D Position;
    // The size in pixels: of a tile as drawn; of a text as its font measures it (0 without a font).
    FVector2D Size;
    // Tiles: the part of the texture drawn (texture coordinates, 0 to 1).
    FVector2D UV0;
    FVector2D UV1 = FVector2D(1.0f, 1.0f);
    FLinearColor Color = FLinearColor::White;
    ESimpleElementBlendMode BlendMode = SE_BLEND_Opaque;
    // Tiles: the texture, or null for a plain rectangle of Color.
    const FTexture* Texture = nullptr;
    // Texts: the font and the text; Scale multiplies the glyph size. Position is the text's top-left, or its
    // centre on the axes that are centred.
    const UFont* Font = nullptr;
    FString Text;
    FVector2D Scale = FVector2D(1.0f, 1.0f);
    bool bCentreX = false;
    bool bCentreY = false;
};

// The draw list of a frame.
class ENGINE_API FCanvas
{
public:
    void AddElement(const FCanvasElement& Element) { Elements.Add(Element); }
    const TArray<FCanvasElement>& GetElements() const { return Elements; }
    // Empties the list, keeping its storage.
    void Clear() { Elements.Reset(); }

private:
    TArray<FCanvasElement> Elements;
};

// Something drawable on a canvas.
class ENGINE_API FCanvasItem
{
public:
    explicit FCanvasItem(const FVector2D& InPosition) : Position(InPosition) {}
    virtual ~FCanvasItem() = default;
    virtual void Draw(FCanvas* InCanvas) = 0;
    void Draw(FCanvas* InCanvas, const FVector2D& InPosition)
    {
        Position = InPosition;
        Draw(InCanvas);
    }
    void SetColor(const FLinearColor& InColor) { Color = InColor; }

    // Pixels from the top left corner.
    FVector2D Position;
    FLinearColor Color = FLinearColor::White;
    ESimpleElementBlendMode BlendMode = SE_BLEND_Opaque;
};

class ENGINE_API FCanvasTextItem : public FCanvasItem
{
public:
    FCanvasTextItem(const FVector2D& InPosition, const FText& InText, const UFont* InFont, const FLinearColor& InColor);
    void Draw(FCanvas* InCanvas) override;

    FText Text;
    const UFont* Font;
    FVector2D Scale = FVector2D(1.0f, 1.0f);
    bool bCentreX = false;
    bool bCentreY = false;
};

class ENGINE_API FCanvasTileItem : public FCanvasItem
{
public:
    // A tile of the texture at the texture's own size.
    FCanvasTileItem(const FVector2D& InPosition, const FTexture* InTexture, const FLinearColor& InColor);
    FCanvasTileItem(const FVector2D& InPosition, const FTexture* InTexture, const FVector2D& InSize,
                    const FLinearColor& InColor);
    // A plain rectangle.
    FCanvasTileItem(const FVector2D& InPosition, const FVector2D& InSize, const FLinearColor& InColor);
    void Draw(FCanvas* InCanvas) override;

    FVector2D Size;
    FVector2D UV0;
    FVector2D UV1 = FVector2D(1.0f, 1.0f);
    const FTexture* Texture = nullptr;
};

class ENGINE_API UCanvas : public UObject
{
    DECLARE_CLASS(UCanvas, UObject, CLASS_Intrinsic | CLASS_Transient, CASTCLASS_None, Engine, ENGINE_API)
    DECLARE_WITHIN(UObject)

public:
    explicit UCanvas(const FObjectInitializer& ObjectInitializer);
    DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UCanvas)
    ~UCanvas() override;

    // Starts a frame of InSizeX by InSizeY pixels: sets the clip size and empties the draw list.
    void Init(int32 InSizeX, int32 InSizeY);
    void DrawItem(FCanvasItem& Item);
    void DrawItem(FCanvasItem& Item, const FVector2D& InPosition);
    void DrawItem(FCanvasItem& Item, float X, float Y);
    // The frame's draw list.
    const FCanvas& GetDrawList() const { return *Canvas; }

    // The drawing area in pixels.
    float ClipX = 0.0f;
    float ClipY = 0.0f;
    int32 SizeX = 0;
    int32 SizeY = 0;
    FCanvas* Canvas = nullptr;
};

UClass* Z_Construct_UClass_UCanvas();
UClass* Z_Construct_UClass_UCanvas_NoRegister();
