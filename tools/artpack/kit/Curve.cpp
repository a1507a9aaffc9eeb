/*
 * Turns control points into dense polylines and walks such lines to place things at even
 * distances. The walk measures along the straight pieces, so its spacing follows the polyline and
 * not the ideal curve. The order of the points sets the station angles.
 */
#include "tools/artpack/kit/Curve.h"

#include <cmath>

namespace art {

std::vector<Pt> sampleSmooth(const std::vector<Pt>& p, bool closed, int perSegment) {
    std::vector<Pt> out;
    const long n = static_cast<long>(p.size());
    if (n < 2) return p;
    // Neighbours beyond the ends wrap round on a closed curve and repeat the end point on an open
    // one.
    const auto at = [&](long i) -> const Pt& {
        if (closed) return p[static_cast<size_t>(((i % n) + n) % n)];
        return p[static_cast<size_t>(i < 0 ? 0 : (i >= n ? n - 1 : i))];
    };
    const long segs = closed ? n : n - 1;
    for (long i = 0; i < segs; ++i) {
        const Pt &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
        for (int k = 0; k < perSegment; ++k) {
            const double t = static_cast<double>(k) / perSegment, t2 = t * t, t3 = t2 * t;
            const auto cr = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // t stops short of 1, so the final point is added once here; 5 open points at 24 per segment
    // give 97.
    out.push_back(closed ? p[0] : p[static_cast<size_t>(n - 1)]);
    return out;
}

double lengthOf(const std::vector<Pt>& line) {
    double len = 0;
    for (size_t i = 1; i < line.size(); ++i) len += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    return len;
}

std::vector<Station> stationsAlong(const std::vector<Pt>& line, double spacing) {
    std::vector<Station> out;
    if (line.size() < 2 || spacing <= 0) return out;
    double carried = 0;  // distance walked since the last station
    bool first = true;
    for (size_t i = 1; i < line.size(); ++i) {
        const Pt a = line[i - 1], b = line[i];
        const double seg = std::hypot(b.x - a.x, b.y - a.y);
        if (seg <= 0) continue;
        const double ang = std::atan2(b.y - a.y, b.x - a.x);
        // With spacing 10 and a first piece of 25, stations fall at 0, 10 and 20 and 5 is carried,
        // so the next one is 5 into the following piece.
        double d = first ? 0 : spacing - carried;
        first = false;
        while (d <= seg) {
            const double t = d / seg;
            out.push_back({{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, ang});
            d += spacing;
        }
        carried = seg - (d - spacing);
    }
    return out;
}

std::vector<Pt> swag(Pt a, Pt b, double sag, int samples) {
    std::vector<Pt> out;
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        // The factor 4 * t * (1 - t) is 0 at both ends and 1 in the middle.
        out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + sag * 4 * t * (1 - t)});
    }
    return out;
}

}  // namespace art
