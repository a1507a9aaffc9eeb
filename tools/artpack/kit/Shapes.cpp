/*
 * Appends outlines to the current cairo path without painting them or clearing what is there, so
 * several shapes can be gathered before one fill or stroke. Closed shapes begin a new sub-path,
 * which keeps cairo from joining them to the previous point. Angles are in radians, and with y
 * pointing down they turn clockwise. Shapes built under a temporary scale restore the matrix
 * before returning, so a later stroke keeps an even width.
 */
#include "tools/artpack/kit/Shapes.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Caps the radius at half the shorter side so the corners cannot overlap: a 100 by 20 box with
    // r = 30 gets 10, and its short ends become semicircles.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    // The arcs are joined by straight lines as they are added; closing supplies the remaining top
    // edge.
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, int points, double rOuter, double rInner, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2) ? rInner : rOuter;
        // Starts at the top and alternates outer and inner corners: 5 points make 10 corners, 36
        // degrees apart.
        const double a = rotation - kPi / 2 + i * kPi / points;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void softStar(cairo_t* cr, double cx, double cy, int points, double rOuter, double rInner, double rotation) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2) ? rInner : rOuter;
        const double a = rotation - kPi / 2 + i * kPi / points;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    cairo_new_sub_path(cr);
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const Pt& p = pts[i];
        const Pt& q = pts[(i + 1) % n];
        const Pt mid{(p.x + q.x) / 2, (p.y + q.y) / 2};
        if (i == 0) {
            const Pt& last = pts[n - 1];
            cairo_move_to(cr, (last.x + p.x) / 2, (last.y + p.y) / 2);
        }
        // Runs from edge midpoint to edge midpoint with both controls on the corner, so
        // neighbouring curves meet smoothly along the edge. The curve only nears the corner, going
        // three quarters of the way to it from the middle of the two midpoints, so tips fall short
        // of rOuter.
        cairo_curve_to(cr, p.x, p.y, p.x, p.y, mid.x, mid.y);
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.45 * s);
    cairo_curve_to(cr, cx - 0.9 * s, cy - 0.1 * s, cx - 0.45 * s, cy - 0.75 * s, cx, cy - 0.3 * s);
    // Mirrors the first curve about cx, from the notch back to the bottom tip.
    cairo_curve_to(cr, cx + 0.45 * s, cy - 0.75 * s, cx + 0.9 * s, cy - 0.1 * s, cx, cy + 0.45 * s);
    cairo_close_path(cr);
}

void teardrop(cairo_t* cr, double x, double y, double r, double length, double angle) {
    const double ux = std::cos(angle), uy = std::sin(angle);  // towards the round end
    // (x, y) is the pointed end. Setting the centre back by r makes the whole drop span length:
    // with length 50 and r 10 the centre is 40 along and the round end reaches 50.
    const double cx = x + ux * (length - r), cy = y + uy * (length - r);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    const double px = -uy, py = ux;
    cairo_curve_to(cr, x + ux * (length - r) * 0.5 + px * r * 0.4, y + uy * (length - r) * 0.5 + py * r * 0.4,
                   cx + px * r - ux * r * 0.3, cy + py * r - uy * r * 0.3, cx + px * r, cy + py * r);
    // Must run in the negative direction to pass through angle, the far side; cairo_arc would
    // sweep round the side facing the tip.
    cairo_arc_negative(cr, cx, cy, r, angle + kPi / 2, angle - kPi / 2);
    cairo_curve_to(cr, cx - px * r - ux * r * 0.3, cy - py * r - uy * r * 0.3,
                   x + ux * (length - r) * 0.5 - px * r * 0.4, y + uy * (length - r) * 0.5 - py * r * 0.4, x, y);
    cairo_close_path(cr);
}

void leafShape(cairo_t* cr, double x, double y, double length, double width, double angle) {
    const double ux = std::cos(angle), uy = std::sin(angle);
    const double px = -uy, py = ux;
    const double tx = x + ux * length, ty = y + uy * length;
    const double w = width / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    // The controls lie further out near the base, which makes that half fuller. The curve stays
    // inside them: with width 100 the leaf is about 86 across at the curve's midpoint.
    cairo_curve_to(cr, x + ux * length * 0.25 + px * w * 1.3, y + uy * length * 0.25 + py * w * 1.3,
                   x + ux * length * 0.75 + px * w * 1.0, y + uy * length * 0.75 + py * w * 1.0, tx, ty);
    cairo_curve_to(cr, x + ux * length * 0.75 - px * w * 1.0, y + uy * length * 0.75 - py * w * 1.0,
                   x + ux * length * 0.25 - px * w * 1.3, y + uy * length * 0.25 - py * w * 1.3, x, y);
    cairo_close_path(cr);
}

void paisley(cairo_t* cr, double cx, double cy, double s, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    cairo_new_sub_path(cr);
    // round body below, tail curling up and to the right
    cairo_move_to(cr, 0.0, 0.5);
    cairo_curve_to(cr, -0.55, 0.5, -0.6, -0.1, -0.3, -0.35);
    cairo_curve_to(cr, -0.05, -0.55, 0.35, -0.6, 0.45, -0.95);
    cairo_curve_to(cr, 0.6, -0.5, 0.55, 0.0, 0.4, 0.25);
    cairo_curve_to(cr, 0.3, 0.42, 0.18, 0.5, 0.0, 0.5);
    cairo_close_path(cr);
    // The path keeps its transformed points after this, so only later drawing sees the old matrix.
    cairo_restore(cr);
}

void polyline(cairo_t* cr, const std::vector<Pt>& pts) {
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, pts[i].x, pts[i].y);
        else
            cairo_line_to(cr, pts[i].x, pts[i].y);
    }
}

void smoothCurve(cairo_t* cr, const std::vector<Pt>& p, bool closed) {
    const size_t n = p.size();
    if (n < 2) return;
    const auto at = [&](long i) -> const Pt& {
        // Adding n before the second remainder handles negative indices, as -1 % 5 is -1 in C++:
        // with n = 5, index -1 becomes 4. An open curve repeats its end points instead.
        if (closed)
            return p[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
        if (i < 0) return p[0];
        if (i >= static_cast<long>(n)) return p[n - 1];
        return p[static_cast<size_t>(i)];
    };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    const long segs = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segs; ++i) {
        const Pt& p0 = at(i - 1);
        const Pt& p1 = at(i);
        const Pt& p2 = at(i + 1);
        const Pt& p3 = at(i + 2);
        // Converts a Catmull-Rom segment to a Bezier one, so the curve passes through each point
        // with a shared tangent. For x values 0, 30, 60, 90 the segment from 30 to 60 gets
        // controls at 40 and 50.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}

void scallop(cairo_t* cr, double cx, double cy, double r, int lobes, double depth, double rotation) {
    cairo_new_sub_path(cr);
    const int steps = lobes * 12;
    for (int i = 0; i <= steps; ++i) {
        const double a = rotation + 2 * kPi * i / steps;
        const double lobe = std::fabs(std::sin(lobes * (a - rotation) / 2));
        // The sine is zero between lobes and one at their middles, and the root rounds the lobes
        // while keeping sharp notches. With r = 100 and depth 0.2 the radius runs from 80 to 100.
        // lobes must be positive, since steps divides the angle.
        const double rr = r * (1 - depth + depth * std::sqrt(lobe));
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void ogeeArch(cairo_t* cr, double cx, double baseY, double w, double sideH, double topH) {
    const double l = cx - w / 2, r = cx + w / 2, spring = baseY - sideH, apex = spring - topH;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l, baseY);
    cairo_line_to(cr, l, spring);
    // The first control is straight above the wall, so the curve leaves it without a corner; the
    // second sits close to the axis below the apex and draws the top into a point.
    cairo_curve_to(cr, l, spring - topH * 0.55, cx - w * 0.08, apex + topH * 0.35, cx, apex);
    cairo_curve_to(cr, cx + w * 0.08, apex + topH * 0.35, r, spring - topH * 0.55, r, spring);
    cairo_line_to(cr, r, baseY);
    cairo_close_path(cr);
}

void playTriangle(cairo_t* cr, double cx, double cy, double s, double k) {
    // centroid-centred, so the triangle looks centred in a disc
    const Pt a{cx - s * 0.38, cy - s * 0.5}, b{cx + s * 0.62, cy}, c{cx - s * 0.38, cy + s * 0.5};
    const auto lerp = [](Pt p, Pt q, double t) { return Pt{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; };
    cairo_new_sub_path(cr);
    const Pt pts[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        const Pt& p = pts[i];
        const Pt& prev = pts[(i + 2) % 3];
        const Pt& next = pts[(i + 1) % 3];
        // k is the share of each edge given to the rounding at a corner: 0 keeps it sharp, 0.2
        // starts the curve a fifth of the way along. Above 0.5 the cuts from two corners would
        // overlap.
        const Pt in = lerp(p, prev, k), out = lerp(p, next, k);
        if (i == 0)
            cairo_move_to(cr, in.x, in.y);
        else
            cairo_line_to(cr, in.x, in.y);
        cairo_curve_to(cr, p.x, p.y, p.x, p.y, out.x, out.y);
    }
    cairo_close_path(cr);
}

}  // namespace art
