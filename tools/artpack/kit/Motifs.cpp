/*
 * Paints small ornaments with cairo: flowers, leaves, jewels, a lamp, and strings of flowers or
 * flags. A motif usually builds a path, then has it filled and outlined, and works from back to
 * front because later paint covers earlier paint. Most sizes are fractions of one radius or
 * length, so a motif largely keeps its proportions as it scales, while inkWidthFor() holds many of
 * the outlines within limits. Ropes and flags find their places with stationsAlong() and take
 * their colours in turn.
 */
#include "tools/artpack/kit/Motifs.h"

#include <algorithm>
#include <cmath>

#include "tools/artpack/kit/Paint.h"
#include "tools/artpack/kit/Shapes.h"

namespace art {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

// A radius of 10 gives 1.6; one of 5 would give 0.8 and is raised to 1, so tiny motifs keep a
// visible outline.
double inkWidthFor(double r) { return std::clamp(r * 0.16, 1.0, kOutline); }

void marigold(cairo_t* cr, double cx, double cy, double r, Rgba c) {
    const double ink = inkWidthFor(r);
    scallop(cr, cx, cy, r, 12, 0.22, 0.1);
    litBall(cr, shade(c, -0.12), ink);
    // Each inner layer is smaller, lighter and shifted further up and left, which makes the flower
    // look domed.
    scallop(cr, cx - r * 0.04, cy - r * 0.05, r * 0.72, 10, 0.25, 0.4);
    litBall(cr, c, ink * 0.7);
    scallop(cr, cx - r * 0.06, cy - r * 0.08, r * 0.42, 8, 0.3, 0.2);
    litBall(cr, shade(c, 0.22), ink * 0.5);
    circle(cr, cx - r * 0.06, cy - r * 0.08, r * 0.13);
    flatFill(cr, shade(c, -0.35), 0);
}

void jasmine(cairo_t* cr, double cx, double cy, double r, double rot) {
    const double ink = inkWidthFor(r) * 0.8;
    const Rgba petal = hex(0xFFFDF4);
    for (int i = 0; i < 5; ++i) {
        const double a = rot + i * 2 * kPi / 5;
        leafShape(cr, cx, cy, r, r * 0.62, a);
        // The gradient is centred on the flower and not on the petal, so the five petals match.
        cairo_pattern_t* pat = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgb(pat, 0, 0.93, 0.95, 0.80);
        cairo_pattern_add_color_stop_rgb(pat, 0.5, petal.r, petal.g, petal.b);
        cairo_pattern_add_color_stop_rgb(pat, 1, 0.97, 0.94, 0.90);
        cairo_set_source(cr, pat);
        cairo_fill_preserve(cr);
        // The context keeps its own reference to the pattern, and the preserved path is still
        // there for the outline.
        cairo_pattern_destroy(pat);
        strokeWith(cr, hex(0xB9A98C), ink);
    }
    circle(cr, cx, cy, r * 0.16);
    flatFill(cr, hex(0xE7D46A), 0);
}

void jasmineBud(cairo_t* cr, double x, double y, double length, double angle) {
    leafShape(cr, x, y, length, length * 0.42, angle);
    litFill(cr, hex(0xFBF8EC), inkWidthFor(length * 0.5) * 0.8);
}

void rose(cairo_t* cr, double cx, double cy, double r, Rgba c) {
    const double ink = inkWidthFor(r);
    scallop(cr, cx, cy, r, 5, 0.18, 0.3);
    litBall(cr, c, ink);
    cairo_set_line_width(cr, ink * 0.8);
    setColor(cr, shade(c, -0.4));
    // petals folding in towards the heart
    for (int i = 0; i < 3; ++i) {
        const double rr = r * (0.72 - i * 0.22);
        cairo_new_path(cr);
        // Each arc spans 1.1 * kPi and starts a quarter turn after the last, with radii of 0.72,
        // 0.50 and 0.28 of r.
        cairo_arc(cr, cx + r * 0.05 * i, cy - r * 0.04 * i, rr, kPi * (0.15 + 0.5 * i), kPi * (1.25 + 0.5 * i));
        cairo_stroke(cr);
    }
    gloss(cr, cx - r * 0.3, cy - r * 0.4, r * 0.35, r * 0.22, 0.35);
}

void blossom(cairo_t* cr, double cx, double cy, double r, int petals, Rgba petal, Rgba centre, double rot) {
    const double ink = inkWidthFor(r);
    for (int i = 0; i < petals; ++i) {
        const double a = rot + i * 2 * kPi / petals;
        // Petals of radius 0.5 * r set 0.52 * r out reach just past r and nearly meet in the
        // middle, which the centre then covers.
        const double px = cx + std::cos(a) * r * 0.52, py = cy + std::sin(a) * r * 0.52;
        ellipse(cr, px, py, r * 0.5, r * 0.5);
        litBall(cr, petal, ink, 0.8);
    }
    circle(cr, cx, cy, r * 0.32);
    litBall(cr, centre, ink * 0.8);
}

void leaf(cairo_t* cr, double x, double y, double length, double angle, Rgba c) {
    leafShape(cr, x, y, length, length * 0.45, angle);
    litFill(cr, c, inkWidthFor(length * 0.5));
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    // The midrib stops at 0.8 of the length, short of the tip.
    cairo_line_to(cr, x + std::cos(angle) * length * 0.8, y + std::sin(angle) * length * 0.8);
    strokeWith(cr, withAlpha(shade(c, -0.35), 0.7), inkWidthFor(length * 0.5) * 0.6);
}

void pearl(cairo_t* cr, double cx, double cy, double r, Rgba c) {
    circle(cr, cx, cy, r);
    litBall(cr, c, inkWidthFor(r) * 0.7, 1.2);
    gloss(cr, cx - r * 0.3, cy - r * 0.35, r * 0.35, r * 0.25, 0.8);
}

void gem(cairo_t* cr, double cx, double cy, double r, Rgba c) {
    // a gold setting round a faceted stone
    circle(cr, cx, cy, r);
    litBall(cr, pal::gold, inkWidthFor(r) * 0.8);
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        // The kPi / 8 offset turns the octagon so that flat sides face up, down, left and right.
        const double a = i * kPi / 4 + kPi / 8;
        const double x = cx + std::cos(a) * r * 0.7, y = cy + std::sin(a) * r * 0.7;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    litBall(cr, c, inkWidthFor(r) * 0.5, 1.3);
    gloss(cr, cx - r * 0.2, cy - r * 0.3, r * 0.3, r * 0.18, 0.85);
}

void twinkle(cairo_t* cr, double cx, double cy, double r, Rgba c) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points sit at the same spot near the centre and pull the side inwards: its
    // middle lies about 0.215 * r from each axis, which leaves four thin points.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
}

void flowerRope(cairo_t* cr, const std::vector<Pt>& line, double flowerR, double spacing,
                const std::vector<Rgba>& colors) {
    // the thread first, then leaves peeking out, then the flowers
    cairo_new_path(cr);
    polyline(cr, line);
    strokeWith(cr, pal::leaf, std::max(1.5, flowerR * 0.25));
    const auto stations = stationsAlong(line, spacing);
    for (size_t i = 0; i < stations.size(); i += 3) {
        const Station& s = stations[i];
        // The leaf grows sideways from the line with a lean of 0.5 radians, and at 1.5 * flowerR
        // long it sticks out from under the flower painted over it.
        leaf(cr, s.at.x, s.at.y, flowerR * 1.5, s.angle + kPi / 2 + 0.5, pal::leaf);
    }
    for (size_t i = 0; i < stations.size(); ++i) {
        const Station& s = stations[i];
        // The list of colours must not be empty, since its size is the divisor here.
        marigold(cr, s.at.x, s.at.y, flowerR, colors[i % colors.size()]);
    }
}

void tassel(cairo_t* cr, double x, double y, double length, Rgba c) {
    // A length of 100 gives 7 flowers about 14.3 apart; their radius of 0.55 * step makes
    // neighbours overlap slightly.
    const int n = std::max(2, static_cast<int>(length / 14));
    const double step = length / n;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + length);
    strokeWith(cr, pal::leaf, 2);
    for (int i = 0; i < n; ++i) marigold(cr, x, y + step * (i + 0.5), step * 0.55, i % 2 ? c : pal::marigold);
    teardrop(cr, x, y + length, step * 0.35, step * 1.1, kPi / 2);
    litFill(cr, pal::rani, inkWidthFor(step * 0.4));
}

void diya(cairo_t* cr, double cx, double cy, double s) {
    glow(cr, cx, cy - s * 0.55, s * 1.3, hex(0xFFD36B, 0.55));
    // flame
    teardrop(cr, cx, cy - s * 1.0, s * 0.2, s * 0.6, kPi / 2);
    // The flame is painted before the bowl, so the rim hides whatever part of the flame reaches
    // below it.
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, cy - s * 1.0, 0, cy - s * 0.4);
    cairo_pattern_add_color_stop_rgb(pat, 0, 1.0, 0.55, 0.1);
    cairo_pattern_add_color_stop_rgb(pat, 0.6, 1.0, 0.85, 0.3);
    cairo_pattern_add_color_stop_rgb(pat, 1, 1.0, 0.98, 0.8);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
    // clay bowl with a pointed spout
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.8, cy - s * 0.38);
    cairo_curve_to(cr, cx - s * 0.7, cy + s * 0.25, cx + s * 0.5, cy + s * 0.3, cx + s * 0.75, cy - s * 0.38);
    cairo_curve_to(cr, cx + s * 0.95, cy - s * 0.5, cx + s * 1.0, cy - s * 0.55, cx + s * 0.95, cy - s * 0.58);
    cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.5, cx - s * 0.3, cy - s * 0.5, cx - s * 0.8, cy - s * 0.38);
    cairo_close_path(cr);
    litFill(cr, hex(0xC8602A), inkWidthFor(s));
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) circle(cr, cx - s * 0.45 + i * s * 0.22, cy - s * 0.12, s * 0.06);
    setColor(cr, pal::gold);
    cairo_fill(cr);
}

void mandala(cairo_t* cr, double cx, double cy, double r, Rgba c, int rings) {
    cairo_save(cr);
    // Width and colour are set between save and restore, so the caller's own settings survive.
    cairo_set_line_width(cr, std::max(1.5, r * 0.012));
    setColor(cr, c);
    for (int ring = 0; ring < rings; ++ring) {
        const double rr = r * (ring + 1) / rings;
        const int petals = 8 + ring * 4;
        cairo_new_path(cr);
        for (int i = 0; i < petals; ++i) {
            const double a = i * 2 * kPi / petals + ring * 0.2;
            // Petals start at 0.55 * rr and, being 0.45 * rr long, end at rr. Dividing by their
            // count narrows them as the rings gain petals: 0.21 * rr for 8, 0.14 * rr for 12.
            leafShape(cr, cx + std::cos(a) * rr * 0.55, cy + std::sin(a) * rr * 0.55, rr * 0.45, rr * 0.28 * 6 / petals,
                      a);
        }
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, rr * 0.55, 0, 2 * kPi);
        cairo_stroke(cr);
        for (int i = 0; i < petals; ++i) {
            const double a = (i + 0.5) * 2 * kPi / petals + ring * 0.2;
            circle(cr, cx + std::cos(a) * rr * 0.95, cy + std::sin(a) * rr * 0.95, r * 0.012 * 1.5);
        }
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void bunting(cairo_t* cr, const std::vector<Pt>& line, double size, const std::vector<Rgba>& colors) {
    cairo_new_path(cr);
    polyline(cr, line);
    strokeWith(cr, pal::henna, 2.5);
    // Flags are one size wide and 1.15 sizes apart, which leaves small gaps.
    const auto stations = stationsAlong(line, size * 1.15);
    for (size_t i = 0; i < stations.size(); ++i) {
        const Station& s = stations[i];
        const double ux = std::cos(s.angle), uy = std::sin(s.angle);
        const double h = size * 0.5;
        cairo_new_path(cr);
        cairo_move_to(cr, s.at.x - ux * h, s.at.y - uy * h);
        cairo_line_to(cr, s.at.x + ux * h, s.at.y + uy * h);
        // (-uy, ux) is the direction of travel turned by a quarter, so on a line running left to
        // right the tip hangs down.
        cairo_line_to(cr, s.at.x - uy * size * 1.1, s.at.y + ux * size * 1.1);
        cairo_close_path(cr);
        litFill(cr, colors[i % colors.size()], 2);
    }
}

}  // namespace art
