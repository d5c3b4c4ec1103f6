#include "Crosshair.h"

namespace
{
constexpr int32 Size = 32;
// The arms are two pixels thick (rows or columns 15 and 16, either side of the centre line) and run from ArmOuter
// to ArmInner (inclusive) on each side, leaving a gap around the 2 x 2 centre dot.
constexpr int32 BarLow = 15;
constexpr int32 BarHigh = 16;
constexpr int32 ArmOuter = 4;
constexpr int32 ArmInner = 12;
constexpr FColor Ink(255, 255, 255, 255);
constexpr FColor Outline(0, 0, 0, 160);

bool OnBar(int32 Coordinate)
{
    return Coordinate == BarLow || Coordinate == BarHigh;
}

// Along an arm: in one of the two runs [ArmOuter, ArmInner] and its mirror image.
bool OnArm(int32 Coordinate)
{
    const int32 Mirrored = Size - 1 - Coordinate;
    return (Coordinate >= ArmOuter && Coordinate <= ArmInner) || (Mirrored >= ArmOuter && Mirrored <= ArmInner);
}

bool IsInk(int32 X, int32 Y)
{
    return (OnBar(Y) && OnArm(X)) || (OnBar(X) && OnArm(Y)) || (OnBar(X) && OnBar(Y));
}

bool TouchesInk(int32 X, int32 Y)
{
    for (int32 DY = -1; DY <= 1; ++DY)
    {
        for (int32 DX = -1; DX <= 1; ++DX)
        {
            const int32 NX = X + DX;
            const int32 NY = Y + DY;
            if (NX >= 0 && NY >= 0 && NX < Size && NY < Size && IsInk(NX, NY))
            {
                return true;
            }
        }
    }
    return false;
}
} // namespace

FImage MakeCrosshair()
{
    FImage Image(Size, Size, FColor(0, 0, 0, 0));
    for (int32 Y = 0; Y < Size; ++Y)
    {
        for (int32 X = 0; X < Size; ++X)
        {
            if (IsInk(X, Y))
            {
                Image.SetPixel(X, Y, Ink);
            }
            else if (TouchesInk(X, Y))
            {
                Image.SetPixel(X, Y, Outline);
            }
        }
    }
    return Image;
}
