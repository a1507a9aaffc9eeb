// The level map: a palace garden with a winding path past the ten level
// medallions, their name plates and three kinds of tree.
#include <cmath>
#include <string>
#include <vector>

#include "game/top/LevelPlaces.h"
#include "tools/artpack/AssetTable.h"
#include "tools/artpack/assets/Scenery.h"
#include "tools/artpack/kit/Curve.h"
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

// Each level's medallion colour; the spots and the plates' texts are the
// game's own (LevelPlaces.h).
const Rgba kLevelColours[] = {
    pal::rani, pal::marigold, pal::henna, pal::royal,   hex(0xB5562A),
    pal::teal, pal::magenta,  pal::rose,  pal::emerald, pal::plum,
};
static_assert(sizeof kLevelColours / sizeof kLevelColours[0] == kLevelCount, "one colour a level");

// 98 x 98 at the game's 0.9 scale: 88 units, a finger's size. Level 10
// stands 87 units from the home button (96 px), so both discs must stay
// under that together: the medallion's drawn radius is 40 units, home's 44.
constexpr int kButton = 98;
// Plates sit 90-120 below the centre; at 0.9 the widest may not reach the
// next plate (levels 8, 9, 10 are 228 apart) or leave the screen.
constexpr int kPlateMaxW = 230, kPlateH = 54;

std::unique_ptr<Canvas> levelButton(int level) {
    const Rgba colour = kLevelColours[level - 1];
    auto c = std::make_unique<Canvas>(kButton, kButton);
    cairo_t* cr = c->cr();
    const double cx = kButton / 2.0, cy = kButton / 2.0 - 2, r = kButton / 2.0 - 6;
    softShadow(
        cr, [&](cairo_t* k) { circle(k, cx, cy, r); }, 0, 4, 4, hex(0x1A3010, 0.45));
    scallop(cr, cx, cy, r, 16, 0.09);
    litBall(cr, pal::gold, kOutline);
    for (int i = 0; i < 16; ++i) {
        const double a = (i + 0.5) * 2 * kPi / 16;
        circle(cr, cx + std::cos(a) * r * 0.86, cy + std::sin(a) * r * 0.86, 2.6);
        flatFill(cr, hex(0xFFF1C0), 0);
    }
    circle(cr, cx, cy, r * 0.74);
    litBall(cr, colour, 3, 1.1);
    circle(cr, cx, cy, r * 0.62);
    strokeWith(cr, withAlpha(pal::ivory, 0.45), 2);
    TextStyle s;
    s.top = pal::white;
    s.bottom = hex(0xFFE7A8);
    s.outline = inkOf(colour);
    s.outlineWidth = 7;
    s.shadow = 3;
    s.size = kButton * (level == 10 ? 0.38 : 0.44);
    drawTextCentred(cr, std::to_string(level), cx, cy + 1, s);
    gloss(cr, cx - 6, cy - r * 0.42, r * 0.5, r * 0.26, 0.45);
    return c;
}

std::unique_ptr<Canvas> namePlate(int level) {
    const char* text = kLevelPlaces[level - 1].mapLabel;
    Canvas probe(8, 8);
    TextStyle s;
    s.top = pal::white;
    s.bottom = hex(0xFFF0C8);
    s.outline = hex(0x4A0A26);
    s.outlineWidth = 5;
    s.size = fitTextSize(probe.cr(), text, 30, kPlateMaxW - 44, s.outlineWidth);
    const double textW = measureText(probe.cr(), text, s.size).width;
    const int w = static_cast<int>(std::ceil((textW + 48) / 2)) * 2;
    auto c = std::make_unique<Canvas>(w, kPlateH);
    plate(c->cr(), 3, 3, w - 6, kPlateH - 9, pal::magenta);
    drawTextCentred(c->cr(), text, w / 2.0, kPlateH / 2.0 - 2, s);
    return c;
}

std::unique_ptr<Canvas> leaningTree(Rng& rng) {
    // anchored at (0.8, 0): the trunk stands at 80 % of the width; tall
    // enough for the whole crown
    const int w = 116, h = 132;
    auto c = std::make_unique<Canvas>(w, h);
    ellipse(c->cr(), w * 0.8, h - 6, 20, 5);
    flatFill(c->cr(), hex(0x2A4A1A, 0.25), 0);
    crownTree(c->cr(), rng, w * 0.8, h - 5, 120, -42, hex(0x4FA04A), pal::rani);
    return c;
}

std::unique_ptr<Canvas> cypressTree() {
    const int w = 50, h = 120;
    auto c = std::make_unique<Canvas>(w, h);
    ellipse(c->cr(), w / 2.0, h - 5, 16, 4);
    flatFill(c->cr(), hex(0x2A4A1A, 0.25), 0);
    cypress(c->cr(), w / 2.0, h - 4, 36, 114, hex(0x2F8A55));
    return c;
}

std::unique_ptr<Canvas> swayingPalm() {
    // anchored at (0.5, 0.1): the trunk's foot is a tenth up from the bottom
    const int w = 124, h = 150;
    auto c = std::make_unique<Canvas>(w, h);
    const double foot = h * 0.9;
    ellipse(c->cr(), w / 2.0, foot + 3, 24, 6);
    flatFill(c->cr(), hex(0x2A4A1A, 0.25), 0);
    palm(c->cr(), w / 2.0, foot, 124, 6, hex(0x5FAE4E));
    return c;
}

// The path runs through every medallion's centre. Levels 9 and 10 stand
// by the wall and level 2 by the bottom edge, where a tall phone shows the
// rows beyond mirrored; there a spur leaves the path straight across the
// edge (through a gate in the wall, or out of the garden at the bottom), so
// the mirrored rows join it to its own mirror image instead of showing a
// loose piece of paving.
constexpr double kPathHalf = 39;
constexpr int kTopSpurLevel = 9, kBottomSpurLevel = 2;

// The path visits the levels in order, from a landing at the first to one
// at the last.
std::vector<Pt> pathPoints() {
    std::vector<Pt> pts;
    for (const LevelPlace& lv : kLevelPlaces) pts.push_back({lv.mapX, downY(lv.mapY)});
    return sampleSmooth(pts, false, 30);
}

// A straight spur from a medallion across the nearer edge, ending beyond it.
std::vector<Pt> spurFrom(int level, bool up) {
    const LevelPlace& lv = kLevelPlaces[level - 1];
    const double beyond = up ? -kPathHalf - 4 : kDesignH + kPathHalf + 4;
    std::vector<Pt> line;
    for (int i = 0; i <= 8; ++i) line.push_back({lv.mapX, downY(lv.mapY) + (beyond - downY(lv.mapY)) * i / 8.0});
    return line;
}

void wallGate(cairo_t* cr, double cx) {
    // the gateway's two piers either side of the spur, standing in the wall
    for (int side = -1; side <= 1; side += 2) {
        const double x = cx + side * (kPathHalf + 12);
        roundRect(cr, x - 12, -6, 24, 70, 5);
        litFill(cr, hex(0xE2BE9E), 2.5, 0.5);
        roundRect(cr, x - 16, 56, 32, 12, 4);
        litFill(cr, hex(0xD9AE86), 2);
        circle(cr, x, 50, 5);
        litBall(cr, pal::gold, 1.5);
    }
}

void lotusPond(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry) {
    ellipse(cr, cx, cy, rx + 10, ry + 8);
    litFill(cr, hex(0xD8C29E), 3);
    ellipse(cr, cx, cy, rx, ry);
    verticalFill(cr, hex(0x9FD3E2), hex(0x79BBD6));
    for (int i = 0; i < 5; ++i) {
        const double x = cx + rng.range(-rx * 0.6, rx * 0.6), y = cy + rng.range(-ry * 0.5, ry * 0.5);
        ellipse(cr, x, y, 14, 8);
        flatFill(cr, hex(0x5FAE5E), 2);
        if (i % 2 == 0) blossom(cr, x + 2, y - 4, 7, 6, hex(0xF6A8C4), pal::gold, 0.3);
    }
}

void chhatri(cairo_t* cr, double cx, double baseY, double k) {
    // a small domed pavilion on four pillars
    roundRect(cr, cx - 44 * k, baseY - 12 * k, 88 * k, 12 * k, 3 * k);
    litFill(cr, hex(0xF1DCC4), 2.5);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, cx - 36 * k + i * 24 * k - 4 * k, baseY - 62 * k, 8 * k, 50 * k);
        litFill(cr, hex(0xF7E6D2), 2);
    }
    roundRect(cr, cx - 50 * k, baseY - 72 * k, 100 * k, 12 * k, 4 * k);
    litFill(cr, hex(0xE9C9A8), 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 38 * k, baseY - 72 * k);
    cairo_curve_to(cr, cx - 44 * k, baseY - 100 * k, cx - 10 * k, baseY - 118 * k, cx, baseY - 124 * k);
    cairo_curve_to(cr, cx + 10 * k, baseY - 118 * k, cx + 44 * k, baseY - 100 * k, cx + 38 * k, baseY - 72 * k);
    cairo_close_path(cr);
    litFill(cr, hex(0xF4DFC9), 2.5);
    circle(cr, cx, baseY - 128 * k, 4 * k);
    litBall(cr, pal::gold, 1.5);
}

std::unique_ptr<Canvas> mapBackground(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    cairo_rectangle(cr, 0, 0, kDesignW, kDesignH);
    verticalFill(cr, hex(0xA9D38E), hex(0x93C77C));
    // mown stripes across the lawn
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, 0, i * 92.0, kDesignW, 46);
        setColor(cr, hex(0xFFFFFF, 0.05));
        cairo_fill(cr);
    }
    for (int i = 0; i < 140; ++i) {
        // whole blossoms only: one cut by an edge would be doubled by its mirror
        const double x = rng.range(6, kDesignW - 6), y = rng.range(6, kDesignH - 6);
        blossom(cr, x, y, rng.range(2.5, 4.5), 5, i % 3 ? hex(0xFFFFFF, 0.8) : hex(0xF7C6D6, 0.9), hex(0xF2D060), 0);
    }
    // the palace wall along the top, with its gate behind level 9 and 10
    cairo_rectangle(cr, 0, 0, kDesignW, 52);
    litFill(cr, hex(0xEBCFB4), 3, 0.5);
    for (double x = 10; x < kDesignW; x += 44) {
        roundRect(cr, x, 44, 24, 16, 5);
        litFill(cr, hex(0xE2BE9E), 2);
    }
    lotusPond(cr, rng, 250, 640, 70, 34);
    lotusPond(cr, rng, 560, 300, 60, 28);
    chhatri(cr, 560, 690, 0.8);
    // the path and its two spurs: kerb, paving, stepping stones; round at the ends
    const std::vector<std::vector<Pt>> lines = {pathPoints(), spurFrom(kTopSpurLevel, true),
                                                spurFrom(kBottomSpurLevel, false)};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const auto strokeAll = [&](Rgba colour, double width) {
        for (const std::vector<Pt>& line : lines) {
            cairo_new_path(cr);
            polyline(cr, line);
            strokeWith(cr, colour, width);
        }
    };
    strokeAll(hex(0x6E9A55, 0.5), kPathHalf * 2);
    strokeAll(hex(0xC9A57E), 70);
    strokeAll(hex(0xF1E0C2), 60);
    for (const std::vector<Pt>& line : lines) {
        for (const Station& s : stationsAlong(line, 34)) {
            cairo_save(cr);
            cairo_translate(cr, s.at.x, s.at.y);
            cairo_rotate(cr, s.angle);
            roundRect(cr, -11, -20, 22, 40, 6);
            cairo_restore(cr);
            litFill(cr, hex(0xE5CCA6), 1.5, 0.6);
        }
    }
    wallGate(cr, kLevelPlaces[kTopSpurLevel - 1].mapX);
    return c;
}

}  // namespace

void addLevelMap(AssetList& out) {
    out.push_back(imageAsset("Levelbg.png", mapBackground));
    for (int i = 1; i <= kLevelCount; ++i) {
        out.push_back(imageAsset("Level" + std::to_string(i) + ".png", [i](Rng&) { return levelButton(i); }));
        out.push_back(imageAsset("LevelName" + std::to_string(i) + ".png", [i](Rng&) { return namePlate(i); }));
    }
    out.push_back(imageAsset("LevelTree1.png", leaningTree));
    out.push_back(imageAsset("LevelTree2.png", [](Rng&) { return cypressTree(); }));
    out.push_back(imageAsset("LevelTree3.png", [](Rng&) { return swayingPalm(); }));
}

}  // namespace art
