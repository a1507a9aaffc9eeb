/*
 * Draws a henna-decorated hand or foot with cairo: its skin, its shadow and ten line designs.
 * hand(), foot() and footLong() supply the limb as an outline plus anchor places, all in one small
 * model space with y towards the fingertips. drawSkin(), drawShadow() and drawDesign() each apply
 * the caller's Pose first, so the code beneath them works in model units. drawDesign() also clips
 * to the limb before it picks motifs, and the motif functions rely on that clip to trim whatever
 * they draw past the edge. They all ink through a Pen, which carries the context, colour and line
 * weight.
 */
#include "tools/artpack/assets/Henna.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>

#include "tools/artpack/kit/Curve.h"
#include "tools/artpack/kit/Paint.h"

namespace art {
namespace henna {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The order of the digits matters: arabicVine() and drawDesign() pick them by position, 0 for the
// thumb, 1 for the index and 2 for the middle finger. The foot puts its big toe at 0. Base and
// lean are read by inDigit(), and a positive lean tips the digit towards +x, the thumb side.
Limb makeHand() {
    Limb h;
    h.kind = LimbKind::Hand;
    h.digits = {
        {{36, -34}, 0.5, 74, 26},    // thumb
        {{31, 50}, 0.1, 94, 21},     // index
        {{10, 56}, 0.02, 104, 22},   // middle
        {{-12, 53}, -0.07, 96, 21},  // ring
        {{-32, 44}, -0.2, 76, 18},   // little
    };
    // The points climb the little-finger side, cross the knuckles and come down the thumb side.
    // capsule() and the thumb ball turn the same way, so overlapping parts add up under the
    // winding rule instead of cutting holes; keep that direction when editing points.
    h.body = {{-42, -520}, {-42, -170}, {-39, -100}, {-40, -55}, {-45, -10}, {-47, 30}, {-42, 50},  {-24, 60}, {0, 64},
              {22, 62},    {40, 55},    {48, 28},    {50, -8},   {45, -45},  {39, -80}, {42, -170}, {42, -520}};
    h.centre = {2, 2};
    h.centreR = 36;
    h.bandY = -72;
    h.bandHalfW = 44;
    // Where trail() stops. The forearm itself runs on to -520, so a design covers just its lower
    // stretch.
    h.upperY = -150;
    return h;
}

// The foot from its ankle down is drawn `length` times its full length: the
// mehndi level looks at standing feet from the front, the ornament level at
// a foot stretched out flat.
Limb makeFoot(double length) {
    // Only points above the ankle line are squeezed towards it, so the shin is the same for every
    // length. With length 0.55 the big toe's base at y 62 moves to -70 + 132 * 0.55 = 2.6, while a
    // point at -80 stays put.
    constexpr double ankle = -70;
    const auto down = [&](double y) { return y > ankle ? ankle + (y - ankle) * length : y; };
    Limb f;
    f.kind = LimbKind::Foot;
    const Digit toes[5] = {
        {{31, 62}, 0.08, 40, 27},   {{10, 70}, 0.02, 34, 18},  {{-6, 69}, -0.05, 30, 17},
        {{-21, 66}, -0.12, 26, 15}, {{-35, 60}, -0.2, 21, 13},
    };
    for (Digit d : toes) {
        d.base.y = down(d.base.y);
        // Toes shrink less than the foot does, since 0.35 of the factor doesn't depend on length.
        // At 0.55 the factor is 1.15 * 0.7075 = 0.81, so the 40-unit big toe becomes about 32.5;
        // at 1.0 it becomes 46.
        d.length *= 1.15 * (0.35 + 0.65 * length);
        f.digits.push_back(d);
    }
    const Pt body[] = {{-40, -520}, {-38, -260}, {-31, -125}, {-30, -98}, {-37, -80}, {-40, -50}, {-45, -10},
                       {-48, 30},   {-47, 58},   {-36, 66},   {0, 74},    {30, 70},   {48, 62},   {51, 30},
                       {47, -10},   {41, -50},   {40, -80},   {33, -100}, {33, -128}, {39, -260}, {41, -520}};
    for (Pt p : body) f.body.push_back({p.x, down(p.y)});
    f.centre = {2, down(4)};
    // The radius for the central motif follows the foot gently: 33.3 at length 0.55 and 36 at 1.0,
    // the latter the same as the hand's.
    f.centreR = 30 + 6 * length;
    f.bandY = -90;
    f.bandHalfW = 40;
    f.upperY = -232;  // below the skirt's hem
    return f;
}

// Appends to the current path and neither clears nor paints it, so that outline() can add the
// digits to the same path.
void palmPath(cairo_t* cr, const Limb& limb) {
    smoothCurve(cr, limb.body, true);
    if (limb.kind == LimbKind::Hand) {
        // the ball of the thumb
        cairo_save(cr);
        cairo_translate(cr, 38, -24);
        cairo_rotate(cr, -0.3);
        cairo_scale(cr, 14, 30);
        cairo_new_sub_path(cr);
        // A unit circle under the scaling above, so an ellipse 14 by 30. It runs backwards, from 2
        // pi to 0, to match the turning sense of the body points.
        cairo_arc_negative(cr, 0, 0, 1, 2 * kPi, 0);
        cairo_restore(cr);
    }
}

// The digit's own frame: u across (towards +x), v along towards the tip.
void inDigit(cairo_t* cr, const Digit& d, const std::function<void()>& draw) {
    // Cairo keeps the path outside the state that save and restore handle. A path built inside
    // draw() therefore survives the restore in its place, while a clip set inside is dropped.
    cairo_save(cr);
    cairo_translate(cr, d.base.x, d.base.y);
    // The minus sign sends the digit's v axis to (sin lean, cos lean) in model space. arabicVine()
    // uses the same formula to find a point along a digit without entering its frame.
    cairo_rotate(cr, -d.lean);
    draw();
    cairo_restore(cr);
}

// The shape starts 14 units below the base so that its root sinks into the palm and leaves no gap
// at the knuckle. It narrows to 0.9 of its width and ends exactly at d.length: for the index
// finger tipR is 9.45, the arc's centre is at 84.55 and its top at 94.
void capsule(cairo_t* cr, const Digit& d, double from = -14) {
    const double hw = d.width / 2, tipR = hw * 0.9;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -hw, from);
    cairo_line_to(cr, -tipR, d.length - tipR);
    cairo_arc_negative(cr, 0, d.length - tipR, tipR, kPi, 0);
    cairo_line_to(cr, hw, from);
    cairo_close_path(cr);
}

// Ink helpers in model units; k thickens lines for small pictures.
struct Pen {
    cairo_t* cr;
    Rgba ink;
    double k;

    // Cairo measures the width in the units in force at the moment of stroking, so this has to run
    // while the model transform is set. Stroking also consumes the path, so a shape wanted twice
    // must be built twice.
    void stroke(double w) const {
        setColor(cr, ink);
        cairo_set_line_width(cr, w * k);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    void fill() const {
        setColor(cr, ink);
        cairo_fill(cr);
    }
    void dot(double x, double y, double r) const {
        cairo_new_path(cr);
        // Dots grow more slowly than lines as k rises, which keeps rows of them from running
        // together: at k = 2 a line is twice as wide, but a dot's radius is only 1.4 times as
        // large.
        circle(cr, x, y, r * (0.6 + 0.4 * k));
        fill();
    }
    void ring(double x, double y, double r, double w) const {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        stroke(w);
    }
    void line(Pt a, Pt b, double w) const {
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        stroke(w);
    }
    void curve(const std::vector<Pt>& pts, double w) const {
        cairo_new_path(cr);
        smoothCurve(cr, pts, false);
        stroke(w);
    }
    void leafOutline(double x, double y, double len, double wid, double angle, double w, bool vein = true) const {
        cairo_new_path(cr);
        leafShape(cr, x, y, len, wid, angle);
        stroke(w);
        // The vein covers 0.7 of the length from the leaf's base and is thinner than the outline.
        // line() starts a new path, which is fine here because stroke() has already used up the
        // leaf.
        if (vein) line({x, y}, {x + std::cos(angle) * len * 0.7, y + std::sin(angle) * len * 0.7}, w * 0.7);
    }
    void leafSolid(double x, double y, double len, double wid, double angle) const {
        cairo_new_path(cr);
        leafShape(cr, x, y, len, wid, angle);
        fill();
    }
};

// ---- pieces of a design ----------------------------------------------------

void mandala(const Pen& p, Pt c, double r, int petals) {
    p.dot(c.x, c.y, r * 0.1);
    p.ring(c.x, c.y, r * 0.2, 1.1);
    for (int i = 0; i < petals; ++i) {
        // Petals are spaced evenly from +x, 30 degrees apart for 12 of them. The rings, petals and
        // scallops sit at fixed shares of r, so the whole motif scales with that one radius.
        const double a = i * 2 * kPi / petals;
        p.leafOutline(c.x + std::cos(a) * r * 0.24, c.y + std::sin(a) * r * 0.24, r * 0.44, r * 0.2, a, 1.0);
    }
    p.ring(c.x, c.y, r * 0.74, 1.4);
    cairo_new_path(p.cr);
    scallop(p.cr, c.x, c.y, r * 0.9, petals, 0.12);
    p.stroke(1.1);
    for (int i = 0; i < petals; ++i) {
        // The half step puts both dots between two petals. The outer ones lie at 1.02 r, a little
        // outside the given radius, which callers have to allow for.
        const double a = (i + 0.5) * 2 * kPi / petals;
        p.dot(c.x + std::cos(a) * r * 1.02, c.y + std::sin(a) * r * 1.02, 1.3);
        p.dot(c.x + std::cos(a) * r * 0.82, c.y + std::sin(a) * r * 0.82, 0.9);
    }
}

void lotus(const Pen& p, Pt c, double r) {
    const double baseY = c.y - r * 0.45;
    // The middle petal points to the fingertips and the others fan out in pairs. Entry i here
    // belongs to entry i of lens, so the two arrays must keep the same order and length. The
    // middle petal has length 1.25 r from a base 0.45 r below the centre, so it ends about 0.8 r
    // above it.
    const double angles[] = {kPi / 2, kPi / 2 - 0.55, kPi / 2 + 0.55, kPi / 2 - 1.1, kPi / 2 + 1.1};
    const double lens[] = {1.25, 1.0, 1.0, 0.75, 0.75};
    for (int i = 0; i < 5; ++i) {
        p.leafOutline(c.x, baseY, r * lens[i], r * 0.5 * lens[i], angles[i], 1.3, false);
        p.leafOutline(c.x, baseY, r * lens[i] * 0.7, r * 0.3 * lens[i], angles[i], 0.9, i == 0);
    }
    // the bowl under the petals and a row of beads
    cairo_new_path(p.cr);
    cairo_arc_negative(p.cr, c.x, baseY, r * 0.5, kPi, 0);
    p.stroke(1.4);
    for (int i = 0; i < 7; ++i) {
        const double a = kPi + i * kPi / 6;
        p.dot(c.x + std::cos(a) * r * 0.64, baseY - std::sin(a) * r * 0.64, 1.1);
    }
}

void paisleyMotif(const Pen& p, Pt c, double s, double angle) {
    cairo_new_path(p.cr);
    paisley(p.cr, c.x, c.y, s, angle);
    p.stroke(1.4);
    cairo_new_path(p.cr);
    paisley(p.cr, c.x, c.y, s * 0.72, angle);
    p.stroke(0.9);
    cairo_new_path(p.cr);
    paisley(p.cr, c.x + std::cos(angle) * s * 0.02, c.y + std::sin(angle) * s * 0.02, s * 0.38, angle);
    p.fill();
    // a fringe of dots round the body
    for (int i = 0; i < 9; ++i) {
        // The nine dots follow the given angle, from 0.2 pi to 1.32 pi past it, so the fringe
        // turns with the motif and covers a little more than half the way round.
        const double a = angle + kPi * 0.2 + i * kPi * 0.14;
        p.dot(c.x + std::cos(a) * s * 0.62, c.y + std::sin(a) * s * 0.62, 0.9);
    }
}

void sun(const Pen& p, Pt c, double r) {
    p.dot(c.x, c.y, r * 0.22);
    p.ring(c.x, c.y, r * 0.32, 1.2);
    const int rays = 16;
    for (int i = 0; i < rays; ++i) {
        // w is half a ray's angle at its foot. At 0.7 of the half spacing it leaves a gap between
        // neighbours: each ray takes about 0.27 of the 0.39 radians available.
        const double a = i * 2 * kPi / rays, w = kPi / rays * 0.7;
        const double r0 = r * 0.4, r1 = r * (i % 2 ? 0.72 : 0.98);
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, c.x + std::cos(a - w) * r0, c.y + std::sin(a - w) * r0);
        cairo_line_to(p.cr, c.x + std::cos(a) * r1, c.y + std::sin(a) * r1);
        cairo_line_to(p.cr, c.x + std::cos(a + w) * r0, c.y + std::sin(a + w) * r0);
        // Long outlined rays alternate with short solid ones, which needs an even number of rays.
        // The fill closes the triangle by itself; the stroke needs the explicit close to get its
        // third side.
        if (i % 2) {
            p.fill();
        } else {
            cairo_close_path(p.cr);
            p.stroke(1.0);
            p.dot(c.x + std::cos(a) * (r1 + 3), c.y + std::sin(a) * (r1 + 3), 1.0);
        }
    }
}

void diamonds(const Pen& p, Pt c, double r) {
    // Each call starts a new path. That is why the inner diamond of the hatching clip below is
    // written out by hand: a second square() would erase the outer one.
    const auto square = [&](double s) {
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, c.x, c.y - s);
        cairo_line_to(p.cr, c.x + s, c.y);
        cairo_line_to(p.cr, c.x, c.y + s);
        cairo_line_to(p.cr, c.x - s, c.y);
        cairo_close_path(p.cr);
    };
    square(r);
    p.stroke(1.5);
    square(r * 0.72);
    p.stroke(1.1);
    // hatching in the band between the two outer squares
    cairo_save(p.cr);
    square(r);
    cairo_new_sub_path(p.cr);
    cairo_move_to(p.cr, c.x, c.y - r * 0.72);
    cairo_line_to(p.cr, c.x + r * 0.72, c.y);
    cairo_line_to(p.cr, c.x, c.y + r * 0.72);
    cairo_line_to(p.cr, c.x - r * 0.72, c.y);
    cairo_close_path(p.cr);
    // With both diamonds in one path, even-odd keeps just the band between them, from 0.72 r to r.
    // The rule and the clip both end at the restore.
    cairo_set_fill_rule(p.cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(p.cr);
    // Each line keeps x - y constant at o, and the diamond spans -r to r in that measure. Lines up
    // to i = 7 (0.91 r) therefore cross it; the outer ones fall outside the clip.
    for (int i = -12; i <= 12; ++i) {
        const double o = i * r * 0.13;
        p.line({c.x + o - r, c.y - r}, {c.x + o + r, c.y + r}, 0.7);
    }
    cairo_restore(p.cr);
    square(r * 0.42);
    p.stroke(1.1);
    p.dot(c.x, c.y, r * 0.12);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        const Pt tip{c.x + std::cos(a) * r * 1.0, c.y + std::sin(a) * r * 1.0};
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, tip.x + std::cos(a) * r * 0.28, tip.y + std::sin(a) * r * 0.28);
        cairo_line_to(p.cr, tip.x + std::cos(a + 1.2) * r * 0.12, tip.y + std::sin(a + 1.2) * r * 0.12);
        cairo_line_to(p.cr, tip.x + std::cos(a - 1.2) * r * 0.12, tip.y + std::sin(a - 1.2) * r * 0.12);
        cairo_close_path(p.cr);
        p.fill();
    }
}

void flower(const Pen& p, Pt c, double r, int petals, double rot) {
    for (int i = 0; i < petals; ++i) {
        const double a = rot + i * 2 * kPi / petals;
        cairo_new_path(p.cr);
        cairo_save(p.cr);
        cairo_translate(p.cr, c.x + std::cos(a) * r * 0.55, c.y + std::sin(a) * r * 0.55);
        cairo_rotate(p.cr, a);
        cairo_scale(p.cr, r * 0.45, r * 0.28);
        cairo_arc(p.cr, 0, 0, 1, 0, 2 * kPi);
        // The restore comes before the stroke so that the scaling shapes the petal but not the
        // line, which would otherwise be thick on one side and thin on the other. A petal is
        // centred at 0.55 r with a half length of 0.45 r, so its end lies at r.
        cairo_restore(p.cr);
        p.stroke(1.1);
    }
    p.dot(c.x, c.y, r * 0.2);
    p.ring(c.x, c.y, r * 0.3, 0.8);
}

void jaal(const Pen& p, Pt c, double halfW, double y0, double y1, double cell) {
    // Both families of lines run at 45 degrees. They start far outside the limb because they drift
    // sideways by the full height y1 - y0 on the way up; the caller's clip removes the surplus.
    for (double o = -3 * halfW; o <= 3 * halfW; o += cell) {
        p.line({c.x + o, y0}, {c.x + o + (y1 - y0), y1}, 0.9);
        p.line({c.x + o, y0}, {c.x + o - (y1 - y0), y1}, 0.9);
    }
    // dots where the lines cross and a tiny flower in every other cell
    int n = 0;
    for (double y = y0; y <= y1; y += cell / 2) {
        for (double x = c.x - 2 * halfW; x <= c.x + 2 * halfW; x += cell) {
            // n counts rows here, so every second row of dots is shifted by half a cell.
            const double sx = x + ((n % 2) ? cell / 2 : 0);
            p.dot(sx, y, 1.3);
        }
        ++n;
    }
    n = 0;
    for (double y = y0 + cell / 4; y <= y1; y += cell) {
        for (double x = c.x - 2 * halfW + cell / 2; x <= c.x + 2 * halfW; x += cell) {
            // Now n counts cells and runs on across row ends. An odd number of cells per row gives
            // a chequerboard: the hand has 11 (halfW 50.4, cell 18). An even number would line the
            // flowers up in columns.
            if ((n++ % 2) == 0) flower(p, {x, y + cell / 4}, cell * 0.22, 4, 0.78);
        }
    }
}

void scales(const Pen& p, double x0, double x1, double y0, double y1, double s) {
    int row = 0;
    // Rows are 0.55 s apart and the arcs 0.5 s high, so a row ends just short of the next one:
    // with s = 9, 4.5 against 4.95. Odd rows shift by half a scale.
    for (double y = y0; y <= y1; y += s * 0.55, ++row) {
        for (double x = x0 + (row % 2 ? s / 2 : 0); x <= x1; x += s) {
            cairo_new_path(p.cr);
            cairo_arc(p.cr, x, y, s / 2, 0, kPi);
            p.stroke(0.8);
        }
    }
}

// Bands across the wrist or ankle at y.
enum class Band { Scallops, Lattice, Triple, Wave, Beads, None };

void band(const Pen& p, const Limb& limb, double y, Band kind) {
    // The band runs 8 units past the limb on both sides and its last repeat may go further, so it
    // always reaches the edge. The clip set by drawDesign() gives it its true ends.
    const double x0 = -limb.bandHalfW - 8, x1 = limb.bandHalfW + 8;
    const double gap = limb.kind == LimbKind::Hand ? 7 : 8;
    switch (kind) {
        case Band::Scallops:
            p.line({x0, y}, {x1, y}, 1.5);
            p.line({x0, y - gap}, {x1, y - gap}, 1.0);
            for (double x = x0; x < x1; x += gap) {
                cairo_new_path(p.cr);
                cairo_arc(p.cr, x + gap / 2, y, gap / 2, 0, kPi);
                p.stroke(1.0);
                p.dot(x + gap / 2, y + gap, 0.9);
                p.dot(x + gap / 2, y - gap / 2, 0.8);
            }
            break;
        case Band::Lattice:
            p.line({x0, y - gap}, {x1, y - gap}, 1.4);
            p.line({x0, y + gap}, {x1, y + gap}, 1.4);
            for (double x = x0; x < x1; x += gap * 2) {
                p.line({x, y - gap}, {x + gap, y + gap}, 0.9);
                p.line({x + gap, y + gap}, {x + 2 * gap, y - gap}, 0.9);
                p.dot(x + gap, y - gap * 0.35, 0.9);
            }
            break;
        case Band::Triple:
            for (int i = -1; i <= 1; ++i) p.line({x0, y + i * gap * 0.7}, {x1, y + i * gap * 0.7}, i ? 0.9 : 2.0);
            for (double x = x0; x < x1; x += gap * 1.4) p.dot(x, y + gap * 1.5, 0.9);
            break;
        case Band::Wave: {
            std::vector<Pt> wave;
            // One full wave takes two gaps, and the points are 2 units apart, close enough to look
            // smooth as a polyline.
            for (double x = x0; x <= x1; x += 2) wave.push_back({x, y + std::sin(x / gap * kPi) * gap * 0.6});
            cairo_new_path(p.cr);
            polyline(p.cr, wave);
            p.stroke(1.3);
            for (double x = x0 + gap / 2; x < x1; x += gap * 2) {
                // The wave swings 0.6 of a gap from y and the dots sit 0.9 of a gap away, so their
                // centres clear it wherever they fall along it.
                p.dot(x, y - gap * 0.9, 1.0);
                p.dot(x + gap, y + gap * 0.9, 1.0);
            }
            break;
        }
        case Band::Beads:
            p.line({x0, y}, {x1, y}, 0.9);
            for (double x = x0; x < x1; x += gap * 0.9) p.dot(x, y, 1.5);
            p.line({x0, y + gap}, {x1, y + gap}, 0.9);
            break;
        case Band::None:
            break;
    }
}

// What each digit carries.
enum class Tip { Cap, Crescent, Dot, Hatch, None };
enum class Stem { Bands, Vine, Chevrons, Dots, Spine, None };

// Works in the digit's own frame, clipped to its capsule, so tips and stems can be drawn as plain
// lines wider than the digit and still end at its contour. The tip is inked first, then the stem
// fills the stretch from start to top.
void digit(const Pen& p, const Digit& d, Tip tip, Stem stem, bool thumb) {
    inDigit(p.cr, d, [&] {
        cairo_save(p.cr);
        cairo_new_path(p.cr);
        capsule(p.cr, d);
        cairo_clip(p.cr);
        const double L = d.length, w = d.width;
        // The thumb's stem begins further out because more of its root lies over the hand.
        const double start = thumb ? L * 0.3 : L * 0.12;
        switch (tip) {
            case Tip::Cap:
                cairo_new_path(p.cr);
                // The block is far too wide and too tall on purpose: the clip gives the cap the
                // round shape of the fingertip.
                cairo_rectangle(p.cr, -w, L * 0.8, 2 * w, L);
                p.fill();
                p.line({-w, L * 0.74}, {w, L * 0.74}, 0.9);
                break;
            case Tip::Crescent:
                cairo_new_path(p.cr);
                cairo_arc_negative(p.cr, 0, L - w * 0.45, w * 0.42, kPi * 0.95, kPi * 0.05);
                p.stroke(2.0);
                p.dot(0, L - w * 0.55, 1.1);
                break;
            case Tip::Dot:
                p.dot(0, L - w * 0.5, w * 0.2);
                p.ring(0, L - w * 0.5, w * 0.33, 0.8);
                break;
            case Tip::Hatch:
                for (double v = L * 0.78; v < L; v += 2.6) p.line({-w, v}, {w, v}, 0.8);
                break;
            case Tip::None:
                break;
        }
        // Leaves room for the tip's pattern; without one the stem runs to 4 units from the end. A
        // capped index finger of length 94 has its stem between 11.3 and 65.8.
        const double top = tip == Tip::None ? L - 4 : L * 0.7;
        switch (stem) {
            case Stem::Bands:
                for (double f : {0.3, 0.55}) {
                    const double v = start + (top - start) * f;
                    p.line({-w, v}, {w, v}, 1.1);
                    p.line({-w, v + 3.2}, {w, v + 3.2}, 0.8);
                    for (double u = -w / 2 + 3; u < w / 2; u += 4) p.dot(u, v + 6, 0.6);
                }
                break;
            case Stem::Vine: {
                std::vector<Pt> vine;
                for (double v = start; v <= top; v += 3) vine.push_back({std::sin(v * 0.25) * w * 0.12, v});
                cairo_new_path(p.cr);
                polyline(p.cr, vine);
                p.stroke(0.9);
                int i = 0;
                for (double v = start + 4; v < top - 2; v += 7, ++i) {
                    const double side = i % 2 ? 1 : -1;
                    // Leaves grow from the centre line, 1 radian off the direction of the tip, and
                    // side flips with each one so they alternate left and right.
                    p.leafSolid(0, v, w * 0.36, w * 0.16, kPi / 2 - side * 1.0);
                }
                break;
            }
            case Stem::Chevrons:
                for (double v = start; v < top - 3; v += 6) {
                    cairo_new_path(p.cr);
                    cairo_move_to(p.cr, -w / 2, v);
                    cairo_line_to(p.cr, 0, v + 4);
                    cairo_line_to(p.cr, w / 2, v);
                    p.stroke(1.0);
                }
                break;
            case Stem::Dots:
                for (double v = start; v < top; v += 5) {
                    p.dot(-w * 0.22, v, 0.8);
                    p.dot(w * 0.22, v + 2.5, 0.8);
                }
                p.line({0, start}, {0, top}, 0.8);
                break;
            case Stem::Spine:
                p.line({0, start}, {0, top}, 1.2);
                for (double v = start + 3; v < top; v += 6) {
                    p.leafOutline(0, v, w * 0.3, w * 0.16, kPi / 2 + 0.9, 0.7, false);
                    p.leafOutline(0, v, w * 0.3, w * 0.16, kPi / 2 - 0.9, 0.7, false);
                }
                break;
            case Stem::None:
                break;
        }
        cairo_restore(p.cr);
    });
}

// Gives all digits the same tip and stem. Only digit 0 of a hand counts as a thumb; the big toe is
// treated like the other toes.
void digits(const Pen& p, const Limb& limb, Tip tip, Stem stem) {
    for (size_t i = 0; i < limb.digits.size(); ++i)
        digit(p, limb.digits[i], tip, stem, limb.kind == LimbKind::Hand && i == 0);
}

// A trail of shrinking motifs climbing the forearm or shin from the band.
void trail(const Pen& p, const Limb& limb, double from, int kind) {
    double y = from, s = limb.kind == LimbKind::Hand ? 13 : 17;
    const double end = limb.upperY;
    // The steps shrink by 0.88 each time, so the trail can travel at most 2.3 * s / 0.12 in total:
    // about 249 units on a hand and 326 on a foot. upperY must lie nearer than that to the start,
    // or the loop would never end. From -76 to -150 on the hand it draws three motifs.
    while (y - s > end) {
        if (kind == 0) {
            p.leafOutline(0, y, s * 1.6, s * 0.8, -kPi / 2, 1.0);
            p.dot(0, y - s * 1.9, 1.2);
        } else if (kind == 1) {
            flower(p, {0, y - s}, s * 0.8, 6, 0);
        } else {
            p.ring(0, y - s, s * 0.6, 1.1);
            p.dot(0, y - s, s * 0.22);
            p.leafOutline(s * 0.6, y - s, s * 0.9, s * 0.4, -0.3, 0.8, false);
            p.leafOutline(-s * 0.6, y - s, s * 0.9, s * 0.4, kPi + 0.3, 0.8, false);
        }
        y -= s * 2.3;
        s *= 0.88;
    }
}

void arabicVine(const Pen& p, const Limb& limb) {
    // from the outer edge of the wrist across the back to the index finger or big toe
    const Digit& lead = limb.digits[limb.kind == LimbKind::Hand ? 1 : 0];
    const Pt tip{lead.base.x + std::sin(lead.lean) * lead.length * 0.8,
                 lead.base.y + std::cos(lead.lean) * lead.length * 0.8};
    // Starts just above the band on the little-finger side. The curve then passes through the
    // limb's centre and the base of the lead digit, so it follows any change made to those
    // anchors.
    const Pt a{-34, limb.bandY + 6};
    const std::vector<Pt> path = {a,
                                  {-20, limb.centre.y - 28},
                                  {6, limb.centre.y},
                                  {lead.base.x - 2, lead.base.y - 6},
                                  {lead.base.x + std::sin(lead.lean) * 30, lead.base.y + 30},
                                  tip};
    p.curve(path, 2.0);
    const std::vector<Pt> dense = sampleSmooth(path, false);
    const std::vector<Station> st = stationsAlong(dense, 11);
    // The first and last stations stay bare, at the ends of the stem. Writing i + 1 < size rather
    // than i < size - 1 also holds for an empty list, where the unsigned subtraction would wrap
    // round.
    for (size_t i = 1; i + 1 < st.size(); ++i) {
        const double side = i % 2 ? 1 : -1, a2 = st[i].angle + side * 0.9;
        // Every third leaf is solid. Because 3 is odd, the solid leaves still change sides:
        // station 3 is on one side, station 6 on the other. The dot at 16 lies beyond the leaf
        // lengths of 12 and 13.
        if (i % 3 == 0)
            p.leafSolid(st[i].at.x, st[i].at.y, 13, 6, a2);
        else
            p.leafOutline(st[i].at.x, st[i].at.y, 12, 6, a2, 0.9);
        p.dot(st[i].at.x + std::cos(a2) * 16, st[i].at.y + std::sin(a2) * 16, 0.9);
    }
    paisleyMotif(p, {limb.centre.x - 14, limb.centre.y - 14}, 24, 2.4);
    flower(p, {limb.centre.x + 18, limb.centre.y + 18}, 9, 6, 0.3);
}

}  // namespace

// Built on the first call and kept for the rest of the program, so references to it and to its
// digits stay valid. The same holds for both feet.
const Limb& hand() {
    static const Limb h = makeHand();
    return h;
}

const Limb& foot() {
    static const Limb f = makeFoot(0.55);
    return f;
}

// With length 1.0 the squeeze in makeFoot() changes no position; only the toes are lengthened, by
// 1.15.
const Limb& footLong() {
    static const Limb f = makeFoot(1.0);
    return f;
}

// ax and ay are where one model unit along x and y lands in the caller's drawing, and origin is
// where (0, 0) lands. The transform is added to the one in force, so callers wrap it in save and
// restore. A pose whose ay points up the page turns the model's y-up into cairo's y-down.
void Pose::apply(cairo_t* cr) const {
    cairo_matrix_t m;
    cairo_matrix_init(&m, ax.x, ax.y, ay.x, ay.y, origin.x, origin.y);
    cairo_transform(cr, &m);
}

// Appends the palm and every digit as overlapping closed shapes. Their union is the limb, so fill
// or clip it with the winding rule; even-odd would punch holes where the digits meet the palm.
void outline(cairo_t* cr, const Limb& limb) {
    palmPath(cr, limb);
    for (const Digit& d : limb.digits) inDigit(cr, d, [&] { capsule(cr, d); });
}

// px is the scale of the pose. Widths are divided by it so that lines keep their thickness in the
// drawing whatever the limb's size: at 2.6 a contour of 2.6 / px is 1 model unit, drawn 2.6 wide.
// A caller may pass more than the true scale to get finer lines, as the small ring icon does.
void drawSkin(cairo_t* cr, const Limb& limb, const Pose& pose, double px, bool evenForearm) {
    cairo_save(cr);
    pose.apply(cr);
    cairo_new_path(cr);
    outline(cr, limb);
    litFillMerged(cr, kSkin, 3.2 / px);
    if (evenForearm) {
        // light down the middle, shade at both sides, fading into the lit hand below
        cairo_save(cr);
        cairo_new_path(cr);
        outline(cr, limb);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_clip(cr);
        // The gradient is painted into a group so that it can become the source for a second
        // gradient used as mask: one varies across the arm, the other along it.
        cairo_push_group(cr);
        cairo_pattern_t* across = cairo_pattern_create_linear(-44, 0, 44, 0);
        for (const auto& [at, k] : {std::pair{0.0, -0.14}, {0.5, 0.14}, {1.0, -0.14}}) {
            const Rgba c = shade(kSkin, k);
            cairo_pattern_add_color_stop_rgb(across, at, c.r, c.g, c.b);
        }
        cairo_set_source(cr, across);
        cairo_paint(cr);
        cairo_pattern_destroy(across);
        cairo_pop_group_to_source(cr);
        // Opaque up to y -150, gone from -100 on and half strength at -125. Gradients hold their
        // end values beyond their ends, so the whole upper arm gets the even shading and the hand
        // none.
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, -150, 0, -100);
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
        cairo_mask(cr, fade);
        cairo_pattern_destroy(fade);
        cairo_restore(cr);
    }
    const Rgba ink = inkOf(kSkin), crease = withAlpha(hex(0x9C5E3A), 0.55);
    const bool isHand = limb.kind == LimbKind::Hand;
    for (size_t i = 0; i < limb.digits.size(); ++i) {
        const Digit& d = limb.digits[i];
        const bool thumb = isHand && i == 0;
        inDigit(cr, d, [&] {
            // the digit's own contour from the knuckle up, so neighbours stay apart
            cairo_save(cr);
            // The capsule's root lies inside the palm and its outline would show there as a seam.
            // This window lets the contour begin 10 units up a finger, 6 up a toe and 0.35 of the
            // way up the thumb, where the digit stands clear.
            cairo_rectangle(cr, -d.width * 2, thumb ? d.length * 0.35 : (isHand ? 10 : 6), d.width * 4, d.length * 2);
            cairo_clip(cr);
            cairo_new_path(cr);
            capsule(cr, d);
            strokeWith(cr, ink, 2.6 / px);
            cairo_restore(cr);
            // nail and joint creases (the back of the hand, the top of the foot)
            const double nw = d.width * (isHand ? 0.31 : 0.34), nl = d.width * (isHand ? 0.44 : 0.36);
            // Placed so that the nail's far edge stays 2.2 units short of the fingertip, whatever
            // the digit's width.
            ellipse(cr, 0, d.length - nl - 2.2, nw, nl);
            setColor(cr, hex(0xF3C9B4));
            cairo_fill_preserve(cr);
            strokeWith(cr, withAlpha(ink, 0.7), 1.6 / px);
            const int creases = isHand ? (thumb ? 1 : 2) : 1;
            for (int c = 0; c < creases; ++c) {
                // A single crease goes in the middle; a finger's two lie at 0.36 and 0.66 of its
                // length.
                const double v = d.length * (creases == 1 ? 0.5 : 0.36 + 0.3 * c);
                cairo_new_path(cr);
                cairo_move_to(cr, -d.width * 0.28, v);
                cairo_curve_to(cr, -d.width * 0.1, v + 2, d.width * 0.1, v + 2, d.width * 0.28, v);
                strokeWith(cr, crease, 1.4 / px);
            }
        });
    }
    if (isHand) {
        // knuckle bumps and the tendons fanning out on the back of the hand
        for (size_t i = 1; i < limb.digits.size(); ++i) {
            const Digit& d = limb.digits[i];
            cairo_new_path(cr);
            cairo_arc(cr, d.base.x, d.base.y + 2, d.width * 0.3, kPi * 1.15, kPi * 1.85);
            strokeWith(cr, withAlpha(hex(0x9C5E3A), 0.35), 1.4 / px);
            cairo_new_path(cr);
            // Starting at 0.3 of each knuckle's x draws the lines together near the wrist. For the
            // index finger the line runs from (9.3, -50) to (28.5, 38).
            cairo_move_to(cr, d.base.x * 0.3, -50);
            cairo_line_to(cr, d.base.x * 0.92, d.base.y - 12);
            strokeWith(cr, withAlpha(hex(0xF0C39E), 0.22), 3.0 / px);
        }
    } else {
        // ankle bones and the tendon over the foot
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            // The two arcs mirror each other and bulge outwards. Their y of -82 is below the ankle
            // line that makeFoot() leaves alone, so this literal suits both feet.
            cairo_arc(cr, side * 24, -82, 7, side < 0 ? kPi * 0.6 : kPi * 1.6, side < 0 ? kPi * 1.4 : kPi * 2.4);
            strokeWith(cr, withAlpha(hex(0x9C5E3A), 0.45), 1.6 / px);
        }
        cairo_new_path(cr);
        const Pt toe = limb.digits[0].base;
        cairo_move_to(cr, 6, -80);
        cairo_curve_to(cr, 10, -60, toe.x * 0.6, toe.y - 30, toe.x - 3, toe.y - 8);
        strokeWith(cr, withAlpha(hex(0xF0C39E), 0.25), 4.0 / px);
        gloss(cr, -12, -250, 14, 120, 0.18);
    }
    cairo_restore(cr);
}

// The offset is applied before the pose, so it is in the caller's units and direction and doesn't
// turn with the limb. One fill of the whole outline keeps the translucent tone even where digits
// overlap the palm.
void drawShadow(cairo_t* cr, const Limb& limb, const Pose& pose, Pt offset) {
    cairo_save(cr);
    cairo_translate(cr, offset.x, offset.y);
    pose.apply(cr);
    cairo_new_path(cr);
    outline(cr, limb);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, hex(0x6A2030, 0.18));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Each entry of shifts cuts the ink back further: it stays only where the limb and all its shifted
// copies overlap. A shift of (3, 0) keeps a strip 3 units wide free along the left-hand edges.
// Shifts are in the caller's units, and an empty list leaves the plain outline.
void drawDesign(cairo_t* cr, const Limb& limb, const Pose& pose, int design, Rgba ink, double weight,
                const std::vector<Pt>& shifts) {
    cairo_save(cr);
    std::vector<Pt> all = {{0, 0}};
    all.insert(all.end(), shifts.begin(), shifts.end());
    for (const Pt& s : all) {
        cairo_save(cr);
        cairo_translate(cr, s.x, s.y);
        pose.apply(cr);
        cairo_new_path(cr);
        outline(cr, limb);
        // The order counts here. The path outlives the restore, but a clip set before it would be
        // undone; restoring also keeps one shift from adding to the next. Each cairo_clip then
        // narrows the region left by the one before.
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_clip(cr);
    }
    pose.apply(cr);
    const Pen p{cr, ink, weight};
    const Pt c = limb.centre;
    const double r = limb.centreR;
    const bool isHand = limb.kind == LimbKind::Hand;
    switch (design) {
        case 1:  // a round mandala, solid tips, a scalloped band
            mandala(p, c, r, 12);
            digits(p, limb, Tip::Cap, Stem::Dots);
            band(p, limb, limb.bandY, Band::Scallops);
            break;
        case 2:  // a flowing Arabic vine, the other tips capped
            arabicVine(p, limb);
            // The vine already runs up the lead digit, so that one gets no cap. The index skipped
            // here must match the lead chosen in arabicVine().
            for (size_t i = 0; i < limb.digits.size(); ++i)
                if (i != (isHand ? 1u : 0u)) digit(p, limb.digits[i], Tip::Cap, Stem::None, isHand && i == 0);
            trail(p, limb, limb.bandY - 4, 0);
            break;
        case 3:  // a lotus with chevron fingers and a lattice cuff
            lotus(p, {c.x, c.y + 4}, r * 0.95);
            digits(p, limb, Tip::Dot, Stem::Chevrons);
            band(p, limb, limb.bandY, Band::Lattice);
            band(p, limb, limb.bandY - 16, Band::Beads);
            break;
        case 4:  // a net over the whole back
            jaal(p, c, r * 1.4, limb.bandY + 8, limb.digits[2].base.y - 4, isHand ? 18 : 17);
            digits(p, limb, Tip::Dot, Stem::Spine);
            band(p, limb, limb.bandY, Band::Triple);
            break;
        case 5:  // two paisleys facing each other
            // The two angles differ by pi, so the second paisley is turned half round against the
            // first. It is also smaller and set 4 units lower.
            paisleyMotif(p, {c.x - r * 0.42, c.y}, r * 0.95, kPi / 2 + 0.25);
            paisleyMotif(p, {c.x + r * 0.42, c.y - 4}, r * 0.85, -kPi / 2 + 0.25);
            digits(p, limb, Tip::Crescent, Stem::Vine);
            band(p, limb, limb.bandY, Band::Wave);
            break;
        case 6: {  // three blossoms climbing on a vine
            // a, b and d are both points of the vine and centres of the blossoms, so the flowers
            // sit on the stem. On the hand they fall at about (-18, -23), (6, 4) and (24, 31).
            const Pt a{c.x - r * 0.55, c.y - r * 0.7}, b{c.x + r * 0.1, c.y + r * 0.05},
                d{c.x + r * 0.6, c.y + r * 0.8};
            p.curve({{-36, limb.bandY}, a, b, d, {c.x + r * 0.9, c.y + r * 1.35}}, 1.1);
            flower(p, a, r * 0.45, 8, 0.2);
            flower(p, b, r * 0.55, 8, 0.0);
            flower(p, d, r * 0.38, 8, 0.4);
            for (int i = 0; i < 6; ++i) p.dot(c.x - r * 0.9 + i * 6, c.y + r * 0.4 + i * 4, 1.0);
            digits(p, limb, Tip::Dot, Stem::Bands);
            trail(p, limb, limb.bandY + 6, 1);
            break;
        }
        case 7:  // geometry: nested diamonds, hatched tips, a zigzag cuff
            diamonds(p, c, r * 0.95);
            digits(p, limb, Tip::Hatch, Stem::Chevrons);
            band(p, limb, limb.bandY, Band::Lattice);
            break;
        case 8: {  // one strip from the wrist up the longest digit
            const Digit& lead = limb.digits[isHand ? 2 : 0];
            // The strip slants in a straight line from the middle of the band to the base of the
            // lead digit. On the hand x is 0.5 at y -66 and 9.6 at y 51, where the base is at 10.
            for (double y = limb.bandY + 6; y < lead.base.y; y += 13) {
                p.ring(lead.base.x * (y - limb.bandY) / (lead.base.y - limb.bandY), y, 4.2, 1.1);
                p.dot(lead.base.x * (y - limb.bandY) / (lead.base.y - limb.bandY), y, 1.4);
                p.leafOutline(lead.base.x * (y - limb.bandY) / (lead.base.y - limb.bandY) + 5, y + 6, 9, 4, 0.5, 0.8,
                              false);
                p.leafOutline(lead.base.x * (y - limb.bandY) / (lead.base.y - limb.bandY) - 5, y + 6, 9, 4, kPi - 0.5,
                              0.8, false);
            }
            digit(p, lead, Tip::Cap, Stem::Spine, false);
            // Digits are told apart by address, which works because lead refers into the same
            // vector. Looping over copies would make the lead digit match none of them and be
            // inked twice.
            for (const Digit& d : limb.digits)
                if (&d != &lead) digit(p, d, Tip::Dot, Stem::None, false);
            band(p, limb, limb.bandY, Band::Beads);
            flower(p, {0, limb.bandY}, 8, 6, 0);
            break;
        }
        case 9:  // the full bridal cover: mandala over scales, every joint banded
            cairo_save(cr);
            cairo_new_path(cr);
            // Even-odd over the rectangle and the circle leaves a round window free of scales. The
            // mandala drawn after the restore has its outermost dots at 1.02 * 0.78 = 0.80 of
            // centreR, inside the window's 0.85.
            cairo_rectangle(cr, -80, limb.bandY - 10, 160, 200);
            circle(cr, c.x, c.y, r * 0.85);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr);
            scales(p, -60, 60, limb.bandY + 4, limb.digits[2].base.y, 9);
            cairo_restore(cr);
            mandala(p, c, r * 0.78, 10);
            digits(p, limb, Tip::Cap, Stem::Bands);
            band(p, limb, limb.bandY, Band::Scallops);
            band(p, limb, limb.bandY - 12, Band::Triple);
            trail(p, limb, limb.bandY - 22, 2);
            break;
        // Any number outside 1 to 9 ends up here, so a design out of range gives the sun and not
        // an empty limb.
        default:  // 10: a sun with crescent tips and stars
            sun(p, c, r);
            digits(p, limb, Tip::Crescent, Stem::Dots);
            band(p, limb, limb.bandY, Band::Wave);
            for (int i = 0; i < 4; ++i) {
                cairo_new_path(cr);
                star(cr, -30 + i * 20, limb.bandY - 14 - (i % 2) * 6, 5, 4.5, 1.8);
                p.fill();
            }
            break;
    }
    cairo_restore(cr);
}

// The format may take one or two ints; printf ignores a surplus argument, so names with a single
// number use the same function. The result is cut at 63 characters. "HM_RedMehndi_%d.png" with 10
// gives "HM_RedMehndi_10.png".
std::string numbered(const char* format, int a, int b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

}  // namespace henna
}  // namespace art
