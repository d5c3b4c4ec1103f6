/*
 * Turns text and tile items into elements of a draw list. An item's Draw copies its settings into
 * an FCanvasElement and adds it to the FCanvas; no pixels are touched at this stage. UCanvas owns
 * that FCanvas, and Init must run before each new frame to set the size and empty the list.
 */
#include "Engine/Canvas.h"

#include "Engine/EngineReflection.h"
#include "Engine/Font.h"
#include "Engine/Texture.h"

IMPLEMENT_ENGINE_CLASS(UCanvas)

UClass* Z_Construct_UClass_UCanvas()
{
    static UClass* Cache = nullptr;
    return EngineReflection::ConstructClass(
        Cache, &Z_Construct_UClass_UObject, &Z_Construct_UPackage_Engine, &UCanvas::StaticClass, 0x20100088u, nullptr,
        [](UClass* Class)
        {
            ReflectionBuilder::FloatProperty(Class, TEXT("ClipY"), STRUCT_OFFSET(UCanvas, ClipY), CPF_BlueprintVisible);
            ReflectionBuilder::FloatProperty(Class, TEXT("ClipX"), STRUCT_OFFSET(UCanvas, ClipX), CPF_BlueprintVisible);
        });
}

// ----------------------------------------------------------------------------------------------------------------
// Items

FCanvasTextItem::FCanvasTextItem(const FVector2D& InPosition, const FText& InText, const UFont* InFont,
                                 const FLinearColor& InColor)
    : FCanvasItem(InPosition), Text(InText), Font(InFont)
{
    Color = InColor;
    BlendMode = SE_BLEND_Translucent;
}

// The element carries everything a later raster pass needs, so the item itself may be a temporary
// that dies after this call.
void FCanvasTextItem::Draw(FCanvas* InCanvas)
{
    FCanvasElement Element;
    Element.Kind = FCanvasElement::EKind::Text;
    Element.Position = Position;
    Element.Color = Color;
    Element.BlendMode = BlendMode;
    Element.Font = Font;
    // The text is turned into a plain string now; changing the item's text afterwards does not
    // alter the element.
    Element.Text = Text.ToString();
    Element.Scale = Scale;
    // The size is measured with the scale included, because centring later shifts the text by half
    // of it. Without a font there is nothing to measure, so the size is zero.
    Element.Size = Font ? Font->GetBitmapFont().MeasureText(Element.Text, Scale) : FVector2D::ZeroVector;
    Element.bCentreX = bCentreX;
    Element.bCentreY = bCentreY;
    InCanvas->AddElement(Element);
}

FCanvasTileItem::FCanvasTileItem(const FVector2D& InPosition, const FTexture* InTexture, const FLinearColor& InColor)
    : FCanvasItem(InPosition), Texture(InTexture)
{
    Color = InColor;
    if (InTexture)
    {
        // The tile takes the texture's full pixel size: a 64 x 32 texture gives a 64 x 32 tile.
        // With a null texture, Size keeps its default.
        Size = FVector2D(static_cast<float>(InTexture->GetSizeX()), static_cast<float>(InTexture->GetSizeY()));
    }
}

// An explicit size stretches or shrinks the texture, since Draw passes Size on without looking at
// the texture's dimensions.
FCanvasTileItem::FCanvasTileItem(const FVector2D& InPosition, const FTexture* InTexture, const FVector2D& InSize,
                                 const FLinearColor& InColor)
    : FCanvasItem(InPosition), Size(InSize), Texture(InTexture)
{
    Color = InColor;
}

// Leaves out the texture for a plain coloured rectangle.
FCanvasTileItem::FCanvasTileItem(const FVector2D& InPosition, const FVector2D& InSize, const FLinearColor& InColor)
    : FCanvasItem(InPosition), Size(InSize)
{
    Color = InColor;
}

void FCanvasTileItem::Draw(FCanvas* InCanvas)
{
    FCanvasElement Element;
    Element.Kind = FCanvasElement::EKind::Tile;
    Element.Position = Position;
    Element.Size = Size;
    Element.UV0 = UV0;
    Element.UV1 = UV1;
    Element.Color = Color;
    Element.BlendMode = BlendMode;
    Element.Texture = Texture;
    InCanvas->AddElement(Element);
}

// ----------------------------------------------------------------------------------------------------------------
// UCanvas

UCanvas::UCanvas(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer), Canvas(new FCanvas()) {}

// The FCanvas is a plain C++ object made in the constructor, which garbage collection does not
// track, so it is deleted here.
UCanvas::~UCanvas()
{
    delete Canvas;
}

// The clip extents go back to the full size on each call, which undoes any change a drawer made to
// them in the previous frame.
void UCanvas::Init(int32 InSizeX, int32 InSizeY)
{
    SizeX = InSizeX;
    SizeY = InSizeY;
    ClipX = static_cast<float>(InSizeX);
    ClipY = static_cast<float>(InSizeY);
    Canvas->Clear();
}

void UCanvas::DrawItem(FCanvasItem& Item)
{
    Item.Draw(Canvas);
}

void UCanvas::DrawItem(FCanvasItem& Item, const FVector2D& InPosition)
{
    Item.Draw(Canvas, InPosition);
}

// Packs the two coordinates into a vector and hands it to the item's positioned Draw, as the
// overload above does.
void UCanvas::DrawItem(FCanvasItem& Item, float X, float Y)
{
    Item.Draw(Canvas, FVector2D(X, Y));
}
