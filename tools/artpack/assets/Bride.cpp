// The close-up bride: face, eyes, lips, blush, ten hair styles and her
// jewellery, each a routine drawing in design space, and the sprites of the
// close-up build cut from them.
#include "tools/artpack/assets/Bride.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/kit/Curve.h"
#include "tools/artpack/kit/Design.h"
#include "tools/artpack/kit/Motifs.h"
#include "tools/artpack/kit/Paint.h"
#include "tools/artpack/kit/Widgets.h"

namespace art {
namespace bride {

constexpr double kPi = 3.14159265358979323846;

// Design points have y growing upwards while Cairo's y grows downwards. Point lists stay y-up
// until they are handed to a path and pass through here once; a list converted twice would land in
// the wrong place.
std::vector<Pt> up(const std::vector<Pt>& pts) {
    std::vector<Pt> out;
    out.reserve(pts.size());
    for (const Pt& p : pts) out.push_back({p.x, Y(p.y)});
    return out;
}

// The order is reversed along with x, so a half outline that runs top to bottom comes back bottom
// to top and can be appended to close the loop. With cx 383 a point at x 226 lands at 540.
std::vector<Pt> mirrored(const std::vector<Pt>& pts, double cx) {
    std::vector<Pt> out(pts.rbegin(), pts.rend());
    for (Pt& p : out) p.x = 2 * cx - p.x;
    return out;
}

// Both numbers go to snprintf whatever the format asks for, and a format with a single %d ignores
// the second. The result is cut at 63 characters, so formats must stay short.
std::string numbered(const char* format, int a, int b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

namespace {

// A left half outline (top to bottom, both ends on the middle line) closed
// with its mirror, as one smooth path in image space.
void symmetricShape(cairo_t* cr, const std::vector<Pt>& leftUp, double cx = kMidX) {
    std::vector<Pt> all = leftUp;
    const std::vector<Pt> right = mirrored(leftUp, cx);
    // The mirrored half begins with the left half's last point and ends with its first, both on
    // the middle line, so these two are dropped to avoid doubled points in the curve. The face's
    // 11 points give an outline of 20. A half needs at least two points.
    all.insert(all.end(), right.begin() + 1, right.end() - 1);
    cairo_new_path(cr);
    smoothCurve(cr, up(all), true);
}

void smoothUp(cairo_t* cr, const std::vector<Pt>& ptsUp, bool closed) {
    cairo_new_path(cr);
    smoothCurve(cr, up(ptsUp), closed);
}

// The y-up forms of Cairo's path calls. Heights given to them must not have gone through Y
// already; code that mixes both kinds in one shape has to keep the two apart.
void moveUp(cairo_t* cr, double x, double y) { cairo_move_to(cr, x, Y(y)); }
void lineUp(cairo_t* cr, double x, double y) { cairo_line_to(cr, x, Y(y)); }
void curveUp(cairo_t* cr, double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_curve_to(cr, x1, Y(y1), x2, Y(y2), x3, Y(y3));
}

// Runs `draw` once as drawn and once mirrored about the face's middle line.
void bothSides(cairo_t* cr, const std::function<void(int side)>& draw) {
    // Both passes get the coordinates of the left half; the transform turns x into 2 * kMidX - x
    // for the second. The side number is there for callers that want the halves to differ, such as
    // by the phase of a wave, and must not be used to mirror x again.
    draw(-1);
    cairo_save(cr);
    cairo_translate(cr, 2 * kMidX, 0);
    cairo_scale(cr, -1, 1);
    draw(1);
    cairo_restore(cr);
}

// ---- face ------------------------------------------------------------------

const std::vector<Pt> kFaceLeft = {{383, 914}, {316, 906}, {262, 874}, {233, 814}, {226, 742}, {229, 680},
                                   {238, 622}, {257, 566}, {290, 512}, {332, 468}, {383, 452}};

void facePath(cairo_t* cr) { symmetricShape(cr, kFaceLeft); }

// The almond of an eye, for side -1 (left) or 1 (right); grow widens it.
void eyePath(cairo_t* cr, int side, double grow = 0) {
    // The factor s turns the offsets round, so one set of numbers serves both eyes: the inner
    // corner is 47 from the eye's centre and the outer 51, which for the left eye puts the outer
    // corner at kEyeLX - 51.
    const double ex = side < 0 ? kEyeLX : kEyeRX, ey = kEyeY, s = side;
    const double g = grow;
    cairo_new_path(cr);
    moveUp(cr, ex - s * (47 + g), ey - 2);
    curveUp(cr, ex - s * 30, ey + 29 + g, ex + s * 26, ey + 33 + g, ex + s * (51 + g), ey + 6);
    curveUp(cr, ex + s * 28, ey - 19 - g, ex - s * 24, ey - 23 - g, ex - s * (47 + g), ey - 2);
    cairo_close_path(cr);
}

// The upper lid from the inner to the outer corner, as points (y up).
std::vector<Pt> upperLid(int side, int n = 16) {
    const double ex = side < 0 ? kEyeLX : kEyeRX, ey = kEyeY, s = side;
    // These are the control points of eyePath's upper edge with grow 0. The two have to change
    // together, or the liner and the lashes leave the edge of the opening.
    const Pt p0{ex - s * 47, ey - 2}, p1{ex - s * 30, ey + 29}, p2{ex + s * 26, ey + 33}, p3{ex + s * 51, ey + 6};
    std::vector<Pt> pts;
    for (int i = 0; i <= n; ++i) {
        // The cubic curve worked out at even steps of t, which are not even steps of length. n
        // steps give n + 1 points, with both corners among them.
        const double t = static_cast<double>(i) / n, u = 1 - t;
        pts.push_back({u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                       u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y});
    }
    return pts;
}

// Called by drawFace and by drawBust, so a change here reaches both sprites alike, as their
// overlap needs.
void neck(cairo_t* cr) {
    // flat down to the face sprite's cut, then fading into the chest below it,
    // so the face, the bust and the full-length body join without a seam
    const Rgba c = shade(kSkin, -0.06);
    cairo_rectangle(cr, kMidX - kNeckHalf, Y(560), 2 * kNeckHalf, 560 - kFaceCropBottom);
    setColor(cr, c);
    cairo_fill(cr);
    cairo_rectangle(cr, kMidX - kNeckHalf, Y(kFaceCropBottom), 2 * kNeckHalf, kFaceCropBottom - 330);
    // Both stops carry the same colour and differ in alpha alone, so the neck thins out without
    // changing its tint on the way down to height 330.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, Y(kFaceCropBottom), 0, Y(330));
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The side lines stop at the face sprite's cut; the fading part below has no outline that
    // would show across the chest.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        moveUp(cr, kMidX + side * kNeckHalf, 560);
        lineUp(cr, kMidX + side * kNeckHalf, kFaceCropBottom);
        strokeWith(cr, inkOf(kSkin), kOutline);
    }
    // the shadow under the jaw
    cairo_save(cr);
    // Clipped to the neck between heights 560 and 360, so that the ellipse cannot leave shadow on
    // the clear pixels beside it.
    cairo_rectangle(cr, kMidX - kNeckHalf, Y(560), 2 * kNeckHalf, 200);
    cairo_clip(cr);
    ellipse(cr, kMidX, Y(470), 80, 34);
    setColor(cr, withAlpha(pal::skinShadow, 0.45));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Drawn before the face, whose fill then covers the inner edge: the ear's points at x 240 to 248
// lie inside the face outline, which reaches about 226 to 238 at those heights. The side number
// goes unused because bothSides does the mirroring.
void ear(cairo_t* cr, int) {
    cairo_new_path(cr);
    moveUp(cr, 240, 712);
    curveUp(cr, 218, 730, 196, 706, 200, 668);
    curveUp(cr, 203, 636, 214, 608, kLobeLX, 606);
    curveUp(cr, 244, 606, 248, 626, 246, 640);
    cairo_close_path(cr);
    litFill(cr, kSkin);
    cairo_new_path(cr);
    moveUp(cr, 232, 696);
    curveUp(cr, 214, 700, 210, 672, 216, 650);
    curveUp(cr, 220, 636, 228, 632, 234, 640);
    strokeWith(cr, withAlpha(pal::skinShadow, 0.8), 2.5);
}

// The two edges meet at the outer end, 250, 748, and are 8 apart at the inner one, which gives the
// brow its taper.
void brow(cairo_t* cr, int) {
    cairo_new_path(cr);
    moveUp(cr, 352, 752);
    curveUp(cr, 330, 768, 290, 776, 250, 748);
    curveUp(cr, 286, 762, 320, 760, 352, 744);
    cairo_close_path(cr);
    flatFill(cr, hex(0x3A2216), 1.5);
}

// The face with the eyes cut out (filled even-odd), so the whites and the
// eyeballs drawn before it show through the openings.
void faceWithEyes(cairo_t* cr) {
    // eyePath begins a new path, and so does facePath, so the openings are copied out first and
    // appended once the face outline stands. The copies belong to this function and are freed as
    // they are used.
    cairo_path_t* eyes[2];
    for (int i = 0; i < 2; ++i) {
        eyePath(cr, i ? 1 : -1);
        eyes[i] = cairo_copy_path(cr);
    }
    facePath(cr);
    for (cairo_path_t* eye : eyes) {
        cairo_append_path(cr, eye);
        cairo_path_destroy(eye);
    }
    // The rule stays set on the context after the return. drawFace calls this between a save and a
    // restore, which puts the old rule back before the strokes that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

}  // namespace

// The neck and ears come first so that the face covers their inner edges, and the brows, lids and
// nose come after the clip is gone. Whoever draws a whole head must paint the whites and eyeballs
// before calling this, since nothing here fills the openings.
void drawFace(cairo_t* cr) {
    neck(cr);
    bothSides(cr, [&](int s) { ear(cr, s); });
    cairo_save(cr);
    faceWithEyes(cr);
    litFill(cr, kSkin, kOutline, 0.7);
    // soft shade along the jaw and a warm glow on the forehead
    faceWithEyes(cr);
    // The clip follows the same even-odd rule as the fill, so the shade and the glow keep out of
    // the eye openings too.
    cairo_clip(cr);
    bothSides(cr, [&](int) {
        ellipse(cr, 236, Y(560), 60, 120);
        setColor(cr, withAlpha(pal::skinShadow, 0.16));
        cairo_fill(cr);
    });
    glow(cr, kMidX - 30, Y(840), 120, withAlpha(pal::skinLight, 0.35));
    cairo_restore(cr);
    for (int side = -1; side <= 1; side += 2) {
        // the lid crease above and a soft line along the lower lid
        const double ex = side < 0 ? kEyeLX : kEyeRX, s = side;
        cairo_new_path(cr);
        moveUp(cr, ex - s * 40, kEyeY + 22);
        curveUp(cr, ex - s * 20, kEyeY + 46, ex + s * 26, kEyeY + 50, ex + s * 50, kEyeY + 22);
        strokeWith(cr, withAlpha(pal::skinShadow, 0.7), 2.5);
        cairo_new_path(cr);
        // The lower edge of eyePath, from the outer to the inner corner, with the same numbers; it
        // has to follow that curve to sit on the rim of the opening.
        moveUp(cr, ex + s * 51, kEyeY + 6);
        curveUp(cr, ex + s * 28, kEyeY - 19, ex - s * 24, kEyeY - 23, ex - s * 47, kEyeY - 2);
        strokeWith(cr, withAlpha(hex(0x8A5038), 0.8), 2.5);
    }
    bothSides(cr, [&](int s) { brow(cr, s); });
    // the nose: a soft line down one side, the nostrils and a lit tip
    cairo_new_path(cr);
    moveUp(cr, 370, 672);
    curveUp(cr, 366, 646, 360, 626, 364, 610);
    strokeWith(cr, withAlpha(pal::skinShadow, 0.55), 3);
    bothSides(cr, [&](int) {
        cairo_new_path(cr);
        moveUp(cr, 356, 606);
        curveUp(cr, 360, 596, 370, 594, 376, 598);
        strokeWith(cr, withAlpha(hex(0x8A5038), 0.8), 3);
    });
    gloss(cr, kMidX, Y(612), 9, 6, 0.35);
}

// ---- bust ----------------------------------------------------------------

const Rgba kBlouse = hex(0xC2185B);

// Paints from back to front: skin, neck, collarbones, blouse and its trimming, then the dupatta.
// The outlines run down to -20 while kBustCrop ends at height 0 (225 less half of 450), so their
// bottom edge and its ink stay outside the sprite.
void drawBust(cairo_t* cr) {
    // shoulders and chest
    // the same flat tone as the neck, so the two meet without an edge; only
    // the shoulders' contour is outlined
    const std::vector<Pt> skinLeft = {{383, 396}, {325, 392}, {300, 372}, {220, 352}, {130, 330},
                                      {80, 280},  {62, 160},  {56, -20},  {383, -20}};
    symmetricShape(cr, skinLeft);
    setColor(cr, shade(kSkin, -0.06));
    cairo_fill(cr);
    cairo_save(cr);
    // cairo_fill has used up the path, so the shape is built again for the clip that holds the
    // glow inside the skin.
    symmetricShape(cr, skinLeft);
    cairo_clip(cr);
    glow(cr, kMidX - 90, Y(330), 200, withAlpha(pal::skinLight, 0.25));
    cairo_restore(cr);
    bothSides(cr, [&](int) {
        cairo_new_path(cr);
        smoothCurve(cr,
                    up({{kMidX - kNeckHalf, kFaceCropBottom + 4},
                        {300, 372},
                        {220, 352},
                        {130, 330},
                        {80, 280},
                        {62, 160},
                        {56, -20}}),
                    false);
        strokeWith(cr, inkOf(kSkin), kOutline);
    });
    // Laid over the chest, so that the fading lower part of the neck melts into skin of the same
    // tone.
    neck(cr);
    // collarbones
    bothSides(cr, [&](int) {
        cairo_new_path(cr);
        moveUp(cr, 346, 350);
        curveUp(cr, 300, 352, 260, 346, 214, 332);
        strokeWith(cr, withAlpha(pal::skinShadow, 0.45), 3);
    });
    // the choli: a sweetheart neckline, short sleeves with gold bands
    const std::vector<Pt> blouseLeft = {{383, 206}, {350, 236}, {300, 268}, {250, 292}, {206, 326}, {140, 330},
                                        {92, 298},  {70, 220},  {60, 80},   {56, -20},  {383, -20}};
    symmetricShape(cr, blouseLeft);
    litFill(cr, kBlouse, kOutline, 0.8);
    cairo_save(cr);
    symmetricShape(cr, blouseLeft);
    cairo_clip(cr);
    // Steps of 97 and 53, wrapped at 620 and 250, scatter the dots without a random source, so the
    // sprite comes out the same on any seed. Dot 7 has x 80 + 59 = 139 and y 30 + 121 = 151. Dots
    // that miss the blouse are cut by the clip.
    for (int i = 0; i < 40; ++i) {  // a scatter of gold buti
        const double x = 80 + (i * 97) % 620, y = 30 + (i * 53) % 250;
        circle(cr, x, Y(y), 3.2);
        flatFill(cr, pal::gold, 0);
    }
    cairo_restore(cr);
    // The neckline is stroked twice along the same points, 11 wide in ink and then 7 wide in gold,
    // which leaves an ink edge of 2 on either side. The two lists of points must stay equal.
    cairo_new_path(cr);
    smoothCurve(cr,
                up({{206, 322},
                    {250, 288},
                    {300, 264},
                    {350, 232},
                    {383, 202},
                    {416, 232},
                    {466, 264},
                    {516, 288},
                    {560, 322}}),
                false);
    strokeWith(cr, inkOf(pal::gold), 11);
    cairo_new_path(cr);
    smoothCurve(cr,
                up({{206, 322},
                    {250, 288},
                    {300, 264},
                    {350, 232},
                    {383, 202},
                    {416, 232},
                    {466, 264},
                    {516, 288},
                    {560, 322}}),
                false);
    strokeWith(cr, pal::gold, 7);
    bothSides(cr, [&](int) {
        cairo_new_path(cr);
        moveUp(cr, 60, 150);
        curveUp(cr, 90, 140, 130, 150, 150, 160);
        strokeWith(cr, pal::gold, 8);
    });
    // the dupatta over her left shoulder, sheer with a gold edge
    cairo_new_path(cr);
    // On one shoulder only, so it is drawn outside bothSides. The fill's alpha of 0.82 lets the
    // blouse show through, which is why it comes after the blouse and its trimming.
    moveUp(cr, 470, 320);
    curveUp(cr, 540, 330, 640, 320, 700, 260);
    lineUp(cr, 720, -20);
    lineUp(cr, 560, -20);
    curveUp(cr, 560, 100, 520, 220, 470, 320);
    cairo_close_path(cr);
    litFill(cr, withAlpha(hex(0xE5394B), 0.82), 3);
    cairo_new_path(cr);
    moveUp(cr, 472, 318);
    curveUp(cr, 520, 220, 560, 100, 562, -20);
    strokeWith(cr, pal::gold, 6);
    for (int i = 0; i < 6; ++i) {
        // Dividing by 5.0 takes t from 0 to 1 over the six motifs, so the first sits at 600, 40
        // and the last at 640, 260.
        const double t = i / 5.0;
        paisley(cr, 600 + 40 * t, Y(40 + 220 * t), 13, kPi * 0.6);
        flatFill(cr, pal::gold, 1.5);
    }
}

// ---- eyes ------------------------------------------------------------------

void drawEyeWhites(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        // Grown by 5 past the opening, so no gap shows between the white and the lid; the face
        // drawn on top hides what sticks out.
        eyePath(cr, side, 5);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, Y(kEyeY + 36), 0, Y(kEyeY - 26));
        // The gradient runs downwards from above the eye: the dull first stop lies under the upper
        // lid like its shadow, and the white is brightest about a third of the way down.
        cairo_pattern_add_color_stop_rgb(g, 0, 0.78, 0.70, 0.68);
        cairo_pattern_add_color_stop_rgb(g, 0.35, 0.98, 0.96, 0.94);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.96, 0.93, 0.91);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

namespace {

// The inner colour is at the pupil and the outer at the rim; drawEyeballs blends them and darkens
// the outer one for the ring round the iris.
struct Iris {
    Rgba outer, inner;
    int pattern;  // 0 streaks, 1 rings, 2 starburst, 3 heart light, 4 star light
};
// Indexed by the eyeball's number itself, since number 0 exists. The tables for lashes, shadow,
// blush and hair start at number 1 and are read at n - 1.
const Iris kIrises[11] = {
    {hex(0x4A2A18), hex(0x7A4A28), 0},  // plain brown
    {hex(0x6A4A1C), hex(0xB89A3A), 2},  // hazel
    {hex(0x2E6E3A), hex(0x7CC060), 0},  // green
    {hex(0x2A5AA8), hex(0x7FB6F0), 1},  // blue
    {hex(0x5E6A78), hex(0xB8C6D4), 0},  // grey
    {hex(0x9A5A10), hex(0xF0B030), 3},  // amber, heart light
    {hex(0x5A2E90), hex(0xB086E0), 2},  // violet
    {hex(0x12706A), hex(0x5CD0C0), 1},  // teal
    {hex(0x22140E), hex(0x4A2C1C), 4},  // deep black-brown, star light
    {hex(0x1E5E6E), hex(0xF0C030), 1},  // sea green with a gold ring
    {hex(0xA01E5A), hex(0xF070A8), 3},  // rose
};

}  // namespace

void drawEyeballs(cairo_t* cr, int n) {
    // A number outside 0 to 10 takes the nearest entry, so a bad number still draws an eye.
    const Iris& iris = kIrises[std::clamp(n, 0, 10)];
    for (int side = -1; side <= 1; side += 2) {
        // The side * 2 sets both irises 2 further from the nose than the eye centres. cy is in
        // image space from here on, so cy - 8 below means upwards.
        const double cx = (side < 0 ? kEyeLX : kEyeRX) + side * 2, cy = Y(kEyeY + 1), r = 25;
        circle(cr, cx, cy, r);
        radialFill(cr, cx, cy, r, {{0, iris.inner}, {0.55, mix(iris.inner, iris.outer, 0.5)}, {1, iris.outer}});
        circle(cr, cx, cy, r);
        strokeWith(cr, shade(iris.outer, -0.45), 3);
        if (iris.pattern == 0 || iris.pattern == 2) {
            // Eighteen thin streaks stand 20 degrees apart, ten starburst rays 36 degrees apart.
            const int spokes = iris.pattern == 0 ? 18 : 10;
            for (int i = 0; i < spokes; ++i) {
                const double a = i * 2 * kPi / spokes;
                cairo_new_path(cr);
                // The rays start at 12, just outside the pupil's 10.5, and end at 20 or 23, inside
                // the iris radius of 25, so neither the pupil nor the dark rim is crossed.
                cairo_move_to(cr, cx + std::cos(a) * 12, cy + std::sin(a) * 12);
                cairo_line_to(cr, cx + std::cos(a) * (iris.pattern == 2 ? 23 : 20),
                              cy + std::sin(a) * (iris.pattern == 2 ? 23 : 20));
                strokeWith(cr, withAlpha(iris.pattern == 2 ? shade(iris.inner, 0.4) : shade(iris.outer, -0.2), 0.6),
                           iris.pattern == 2 ? 3 : 1.6);
            }
        } else if (iris.pattern == 1) {
            circle(cr, cx, cy, 18);
            strokeWith(cr, withAlpha(shade(iris.inner, 0.35), 0.7), 2.5);
        }
        circle(cr, cx, cy, 10.5);
        setColor(cr, hex(0x120A08));
        cairo_fill(cr);
        // the catch-light
        if (iris.pattern == 3) {
            heart(cr, cx - 8, cy - 8, 11);
            setColor(cr, withAlpha(pal::white, 0.95));
            cairo_fill(cr);
        } else if (iris.pattern == 4) {
            star(cr, cx - 8, cy - 8, 4, 10, 3);
            setColor(cr, withAlpha(pal::white, 0.95));
            cairo_fill(cr);
        } else {
            circle(cr, cx - 8, cy - 8, 6);
            setColor(cr, withAlpha(pal::white, 0.92));
            cairo_fill(cr);
        }
        circle(cr, cx + 8, cy + 7, 2.6);
        setColor(cr, withAlpha(pal::white, 0.7));
        cairo_fill(cr);
    }
}

void drawEyeLine(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        // Taken from the same curve as the opening, so the liner covers the raw edge where the
        // face is cut.
        const std::vector<Pt> lid = upperLid(side);
        cairo_new_path(cr);
        polyline(cr, up(lid));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeWith(cr, hex(0x1A0E0A), 5);
        // a small wing past the outer corner
        const double ex = side < 0 ? kEyeLX : kEyeRX, s = side;
        cairo_new_path(cr);
        // The wing starts on the lid and ends 64 out from the eye's centre, 13 past the outer
        // corner at 51.
        moveUp(cr, ex + s * 30, kEyeY + 28);
        curveUp(cr, ex + s * 46, kEyeY + 20, ex + s * 54, kEyeY + 14, ex + s * 64, kEyeY + 17);
        curveUp(cr, ex + s * 56, kEyeY + 8, ex + s * 52, kEyeY + 4, ex + s * 48, kEyeY + 5);
        cairo_close_path(cr);
        setColor(cr, hex(0x1A0E0A));
        cairo_fill(cr);
    }
}

namespace {

// Measures of one lash style. A lash is length long plus a share of grow that rises towards the
// outer corner; curl lifts its middle and its tip, and width is its thickness at the lid before
// the taper.
struct LashStyle {
    int count;
    double length, grow, curl, width;
    int lower;  // lower lashes: 0 none, else their count
    Rgba color;
    bool tipped;
};
// Read at n - 1. The last two styles are the tipped ones, and drawLashes picks the colour of their
// tips by number, so a new tipped style needs a look there as well.
const LashStyle kLashes[10] = {
    {7, 10, 6, 0.4, 2.4, 0, hex(0x1A0E0A), false},    // natural
    {9, 16, 10, 0.8, 2.6, 0, hex(0x1A0E0A), false},   // long and curled
    {6, 12, 26, 0.3, 3.4, 0, hex(0x1A0E0A), false},   // swept wing
    {16, 13, 8, 0.5, 2.2, 0, hex(0x1A0E0A), false},   // dense
    {9, 13, 8, 0.6, 2.4, 6, hex(0x1A0E0A), false},    // upper and lower
    {5, 10, 30, 0.15, 4.2, 0, hex(0x1A0E0A), false},  // cat-eye flicks
    {7, 18, 4, 0.2, 4.6, 0, hex(0x1A0E0A), false},    // spiky clumps
    {11, 20, 6, 1.0, 2.4, 8, hex(0x1A0E0A), false},   // doll
    {10, 14, 10, 0.6, 2.6, 0, hex(0x5A3018), true},   // brown, gold tips
    {12, 17, 16, 0.9, 2.4, 0, hex(0x1B2A6A), true},   // royal blue, tipped
};

}  // namespace

void drawLashes(cairo_t* cr, int n) {
    // Zero is clamped to style 1, so lashes cannot be switched off through the number; a caller
    // that wants none must not call this.
    const LashStyle& st = kLashes[std::clamp(n, 1, 10) - 1];
    for (int side = -1; side <= 1; side += 2) {
        // Sixty steps in place of the usual 16, so that two neighbouring points give a good
        // direction of the lid at the root of a lash.
        const std::vector<Pt> lid = upperLid(side, 60);
        const double s = side;
        for (int i = 0; i < st.count; ++i) {
            // Lashes stand in the middle of equal shares of the lid from 0.15 onwards, which
            // leaves the inner corner bare. With seven lashes t runs from about 0.21 to 0.94.
            const double t = 0.15 + 0.85 * (i + 0.5) / st.count;
            // t stays below 1, so k is at most 58 and k + 1 is within the 61 points.
            const int k = static_cast<int>(t * 59);
            const Pt a = lid[k], b = lid[k + 1];
            const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
            // the outward normal (upwards), leaning towards the outer corner
            double nx = -dy / len * s, ny = dx / len * s;
            if (ny < 0) {
                nx = -nx;
                ny = -ny;
            }
            // The square of t keeps the inner lashes short and upright and lets the outer ones
            // sweep. Style 3, with length 12 and grow 26, is 13 long at t 0.2 and 33 at t 0.9.
            const double lean = 0.35 + 0.9 * t * t;
            const double L = st.length + st.grow * t * t;
            const Pt tip{a.x + (nx + s * lean) * L, a.y + (ny + 0.1) * L};
            const Pt ctrl{a.x + nx * L * 0.6, a.y + ny * L * 0.6 + st.curl * 4};
            // a tapered lash: wide at the lid, a point at the tip
            const double w = st.width * (1.5 - 0.5 * t);
            // Half the root's width, laid along the lid, so the lash is broad where it meets the
            // liner. Both edges of the outline end at the same raised tip point.
            const double bx = dx / len * w * 0.5, by = dy / len * w * 0.5;
            cairo_new_path(cr);
            cairo_move_to(cr, a.x - bx, Y(a.y - by));
            cairo_curve_to(cr, ctrl.x - bx * 0.6, Y(ctrl.y - by * 0.6), ctrl.x + s * 2, Y(ctrl.y + 2), tip.x,
                           Y(tip.y + st.curl * 5));
            cairo_curve_to(cr, ctrl.x + s * 2 + bx * 0.3, Y(ctrl.y + 2 + by * 0.3), ctrl.x + bx * 0.6,
                           Y(ctrl.y + by * 0.6), a.x + bx, Y(a.y + by));
            cairo_close_path(cr);
            setColor(cr, st.color);
            cairo_fill(cr);
            if (st.tipped) {
                // The dot uses the height with the curl added, as the outline's tip does, and so
                // sits on the end of the lash.
                circle(cr, tip.x, Y(tip.y + st.curl * 5), 2.4);
                setColor(cr, n == 9 ? pal::gold : hex(0x7FB6F0));
                cairo_fill(cr);
            }
        }
        const double ex = side < 0 ? kEyeLX : kEyeRX;
        for (int i = 0; i < st.lower; ++i) {
            const double t = 0.2 + 0.75 * (i + 0.5) / st.lower;
            const double x = ex - s * 40 + s * 86 * t;
            // A sine arc stands in for the lower lid: at t 0.5 the root is 3 outwards from the
            // eye's centre and 20 below kEyeY. The lashes get longer and lean out more as t grows.
            const double y = kEyeY - 2 - 20 * std::sin(t * kPi) + 2;
            cairo_new_path(cr);
            moveUp(cr, x, y);
            lineUp(cr, x + s * (2 + 5 * t), y - 7 - 5 * t);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            strokeWith(cr, st.color, 1.8);
        }
    }
}

// ---- eye shadow, blush, lips ----------------------------------------------

namespace {

// The first colour lies at the lid and the second above it, where it fades out. height sets how
// far the shadow rises towards the brow, wing how far it runs past the outer corner.
struct ShadowStyle {
    Rgba color, second;
    double height, wing;
    bool glitter;
};
const ShadowStyle kShadows[10] = {
    {hex(0xD4A020), hex(0xF6D870), 26, 6, true},    // gold shimmer
    {hex(0xE0608A), hex(0xF7B0C8), 24, 0, false},   // rose
    {hex(0x8A4A22), hex(0xC8884A), 30, 12, false},  // bronze smoky
    {hex(0x1F8D5A), hex(0x8AD8A0), 24, 8, true},    // emerald
    {hex(0x2A52B8), hex(0x88AEF0), 28, 14, false},  // royal blue wing
    {hex(0x7A36A8), hex(0xC898E8), 32, 4, false},   // purple halo
    {hex(0xB8401E), hex(0xF09050), 26, 10, true},   // copper
    {hex(0x14888A), hex(0x70D4D0), 22, 18, false},  // teal cat wing
    {hex(0x9AA4B0), hex(0xE8EEF4), 24, 6, true},    // silver
    {hex(0xB0186E), hex(0xF060A8), 34, 16, true},   // magenta dramatic
};

void shadowShape(cairo_t* cr, int side, double height, double wing) {
    const double ex = side < 0 ? kEyeLX : kEyeRX, s = side;
    cairo_new_path(cr);
    moveUp(cr, ex - s * 47, kEyeY + 2);
    // The lid's curve raised by 4 throughout, so the shadow starts just above the edge of the eye
    // and leaves room for the liner.
    curveUp(cr, ex - s * 30, kEyeY + 33, ex + s * 26, kEyeY + 37, ex + s * 51, kEyeY + 10);
    // The wing adds to both x and y, so a larger one runs out and up. With wing 0 the shape still
    // ends about 5 beyond the outer corner.
    curveUp(cr, ex + s * (58 + wing * 0.5), kEyeY + 14 + wing * 0.6, ex + s * (60 + wing), kEyeY + 20 + wing,
            ex + s * (56 + wing), kEyeY + 26 + wing);
    curveUp(cr, ex + s * 34, kEyeY + 40 + height, ex - s * 20, kEyeY + 40 + height, ex - s * 50, kEyeY + 16);
    cairo_close_path(cr);
}

}  // namespace

void drawEyeShadow(cairo_t* cr, int n) {
    const ShadowStyle& st = kShadows[std::clamp(n, 1, 10) - 1];
    for (int side = -1; side <= 1; side += 2) {
        const double ex = side < 0 ? kEyeLX : kEyeRX;
        shadowShape(cr, side, st.height, st.wing);
        // The end of the gradient rises with the style's height, so a height of 26 is clear at 70
        // above kEyeY. Fading to alpha 0 keeps the upper edge of the shape from showing as a line.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, Y(kEyeY + 30), 0, Y(kEyeY + 44 + st.height));
        cairo_pattern_add_color_stop_rgba(g, 0, st.color.r, st.color.g, st.color.b, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 0.6, st.second.r, st.second.g, st.second.b, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, st.second.r, st.second.g, st.second.b, 0.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        if (st.glitter) {
            for (int i = 0; i < 9; ++i) {
                // Nine dots step outwards from 30 inside the eye's centre to 46 beyond it, while
                // the remainder by 13 moves them between 0 and 10 up, so they do not stand in a
                // row.
                const double x = ex - side * 30 + side * (i * 9.5), y = kEyeY + 32 + (i * 7) % 13;
                circle(cr, x, Y(y), 1.8);
                setColor(cr, withAlpha(pal::white, 0.9));
                cairo_fill(cr);
            }
        }
    }
}

namespace {

// size is the radius of the soft disc for the round, swept, dotted and sun-kissed shapes; the
// heart shape scales both its halo and its heart from it.
struct BlushStyle {
    Rgba color;
    int shape;  // 0 round, 1 swept, 2 hearts, 3 two dots, 4 sun-kissed with sparkles
    double size;
};
const BlushStyle kBlushes[10] = {
    {hex(0xF06A8A), 0, 52}, {hex(0xF08A60), 1, 56}, {hex(0xE0306A), 2, 40}, {hex(0xD85A50), 0, 44},
    {hex(0xF0A0B8), 3, 30}, {hex(0xC8385A), 1, 50}, {hex(0xFF7A70), 4, 54}, {hex(0xB0306E), 0, 60},
    {hex(0xF58CA0), 2, 46}, {hex(0xE85040), 4, 46},
};

}  // namespace

void drawBlush(cairo_t* cr, int n) {
    const BlushStyle& st = kBlushes[std::clamp(n, 1, 10) - 1];
    bothSides(cr, [&](int) {
        // One cheek is drawn and bothSides gives the other. cy is in image space, so smaller
        // values lie higher on the face.
        const double cx = 284, cy = Y(588), r = st.size;
        switch (st.shape) {
            case 1:
                cairo_save(cr);
                cairo_translate(cr, cx - 6, cy + 4);
                cairo_rotate(cr, -0.45);
                // The circle is stretched first and turned after, as Cairo applies the last
                // transform first. A radius of 56 becomes about 90 along the cheek and 39 across
                // it, and the gradient stretches with it.
                cairo_scale(cr, 1.6, 0.7);
                circle(cr, 0, 0, r);
                radialFill(cr, 0, 0, r, {{0, withAlpha(st.color, 0.6)}, {1, withAlpha(st.color, 0)}});
                cairo_restore(cr);
                break;
            case 2:
                // A faint halo 1.3 times the size lies under the heart, so its hard edge does not
                // stand on bare skin.
                circle(cr, cx, cy, r * 1.3);
                radialFill(cr, cx, cy, r * 1.3, {{0, withAlpha(st.color, 0.35)}, {1, withAlpha(st.color, 0)}});
                heart(cr, cx, cy - 2, r * 0.75);
                setColor(cr, withAlpha(st.color, 0.65));
                cairo_fill(cr);
                break;
            case 3:
                // The centres are 34 apart across and 10 down, so two dots of radius 30 overlap
                // and their colour adds up between them.
                for (int i = 0; i < 2; ++i) {
                    const double x = cx - 20 + i * 34, y = cy - 6 + i * 10;
                    circle(cr, x, y, r);
                    radialFill(cr, x, y, r, {{0, withAlpha(st.color, 0.75)}, {1, withAlpha(st.color, 0)}});
                }
                break;
            case 4:
                circle(cr, cx, cy, r);
                radialFill(cr, cx, cy, r, {{0, withAlpha(st.color, 0.5)}, {1, withAlpha(st.color, 0)}});
                for (int i = 0; i < 5; ++i) {
                    // Sparkles step 12 to the right and alternate between two heights 22 apart,
                    // and i % 3 varies their size from 4 to 6.
                    twinkle(cr, cx - 24 + i * 12, cy - 18 + (i % 2) * 22, 4 + (i % 3), withAlpha(pal::white, 0.9));
                }
                break;
            default:
                circle(cr, cx, cy, r);
                radialFill(
                    cr, cx, cy, r,
                    {{0, withAlpha(st.color, 0.6)}, {0.6, withAlpha(st.color, 0.3)}, {1, withAlpha(st.color, 0)}});
        }
    });
}

namespace {

// Heights are measured from the line between the lips: upper to the peaks of the upper lip, lower
// towards the bottom of the lower one. lift raises the two corners, which turns the mouth into a
// smile.
struct LipStyle {
    Rgba color;
    double halfWidth, upper, lower, lift;
    int finish;  // 0 satin, 1 gloss, 2 ombre, 3 shimmer, 4 lined
};
const LipStyle kLips[11] = {
    {hex(0xB8645E), 48, 17, 21, 0, 0},  // her own lips
    {hex(0xC8102E), 50, 18, 23, 2, 1},  // classic red gloss
    {hex(0xE8508C), 48, 17, 22, 5, 0},  // pink smile
    {hex(0xF06A50), 50, 16, 22, 0, 3},  // coral shimmer
    {hex(0x8E1E4A), 47, 19, 24, 0, 4},  // berry, lined
    {hex(0xC88070), 49, 16, 21, 1, 1},  // nude gloss
    {hex(0x6E2050), 45, 18, 22, 3, 2},  // plum ombre
    {hex(0xE86A1E), 52, 15, 20, 6, 0},  // orange, wide smile
    {hex(0xC0187A), 40, 20, 25, 0, 1},  // magenta pout
    {hex(0x9A3020), 50, 17, 23, 0, 2},  // brick ombre
    {hex(0xF0609A), 46, 18, 22, 4, 3},  // bubblegum shimmer
};

void lipsPath(cairo_t* cr, const LipStyle& st, bool upper) {
    // The centre of the mouth, which drawLips repeats as plain numbers for the line between the
    // lips and the highlights. Moving the mouth means changing both places.
    const double cx = 384, cy = 541, w = st.halfWidth, lift = st.lift;
    cairo_new_path(cr);
    moveUp(cr, cx - w, cy + lift);
    if (upper) {
        // The upper edge climbs to a peak 13 left of the middle, dips 6 at the middle and climbs
        // to a second peak 13 to the right, which makes the bow of the lip.
        curveUp(cr, cx - w * 0.7, cy + st.upper * 0.6, cx - w * 0.45, cy + st.upper * 1.1, cx - 13, cy + st.upper);
        curveUp(cr, cx - 7, cy + st.upper, cx - 3, cy + st.upper - 6, cx, cy + st.upper - 6);
        curveUp(cr, cx + 3, cy + st.upper - 6, cx + 7, cy + st.upper, cx + 13, cy + st.upper);
        curveUp(cr, cx + w * 0.45, cy + st.upper * 1.1, cx + w * 0.7, cy + st.upper * 0.6, cx + w, cy + lift);
    } else {
        curveUp(cr, cx - w * 0.6, cy - st.lower * 1.05, cx + w * 0.6, cy - st.lower * 1.05, cx + w, cy + lift);
    }
    // Both lips close along this same edge, so they meet without a gap.
    curveUp(cr, cx + w * 0.5, cy - 2, cx - w * 0.5, cy - 2, cx - w, cy + lift);
    cairo_close_path(cr);
}

}  // namespace

void drawLips(cairo_t* cr, int n) {
    const LipStyle& st = kLips[std::clamp(n, 0, 10)];
    // The upper lip goes first and, in the finishes without a gradient, is made a little darker
    // than the lower, as if it faced away from the light.
    for (int part = 0; part < 2; ++part) {
        lipsPath(cr, st, part == 0);
        if (st.finish == 2) {
            double x0, y0, x1, y1;
            // The gradient spans the lip's real width, so that both corners are light and the
            // middle is dark whatever the style's halfWidth. It has to be measured while the path
            // is still there.
            cairo_path_extents(cr, &x0, &y0, &x1, &y1);
            cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
            const Rgba dark = shade(st.color, -0.3), light = shade(st.color, 0.35);
            cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
            cairo_pattern_add_color_stop_rgb(g, 0.5, dark.r, dark.g, dark.b);
            cairo_pattern_add_color_stop_rgb(g, 1, light.r, light.g, light.b);
            cairo_set_source(cr, g);
            // The path is kept for the outline stroked right after.
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            strokeWith(cr, inkOf(st.color), 2.5);
        } else {
            litFill(cr, part == 0 ? shade(st.color, -0.08) : st.color, st.finish == 4 ? 4.5 : 2.5);
        }
    }
    // the line between the lips
    cairo_new_path(cr);
    moveUp(cr, 384 - st.halfWidth, 541 + st.lift);
    // The same curve as the edge shared in lipsPath, 539 being its centre 541 less 2. It hides the
    // two outlines where they meet.
    curveUp(cr, 384 - st.halfWidth * 0.5, 539, 384 + st.halfWidth * 0.5, 539, 384 + st.halfWidth, 541 + st.lift);
    strokeWith(cr, shade(st.color, -0.5), 2.5);
    if (st.finish == 1) {
        gloss(cr, 384 - 12, Y(528), 20, 6, 0.8);
        gloss(cr, 384 + 18, Y(531), 7, 3, 0.7);
    } else if (st.finish == 3) {
        for (int i = 0; i < 14; ++i) {
            // With halfWidth 50 the remainder is taken by 70, so dots fall from 349 to at most 418
            // and stay clear of the corners. Odd dots go on the lower lip and even ones on the
            // upper.
            const double x = 384 - st.halfWidth * 0.7 + (i * 37) % static_cast<int>(st.halfWidth * 1.4);
            const double y = (i % 2 ? 528 : 552) + (i * 5) % 7;
            circle(cr, x, Y(y), 1.6);
            setColor(cr, withAlpha(pal::white, 0.9));
            cairo_fill(cr);
        }
    } else {
        gloss(cr, 384 - 8, Y(527), 14, 4, 0.4);
    }
}

// ---- hair ------------------------------------------------------------------

namespace {

struct HairStyle {
    Rgba color;
};
// Read at n - 1 by drawHair and drawHairBack alike, so the hair in front and behind keeps one base
// colour.
const HairStyle kHairs[10] = {
    {hex(0x2B1710)}, {hex(0x3B2216)}, {hex(0x6E2E1A)}, {hex(0x4E2A16)}, {hex(0x1E1412)},
    {hex(0x4A1C22)}, {hex(0x35201A)}, {hex(0x1C1C2C)}, {hex(0x7A4A22)}, {hex(0x2A1A14)},
};

// Lighter than the hair and mostly see-through, so strands show on the darkest colours without
// looking drawn on.
Rgba strandColor(Rgba hair) { return withAlpha(shade(hair, 0.35), 0.38); }

// The hair over the top of the head down to the hairline; parting is the x
// where the hair parts (the middle line or off to a side).
void capPath(cairo_t* cr, double parting, double v) {
    // The volume v lifts the crown and widens the sides but leaves the hairline and both lower
    // ends, at 222 and 544, where they are, so locks and ornaments fit a cap of any volume.
    cairo_new_path(cr);
    moveUp(cr, 222, 760);
    curveUp(cr, 190 - v * 0.4, 880 + v * 0.3, 260 - v * 0.2, 1004 + v, 383, 1006 + v * 0.5);
    curveUp(cr, 506 + v * 0.2, 1004 + v, 576 + v * 0.4, 880 + v * 0.3, 544, 760);
    // the hairline back to the left temple, dipping at the parting
    curveUp(cr, 540, 846, 490, 896, parting + 30, 900);
    curveUp(cr, parting + 12, 902, parting + 4, 906, parting, 912);
    curveUp(cr, parting - 4, 906, parting - 12, 902, parting - 30, 900);
    curveUp(cr, 276, 896, 226, 846, 222, 760);
    cairo_close_path(cr);
}

// Drawn over the tops of the locks, whose ends it hides. A parting other than the middle line
// moves the strands and the dip in the hairline, not the outline of the crown.
void cap(cairo_t* cr, Rgba c, double parting, double volume = 0) {
    capPath(cr, parting, volume);
    litFill(cr, c, kOutline, 0.8);
    cairo_save(cr);
    capPath(cr, parting, volume);
    cairo_clip(cr);
    // strands from the parting outwards and the part itself
    for (int i = 1; i <= 5; ++i) {
        for (int side = -1; side <= 1; side += 2) {
            const double spread = i * 30;
            cairo_new_path(cr);
            // nested sweeps: the outer a strand ends, the higher on the parting it starts
            moveUp(cr, parting + side * 3, 914 + i * 10);
            curveUp(cr, parting + side * spread * 0.5, 920 + i * 10, parting + side * spread, 900 - i * 4,
                    parting + side * (spread + 30), 880 - i * 22);
            strokeWith(cr, strandColor(c), 2);
        }
    }
    cairo_new_path(cr);
    moveUp(cr, parting, 912);
    // The part line leans a tenth of the way back to the middle line: a parting 50 off it ends 45
    // off at the top.
    lineUp(cr, parting + (kMidX - parting) * 0.1, 956);
    strokeWith(cr, withAlpha(shade(c, -0.5), 0.6), 2.5);
    // the sheen across the crown
    cairo_new_path(cr);
    // Cairo's angles grow clockwise as seen, so these negative ones lie on the upper half of the
    // circle, one stretch to the left of the top and a shorter, fainter one to the right.
    cairo_arc(cr, kMidX, Y(800), 170, -kPi * 0.78, -kPi * 0.58);
    strokeWith(cr, withAlpha(pal::white, 0.12), 12);
    cairo_new_path(cr);
    cairo_arc(cr, kMidX, Y(800), 170, -kPi * 0.42, -kPi * 0.26);
    strokeWith(cr, withAlpha(pal::white, 0.09), 10);
    cairo_restore(cr);
}

// A lock of hair given as its outer and inner edges (both top to bottom).
void lock(cairo_t* cr, Rgba c, const std::vector<Pt>& outer, const std::vector<Pt>& inner, int strands = 4) {
    // the lock's end comes to a soft point between its two edges
    std::vector<Pt> pts = outer;
    const Pt o = outer.back(), e = inner.back();
    // The tip hangs lower the wider the end is. Ends at 212, 690 and 218, 692 give a tip at 215.9,
    // 672.5: 16 below the lower of them, and a quarter of the gap of 6 more.
    pts.push_back({(o.x + e.x) / 2 + (e.x - o.x) * 0.15, std::min(o.y, e.y) - 16 - std::fabs(e.x - o.x) * 0.25});
    // The inner edge goes in backwards, so the outline runs down the outer side and up the inner
    // one without crossing itself.
    pts.insert(pts.end(), inner.rbegin(), inner.rend());
    smoothUp(cr, pts, true);
    litFill(cr, c, kOutline, 0.7);
    for (int k = 1; k <= strands; ++k) {
        const double t = static_cast<double>(k) / (strands + 1);
        std::vector<Pt> mid;
        // A strand is a blend of the two edges point by point, so the edges should have matching
        // points at like heights. Where the counts differ, the spare points of the longer edge
        // give no strand.
        const size_t n = std::min(outer.size(), inner.size());
        for (size_t i = 0; i < n; ++i)
            mid.push_back({outer[i].x + (inner[i].x - outer[i].x) * t, outer[i].y + (inner[i].y - outer[i].y) * t});
        cairo_new_path(cr);
        smoothCurve(cr, up(mid), false);
        strokeWith(cr, strandColor(c), 1.8);
    }
}

// A wavy lock: the edges swing by amp with the given number of waves.
std::vector<Pt> wavy(const std::vector<Pt>& line, double amp, double waves, double phase = 0) {
    // The few given points are made dense first, as they could not carry the waves by themselves.
    std::vector<Pt> dense = sampleSmooth(line, false, 8);
    const double total = lengthOf(dense);
    std::vector<Pt> out;
    double run = 0;
    for (size_t i = 0; i < dense.size(); ++i) {
        if (i) run += std::hypot(dense[i].x - dense[i - 1].x, dense[i].y - dense[i - 1].y);
        const double t = run / total;
        // The swing grows with t, so the root stays put and meets the cap while the end moves the
        // full amount: with amp 18 the middle swings by 9 at most. Only x is moved, which suits
        // lines that run mostly downwards.
        out.push_back({dense[i].x + amp * t * std::sin(t * waves * 2 * kPi + phase), dense[i].y});
    }
    return out;
}

void braidAlong(cairo_t* cr, Rgba c, const std::vector<Pt>& lineUp, double w0, double w1) {
    const std::vector<Pt> line = sampleSmooth(up(lineUp), false, 12);
    // A station stands at each 4 units of length. The sums i * 4 and d / 4 below rest on that
    // spacing and must change with it.
    const std::vector<Station> st = stationsAlong(line, 4);
    // One station has no length to draw along.
    if (st.size() < 2) return;
    const double total = lengthOf(line);
    // the body of the plait, tapering
    cairo_new_path(cr);
    for (size_t i = 0; i < st.size(); ++i) {
        // w is measured from the centre line to an edge, so the plait is twice as wide as the
        // number. From 34 to 20 it is 27 halfway along.
        const double t = i * 4 / total, w = w0 + (w1 - w0) * t;
        const double nx = -std::sin(st[i].angle), ny = std::cos(st[i].angle);
        if (i == 0)
            cairo_move_to(cr, st[i].at.x + nx * w, st[i].at.y + ny * w);
        else
            cairo_line_to(cr, st[i].at.x + nx * w, st[i].at.y + ny * w);
    }
    // Back up the other side to close the outline. The test comes before the decrement takes
    // effect, so the unsigned index ends at 0 and does not wrap round.
    for (size_t i = st.size(); i-- > 0;) {
        const double t = i * 4 / total, w = w0 + (w1 - w0) * t;
        const double nx = -std::sin(st[i].angle), ny = std::cos(st[i].angle);
        cairo_line_to(cr, st[i].at.x - nx * w, st[i].at.y - ny * w);
    }
    cairo_close_path(cr);
    litFill(cr, shade(c, -0.05), 2.5);
    // crossing strands
    const double step = (w0 + w1) * 0.55;
    int k = 0;
    for (double d = step * 0.5; d < total - step * 0.3; d += step, ++k) {
        const size_t i = std::min(st.size() - 1, static_cast<size_t>(d / 4));
        const double t = d / total, w = w0 + (w1 - w0) * t;
        // Strands lie by turns left and right of the centre line and tilt opposite ways, which
        // makes the plain ovals read as crossing.
        const double side = k % 2 ? 1 : -1;
        const double nx = -std::sin(st[i].angle), ny = std::cos(st[i].angle);
        cairo_save(cr);
        cairo_translate(cr, st[i].at.x + nx * w * 0.3 * side, st[i].at.y + ny * w * 0.3 * side);
        cairo_rotate(cr, st[i].angle + side * 0.6);
        ellipse(cr, 0, 0, w * 0.72, w * 0.55);
        // Restoring the transform leaves the path where it was built, so the fill and its ink are
        // laid on in plain design units.
        cairo_restore(cr);
        litFill(cr, shade(c, 0.12), 2);
    }
}

void bun(cairo_t* cr, Rgba c, double x, double y, double r) {
    // the plait coiled round itself: rings of strands round a centre
    circle(cr, x, Y(y), r);
    litBall(cr, shade(c, -0.05));
    const struct {
        double radius, width;
        int strands;
    } rings[] = {{0.7, 0.42, 12}, {0.32, 0.36, 6}};
    // Twelve strands at 0.7 of the radius go first and six at 0.32 lie over their inner ends. For
    // a radius of 54 the rings are about 38 and 17 from the centre.
    for (const auto& ring : rings) {
        for (int i = 0; i < ring.strands; ++i) {
            const double a = i * 2 * kPi / ring.strands;
            cairo_save(cr);
            cairo_translate(cr, x + r * ring.radius * std::cos(a), Y(y) + r * ring.radius * std::sin(a));
            // A quarter turn would lay the strand along the ring; the further 0.5 slants it so
            // that it seems to be coiling inwards.
            cairo_rotate(cr, a + kPi / 2 + 0.5);
            ellipse(cr, 0, 0, r * ring.width * 0.8, r * ring.width * 0.45);
            cairo_restore(cr);
            litFill(cr, shade(c, 0.07), 1.5);
        }
    }
    gloss(cr, x - r * 0.3, Y(y + r * 0.45), r * 0.4, r * 0.16, 0.22);
}

// Long locks down both sides of the face to the chest.
void longLocks(cairo_t* cr, Rgba c, double amp, double end, bool behindEars) {
    // Behind the ears the inner edge moves out from 226 to 205, which narrows the lock and leaves
    // more of the ear free.
    const double in = behindEars ? 205 : 226;
    const std::vector<Pt> outer = {{214, 850}, {190, 760}, {178, 640}, {172, 520}, {162, 400}, {150, 300}, {150, end}};
    const std::vector<Pt> inner = {{in, 780},      {in, 720},      {in + 2, 640}, {in + 8, 540},
                                   {in + 12, 440}, {in + 10, 340}, {in + 20, end}};
    bothSides(cr, [&](int side) {
        // Both edges of a lock share one phase, so its width holds while it waves; the other side
        // gets a different phase, so the two do not look like mirror copies.
        const double ph = side < 0 ? 0 : 1.3;
        lock(cr, c, wavy(outer, amp, 2.2, ph), wavy(inner, amp, 2.2, ph), 3);
    });
}

void jasmineString(cairo_t* cr, const std::vector<Pt>& lineUp, double r) {
    const std::vector<Station> st = stationsAlong(sampleSmooth(up(lineUp), false), r * 1.5);
    // Turning the flowers by a further 0.6 along the string keeps the repeated shape from showing.
    for (size_t i = 0; i < st.size(); ++i) jasmine(cr, st[i].at.x, st[i].at.y, r, st[i].angle + i * 0.6);
}

}  // namespace

// addBrideParts asks this too before it lists a back hair sprite, so a style added here needs its
// own outline in drawHairBack or it gets the one of style 1.
bool hasHairBack(int hair) { return hair == 1 || hair == 4 || hair == 6 || hair == 9; }

void drawHairBack(cairo_t* cr, int hair) {
    if (!hasHairBack(hair)) return;
    // Darker than the hair in front, so the part behind the neck falls back. The index is within
    // the table because hasHairBack has let through just four numbers.
    const Rgba c = shade(kHairs[hair - 1].color, -0.12);
    std::vector<Pt> left;
    switch (hair) {
        case 4:
            left = {{383, 986}, {290, 972}, {224, 930}, {186, 860}, {160, 700}, {156, 500},
                    {150, 300}, {146, 120}, {200, 60},  {300, 40},  {383, 56}};
            break;
        case 6:
            left = {{383, 986}, {290, 972}, {222, 930}, {180, 860}, {150, 700}, {140, 520},
                    {132, 380}, {150, 250}, {230, 200}, {300, 220}, {383, 206}};
            break;
        case 9:
            left = {{383, 988}, {290, 974}, {216, 934}, {170, 860}, {130, 700}, {120, 500},
                    {110, 300}, {120, 120}, {210, 40},  {300, 24},  {383, 44}};
            break;
        default:
            left = {{383, 986}, {290, 972}, {222, 930}, {180, 860}, {150, 700}, {146, 500},
                    {136, 300}, {140, 110}, {220, 50},  {300, 30},  {383, 56}};
    }
    if (hair == 9) {  // fuller on her right, swept over from the side parting
        std::vector<Pt> all = left;
        std::vector<Pt> right = mirrored(left, kMidX);
        // Mirrored points below 900 move 24 to the left and the ones at the crown stay, so the
        // fall of hair leans while its top still fits under the cap.
        for (Pt& p : right) p.x -= 24 * (p.y < 900 ? 1 : 0);
        // The two points on the middle line are left out here as in symmetricShape, which cannot
        // be used because the halves differ.
        all.insert(all.end(), right.begin() + 1, right.end() - 1);
        smoothUp(cr, all, true);
    } else {
        symmetricShape(cr, left);
    }
    litFill(cr, c, kOutline, 0.6);
    for (int i = -5; i <= 5; ++i) {
        // The middle strand would fall straight down behind the face and neck.
        if (i == 0) continue;
        std::vector<Pt> strand = {
            {383.0 + i * 16, 960}, {383.0 + i * 34, 760}, {383.0 + i * 40, 480}, {383.0 + i * 38, 200}};
        // Style 4 is the straight one. For the others the strand's number serves as phase, so
        // neighbours do not wave in step.
        if (hair != 4) strand = wavy(strand, 14, 2.5, i);
        cairo_new_path(cr);
        smoothCurve(cr, up(strand), false);
        strokeWith(cr, withAlpha(shade(c, 0.3), 0.4), 2);
    }
}

void drawHair(cairo_t* cr, int n) {
    // Zero and numbers past 10 are clamped, so some hair is drawn for any number.
    const int style = std::clamp(n, 1, 10);
    const Rgba c = kHairs[style - 1].color;
    // The styles share one order: locks and plaits that start at the temples first, then the cap
    // over their roots, then whatever lies on top of the hair. A lock drawn after the cap would
    // show its cut upper end.
    switch (style) {
        case 1:  // long loose waves, middle parting
            longLocks(cr, c, 18, 200, false);
            cap(cr, c, kMidX);
            break;
        case 2: {  // sleek, swept back to a low side bun wrapped in jasmine
            bothSides(cr, [&](int) {
                lock(cr, c, {{216, 850}, {200, 780}, {198, 720}, {212, 690}},
                     {{222, 780}, {222, 740}, {222, 712}, {218, 692}}, 2);
            });
            // the hair gathered behind her left ear into a low bun at the
            // nape, under the earlobe, so that on the full-length figure the
            // garland sits on the hair beside her jaw, clear of the eye
            lock(cr, c, {{544, 760}, {566, 720}, {584, 660}, {596, 590}},
                 {{530, 720}, {536, 690}, {544, 640}, {556, 590}}, 3);
            cap(cr, c, kMidX);
            bun(cr, c, 596, 548, 54);
            // a jasmine string wound round the bun's lower side, a rose at its top
            jasmineString(cr, {{546, 580}, {548, 530}, {574, 494}, {618, 494}, {648, 524}, {652, 568}}, 12);
            leaf(cr, 648, Y(600), 22, -0.6, pal::leaf);
            rose(cr, 630, Y(596), 16, hex(0xD2143A));
            break;
        }
        case 3: {  // a bob with a side fringe, flipped out at the jaw
            bothSides(cr, [&](int side) {
                const double f = side < 0 ? 1.0 : 0.9;
                // On the second side the flipped end is lowered from 470 to 423, so the two sides
                // of the bob are not exact copies.
                lock(cr, c, {{214, 860}, {184, 740}, {176, 600}, {166, 500}, {150, 452}},
                     {{228, 800}, {226, 700}, {230, 600}, {232, 520}, {210, 470 * f}}, 3);
            });
            cap(cr, c, 320, 8);
            // the fringe sweeping across the forehead
            cairo_new_path(cr);
            // The fringe starts beside the parting at 320 given to the cap; the two numbers belong
            // together.
            moveUp(cr, 318, 912);
            curveUp(cr, 380, 910, 500, 890, 548, 800);
            curveUp(cr, 530, 830, 470, 850, 420, 842);
            curveUp(cr, 380, 840, 340, 860, 318, 912);
            cairo_close_path(cr);
            litFill(cr, shade(c, 0.05), kOutline);
            for (int i = 0; i < 3; ++i) {
                cairo_new_path(cr);
                moveUp(cr, 330 + i * 10, 904 - i * 6);
                curveUp(cr, 400, 890 - i * 12, 470, 870 - i * 12, 530, 812 + i * 6);
                strokeWith(cr, strandColor(c), 1.8);
            }
            break;
        }
        case 4:  // long and straight, tucked behind the ears
            // With amp 0 the waves vanish and the locks hang straight.
            longLocks(cr, c, 0, 170, true);
            cap(cr, c, kMidX);
            break;
        case 5: {  // a side plait over her left shoulder
            bothSides(cr, [&](int) {
                lock(cr, c, {{216, 850}, {200, 780}, {200, 700}}, {{224, 780}, {222, 740}, {220, 704}}, 2);
            });
            cap(cr, c, 334);
            // This plait begins beside the cap's right end and lies over the shoulder, so it comes
            // after the cap, unlike the plaits of style 7.
            braidAlong(cr, c, {{552, 700}, {566, 600}, {548, 480}, {520, 360}, {512, 240}, {520, 130}}, 34, 20);
            // The band covers the blunt end of the plait at 130, and the tassel starts under the
            // band.
            roundRect(cr, 500, Y(134), 40, 18, 7);
            litFill(cr, pal::gold, 2);
            tassel(cr, 520, Y(118), 70, pal::rani);
            break;
        }
        case 6: {  // half up, curls at the sides
            bothSides(cr, [&](int side) {
                const double ph = side < 0 ? 0.4 : 1.9;
                lock(cr, c, wavy({{214, 850}, {188, 740}, {176, 600}, {170, 470}, {166, 300}}, 26, 3.2, ph),
                     wavy({{226, 790}, {224, 700}, {226, 600}, {222, 470}, {214, 300}}, 26, 3.2, ph), 3);
            });
            cap(cr, c, kMidX);
            // Equal widths give a plait without taper, which runs from temple to temple over the
            // front of the cap.
            braidAlong(cr, c, {{226, 850}, {290, 935}, {383, 962}, {476, 935}, {540, 850}}, 14, 14);
            for (int side = -1; side <= 1; side += 2) {
                // Placed by side and not through bothSides, so both flowers are turned the same
                // way.
                blossom(cr, kMidX + side * 150, Y(872), 16, 5, pal::rani, pal::gold, 0.2);
            }
            break;
        }
        case 7: {  // two plaits forward over the shoulders, gold tassels
            bothSides(cr, [&](int) {
                // The plaits come before the cap here, so the cap can cover their upper ends at
                // 760.
                braidAlong(cr, c, {{214, 760}, {196, 640}, {200, 520}, {206, 400}, {210, 240}}, 24, 17);
                roundRect(cr, 192, Y(246), 36, 16, 6);
                litFill(cr, pal::gold, 2);
                tassel(cr, 210, Y(232), 60, pal::gold);
            });
            cap(cr, c, kMidX);
            break;
        }
        case 8: {  // a high puff, side parted, with a rose
            bothSides(cr, [&](int) {
                lock(cr, c, {{214, 850}, {198, 770}, {200, 710}}, {{226, 790}, {224, 740}, {220, 712}}, 2);
            });
            // Volume 14 makes the puff; the parting at 330 is well to the left of the middle.
            cap(cr, c, 330, 14);
            cairo_new_path(cr);  // a kiss curl on her forehead
            moveUp(cr, 440, 900);
            curveUp(cr, 470, 880, 470, 846, 448, 846);
            curveUp(cr, 432, 846, 432, 866, 446, 866);
            strokeWith(cr, c, 6);
            rose(cr, 540, Y(900), 30, hex(0xD2143A));
            leaf(cr, 566, Y(876), 30, 0.6, pal::leaf);
            leaf(cr, 520, Y(872), 26, 2.2, pal::leaf);
            break;
        }
        case 9: {  // long side-swept waves
            longLocks(cr, c, 22, 150, false);
            cap(cr, c, 440);
            cairo_new_path(cr);  // the swoop over her right temple
            // The swoop begins and ends near 440, the parting given to the cap above, and has to
            // move with it.
            moveUp(cr, 440, 910);
            curveUp(cr, 360, 908, 250, 880, 214, 780);
            curveUp(cr, 240, 820, 300, 850, 350, 858);
            curveUp(cr, 390, 864, 420, 880, 440, 910);
            cairo_close_path(cr);
            litFill(cr, shade(c, 0.06), kOutline);
            break;
        }
        default: {  // a plaited crown with small flowers
            bothSides(cr, [&](int) {
                lock(cr, c, {{216, 850}, {200, 780}, {200, 700}}, {{224, 780}, {222, 740}, {220, 704}}, 2);
            });
            cap(cr, c, kMidX);
            braidAlong(cr, c, {{206, 720}, {214, 840}, {276, 950}, {383, 990}, {490, 950}, {552, 840}, {560, 720}}, 20,
                       20);
            for (int i = 0; i < 7; ++i) {
                // Seven flowers from 18 to 162 degrees on an oval about height 800; the middle one
                // has an angle of 90 degrees and sits at the top, at 985.
                const double a = kPi * (0.1 + 0.8 * i / 6.0);
                blossom(cr, kMidX - std::cos(a) * 172, Y(800 + std::sin(a) * 185), 9, 5, pal::white, pal::gold, a);
            }
            break;
        }
    }
}

// ---- jewellery -----------------------------------------------------------

namespace {

const Rgba kRuby = hex(0xD0103A), kEmerald = pal::emerald, kSapphire = pal::royal;

void chain(cairo_t* cr, const std::vector<Pt>& lineUp, double bead, Rgba c, double spacing = 0) {
    // Without a given spacing the beads stand 2.1 radii apart, a little more than they are wide:
    // 8.82 for a bead of radius 4.2, so they almost touch.
    const std::vector<Station> st = stationsAlong(sampleSmooth(up(lineUp), false), spacing > 0 ? spacing : bead * 2.1);
    for (const Station& s : st) {
        circle(cr, s.at.x, s.at.y, bead);
        // The outline shrinks with small beads so that it does not swallow them: 1.04 for a radius
        // of 2.6, and no more than 1.5.
        litBall(cr, c, std::min(1.5, bead * 0.4));
    }
}

void drop(cairo_t* cr, double x, double yUp, double r, Rgba c) {
    teardrop(cr, x, Y(yUp), r, r * 2.4);
    litFill(cr, c, 1.8);
}

// A ∪ along the collarbones at depth d, from the neck's sides.
std::vector<Pt> necklaceLine(double d, double spread = 1.0) {
    // The ends stay at height 400 whatever the depth, and the lowest point is d below them, so a
    // depth of 60 hangs to 340. A spread below 1 draws the ends in towards the neck.
    const double w = 104 * spread;
    return {{kMidX - w, 400}, {kMidX - w * 0.8, 400 - d * 0.55}, {kMidX - w * 0.4, 400 - d * 0.92},
            {kMidX, 400 - d}, {kMidX + w * 0.4, 400 - d * 0.92}, {kMidX + w * 0.8, 400 - d * 0.55},
            {kMidX + w, 400}};
}

void pendant(cairo_t* cr, double yUp, double r, Rgba stone) {
    cairo_new_path(cr);
    // The setting reaches 1.2 r above yUp and 1.4 r below it, with the stone at yUp. It is fixed
    // to the middle line, so the brow ornament that uses it is off its own chain's x by whatever
    // the two differ.
    cairo_move_to(cr, kMidX, Y(yUp + r * 1.2));
    cairo_curve_to(cr, kMidX + r * 1.3, Y(yUp + r * 0.6), kMidX + r * 0.9, Y(yUp - r), kMidX, Y(yUp - r * 1.4));
    cairo_curve_to(cr, kMidX - r * 0.9, Y(yUp - r), kMidX - r * 1.3, Y(yUp + r * 0.6), kMidX, Y(yUp + r * 1.2));
    cairo_close_path(cr);
    litFill(cr, pal::gold, 2.5);
    gem(cr, kMidX, Y(yUp), r * 0.6, stone);
}

}  // namespace

void drawNecklace(cairo_t* cr, int n) {
    switch (std::clamp(n, 1, 10)) {
        case 1: {  // gold choker with rubies
            cairo_new_path(cr);
            smoothCurve(cr, up(necklaceLine(28, 0.62)), false);
            // Ink at 26 under gold at 20 leaves an edge of 3 on both sides of the band.
            strokeWith(cr, inkOf(pal::gold), 26);
            cairo_new_path(cr);
            smoothCurve(cr, up(necklaceLine(28, 0.62)), false);
            strokeWith(cr, pal::gold, 20);
            for (const Station& s : stationsAlong(sampleSmooth(up(necklaceLine(28, 0.62)), false), 20))
                gem(cr, s.at.x, s.at.y, 6, kRuby);
            // This line is 12 deeper at the middle than the band's, so the pearls hang along its
            // lower edge.
            for (const Station& s : stationsAlong(sampleSmooth(up(necklaceLine(40, 0.6)), false), 20))
                pearl(cr, s.at.x, s.at.y, 4, pal::ivory);
            break;
        }
        case 2: {  // a long three-tier rani haar
            // The tiers hang 60, 110 and 160 deep and widen with it. The lowest reaches 240, and
            // the pendant's top at about 229 comes just under it.
            for (int i = 0; i < 3; ++i) chain(cr, necklaceLine(60 + i * 50, 0.85 + i * 0.12), 4.2, pal::gold);
            pendant(cr, 198, 26, kRuby);
            break;
        }
        case 3: {  // three rows of pearls
            for (int i = 0; i < 3; ++i) chain(cr, necklaceLine(34 + i * 24, 0.7 + i * 0.1), 5.5, pal::ivory);
            gem(cr, kMidX, Y(306), 10, kSapphire);
            break;
        }
        case 4: {  // a kundan collar with emerald drops
            // Plates 22 wide at a spacing of 26 leave gaps of 4. Station points are in image
            // space, so the added 12 puts the emerald below its plate.
            const std::vector<Station> st = stationsAlong(sampleSmooth(up(necklaceLine(46, 0.8)), false), 26);
            for (const Station& s : st) {
                roundRect(cr, s.at.x - 11, s.at.y - 11, 22, 22, 5);
                litFill(cr, pal::gold, 2);
                gem(cr, s.at.x, s.at.y, 6.5, pal::white);
                teardrop(cr, s.at.x, s.at.y + 12, 6, 16);
                litFill(cr, kEmerald, 1.5);
            }
            break;
        }
        case 5: {  // a temple necklace of coins
            chain(cr, necklaceLine(70, 0.9), 2.6, pal::gold, 6);
            for (const Station& s : stationsAlong(sampleSmooth(up(necklaceLine(78, 0.86)), false), 30)) {
                circle(cr, s.at.x, s.at.y + 6, 13);
                litBall(cr, pal::gold, 2);
                circle(cr, s.at.x, s.at.y + 6, 7);
                strokeWith(cr, inkOf(pal::gold), 1.6);
            }
            pendant(cr, 290, 22, kRuby);
            break;
        }
        case 6: {  // a fine chain with one large pendant
            cairo_new_path(cr);
            smoothCurve(cr, up(necklaceLine(110, 0.8)), false);
            strokeWith(cr, pal::gold, 3);
            pendant(cr, 270, 34, kEmerald);
            drop(cr, kMidX, 222, 9, pal::ivory);
            break;
        }
        case 7: {  // an emerald choker with pearl drops
            chain(cr, necklaceLine(22, 0.6), 8, kEmerald, 17);
            // The same line and spacing as the chain above, so that a pearl hangs under each
            // emerald. The two calls must stay alike.
            for (const Station& s : stationsAlong(sampleSmooth(up(necklaceLine(22, 0.6)), false), 17)) {
                cairo_new_path(cr);
                cairo_move_to(cr, s.at.x, s.at.y + 8);
                cairo_line_to(cr, s.at.x, s.at.y + 22);
                strokeWith(cr, pal::gold, 2);
                pearl(cr, s.at.x, s.at.y + 26, 5, pal::ivory);
            }
            break;
        }
        case 8: {  // black beads with a gold pendant
            chain(cr, necklaceLine(90, 0.75), 3.6, hex(0x1A1A1A), 8);
            for (int side = -1; side <= 1; side += 2) {
                circle(cr, kMidX + side * 16, Y(304), 10);
                litBall(cr, pal::gold, 2);
            }
            break;
        }
        case 9: {  // a garland of jasmine and roses
            jasmineString(cr, necklaceLine(70, 0.95), 11);
            // Roses lie on the same line as the jasmine, over it, at wide steps so that flowers
            // show between them.
            for (const Station& s : stationsAlong(sampleSmooth(up(necklaceLine(70, 0.95)), false), 56))
                rose(cr, s.at.x, s.at.y, 12, kRuby);
            break;
        }
        default: {  // a ruby V of layered drops
            const std::vector<Pt> v = {
                {kMidX - 100, 400}, {kMidX - 60, 340}, {kMidX, 250}, {kMidX + 60, 340}, {kMidX + 100, 400}};
            cairo_new_path(cr);
            polyline(cr, up(v));
            // Round joins keep the point of the V from growing a long spike at this width.
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            strokeWith(cr, inkOf(pal::gold), 16);
            cairo_new_path(cr);
            polyline(cr, up(v));
            strokeWith(cr, pal::gold, 11);
            // The corner points are used unsmoothed, as the V has straight arms and a smooth curve
            // would pull the stones off the band.
            for (const Station& s : stationsAlong(up(v), 22)) gem(cr, s.at.x, s.at.y, 6, kRuby);
            drop(cr, kMidX, 224, 14, kRuby);
            break;
        }
    }
}

void drawBindi(cairo_t* cr, int n) {
    // The centre of kBindiCrop, so the mark sits in the middle of its sprite. y is in image space
    // here: y - 16 is above the centre.
    const double x = 384, y = Y(736);
    switch (std::clamp(n, 1, 10)) {
        case 1:
            circle(cr, x, y, 9);
            litBall(cr, hex(0xC8102E), 2);
            break;
        case 2:
            teardrop(cr, x, y - 16, 8, 28);
            litFill(cr, hex(0xB0105A), 2);
            break;
        case 3:
            softStar(cr, x, y, 6, 14, 7);
            litFill(cr, pal::gold, 2);
            gem(cr, x, y, 4, kRuby);
            break;
        case 4:
            cairo_new_path(cr);
            // The first arc runs one way along the outer edge and the second comes back along the
            // inner one, which closes to a crescent. Angles between 0 and pi lie on the lower
            // half, so the horns point up.
            cairo_arc(cr, x, y + 2, 14, 0.2, kPi - 0.2);
            cairo_arc_negative(cr, x, y - 2, 12, kPi - 0.3, 0.3);
            cairo_close_path(cr);
            litFill(cr, pal::gold, 2);
            circle(cr, x, y - 10, 5);
            litBall(cr, kRuby, 1.5);
            break;
        case 5:
            gem(cr, x, y, 7, kEmerald);
            // Six pearls stand 60 degrees apart on a circle of radius 13, clear of the stone.
            for (int i = 0; i < 6; ++i)
                pearl(cr, x + std::cos(i * kPi / 3) * 13, y + std::sin(i * kPi / 3) * 13, 3, pal::ivory);
            break;
        case 6:
            heart(cr, x, y, 18);
            litFill(cr, hex(0xE8308C), 2);
            break;
        case 7:
            for (int i = 0; i < 3; ++i) {
                // The dots shrink downwards, with radii 4.5, 3.7 and 2.9.
                circle(cr, x, y - 14 + i * 13, 4.5 - i * 0.8);
                litBall(cr, pal::gold, 1.2);
            }
            break;
        case 8:
            cairo_new_path(cr);
            cairo_move_to(cr, x, y - 16);
            cairo_line_to(cr, x + 9, y);
            cairo_line_to(cr, x, y + 16);
            cairo_line_to(cr, x - 9, y);
            cairo_close_path(cr);
            litFill(cr, kSapphire, 2);
            break;
        case 9:
            blossom(cr, x, y, 12, 5, hex(0xE8308C), pal::gold, 0);
            break;
        default:
            circle(cr, x, y, 10);
            litBall(cr, hex(0x7E1632), 2);
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                circle(cr, x + std::cos(a) * 16, y + std::sin(a) * 16, 2.2);
                flatFill(cr, pal::white, 0.8);
            }
    }
}

void drawEarrings(cairo_t* cr, int n) {
    // Clamped once, outside the drawing, so both ears get the same style.
    const int d = std::clamp(n, 1, 10);
    bothSides(cr, [&](int) {
        // y stays in design space, unlike in drawBindi, so what hangs lower has a smaller number
        // and goes through Y. Pieces are hung from the lobe and follow it if it moves.
        const double x = kLobeLX, y = kLobeY;  // y up
        switch (d) {
            case 1: {  // jhumka
                cairo_new_path(cr);
                moveUp(cr, x, y);
                lineUp(cr, x, y - 24);
                strokeWith(cr, pal::gold, 3);
                circle(cr, x, Y(y - 6), 8);
                litBall(cr, pal::gold, 1.5);
                cairo_new_path(cr);
                // From pi to 2 pi Cairo passes over the top, so this is a dome with its flat edge
                // below, and the seven pearls hang 6 under that edge, within its radius of 24.
                cairo_arc(cr, x, Y(y - 50), 24, kPi, 2 * kPi);
                cairo_close_path(cr);
                litFill(cr, pal::gold, 2);
                for (int i = -3; i <= 3; ++i) pearl(cr, x + i * 7.5, Y(y - 56), 3.6, pal::ivory);
                break;
            }
            case 2: {  // chandbali: a crescent with pearls
                cairo_new_path(cr);
                cairo_arc(cr, x, Y(y - 30), 30, 0.15, kPi - 0.15);
                cairo_arc_negative(cr, x, Y(y - 40), 18, kPi - 0.3, 0.3);
                cairo_close_path(cr);
                litFill(cr, pal::gold, 2);
                gem(cr, x, Y(y - 52), 6, kRuby);
                for (int i = 0; i < 9; ++i) {
                    // Nine pearls share the arc from 0.2 to pi - 0.2, set 4 outside the crescent's
                    // radius of 30.
                    const double a = 0.2 + i * (kPi - 0.4) / 8;
                    pearl(cr, x + std::cos(a) * 34, Y(y - 30) + std::sin(a) * 34, 3.2, pal::ivory);
                }
                circle(cr, x, Y(y - 4), 7);
                litBall(cr, pal::gold, 1.5);
                break;
            }
            case 3:  // a diamond stud with an emerald drop
                gem(cr, x, Y(y - 4), 11, pal::white);
                drop(cr, x, y - 16, 11, kEmerald);
                break;
            case 4: {  // a big gold hoop
                // The centre is 34 below the lobe and the radius 32, so the top of the hoop comes
                // up to 2 under it.
                circle(cr, x, Y(y - 34), 32);
                strokeWith(cr, inkOf(pal::gold), 8);
                circle(cr, x, Y(y - 34), 32);
                strokeWith(cr, pal::gold, 5);
                break;
            }
            case 5: {  // a long line of rubies
                // Stones get smaller downwards, from 7 to 5.4, the last of them 74 below the lobe;
                // the pearl hangs under it.
                for (int i = 0; i < 5; ++i) gem(cr, x, Y(y - 6 - i * 17), 7 - i * 0.4, kRuby);
                drop(cr, x, y - 92, 7, pal::ivory);
                break;
            }
            case 6: {  // a flower stud with a tassel
                blossom(cr, x, Y(y - 6), 13, 6, pal::rani, pal::gold, 0);
                tassel(cr, x, Y(y - 18), 64, pal::rani);
                break;
            }
            case 7: {  // a tiered sapphire chandelier
                gem(cr, x, Y(y - 6), 7, kSapphire);
                for (int t = 0; t < 3; ++t) {
                    // Tier t has 2t + 1 drops, so the rows hold 1, 3 and 5, and the last row is
                    // ivory.
                    for (int i = -t; i <= t; ++i)
                        drop(cr, x + i * 12, y - 22 - t * 22, 4.5, t == 2 ? pal::ivory : kSapphire);
                }
                break;
            }
            case 8: {  // an ear cuff: pearls up the ear, a large pearl below the lobe
                chain(cr, {{x - 14, y + 80}, {x - 26, y + 40}, {x - 16, y + 8}, {x, y - 4}}, 3.6, pal::ivory);
                circle(cr, x, Y(y - 10), 6);
                litBall(cr, pal::gold, 1.5);
                circle(cr, x, Y(y - 30), 13);
                litBall(cr, pal::ivory, 2);
                break;
            }
            case 9: {  // a peacock fan
                for (int i = 0; i < 7; ++i) {
                    const double a = kPi * (0.15 + 0.7 * i / 6.0);
                    teardrop(cr, x, Y(y - 14), 7, 34, a);
                    litFill(cr, i % 2 ? pal::teal : pal::royal, 1.5);
                }
                circle(cr, x, Y(y - 14), 9);
                litBall(cr, pal::gold, 2);
                break;
            }
            default: {  // a diamond drop on a long bar
                cairo_new_path(cr);
                moveUp(cr, x, y);
                lineUp(cr, x, y - 60);
                strokeWith(cr, pal::gold, 3);
                gem(cr, x, Y(y - 4), 6, pal::white);
                cairo_new_path(cr);
                moveUp(cr, x, y - 58);
                lineUp(cr, x + 14, y - 76);
                lineUp(cr, x, y - 100);
                lineUp(cr, x - 14, y - 76);
                cairo_close_path(cr);
                litFill(cr, hex(0xDDEEFF), 2);
            }
        }
    });
}

void drawTikka(cairo_t* cr, int n) {
    const int d = std::clamp(n, 1, 10);
    const double x = 386, top = 1002;
    // the chain along the parting down to the pendant
    const double hang = d == 4 || d == 9 ? 858 : 872;
    // Style 6 has a string of pearls; the other styles have a gold line stroked over a wider ink
    // one, which leaves an edge of 1 on both sides.
    if (d == 6) {
        chain(cr, {{x, top}, {x, hang}}, 3.6, pal::ivory);
    } else {
        cairo_new_path(cr);
        moveUp(cr, x, top);
        lineUp(cr, x, hang);
        strokeWith(cr, inkOf(pal::gold), 5);
        cairo_new_path(cr);
        moveUp(cr, x, top);
        lineUp(cr, x, hang);
        strokeWith(cr, pal::gold, 3);
    }
    const double py = hang - 18;
    switch (d) {
        case 1:
            circle(cr, x, Y(py), 18);
            litBall(cr, pal::gold, 2.5);
            gem(cr, x, Y(py), 9, kRuby);
            drop(cr, x, py - 20, 6, pal::ivory);
            break;
        case 2:
            pendant(cr, py, 16, kEmerald);
            break;
        case 3:
            softStar(cr, x, Y(py), 8, 22, 14);
            litFill(cr, pal::gold, 2.5);
            gem(cr, x, Y(py), 8, kSapphire);
            break;
        case 4: {  // a crescent moon
            cairo_new_path(cr);
            // A crescent made as in drawBindi: one arc out, the other back, both along the lower
            // half, so the horns point up.
            cairo_arc(cr, x, Y(py + 6), 22, 0.1, kPi - 0.1);
            cairo_arc_negative(cr, x, Y(py + 14), 16, kPi - 0.3, 0.3);
            cairo_close_path(cr);
            litFill(cr, pal::gold, 2.5);
            pearl(cr, x, Y(py - 22), 5, pal::ivory);
            break;
        }
        case 5:
            blossom(cr, x, Y(py), 20, 6, pal::rani, pal::gold, 0.2);
            drop(cr, x, py - 22, 6, kRuby);
            break;
        case 6:
            pearl(cr, x, Y(py), 13, pal::ivory);
            drop(cr, x, py - 14, 8, pal::ivory);
            break;
        case 7: {  // a kundan diamond shape with three drops
            cairo_new_path(cr);
            moveUp(cr, x, py + 24);
            lineUp(cr, x + 20, py);
            lineUp(cr, x, py - 24);
            lineUp(cr, x - 20, py);
            cairo_close_path(cr);
            litFill(cr, pal::gold, 2.5);
            gem(cr, x, Y(py), 8, pal::white);
            for (int i = -1; i <= 1; ++i) drop(cr, x + i * 12, py - 28, 4, kEmerald);
            break;
        }
        case 8:
            heart(cr, x, Y(py), 30);
            litFill(cr, kRuby, 2.5);
            gem(cr, x, Y(py + 2), 5, pal::white);
            break;
        case 9: {  // a wide temple piece with a peacock fan
            for (int i = 0; i < 7; ++i) {
                const double a = kPi * (0.15 + 0.7 * i / 6.0);
                teardrop(cr, x, Y(py), 6, 28, a);
                litFill(cr, i % 2 ? pal::teal : pal::royal, 1.5);
            }
            circle(cr, x, Y(py), 11);
            litBall(cr, pal::gold, 2);
            break;
        }
        default: {  // a long drop of three stones
            // Stones of radius 8, 7 and 6 stand 18 apart below the centre, the emerald between two
            // rubies.
            for (int i = 0; i < 3; ++i) gem(cr, x, Y(py - i * 18), 8 - i, i == 1 ? kEmerald : kRuby);
            drop(cr, x, py - 50, 6, pal::ivory);
        }
    }
}

// The order is the one in which things cover each other: the eyes behind the face, make-up on it,
// then hair over the necklace and bindi, and earrings and tikka over the hair. Zero leaves out the
// six optional items, while eyeball, lash, lips and hair are drawn for any number. The hair behind
// the body is not drawn here; a caller that wants it must paint it before the body.
void drawHead(cairo_t* cr, const Look& look) {
    drawEyeWhites(cr);
    drawEyeballs(cr, look.eyeball);
    drawFace(cr);
    if (look.shadow) drawEyeShadow(cr, look.shadow);
    drawEyeLine(cr);
    drawLashes(cr, look.lash);
    drawLips(cr, look.lips);
    if (look.blush) drawBlush(cr, look.blush);
    if (look.necklace) drawNecklace(cr, look.necklace);
    if (look.bindi) drawBindi(cr, look.bindi);
    drawHair(cr, look.hair);
    if (look.earring) drawEarrings(cr, look.earring);
    if (look.tikka) drawTikka(cr, look.tikka);
}

// ---- item cards ----------------------------------------------------------

std::unique_ptr<Canvas> itemCard(int w, int h, Rgba border, Window win, const std::function<void(cairo_t*)>& draw) {
    auto c = std::make_unique<Canvas>(w, h);
    cairo_t* cr = c->cr();
    const double m = 5, r = 20;
    softShadow(
        cr, [&](cairo_t* k) { roundRect(k, m, m, w - 2 * m, h - 2 * m, r); }, 0, 3, 5, hex(0x3A1A10, 0.35));
    roundRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    verticalFill(cr, hex(0xFFFBF2), hex(0xF6E4CC));
    cairo_save(cr);
    // The picture is clipped 4 inside the card's edge, so nothing drawn can run past the border.
    roundRect(cr, m + 4, m + 4, w - 2 * m - 8, h - 2 * m - 8, r - 4);
    cairo_clip(cr);
    // The smaller of the two scales is used, so the whole window fits and the longer side of the
    // card shows a little more. A card of 130 by 130 and a window with halves of 64 give 110 /
    // 128, about 0.86.
    const double k = std::min((w - 2 * m - 10) / (2 * win.hw), (h - 2 * m - 10) / (2 * win.hh));
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, k, k);
    // Cairo applies the last transform first: the window's centre goes to the origin, is scaled
    // there and then moved to the middle of the card. In another order the centre would drift with
    // the scale.
    cairo_translate(cr, -win.cx, -Y(win.cyUp));
    draw(cr);
    cairo_restore(cr);
    // The border comes after the clip and transform are gone, so its width is in card pixels and
    // it covers the edge of the picture.
    roundRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    strokeWith(cr, inkOf(border), 6);
    roundRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    strokeWith(cr, border, 3.5);
    return c;
}

std::unique_ptr<Canvas> makeupItemCard(int category, int item) {
    const Rgba border = pal::gold;
    // The head without necklace, bindi, hair, earrings and tikka, which would get in the way of a
    // close view of the eyes, cheeks or lips.
    const auto face = [](cairo_t* cr, const Look& look) {
        drawEyeWhites(cr);
        drawEyeballs(cr, look.eyeball);
        drawFace(cr);
        if (look.shadow) drawEyeShadow(cr, look.shadow);
        drawEyeLine(cr);
        drawLashes(cr, look.lash);
        drawLips(cr, look.lips);
        if (look.blush) drawBlush(cr, look.blush);
    };
    // Starts from the default look with one field changed, so the card differs from its neighbours
    // by the item it offers.
    Look look;
    switch (category) {
        case 1:  // hair: the whole head wearing the style
            look.hair = item;
            return itemCard(kTallCardW, kTallCardH, border, {383, 680, 250, 330}, [item, look](cairo_t* cr) {
                // Back hair, body, head: the order that lets the body hide the middle of the back
                // hair.
                drawHairBack(cr, item);
                drawBust(cr);
                drawHead(cr, look);
            });
        case 2:
            return itemCard(kTallCardW, kTallCardH, border, {386, 878, 46, 66},
                            [item](cairo_t* cr) { drawTikka(cr, item); });
        case 3:
            return itemCard(kCardW, kCardH, border, {384, 736, 40, 40}, [item](cairo_t* cr) {
                // A disc of skin to show the mark on. Its radius of 60 also fills the corners of
                // the window, which are about 57 from the centre.
                circle(cr, 384, Y(736), 60);
                setColor(cr, kSkin);
                cairo_fill(cr);
                drawBindi(cr, item);
            });
        case 4:
            look.eyeball = item;
            return itemCard(kCardW, kCardH, border, {300, 700, 70, 70}, [face, look](cairo_t* cr) { face(cr, look); });
        case 5:
            look.blush = item;
            return itemCard(kCardW, kCardH, border, {300, 620, 110, 110},
                            [face, look](cairo_t* cr) { face(cr, look); });
        case 6:
            look.lips = item;
            return itemCard(kCardW, kCardH, border, {384, 541, 64, 64}, [face, look](cairo_t* cr) { face(cr, look); });
        case 7:
            look.lash = item;
            return itemCard(kCardW, kCardH, border, {304, 706, 76, 76}, [face, look](cairo_t* cr) { face(cr, look); });
        case 8:
            look.shadow = item;
            return itemCard(kCardW, kCardH, border, {302, 712, 72, 72}, [face, look](cairo_t* cr) { face(cr, look); });
        case 9:
            return itemCard(kCardW, kCardH, border, {kLobeLX, 560, 60, 60}, [item](cairo_t* cr) {
                cairo_save(cr);
                // drawEarrings paints both ears; the clip keeps the left one.
                cairo_rectangle(cr, 0, 0, kMidX, 1024);
                cairo_clip(cr);
                drawEarrings(cr, item);
                cairo_restore(cr);
            });
        // Any category not listed above ends here and gets a necklace card.
        default:
            return itemCard(kCardW, kCardH, border, {kMidX, 300, 130, 130}, [item](cairo_t* cr) {
                // a neck and collarbones to wear it on
                cairo_save(cr);
                circle(cr, kMidX, Y(330), 150);
                // The clip holds the bust to a disc and is lifted before the necklace is drawn, so
                // a long necklace is not cut by it.
                cairo_clip(cr);
                drawBust(cr);
                cairo_restore(cr);
                drawNecklace(cr, item);
            });
    }
}

}  // namespace bride

// ---- the close-up build's sprites -------------------------------------------

namespace {

using bride::numbered;

// A window of the design that becomes one sprite, with x and y at its centre. The scene puts the
// sprite back at the same point, so moving a crop here without the scene shifts the item on her.
struct Crop {
    double x, y;  // where the scene places the sprite (y up)
    int w, h;
};
// Shared by the hair and the back hair, so the two sprites line up when placed at the same spot.
constexpr Crop kHairCrop{378, 464, 560, 1120};
constexpr Crop kBustCrop{383, 225, 768, 450};
constexpr Crop kEyeWhiteCrop{385, 688, 300, 100};
constexpr Crop kEyeballCrop{383, 687, 300, 90};
// The eye openings lie in this sprite, so the whites and eyeballs have to be placed behind it with
// their own crops.
constexpr Crop kFaceCrop{380, 702, 400, 620};
constexpr Crop kShadowCrop{383, 712, 360, 140};
constexpr Crop kEyeLineCrop{385, 691, 320, 100};
constexpr Crop kLashCrop{384, 698, 380, 150};
constexpr Crop kLipsCrop{384, 549, 200, 110};
constexpr Crop kBlushCrop{378, 601, 400, 180};
// One crop serves every necklace, so it must hold the longest: it spans heights 135 to 435, and
// the pendant of style 2 reaches down to about 162.
constexpr Crop kNecklaceCrop{386, 285, 360, 300};
constexpr Crop kBindiCrop{384, 736, 80, 80};
constexpr Crop kEaringCrop{382, 554, 420, 300};
constexpr Crop kTikkaCrop{388, 867, 120, 310};

void add(AssetList& out, const std::string& name, Crop c, std::function<void(cairo_t*)> draw) {
    // The crop and the drawing are captured by value, so the asset does not depend on the
    // arguments of this call. The generator's Rng goes unused, so these sprites look the same for
    // any seed.
    out.push_back(imageAsset(name, [c, draw](Rng&) { return cropOfDesign(c.w, c.h, c.x, c.y, draw); }));
}

}  // namespace

void addBrideParts(AssetList& out) {
    using namespace bride;
    add(out, "SV_Character1.png", kBustCrop, drawBust);
    add(out, "SV_Character5.png", kFaceCrop, drawFace);
    add(out, "MV_EyeWhitePart.png", kEyeWhiteCrop, drawEyeWhites);
    add(out, "MV_EyeLine.png", kEyeLineCrop, drawEyeLine);
    // Eyeballs and lips also have a number 0, so they get a loop of their own with eleven sprites
    // each.
    for (int n = 0; n <= 10; ++n) {
        add(out, numbered("MV_EyeballUsed%d.png", n), kEyeballCrop, [n](cairo_t* cr) { drawEyeballs(cr, n); });
        add(out, numbered("MV_Lips%d.png", n), kLipsCrop, [n](cairo_t* cr) { drawLips(cr, n); });
    }
    for (int n = 1; n <= 10; ++n) {
        add(out, numbered("MV_Hair%d.png", n), kHairCrop, [n](cairo_t* cr) { drawHair(cr, n); });
        // Styles without hair behind get no sprite, so users of these names must expect gaps in
        // the numbering.
        if (hasHairBack(n))
            add(out, numbered("MV_HairBack%d.png", n), kHairCrop, [n](cairo_t* cr) { drawHairBack(cr, n); });
        add(out, numbered("MV_EyeShadow%d.png", n), kShadowCrop, [n](cairo_t* cr) { drawEyeShadow(cr, n); });
        add(out, numbered("MV_EyeLash%d.png", n), kLashCrop, [n](cairo_t* cr) { drawLashes(cr, n); });
        add(out, numbered("MV_Blush%d.png", n), kBlushCrop, [n](cairo_t* cr) { drawBlush(cr, n); });
        add(out, numbered("MV_Necklace%d.png", n), kNecklaceCrop, [n](cairo_t* cr) { drawNecklace(cr, n); });
        add(out, numbered("MV_Bindi%d.png", n), kBindiCrop, [n](cairo_t* cr) { drawBindi(cr, n); });
        add(out, numbered("MV_Earing%d.png", n), kEaringCrop, [n](cairo_t* cr) { drawEarrings(cr, n); });
        add(out, numbered("MV_Tikka%d.png", n), kTikkaCrop, [n](cairo_t* cr) { drawTikka(cr, n); });
    }
}

}  // namespace art
