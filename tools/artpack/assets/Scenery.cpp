/*
 * Paints backdrop pieces straight onto the caller's cairo context, at pixel positions where y
 * grows downwards, so heights are subtracted from a base line. The pieces work in one rhythm:
 * build a path, then fill or stroke it so that the next shape starts from an empty one, with later
 * shapes covering earlier ones. The palace shares two small helpers for its domes and spikes; the
 * other pieces stand alone. Pieces that take an Rng draw from the caller's sequence, so adding or
 * removing a draw changes whatever is drawn from it afterwards. The context is not saved here, so
 * colour, line width and fill rule stay changed on return.
 */
#include "tools/artpack/assets/Scenery.h"

#include <cmath>
#include <vector>

#include "tools/artpack/kit/Curve.h"
#include "tools/artpack/kit/Motifs.h"
#include "tools/artpack/kit/Paint.h"
#include "tools/artpack/kit/Rng.h"
#include "tools/artpack/kit/Shapes.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Onion dome standing on (cx, baseY).
void dome(cairo_t* cr, double cx, double baseY, double w, double h) {
    const double hw = w / 2;
    // Only adds the outline to the path: the caller has to fill it, and must arrive with no
    // leftover path or that would be filled too.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - hw, baseY);
    // The 1.25 control point pushes the side out past the base before it curls in, so the dome
    // swells to about 8% more than w.
    cairo_curve_to(cr, cx - hw * 1.25, baseY - h * 0.35, cx - hw * 0.9, baseY - h * 0.72, cx, baseY - h);
    cairo_curve_to(cr, cx + hw * 0.9, baseY - h * 0.72, cx + hw * 1.25, baseY - h * 0.35, cx + hw, baseY);
    cairo_close_path(cr);
}

void finial(cairo_t* cr, double cx, double topY, double s, Rgba c) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, topY);
    cairo_line_to(cr, cx, topY - s);
    strokeWith(cr, c, std::max(1.5, s * 0.12));
    circle(cr, cx, topY - s * 0.45, s * 0.14);
    setColor(cr, c);
    cairo_fill(cr);
}

}  // namespace

// swags divides the span, so it must be at least 1. From 0 to 768 with 4 swags, each is 192 wide,
// sags about 50 and there are 5 tassels, one at each joint and end.
void toran(cairo_t* cr, double x0, double x1, double y, int swags) {
    const std::vector<Rgba> warm = {pal::saffron, pal::marigold};
    const std::vector<Rgba> bright = {pal::marigold, hex(0xFFC93C)};
    const double step = (x1 - x0) / swags;
    for (int i = 0; i < swags; ++i) {
        const Pt a{x0 + step * i, y + 4}, b{x0 + step * (i + 1), y + 4};
        flowerRope(cr, swag(a, b, step * 0.26), 10, 15, i % 2 ? warm : bright);
    }
    // mango leaves hanging from the rope
    for (double x = x0 + 12; x < x1; x += 26) leaf(cr, x, y + 6, 34, kPi / 2 + std::sin(x) * 0.15, pal::emerald);
    // The straight rope comes after the swags and leaves so that it covers their upper ends, and
    // it runs 20 past both sides.
    std::vector<Pt> rope = {{x0 - 20, y}, {x1 + 20, y}};
    flowerRope(cr, rope, 11, 15, {pal::saffron, pal::marigold, pal::rose});
    for (int i = 0; i <= swags; ++i) tassel(cr, x0 + step * i, y + 8, 78, pal::rose);
}

// The ledge is 808 wide from -20, so on a 768-wide canvas its rounded ends and side outlines fall
// outside the picture.
void diyaRow(cairo_t* cr, double y, int count) {
    roundRect(cr, -20, y, 808, 30, 8);
    litFill(cr, hex(0xB2714A), kOutline);
    cairo_rectangle(cr, -20, y + 9, 808, 5);
    flatFill(cr, pal::gold, 0);
    for (double x = 12; x < 768; x += 24) {
        circle(cr, x, y + 22, 3);
        flatFill(cr, hex(0xE9C46A), 0);
    }
    // Each lamp sits in the middle of an equal share: 6 lamps give steps of 128, with centres at
    // 64, 192 and so on to 704.
    const double step = 768.0 / count;
    for (int i = 0; i < count; ++i) diya(cr, step * (i + 0.5), y + 2, 40);
}

// spacing must be positive, since both loops advance by it. The colour is set once and serves
// every motif.
void brocade(cairo_t* cr, Rng& rng, Rgba color, double spacing) {
    setColor(cr, color);
    int row = 0;
    // Rows start above the canvas and run past its bottom so no edge is left bare. With spacing
    // 100 they fall at -50, 30, 110, and odd rows shift right by 50 to stagger the pattern.
    for (double y = -spacing / 2; y < 1024 + spacing; y += spacing * 0.8, ++row) {
        const double shift = (row % 2) ? spacing / 2 : 0;
        for (double x = -spacing / 2 + shift; x < 768 + spacing; x += spacing) {
            // Rows tilt alternately by 0.6 radians either way, plus a small random wobble that
            // uses one draw per motif.
            paisley(cr, x, y, spacing * 0.26, (row % 2 ? 0.6 : -0.6) + rng.range(-0.05, 0.05));
            cairo_fill(cr);
            circle(cr, x + spacing / 2, y + spacing * 0.05, spacing * 0.035);
            cairo_fill(cr);
        }
    }
}

// All measures are multiples of k, taken from cx and up from groundY, so the palace scales as a
// whole. With its top spike it stands 354 * k high, and the minaret rings reach 223 * k to each
// side.
void palace(cairo_t* cr, double cx, double groundY, double k, Rgba wall, Rgba dark) {
    // Details take the wall's alpha, so a translucent palace fades evenly.
    const Rgba ink = withAlpha(dark, wall.a);
    const auto block = [&](double x, double w, double h) {
        cairo_rectangle(cr, x, groundY - h, w, h);
        litFill(cr, wall, 1.5, 0.5);
    };
    // minarets at the sides
    for (int side = -1; side <= 1; side += 2) {
        const double mx = cx + side * 205 * k;
        block(mx - 14 * k, 28 * k, 250 * k);
        for (int ring = 1; ring <= 3; ++ring) {
            cairo_rectangle(cr, mx - 18 * k, groundY - ring * 75 * k, 36 * k, 8 * k);
            setColor(cr, ink);
            cairo_fill(cr);
        }
        // Heights are stacked by hand: a 250 tower plus a 46 dome puts the spike at 296. Wings
        // (120 + 62 = 182) and hall (185 + 135 = 320) work alike, so change such numbers together.
        dome(cr, mx, groundY - 250 * k, 34 * k, 46 * k);
        litFill(cr, wall, 1.5, 0.5);
        finial(cr, mx, groundY - 296 * k, 20 * k, ink);
    }
    // wings and their small domes
    for (int side = -1; side <= 1; side += 2) {
        const double wx = cx + side * 120 * k;
        block(wx - 65 * k, 130 * k, 120 * k);
        dome(cr, wx, groundY - 120 * k, 58 * k, 62 * k);
        litFill(cr, wall, 1.5, 0.5);
        finial(cr, wx, groundY - 182 * k, 22 * k, ink);
        for (int i = -1; i <= 1; ++i) {
            ogeeArch(cr, wx + i * 36 * k, groundY - 18 * k, 20 * k, 42 * k, 18 * k);
            setColor(cr, ink);
            cairo_fill(cr);
        }
    }
    // the great hall and its dome
    block(cx - 85 * k, 170 * k, 175 * k);
    // The cornice spans heights 173 to 185, overlapping the 175 wall by 2 so that no gap shows.
    // The hall follows the wings because it overlaps each by 30.
    cairo_rectangle(cr, cx - 95 * k, groundY - 185 * k, 190 * k, 12 * k);
    setColor(cr, ink);
    cairo_fill(cr);
    dome(cr, cx, groundY - 185 * k, 130 * k, 135 * k);
    litFill(cr, wall, 1.5, 0.6);
    finial(cr, cx, groundY - 320 * k, 34 * k, ink);
    ogeeArch(cr, cx, groundY, 64 * k, 80 * k, 34 * k);
    setColor(cr, ink);
    cairo_fill(cr);
    for (int i = -1; i <= 1; i += 2) {
        ogeeArch(cr, cx + i * 55 * k, groundY - 60 * k, 26 * k, 50 * k, 20 * k);
        setColor(cr, ink);
        cairo_fill(cr);
    }
}

// The puffs form one path filled once; filling them singly would show darker patches where a
// translucent colour overlaps.
void cloud(cairo_t* cr, double cx, double cy, double k, Rgba c) {
    cairo_new_path(cr);
    circle(cr, cx - 40 * k, cy + 6 * k, 26 * k);
    circle(cr, cx - 8 * k, cy - 12 * k, 34 * k);
    circle(cr, cx + 30 * k, cy - 2 * k, 28 * k);
    circle(cr, cx + 58 * k, cy + 10 * k, 18 * k);
    roundRect(cr, cx - 66 * k, cy + 4 * k, 140 * k, 28 * k, 14 * k);
    setColor(cr, c);
    // Under the winding rule overlapping puffs stay solid, where even-odd would punch holes in
    // them.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

// w spaces the lumps but does not bound them: with w 190 and h 110 the outer lumps reach about 26
// past each side, while the middle ones top out near h.
void bush(cairo_t* cr, Rng& rng, double cx, double baseY, double w, double h, Rgba leafC, Rgba flower) {
    std::vector<Pt> lumps;
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        const double x = cx - w / 2 + w * t;
        // The sine lifts the middle lumps above the outer ones to round the top, and the jitter of
        // up to 4 pixels breaks the symmetry.
        const double y = baseY - h * 0.42 - std::sin(t * kPi) * h * 0.22 + rng.range(-4, 4);
        lumps.push_back({x, y});
    }
    cairo_new_path(cr);
    for (const Pt& p : lumps) circle(cr, p.x, p.y, h * 0.38);
    roundRect(cr, cx - w / 2, baseY - h * 0.45, w, h * 0.45, h * 0.2);
    litFillMerged(cr, leafC, 3);
    for (int i = 0; i < 7; ++i) {
        const double x = cx + rng.range(-w * 0.4, w * 0.4), y = baseY - rng.range(h * 0.25, h * 0.8);
        blossom(cr, x, y, h * 0.09, 5, flower, pal::gold, rng.range(0, kPi));
    }
}

void cypress(cairo_t* cr, double cx, double baseY, double w, double h, Rgba leafC) {
    cairo_rectangle(cr, cx - w * 0.08, baseY - h * 0.12, w * 0.16, h * 0.12);
    litFill(cr, hex(0x7A4A2A), 2);
    // The foliage starts halfway up the trunk and hides its upper half; 0.06 + 0.94 of h brings
    // the tip exactly to h.
    leafShape(cr, cx, baseY - h * 0.06, h * 0.94, w, -kPi / 2);
    litFill(cr, leafC, kOutline);
    // tufts of darker foliage
    cairo_set_line_width(cr, 2);
    setColor(cr, withAlpha(shade(leafC, -0.35), 0.8));
    for (int i = 1; i < 6; ++i) {
        // The sine makes the tufts follow the outline: half-widths are about 0.16 w at the lowest,
        // 0.33 w at the third and 0.22 w at the top one.
        const double y = baseY - h * (0.12 + i * 0.14), half = w * 0.42 * std::sin(kPi * (1 - i / 6.5)) * 0.8;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - half, y);
        cairo_curve_to(cr, cx - half * 0.3, y + 8, cx + half * 0.3, y + 8, cx + half, y);
        cairo_stroke(cr);
    }
}

// lean moves the top sideways, negative to the left. The trunk ends at 0.66 h and the fronds fill
// the rest.
void palm(cairo_t* cr, double baseX, double baseY, double h, double lean, Rgba leafC) {
    const Pt top{baseX + lean, baseY - h * 0.66};
    cairo_new_path(cr);
    cairo_move_to(cr, baseX, baseY);
    cairo_curve_to(cr, baseX + lean * 0.1, baseY - h * 0.35, top.x - lean * 0.2, top.y + h * 0.18, top.x, top.y);
    // The copy lets one curve be stroked twice, wide and dark, then narrower by kOutline on each
    // side to leave a border. It must be destroyed after use.
    cairo_path_t* trunk = cairo_copy_path(cr);
    strokeWith(cr, hex(0x5A3218), h * 0.1);
    cairo_append_path(cr, trunk);
    strokeWith(cr, hex(0xA86E3C), h * 0.1 - 2 * kOutline);
    cairo_path_destroy(trunk);
    // the rings of the trunk
    for (int i = 1; i < 7; ++i) {
        const double t = i / 7.0;
        // Squaring t keeps the rings near the base until higher up, which approximates the trunk's
        // bend: with lean 30, ring 3 is 43% of the way up but only 5.5 across.
        const double x = baseX + (top.x - baseX) * t * t, y = baseY + (top.y - baseY) * t;
        cairo_new_path(cr);
        cairo_move_to(cr, x - h * 0.032, y);
        cairo_line_to(cr, x + h * 0.032, y + 2);
        strokeWith(cr, hex(0x6A3E1E), 2);
    }
    // fronds: arching leaves that droop towards their tips
    const double angles[] = {3.35, 2.75, 2.2, 1.57, 0.95, 0.4, -0.2};
    const double len = h * 0.5, wide = h * 0.1;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 7; ++i) {
            if ((i % 2) != pass) continue;  // back fronds first
            const double a = angles[i];
            const double dx = std::cos(a), up = std::sin(a);
            // Angles are in radians with up positive. The upright frond has its control point 0.82
            // len above the top but its tip only 0.38 len above, which makes it arch over.
            const Pt tip{top.x + dx * len, top.y - up * len * 0.7 + len * 0.32};
            const Pt ctrl{top.x + dx * len * 0.55, top.y - up * len * 0.6 - len * 0.22};
            // A perpendicular to the frond, scaled to wide, sets its two edges apart. Its length
            // cannot be zero unless h is, since no angle puts the tip on the top point.
            const Pt n{-(tip.y - top.y), tip.x - top.x};
            const double nl = std::hypot(n.x, n.y);
            const Pt off{n.x / nl * wide, n.y / nl * wide};
            cairo_new_path(cr);
            cairo_move_to(cr, top.x, top.y);
            cairo_curve_to(cr, ctrl.x + off.x, ctrl.y + off.y, tip.x + off.x * 0.3, tip.y + off.y * 0.3, tip.x, tip.y);
            cairo_curve_to(cr, tip.x - off.x * 0.3, tip.y - off.y * 0.3, ctrl.x - off.x, ctrl.y - off.y, top.x, top.y);
            cairo_close_path(cr);
            litFill(cr, pass ? leafC : shade(leafC, -0.15), 3);
            cairo_new_path(cr);
            cairo_move_to(cr, top.x, top.y);
            cairo_curve_to(cr, ctrl.x, ctrl.y, tip.x, tip.y, tip.x, tip.y);
            strokeWith(cr, withAlpha(shade(leafC, -0.4), 0.7), 1.5);
        }
    }
    // Drawn last, these balls cover the point where the fronds meet; the outer two sit 0.01 h
    // higher.
    for (int i = -1; i <= 1; ++i) {
        circle(cr, top.x + i * h * 0.035, top.y + h * 0.04 + std::abs(i) * -h * 0.01, h * 0.035);
        litBall(cr, hex(0x8A5A2A), 2);
    }
}

// The trunk is a closed shape tapering from 0.11 h wide at the base to 0.06 h at the top.
void crownTree(cairo_t* cr, Rng& rng, double baseX, double baseY, double h, double lean, Rgba leafC, Rgba flower) {
    const Pt top{baseX + lean, baseY - h * 0.55};
    cairo_new_path(cr);
    cairo_move_to(cr, baseX - h * 0.05, baseY);
    cairo_curve_to(cr, baseX, baseY - h * 0.3, top.x + lean * 0.1, top.y + h * 0.1, top.x - h * 0.02, top.y);
    cairo_line_to(cr, top.x + h * 0.04, top.y);
    cairo_curve_to(cr, top.x + lean * 0.1 + h * 0.06, top.y + h * 0.1, baseX + h * 0.07, baseY - h * 0.3,
                   baseX + h * 0.06, baseY);
    cairo_close_path(cr);
    litFill(cr, hex(0x8A5530), 3);
    const double r = h * 0.25;
    // The crown overlaps the trunk's end, so it is drawn after it. Its highest circle peaks 1.8 r
    // above the trunk, and 0.55 h + 0.45 h makes the full height h.
    const Pt c{top.x, top.y - r * 0.6};
    cairo_new_path(cr);
    circle(cr, c.x - r * 0.75, c.y + r * 0.3, r * 0.7);
    circle(cr, c.x + r * 0.8, c.y + r * 0.3, r * 0.68);
    circle(cr, c.x, c.y - r * 0.25, r * 0.95);
    circle(cr, c.x - r * 0.2, c.y + r * 0.5, r * 0.8);
    litFillMerged(cr, leafC, kOutline);
    for (int i = 0; i < 9; ++i) {
        // Flowers scatter in a flattened ellipse, at most 1.14 r across and 0.76 r up or down from
        // the crown's centre.
        const double a = rng.range(0, 2 * kPi), d = rng.range(0.1, 0.95) * r;
        blossom(cr, c.x + std::cos(a) * d * 1.2, c.y + std::sin(a) * d * 0.8, r * 0.16, 5, flower, pal::gold,
                rng.range(0, kPi));
    }
    gloss(cr, c.x - r * 0.3, c.y - r * 0.6, r * 0.5, r * 0.25, 0.25);
}

}  // namespace art
