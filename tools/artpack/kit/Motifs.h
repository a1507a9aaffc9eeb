// Wedding motifs drawn in the pack's style: flowers, garlands, lamps,
// mandalas and sparkles. Sizes are radii or lengths in pixels.
#pragma once
#include <vector>

#include <cairo.h>

#include "tools/artpack/kit/Color.h"
#include "tools/artpack/kit/Curve.h"

namespace art {

class Rng;

// Outline width that suits a motif of radius r (thin for small flowers).
double inkWidthFor(double r);

void marigold(cairo_t* cr, double cx, double cy, double r, Rgba color);
void jasmine(cairo_t* cr, double cx, double cy, double r, double rotation);
void jasmineBud(cairo_t* cr, double x, double y, double length, double angle);
void rose(cairo_t* cr, double cx, double cy, double r, Rgba color);
// Five or more rounded petals round a contrasting centre.
void blossom(cairo_t* cr, double cx, double cy, double r, int petals, Rgba petal, Rgba centre, double rotation);
void leaf(cairo_t* cr, double x, double y, double length, double angle, Rgba color);
void pearl(cairo_t* cr, double cx, double cy, double r, Rgba color);
void gem(cairo_t* cr, double cx, double cy, double r, Rgba color);
// Four-pointed twinkle.
void twinkle(cairo_t* cr, double cx, double cy, double r, Rgba color);
// A string of flowers along a polyline: marigolds in the given colours,
// alternating, each `spacing` apart.
void flowerRope(cairo_t* cr, const std::vector<Pt>& line, double flowerR, double spacing,
                const std::vector<Rgba>& colors);
// A hanging tassel of small flowers ending in a drop, from (x, y) down.
void tassel(cairo_t* cr, double x, double y, double length, Rgba color);
void diya(cairo_t* cr, double cx, double cy, double size);
// A faint line-art mandala (for backgrounds).
void mandala(cairo_t* cr, double cx, double cy, double r, Rgba color, int rings = 4);
// A row of triangular festival flags along a swag.
void bunting(cairo_t* cr, const std::vector<Pt>& line, double flagSize, const std::vector<Rgba>& colors);

}  // namespace art
