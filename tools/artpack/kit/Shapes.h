// Path builders: each adds a closed (or open) path to the context and draws
// nothing, so the caller chooses the paint. Angles are in radians, 0 is to
// the right, y grows downwards (cairo's image space).
#pragma once
#include <vector>

#include <cairo.h>

namespace art {

struct Pt {
    double x = 0, y = 0;
};

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, int points, double rOuter, double rInner, double rotation = 0);
// Rounded star: the points and the notches are softened.
void softStar(cairo_t* cr, double cx, double cy, int points, double rOuter, double rInner, double rotation = 0);
void heart(cairo_t* cr, double cx, double cy, double size);
// A drop hanging from its point at (x, y), the round end below.
void teardrop(cairo_t* cr, double x, double y, double r, double length, double angle = 1.5707963);
// A leaf or petal from its base at (x, y) along the angle.
void leafShape(cairo_t* cr, double x, double y, double length, double width, double angle);
void paisley(cairo_t* cr, double cx, double cy, double size, double angle);
// Straight joins through the points (the first one starts a sub-path).
void polyline(cairo_t* cr, const std::vector<Pt>& pts);
// Catmull-Rom curve through the points.
void smoothCurve(cairo_t* cr, const std::vector<Pt>& pts, bool closed);
// A scalloped circle (flower heads, ruffled edges).
void scallop(cairo_t* cr, double cx, double cy, double r, int lobes, double depth, double rotation = 0);
// A mandap arch: straight sides from the base up to an ogee (onion) top.
void ogeeArch(cairo_t* cr, double cx, double baseY, double width, double sideHeight, double topHeight);
// Triangle pointing right, centred on (cx, cy), rounded corners.
void playTriangle(cairo_t* cr, double cx, double cy, double size, double roundness);

}  // namespace art
