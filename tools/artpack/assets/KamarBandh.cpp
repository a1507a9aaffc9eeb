// The waist belt level: a dressing-room niche behind the bride's waist and
// the three thumbnails, one for each part of the belt, standing on their
// own (the level has no panel behind them).
#include <algorithm>
#include <cmath>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/assets/Bride.h"
#include "tools/artpack/assets/Henna.h"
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

constexpr double kPi = 3.14159265358979323846;

constexpr double kWaistX = 372, kWaistY = 585;

// The belt's line over the hips (y up), where the waist's pieces are laid.
constexpr double kBeltX = 380, kBeltY = 560, kBeltHalf = 136;
double beltY(double x) {
    const double t = (x - kBeltX) / kBeltHalf;
    return kBeltY + 22 * t * t;
}

// Half widths of her figure (y up, top to bottom): the chest, the blouse's
// hem, the waist, the hips and the skirt flaring down to the counter.
Pt figureSide(int s, double yUp) {
    const double y[] = {900, 690, 620, 560, 330};
    const double hw[] = {150, 118, 106, 142, 220};
    double w = hw[4];
    for (int i = 0; i < 4; ++i) {
        if (yUp >= y[i + 1]) {
            const double t = (yUp - y[i + 1]) / (y[i] - y[i + 1]);
            w = hw[i + 1] + (hw[i] - hw[i + 1]) * t;
            break;
        }
    }
    return Pt{kBeltX + s * w, downY(yUp)};
}

// Her arms hang at her sides from short sleeves, the hands, hennaed and in
// bangles, resting on the lehenga beside the belt's ends (left arm; the
// right is its mirror about the belt's middle).
void arm(cairo_t* cr) {
    const double x = kBeltX;
    // outer edge from the shoulder down, round the hand, inner edge back up
    const std::vector<Pt> outline = {
        {-202, 980}, {-216, 860}, {-220, 720}, {-212, 600}, {-208, 556}, {-212, 520}, {-210, 492},
        {-200, 470}, {-186, 458}, {-170, 462}, {-160, 478}, {-154, 500}, {-158, 524}, {-162, 560},
        {-164, 620}, {-162, 720}, {-154, 860}, {-140, 980}};
    std::vector<Pt> pts;
    for (const Pt& p : outline) pts.push_back({x + p.x, downY(p.y)});
    cairo_new_path(cr);
    smoothCurve(cr, pts, true);
    litFill(cr, pal::skin, 3);
    // the elbow's crease
    cairo_new_path(cr);
    cairo_move_to(cr, x - 180, downY(716));
    cairo_curve_to(cr, x - 174, downY(712), x - 170, downY(714), x - 166, downY(720));
    strokeWith(cr, withAlpha(pal::skinShadow, 0.7), 1.6);
    // henna: a lattice of dots and a flower on the back of the hand
    for (int i = 0; i < 4; ++i) {
        circle(cr, x - 196 + i * 9, downY(528 - (i % 2) * 4), 2.2);
        flatFill(cr, hex(0x7A2A14, 0.8), 0);
    }
    blossom(cr, x - 184, downY(504), 10, 6, hex(0x8A3B1C, 0.85), hex(0x6A2410), 0);
    for (int f = 0; f < 4; ++f) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 200 + f * 11, downY(484 - std::abs(f - 1.5) * 3));
        cairo_line_to(cr, x - 199 + f * 11, downY(470 - std::abs(f - 1.5) * 4));
        strokeWith(cr, hex(0xA0201E, 0.85), 4);
    }
    // a stack of bangles at the wrist, red and gold
    for (int b = 0; b < 5; ++b) {
        const double y = downY(556 + b * 10);
        ellipse(cr, x - 187, y, 28, 7);
        strokeWith(cr, inkOf(b % 2 ? hex(0xC8102E) : pal::gold), 7);
        ellipse(cr, x - 187, y, 28, 7);
        strokeWith(cr, b % 2 ? hex(0xC8102E) : pal::gold, 4.5);
    }
    // the short sleeve with its gold edge
    cairo_new_path(cr);
    cairo_move_to(cr, x - 140, downY(1000));
    cairo_curve_to(cr, x - 200, downY(960), x - 224, downY(880), x - 224, downY(820));
    cairo_curve_to(cr, x - 200, downY(808), x - 176, downY(806), x - 152, downY(816));
    cairo_line_to(cr, x - 120, downY(1000));
    cairo_close_path(cr);
    litFill(cr, hex(0xB5174F), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 224, downY(822));
    cairo_curve_to(cr, x - 200, downY(810), x - 176, downY(808), x - 152, downY(818));
    strokeWith(cr, pal::gold, 6);
}

// The bride from the chest down: arms at her sides, the midriff between the
// blouse and the lehenga, and the lehenga down to the counter.
void waist(cairo_t* cr) {
    const auto band = [&](double top, double bottom) {
        cairo_new_path(cr);
        for (double y = top; y >= bottom; y -= 10) {
            const Pt p = figureSide(-1, y);
            if (y == top)
                cairo_move_to(cr, p.x, p.y);
            else
                cairo_line_to(cr, p.x, p.y);
        }
        for (double y = bottom; y <= top; y += 10) {
            const Pt p = figureSide(1, y);
            cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
    };
    softShadow(
        cr, [&](cairo_t*) { band(1000, 330); }, 0, 6, 12, hex(0x5A2A1A, 0.25));
    band(1000, 330);
    litFill(cr, pal::skin, 3);
    // the navel and the soft shade of the waist
    ellipse(cr, kBeltX, downY(618), 5, 8);
    flatFill(cr, pal::skinShadow, 0);
    // the blouse: its hem curving up at the middle, gold piping
    cairo_new_path(cr);
    cairo_move_to(cr, figureSide(-1, 1000).x - 10, downY(1000));
    cairo_line_to(cr, figureSide(-1, 676).x - 4, downY(676));
    cairo_curve_to(cr, kBeltX - 60, downY(700), kBeltX + 60, downY(700), figureSide(1, 676).x + 4, downY(676));
    cairo_line_to(cr, figureSide(1, 1000).x + 10, downY(1000));
    cairo_close_path(cr);
    litFill(cr, hex(0xB5174F), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, figureSide(-1, 682).x, downY(682));
    cairo_curve_to(cr, kBeltX - 60, downY(704), kBeltX + 60, downY(704), figureSide(1, 682).x, downY(682));
    strokeWith(cr, pal::gold, 6);
    for (int i = 0; i < 12; ++i) {
        circle(cr, kBeltX - 110 + i * 20, downY(760 + (i % 2) * 40), 2.5);
        flatFill(cr, pal::gold, 0);
    }
    // the lehenga from just under the belt, pleated, down to the counter
    cairo_new_path(cr);
    for (double x = kBeltX - kBeltHalf - 12; x <= kBeltX + kBeltHalf + 12; x += 8) {
        const double y = downY(beltY(std::clamp(x, kBeltX - kBeltHalf, kBeltX + kBeltHalf)) + 4);
        if (x == kBeltX - kBeltHalf - 12)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, figureSide(1, 330).x + 20, downY(320));
    cairo_line_to(cr, figureSide(-1, 330).x - 20, downY(320));
    cairo_close_path(cr);
    litFill(cr, hex(0xC4184C), 3);
    for (int i = -5; i <= 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, kBeltX + i * 22, downY(beltY(kBeltX + i * 22) - 10));
        cairo_line_to(cr, kBeltX + i * 38, downY(330));
        strokeWith(cr, hex(0x7E0E30, 0.35), 3);
    }
    // gold butis on the lehenga
    for (int j = 0; j < 3; ++j) {
        for (int i = -4; i <= 4; ++i) {
            const double y = 500 - j * 60, x = kBeltX + i * (34 + j * 8) + (j % 2) * 17;
            if (std::abs(x - kBeltX) > figureSide(1, y).x - kBeltX - 14) continue;
            softStar(cr, x, downY(y), 5, 5, 2.4);
            flatFill(cr, withAlpha(pal::gold, 0.9), 0);
        }
    }
    arm(cr);
    cairo_save(cr);
    cairo_translate(cr, 2 * kBeltX, 0);
    cairo_scale(cr, -1, 1);
    arm(cr);
    cairo_restore(cr);
}

// The jewellery counter across the room in front of her: a velvet top the
// three thumbnails stand on, a gold border that ends above the rows a tall
// phone mirrors, and the velvet hanging in straight folds to the bottom
// edge, so that the mirrored band below continues it without a seam.
constexpr double kCounterBack = 330, kCounterFront = 206;

void counter(cairo_t* cr) {
    const Rgba velvet = hex(0x8E1238);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, downY(kCounterBack));
    cairo_line_to(cr, kDesignW, downY(kCounterBack));
    cairo_line_to(cr, kDesignW, downY(kCounterFront));
    cairo_line_to(cr, 0, downY(kCounterFront));
    cairo_close_path(cr);
    verticalFill(cr, hex(0xA8254C), hex(0xC4385E));
    cairo_rectangle(cr, 0, downY(kCounterBack) - 6, kDesignW, 10);
    litFill(cr, pal::gold, 2);
    // the velvet's front, folds straight down
    cairo_rectangle(cr, 0, downY(kCounterFront), kDesignW, kCounterFront);
    verticalFill(cr, velvet, shade(velvet, -0.2));
    for (int i = 0; i < 24; ++i) {
        const double x = 16 + i * 32;
        cairo_rectangle(cr, x, downY(kCounterFront) + 20, 12, kCounterFront);
        setColor(cr, hex(0x000000, 0.12));
        cairo_fill(cr);
        cairo_rectangle(cr, x + 14, downY(kCounterFront) + 20, 5, kCounterFront);
        setColor(cr, hex(0xFFFFFF, 0.06));
        cairo_fill(cr);
    }
    // the gold border with paisleys along the counter's edge
    cairo_rectangle(cr, 0, downY(kCounterFront) - 4, kDesignW, 30);
    litFill(cr, pal::gold, 2);
    for (int i = 0; i < 28; ++i) {
        paisley(cr, 14 + i * 28, downY(kCounterFront) + 11, 8, kPi / 2);
        flatFill(cr, shade(pal::gold, -0.35), 1);
    }
}

// The top edge (image y) of an ogee arch drawn by ogeeArch() at dx from its
// middle, sampled along its right-hand curve; the spring's row outside it.
double ogeeTopAt(double dx, double baseY, double w, double sideH, double topH) {
    const double spring = baseY - sideH, apex = spring - topH;
    dx = std::abs(dx);
    if (dx >= w / 2) return spring;
    const Pt p0{0, apex}, p1{w * 0.08, apex + topH * 0.35}, p2{w / 2, spring - topH * 0.55}, p3{w / 2, spring};
    double best = spring, bestGap = 1e9;
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0, u = 1 - t;
        const double x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
        const double y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
        if (std::abs(x - dx) < bestGap) bestGap = std::abs(x - dx), best = y;
    }
    return best;
}

// Strings of marigolds hanging from above the screen over the wall above
// the niche, each ending in a tassel short of the arch. Straight and even
// where a tall phone shows the top rows again mirrored, so there they run
// on up past the screen's edge; every end lies below those rows.
void hangingStrings(cairo_t* cr, double ax, double baseY, double w, double sideH, double topH, double ropeX) {
    const double firstEnd = kMirroredRows + 6;
    for (int i = 0; i < 16; ++i) {
        const double x = 24 + i * 48;
        if (std::abs(x - ax) < 36) continue;  // the arch's crown and its jewel
        double end = firstEnd + 8 + (i % 2) * 26;
        end = std::min(end, ogeeTopAt(x - ax, baseY, w, sideH, topH) - 30);
        if (std::abs(std::abs(x - ax) - ropeX) < 30) continue;  // the arch's own side strings
        if (end < firstEnd) continue;
        const std::vector<Rgba> colours =
            i % 2 ? std::vector<Rgba>{pal::marigold, pal::rose} : std::vector<Rgba>{pal::saffron, pal::marigold};
        flowerRope(cr, {{x, -12}, {x, end}}, 8, 13, colours);
        tassel(cr, x, end + 4, 26, i % 2 ? pal::rose : pal::rani);
    }
}

std::unique_ptr<Canvas> background(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    // a warm wall with a woven pattern
    cairo_rectangle(cr, 0, 0, kDesignW, kDesignH);
    verticalFill(cr, hex(0xF7D9C4), hex(0xEFC2A8));
    brocade(cr, rng, hex(0xA04A3A, 0.07), 80);
    const double floorY = downY(kCounterBack);
    // the niche behind her: a carved arch, lit from within
    const double ax = kWaistX, base = floorY, w = 460;
    softShadow(
        cr, [&](cairo_t* k) { ogeeArch(k, ax, base, w + 36, 318, 180); }, 0, 6, 12, hex(0x5A2A1A, 0.3));
    ogeeArch(cr, ax, base, w + 36, 318, 180);
    litFill(cr, hex(0xE2B25C), 4);
    ogeeArch(cr, ax, base, w, 304, 168);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    radialFill(cr, ax, downY(kWaistY), 400, {{0, hex(0xFFF3E2)}, {0.7, hex(0xF6D5BE)}, {1, hex(0xE9B89E)}});
    mandala(cr, ax, downY(kWaistY), 200, hex(0xC0704A, 0.14), 5);
    cairo_restore(cr);
    // marigold strings down the arch's outer sides, clear of the outer 130
    // units that a tall phone's or a wide window's bands mirror
    for (int side = -1; side <= 1; side += 2) {
        const double x = ax + side * (w / 2 + 34);
        const std::vector<Pt> line = {{x, downY(820)}, {x, downY(470)}};
        flowerRope(cr, line, 11, 16, {pal::saffron, pal::marigold});
        tassel(cr, x, downY(466), 50, pal::rose);
    }
    gem(cr, ax, base - 318 - 180 + 2, 13, pal::rani);
    hangingStrings(cr, ax, base, w + 36, 318, 180, w / 2 + 34);
    // the bride seen through the niche, where the belt is laid on
    ogeeArch(cr, ax, base, w, 304, 168);
    cairo_save(cr);
    cairo_clip(cr);
    waist(cr);
    cairo_restore(cr);
    ogeeArch(cr, ax, base, w, 304, 168);
    strokeWith(cr, hex(0x9A5A2A), 3);
    counter(cr);
    // small lamps on the counter between the thumbnails
    diya(cr, 296, downY(250), 30);
    diya(cr, 496, downY(250), 30);
    return c;
}

// ---- thumbnails ------------------------------------------------------------

constexpr int kThumb = 172;  // thumbnails stand 200 apart

// What each thumbnail shows of the waist: its centre (design, y up) and scale.
struct ThumbView {
    double cyUp, scale;
};
constexpr ThumbView kThumbViews[3] = {{552, 0.9}, {566, 0.52}, {530, 0.56}};

std::unique_ptr<Canvas> thumbnail(int part) {
    auto c = std::make_unique<Canvas>(kThumb, kThumb);
    cairo_t* cr = c->cr();
    const double cx = kThumb / 2.0, r = kThumb / 2.0 - 6;
    // a round medallion frame standing on the counter
    softShadow(
        cr, [&](cairo_t* k) { circle(k, cx, cx, r); }, 0, 4, 6, hex(0x3A1408, 0.45));
    circle(cr, cx, cx, r);
    litBall(cr, pal::gold, kOutline);
    for (int i = 0; i < 24; ++i) {
        const double a = i * kPi / 12;
        circle(cr, cx + std::cos(a) * (r - 6), cx + std::sin(a) * (r - 6), 2.4);
        flatFill(cr, hex(0xFFF2B0), 0);
    }
    circle(cr, cx, cx, r - 13);
    radialFill(cr, cx, cx * 0.85, r, {{0, hex(0xFFF8EA)}, {1, hex(0xF1D6B8)}});
    circle(cr, cx, cx, r - 13);
    cairo_save(cr);
    cairo_clip(cr);
    // her waist with the base belt, and the first design of this piece: the
    // one the first tap puts on
    const ThumbView v = kThumbViews[part - 1];
    cairo_translate(cr, cx, cx);
    cairo_scale(cr, v.scale, v.scale);
    cairo_translate(cr, -kBeltX, -downY(v.cyUp));
    waist(cr);
    bride::drawWaistBeltBase(cr);
    bride::drawWaistBeltPiece(cr, part, 1);
    cairo_restore(cr);
    circle(cr, cx, cx, r - 13);
    strokeWith(cr, hex(0xB07A2A), 2.5);
    gloss(cr, cx, cx - r * 0.55, r * 0.55, r * 0.2, 0.3);
    return c;
}

}  // namespace

void addKamarBandhScene(AssetList& out) {
    out.push_back(imageAsset("KB_bg.png", background));
    for (int t = 1; t <= 3; ++t)
        out.push_back(imageAsset(henna::numbered("KB_Thumb%d.png", t), [t](Rng&) { return thumbnail(t); }));
}

}  // namespace art
