// Points along smooth curves, for strings of flowers, paths and beads.
#pragma once
#include <vector>

#include "tools/artpack/kit/Shapes.h"

namespace art {

struct Station {
    Pt at;
    double angle = 0;  // direction of travel, radians
};

// The Catmull-Rom curve of smoothCurve() as a dense polyline.
std::vector<Pt> sampleSmooth(const std::vector<Pt>& pts, bool closed, int perSegment = 24);
// Evenly spaced stations along a polyline, starting at its first point.
std::vector<Station> stationsAlong(const std::vector<Pt>& line, double spacing);
double lengthOf(const std::vector<Pt>& line);
// A hanging curve (parabola) from a to b sagging by `sag` at the middle.
std::vector<Pt> swag(Pt a, Pt b, double sag, int samples = 48);

}  // namespace art
