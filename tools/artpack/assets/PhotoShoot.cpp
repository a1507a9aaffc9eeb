// The photo shoot: five backdrops for the couple's portrait and the button
// that steps through them. The couple stands left of the middle (the groom
// near x 230, the bride near x 470), so each backdrop frames the space
// between x 130 and 638; the outer 130 units of every edge are plain sky,
// wall, sea, lawn or floor, because tall and wide screens show their mirror
// images there.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/assets/Scenery.h"
#include "tools/artpack/kit/Curve.h"
#include "tools/artpack/kit/Design.h"
#include "tools/artpack/kit/Motifs.h"
#include "tools/artpack/kit/Paint.h"
#include "tools/artpack/kit/Rng.h"
#include "tools/artpack/kit/Shapes.h"
#include "tools/artpack/kit/Widgets.h"

namespace art {
namespace {

// Builds the portrait backdrops and their button as cairo drawings and registers them as named
// image assets. Each scene function makes a design-sized canvas, paints it strictly from back to
// front, since later shapes cover earlier ones, and returns ownership of it to the caller.
// Grounds, skies and repeated lines run the full width, while pillars, arches and lanterns keep to
// the inner frame. The small helpers at the top draw at a given position and size and share
// nothing but the cairo context. addPhotoShoot at the end ties the functions to file names.
constexpr double kPi = 3.14159265358979323846;
// Fills and edge-to-edge loops follow these two, but many scenes also use literal x positions
// mirrored about 384, half of a 768-wide design. With that width kInnerR comes to 638. Another
// design width would stretch the grounds and leave the literal shapes where they are.
constexpr double kW = kDesignW, kH = kDesignH;
// The frame inside which a backdrop may put anything that would not read as
// plain ground when mirrored.
// Tall phones scale the scene by 0.75 along y, so their 128-unit bands show
// 170 units of the mirror image: above and below, the frame keeps 170 clear.
constexpr double kCalm = 130, kInnerL = kCalm, kInnerR = kW - kCalm, kInnerT = 170;

// cairo_rectangle adds to the current path, so callers must arrive with no path left over, or the
// gradient would fill that shape too. verticalFill gets no coordinates and works from the path set
// here.
void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgba top, Rgba bottom) {
    cairo_rectangle(cr, x, y, w, h);
    verticalFill(cr, top, bottom);
}

// Horizontal lines across the whole width: floor boards, sea swell.
void acrossLines(cairo_t* cr, double y0, double y1, int n, Rgba c, double width) {
    for (int i = 1; i <= n; ++i) {
        // Squaring t crowds the lines near y0 and spreads them towards y1, which reads as a flat
        // surface seen in perspective, so y0 must be the far edge. Neither edge gets a line. For
        // the sea, with y0 560, y1 700 and n 6, the first line falls near 563 and the last near
        // 663.
        const double t = static_cast<double>(i) / (n + 1), y = y0 + (y1 - y0) * t * t;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
        strokeWith(cr, c, width);
    }
}

// x, y is the centre of the paper body, not the hanging point. The cord starts 1.5 r above it and
// the tassel ends 1.6 r below, so a lantern of radius 15 needs about 23 units above its centre and
// 24 below.
void paperLantern(cairo_t* cr, double x, double y, double r, Rgba c) {
    glow(cr, x, y, r * 3, withAlpha(shade(c, 0.4), 0.45));
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - r * 1.5);
    cairo_line_to(cr, x, y - r);
    strokeWith(cr, hex(0x3A2A20), 1.5);
    ellipse(cr, x, y, r, r * 0.92);
    litBall(cr, c, 2, 0.7);
    for (int i = 1; i < 4; ++i) {
        cairo_new_path(cr);
        // The three ribs sit at -0.46 r, 0 and +0.46 r from the centre.
        const double yy = y - r * 0.92 + i * r * 0.46;
        // Half the ellipse's width at this height, so the rib ends on the outline: the outer ribs
        // give sqrt(1 - 0.25), about 0.87 r, and the middle one the full r. The max keeps the
        // root's argument from going below zero if a rib is ever placed at or past a pole.
        const double half = r * std::sqrt(std::max(0.0, 1 - std::pow((yy - y) / (r * 0.92), 2)));
        cairo_move_to(cr, x - half, yy);
        cairo_line_to(cr, x + half, yy);
        strokeWith(cr, withAlpha(shade(c, -0.35), 0.5), 1.2);
    }
    // The gold caps are drawn after the body because they straddle its top and bottom edges at
    // 0.92 r and hide where the cord and the tassel meet it.
    roundRect(cr, x - r * 0.4, y - r * 1.05, r * 0.8, r * 0.22, 2);
    flatFill(cr, pal::gold, 1.2);
    roundRect(cr, x - r * 0.4, y + r * 0.84, r * 0.8, r * 0.22, 2);
    flatFill(cr, pal::gold, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + r * 1.06);
    cairo_line_to(cr, x, y + r * 1.6);
    strokeWith(cr, pal::rani, 2.5);
}

// A wire sagging from a to b with small glowing bulbs along it.
void fairyLights(cairo_t* cr, Pt a, Pt b, double sag, double spacing, Rgba bulb) {
    const std::vector<Pt> wire = swag(a, b, sag);
    cairo_new_path(cr);
    polyline(cr, wire);
    strokeWith(cr, hex(0x2A2030, 0.8), 1.6);
    // Bulbs are spaced along the sagging wire itself rather than along x, and hang 4 units under
    // it. The glow goes down first so that the bulb stays crisp on top of it.
    for (const Station& s : stationsAlong(wire, spacing)) {
        glow(cr, s.at.x, s.at.y + 4, 12, withAlpha(bulb, 0.6));
        circle(cr, s.at.x, s.at.y + 4, 3.2);
        flatFill(cr, shade(bulb, 0.5), 0);
    }
}

// s is half the lantern's height. The body is 1.2 s wide at the top and 0.84 s at the bottom, and
// the halo is passed a radius of 2.6 s, so leave room well beyond the body.
void skyLantern(cairo_t* cr, double x, double y, double s) {
    // a floating paper lantern: a glowing trapezoid, wider at the top
    glow(cr, x, y, s * 2.6, hex(0xFFB347, 0.4));
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.6, y - s);
    cairo_line_to(cr, x + s * 0.6, y - s);
    cairo_line_to(cr, x + s * 0.42, y + s);
    cairo_line_to(cr, x - s * 0.42, y + s);
    cairo_close_path(cr);
    // The gradient lives in canvas coordinates and must span the same y - s to y + s as the shape.
    // The paler stop is at the bottom, where the flame would be. The context takes its own
    // reference in cairo_set_source, so ours has to be released after the fill.
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, y - s, 0, y + s);
    cairo_pattern_add_color_stop_rgb(pat, 0, 1.0, 0.62, 0.25);
    cairo_pattern_add_color_stop_rgb(pat, 1, 1.0, 0.92, 0.6);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
}

// x is the centre line, while top and base are y positions with base the larger. The capital and
// the foot both lie inside that span but stick out 6 units on either side, so the real width is w
// + 12.
void column(cairo_t* cr, double x, double top, double base, double w, Rgba c) {
    roundRect(cr, x - w / 2, top, w, base - top, 4);
    litFill(cr, c, 3, 0.6);
    for (double y : {top, base - 14}) {
        roundRect(cr, x - w / 2 - 6, y, w + 12, 14, 4);
        litFill(cr, shade(c, -0.05), 2.5, 0.6);
    }
    // Three flutes at the quarter points of the width: for w 34 they fall at -8.5, 0 and +8.5 from
    // the centre. They stop 2 units short of the 14-unit caps, so a column must be taller than 32
    // units.
    for (int i = 1; i < 4; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - w / 2 + i * w / 4, top + 16);
        cairo_line_to(cr, x - w / 2 + i * w / 4, base - 16);
        strokeWith(cr, withAlpha(shade(c, -0.3), 0.35), 1.5);
    }
}

// ---- 1: the mandap ---------------------------------------------------------

std::unique_ptr<Canvas> mandap(Rng& rng) {
    // Nothing in this scene is random. It takes an Rng because addPhotoShoot keeps the scene
    // functions in one array of a single signature.
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    // soft rose drapes behind, falling the full height, and a warm floor
    fillRect(cr, 0, 0, kW, kH, hex(0xF4D3CC), hex(0xEBBFB6));
    // Broad, faint strokes at a constant step from edge to edge. They run the full height, so a
    // mirrored copy above the picture simply carries the folds on.
    for (double x = 0; x <= kW; x += 48) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, kH);
        strokeWith(cr, hex(0xC98A86, 0.22), 10);
    }
    const double floorY = 770;
    fillRect(cr, 0, floorY, kW, kH - floorY, hex(0xE6C49A), hex(0xD2A878));
    acrossLines(cr, floorY, kH, 4, hex(0x9A6A40, 0.18), 2);
    // the dais
    roundRect(cr, kInnerL + 10, floorY - 22, kInnerR - kInnerL - 20, 36, 10);
    litFill(cr, hex(0xF2DDB8), 3, 0.6);
    roundRect(cr, kInnerL + 10, floorY - 22, kInnerR - kInnerL - 20, 10, 4);
    flatFill(cr, hex(0xE2B25C, 0.9), 0);
    // the back pair of pillars, paler, with a curtain of jasmine and marigold strings between them
    for (double x : {240.0, 528.0}) column(cr, x, 330, floorY - 20, 22, hex(0xEFD9C0));
    // The strings are painted at full strength into a group and faded once as a whole. Fading each
    // flower by itself would let the stems and overlapping petals show through one another. The
    // push must stay paired with the pop below, or later drawing would land in the group.
    cairo_push_group(cr);
    for (int i = 0; i < 12; ++i) {
        const double x = 262 + i * 22;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 350);
        cairo_line_to(cr, x, 700);
        strokeWith(cr, hex(0x6E9A50), 1.5);
        for (int k = 0; k < 18; ++k) {
            const double y = 356 + k * 19;
            // Every third flower is a marigold, and adding i shifts the pattern by one place from
            // string to string, so the marigolds line up in diagonals instead of rows.
            if ((k + i) % 3 == 0)
                marigold(cr, x, y, 5.5, i % 2 ? pal::marigold : pal::saffron);
            else
                jasmine(cr, x, y, 5.5, k * 0.6);
        }
        teardrop(cr, x, 700, 3, 10);
        litFill(cr, pal::rani, 1);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.55);
    // the canopy: an onion roof on a scalloped valance
    const double eave = 330;
    // The roof outline mirrors itself about x 384: each pair of left and right x values adds up to
    // 768, such as 160 with 608. Change both halves together. The ends at 150 and 618 also fix the
    // scallops below.
    cairo_new_path(cr);
    cairo_move_to(cr, 150, eave);
    cairo_curve_to(cr, 160, 262, 300, 250, 360, 204);
    cairo_curve_to(cr, 372, 194, 378, 188, 384, 184);
    cairo_curve_to(cr, 390, 188, 396, 194, 408, 204);
    cairo_curve_to(cr, 468, 250, 608, 262, 618, eave);
    cairo_close_path(cr);
    litFill(cr, hex(0xE7A850), 3.5, 0.7);
    // Five seams fan out from the peak to evenly spaced points on the eave, 78 units apart: i = 1
    // ends at 228 and i = 3 drops straight down at 384.
    for (int i = 1; i < 6; ++i) {
        const double t = i / 6.0;
        cairo_new_path(cr);
        cairo_move_to(cr, 384, 188);
        cairo_curve_to(cr, 384 + (t - 0.5) * 80, 230, 150 + t * 468, 280, 150 + t * 468, eave);
        strokeWith(cr, hex(0xB06A20, 0.4), 2);
    }
    // the kalash on top
    circle(cr, 384, 188, 9);
    // Painted after the seams so that it covers the point where they all meet.
    litBall(cr, pal::gold, 2);
    for (int i = 0; i < 9; ++i) {
        // Nine scallops of 52 units fill the 468 units between the roof's ends exactly, so the
        // count and the width have to change together. The gold bar drawn afterwards hides their
        // upper edges.
        const double x0 = 150 + i * 52, x1 = x0 + 52;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, eave);
        cairo_curve_to(cr, x0 + 6, eave + 34, x1 - 6, eave + 34, x1, eave);
        cairo_close_path(cr);
        litFill(cr, i % 2 ? hex(0xD8446A) : hex(0xF0B020), 2.5, 0.6);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 146, eave);
    cairo_line_to(cr, 622, eave);
    strokeWith(cr, pal::gold, 6);
    // marigold strings hanging from the valance
    for (int i = 0; i <= 8; ++i) {
        // 176 is 150 plus half a scallop, so each string hangs from the middle of one.
        const double x = 176 + i * 52;
        // The fifth string would hang at x 384, right between the couple, so that place is left
        // open.
        if (i == 4) continue;
        tassel(cr, x, eave + 22, i % 2 ? 70 : 120, i % 2 ? pal::rose : pal::saffron);
    }
    // the front pillars wound with flower strings
    for (double x : {168.0, 600.0}) {
        column(cr, x, eave + 10, floorY - 10, 34, hex(0xF4E2C4));
        std::vector<Pt> spiral;
        for (int k = 0; k <= 90; ++k) {
            const double t = k / 90.0;
            // A flat sine wave stands in for a rope wound round the pillar: nine half-waves
            // between y 360 and 740, sampled ten points to each. The swing of 15 stays inside the
            // pillar's half-width of 17.
            spiral.push_back({x + std::sin(t * kPi * 9) * 15, eave + 30 + t * (floorY - eave - 60)});
        }
        flowerRope(cr, spiral, 5.5, 9, {pal::marigold, pal::saffron});
    }
    // curtains falling from the roof's corners, tied back to the pillars
    for (int s = -1; s <= 1; s += 2) {
        // x is the centre of a front pillar, 168 or 600, and `in` is +1 or -1 towards the middle
        // of the picture. Every offset multiplied by `in` mirrors itself, so one outline serves
        // both curtains.
        const double x = 384 + s * 216, in = -s;
        cairo_new_path(cr);
        cairo_move_to(cr, x, eave + 14);
        cairo_line_to(cr, x + in * 96, eave + 14);
        cairo_curve_to(cr, x + in * 70, eave + 120, x + in * 24, 470, x + in * 14, 520);
        cairo_curve_to(cr, x + in * 30, 600, x + in * 58, 690, x + in * 62, floorY - 26);
        cairo_line_to(cr, x - in * 4, floorY - 26);
        cairo_line_to(cr, x - in * 4, eave + 14);
        cairo_close_path(cr);
        litFill(cr, hex(0xF8E4DE, 0.95), 2.5, 0.5);
        // The folds spread at the eave, run together at x + 8 by y 520 and open again below,
        // following the cloth's own pinch. Their widest offsets, 72 at the top and 60 at the hem,
        // stay inside the cloth's 96 and 62.
        for (int k = 1; k < 4; ++k) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + in * 24 * k, eave + 18);
            cairo_curve_to(cr, x + in * 18 * k, eave + 100, x + in * 6 * k, 480, x + in * 8, 520);
            cairo_curve_to(cr, x + in * 14 * k, 620, x + in * 18 * k, 700, x + in * 20 * k, floorY - 30);
            strokeWith(cr, hex(0xC89088, 0.45), 2);
        }
        // The tie and its flower come last because they cover the narrow point where the folds
        // converge.
        roundRect(cr, x - 25, 510, 50, 16, 6);
        litFill(cr, pal::gold, 2);
        marigold(cr, x + in * 14, 518, 11, pal::saffron);
    }
    // brass lamps on stands in front of the pillars
    for (double x : {214.0, 554.0}) {
        roundRect(cr, x - 3, floorY - 110, 6, 96, 2);
        litFill(cr, hex(0xC8962E), 1.5);
        ellipse(cr, x, floorY - 14, 18, 6);
        litFill(cr, hex(0xC8962E), 2);
        diya(cr, x, floorY - 112, 22);
    }
    (void)rng;
    return c;
}

// ---- 2: the palace at dusk -------------------------------------------------

std::unique_ptr<Canvas> palaceCourt(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    const double ground = 600;
    fillRect(cr, 0, 0, kW, ground, hex(0xB9B2D8), hex(0xF8CBA8));
    const Pt glowAt{384, ground - 60};
    glow(cr, glowAt.x, glowAt.y, 320, hex(0xFFE2B8, 0.6));
    cloud(cr, 250, 230, 0.8, hex(0xFFF0F0, 0.6));
    cloud(cr, 520, 270, 0.6, hex(0xFFF0F0, 0.5));
    palace(cr, 384, ground, 1.0, hex(0xF6E0D0), hex(0xC9A4A0));
    // the lit windows of the palace
    for (int i = -1; i <= 1; i += 2) {
        for (int k = -1; k <= 1; ++k) {
            // Two groups of three windows, centred 120 units either side of the middle: x 228,
            // 264, 300 and 468, 504, 540. They are placed by hand over the palace, so they must be
            // moved with it if its position or scale changes.
            ogeeArch(cr, 384 + i * 120 + k * 36, ground - 18, 12, 30, 10);
            flatFill(cr, hex(0xFFD98A, 0.8), 0);
        }
    }
    // the courtyard: pale marble, a long pool in the middle
    fillRect(cr, 0, ground, kW, kH - ground, hex(0xEDE0D2), hex(0xD9C6B2));
    acrossLines(cr, ground, kH, 5, hex(0xA88C74, 0.16), 2);
    // The stone rim is a trapezoid that narrows towards the palace, which makes the pool recede.
    // The water is a second, slightly smaller trapezoid on top, and what stays uncovered is the
    // rim. Both must keep the same slant.
    cairo_new_path(cr);
    cairo_move_to(cr, 330, ground + 10);
    cairo_line_to(cr, 438, ground + 10);
    cairo_line_to(cr, 506, 826);
    cairo_line_to(cr, 262, 826);
    cairo_close_path(cr);
    litFill(cr, hex(0xD8C2A6), 3, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 338, ground + 18);
    cairo_line_to(cr, 430, ground + 18);
    cairo_line_to(cr, 490, 814);
    cairo_line_to(cr, 278, 814);
    cairo_close_path(cr);
    verticalFill(cr, hex(0xA9C9E0), hex(0x7FA8C8));
    for (int i = 0; i < 6; ++i) {
        // The ripples lengthen as they come nearer, in step with the pool's sides. The line
        // reaches only half of `half` each way: 25 units at y 636 and 80 at y 796, where the water
        // is about 100 wide on each side.
        const double y = ground + 36 + i * 32, half = 50 + i * 22;
        cairo_new_path(cr);
        cairo_move_to(cr, 384 - half * 0.5, y);
        cairo_line_to(cr, 384 + half * 0.5, y);
        strokeWith(cr, hex(0xFFFFFF, 0.35), 2);
    }
    // cypresses and urns of flowers along the court
    for (int s = -1; s <= 1; s += 2) {
        cypress(cr, 384 + s * 232, ground + 8, 40, 230, hex(0x5E8E62));
        cypress(cr, 384 + s * 176, ground + 4, 28, 160, hex(0x6E9E70));
        const double ux = 384 + s * 200;
        cairo_new_path(cr);
        cairo_move_to(cr, ux - 22, 700);
        cairo_curve_to(cr, ux - 30, 740, ux - 14, 760, ux - 10, 770);
        cairo_line_to(cr, ux + 10, 770);
        cairo_curve_to(cr, ux + 14, 760, ux + 30, 740, ux + 22, 700);
        cairo_close_path(cr);
        litFill(cr, hex(0xE2B25C), 2.5);
        // The bush follows the urn so that its growth spills over the rim. It also draws on rng,
        // so adding or moving random calls before it changes how it looks.
        bush(cr, rng, ux, 704, 70, 60, hex(0x6E9E60), pal::rani);
    }
    return c;
}

// ---- 3: the garden arch ----------------------------------------------------

std::unique_ptr<Canvas> garden(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    const double lawn = 620;
    fillRect(cr, 0, 0, kW, lawn, hex(0xBFE0F0), hex(0xEAF4E8));
    cloud(cr, 230, 240, 0.9, hex(0xFFFFFF, 0.85));
    cloud(cr, 520, 220, 0.7, hex(0xFFFFFF, 0.75));
    // a long hedge of trees along the far side of the lawn
    cairo_new_path(cr);
    // The crowns and the rectangle gather in one path, so the hedge is lit as a single mass
    // instead of as separate balls. The loop starts before the left edge and runs past the right
    // one to leave no gap there. The lawn is filled afterwards and hides the ragged underside from
    // y 620 down.
    for (double x = -40; x < kW + 60; x += 46) circle(cr, x, lawn - 40 - 18 * std::sin(x * 0.05), 48);
    cairo_rectangle(cr, -40, lawn - 50, kW + 80, 60);
    litFillMerged(cr, hex(0x8DB67A), 3);
    fillRect(cr, 0, lawn, kW, kH - lawn, hex(0xB8D898), hex(0x9CC47C));
    for (int i = 0; i < 60; ++i) {
        const double x = rng.range(0, kW), y = rng.range(lawn + 20, kH);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 3, y - 8);
        strokeWith(cr, hex(0x6E9E58, 0.35), 2);
    }
    // a round stone floor under the arch
    ellipse(cr, 384, 792, 226, 44);
    litFill(cr, hex(0xEFE4D0), 3, 0.5);
    ellipse(cr, 384, 792, 186, 34);
    strokeWith(cr, hex(0xC8B494, 0.7), 2);
    // the arch: greenery and roses on a white frame
    const double cx = 384, baseY = 790, r = 205, spring = 420;
    // The same line is stroked twice, 16 wide in brown and then 10 wide in ivory, which leaves a
    // 3-unit outline on each side.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r, baseY);
        cairo_line_to(cr, cx - r, spring);
        // With y pointing down, going from pi to 2 pi passes over the top from left to right. The
        // arc begins exactly where the left leg ends, so cairo adds no visible joining line.
        cairo_arc(cr, cx, spring, r, kPi, 2 * kPi);
        cairo_line_to(cr, cx + r, baseY);
        strokeWith(cr, pass ? pal::ivory : hex(0x8A7A60), pass ? 10 : 16);
    }
    std::vector<Pt> archLine;
    // The arch is traced again as points, because the leaves and flowers need positions and angles
    // along it: up the left leg from y 780 to 420, over the curve, then down the right leg. The
    // two later loops start at 1 because point 0 would repeat the last one.
    for (int i = 0; i <= 10; ++i) archLine.push_back({cx - r, baseY - 10 - i * (baseY - 10 - spring) / 10.0});
    for (int i = 1; i <= 40; ++i) {
        const double a = kPi + kPi * i / 40;
        archLine.push_back({cx + r * std::cos(a), spring + r * std::sin(a)});
    }
    for (int i = 1; i <= 10; ++i) archLine.push_back({cx + r, spring + i * (baseY - 10 - spring) / 10.0});
    const auto st = stationsAlong(archLine, 16);
    // Leaves alternate between two turns, 1.2 and -1.9, which are about half a circle apart, so
    // they point to opposite sides of the frame.
    for (size_t i = 0; i < st.size(); ++i)
        leaf(cr, st[i].at.x, st[i].at.y, 26, st[i].angle + (i % 2 ? 1.2 : -1.9), hex(0x4E9A48));
    for (size_t i = 0; i < st.size(); i += 2) {
        // i is even here, so i % 6 can only be 0, 2 or 4: white blossom, pale rose, deep rose, in
        // turn. Stepping by one instead would need the other remainders handled.
        const Rgba col = i % 6 == 0 ? pal::white : i % 6 == 2 ? hex(0xF49AB8) : hex(0xE8507A);
        if (i % 6 == 0)
            blossom(cr, st[i].at.x, st[i].at.y, 10, 5, col, pal::gold, i * 0.7);
        else
            rose(cr, st[i].at.x, st[i].at.y, 10, col);
    }
    // bushes of flowers at its feet and a garland drooping from its crown
    for (int s = -1; s <= 1; s += 2) {
        // s is -1 on the left and +1 on the right, which gives the left bush rani flowers and the
        // right one white. The bushes come after the arch to hide its feet.
        bush(cr, rng, cx + s * (r + 2), baseY + 12, 90, 84, hex(0x5FA058), s < 0 ? pal::rani : pal::white);
        tassel(cr, cx + s * 120, spring - r * 0.75 + 10, 100, pal::rose);
    }
    tassel(cr, cx, spring - r + 6, 70, pal::white);
    return c;
}

// ---- 4: the terrace at night -----------------------------------------------

std::unique_ptr<Canvas> nightTerrace(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    const double rail = 640;
    fillRect(cr, 0, 0, kW, rail, hex(0x1E2350), hex(0x4A3E78));
    for (int i = 0; i < 140; ++i) {
        // Plain stars may fall right up to the edges, since a mirrored star still reads as sky.
        // The larger twinkles that follow are held within the inner frame.
        const double x = rng.range(0, kW), y = rng.range(0, rail - 40), r = rng.range(0.8, 1.8);
        circle(cr, x, y, r);
        flatFill(cr, hex(0xFFF6D8, rng.range(0.4, 0.9)), 0);
    }
    for (int i = 0; i < 8; ++i)
        twinkle(cr, rng.range(kInnerL, kInnerR), rng.range(kInnerT, 420), rng.range(5, 9), hex(0xFFF6D8, 0.9));
    // the moon
    glow(cr, 540, 240, 110, hex(0xFFF2C8, 0.35));
    circle(cr, 540, 240, 42);
    litBall(cr, hex(0xFFF4D6), 0, 0.4);
    // sky lanterns rising over the city
    const double lanterns[][3] = {{220, 260, 12}, {300, 200, 9}, {470, 330, 11},
                                  {600, 420, 8},  {180, 420, 8}, {420, 220, 7}};
    for (const auto& l : lanterns) skyLantern(cr, l[0], l[1], l[2]);
    // far city roofs in silhouette
    cairo_new_path(cr);
    cairo_move_to(cr, 0, rail);
    for (double x = 0; x <= kW; x += 8) {
        // Two sines of unrelated periods keep the skyline from visibly repeating. The height stays
        // between 4 and 76, so the roofs never sink below the rail line that closes the shape.
        const double h = 40 + 22 * std::sin(x * 0.031) + 14 * std::sin(x * 0.11);
        cairo_line_to(cr, x, rail - h);
    }
    cairo_line_to(cr, kW, rail);
    cairo_close_path(cr);
    flatFill(cr, hex(0x2A2450), 0);
    palace(cr, 384, rail - 30, 0.5, hex(0x3A3266), hex(0x2A2450));
    // the terrace: a balustrade across and a floor of warm stone under the lamps
    fillRect(cr, 0, rail, kW, kH - rail, hex(0x6A4A5A), hex(0x4A3444));
    cairo_rectangle(cr, 0, rail - 12, kW, 24);
    verticalFill(cr, hex(0xB08A8A), hex(0x8A6470));
    for (double x = 12; x < kW; x += 32) {
        // The balusters reach y 722 and the lower beam, painted next, starts at 720, so it hides
        // their rounded ends.
        roundRect(cr, x, rail + 12, 14, 70, 6);
        verticalFill(cr, hex(0x9A7480), hex(0x6A4A5A));
    }
    cairo_rectangle(cr, 0, rail + 80, kW, 16);
    verticalFill(cr, hex(0xA07C84), hex(0x7A5664));
    // two lamp posts with strings of lights and lanterns between them
    for (double x : {158.0, 610.0}) {
        // The post starts at y 250, under the lantern centred at 238, so the lantern drawn after
        // it covers its top. The light strings below are tied to the same x values, 158 and 610.
        roundRect(cr, x - 5, 250, 10, rail - 250, 3);
        litFill(cr, hex(0x5A4030), 2);
        paperLantern(cr, x, 238, 16, pal::saffron);
    }
    fairyLights(cr, {158, 262}, {610, 262}, 90, 22, hex(0xFFD27A));
    fairyLights(cr, {158, 300}, {610, 300}, 150, 26, hex(0xFFB0C8));
    // Each pair is the top of a lantern's cord. Adding 22 gives the body's centre, because the
    // cord of a radius 15 lantern begins 22.5 above it.
    const double hang[][2] = {{250, 310}, {330, 338}, {440, 338}, {520, 310}};
    const Rgba colors[] = {pal::rani, pal::marigold, pal::emerald, pal::rani};
    for (int i = 0; i < 4; ++i) paperLantern(cr, hang[i][0], hang[i][1] + 22, 15, colors[i]);
    // diyas along the balustrade, inside the lamp posts
    for (int i = 0; i < 8; ++i) diya(cr, 196 + i * 54, rail - 12, 16);
    for (int i = 0; i < 5; ++i) diya(cr, 240 + i * 72, 820, 22);
    return c;
}

// ---- 5: the beach at sunset ------------------------------------------------

std::unique_ptr<Canvas> beach(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    const double horizon = 560, shore = 700;
    cairo_rectangle(cr, 0, 0, kW, horizon);
    // The sky needs three colour stops, which fillRect's two colours can't give, so the gradient
    // is built by hand and released after the fill.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.86, 0.58, 0.72);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.99, 0.70, 0.52);
    cairo_pattern_add_color_stop_rgb(sky, 1, 1.0, 0.86, 0.58);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    glow(cr, 400, horizon, 300, hex(0xFFF0B0, 0.55));
    // The sun's centre lies 10 units below the horizon, and the clip cuts it off there, leaving a
    // cap 74 units high. A clip can only be narrowed, so the save and restore are what let the sea
    // and sand be painted afterwards.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kW, horizon);
    cairo_clip(cr);
    circle(cr, 400, horizon + 10, 84);
    radialFill(cr, 400, horizon - 20, 110, {{0, hex(0xFFF6C8)}, {0.6, hex(0xFFC870)}, {1, hex(0xFF9A50)}});
    cairo_restore(cr);
    cloud(cr, 230, 300, 0.9, hex(0xFFD8C8, 0.7));
    cloud(cr, 540, 220, 0.7, hex(0xFFE0D0, 0.6));
    // gulls
    for (const auto& g : {Pt{260, 200}, Pt{300, 230}, Pt{500, 330}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, g.x - 12, g.y);
        cairo_curve_to(cr, g.x - 8, g.y - 8, g.x - 3, g.y - 6, g.x, g.y);
        cairo_curve_to(cr, g.x + 3, g.y - 6, g.x + 8, g.y - 8, g.x + 12, g.y);
        strokeWith(cr, hex(0x6A3A4A, 0.7), 2.2);
    }
    // the sea with the sun's path on it, and the wet sand's edge
    fillRect(cr, 0, horizon, kW, shore - horizon, hex(0xE8A08A), hex(0x9AB8C8));
    acrossLines(cr, horizon, shore, 6, hex(0xFFFFFF, 0.25), 2);
    for (int i = 0; i < 9; ++i) {
        // The glints widen towards the shore, from about 30 units each way to about 94, with up to
        // 6 of random change. They are centred on 400 like the sun and must move with it.
        const double y = horizon + 10 + i * 14, half = 30 + i * 8 + rng.range(-6, 6);
        cairo_new_path(cr);
        cairo_move_to(cr, 400 - half, y);
        cairo_line_to(cr, 400 + half, y);
        strokeWith(cr, hex(0xFFF0B8, 0.7), 4);
    }
    fillRect(cr, 0, shore, kW, kH - shore, hex(0xF6D8B0), hex(0xE8BE90));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, shore + 4);
    // A gentle wave of foam, 3 units either side of y 704, drawn over the seam between sea and
    // sand.
    for (double x = 0; x <= kW; x += 12) cairo_line_to(cr, x, shore + 4 + 3 * std::sin(x * 0.05));
    strokeWith(cr, hex(0xFFFFFF, 0.8), 5);
    // a wedding arch of bamboo on the sand, draped in white, flowers at its corners
    const double l = 170, r = 598, top = 230, foot = 830;
    for (double x : {l, r}) {
        roundRect(cr, x - 9, top, 18, foot - top, 6);
        litFill(cr, hex(0xC89A60), 2.5);
        // Bamboo joints every 90 units from y 290. The test is strict, so the one that would land
        // on the foot at 830 is left out.
        for (double y = top + 60; y < foot; y += 90) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 9, y);
            cairo_line_to(cr, x + 9, y);
            strokeWith(cr, hex(0x8A6030), 2);
        }
    }
    roundRect(cr, l - 24, top - 14, r - l + 48, 20, 8);
    litFill(cr, hex(0xC89A60), 2.5);
    for (int s = -1; s <= 1; s += 2) {
        const double x = s < 0 ? l : r, in = -s;  // `in` points towards the middle
        // a swag of cloth from the corner to the middle of the beam, and a fall down the pole
        cairo_new_path(cr);
        cairo_move_to(cr, x, top);
        // Each swag ends 6 units short of the middle, at 378 or 390, so the two cloths leave a
        // narrow gap instead of overlapping.
        cairo_curve_to(cr, x + in * 60, top + 60, x + in * 150, top + 80, 384 - in * 6, top + 40);
        cairo_line_to(cr, 384 - in * 6, top + 4);
        cairo_close_path(cr);
        litFill(cr, hex(0xFFFDF6, 0.92), 2);
        cairo_new_path(cr);
        cairo_move_to(cr, x - in * 6, top + 6);
        cairo_curve_to(cr, x + in * 30, top + 200, x - in * 10, top + 420, x + in * 8, foot - 40);
        cairo_line_to(cr, x + in * 36, foot - 40);
        cairo_curve_to(cr, x + in * 24, top + 400, x + in * 56, top + 200, x + in * 26, top + 10);
        cairo_close_path(cr);
        litFill(cr, hex(0xFFFDF6, 0.9), 2);
        for (int k = 0; k < 5; ++k) {
            // Five flowers run inwards from just outside the pole, at offsets -8 to 40, with the
            // odd ones 10 lower. They cover the corner where the cloths gather, so they must
            // follow them.
            const double fx = x + in * (k * 12 - 8), fy = top - 6 + (k % 2) * 10;
            if (k % 2)
                rose(cr, fx, fy, 12, hex(0xF07A96));
            else
                blossom(cr, fx, fy, 12, 5, pal::white, pal::gold, k);
        }
        // The angles 0.9 and 2.2 are near mirror images, since pi - 0.9 is about 2.24.
        leaf(cr, x + in * 10, top + 12, 30, in > 0 ? 0.9 : 2.2, pal::leaf);
        // a lantern on the sand inside the pole
        paperLantern(cr, x + in * 40, foot - 22, 16, pal::marigold);
    }
    return c;
}

// The backdrop button: a framed picture with the arrow that turns to the next one.
std::unique_ptr<Canvas> nextBackdropButton() {
    const int size = 100;
    auto c = std::make_unique<Canvas>(size, size);
    // The disc has radius 46 and sits 1 unit above the centre, at y 49. The icon's sizes derive
    // from r through s, about 36.8, apart from small fixed insets and stroke widths.
    const double cx = size / 2.0, cy = size / 2.0 - 1, r = size / 2.0 - 4;
    glossyDisc(c->cr(), cx, cy, r, pal::rani, [&](cairo_t* cr) {
        const double s = r * 0.8, w = s * 1.1, h = s * 0.82, x = cx - w / 2 - s * 0.08, y = cy - h / 2 - s * 0.05;
        roundRect(cr, x, y, w, h, s * 0.1);
        iconFill(cr);
        cairo_save(cr);
        roundRect(cr, x + 5, y + 5, w - 10, h - 10, s * 0.06);
        // The preserving form keeps the rounded rectangle as the path, so the sky gradient can
        // fill it straight away. A plain clip would clear it. The hills below run out to the
        // frame's corners and rely on this clip to trim them.
        cairo_clip_preserve(cr);
        verticalFill(cr, hex(0x8FCBEA), hex(0xD8F0F8));
        circle(cr, x + w * 0.7, y + h * 0.34, s * 0.1);
        flatFill(cr, hex(0xFFC83C), 0);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + h);
        cairo_line_to(cr, x + w * 0.32, y + h * 0.42);
        cairo_line_to(cr, x + w * 0.55, y + h * 0.72);
        cairo_line_to(cr, x + w * 0.7, y + h * 0.56);
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
        flatFill(cr, pal::emerald, 0);
        // The clip has to end here, because the arrow's badge overlaps the picture's corner and
        // would be cut off.
        cairo_restore(cr);
        // the turning arrow over its corner
        const double ax = cx + s * 0.42, ay = cy + s * 0.36, ar = s * 0.34;
        circle(cr, ax, ay, ar + 3);
        flatFill(cr, pal::saffron, 2.5);
        cairo_new_path(cr);
        cairo_arc(cr, ax, ay, ar * 0.55, kPi * 1.1, kPi * 2.6);
        strokeWith(cr, pal::ivory, 4);
        // The arc turns through 1.5 pi, three quarters of a circle, and this finds its end point
        // for the arrowhead. ta must equal the arc's end angle. The head's corner offsets are
        // fixed, so another angle needs them redrawn as well.
        const double ta = kPi * 2.6, tx = ax + std::cos(ta) * ar * 0.55, ty = ay + std::sin(ta) * ar * 0.55;
        cairo_new_path(cr);
        cairo_move_to(cr, tx - 7, ty - 3);
        cairo_line_to(cr, tx + 4, ty - 8);
        cairo_line_to(cr, tx + 2, ty + 5);
        cairo_close_path(cr);
        flatFill(cr, pal::ivory, 0);
    });
    return c;
}

}  // namespace

void addPhotoShoot(AssetList& out) {
    using Draw = std::unique_ptr<Canvas> (*)(Rng&);
    // The order here sets the file numbers: mandap becomes PhotoShoot_Bkg1.png and beach
    // PhotoShoot_Bkg5.png. Reordering swaps the pictures behind the names, and a new scene needs
    // both the array size and the loop bound raised.
    const Draw backdrops[5] = {mandap, palaceCourt, garden, nightTerrace, beach};
    for (int i = 0; i < 5; ++i)
        out.push_back(imageAsset("PhotoShoot_Bkg" + std::to_string(i + 1) + ".png", backdrops[i]));
    // The lambda only adapts the signature, since the button takes no Rng.
    out.push_back(imageAsset("PhotoShoot Next.png", [](Rng&) { return nextBackdropButton(); }));
}

}  // namespace art
