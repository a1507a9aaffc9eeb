// The title screen: a palace garden at dawn, the title plate, the big play
// button and the rays that turn behind it.
#include <algorithm>
#include <cmath>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/assets/Scenery.h"
#include "tools/artpack/kit/Design.h"
#include "tools/artpack/kit/Motifs.h"
#include "tools/artpack/kit/Paint.h"
#include "tools/artpack/kit/Rng.h"
#include "tools/artpack/kit/Shapes.h"
#include "tools/artpack/kit/Text.h"
#include "tools/artpack/kit/Widgets.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHorizon = 610;  // image y where the palace stands
// The logo and the play button stand right of the middle (x 515 and 522):
// the view they stand in is centred left of it, so that the screen's weight
// stays balanced.
constexpr double kVistaX = 340;
// Of the rows a tall phone also shows mirrored, the top ones are open sky
// and the bottom ones the plain marble of a terrace; the garden's path,
// beds and bushes end on the terrace's edge above them.
constexpr double kTerraceY = kDesignH - kMirroredRows - 12;

void gardenGround(cairo_t* cr, Rng& rng) {
    cairo_rectangle(cr, 0, kHorizon - 10, kDesignW, kDesignH - kHorizon + 10);
    verticalFill(cr, hex(0xB9D99A), hex(0x8EC27A));
    // the path to the palace, narrowing with distance
    cairo_new_path(cr);
    cairo_move_to(cr, kVistaX - 40, kHorizon);
    cairo_line_to(cr, kVistaX + 40, kHorizon);
    cairo_line_to(cr, kVistaX + 200, kTerraceY);
    cairo_line_to(cr, kVistaX - 200, kTerraceY);
    cairo_close_path(cr);
    verticalFill(cr, hex(0xEBD9BC), hex(0xF4E6CF));
    // the long pool in the middle of the path
    cairo_new_path(cr);
    cairo_move_to(cr, kVistaX - 18, kHorizon + 30);
    cairo_line_to(cr, kVistaX + 18, kHorizon + 30);
    cairo_line_to(cr, kVistaX + 70, 820);
    cairo_line_to(cr, kVistaX - 70, 820);
    cairo_close_path(cr);
    cairo_path_t* pool = cairo_copy_path(cr);
    verticalFill(cr, hex(0xA9D6E6), hex(0x8AC3DD));
    cairo_append_path(cr, pool);
    strokeWith(cr, hex(0xD5BD98), 5);
    cairo_path_destroy(pool);
    // rows of cypresses and flower beds along the path, small far away
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 5; i >= 0; --i) {
            const double t = i / 5.0;
            const double y = kHorizon + 12 + (1 - t) * (1 - t) * 300 + (1 - t) * 40;
            const double k = 0.35 + (1 - t) * 0.75;
            const double x = kVistaX + side * (70 + (1 - t) * 250);
            cypress(cr, x, y, 30 * k, 120 * k, hex(0x5E9E62));
        }
        for (int i = 0; i < 3; ++i) {
            const double y = 700 + i * 60, x = kVistaX + side * (128 + i * 55);
            ellipse(cr, x, y, 34 + i * 10, 10 + i * 3);
            flatFill(cr, hex(0x77AE5E), 2);
            for (int f = 0; f < 6 + i * 2; ++f)
                blossom(cr, x + rng.range(-28.0 - i * 8, 28.0 + i * 8), y + rng.range(-7, 5), 4.5 + i, 5,
                        f % 2 ? hex(0xF29BB8) : hex(0xF7C15A), pal::ivory, rng.range(0, kPi));
        }
    }
}

// Lanterns hanging from above the screen in the sky left of the logo, its
// counterweight there. Their cords run straight through the top rows a tall
// phone shows again mirrored, so there they just run on; the lanterns hang
// below those rows.
void lanterns(cairo_t* cr) {
    struct Lantern {
        double x, y, size;
        Rgba colour;
    };
    const Lantern hung[] = {{46, 236, 1.0, pal::rani}, {118, 300, 1.25, pal::marigold}, {196, 222, 0.9, pal::emerald}};
    for (const Lantern& l : hung) {
        const double k = l.size;
        cairo_new_path(cr);
        cairo_move_to(cr, l.x, -4);
        cairo_line_to(cr, l.x, l.y - 30 * k);
        strokeWith(cr, hex(0x9A6A2A), 2.5);
        glow(cr, l.x, l.y, 60 * k, hex(0xFFE2A0, 0.5));
        roundRect(cr, l.x - 12 * k, l.y - 34 * k, 24 * k, 8 * k, 3 * k);
        litFill(cr, pal::gold, 2);
        ellipse(cr, l.x, l.y, 22 * k, 28 * k);
        litFill(cr, l.colour, 2.5);
        for (int i = -1; i <= 1; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, l.x + i * 11 * k, l.y - 26 * k);
            cairo_curve_to(cr, l.x + i * 17 * k, l.y - 8 * k, l.x + i * 17 * k, l.y + 8 * k, l.x + i * 11 * k,
                           l.y + 26 * k);
            strokeWith(cr, withAlpha(pal::gold, 0.9), 2);
        }
        roundRect(cr, l.x - 10 * k, l.y + 25 * k, 20 * k, 7 * k, 3 * k);
        litFill(cr, pal::gold, 2);
        tassel(cr, l.x, l.y + 32 * k, 26 * k, l.colour);
    }
}

std::unique_ptr<Canvas> titleBackground(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    cairo_rectangle(cr, 0, 0, kDesignW, kHorizon);
    verticalFill(cr, hex(0xF4C6C0), hex(0xFCEBD6));
    glow(cr, kVistaX, 360, 380, hex(0xFFF3C8, 0.9));
    cloud(cr, 120, 330, 1.0, hex(0xFFFFFF, 0.55));
    cloud(cr, 650, 300, 0.8, hex(0xFFFFFF, 0.5));
    cloud(cr, 560, 470, 0.6, hex(0xFFFFFF, 0.45));
    palace(cr, kVistaX, kHorizon, 1.05, hex(0xF6DCD0), hex(0xC99AA6));
    lanterns(cr);
    gardenGround(cr, rng);
    // bunting strung between the palms, under the title plate
    bunting(cr, swag({70, 470}, {700, 452}, 70), 34, {pal::rani, pal::marigold, pal::emerald, pal::royal});
    // palms framing the view
    palm(cr, 40, 720, 350, 30, hex(0x6DAE5C));
    palm(cr, 735, 700, 280, -40, hex(0x6DAE5C));
    // the marble terrace in front, with bushes on its edge
    cairo_rectangle(cr, 0, kTerraceY, kDesignW, kDesignH - kTerraceY);
    verticalFill(cr, hex(0xF3E9DC), hex(0xEADBC8));
    // slabs in a running bond, laid from a joint on the bottom edge so that
    // their mirror image is whole slabs too
    const double slabH = 42, slabW = 128;
    int course = 0;
    for (double y = kDesignH; y > kTerraceY + 8; y -= slabH, ++course) {
        const double top = std::max(y - slabH, kTerraceY + 8), joint = std::min(y, kDesignH - 1.0);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, joint);
        cairo_line_to(cr, kDesignW, joint);
        for (double x = (course % 2) ? slabW / 2 : 0; x <= kDesignW; x += slabW) {
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x, y);
        }
        strokeWith(cr, hex(0xC9B394, 0.45), 1.5);
    }
    cairo_rectangle(cr, -10, kTerraceY - 6, kDesignW + 20, 14);
    litFill(cr, hex(0xE3CDB0), 2.5, 0.5);
    bush(cr, rng, 110, kTerraceY, 210, 124, hex(0x6FA85A), pal::rani);
    bush(cr, rng, 663, kTerraceY, 190, 104, hex(0x6FA85A), pal::marigold);
    return c;
}

std::unique_ptr<Canvas> titlePlate(Rng& rng) {
    // The scene centres the picture on x 515 and keeps it wholly on the
    // 768-wide screen: 506 wide at most. The 490-wide plate is drawn at its
    // left end, as far towards the screen's middle as that allows.
    const int w = 490, h = 258, picture = 2 * (768 - 515);
    auto c = std::make_unique<Canvas>(picture, h);
    cairo_t* cr = c->cr();
    const double px = 14, py = 20, pw = w - 28, ph = 164, bump = 24;
    const auto plateShape = [&](cairo_t* k) {
        cairo_new_path(k);
        const double r = 34;
        cairo_move_to(k, px + r, py + bump);
        cairo_line_to(k, w / 2.0 - 70, py + bump);
        cairo_curve_to(k, w / 2.0 - 40, py + bump, w / 2.0 - 30, py - 14, w / 2.0, py - 14);
        cairo_curve_to(k, w / 2.0 + 30, py - 14, w / 2.0 + 40, py + bump, w / 2.0 + 70, py + bump);
        cairo_line_to(k, px + pw - r, py + bump);
        cairo_arc(k, px + pw - r, py + bump + r, r, -kPi / 2, 0);
        cairo_arc(k, px + pw - r, py + ph - r, r, 0, kPi / 2);
        cairo_arc(k, px + r, py + ph - r, r, kPi / 2, kPi);
        cairo_arc(k, px + r, py + bump + r, r, kPi, 1.5 * kPi);
        cairo_close_path(k);
    };
    softShadow(cr, plateShape, 0, 5, 6, hex(0x3A0A1E, 0.45));
    plateShape(cr);
    litFill(cr, pal::gold, kOutline);
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, (py + ph) / 2.0 + 8);
    cairo_scale(cr, (pw - 16) / pw, (ph - 14) / ph);
    cairo_translate(cr, -w / 2.0, -((py + ph) / 2.0 + 8));
    plateShape(cr);
    cairo_restore(cr);
    litFill(cr, pal::magenta, 2, 1.3);
    mandala(cr, w / 2.0, py + 20, 44, hex(0xFFD98A, 0.35), 2);
    // corner flowers
    marigold(cr, px + 16, py + bump + 14, 17, pal::marigold);
    marigold(cr, px + pw - 16, py + bump + 14, 17, pal::marigold);
    marigold(cr, w / 2.0, py - 4, 14, pal::saffron);
    TextStyle s;
    s.top = hex(0xFFF8D6);
    s.bottom = hex(0xFFC53D);
    s.outline = hex(0x4A0A26);
    s.outlineWidth = 8;
    s.shadow = 4;
    s.size = fitTextSize(cr, "Tarvelle", 92, pw - 90, s.outlineWidth);
    drawText(cr, "Tarvelle", w / 2.0, py + 132, s);
    // the ribbon with the subtitle
    const double ry = 182, rh = 58, rw = 380, rx = (w - rw) / 2.0;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = side < 0 ? rx - 36 : rx + rw + 36, ix = side < 0 ? rx + 10 : rx + rw - 10;
        cairo_new_path(cr);
        cairo_move_to(cr, ix, ry + 10);
        cairo_line_to(cr, ex, ry + 10);
        cairo_line_to(cr, ex + side * -18, ry + 10 + rh / 2);
        cairo_line_to(cr, ex, ry + 10 + rh);
        cairo_line_to(cr, ix, ry + 10 + rh);
        cairo_close_path(cr);
        litFill(cr, shade(pal::emerald, -0.25), 3);
    }
    softShadow(
        cr, [&](cairo_t* k) { roundRect(k, rx, ry, rw, rh, 12); }, 0, 3, 4, hex(0x0A2A1A, 0.4));
    roundRect(cr, rx, ry, rw, rh, 12);
    litFill(cr, pal::emerald, 3);
    TextStyle sub;
    sub.top = pal::white;
    sub.bottom = hex(0xFFE9B0);
    sub.outline = hex(0x0B3B24);
    sub.outlineWidth = 5;
    sub.size = fitTextSize(cr, "Royal Bridal Makeover", 30, rw - 30, sub.outlineWidth);
    drawTextCentred(cr, "Royal Bridal Makeover", w / 2.0, ry + rh / 2.0, sub);
    for (int i = 0; i < 5; ++i)
        twinkle(cr, rng.range(40, w - 40), rng.range(30, 60), rng.range(5, 9), hex(0xFFFFFF, 0.9));
    return c;
}

std::unique_ptr<Canvas> playButton() {
    const int size = 220;
    auto c = std::make_unique<Canvas>(size, size);
    const double cx = size / 2.0, cy = size / 2.0 - 2;
    // The disc, of radius 102, is centred 2 above the middle, leaving 6 free at the top and 10 at
    // the bottom. The icon callback draws on the context it is handed.
    glossyDisc(c->cr(), cx, cy, size / 2.0 - 8, pal::rani, [&](cairo_t* cr) {
        playTriangle(cr, cx + 4, cy, 82, 0.18);
        iconFill(cr);
    });
    return c;
}

std::unique_ptr<Canvas> rays() {
    const int size = 460;
    auto c = std::make_unique<Canvas>(size, size);
    cairo_t* cr = c->cr();
    const double cx = size / 2.0, r = size / 2.0;
    const int n = 18;
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        // Rays are 20 degrees apart and each spans 11, leaving gaps of 9, so they meet at the
        // centre without overlapping.
        const double a = i * 2 * kPi / n, half = kPi / n * 0.55;
        cairo_move_to(cr, cx, cx);
        cairo_arc(cr, cx, cx, r, a - half, a + half);
        cairo_close_path(cr);
    }
    // One gradient covers all the rays and reaches zero alpha at r, which is also the canvas edge,
    // so no hard rim shows when the image turns.
    radialFill(cr, cx, cx, r,
               {{0, Rgba{1, 0.97, 0.75, 0.95}}, {0.45, Rgba{1, 0.85, 0.4, 0.55}}, {1, Rgba{1, 0.75, 0.3, 0}}});
    glow(cr, cx, cx, r * 0.6, hex(0xFFF2B0, 0.7));
    return c;
}

}  // namespace

// Pairs each file name with its builder. The button and the rays use no random numbers, so small
// lambdas accept the Rng argument and drop it.
void addTitleScreen(AssetList& out) {
    out.push_back(imageAsset("MS_background.png", titleBackground));
    out.push_back(imageAsset("MS_Title1.png", titlePlate));
    out.push_back(imageAsset("MS_play-button.png", [](Rng&) { return playButton(); }));
    out.push_back(imageAsset("MS_rays.png", [](Rng&) { return rays(); }));
}

}  // namespace art
