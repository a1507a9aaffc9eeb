/*
 * Holds the larger parts of the affine transform: building a rotation, composing two transforms,
 * inverting one and boxing a transformed rectangle. Rotation gets its sine and cosine from a
 * helper that treats quarter turns apart.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// sin and cos of a clockwise angle; quarter turns are exact so that
// 90-degree layouts and mirrored nodes land on whole units.
void sinCos(float degrees, double& s, double& c) {
    // fmod() keeps the sign, so -450 becomes -90.
    const double turns = std::fmod(static_cast<double>(degrees), 360.0);
    const double quarter = turns / 90.0;
    if (quarter == std::floor(quarter)) {
        static const int kSin[4] = {0, 1, 0, -1};
        static const int kCos[4] = {1, 0, -1, 0};
        // Brings negative quarters into 0..3, as % keeps the sign too: -1 becomes 3, giving sine
        // -1 and cosine 0.
        const int q = (static_cast<int>(quarter) % 4 + 4) % 4;
        s = kSin[q];
        c = kCos[q];
        return;
    }
    const double r = turns * (3.14159265358979323846 / 180.0);
    s = std::sin(r);
    c = std::cos(r);
}

}  // namespace

Affine Affine::rotation(float degreesClockwise) {
    double s, c;
    sinCos(degreesClockwise, s, c);
    // Clockwise with y up: (1, 0) turns towards (0, -1).
    Affine t;
    t.a = static_cast<float>(c);
    t.b = static_cast<float>(-s);
    t.c = static_cast<float>(s);
    t.d = static_cast<float>(c);
    return t;
}

// Order matters: translation(10, 0) * scaling(2, 2) takes (1, 1) to (12, 2), the other way round
// to (22, 2).
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Affine Affine::inverse() const {
    const double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
    // A node scaled to nothing has no inverse; identity keeps callers finite.
    if (det == 0) return Affine();
    const double k = 1.0 / det;
    Affine r;
    r.a = static_cast<float>(d * k);
    r.b = static_cast<float>(-b * k);
    r.c = static_cast<float>(-c * k);
    r.d = static_cast<float>(a * k);
    // The inverse must also undo the shift: this is the inverted matrix applied to (tx, ty),
    // negated.
    r.tx = static_cast<float>((static_cast<double>(c) * ty - static_cast<double>(d) * tx) * k);
    r.ty = static_cast<float>((static_cast<double>(b) * tx - static_cast<double>(a) * ty) * k);
    return r;
}

// All four corners are needed, since a rotation can make any of them the extreme one. Turned by 90
// degrees, Rect(0, 0, 2, 1) becomes Rect(0, -2, 1, 2).
Rect Affine::apply(const Rect& r) const {
    const Point corners[4] = {apply(Point(r.minX(), r.minY())), apply(Point(r.maxX(), r.minY())),
                              apply(Point(r.maxX(), r.maxY())), apply(Point(r.minX(), r.maxY()))};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace eng
