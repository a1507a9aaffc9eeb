// The makeup scene: its background, the item panel (the choosing scenes
// share it; the bar under the category buttons and its arrows are the henna
// levels' "Panel.png" and "Panel_Next.png"), the ten category buttons and the
// item cards, each showing the design it puts on the bride.
#include <algorithm>
#include <cmath>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/assets/Bride.h"
#include "tools/artpack/assets/Scenery.h"
#include "tools/artpack/kit/Curve.h"
#include "tools/artpack/kit/Design.h"
#include "tools/artpack/kit/Motifs.h"
#include "tools/artpack/kit/Paint.h"
#include "tools/artpack/kit/Rng.h"
#include "tools/artpack/kit/Widgets.h"

namespace art {
namespace {

using bride::Y;
constexpr double kPi = 3.14159265358979323846;

// ---- background ------------------------------------------------------------

std::unique_ptr<Canvas> background(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    // a rose-cream wall; the outer bands stay plain wall and floor, so their
    // mirror images on tall or wide screens join without a seam
    cairo_rectangle(cr, 0, 0, kDesignW, kDesignH);
    verticalFill(cr, hex(0xF7E3D6), hex(0xF1CFC0));
    // The pattern goes on before the alcove and the table, so both cover it and it shows only on
    // the open wall.
    brocade(cr, rng, hex(0xB04A5A, 0.07), 80);
    // the dressing alcove behind her: an arch with a mirror of soft light
    const double ax = 383, base = Y(260), w = 500;
    softShadow(
        cr, [&](cairo_t* k) { ogeeArch(k, ax, base, w + 36, 330, 250); }, 0, 6, 14, hex(0x5A1A2A, 0.3));
    ogeeArch(cr, ax, base, w + 36, 330, 250);
    litFill(cr, hex(0xE7B658), 4);
    // The glass is 36 narrower than the gold arch on the same base line, which leaves a gold frame
    // 18 wide down either side.
    ogeeArch(cr, ax, base, w, 314, 236);
    cairo_save(cr);
    // Preserving the path lets the next fill use the same arch, while the clip trims the glow and
    // the streaks to the glass.
    cairo_clip_preserve(cr);
    verticalFill(cr, hex(0xE9D6F0), hex(0xFBEAE0));
    glow(cr, ax, Y(640), 300, hex(0xFFFFFF, 0.55));
    for (int i = 0; i < 3; ++i) {  // light streaks across the glass
        cairo_new_path(cr);
        cairo_move_to(cr, ax - 260 + i * 70, Y(300));
        cairo_line_to(cr, ax - 120 + i * 70, Y(880));
        // The widths fall from left to right: 26, 20, 14.
        strokeWith(cr, hex(0xFFFFFF, 0.22), 26 - i * 6);
    }
    cairo_restore(cr);
    // The streaks replaced the arch path, so it is traced again. Stroking it after the restore
    // shows the full width of the line, not just the half inside the clip.
    ogeeArch(cr, ax, base, w, 314, 236);
    strokeWith(cr, hex(0x9A5A2A), 4);
    // a jasmine and marigold string round the arch, ending on the sill
    std::vector<Pt> rim;
    for (int i = 0; i <= 40; ++i) {
        // The angle runs from pi down to 0, so the string goes from left to right over the top: it
        // starts at x 151, y 574, peaks at x 383, y 770 and ends at x 615, y 574.
        const double t = i / 40.0, a = kPi * (1 - t);
        rim.push_back({ax + std::cos(a) * (w / 2 - 18), Y(574 + std::sin(a) * 196)});
    }
    flowerRope(cr, rim, 9, 15, {pal::marigold, pal::saffron});
    for (int side = -1; side <= 1; side += 2) {
        // Each side rope starts exactly where the arc ends, at design y 574 and 232 either side of
        // the centre, so these numbers must change together with the rim's.
        flowerRope(cr, {{ax + side * (w / 2 - 18), Y(574)}, {ax + side * (w / 2 - 18), Y(300)}}, 9, 15,
                   {pal::marigold, pal::saffron});
    }
    // the dressing table's top edge and the floor below it
    cairo_rectangle(cr, 0, base, kDesignW, kDesignH - base);
    verticalFill(cr, hex(0xC98D6C), hex(0xB27658));
    // The sill reaches from 16 above the table's edge to 10 below it and is drawn after both,
    // hiding the line where arch and table meet.
    roundRect(cr, 110, base - 16, 548, 26, 9);
    litFill(cr, hex(0xE7B658), 3);
    // lamps on the table, either side of her
    for (int side = -1; side <= 1; side += 2) diya(cr, ax + side * 230, base - 14, 46);
    return c;
}

// ---- item panel ------------------------------------------------------------

// The board's frame is 600 tall about the picture's middle (the scenes anchor
// it there); above it a crest, below it a small drop, each centred on the
// frame's middle line. The groom's scene stands its item arrows 313 above
// and below the middle, and the dress-up scene's next button comes 323
// above it: the crest is a seat for either. The drop, a tab the groom's
// lower arrow hangs from, stays low: the makeup bar's next arrow lies just
// below it and right of its bead.
constexpr int kSideW = 152, kSideH = 764;
constexpr double kFrameHalfH = 300, kCrestAt = 318, kCrestR = 50, kDropW = 34, kDropH = 7.5, kBeadR = 9;

// Height above the middle of the frame's outline at x from its middle line
// (top: the crest's side, else the drop's), drawn `inset` inside it.
double sideOutline(double x, bool top, double inset) {
    const double halfW = kSideW / 2.0 - 7 - inset, corner = 46 - inset * 10 / 11;
    const double ax = std::fabs(x), straight = halfW - corner;
    double frame = kFrameHalfH - 7 - inset;
    if (ax > straight) frame -= corner - std::sqrt(std::max(0.0, corner * corner - (ax - straight) * (ax - straight)));
    // the crest: a disc; the drop: a low flat tab, as wide as an arrow's back
    const double r = (top ? kCrestR : kDropW) - inset;
    double mount = -1e9;
    if (top && ax < r) mount = kCrestAt + std::sqrt(r * r - ax * ax);
    if (!top && ax < r) mount = kFrameHalfH - 7 - inset + kDropH * std::sqrt(1 - std::pow(ax / r, 4));
    // a smooth maximum, so the mount grows out of the frame on curved shoulders
    const double k = top ? 14 : 6;
    return std::max(frame, mount) + k * std::log1p(std::exp(-std::fabs(frame - mount) / k)) - k * std::log(2.0);
}

void sideShape(cairo_t* cr, double inset) {
    const double cx = kSideW / 2.0, cy = kSideH / 2.0, halfW = kSideW / 2.0 - 7 - inset;
    cairo_new_path(cr);
    for (double x = -halfW; x <= halfW; x += 0.5) cairo_line_to(cr, cx + x, cy - sideOutline(x, true, inset));
    for (double x = halfW; x >= -halfW; x -= 0.5) cairo_line_to(cr, cx + x, cy + sideOutline(x, false, inset));
    cairo_close_path(cr);
}

std::unique_ptr<Canvas> sidePanel() {
    // the item panel: a tall rounded board, the same seen from either side,
    // since the groom's scene also stands one against the left edge
    auto c = std::make_unique<Canvas>(kSideW, kSideH);
    cairo_t* cr = c->cr();
    const double cx = kSideW / 2.0, cy = kSideH / 2.0;
    const auto shape = [](cairo_t* k) { sideShape(k, 0); };
    softShadow(cr, shape, 0, 2, 4, hex(0x3A1A10, 0.3));
    shape(cr);
    verticalFill(cr, hex(0xFFF4E4, 0.95), hex(0xF4D9BE, 0.95));
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    mandala(cr, cx, cy, 120, hex(0xC0506A, 0.12), 4);
    cairo_restore(cr);
    shape(cr);
    strokeWith(cr, inkOf(pal::gold), 11);
    shape(cr);
    strokeWith(cr, pal::gold, 6.5);
    sideShape(cr, 11);
    strokeWith(cr, hex(0xE7B658, 0.55), 2.5);
    // where no arrow or button sits on them, the crest shows a jewel and the
    // drop a bead; the jewel lies where the groom's dimmed arrow covers it
    gem(cr, cx, cy - kCrestAt - 10, 9, pal::rani);
    circle(cr, cx, cy + kFrameHalfH + 8, kBeadR);
    litBall(cr, pal::gold, 2);
    return c;
}

// ---- category buttons --------------------------------------------------------

constexpr int kToolButton = 128;
// Indexed by category minus one, so the order must match the cases in toolButton.
const Rgba kToolFace[10] = {pal::rani,   pal::saffron, hex(0xD0103A), pal::royal,   hex(0xF07A90),
                            pal::maroon, pal::plum,    pal::teal,     pal::emerald, pal::magenta};

void lipstick(cairo_t* cr, double cx, double cy, double s) {
    roundRect(cr, cx - s * 0.22, cy - s * 0.05, s * 0.44, s * 0.62, s * 0.06);
    litFill(cr, pal::gold, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.16, cy - s * 0.05);
    cairo_line_to(cr, cx - s * 0.16, cy - s * 0.42);
    cairo_line_to(cr, cx + s * 0.16, cy - s * 0.62);
    cairo_line_to(cr, cx + s * 0.16, cy - s * 0.05);
    cairo_close_path(cr);
    litFill(cr, hex(0xD0103A), 2.5);
    // The band is wider than the case, 0.52 against 0.44 of the size, so it stands out a little on
    // both sides.
    cairo_rectangle(cr, cx - s * 0.26, cy + s * 0.15, s * 0.52, s * 0.08);
    flatFill(cr, hex(0x7E1632), 0);
}

void compact(cairo_t* cr, double cx, double cy, double s) {
    circle(cr, cx, cy, s * 0.6);
    litBall(cr, pal::gold, 2.5);
    circle(cr, cx, cy, s * 0.46);
    radialFill(cr, cx, cy, s * 0.46, {{0, hex(0xF7A8B8)}, {1, hex(0xE0607A)}});
    cairo_new_path(cr);
    cairo_move_to(cr, cx + s * 0.1, cy - s * 0.1);
    // The handle ends about 1.02 times the size from the centre, well past the gold rim.
    // toolButton passes 0.9 of its inner radius, which keeps the tip within that radius.
    cairo_line_to(cr, cx + s * 0.72, cy - s * 0.72);
    strokeWith(cr, hex(0x7A4A2A), s * 0.1);
    ellipse(cr, cx + s * 0.1, cy - s * 0.1, s * 0.16, s * 0.12);
    flatFill(cr, hex(0xF0C8A0), 2);
}

void palette(cairo_t* cr, double cx, double cy, double s) {
    roundRect(cr, cx - s * 0.66, cy - s * 0.46, s * 1.32, s * 0.92, s * 0.16);
    litFill(cr, hex(0x3A2A2A), 2.5);
    const Rgba pans[6] = {hex(0xD4A020), pal::rani, pal::royal, pal::emerald, hex(0x7A36A8), hex(0xB8401E)};
    for (int i = 0; i < 6; ++i) {
        // Three columns in two rows: pan 4, for example, has column offset 0 and lies in the lower
        // row, 0.2 of the size below the centre.
        circle(cr, cx + (i % 3 - 1) * s * 0.42, cy + (i < 3 ? -0.2 : 0.2) * s, s * 0.16);
        litBall(cr, pans[i], 1.5);
    }
}

// The category must be 1 to 10, since it picks the face colour before the switch is reached.
std::unique_ptr<Canvas> toolButton(int category) {
    auto c = std::make_unique<Canvas>(kToolButton, kToolButton);
    const double cx = kToolButton / 2.0, cy = kToolButton / 2.0 - 1, r = kToolButton / 2.0 - 5;
    glossyDisc(c->cr(), cx, cy, r, kToolFace[category - 1], [&](cairo_t* cr) {
        const double inner = r * 0.78;
        // Shows a window of the bride's design space on the disc. The clip is set before scaling,
        // so its radius is in button pixels; a point is then moved by the window's centre, scaled,
        // and placed at the disc's centre.
        const auto fitted = [&](bride::Window win, const std::function<void(cairo_t*)>& draw) {
            cairo_save(cr);
            circle(cr, cx, cy, inner - 3);
            cairo_clip(cr);
            // The larger half extent decides the scale, so the window fits both ways. With an
            // inner radius of about 46, a half extent of 70 gives 38 / 70, or roughly 0.54.
            const double k = (inner - 8) / std::max(win.hw, win.hh);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, k, k);
            cairo_translate(cr, -win.cx, -Y(win.cyUp));
            draw(cr);
            cairo_restore(cr);
        };
        bride::Look look;
        switch (category) {
            case 1:
                fitted({383, 700, 300, 300}, [&](cairo_t* k) {
                    // The back hair comes first so that the head covers it.
                    bride::drawHairBack(k, 1);
                    bride::drawHead(k, look);
                });
                break;
            case 2:
                fitted({386, 880, 56, 56}, [](cairo_t* k) { bride::drawTikka(k, 5); });
                break;
            case 3:
                fitted({384, 736, 70, 70}, [](cairo_t* k) {
                    // A disc of skin gives the bindi a ground to sit on instead of the button's
                    // face colour.
                    circle(k, 384, Y(736), 54);
                    litBall(k, bride::kSkin, 2.5);
                    bride::drawBindi(k, 3);
                });
                break;
            case 4:
                look.eyeball = 3;
                // The whole head is drawn, but the clip leaves little more than the window round
                // this one eye.
                fitted({300, 690, 70, 70}, [&](cairo_t* k) { bride::drawHead(k, look); });
                break;
            case 5:
                compact(cr, cx, cy, inner * 0.9);
                break;
            case 6:
                lipstick(cr, cx, cy + inner * 0.12, inner * 1.1);
                break;
            case 7:
                look.lash = 8;
                fitted({304, 706, 66, 66}, [&](cairo_t* k) { bride::drawHead(k, look); });
                break;
            case 8:
                palette(cr, cx, cy, inner * 0.95);
                break;
            case 9:
                fitted({bride::kLobeLX, 570, 64, 64}, [](cairo_t* k) {
                    cairo_save(k);
                    // Only what lies left of the face's middle line is drawn; this clip narrows
                    // the disc's own until the restore.
                    cairo_rectangle(k, 0, 0, bride::kMidX, 1024);
                    cairo_clip(k);
                    bride::drawEarrings(k, 1);
                    cairo_restore(k);
                });
                break;
            // Category 10 lands here.
            default:
                fitted({bride::kMidX, 300, 120, 120}, [](cairo_t* k) { bride::drawNecklace(k, 2); });
                break;
        }
    });
    return c;
}

}  // namespace

void addMakeupScene(AssetList& out) {
    // The background takes the random generator for its brocade; the lambdas below ignore the one
    // they are handed.
    out.push_back(imageAsset("makeup bg.png", background));
    out.push_back(imageAsset("SP_Panel.png", [](Rng&) { return sidePanel(); }));
    for (int c = 1; c <= 10; ++c) {
        // The numbers are captured by value, so each asset keeps its own after the loops move on.
        out.push_back(imageAsset(bride::numbered("MV_panel_tools_%d.png", c), [c](Rng&) { return toolButton(c); }));
        // Ten cards for each category: category 3, item 7 becomes MV_panelItem_3_7.png.
        for (int k = 1; k <= 10; ++k)
            out.push_back(imageAsset(bride::numbered("MV_panelItem_%d_%d.png", c, k),
                                     [c, k](Rng&) { return bride::makeupItemCard(c, k); }));
    }
}

}  // namespace art
