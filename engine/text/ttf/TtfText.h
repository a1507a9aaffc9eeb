// The text back-end: font families found through fontconfig, drawn with
// SDL2_ttf at the requested pixel size.
#pragma once
#include <memory>

#include "engine/text/TextRasterizer.h"

namespace eng {

std::unique_ptr<TextRasterizer> makeTtfTextRasterizer();

}  // namespace eng
