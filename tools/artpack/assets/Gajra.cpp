// The hair garland scene: the bride seen from behind (so her hair and its
// flowers face the player), her hair in two layers, the four panel buttons
// and the ten designs of each panel's garland. Every part is a crop of one
// drawing in design space centred where the scene places the sprite, so the
// stacked sprites rebuild the figure.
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

constexpr double kPi = 3.14159265358979323846;

// Where the scene places each sprite (design units, y up).
constexpr Pt kGirlAt{302, 417};
constexpr Pt kHairAt{322, 803};
constexpr Pt kItemAt[4] = {{323, 849}, {323, 798}, {326, 801}, {327, 400}};

// The figure, in design image space (y down).
constexpr double kHeadX = 322, kHeadY = downY(808), kHeadRx = 96, kHeadRy = 110;
constexpr double kBunX = 322, kBunY = downY(792), kBunR = 60;
constexpr double kBraidTop = downY(735), kBraidEnd = downY(175);
constexpr double kWaistY = downY(372), kShoulderY = downY(612);

Pt braidAt(double t) {  // t 0 at the nape, 1 at the braid's end
    const double y = kBraidTop + (kBraidEnd - kBraidTop) * t;
    return {322 + 5 * t + 6 * std::sin(t * kPi * 1.2), y};
}
double braidHalfWidth(double t) { return 30 - 13 * t; }

const Rgba kHair = pal::hair;
const Rgba kSkin = pal::skin;
const Rgba kBlouse = hex(0xB5174F);
const Rgba kSkirt = hex(0xC4184C);

// ---- the bride -----------------------------------------------------------

// The hem rests on the floor above the screen's bottom edge: below the
// design there is only the floor's mirror image, never a cut skirt.
constexpr double kHemY = kDesignH - 40;

void lehenga(cairo_t* cr) {
    const double top = kWaistY, bottom = kHemY;
    const auto skirt = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 322 - 118, top);
        cairo_curve_to(cr, 322 - 170, top + 150, 322 - 262, bottom - 120, 322 - 276, bottom - 14);
        cairo_curve_to(cr, 322 - 200, bottom + 4, 322 - 90, bottom + 10, 322, bottom + 10);
        cairo_curve_to(cr, 322 + 90, bottom + 10, 322 + 200, bottom + 4, 322 + 276, bottom - 14);
        cairo_curve_to(cr, 322 + 262, bottom - 120, 322 + 170, top + 150, 322 + 118, top);
        cairo_close_path(cr);
    };
    // its shadow on the floor
    ellipse(cr, 322, bottom + 6, 286, 14);
    flatFill(cr, hex(0x5A2A1A, 0.25), 0);
    skirt();
    litFill(cr, kSkirt);
    skirt();
    cairo_save(cr);
    cairo_clip(cr);
    // pleats and a gold border of paisleys near the hem
    for (int i = -5; i <= 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 322 + i * 20, top + 10);
        cairo_curve_to(cr, 322 + i * 30, top + 120, 322 + i * 52, bottom - 150, 322 + i * 58, bottom);
        strokeWith(cr, hex(0x7E0E30, 0.35), 3);
    }
    for (int i = 0; i < 9; ++i) {
        const double t = (i + 0.5) / 9.0, x = 322 - 250 + t * 500;
        paisley(cr, x, bottom - 34 + std::fabs(t - 0.5) * 12, 22, kPi / 2 + (t - 0.5) * 0.6);
        litFill(cr, pal::gold, 2);
    }
    cairo_restore(cr);
    // the waistband
    roundRect(cr, 322 - 124, top - 6, 248, 30, 12);
    litFill(cr, pal::gold, 2.5);
    for (int i = 0; i < 9; ++i) {
        gem(cr, 322 - 96 + i * 24, top + 9, 5, i % 2 ? pal::emerald : pal::rani);
    }
}

void arm(cairo_t* cr, int side) {
    const double sx = 322 + side * 168;
    cairo_new_path(cr);
    cairo_move_to(cr, sx - side * 20, kShoulderY + 6);
    cairo_curve_to(cr, sx + side * 40, kShoulderY + 10, sx + side * 46, kShoulderY + 120, sx + side * 40, downY(280));
    cairo_curve_to(cr, sx + side * 36, downY(230), sx + side * 8, downY(225), sx + side * 2, downY(280));
    cairo_curve_to(cr, sx - side * 4, kShoulderY + 150, sx - side * 14, kShoulderY + 60, sx - side * 30,
                   kShoulderY + 40);
    cairo_close_path(cr);
    litFill(cr, kSkin);
    // bangles stacked at the wrist
    const Rgba bangle[] = {pal::gold, hex(0xD0103A), pal::gold, hex(0xD0103A), pal::gold};
    for (int i = 0; i < 5; ++i) {
        const double y = downY(330) + i * 9;
        ellipse(cr, sx + side * 22, y, 26, 6);
        strokeWith(cr, inkOf(bangle[i]), 7.5);
        ellipse(cr, sx + side * 22, y, 26, 6);
        strokeWith(cr, bangle[i], 4.5);
    }
}

void back(cairo_t* cr) {
    // bare back between blouse and skirt, the shoulders and the neck
    cairo_new_path(cr);
    cairo_move_to(cr, 322 - 36, downY(700));
    cairo_line_to(cr, 322 - 40, kShoulderY - 24);
    cairo_curve_to(cr, 322 - 110, kShoulderY - 16, 322 - 180, kShoulderY - 4, 322 - 190, kShoulderY + 40);
    cairo_curve_to(cr, 322 - 170, downY(480), 322 - 130, downY(420), 322 - 120, kWaistY + 4);
    cairo_line_to(cr, 322 + 120, kWaistY + 4);
    cairo_curve_to(cr, 322 + 130, downY(420), 322 + 170, downY(480), 322 + 190, kShoulderY + 40);
    cairo_curve_to(cr, 322 + 180, kShoulderY - 4, 322 + 110, kShoulderY - 16, 322 + 40, kShoulderY - 24);
    cairo_line_to(cr, 322 + 36, downY(700));
    cairo_close_path(cr);
    litFill(cr, kSkin);
    // the spine's soft shadow
    cairo_new_path(cr);
    cairo_move_to(cr, 322, downY(600));
    cairo_line_to(cr, 322, kWaistY);
    strokeWith(cr, withAlpha(pal::skinShadow, 0.35), 5);
}

void blouse(cairo_t* cr) {
    // the choli's back: shoulder straps and a band, open in a deep U between
    const double top = kShoulderY - 12, band = downY(470);
    cairo_new_path(cr);
    cairo_move_to(cr, 322 - 150, top);
    cairo_curve_to(cr, 322 - 190, top + 10, 322 - 196, top + 50, 322 - 180, band + 14);
    cairo_line_to(cr, 322 + 180, band + 14);
    cairo_curve_to(cr, 322 + 196, top + 50, 322 + 190, top + 10, 322 + 150, top);
    cairo_line_to(cr, 322 + 96, top - 4);
    cairo_curve_to(cr, 322 + 100, top + 70, 322 + 60, band - 24, 322, band - 26);
    cairo_curve_to(cr, 322 - 60, band - 24, 322 - 100, top + 70, 322 - 96, top - 4);
    cairo_close_path(cr);
    litFill(cr, kBlouse);
    // gold piping round the opening and along the hem
    cairo_new_path(cr);
    cairo_move_to(cr, 322 + 96, top - 2);
    cairo_curve_to(cr, 322 + 100, top + 70, 322 + 60, band - 24, 322, band - 26);
    cairo_curve_to(cr, 322 - 60, band - 24, 322 - 100, top + 70, 322 - 96, top - 2);
    strokeWith(cr, pal::gold, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 322 - 180, band + 10);
    cairo_line_to(cr, 322 + 180, band + 10);
    strokeWith(cr, pal::gold, 6);
    // the tie string across the opening, its tassels hanging
    const std::vector<Pt> tie = swag({322 - 70, downY(548)}, {322 + 70, downY(548)}, 10);
    cairo_new_path(cr);
    polyline(cr, tie);
    strokeWith(cr, pal::gold, 3.5);
    for (int side = -1; side <= 1; side += 2) tassel(cr, 322 + side * 10, downY(540), 70, pal::gold);
    // a scatter of gold dots on the cloth
    for (int i = 0; i < 14; ++i) {
        const double x = 322 + (i % 2 ? 1 : -1) * (120 + (i % 3) * 18), y = top + 22 + (i / 2) * 14;
        circle(cr, x, y, 2.4);
        flatFill(cr, pal::gold, 0);
    }
    // short sleeves over the tops of the arms, with a gold band at the hem
    for (int side = -1; side <= 1; side += 2) {
        const double x = 322 + side * 178;
        cairo_new_path(cr);
        cairo_move_to(cr, x - side * 40, top + 4);
        cairo_curve_to(cr, x + side * 10, top - 6, x + side * 44, top + 30, x + side * 46, top + 96);
        cairo_line_to(cr, x - side * 8, top + 104);
        cairo_curve_to(cr, x - side * 14, top + 60, x - side * 30, top + 30, x - side * 40, top + 4);
        cairo_close_path(cr);
        litFill(cr, kBlouse);
        cairo_new_path(cr);
        cairo_move_to(cr, x + side * 45, top + 92);
        cairo_line_to(cr, x - side * 8, top + 100);
        strokeWith(cr, pal::gold, 6);
    }
}

void ears(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        const double x = kHeadX + side * (kHeadRx - 6), y = downY(770);
        ellipse(cr, x, y, 15, 24);
        litFill(cr, kSkin, 2.5);
        // jhumka: a gold dome with a fringe of pearls
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + 20);
        cairo_line_to(cr, x, y + 40);
        strokeWith(cr, pal::gold, 2.5);
        cairo_new_path(cr);
        cairo_arc(cr, x, y + 60, 17, kPi, 2 * kPi);
        cairo_close_path(cr);
        litFill(cr, pal::gold, 2);
        circle(cr, x, y + 40, 6);
        litBall(cr, pal::gold, 1.5);
        for (int i = -2; i <= 2; ++i) pearl(cr, x + i * 7, y + 65, 3.6, pal::ivory);
    }
}

void plaitSegment(cairo_t* cr, Pt at, double halfWidth, int side) {
    // one crossing strand of the three-strand plait
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, side * 0.55);
    ellipse(cr, 0, 0, halfWidth * 0.8, halfWidth * 0.62);
    cairo_restore(cr);
    litFill(cr, shade(kHair, 0.1), 2.2);
}

void braid(cairo_t* cr) {
    // the plait's body, tapering, under its crossing strands
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const Pt c = braidAt(t);
        const double w = braidHalfWidth(t) * 0.8;
        if (i == 0)
            cairo_move_to(cr, c.x - w, c.y);
        else
            cairo_line_to(cr, c.x - w, c.y);
    }
    for (int i = 40; i >= 0; --i) {
        const double t = i / 40.0;
        const Pt c = braidAt(t);
        cairo_line_to(cr, c.x + braidHalfWidth(t) * 0.8, c.y);
    }
    cairo_close_path(cr);
    litFill(cr, shade(kHair, -0.1), 2.2);
    const int segments = 22;
    for (int i = 0; i < segments; ++i) {
        const double t = (i + 0.5) / segments;
        const Pt c = braidAt(t);
        const double w = braidHalfWidth(t);
        plaitSegment(cr, {c.x - w * 0.32 * (i % 2 ? 1 : -1), c.y}, w, i % 2 ? 1 : -1);
        cairo_new_path(cr);
        cairo_move_to(cr, c.x - w * 0.4, c.y - 3);
        cairo_curve_to(cr, c.x - w * 0.1, c.y - 8, c.x + w * 0.1, c.y - 8, c.x + w * 0.4, c.y - 3);
        strokeWith(cr, withAlpha(hex(0x8A5A3A), 0.45), 1.6);
    }
    // the end: a gold cap and the hair's loose tip
    const Pt end = braidAt(1);
    cairo_new_path(cr);
    cairo_move_to(cr, end.x - 14, end.y - 6);
    cairo_curve_to(cr, end.x - 18, end.y + 30, end.x - 4, end.y + 50, end.x + 2, end.y + 62);
    cairo_curve_to(cr, end.x + 6, end.y + 50, end.x + 18, end.y + 30, end.x + 14, end.y - 6);
    cairo_close_path(cr);
    litFill(cr, kHair, 2.2);
    roundRect(cr, end.x - 16, end.y - 10, 32, 14, 6);
    litFill(cr, pal::gold, 2);
}

void drawGirl(cairo_t* cr) {
    lehenga(cr);
    arm(cr, -1);
    arm(cr, 1);
    back(cr);
    blouse(cr);
    ears(cr);
    braid(cr);
}

// ---- the hair ------------------------------------------------------------

void drawHairBack(cairo_t* cr) {
    // the head's hair, combed back smooth towards the bun, gathered at the nape
    cairo_new_path(cr);
    cairo_move_to(cr, kHeadX - 34, kBraidTop + 10);
    cairo_curve_to(cr, kHeadX - kHeadRx - 6, kHeadY + 70, kHeadX - kHeadRx - 8, kHeadY - 40, kHeadX - 60,
                   kHeadY - kHeadRy + 12);
    cairo_curve_to(cr, kHeadX - 20, kHeadY - kHeadRy - 6, kHeadX + 20, kHeadY - kHeadRy - 6, kHeadX + 60,
                   kHeadY - kHeadRy + 12);
    cairo_curve_to(cr, kHeadX + kHeadRx + 8, kHeadY - 40, kHeadX + kHeadRx + 6, kHeadY + 70, kHeadX + 34,
                   kBraidTop + 10);
    cairo_close_path(cr);
    litFill(cr, kHair);
    // strands sweeping from the crown and the temples to the bun
    for (int i = -4; i <= 4; ++i) {
        if (i == 0) continue;
        cairo_new_path(cr);
        cairo_move_to(cr, kHeadX + i * 20, kHeadY - kHeadRy + 10 + std::abs(i) * 6);
        cairo_curve_to(cr, kHeadX + i * 27, kHeadY - 40, kHeadX + i * 20, kHeadY + 30, kHeadX + i * 7, kBraidTop);
        strokeWith(cr, withAlpha(hex(0x7A4A2C), 0.45), 2);
    }
    gloss(cr, kHeadX - 28, kHeadY - 70, 40, 18, 0.22);
}

void drawHairFront(cairo_t* cr) {
    // the bun: the plait coiled round itself and pinned at the back of the head
    circle(cr, kBunX, kBunY, kBunR);
    litBall(cr, shade(kHair, -0.05));
    const struct {
        double radius, width;
        int strands;
    } rings[] = {{0.7, 0.42, 12}, {0.32, 0.36, 6}};
    for (const auto& ring : rings) {
        for (int i = 0; i < ring.strands; ++i) {
            const double a = i * 2 * kPi / ring.strands;
            const double x = kBunX + kBunR * ring.radius * std::cos(a), y = kBunY + kBunR * ring.radius * std::sin(a);
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a + kPi / 2 + 0.5);
            ellipse(cr, 0, 0, kBunR * ring.width * 0.8, kBunR * ring.width * 0.45);
            cairo_restore(cr);
            litFill(cr, shade(kHair, 0.12), 2);
        }
    }
    circle(cr, kBunX, kBunY, kBunR * 0.12);
    litBall(cr, shade(kHair, 0.1), 1.5);
    gloss(cr, kBunX - 16, kBunY - 30, 26, 10, 0.25);
}

// ---- garland designs -----------------------------------------------------

enum class Bloom { Jasmine, Bud, Marigold, Rose, Blossom, Pearl };

struct Look {
    Bloom main;
    Rgba mainColor;
    Bloom accent;  // every third flower
    Rgba accentColor;
    int petals;  // for blossoms
    bool leaves;
};

// The ten designs shared by the four panels: each differs in flower, colour
// or both, and each panel also changes its arrangement with the design.
const Look kLooks[10] = {
    {Bloom::Jasmine, pal::white, Bloom::Jasmine, pal::white, 5, true},
    {Bloom::Marigold, pal::saffron, Bloom::Marigold, pal::marigold, 0, false},
    {Bloom::Rose, hex(0xD2143A), Bloom::Bud, pal::white, 0, true},
    {Bloom::Blossom, hex(0xF59AC0), Bloom::Pearl, pal::ivory, 5, false},
    {Bloom::Jasmine, pal::white, Bloom::Rose, hex(0xD2143A), 5, false},
    {Bloom::Marigold, pal::marigold, Bloom::Rose, pal::rani, 0, true},
    {Bloom::Blossom, hex(0x9B4FC8), Bloom::Jasmine, pal::white, 8, false},
    {Bloom::Pearl, pal::ivory, Bloom::Blossom, pal::rani, 6, false},
    {Bloom::Bud, pal::white, Bloom::Marigold, pal::saffron, 0, true},
    {Bloom::Blossom, hex(0x3FA9D8), Bloom::Pearl, pal::gold, 6, true},
};

void bloom(cairo_t* cr, Bloom kind, Rgba c, int petals, double x, double y, double r, double angle) {
    switch (kind) {
        case Bloom::Jasmine:
            jasmine(cr, x, y, r, angle);
            break;
        case Bloom::Bud:
            jasmineBud(cr, x - std::cos(angle) * r * 0.7, y - std::sin(angle) * r * 0.7, r * 1.5, angle);
            break;
        case Bloom::Marigold:
            marigold(cr, x, y, r, c);
            break;
        case Bloom::Rose:
            rose(cr, x, y, r, c);
            break;
        case Bloom::Blossom:
            blossom(cr, x, y, r, petals, c, pal::gold, angle);
            break;
        case Bloom::Pearl:
            pearl(cr, x, y, r * 0.62, c);
            break;
    }
}

// Flowers along a line, the accent every third, leaves tucked between.
void garlandAlong(cairo_t* cr, const std::vector<Pt>& line, const Look& look, double r, double spacing, int phase = 0) {
    const std::vector<Station> st = stationsAlong(sampleSmooth(line, false), spacing);
    if (look.leaves) {
        for (size_t i = 0; i < st.size(); i += 2) {
            const double a = st[i].angle + (i % 4 ? 1.3 : -1.3);
            leaf(cr, st[i].at.x, st[i].at.y, r * 1.5, a, pal::leaf);
        }
    }
    cairo_new_path(cr);
    for (size_t i = 0; i < st.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, st[i].at.x, st[i].at.y);
        else
            cairo_line_to(cr, st[i].at.x, st[i].at.y);
    }
    strokeWith(cr, hex(0x3E7A30, 0.8), 2);
    for (size_t i = 0; i < st.size(); ++i) {
        const bool accent = (static_cast<int>(i) + phase) % 3 == 2;
        const Bloom kind = accent ? look.accent : look.main;
        const double rr = accent && look.accent == Bloom::Pearl ? r * 0.9 : r;
        bloom(cr, kind, accent ? look.accentColor : look.mainColor, look.petals, st[i].at.x, st[i].at.y, rr,
              st[i].angle + i * 0.7);
    }
}

std::vector<Pt> arcPoints(double cx, double cy, double rx, double ry, double a0, double a1, int n) {
    std::vector<Pt> pts;
    for (int i = 0; i <= n; ++i) {
        const double a = a0 + (a1 - a0) * i / n;
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return pts;
}

// Panel 1: a fan of flowers round the crown, its inner row lying on the
// hair's edge and any outer row against the inner one, so nothing floats.
void drawCrown(cairo_t* cr, int d) {
    const Look& look = kLooks[d];
    const int form = d % 3;
    const double cy = kHeadY + 6;
    garlandAlong(cr, arcPoints(kHeadX, cy, kHeadRx + 6, kHeadRy + 4, kPi * 0.92, kPi * 2.08, 16), look, 17, 26);
    if (form == 1)  // a second, outer row
        garlandAlong(cr, arcPoints(kHeadX, cy, kHeadRx + 32, kHeadRy + 30, kPi * 1.0, kPi * 2.0, 16), look, 13, 22, 1);
    if (form == 2) {  // rays of buds between the flowers and a jewel at the top
        for (int i = 0; i <= 8; ++i) {
            const double a = kPi * (1.1 + 0.8 * i / 8.0);
            const double x = kHeadX + (kHeadRx + 20) * std::cos(a), y = cy + (kHeadRy + 18) * std::sin(a);
            jasmineBud(cr, x, y, 26, a);
        }
        gem(cr, kHeadX, cy - kHeadRy - 34, 12,
            look.accentColor.r > 0.9 && look.accentColor.g > 0.9 ? pal::rani : look.accentColor);
    }
    // strings hanging at both sides
    for (int side = -1; side <= 1; side += 2) {
        const double x = kHeadX + side * (kHeadRx + 6), y = cy + 8;
        garlandAlong(cr, {{x, y}, {x + side * 4, y + 40}, {x + side * 2, y + 78}}, look, 11, 18);
        if (d % 2 == 0) tassel(cr, x + side * 2, y + 84, 42, pal::gold);
    }
}

// Panel 2: a wreath round the bun, half behind the coil of hair.
void drawWreath(cairo_t* cr, int d) {
    const Look& look = kLooks[d];
    const int form = d % 3;
    garlandAlong(cr, arcPoints(kBunX, kBunY, kBunR + 12, kBunR + 12, -kPi, kPi, 24), look, 15, 22);
    if (form == 1) garlandAlong(cr, arcPoints(kBunX, kBunY, kBunR + 34, kBunR + 34, -kPi, kPi, 28), look, 12, 20, 1);
    if (form == 2) {  // strings looping down from the bun towards the nape
        for (int side = -1; side <= 1; side += 2) {
            const Pt a{kBunX + side * (kBunR + 8), kBunY + 20};
            const std::vector<Pt> loop = swag(a, {kBunX + side * 12, kBunY + kBunR + 8}, 46, 12);
            garlandAlong(cr, loop, look, 11, 17);
        }
    }
    if (form == 0) {
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3 + 0.3;
            pearl(cr, kBunX + (kBunR + 30) * std::cos(a), kBunY + (kBunR + 30) * std::sin(a), 4.5, pal::gold);
        }
    }
}

// Panel 3: flowers pinned on the bun, over everything.
void drawPins(cairo_t* cr, int d) {
    const Look& look = kLooks[d];
    const int form = d % 3;
    if (form == 0) {  // a cluster of three large flowers at the top left
        const Pt at[3] = {{kBunX - 30, kBunY - 34}, {kBunX + 4, kBunY - 46}, {kBunX - 42, kBunY - 2}};
        for (int i = 0; i < 3; ++i) {
            if (look.leaves) leaf(cr, at[i].x, at[i].y, 30, -2.4 + i * 0.9, pal::leaf);
        }
        for (int i = 0; i < 3; ++i)
            bloom(cr, i == 1 ? look.accent : look.main, i == 1 ? look.accentColor : look.mainColor, look.petals,
                  at[i].x, at[i].y, i == 0 ? 28 : 21, i * 1.1);
    } else if (form == 1) {  // a crescent along the bun's top
        garlandAlong(cr, arcPoints(kBunX, kBunY, kBunR - 10, kBunR - 10, kPi * 1.05, kPi * 1.95, 10), look, 14, 20);
    } else {  // a band across the bun with gold pins at its ends
        garlandAlong(cr, {{kBunX - kBunR + 4, kBunY + 20}, {kBunX, kBunY - 6}, {kBunX + kBunR - 4, kBunY - 28}}, look,
                     14, 20);
        for (int side = -1; side <= 1; side += 2) {
            const double x = kBunX + side * (kBunR - 2), y = kBunY + (side < 0 ? 20 : -28);
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + side * 26, y - 18);
            strokeWith(cr, pal::gold, 3);
            pearl(cr, x + side * 28, y - 20, 6, side < 0 ? pal::rani : pal::emerald);
        }
    }
    // a small jewel in the middle of every design
    gem(cr, kBunX + 14, kBunY + 18, 7, d % 2 ? pal::emerald : pal::rani);
}

// Panel 4: the long garland down the braid.
void drawVeni(cairo_t* cr, int d) {
    const Look& look = kLooks[d];
    const int form = d % 3;
    std::vector<Pt> centre;
    for (int i = 0; i <= 20; ++i) centre.push_back(braidAt(0.02 + 0.93 * i / 20.0));
    if (form == 0) {
        garlandAlong(cr, centre, look, 15, 24);
    } else if (form == 1) {  // wound round the braid
        std::vector<Pt> wind;
        for (int i = 0; i <= 80; ++i) {
            const double t = 0.02 + 0.93 * i / 80.0;
            const Pt c = braidAt(t);
            wind.push_back({c.x + braidHalfWidth(t) * 0.9 * std::sin(t * kPi * 9), c.y});
        }
        garlandAlong(cr, wind, look, 12, 19);
    } else {  // two strings down both edges of the braid
        for (int side = -1; side <= 1; side += 2) {
            std::vector<Pt> edge;
            for (int i = 0; i <= 20; ++i) {
                const double t = 0.02 + 0.93 * i / 20.0;
                const Pt c = braidAt(t);
                edge.push_back({c.x + side * braidHalfWidth(t) * 0.85, c.y});
            }
            garlandAlong(cr, edge, look, 11, 18, side < 0 ? 0 : 1);
        }
    }
    // a crown flower where the garland starts, and a tassel at the end
    const Pt top = braidAt(0.02);
    bloom(cr, look.accent == Bloom::Pearl ? look.main : look.accent,
          look.accent == Bloom::Pearl ? look.mainColor : look.accentColor, look.petals, top.x, top.y, 22, 0.3);
    const Pt end = braidAt(0.97);
    tassel(cr, end.x, end.y + 6, 60 + 10 * (d % 2), d % 2 ? pal::rani : pal::gold);
}

using DesignDraw = void (*)(cairo_t*, int);
constexpr DesignDraw kDesignDraws[4] = {drawCrown, drawWreath, drawPins, drawVeni};
// Crop sizes: the largest design of each panel with room for its outline.
constexpr int kItemSize[4][2] = {{440, 340}, {300, 300}, {240, 240}, {240, 640}};

// ---- background and panel buttons ---------------------------------------

// The room behind the bride. Of the rows a tall phone also shows mirrored,
// the top ones are the papered wall and the bottom ones the floor; the toran
// and the curtains hang below the first, the window's sill stands above the
// second, and the carved board behind the panel buttons runs off both ends
// so that its mirror only lengthens it.
std::unique_ptr<Canvas> background(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    cairo_rectangle(cr, 0, 0, kDesignW, kDesignH);
    verticalFill(cr, hex(0xF6DCC0), hex(0xEBC3A4));
    brocade(cr, rng, hex(0xB0604A, 0.08), 84);
    const double ropeY = kMirroredRows + 14;
    // the arched window behind the bride, evening sky and the palace beyond;
    // its apex, shadow and all, under the toran
    const double ax = 322, base = kDesignH - kMirroredRows - 18, w = 470;
    softShadow(
        cr, [&](cairo_t* k) { ogeeArch(k, ax, base, w + 40, 400, 240); }, 0, 6, 12, hex(0x5A2A1A, 0.3));
    ogeeArch(cr, ax, base, w + 40, 400, 240);
    litFill(cr, hex(0xE2B25C), 4);
    ogeeArch(cr, ax, base, w, 380, 220);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    verticalFill(cr, hex(0xF7B58C), hex(0xFCE3C2));
    cloud(cr, ax - 130, base - 330, 0.8, hex(0xFFF1E4, 0.85));
    cloud(cr, ax + 150, base - 280, 0.6, hex(0xFFF1E4, 0.7));
    palace(cr, ax + 20, base - 260, 0.9, hex(0xF2D7C6), hex(0xD9B5A6));
    cairo_rectangle(cr, 0, base - 260, kDesignW, 420);
    verticalFill(cr, hex(0xB8CF94), hex(0x9DBF80));
    cairo_restore(cr);
    ogeeArch(cr, ax, base, w, 380, 220);
    strokeWith(cr, hex(0x9A5A2A), 4);
    // the sill and the floor
    cairo_rectangle(cr, 0, base - 8, kDesignW, kDesignH - base + 8);
    verticalFill(cr, hex(0xC98D62), hex(0xA8704D));
    roundRect(cr, ax - w / 2 - 40, base - 18, w + 80, 26, 8);
    litFill(cr, hex(0xE2B25C), 3);
    // curtains hanging from behind the toran, gathered at the window's sides
    const double hangY = ropeY - 4, tieY = base - 300;
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = ax + side * (w / 2 + 10), x1 = ax + side * (w / 2 + 90);
        cairo_new_path(cr);
        cairo_move_to(cr, x0, hangY);
        cairo_curve_to(cr, x0 - side * 30, tieY - 40, x0 + side * 20, tieY + 120, x0 - side * 6, base - 20);
        cairo_line_to(cr, x1, base - 20);
        cairo_curve_to(cr, x1 + side * 10, tieY + 100, x1 - side * 6, tieY - 60, x1 + side * 6, hangY);
        cairo_close_path(cr);
        litFill(cr, hex(0xB0285A));
        for (int i = 1; i < 4; ++i) {
            const double x = x0 + (x1 - x0) * i / 4.0;
            cairo_new_path(cr);
            cairo_move_to(cr, x, hangY + 10);
            cairo_curve_to(cr, x - side * 14, tieY - 40, x + side * 10, tieY + 120, x, base - 24);
            strokeWith(cr, hex(0x6E0F32, 0.35), 3);
        }
        roundRect(cr, x0 + (side < 0 ? -86 : 4), tieY, 82, 22, 10);
        litFill(cr, pal::gold, 2.5);
    }
    // the panel column on the right: a soft carved board behind the buttons
    softShadow(
        cr, [](cairo_t* k) { cairo_rectangle(k, 588, -20, 160, kDesignH + 40); }, 0, 0, 10, hex(0x5A2A1A, 0.35));
    cairo_rectangle(cr, 588, -20, 160, kDesignH + 40);
    verticalFill(cr, hex(0xFFF3DE, 0.92), hex(0xF6DDBE, 0.92));
    for (double x : {590.0, 746.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, -20);
        cairo_line_to(cr, x, kDesignH + 20);
        strokeWith(cr, pal::gold, 4);
    }
    for (double x : {600.0, 736.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, -20);
        cairo_line_to(cr, x, kDesignH + 20);
        strokeWith(cr, hex(0xE2B25C, 0.5), 2);
    }
    toran(cr, 0, kDesignW, ropeY, 3);
    return c;
}

void panelIcon(cairo_t* cr, int panel, double cx, double cy, double s) {
    // each icon: a small dark head or braid wearing that panel's garland
    const Look& look = kLooks[panel == 2 ? 1 : panel == 3 ? 2 : 0];
    switch (panel) {
        case 1: {
            ellipse(cr, cx, cy + s * 0.18, s * 0.42, s * 0.48);
            litFill(cr, kHair, 2);
            const auto arc = arcPoints(cx, cy + s * 0.18, s * 0.62, s * 0.66, kPi * 0.95, kPi * 2.05, 10);
            garlandAlong(cr, arc, look, s * 0.15, s * 0.22);
            break;
        }
        case 2: {
            const auto ring = arcPoints(cx, cy, s * 0.5, s * 0.5, -kPi, kPi, 16);
            garlandAlong(cr, ring, kLooks[1], s * 0.16, s * 0.26);
            circle(cr, cx, cy, s * 0.38);
            litBall(cr, kHair, 2);
            break;
        }
        case 3: {
            circle(cr, cx + s * 0.1, cy + s * 0.12, s * 0.5);
            litBall(cr, kHair, 2);
            leaf(cr, cx - s * 0.1, cy - s * 0.1, s * 0.42, -2.3, pal::leaf);
            rose(cr, cx - s * 0.12, cy - s * 0.12, s * 0.34, hex(0xD2143A));
            jasmine(cr, cx + s * 0.3, cy - s * 0.28, s * 0.2, 0.4);
            break;
        }
        default: {
            for (int i = 0; i < 5; ++i) {
                const double y = cy - s * 0.62 + i * s * 0.28;
                plaitSegment(cr, {cx + (i % 2 ? s * 0.06 : -s * 0.06), y}, s * 0.3, i % 2 ? 1 : -1);
            }
            garlandAlong(cr, {{cx, cy - s * 0.7}, {cx + s * 0.04, cy}, {cx, cy + s * 0.6}}, kLooks[0], s * 0.14,
                         s * 0.24);
            tassel(cr, cx, cy + s * 0.62, s * 0.3, pal::gold);
            break;
        }
    }
}

constexpr int kPanelButton = 160;  // buttons stand 200 apart
const Rgba kPanelFace[4] = {pal::rani, pal::saffron, pal::emerald, pal::royal};

std::unique_ptr<Canvas> panelButton(int panel) {
    auto c = std::make_unique<Canvas>(kPanelButton, kPanelButton);
    const double r = kPanelButton / 2.0 - 5, cx = kPanelButton / 2.0, cy = kPanelButton / 2.0 - 1;
    glossyDisc(c->cr(), cx, cy, r, kPanelFace[panel - 1], [&](cairo_t* cr) { panelIcon(cr, panel, cx, cy, r * 0.62); });
    return c;
}

std::string numbered(const char* format, int a, int b = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

}  // namespace

void addGajraScene(AssetList& out) {
    out.push_back(imageAsset("GV_bg.png", background));
    out.push_back(
        imageAsset("GV_Girl.png", [](Rng&) { return cropOfDesign(604, 834, kGirlAt.x, kGirlAt.y, drawGirl); }));
    out.push_back(
        imageAsset("GV_hair1.png", [](Rng&) { return cropOfDesign(240, 300, kHairAt.x, kHairAt.y, drawHairBack); }));
    out.push_back(
        imageAsset("GV_hair2.png", [](Rng&) { return cropOfDesign(160, 160, kHairAt.x, kHairAt.y, drawHairFront); }));
    for (int p = 1; p <= 4; ++p)
        out.push_back(imageAsset(numbered("GV_PanelButton%d.png", p), [p](Rng&) { return panelButton(p); }));
    for (int p = 1; p <= 4; ++p) {
        for (int d = 1; d <= 10; ++d) {
            out.push_back(imageAsset(numbered("GV_Panel%d_UI%d.png", p, d), [p, d](Rng&) {
                const Pt at = kItemAt[p - 1];
                return cropOfDesign(kItemSize[p - 1][0], kItemSize[p - 1][1], at.x, at.y,
                                    [p, d](cairo_t* cr) { kDesignDraws[p - 1](cr, d - 1); });
            }));
        }
    }
}

}  // namespace art
