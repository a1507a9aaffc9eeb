// The waist belt level: a dressing-room niche behind the bride's waist and
// the three thumbnails, one for each part of the belt, standing on their
// own (the level has no panel behind them).
#include <algorithm>
#include <cmath>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/assets/Henna.h"
#include "tools/artpack/assets/Scenery.h"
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

// The midriff between the blouse and the lehenga, in the niche's middle.
void waist(cairo_t* cr) {
    const auto side = [&](int s, double yUp) {
        // half widths: chest, the blouse's hem, the waist, the hips, the skirt flaring to the floor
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
    };
    const auto band = [&](double top, double bottom) {
        cairo_new_path(cr);
        for (double y = top; y >= bottom; y -= 10) {
            const Pt p = side(-1, y);
            if (y == top)
                cairo_move_to(cr, p.x, p.y);
            else
                cairo_line_to(cr, p.x, p.y);
        }
        for (double y = bottom; y <= top; y += 10) {
            const Pt p = side(1, y);
            cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
    };
    softShadow(
        cr, [&](cairo_t*) { band(900, 330); }, 0, 6, 12, hex(0x5A2A1A, 0.25));
    band(900, 330);
    litFill(cr, pal::skin, 3);
    // the navel and the soft shade of the waist
    ellipse(cr, kBeltX, downY(618), 5, 8);
    flatFill(cr, pal::skinShadow, 0);
    // the blouse: its hem curving up at the middle, gold piping
    cairo_new_path(cr);
    cairo_move_to(cr, side(-1, 900).x - 10, downY(900));
    cairo_line_to(cr, side(-1, 676).x - 4, downY(676));
    cairo_curve_to(cr, kBeltX - 60, downY(700), kBeltX + 60, downY(700), side(1, 676).x + 4, downY(676));
    cairo_line_to(cr, side(1, 900).x + 10, downY(900));
    cairo_close_path(cr);
    litFill(cr, hex(0xB5174F), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, side(-1, 682).x, downY(682));
    cairo_curve_to(cr, kBeltX - 60, downY(704), kBeltX + 60, downY(704), side(1, 682).x, downY(682));
    strokeWith(cr, pal::gold, 6);
    for (int i = 0; i < 12; ++i) {
        circle(cr, kBeltX - 110 + i * 20, downY(760 + (i % 2) * 40), 2.5);
        flatFill(cr, pal::gold, 0);
    }
    // the lehenga from just under the belt, pleated, down to the floor
    cairo_new_path(cr);
    for (double x = kBeltX - kBeltHalf - 12; x <= kBeltX + kBeltHalf + 12; x += 8) {
        const double y = downY(beltY(std::clamp(x, kBeltX - kBeltHalf, kBeltX + kBeltHalf)) + 4);
        if (x == kBeltX - kBeltHalf - 12)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, side(1, 330).x + 20, downY(320));
    cairo_line_to(cr, side(-1, 330).x - 20, downY(320));
    cairo_close_path(cr);
    litFill(cr, hex(0xC4184C), 3);
    for (int i = -5; i <= 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, kBeltX + i * 22, downY(beltY(kBeltX + i * 22) - 10));
        cairo_line_to(cr, kBeltX + i * 38, downY(330));
        strokeWith(cr, hex(0x7E0E30, 0.35), 3);
    }
}

std::unique_ptr<Canvas> background(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    // a warm wall with a woven pattern, a floor of polished stone below
    cairo_rectangle(cr, 0, 0, kDesignW, kDesignH);
    verticalFill(cr, hex(0xF7D9C4), hex(0xEFC2A8));
    brocade(cr, rng, hex(0xA04A3A, 0.07), 80);
    const double floorY = downY(330);
    cairo_rectangle(cr, 0, floorY, kDesignW, kDesignH - floorY);
    verticalFill(cr, hex(0xD9A98C), hex(0xC18A6E));
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, floorY + 30 + i * i * 14);
        cairo_line_to(cr, kDesignW, floorY + 30 + i * i * 14);
        strokeWith(cr, hex(0xFFFFFF, 0.12), 2);
    }
    cairo_rectangle(cr, 0, floorY - 10, kDesignW, 14);
    litFill(cr, hex(0xE2B25C), 2);
    // the niche behind the waist: a carved arch, lit from within
    const double ax = kWaistX, base = floorY - 4, w = 420;
    softShadow(
        cr, [&](cairo_t* k) { ogeeArch(k, ax, base, w + 36, 316, 190); }, 0, 6, 12, hex(0x5A2A1A, 0.3));
    ogeeArch(cr, ax, base, w + 36, 316, 190);
    litFill(cr, hex(0xE2B25C), 4);
    ogeeArch(cr, ax, base, w, 300, 176);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    radialFill(cr, ax, downY(kWaistY), 380, {{0, hex(0xFFF3E2)}, {0.7, hex(0xF6D5BE)}, {1, hex(0xE9B89E)}});
    mandala(cr, ax, downY(kWaistY), 190, hex(0xC0704A, 0.14), 5);
    cairo_restore(cr);
    ogeeArch(cr, ax, base, w, 300, 176);
    strokeWith(cr, hex(0x9A5A2A), 3);
    // marigold strings hanging inside the arch's sides; everything stays clear of the
    // outer 170 units that a tall phone's bands mirror
    for (int side = -1; side <= 1; side += 2) {
        const double x = ax + side * (w / 2 - 26);
        std::vector<Pt> line = {{x, downY(800)}, {x, downY(560)}};
        flowerRope(cr, line, 11, 16, {pal::saffron, pal::marigold});
        tassel(cr, x, downY(556), 50, pal::rose);
    }
    gem(cr, ax, base - 316 - 190 + 2, 13, pal::rani);
    // the bride's waist seen through the niche, where the belt is laid on
    ogeeArch(cr, ax, base, w, 300, 176);
    cairo_save(cr);
    cairo_clip(cr);
    waist(cr);
    cairo_restore(cr);
    ogeeArch(cr, ax, base, w, 300, 176);
    strokeWith(cr, hex(0x9A5A2A), 3);
    return c;
}

// ---- thumbnails ------------------------------------------------------------

constexpr int kThumb = 172;  // thumbnails stand 200 apart

void waistStrip(cairo_t* cr, double cx, double cy, double w) {
    // bare midriff between the blouse's hem and the lehenga's waistband
    roundRect(cr, cx - w / 2, cy - 34, w, 70, 16);
    litFill(cr, henna::kSkin, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2 - 4, cy - 34);
    cairo_curve_to(cr, cx - w / 4, cy - 26, cx + w / 4, cy - 26, cx + w / 2 + 4, cy - 34);
    cairo_line_to(cr, cx + w / 2 + 4, cy - 60);
    cairo_line_to(cr, cx - w / 2 - 4, cy - 60);
    cairo_close_path(cr);
    litFill(cr, hex(0xB5174F), 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2 - 4, cy + 30);
    cairo_curve_to(cr, cx - w / 4, cy + 38, cx + w / 4, cy + 38, cx + w / 2 + 4, cy + 30);
    cairo_line_to(cr, cx + w / 2 + 4, cy + 70);
    cairo_line_to(cr, cx - w / 2 - 4, cy + 70);
    cairo_close_path(cr);
    litFill(cr, hex(0xC4184C), 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, cy + 36);
    cairo_curve_to(cr, cx - w / 4, cy + 44, cx + w / 4, cy + 44, cx + w / 2, cy + 36);
    strokeWith(cr, pal::gold, 5);
}

void beltPart(cairo_t* cr, int part, double cx, double cy, double w) {
    const auto bow = [&](double y, double sag) { return swag({cx - w / 2, y}, {cx + w / 2, y}, sag, 24); };
    switch (part) {
        case 1: {  // the medallion at the middle of the belt
            const std::vector<Pt> line = bow(cy + 14, 10);
            cairo_new_path(cr);
            polyline(cr, line);
            strokeWith(cr, hex(0x7A5210, 0.35), 14);
            softStar(cr, cx, cy + 18, 8, 34, 22);
            litFill(cr, pal::gold, 2.5);
            gem(cr, cx, cy + 18, 13, hex(0xD0103A));
            teardrop(cr, cx, cy + 44, 7, 20);
            litFill(cr, hex(0xD0103A), 1.5);
            break;
        }
        case 2: {  // the jewelled band across the hips
            const std::vector<Pt> line = bow(cy + 14, 10);
            cairo_new_path(cr);
            polyline(cr, line);
            strokeWith(cr, hex(0x7A5210), 26);
            cairo_new_path(cr);
            polyline(cr, line);
            strokeWith(cr, pal::gold, 21);
            for (const Station& s : stationsAlong(line, 16)) gem(cr, s.at.x, s.at.y, 6, pal::emerald);
            break;
        }
        default: {  // the hanging drops: strings of beads ending in teardrops
            for (int i = -3; i <= 3; ++i) {
                const double x = cx + i * 14, len = 34 - std::abs(i) * 6;
                cairo_new_path(cr);
                cairo_move_to(cr, x, cy + 20);
                cairo_line_to(cr, x, cy + 20 + len);
                strokeWith(cr, pal::gold, 2.5);
                for (double y = cy + 24; y < cy + 18 + len; y += 7) pearl(cr, x, y, 2.6, pal::ivory);
                teardrop(cr, x, cy + 20 + len, 4.5, 13, kPi / 2);
                litFill(cr, i % 2 ? pal::rani : pal::emerald, 1.2);
            }
            const std::vector<Pt> line = bow(cy + 20, 5);
            cairo_new_path(cr);
            polyline(cr, line);
            strokeWith(cr, pal::gold, 4);
            break;
        }
    }
}

std::unique_ptr<Canvas> thumbnail(int part) {
    auto c = std::make_unique<Canvas>(kThumb, kThumb);
    cairo_t* cr = c->cr();
    const double cx = kThumb / 2.0, r = kThumb / 2.0 - 6;
    // a round medallion frame: it stands on the floor without a panel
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
    waistStrip(cr, cx, cx, kThumb * 0.9);
    beltPart(cr, part, cx, cx, kThumb * 0.74);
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
