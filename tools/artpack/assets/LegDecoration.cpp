// The leg decoration level: the bride's right foot stretched out from under
// her lehenga towards the lower right, and four ornaments in ten styles
// each: toe rings, a band of ghungroo bells round the shin, a foot chain
// from the ankle to the toes and a payal at the ankle.
#include <cmath>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/assets/Henna.h"
#include "tools/artpack/kit/Design.h"
#include "tools/artpack/kit/Motifs.h"
#include "tools/artpack/kit/Paint.h"
#include "tools/artpack/kit/Shapes.h"
#include "tools/artpack/kit/Widgets.h"

namespace art {
namespace {

using henna::Pose;

constexpr double kPi = 3.14159265358979323846;

constexpr Pt kLegAt{299, 697};
// Decoration i sits at kItemAt[i - 1] (y up); crop sizes hold every style.
constexpr Pt kItemAt[4] = {{496, 405}, {134, 924}, {501, 515}, {289, 719}};
constexpr int kItemSize[4][2] = {{240, 220}, {450, 520}, {620, 540}, {300, 280}};

// The foot model laid along the diagonal, toes towards the lower right.
constexpr double kPx = 2.234;
// Both directions are very nearly of length 1 (0.55² + 0.835² = 0.9997) and at right angles to
// each other, so the pose turns and scales the model without skewing it. Change one and the other
// must follow, as (-y, x).
const Pt kAlong{0.55, 0.835};    // towards the toes (y down)
const Pt kAcross{-0.835, 0.55};  // towards the big toe
// Leg and ornaments share this one pose: the leg hands it to the henna drawing code, the ornaments
// go through onFoot. Moving it shifts them all in design space, and the crop positions above must
// then be moved to match.
const Pose kFoot{{393.4, 463.6}, {kPx * kAcross.x, kPx* kAcross.y}, {kPx * kAlong.x, kPx* kAlong.y}};

// ---- the leg and the skirt it comes from ----------------------------------

// The lehenga's hem, from the left edge over the shin to past the top edge,
// upright where it leaves the top so that the mirror above continues it.
std::vector<Pt> hem() {
    // Points run from left to right and upwards. The last two differ by only 10 in x over 50 in y,
    // which keeps the edge nearly upright at the top. skirt relies on the final point's x to close
    // the cloth.
    return {{-40, downY(850)},  {60, downY(918)},   {150, downY(995)},
            {240, downY(1030)}, {285, downY(1070)}, {295, downY(1120)}};
}

void skirt(cairo_t* cr) {
    const std::vector<Pt> line = hem();
    // Builds the cloth's outline as the current path, with the hem raised by `lift` pixels and
    // both ends carried up to y 1260. It leaves filling or clipping to the caller.
    const auto body = [&](double lift) {
        std::vector<Pt> edge = {{-40, downY(1260)}};
        for (Pt p : sampleSmooth(line, false)) edge.push_back({p.x, p.y - lift});
        edge.push_back({line.back().x, downY(1260)});
        cairo_new_path(cr);
        polyline(cr, edge);
        cairo_close_path(cr);
    };
    body(0);
    litFill(cr, pal::gold, 3);
    // The same shape raised by 22 and filled over the gold leaves a gold border along the hem. The
    // shift is purely vertical, so the border is 22 pixels high where the hem is flat and thinner
    // across where it climbs steeply.
    body(22);
    litFill(cr, hex(0xC4184C), 2.5);
    // paisleys along the border and pleats in the cloth above it
    const std::vector<Station> st = stationsAlong(sampleSmooth(line, false), 34);
    for (const Station& s : st) {
        // Steps 11 pixels square to the hem, half the border's 22, so the paisleys sit in the
        // middle of the gold. At angle 0, for example, the offset is (0, -11), straight up the
        // screen.
        paisley(cr, s.at.x + std::sin(s.angle) * 11, s.at.y - std::cos(s.angle) * 11, 9, s.angle + kPi / 2);
        litFill(cr, hex(0xF7D46A), 1.2);
    }
    // The paisleys have replaced the path, so the red cloth is outlined again, this time as a
    // clip. Pleats and dots are drawn past the hem on purpose and get cut off here instead of
    // running over the gold border.
    body(22);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 7; ++i) {
        const double x = -20 + i * 42;
        cairo_new_path(cr);
        cairo_move_to(cr, x, downY(1260));
        cairo_curve_to(cr, x + 10, downY(1060), x + 26, downY(980), x + 44, downY(880));
        strokeWith(cr, hex(0x7E0E30, 0.35), 3);
    }
    for (int i = 0; i < 30; ++i) {
        // Five rows of six dots, every second row shifted by 22, half the spacing, to stagger
        // them. Dot 7 is in row 1, column 1: x = 10 + 44 + 22 = 76, one step of 40 below the first
        // row.
        circle(cr, 10 + (i % 6) * 44 + (i / 6 % 2) * 22, downY(1100) + (i / 6) * 40, 2.6);
        flatFill(cr, pal::gold, 0);
    }
    cairo_restore(cr);
}

// The order is the layering: shadow, then skin, then the skirt last, so that its hem covers the
// upper end of the shin.
void leg(cairo_t* cr) {
    henna::drawShadow(cr, henna::footLong(), kFoot, {8, 12});
    henna::drawSkin(cr, henna::footLong(), kFoot, kPx);
    skirt(cr);
}

// ---- the ornaments ---------------------------------------------------------

struct Style {
    Rgba metal;
    Rgba stone;
    Rgba accent;
    // Selects shapes and row counts in the ornament functions, from 0 to 4. A value beyond that
    // falls into their default branches.
    int form;
};

const Rgba kSilver = hex(0xD9DDE3);
// Indexed by design number minus one. Form runs 0 to 4 twice while gold and silver alternate, so
// designs 1 and 6 share form 0 but differ in metal. The ornament functions also vary on the design
// number itself, so reordering rows changes more than colours.
const Style kStyles[10] = {
    {pal::gold, pal::rani, pal::ivory, 0},       {kSilver, pal::royal, kSilver, 1},
    {pal::gold, pal::emerald, hex(0xD0103A), 2}, {kSilver, hex(0xD0103A), pal::ivory, 3},
    {pal::gold, hex(0x1FB5B0), pal::gold, 4},    {kSilver, pal::rani, pal::emerald, 0},
    {pal::gold, hex(0xD0103A), pal::emerald, 1}, {kSilver, pal::emerald, pal::ivory, 2},
    {pal::gold, pal::royal, pal::ivory, 3},      {kSilver, hex(0x9B4FC8), kSilver, 4},
};

// Model point to design image space.
Pt onFoot(double x, double y) {
    // The same mapping as Pose, worked out by hand so that strokes and beads keep their size in
    // pixels. For example (2, 14) lands at about (406.9, 492.2).
    return {kFoot.origin.x + x * kFoot.ax.x + y * kFoot.ay.x, kFoot.origin.y + x * kFoot.ax.y + y * kFoot.ay.y};
}

// Points across the limb at model height y, bowed towards the toes as a
// ring round it looks from above.
std::vector<Pt> across(double y, double halfW, double bow, int n = 24) {
    // Gives n + 1 points from -halfW to halfW, with the bow at zero on both edges and full in the
    // middle. With y -88, halfW 42 and bow 9, the ends lie at -88, x = 21 at -81.25 and the middle
    // at -79. halfW and n must not be zero, as both are divided by.
    std::vector<Pt> pts;
    for (int i = 0; i <= n; ++i) {
        const double x = -halfW + 2 * halfW * i / n;
        pts.push_back(onFoot(x, y + bow * (1 - (x / halfW) * (x / halfW))));
    }
    return pts;
}

// `pts`, `r` and `spacing` are in design pixels, not model units. Callers keep the spacing above
// 2r so that the thin cord shows between the beads: r 2.4 at spacing 7 leaves gaps of 2.2.
void chainAlong(cairo_t* cr, const std::vector<Pt>& pts, Rgba metal, double r, double spacing) {
    cairo_new_path(cr);
    polyline(cr, pts);
    strokeWith(cr, inkOf(metal), r * 0.9);
    for (const Station& s : stationsAlong(pts, spacing)) {
        circle(cr, s.at.x, s.at.y, r);
        litBall(cr, metal, 1.2);
    }
}

// Slit and hole are placed straight down the screen rather than along the foot, so bells hang
// upright although the limb lies on a diagonal.
void bell(cairo_t* cr, Pt at, double r, Rgba metal) {
    circle(cr, at.x, at.y, r);
    litBall(cr, metal, 1.5, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, at.x - r * 0.5, at.y + r * 0.25);
    cairo_line_to(cr, at.x + r * 0.5, at.y + r * 0.25);
    strokeWith(cr, inkOf(metal), 1.4);
    circle(cr, at.x, at.y + r * 0.55, r * 0.16);
    flatFill(cr, inkOf(metal), 0);
}

void drop(cairo_t* cr, Pt at, double r, Rgba c, double angle) {
    teardrop(cr, at.x, at.y, r, r * 2.6, angle);
    litFill(cr, c, 1.4, 1.2);
}

// 1: toe rings on the second and third toes, the big toe's for some styles.
void toeRings(cairo_t* cr, const Style& s, int d) {
    const henna::Limb& f = henna::footLong();
    // Indices into the foot's digits, big toe first. Design 1 rings toes 1 to 2, design 2 toes 1
    // to 3, design 3 toes 0 to 2 and design 6 toes 0 to 3.
    const int first = d % 3 == 0 ? 0 : 1, last = d % 2 ? 2 : 3;
    for (int t = first; t <= last; ++t) {
        const henna::Digit& toe = f.digits[t];
        // The ring sits 38% of the way up the toe. Lean is measured from the y axis, hence sine
        // for x and cosine for y.
        const double v = toe.length * 0.38;
        const double cx = toe.base.x + std::sin(toe.lean) * v, cy = toe.base.y + std::cos(toe.lean) * v;
        // Slightly more than half the toe's width, so the band reaches just past both edges and
        // seems to go round it.
        const double hw = toe.width * 0.56;
        const auto band = [&](double dy) {
            std::vector<Pt> pts;
            for (int i = 0; i <= 12; ++i) {
                const double x = -hw + 2 * hw * i / 12.0;
                pts.push_back(onFoot(cx + x, cy + dy + 2.5 * (1 - (x / hw) * (x / hw))));
            }
            return pts;
        };
        const int bands = s.form == 1 || s.form == 3 ? 2 : 1;
        for (int b = 0; b < bands; ++b) {
            cairo_new_path(cr);
            // A second band lies 4.5 model units further on, about 10 pixels at this scale. The
            // ink stroke is 9 wide, so a narrow strip of skin stays visible between the two.
            polyline(cr, band(b * 4.5));
            strokeWith(cr, inkOf(s.metal), 9);
            cairo_new_path(cr);
            polyline(cr, band(b * 4.5));
            strokeWith(cr, s.metal, 5.5);
        }
        // The middle of the first band, where its bow of 2.5 is greatest. The ornament is drawn
        // after the bands so that it covers them there.
        const Pt top = onFoot(cx, cy + 2.5);
        switch (s.form) {
            case 0:
            case 3:
                for (int i = 0; i < 5; ++i) {
                    const double a = i * 2 * kPi / 5;
                    circle(cr, top.x + std::cos(a) * 6.5, top.y + std::sin(a) * 6.5, 4.2);
                    litBall(cr, s.accent, 1);
                }
                gem(cr, top.x, top.y, 5, s.stone);
                break;
            case 1:
                gem(cr, top.x, top.y, 7, s.stone);
                break;
            case 2:
                leafShape(cr, top.x, top.y, 14, 9, -0.6);
                litFill(cr, s.stone, 1.4);
                leafShape(cr, top.x, top.y, 14, 9, 2.2);
                litFill(cr, s.stone, 1.4);
                pearl(cr, top.x, top.y, 4, s.accent);
                break;
            default:
                for (int i = -1; i <= 1; ++i) {
                    const Pt p = onFoot(cx + i * hw * 0.6, cy + 3.5);
                    pearl(cr, p.x, p.y, 3.6, i ? s.accent : s.stone);
                }
                break;
        }
    }
    if (d >= 6) {  // a fine chain linking the rings
        const henna::Digit& a = f.digits[first];
        const henna::Digit& b = f.digits[last];
        // Runs only from the first ringed toe to the last, passing over those between: design 6
        // links toes 0 and 3, design 7 toes 1 and 2. It uses the same 0.38 as the rings.
        const std::vector<Pt> link =
            swag(onFoot(a.base.x, a.base.y + a.length * 0.38), onFoot(b.base.x, b.base.y + b.length * 0.38), -10, 16);
        chainAlong(cr, link, s.metal, 1.8, 5);
    }
}

// 2: ghungroo, rows of little bells on a cord tied round the ankle just
// above the payal and the foot chain's cuff (its picture's middle stays on
// the shin where the game places it, so the crop reaches down to here).
void ghungroo(cairo_t* cr, const Style& s, int d) {
    const double y = -112, hw = 35;
    const int rows = 2 + d % 3;
    const Rgba cord = d % 2 ? hex(0xB3122E) : hex(0x2A1A12);
    for (int r = 0; r < rows; ++r) {
        const std::vector<Pt> line = across(y + r * 7.5 - rows * 3.5, hw, 6);
        cairo_new_path(cr);
        polyline(cr, line);
        strokeWith(cr, inkOf(cord), 12);
        cairo_new_path(cr);
        polyline(cr, line);
        strokeWith(cr, cord, 8);
        const double bellR = s.form == 2 ? 8.5 : 7;
        for (const Station& st : stationsAlong(line, bellR * 2.1)) bell(cr, st.at, bellR, s.metal);
    }
    // the cord's knot on the outer side, its tassels falling over the foot
    // inside the leg's outline
    const Pt knot = onFoot(-hw + 12, y);
    circle(cr, knot.x, knot.y, 8);
    litBall(cr, cord, 2);
    for (int i = 0; i < 2; ++i) tassel(cr, knot.x - 12 - i * 10, knot.y + 4, 30 - i * 6, s.stone);
    if (s.form == 3 || s.form == 0) {
        const std::vector<Pt> beads = across(y - rows * 3.5 - 8, hw, 6, 16);
        for (const Pt& p : beads) pearl(cr, p.x, p.y, 3.6, s.stone);
    }
}

// 3: a chain from the ankle down the top of the foot to a medallion, and on
// to the toe rings.
void footChain(cairo_t* cr, const Style& s, int d) {
    const henna::Limb& f = henna::footLong();
    const Pt centre = onFoot(2, 14);
    // These starts are chosen to lie by the cuff drawn further down. At x = -30 the cuff's curve
    // is at -82 + 5 × (1 - 0.5625) = -79.8, against -80 here. If the cuff moves, these must move
    // too, or the strands come loose from it.
    const Pt ankle[3] = {onFoot(-30, -80), onFoot(0, -74), onFoot(32, -80)};
    const int strands = d % 2 ? 3 : 1;
    for (int i = 0; i < 3; ++i) {
        // Even designs keep only the middle strand; odd ones fan out from all three starts.
        if (strands == 1 && i != 1) continue;
        chainAlong(cr, swag(ankle[i], centre, 6, 24), s.metal, 2.4, 7);
    }
    for (int t : {0, 1, 2}) {
        const henna::Digit& toe = f.digits[t];
        // Uses the 0.38 of toeRings, so the chains end about where the rings sit. Change both
        // together.
        const Pt ring = onFoot(toe.base.x + std::sin(toe.lean) * toe.length * 0.38, toe.base.y + toe.length * 0.38);
        chainAlong(cr, swag(centre, ring, 3, 16), s.metal, 2.0, 6);
        circle(cr, ring.x, ring.y, 5.5);
        litBall(cr, s.metal, 1.5);
    }
    // the cuff at the ankle
    chainAlong(cr, across(-82, 40, 5), s.metal, 3.2, 8);
    // the medallion, a different shape for each form
    switch (s.form) {
        // The medallion comes after the chains because it hides the point where they all meet. Its
        // eight balls of radius 7 stand about 10 apart, so they overlap into a closed flower.
        case 0:
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                circle(cr, centre.x + std::cos(a) * 13, centre.y + std::sin(a) * 13, 7);
                litBall(cr, s.accent, 1.3);
            }
            gem(cr, centre.x, centre.y, 11, s.stone);
            break;
        case 1:
            cairo_new_path(cr);
            star(cr, centre.x, centre.y, 6, 22, 11, 0.3);
            litFill(cr, s.metal, 2);
            gem(cr, centre.x, centre.y, 9, s.stone);
            break;
        case 2:
            cairo_new_path(cr);
            heart(cr, centre.x, centre.y - 16, 36);
            litFill(cr, s.metal, 2);
            gem(cr, centre.x, centre.y, 8, s.stone);
            break;
        case 3:
            circle(cr, centre.x, centre.y, 20);
            litBall(cr, s.metal, 2);
            circle(cr, centre.x, centre.y, 14);
            litBall(cr, s.stone, 1.5);
            for (int i = 0; i < 10; ++i) {
                const double a = i * kPi / 5;
                pearl(cr, centre.x + std::cos(a) * 20, centre.y + std::sin(a) * 20, 3.2, s.accent);
            }
            break;
        default:
            cairo_new_path(cr);
            paisley(cr, centre.x, centre.y, 40, kPi * 0.8);
            litFill(cr, s.metal, 2);
            gem(cr, centre.x - 2, centre.y + 4, 8, s.stone);
            break;
    }
    drop(cr, {centre.x, centre.y + 18}, 5, s.stone, kPi / 2 + 0.6);
}

// 4: a payal at the ankle, a chain hung with charms.
void payal(cairo_t* cr, const Style& s, int d) {
    const std::vector<Pt> line = across(-88, 42, 9);
    // Three chains for form 4, two for form 1, one otherwise. Each further chain lies 6 units
    // nearer the toes, about 13 pixels, while the charms hang from the first.
    const int chains = s.form == 4 ? 3 : s.form == 1 ? 2 : 1;
    for (int c = 0; c < chains; ++c) {
        std::vector<Pt> row = across(-88 + c * 6, 42, 9);
        chainAlong(cr, row, s.metal, 3.2, 8);
    }
    const std::vector<Station> st = stationsAlong(line, 20);
    // Leaves out the first and last stations, so no charm hangs at the very edge of the ankle.
    // Writing the test as i + 1 < size avoids subtracting from an unsigned size, which would wrap
    // if the list were empty.
    for (size_t i = 1; i + 1 < st.size(); ++i) {
        const Pt at = {st[i].at.x, st[i].at.y + 5};
        // Charms take turns along the chain, and the form shifts where the cycle starts. For form
        // 2, station 1 gives (2 + 1) % 3 = 0, a drop, station 2 a bell and station 3 a leaf.
        switch ((s.form + static_cast<int>(i)) % 3 + (d % 2) * 3) {
            case 0:
            case 3:
                drop(cr, at, 4.6, s.stone, kPi / 2 + 0.6);
                break;
            case 1:
            case 4:
                bell(cr, {at.x + 4, at.y + 7}, 5.5, s.metal);
                break;
            default:
                leafShape(cr, at.x, at.y, 15, 8, kPi / 2 + 0.6);
                litFill(cr, s.accent, 1.2);
                break;
        }
    }
    if (s.form == 2 || s.form == 3) {
        const Pt mid = st[st.size() / 2].at;
        gem(cr, mid.x, mid.y, 9, s.stone);
    }
}

using ItemDraw = void (*)(cairo_t*, const Style&, int);
// The order must match kItemAt and kItemSize, since one index picks from all three. The tool icons
// follow the same numbering from 1.
constexpr ItemDraw kItemDraws[4] = {toeRings, ghungroo, footChain, payal};

// ---- tool buttons ----------------------------------------------------------

constexpr int kTool = 136;  // the tools stand at least 174 apart
const Rgba kToolFace[4] = {pal::emerald, pal::saffron, pal::rani, pal::royal};

// `s` is the unit for every length except a few ink widths, so the icon scales with its button.
// Tool numbers start at 1, and the anklet stands for 4.
void toolIcon(cairo_t* cr, int tool, double cx, double cy, double s) {
    switch (tool) {
        case 1: {  // a ring with a flower of stones
            ellipse(cr, cx, cy + s * 0.25, s * 0.42, s * 0.3);
            strokeWith(cr, hex(0x3A1408), s * 0.2);
            ellipse(cr, cx, cy + s * 0.25, s * 0.42, s * 0.3);
            strokeWith(cr, kSilver, s * 0.13);
            for (int i = 0; i < 5; ++i) {
                // Starting at -π/2 puts the first petal at the top, as y runs down the screen.
                const double a = i * 2 * kPi / 5 - kPi / 2;
                circle(cr, cx + std::cos(a) * s * 0.22, cy - s * 0.2 + std::sin(a) * s * 0.22, s * 0.14);
                litBall(cr, pal::ivory, 1.5);
            }
            gem(cr, cx, cy - s * 0.2, s * 0.16, pal::rani);
            break;
        }
        case 2: {  // bells on a cord
            std::vector<Pt> cord = swag({cx - s * 0.8, cy - s * 0.3}, {cx + s * 0.8, cy - s * 0.3}, s * 0.3, 24);
            cairo_new_path(cr);
            polyline(cr, cord);
            strokeWith(cr, hex(0x3A1408), s * 0.16);
            cairo_new_path(cr);
            polyline(cr, cord);
            strokeWith(cr, hex(0xB3122E), s * 0.1);
            for (int i = 0; i < 5; ++i) {
                // Takes points 4, 8, 12, 16 and 20 of the cord, leaving its ends bare. The 24
                // steps asked of swag above must stay above 20 for these indices to exist.
                const Pt p = cord[4 + i * 4];
                bell(cr, {p.x, p.y + s * 0.22}, s * 0.2, pal::gold);
            }
            break;
        }
        case 3: {  // a medallion with chains fanning to three rings
            const Pt c{cx, cy + s * 0.05};
            for (int i = -1; i <= 1; ++i) {
                cairo_new_path(cr);
                cairo_move_to(cr, c.x, c.y);
                cairo_line_to(cr, c.x + i * s * 0.45, c.y + s * 0.6);
                strokeWith(cr, pal::gold, s * 0.07);
                circle(cr, c.x + i * s * 0.45, c.y + s * 0.62, s * 0.1);
                litBall(cr, pal::gold, 1.2);
                cairo_new_path(cr);
                cairo_move_to(cr, c.x, c.y);
                cairo_line_to(cr, c.x + i * s * 0.55, c.y - s * 0.7);
                strokeWith(cr, pal::gold, s * 0.07);
            }
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                circle(cr, c.x + std::cos(a) * s * 0.22, c.y + std::sin(a) * s * 0.22, s * 0.12);
                litBall(cr, pal::ivory, 1.2);
            }
            gem(cr, c.x, c.y, s * 0.2, pal::emerald);
            break;
        }
        default: {  // an anklet loop hung with drops
            ellipse(cr, cx, cy - s * 0.1, s * 0.7, s * 0.36);
            strokeWith(cr, hex(0x3A1408), s * 0.16);
            for (int i = 0; i < 14; ++i) {
                const double a = i * 2 * kPi / 14;
                circle(cr, cx + std::cos(a) * s * 0.7, cy - s * 0.1 + std::sin(a) * s * 0.36, s * 0.08);
                litBall(cr, kSilver, 1);
            }
            for (int i = 1; i < 7; ++i) {
                // Angles strictly between 0 and π have a positive sine, which is the lower half on
                // screen, so drops hang only from the near side of the loop. The step π/7 equals
                // the beads' 2π/14, so each drop sits under a bead.
                const double a = i * kPi / 7;
                drop(cr, {cx + std::cos(a) * s * 0.7, cy - s * 0.1 + std::sin(a) * s * 0.36 + s * 0.06}, s * 0.1,
                     i % 2 ? pal::rani : pal::emerald, kPi / 2);
            }
            break;
        }
    }
}

// The disc has radius 68 - 5 = 63 and sits one pixel above the middle. The icon's unit is 0.62 of
// that, about 39.
std::unique_ptr<Canvas> toolButton(int tool) {
    auto c = std::make_unique<Canvas>(kTool, kTool);
    const double r = kTool / 2.0 - 5, cx = kTool / 2.0, cy = kTool / 2.0 - 1;
    glossyDisc(c->cr(), cx, cy, r, kToolFace[tool - 1], [&](cairo_t* cr) { toolIcon(cr, tool, cx, cy, r * 0.62); });
    return c;
}

}  // namespace

// Registers 45 images: the leg, four tool buttons and ten styles of each of four ornaments. Each
// entry carries a function that draws it on its own canvas.
void addLegDecorationScene(AssetList& out) {
    // 1006 high, so that the mirrored copy the scene hangs above it starts past the band a tall phone shows
    out.push_back(imageAsset("LD_leg.png", [](Rng&) { return cropOfDesign(604, 1006, kLegAt.x, kLegAt.y, leg); }));
    for (int t = 1; t <= 4; ++t)
        out.push_back(imageAsset(henna::numbered("LD_PanelTool%d.png", t), [t](Rng&) { return toolButton(t); }));
    for (int i = 1; i <= 4; ++i) {
        for (int d = 1; d <= 10; ++d) {
            // File names carry the numbers counted from 1, the tables count from 0.
            // LD_Panel2_UI7.png is ghungroo with kStyles[6], gold of form 1 in three rows, cropped
            // to 340 by 320. Both numbers are captured by value, so each drawing function keeps
            // its own pair after the loops move on.
            out.push_back(imageAsset(henna::numbered("LD_Panel%d_UI%d.png", i, d), [i, d](Rng&) {
                const Pt at = kItemAt[i - 1];
                return cropOfDesign(kItemSize[i - 1][0], kItemSize[i - 1][1], at.x, at.y,
                                    [i, d](cairo_t* cr) { kItemDraws[i - 1](cr, kStyles[d - 1], d); });
            }));
        }
    }
}

}  // namespace art
