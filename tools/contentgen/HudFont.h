// The heads-up display's font: an original 5 x 7 pixel design (with two rows of descenders) for the printable
// ASCII characters, written as an atlas PNG and its JSON metrics (see docs/content/font-format.md).
#pragma once

#include "Rendering/Image.h"

#include <string>

struct FHudFont
{
    FImage Atlas;
    // The metrics file's text; it names the atlas "HudFont.png", beside it.
    std::string MetricsJson;
};

FHudFont MakeHudFont();
