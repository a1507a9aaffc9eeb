// The pack's look: fills lit from the top left, rounded outlines in a darker
// shade, glossy highlights and soft blurred shadows.
#pragma once
#include <functional>
#include <initializer_list>

#include <cairo.h>

#include "tools/artpack/kit/Color.h"

namespace art {

constexpr double kOutline = 3.5;

// Fills the current path with a gradient lit from the top left (over the
// path's extents) and strokes it with the base colour's ink. Consumes the path.
void litFill(cairo_t* cr, Rgba base, double outline = kOutline, double contrast = 1.0);
// The same for a path of overlapping pieces (a bush of circles): one
// outline round the union, none inside.
void litFillMerged(cairo_t* cr, Rgba base, double outline = kOutline);
// The same with a radial light (for discs and balls).
void litBall(cairo_t* cr, Rgba base, double outline = kOutline, double contrast = 1.0);
// Flat fill and ink outline. Consumes the path.
void flatFill(cairo_t* cr, Rgba base, double outline = kOutline);
// Fills the current path with a vertical gradient, no outline. Consumes the path.
void verticalFill(cairo_t* cr, Rgba top, Rgba bottom);
void strokeWith(cairo_t* cr, Rgba c, double width);
// A white highlight ellipse fading downwards.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
// A radial glow of the colour fading to nothing at r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgba c);
// Fills the current path with a radial gradient about (cx, cy) out to r,
// through the given stops (offsets 0..1). Consumes the path.
struct GradientStop {
    double at;
    Rgba color;
};
void radialFill(cairo_t* cr, double cx, double cy, double r, std::initializer_list<GradientStop> stops);
// A blurred shadow of whatever path `shape` builds, offset by (dx, dy).
void softShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy, double blur, Rgba color);

}  // namespace art
