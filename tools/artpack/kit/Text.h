// Bold sans text (Liberation Sans Bold through cairo's font API) with a
// contrasting outline, a vertical fill gradient and an optional soft shadow.
#pragma once
#include <string>

#include <cairo.h>

#include "tools/artpack/kit/Color.h"

namespace art {

struct TextStyle {
    double size = 40;
    Rgba top = pal::white;
    Rgba bottom = pal::ivory;
    Rgba outline = pal::henna;
    double outlineWidth = 6;
    double shadow = 0;  // shadow offset down-right; 0 for none
};

struct TextBox {
    double width = 0;    // ink width
    double ascent = 0;   // ink above the baseline
    double descent = 0;  // ink below the baseline
    double inkLeft = 0;  // ink start relative to the pen
};

TextBox measureText(cairo_t* cr, const std::string& text, double size);
// Largest size up to maxSize whose ink (with outline) fits maxWidth.
double fitTextSize(cairo_t* cr, const std::string& text, double maxSize, double maxWidth, double outlineWidth);
// Draws the text with its ink centred on cx and its baseline at baselineY.
void drawText(cairo_t* cr, const std::string& text, double cx, double baselineY, const TextStyle& style);
// The same, with the ink box centred on (cx, cy).
void drawTextCentred(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);

}  // namespace art
