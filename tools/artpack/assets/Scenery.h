// Background pieces several screens share: garlands across the top, rows of
// lamps, brocade wallpaper, palace silhouettes, clouds and garden plants.
#pragma once
#include <cairo.h>

#include "tools/artpack/kit/Color.h"

namespace art {

class Rng;

// Marigold strings hanging in `swags` arcs from a rope at y, with tassels.
void toran(cairo_t* cr, double x0, double x1, double y, int swags);
// Lamps along a low ledge at y.
void diyaRow(cairo_t* cr, double y, int count);
// A faint repeating paisley-and-dot pattern over the whole canvas.
void brocade(cairo_t* cr, Rng& rng, Rgba color, double spacing);
// A palace with domes and minarets standing on y, centred on cx.
void palace(cairo_t* cr, double cx, double groundY, double scale, Rgba wall, Rgba shadow);
void cloud(cairo_t* cr, double cx, double cy, double scale, Rgba color);
// A rounded bush with a few flowers.
void bush(cairo_t* cr, Rng& rng, double cx, double baseY, double w, double h, Rgba leaf, Rgba flower);
// A tall conical cypress.
void cypress(cairo_t* cr, double cx, double baseY, double w, double h, Rgba leaf);
// A palm: curved trunk from the base, fronds at the top.
void palm(cairo_t* cr, double baseX, double baseY, double h, double lean, Rgba leaf);
// A leaning flowering tree with a round crown.
void crownTree(cairo_t* cr, Rng& rng, double baseX, double baseY, double h, double lean, Rgba leaf, Rgba flower);

}  // namespace art
