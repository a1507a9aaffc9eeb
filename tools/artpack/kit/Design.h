// The portrait design space the game lays out in (768 x 1024, y up) and the
// crops that turn one drawing into sprites: a crop centred on the point where
// the game places a sprite puts every pixel back where it was drawn.
#pragma once
#include <functional>
#include <memory>

#include <cairo.h>

#include "tools/artpack/kit/Canvas.h"

namespace art {

constexpr int kDesignW = 768;
constexpr int kDesignH = 1024;

// Design y (up from the bottom) to image y (down from the top).
constexpr double downY(double yUp) { return kDesignH - yUp; }

// A 1080 x 1920 phone shows 128 design units above and below the screen,
// filled with the background mirrored; the scene's 0.75 phone scale makes
// that the outer 171 rows of the image at each end. A background keeps
// those rows calm (sky, wall, floor, lawn), with nothing that a mirror
// would cut or double, and a figure ends above the bottom edge.
constexpr double kMirroredRows = 172;

// A w x h canvas showing `draw` (which draws in design image space, y down)
// centred on the design point (cx, cyUp). w and h should be even so that the
// sprite's centre falls on a pixel corner.
std::unique_ptr<Canvas> cropOfDesign(int w, int h, double cx, double cyUp, const std::function<void(cairo_t*)>& draw);

}  // namespace art
