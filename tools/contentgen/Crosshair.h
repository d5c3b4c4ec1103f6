// The heads-up display's crosshair picture.
#pragma once

#include "Rendering/Image.h"

// A 32 x 32 crosshair: a thin white cross with a centre dot, outlined in translucent black so it shows on light
// and dark scenes alike, on a transparent background, symmetric about the picture's centre.
FImage MakeCrosshair();
