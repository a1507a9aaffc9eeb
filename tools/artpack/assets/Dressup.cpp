// The dress-up scene: the full-length bride's body, forearms and ten
// dresses, the waist belt and hand ornaments she wears from the earlier
// levels, the background, the dress button and the dress cards.
//
// Where the figure's parts land. Her head is the close-up head in a layer
// scaled 0.25 about the design centre and moved by (-8, 350), so a close-up
// point p lands at (0.25 p.x + 280, 0.25 p.y + 734): the face's middle line
// at x = 375.75, the chin at y = 847 and the neck's cut (close-up y 392) at
// y = 832, where the body's neck takes over at a quarter of the close-up
// neck's width. The belt is drawn in the waist scene's own coordinates (its
// pieces sit there at scale 1) and lands through the belt layer, scaled 0.31
// and moved by (-7, 125): x' = 0.31 x + 257.96, y' = 0.31 y + 478.28, so the
// belt drawn about (380, 560) wraps her waist at y = 652. The hand ornaments
// are drawn for the hand scene, where her hand lies with the fingers up and
// to the left (along 145 degrees); on this figure the hand layer (0.13,
// turned 30 degrees) puts the bracelet at (447, 652), the back-of-hand
// medallion at (440, 636) and the ring at (437, 608): her right forearm is
// drawn to hang its hand there, fingers down.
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

using bride::numbered;
using bride::up;
using bride::Y;
constexpr double kPi = 3.14159265358979323846;

constexpr double kX = 375.75;  // her middle line
constexpr double kNeckHalf = bride::kNeckHalf / 4;
constexpr double kWaistY = 656;  // the lehenga's waistband, under the belt
constexpr double kElbowY = 692;
const Rgba kSkin = bride::kSkin;

// Her shoulders, upper arms and elbows are drawn narrower than modelled
// (the close-up head on her is small beside a broad frame): x about her
// middle line scales to kShoulderGirth from just above the elbows to just
// below the neck, easing back to full width at the waist and hands (where
// the belt and the hand ornaments are laid) and at the neck (where the head
// joins).
constexpr double kShoulderGirth = 0.8;
double girthAt(double yUp) {
    const auto ease = [](double from, double to, double y) { return std::clamp((y - from) / (to - from), 0.0, 1.0); };
    const double in = ease(664, 704, yUp) * (1 - ease(818, 832, yUp));
    return 1 - (1 - kShoulderGirth) * in;
}
double shapedX(double x, double yUp) { return kX + (x - kX) * girthAt(yUp); }
std::vector<Pt> shaped(std::vector<Pt> pts) {
    for (Pt& p : pts) p.x = shapedX(p.x, p.y);
    return pts;
}

void moveUp(cairo_t* cr, double x, double y) { cairo_move_to(cr, shapedX(x, y), Y(y)); }
void lineUp(cairo_t* cr, double x, double y) { cairo_line_to(cr, shapedX(x, y), Y(y)); }
void curveUp(cairo_t* cr, double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_curve_to(cr, shapedX(x1, y1), Y(y1), shapedX(x2, y2), Y(y2), shapedX(x3, y3), Y(y3));
}

// A left half outline (offsets from her middle line, y up, top to bottom,
// both ends on the middle line) closed with its mirror.
void halfShape(cairo_t* cr, const std::vector<Pt>& left) {
    std::vector<Pt> pts;
    for (const Pt& p : left) pts.push_back({kX + p.x, p.y});
    std::vector<Pt> right = bride::mirrored(pts, kX);
    pts.insert(pts.end(), right.begin() + 1, right.end() - 1);
    cairo_new_path(cr);
    smoothCurve(cr, up(shaped(pts)), true);
}

void bothSides(cairo_t* cr, const std::function<void(int side)>& draw) {
    draw(-1);
    cairo_save(cr);
    cairo_translate(cr, 2 * kX, 0);
    cairo_scale(cr, -1, 1);
    draw(1);
    cairo_restore(cr);
}

// ---- body ------------------------------------------------------------------

// The sleeve's hem, where every dress's sleeve ends and the forearm begins
// (left arm; the right is its mirror): inner and outer points.
constexpr Pt kHemIn{kX - 76, kElbowY - 4}, kHemOut{kX - 100, kElbowY + 6};

void upperArm(cairo_t* cr, int) {
    cairo_new_path(cr);
    moveUp(cr, kX - 52, 808);
    curveUp(cr, kX - 64, 812, kX - 74, 804, kX - 76, 790);
    curveUp(cr, kX - 86, 760, kHemOut.x + 4, 720, kHemOut.x, kHemOut.y);
    lineUp(cr, kHemIn.x, kHemIn.y);
    curveUp(cr, kX - 70, 720, kX - 60, 756, kX - 54, 774);
    cairo_close_path(cr);
}

void bodyAsModelled(cairo_t* cr) {
    // legs and feet, mostly under the skirt
    bothSides(cr, [&](int) {
        cairo_new_path(cr);
        moveUp(cr, kX - 48, 600);
        curveUp(cr, kX - 50, 400, kX - 36, 200, kX - 34, 60);
        lineUp(cr, kX - 8, 60);
        curveUp(cr, kX - 6, 200, kX - 4, 400, kX - 2, 600);
        cairo_close_path(cr);
        litFill(cr, kSkin, 2.5);
        cairo_new_path(cr);  // the foot, turned a little out, with alta on its edge
        moveUp(cr, kX - 34, 66);
        curveUp(cr, kX - 40, 40, kX - 52, 24, kX - 44, 18);
        curveUp(cr, kX - 30, 14, kX - 12, 18, kX - 8, 30);
        lineUp(cr, kX - 8, 66);
        cairo_close_path(cr);
        litFill(cr, kSkin, 2.5);
        cairo_new_path(cr);
        moveUp(cr, kX - 46, 18);
        curveUp(cr, kX - 30, 13, kX - 12, 18, kX - 8, 28);
        strokeWith(cr, hex(0xC0182E), 3);
        circle(cr, kX - 40, Y(24), 2.2);
        flatFill(cr, pal::gold, 0.8);
    });
    // neck, shoulders, torso and upper arms
    cairo_new_path(cr);
    moveUp(cr, kX - kNeckHalf, 850);
    lineUp(cr, kX + kNeckHalf, 850);
    lineUp(cr, kX + kNeckHalf, 824);
    lineUp(cr, kX - kNeckHalf, 824);
    cairo_close_path(cr);
    setColor(cr, shade(kSkin, -0.06));
    cairo_fill(cr);
    bothSides(cr, [&](int s) {
        upperArm(cr, s);
        litFill(cr, kSkin, 2.5);
    });
    halfShape(cr, {{0, 834},
                   {-kNeckHalf, 834},
                   {-kNeckHalf - 4, 826},
                   {-30, 820},
                   {-50, 814},
                   {-64, 806},
                   {-62, 780},
                   {-54, 752},
                   {-44, 716},
                   {-38, 684},
                   {-42, 650},
                   {-56, 600},
                   {-50, 560},
                   {0, 556}});
    litFill(cr, kSkin, 2.5, 0.6);
    cairo_new_path(cr);
    moveUp(cr, kX - kNeckHalf, 850);
    lineUp(cr, kX - kNeckHalf, 830);
    moveUp(cr, kX + kNeckHalf, 850);
    lineUp(cr, kX + kNeckHalf, 830);
    strokeWith(cr, inkOf(kSkin), 1.5);
    // collarbones and the navel
    bothSides(cr, [&](int) {
        cairo_new_path(cr);
        moveUp(cr, kX - 6, 818);
        curveUp(cr, kX - 16, 820, kX - 30, 818, kX - 44, 812);
        strokeWith(cr, withAlpha(pal::skinShadow, 0.5), 1.4);
    });
    ellipse(cr, kX, Y(676), 2, 3);
    setColor(cr, withAlpha(pal::skinShadow, 0.8));
    cairo_fill(cr);
}

// The forearms and hands, drawn over the dress from the sleeve's hem down.
// The right hand is the one that wears the hand ornaments: wrist at
// (kX + 72, 656), the hand leaning in towards her so that the fingers end
// near (kX + 58, 588).
constexpr double kWristX = kX - 72, kWristY = 656;

// The forearm's outline from the hem's inner point round the hand back to
// its outer point (left arm); `close` also runs along the hem.
void forearmPath(cairo_t* cr, bool close) {
    const double wx = kWristX, wy = kWristY;
    const auto lean = [&](double x, double y) { return x + (wy - y) * 0.2; };
    const auto c = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        curveUp(cr, lean(x1, y1), y1, lean(x2, y2), y2, lean(x3, y3), y3);
    };
    cairo_new_path(cr);
    moveUp(cr, kHemIn.x, kHemIn.y);
    curveUp(cr, kHemIn.x + 2, 680, wx + 10, 668, wx + 9, wy);
    // the hand, its back to the viewer, fingers together, the thumb inside
    c(wx + 14, 646, wx + 18, 632, wx + 14, 618);
    c(wx + 12, 610, wx + 6, 606, wx + 6, 612);
    c(wx + 5, 600, wx + 2, 590, wx - 4, 588);
    c(wx - 10, 587, wx - 14, 594, wx - 14, 602);
    c(wx - 15, 612, wx - 14, 628, wx - 12, 640);
    c(wx - 11, 648, wx - 10, 652, wx - 9, wy);
    curveUp(cr, kHemOut.x + 6, 672, kHemOut.x + 2, 688, kHemOut.x, kHemOut.y);
    if (close) cairo_close_path(cr);
}

void forearm(cairo_t* cr, int) {
    forearmPath(cr, true);
    litFill(cr, kSkin, 0, 0.7);
    // outline every edge but the hem, where the sleeve's edge lies
    forearmPath(cr, false);
    strokeWith(cr, inkOf(kSkin), 2);
    // finger lines and henna-red fingertips
    const auto lean = [](double x, double y) { return x + (kWristY - y) * 0.2; };
    for (int i = 0; i < 3; ++i) {
        const double x = kWristX - 8 + i * 5, y1 = 594 + std::abs(i - 1) * 2;
        cairo_new_path(cr);
        moveUp(cr, lean(x, 618), 618);
        lineUp(cr, lean(x + 0.5, y1), y1);
        strokeWith(cr, withAlpha(pal::skinShadow, 0.6), 1.2);
    }
    cairo_new_path(cr);
    moveUp(cr, lean(kWristX - 14, 600), 600);
    curveUp(cr, lean(kWristX - 12, 590), 590, lean(kWristX - 2, 586), 586, lean(kWristX + 4, 594), 594);
    strokeWith(cr, withAlpha(hex(0xA0201E), 0.8), 2.4);
}

void drawHands(cairo_t* cr) {
    bothSides(cr, [&](int s) { forearm(cr, s); });
}

// ---- dresses ---------------------------------------------------------------

enum class Cut { Lehenga, Kalidar, Saree, Anarkali, Tiered, Sharara, Mermaid, HalfSaree, Floral, Velvet };

struct Dress {
    Cut cut;
    Rgba main, blouse, trim, dupatta;
};
const Dress kDresses[10] = {
    {Cut::Lehenga, hex(0xC8102E), hex(0xA80C28), pal::gold, hex(0xE8394B)},
    {Cut::Kalidar, pal::rani, hex(0xF5B8D0), pal::gold, hex(0xF07AB0)},
    {Cut::Saree, pal::emerald, hex(0xD4A020), pal::gold, pal::emerald},
    {Cut::Anarkali, pal::royal, hex(0x2346A8), pal::gold, hex(0x8AB0F0)},
    {Cut::Tiered, pal::saffron, hex(0xD81B60), pal::gold, hex(0xFFB347)},
    {Cut::Sharara, pal::teal, hex(0x0E6E74), hex(0xF2D6A0), hex(0x86D8D0)},
    {Cut::Mermaid, hex(0x6A2C8E), hex(0x4E1C6E), hex(0xD8D8E8), hex(0xC8A0E8)},
    {Cut::HalfSaree, hex(0xF2B21E), hex(0xB5176B), pal::maroon, hex(0xB5176B)},
    {Cut::Floral, hex(0xF7B9A0), hex(0xF08A7A), pal::gold, hex(0xFFE0D0)},
    {Cut::Velvet, hex(0x6E0E22), hex(0x5A0A1C), pal::gold, hex(0xE8A030)},
};

void sleeve(cairo_t* cr, const Dress& d, int) {
    upperArm(cr, 0);
    litFill(cr, d.blouse, 2.5);
    cairo_new_path(cr);
    moveUp(cr, kHemOut.x + 1, kHemOut.y + 6);
    lineUp(cr, kHemIn.x - 1, kHemIn.y + 6);
    strokeWith(cr, d.trim, 5);
}

void blouse(cairo_t* cr, const Dress& d, double bottom, double neck = 782) {
    halfShape(cr, {{0, neck},
                   {-18, neck + 10},
                   {-34, 812},
                   {-52, 814},
                   {-66, 806},
                   {-62, 780},
                   {-54, 752},
                   {-46, 724},
                   {-42, bottom},
                   {0, bottom - 3}});
    litFill(cr, d.blouse, 2.5);
    // the gold neckline and hem
    cairo_new_path(cr);
    smoothCurve(cr,
                up(shaped({{kX - 36, 813}, {kX - 18, neck + 10}, {kX, neck}, {kX + 18, neck + 10}, {kX + 36, 813}})),
                false);
    strokeWith(cr, d.trim, 3.5);
    cairo_new_path(cr);
    smoothCurve(cr, up(shaped({{kX - 42, bottom + 2}, {kX, bottom - 1}, {kX + 42, bottom + 2}})), false);
    strokeWith(cr, d.trim, 4);
}

// A skirt from the waist down, given its left outline below the waist.
void skirt(cairo_t* cr, const Dress& d, const std::vector<Pt>& leftBelowWaist, double top = kWaistY + 6) {
    std::vector<Pt> left = {{0, top}, {-41, top}};
    left.insert(left.end(), leftBelowWaist.begin(), leftBelowWaist.end());
    halfShape(cr, left);
    cairo_path_t* outline = cairo_copy_path(cr);
    litFill(cr, d.main, 3);
    // pleats, and a wide border along the hem
    cairo_append_path(cr, outline);
    cairo_save(cr);
    cairo_clip(cr);
    const double hemY = leftBelowWaist.back().y, hemW = -leftBelowWaist[leftBelowWaist.size() - 2].x;
    for (int i = -6; i <= 6; ++i) {
        cairo_new_path(cr);
        moveUp(cr, kX + i * 6, top - 10);
        curveUp(cr, kX + i * 9, top - 120, kX + i * hemW / 8, hemY + 160, kX + i * hemW / 6.5, hemY - 10);
        strokeWith(cr, withAlpha(shade(d.main, -0.45), 0.28), 2.2);
    }
    cairo_rectangle(cr, 0, Y(hemY + 46), kDesignW, 60);
    setColor(cr, withAlpha(d.trim, 0.95));
    cairo_fill(cr);
    for (int i = 0; i < 16; ++i) {
        paisley(cr, kX - 210 + i * 28, Y(hemY + 24), 10, kPi / 2);
        flatFill(cr, shade(d.trim, -0.35), 1);
    }
    cairo_restore(cr);
    cairo_path_destroy(outline);
}

void waistband(cairo_t* cr, const Dress& d) {
    halfShape(cr, {{0, kWaistY + 10}, {-42, kWaistY + 10}, {-43, kWaistY - 6}, {0, kWaistY - 8}});
    litFill(cr, d.trim, 2);
}

void butis(cairo_t* cr, const std::vector<Pt>& left, Rgba c, double r, int rows, double top, double bottom) {
    cairo_save(cr);
    halfShape(cr, left);
    cairo_clip(cr);
    for (int j = 0; j < rows; ++j) {
        const double y = top - (top - bottom) * (j + 0.5) / rows;
        for (int i = -8; i <= 8; ++i) {
            const double x = kX + i * 26 + (j % 2) * 13;
            softStar(cr, x, Y(y), 5, r, r * 0.45);
            setColor(cr, c);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void dupattaLeft(cairo_t* cr, const Dress& d) {
    // a sheer dupatta from her right shoulder down her side, behind the arm
    cairo_new_path(cr);
    moveUp(cr, kX - 40, 812);
    curveUp(cr, kX - 90, 800, kX - 110, 700, kX - 124, 560);
    curveUp(cr, kX - 136, 420, kX - 150, 300, kX - 170, 180);
    lineUp(cr, kX - 118, 170);
    curveUp(cr, kX - 104, 320, kX - 92, 460, kX - 82, 560);
    curveUp(cr, kX - 74, 680, kX - 60, 760, kX - 40, 812);
    cairo_close_path(cr);
    litFill(cr, withAlpha(d.dupatta, 0.72), 2);
    cairo_new_path(cr);
    moveUp(cr, kX - 170, 180);
    lineUp(cr, kX - 118, 170);
    strokeWith(cr, d.trim, 6);
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        circle(cr, shapedX(kX - 96 - 40 * t, 700 - 480 * t), Y(700 - 480 * t), 2.6);
        flatFill(cr, d.trim, 0);
    }
}

void dressAsModelled(cairo_t* cr, int n) {
    const Dress& d = kDresses[std::clamp(n, 1, 10) - 1];
    const std::vector<Pt> aLine = {{-56, 600}, {-110, 350}, {-176, 100}, {-192, 56}, {0, 50}};
    switch (d.cut) {
        case Cut::Lehenga:
        case Cut::Floral:
        case Cut::Velvet: {
            dupattaLeft(cr, d);
            skirt(cr, d, aLine);
            if (d.cut == Cut::Floral) {
                for (int i = 0; i < 22; ++i) {
                    const double t = (i * 0.618) - std::floor(i * 0.618), y = 600 - (i / 22.0) * 480;
                    const double half = 56 + (600 - y) * 0.26;
                    blossom(cr, kX - half * 0.85 + t * half * 1.7, Y(y), 9, 5, i % 2 ? hex(0xE85A7A) : pal::white,
                            pal::gold, i);
                    leaf(cr, kX - half * 0.85 + t * half * 1.7 + 8, Y(y - 6), 10, 0.5, pal::leaf);
                }
            } else if (d.cut == Cut::Velvet) {
                for (int j = 0; j < 5; ++j) {
                    for (int i = -3; i <= 3; ++i) {
                        const double y = 560 - j * 90, half = 56 + (600 - y) * 0.26;
                        circle(cr, kX + i * half / 3.6, Y(y), 6);
                        litBall(cr, hex(0xDDE6F0), 1.5);
                        circle(cr, kX + i * half / 3.6, Y(y), 9);
                        strokeWith(cr, pal::gold, 2);
                    }
                }
            } else {
                butis(cr, {{0, 650}, {-56, 600}, {-110, 350}, {-176, 100}, {0, 96}}, withAlpha(pal::gold, 0.85), 5, 8,
                      600, 130);
            }
            blouse(cr, d, 712);
            waistband(cr, d);
            break;
        }
        case Cut::Kalidar: {
            skirt(cr, d, aLine);
            cairo_save(cr);
            halfShape(
                cr, {{0, kWaistY + 6}, {-41, kWaistY + 6}, {-56, 600}, {-110, 350}, {-176, 100}, {-192, 56}, {0, 50}});
            cairo_clip(cr);
            for (int i = -5; i <= 5; i += 2) {  // alternate flared panels
                cairo_new_path(cr);
                moveUp(cr, kX + i * 8, kWaistY);
                lineUp(cr, kX + (i + 1) * 8, kWaistY);
                lineUp(cr, kX + (i + 1) * 36, 40);
                lineUp(cr, kX + i * 36, 40);
                cairo_close_path(cr);
                setColor(cr, withAlpha(d.blouse, 0.85));
                cairo_fill(cr);
            }
            cairo_restore(cr);
            dupattaLeft(cr, d);
            blouse(cr, d, 712);
            waistband(cr, d);
            break;
        }
        case Cut::Saree:
        case Cut::HalfSaree: {
            skirt(cr, d, {{-52, 600}, {-80, 350}, {-110, 100}, {-118, 56}, {0, 50}});
            // the pleats falling from the waist at the front
            for (int i = 0; i < 7; ++i) {
                cairo_new_path(cr);
                moveUp(cr, kX - 12 + i * 4, kWaistY);
                lineUp(cr, kX - 40 + i * 12, 60);
                strokeWith(cr, withAlpha(shade(d.main, -0.4), 0.45), 2);
            }
            blouse(cr, d, 716);
            // the drape across her from the waist to her left shoulder
            cairo_new_path(cr);
            moveUp(cr, kX - 44, kWaistY - 12);
            curveUp(cr, kX - 10, 700, kX + 30, 770, kX + 40, 812);
            lineUp(cr, kX + 66, 806);
            curveUp(cr, kX + 60, 760, kX + 48, 700, kX + 44, kWaistY - 14);
            cairo_close_path(cr);
            litFill(cr, d.cut == Cut::Saree ? d.main : withAlpha(d.dupatta, 0.9), 2.5);
            cairo_new_path(cr);
            moveUp(cr, kX - 44, kWaistY - 12);
            curveUp(cr, kX - 10, 700, kX + 30, 770, kX + 40, 812);
            strokeWith(cr, d.trim, 4);
            // the pallu hanging behind her shoulder
            cairo_new_path(cr);
            moveUp(cr, kX + 60, 806);
            curveUp(cr, kX + 110, 760, kX + 120, 500, kX + 150, 260);
            lineUp(cr, kX + 104, 250);
            curveUp(cr, kX + 96, 480, kX + 88, 700, kX + 60, 780);
            cairo_close_path(cr);
            litFill(cr, d.cut == Cut::Saree ? shade(d.main, -0.08) : d.dupatta, 2.5);
            cairo_new_path(cr);
            moveUp(cr, kX + 150, 260);
            lineUp(cr, kX + 104, 250);
            strokeWith(cr, d.trim, 8);
            break;
        }
        case Cut::Anarkali: {
            dupattaLeft(cr, d);
            skirt(cr, d, {{-70, 640}, {-150, 360}, {-196, 100}, {-204, 56}, {0, 50}}, 722);
            cairo_save(cr);
            halfShape(cr, {{0, 722}, {-41, 722}, {-70, 640}, {-150, 360}, {-196, 100}, {-204, 56}, {0, 50}});
            cairo_clip(cr);
            for (int i = -8; i <= 8; ++i) {
                cairo_new_path(cr);
                moveUp(cr, kX + i * 4, 722);
                lineUp(cr, kX + i * 26, 40);
                strokeWith(cr, withAlpha(d.trim, 0.7), 2);
            }
            cairo_restore(cr);
            blouse(cr, d, 720, 790);
            break;
        }
        case Cut::Tiered: {
            dupattaLeft(cr, d);
            skirt(cr, d, aLine);
            cairo_save(cr);
            halfShape(
                cr, {{0, kWaistY + 6}, {-41, kWaistY + 6}, {-56, 600}, {-110, 350}, {-176, 100}, {-192, 56}, {0, 50}});
            cairo_clip(cr);
            for (int t = 0; t < 3; ++t) {  // ruffled tiers
                const double y = 480 - t * 150, half = 60 + (600 - y) * 0.56;
                cairo_new_path(cr);
                for (int i = 0; i <= 16; ++i) {
                    const double x = kX - half + 2 * half * i / 16.0;
                    if (i == 0)
                        moveUp(cr, x, y);
                    else
                        curveUp(cr, x - half / 16, y - 12, x - half / 32, y - 12, x, y);
                }
                strokeWith(cr, d.trim, 4);
                cairo_new_path(cr);
                moveUp(cr, kX - half, y + 8);
                lineUp(cr, kX + half, y + 8);
                strokeWith(cr, withAlpha(d.blouse, 0.8), 5);
            }
            cairo_restore(cr);
            blouse(cr, d, 712);
            waistband(cr, d);
            break;
        }
        case Cut::Sharara: {
            // flared trousers under a long kurta
            bothSides(cr, [&](int) {
                cairo_new_path(cr);
                moveUp(cr, kX - 56, 600);
                curveUp(cr, kX - 70, 400, kX - 150, 200, kX - 156, 56);
                lineUp(cr, kX - 6, 56);
                curveUp(cr, kX - 10, 200, kX - 4, 400, kX, 600);
                cairo_close_path(cr);
                litFill(cr, d.main, 3);
                cairo_new_path(cr);
                moveUp(cr, kX - 156, 76);
                lineUp(cr, kX - 6, 76);
                strokeWith(cr, d.trim, 14);
            });
            halfShape(cr, {{0, 790},
                           {-18, 800},
                           {-34, 812},
                           {-52, 814},
                           {-66, 806},
                           {-62, 780},
                           {-54, 752},
                           {-46, 724},
                           {-44, 680},
                           {-60, 560},
                           {-84, 420},
                           {0, 414}});
            litFill(cr, d.blouse, 2.5);
            cairo_new_path(cr);
            moveUp(cr, kX - 84, 426);
            lineUp(cr, kX + 84, 426);
            strokeWith(cr, d.trim, 10);
            butis(cr, {{0, 790}, {-44, 760}, {-44, 680}, {-60, 560}, {-84, 420}, {0, 414}}, withAlpha(d.trim, 0.9), 4,
                  7, 770, 440);
            dupattaLeft(cr, d);
            break;
        }
        case Cut::Mermaid: {
            dupattaLeft(cr, d);
            skirt(cr, d, {{-56, 600}, {-58, 420}, {-48, 300}, {-90, 160}, {-176, 60}, {-180, 52}, {0, 48}});
            for (int i = 0; i < 40; ++i) {  // a sequin scatter
                const double y = 630 - (i * 37) % 540, half = y > 300 ? 50 : 50 + (300 - y) * 0.5;
                circle(cr, kX - half + ((i * 53) % 100) / 100.0 * 2 * half, Y(y), 2.2);
                flatFill(cr, d.trim, 0);
            }
            blouse(cr, d, 712);
            waistband(cr, d);
            break;
        }
    }
    bothSides(cr, [&](int s) { sleeve(cr, d, s); });
}

// The figure is modelled with long legs; below the hips it is drawn
// shortened, so that her feet stand clear of the photo shoot's bottom edge
// (which lowers her by 50) and her head reads larger against her height.
constexpr double kHipY = 600, kLegScale = 0.84;

void withShortenedLegs(cairo_t* cr, const std::function<void()>& draw) {
    cairo_save(cr);
    cairo_rectangle(cr, -kDesignW, -kDesignH, 3 * kDesignW, kDesignH + Y(kHipY));
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rectangle(cr, -kDesignW, Y(kHipY), 3 * kDesignW, 2 * kDesignH);
    cairo_clip(cr);
    cairo_translate(cr, 0, Y(kHipY));
    cairo_scale(cr, 1, kLegScale);
    cairo_translate(cr, 0, -Y(kHipY));
    draw();
    cairo_restore(cr);
}

void drawBody(cairo_t* cr) {
    withShortenedLegs(cr, [&] { bodyAsModelled(cr); });
}

void drawDress(cairo_t* cr, int n) {
    withShortenedLegs(cr, [&] { dressAsModelled(cr, n); });
}

// ---- waist belt (drawn in the waist scene's coordinates) --------------------
// In the waist scene the belt lies at scale 1: its band follows a shallow
// curve from (244, 582) through (380, 560) to (516, 582), so the waist drawn
// behind it there is about 272 wide at that height.

constexpr double kBeltX = 380, kBeltY = 560;  // its middle, y up
constexpr double kBeltHalf = 136;

double beltCurve(double x) {  // the belt's line: a shallow V-curve over the hips
    const double t = (x - kBeltX) / kBeltHalf;
    return kBeltY + 22 * t * t;
}

void drawBeltBase(cairo_t* cr) {
    for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        for (int i = 0; i <= 40; ++i) {
            const double x = kBeltX - kBeltHalf + 2 * kBeltHalf * i / 40.0;
            const double y = beltCurve(x) + (k ? -14 : 14);
            if (i == 0)
                moveUp(cr, x, y);
            else
                lineUp(cr, x, y);
        }
        strokeWith(cr, inkOf(pal::gold), 9);
    }
    cairo_new_path(cr);
    for (int i = 0; i <= 40; ++i) {
        const double x = kBeltX - kBeltHalf + 2 * kBeltHalf * i / 40.0;
        if (i == 0)
            moveUp(cr, x, beltCurve(x) + 14);
        else
            lineUp(cr, x, beltCurve(x) + 14);
    }
    for (int i = 40; i >= 0; --i) {
        const double x = kBeltX - kBeltHalf + 2 * kBeltHalf * i / 40.0;
        lineUp(cr, x, beltCurve(x) - 14);
    }
    cairo_close_path(cr);
    litFill(cr, pal::gold, 2.5);
    for (int i = 0; i <= 22; ++i) {
        const double x = kBeltX - kBeltHalf + 2 * kBeltHalf * i / 22.0;
        circle(cr, x, Y(beltCurve(x)), 4.5);
        litBall(cr, shade(pal::gold, 0.3), 1.2);
    }
}

const Rgba kStones[10] = {hex(0xD0103A), pal::emerald,  pal::royal,   pal::white,    pal::rani,
                          pal::teal,     hex(0x7A36A8), pal::saffron, hex(0xDDEEFF), pal::maroon};

using BeltDraw = void (*)(cairo_t*, int);

// Piece 1: the middle medallion.
void drawBeltMedallion(cairo_t* cr, int n) {
    const Rgba stone = kStones[n - 1];
    const double x = kBeltX, y = Y(kBeltY - 6);
    switch ((n - 1) % 5) {
        case 0:
            softStar(cr, x, y, 8, 40, 26);
            litFill(cr, pal::gold, 2.5);
            gem(cr, x, y, 15, stone);
            break;
        case 1:
            circle(cr, x, y, 36);
            litBall(cr, pal::gold, 2.5);
            for (int i = 0; i < 8; ++i)
                pearl(cr, x + std::cos(i * kPi / 4) * 26, y + std::sin(i * kPi / 4) * 26, 5, pal::ivory);
            gem(cr, x, y, 13, stone);
            break;
        case 2:
            blossom(cr, x, y, 38, 6, stone, pal::gold, 0.3);
            break;
        case 3:
            cairo_new_path(cr);
            cairo_move_to(cr, x, y - 44);
            cairo_line_to(cr, x + 36, y);
            cairo_line_to(cr, x, y + 44);
            cairo_line_to(cr, x - 36, y);
            cairo_close_path(cr);
            litFill(cr, pal::gold, 2.5);
            gem(cr, x, y, 14, stone);
            break;
        default:
            paisley(cr, x - 16, y, 30, kPi / 2);
            litFill(cr, stone, 2.5);
            paisley(cr, x + 16, y, 30, kPi / 2 + kPi);
            litFill(cr, stone, 2.5);
            gem(cr, x, y, 9, pal::gold);
    }
    if (n > 5) {
        teardrop(cr, x, y + 34, 10, 30);
        litFill(cr, stone, 2);
    }
}

// Piece 2: a jewelled band laid over the base.
void drawBeltBand(cairo_t* cr, int n) {
    const Rgba stone = kStones[(n + 3) % 10];
    const int count = 8 + (n % 3) * 3;
    for (int i = 0; i <= count; ++i) {
        const double x = kBeltX - kBeltHalf + 8 + (2 * kBeltHalf - 16) * i / count;
        const double y = Y(beltCurve(x) + 2);
        switch (n % 4) {
            case 0:
                gem(cr, x, y, 8, stone);
                break;
            case 1:
                roundRect(cr, x - 9, y - 9, 18, 18, 4);
                litFill(cr, pal::gold, 1.5);
                gem(cr, x, y, 5.5, stone);
                break;
            case 2:
                pearl(cr, x, y - 7, 5, pal::ivory);
                pearl(cr, x, y + 7, 5, pal::ivory);
                gem(cr, x, y, 4, stone);
                break;
            default:
                blossom(cr, x, y, 9, 5, stone, pal::gold, i);
                break;
        }
    }
}

// Piece 3: strings hanging below the belt.
void drawBeltFringe(cairo_t* cr, int n) {
    const Rgba stone = kStones[(n + 6) % 10];
    const int strings = 7 + (n % 3) * 2;
    for (int i = 0; i < strings; ++i) {
        const double x = kBeltX - kBeltHalf + 16 + (2 * kBeltHalf - 32) * i / (strings - 1.0);
        const double top = beltCurve(x) - 14, len = 30 + 18 * ((i + n) % 3) + (n > 5 ? 16 : 0);
        cairo_new_path(cr);
        moveUp(cr, x, top);
        lineUp(cr, x, top - len);
        strokeWith(cr, pal::gold, 2.2);
        if (n % 2) {
            for (int b = 1; b < 4; ++b) pearl(cr, x, Y(top - len * b / 4.0), 3.2, pal::ivory);
        }
        teardrop(cr, x, Y(top - len), 6, 16);
        litFill(cr, stone, 1.5);
    }
}

// ---- hand ornaments (drawn in the hand scene's coordinates) ------------------
// In the hand scene the pieces sit at scale 1 on a hand whose fingers point
// up and to the left (145 degrees): piece 1 a fingertip ring (228, 710),
// piece 4 a finger ring (252, 592), piece 3 the medallion on the back of the
// hand (448, 509), piece 2 the bracelet across the wrist (676, 365), about
// 150 wide.

// Along the hand in the hand scene: towards the fingers, and across.
constexpr double kHandAxis = 145 * kPi / 180;
constexpr Pt kHandPieceAt[4] = {{228, 710}, {676, 365}, {448, 509}, {252, 592}};  // y up

// Where piece p lies from the medallion in a piece's own frame (turned so
// that up is towards the fingers), so its chains reach the ring and wrist.
Pt handLocal(int piece) {
    const double dx = kHandPieceAt[piece - 1].x - kHandPieceAt[2].x;
    const double dy = kHandPieceAt[2].y - kHandPieceAt[piece - 1].y;  // image space
    const double a = kHandAxis - kPi / 2;
    return {dx * std::cos(a) - dy * std::sin(a), dx * std::sin(a) + dy * std::cos(a)};
}

void drawHandPiece(cairo_t* cr, int piece, int n, double cx, double cy) {
    const Rgba stone = kStones[(n * 3 + piece) % 10];
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -(kHandAxis - kPi / 2));  // local up = towards the fingers
    switch (piece) {
        case 1: {  // a fingertip ring with a small chain
            circle(cr, 0, 0, 14 + (n % 3) * 2);
            strokeWith(cr, inkOf(pal::gold), 7);
            circle(cr, 0, 0, 14 + (n % 3) * 2);
            strokeWith(cr, pal::gold, 4);
            if (n % 2)
                blossom(cr, 0, -4, 13, 5, stone, pal::gold, 0);
            else
                gem(cr, 0, -4, 10, stone);
            break;
        }
        case 2: {  // a bracelet across the wrist: bangles or a kada
            const int bangles = 1 + n % 4;
            for (int i = 0; i < bangles; ++i) {
                const double y = (i - (bangles - 1) / 2.0) * 16;
                ellipse(cr, 0, y, 76, 14);
                strokeWith(cr, inkOf(i % 2 ? stone : pal::gold), 12);
                ellipse(cr, 0, y, 76, 14);
                strokeWith(cr, i % 2 ? stone : pal::gold, 8);
            }
            for (int i = -3; i <= 3; ++i) gem(cr, i * 20, 13 + (bangles - 1) * 8, 5, stone);
            break;
        }
        case 3: {  // the back-of-hand medallion
            const double r = 34 + (n % 3) * 6;
            switch (n % 4) {
                case 0:
                    softStar(cr, 0, 0, 8, r, r * 0.66);
                    litFill(cr, pal::gold, 2.5);
                    break;
                case 1:
                    circle(cr, 0, 0, r);
                    litBall(cr, pal::gold, 2.5);
                    break;
                case 2:
                    blossom(cr, 0, 0, r, 6, stone, pal::gold, 0.3);
                    break;
                default:
                    cairo_new_path(cr);
                    cairo_move_to(cr, 0, -r * 1.2);
                    cairo_line_to(cr, r, 0);
                    cairo_line_to(cr, 0, r * 1.2);
                    cairo_line_to(cr, -r, 0);
                    cairo_close_path(cr);
                    litFill(cr, pal::gold, 2.5);
            }
            gem(cr, 0, 0, r * 0.4, stone);
            for (int i = 0; i < 6; ++i) {
                const double a = i * kPi / 3;
                pearl(cr, std::cos(a) * r * 0.72, std::sin(a) * r * 0.72, 4, pal::ivory);
            }
            // chains over the knuckles to the finger ring, and over the back
            // of the hand to under the bracelet
            const auto chain = [&](Pt to, double sag) {
                const double len = std::hypot(to.x, to.y);
                const Pt from{to.x * r / len, to.y * r / len};
                const std::vector<Pt> line = swag(from, to, sag, 32);
                cairo_new_path(cr);
                polyline(cr, line);
                strokeWith(cr, inkOf(pal::gold), 4.5);
                cairo_new_path(cr);
                polyline(cr, line);
                strokeWith(cr, pal::gold, 2.6);
                for (const Station& st : stationsAlong(line, 10)) {
                    circle(cr, st.at.x, st.at.y, 3.4);
                    litBall(cr, pal::gold, 0.8);
                }
            };
            const Pt ring = handLocal(4);
            chain({ring.x, ring.y + 12}, 8);
            const Pt wrist = handLocal(2);
            for (int s = -1; s <= 1; s += 2) chain({wrist.x + s * 30, wrist.y - 22}, 10);
            break;
        }
        default: {  // a ring with a flower or stone top
            const double r = 16 + (n % 2) * 4;
            ellipse(cr, 0, 6, 26, 8);
            strokeWith(cr, inkOf(pal::gold), 7);
            ellipse(cr, 0, 6, 26, 8);
            strokeWith(cr, pal::gold, 4);
            if (n % 3 == 0)
                blossom(cr, 0, 0, r, 5, stone, pal::gold, 0);
            else if (n % 3 == 1)
                gem(cr, 0, 0, r * 0.8, stone);
            else {
                pearl(cr, 0, 0, r * 0.7, pal::ivory);
            }
        }
    }
    cairo_restore(cr);
}

// ---- background and dress cards -----------------------------------------------

std::unique_ptr<Canvas> background(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    cairo_rectangle(cr, 0, 0, kDesignW, kDesignH);
    verticalFill(cr, hex(0xF3E0CC), hex(0xEBCDB4));
    brocade(cr, rng, hex(0xA0603A, 0.07), 86);
    // the mandap behind her: two pillars under an arch, all inside the calm frame
    const double ax = kX, base = Y(250), w = 420;
    ogeeArch(cr, ax, base, w + 40, 400, 190);
    litFill(cr, hex(0xE7B658), 4);
    ogeeArch(cr, ax, base, w, 386, 176);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    verticalFill(cr, hex(0xF9D8C8), hex(0xFCEBDD));
    glow(cr, ax, Y(560), 260, hex(0xFFFFFF, 0.5));
    mandala(cr, ax, Y(700), 170, hex(0xC0506A, 0.1), 5);
    cairo_restore(cr);
    ogeeArch(cr, ax, base, w, 386, 176);
    strokeWith(cr, hex(0x9A5A2A), 4);
    for (int side = -1; side <= 1; side += 2) {
        const double x = ax + side * (w / 2 + 4);
        roundRect(cr, x - 18, Y(830), 36, 590, 10);
        litFill(cr, hex(0xD8A048), 3);
        for (int i = 0; i < 6; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 18, Y(820 - i * 100));
            cairo_line_to(cr, x + 18, Y(820 - i * 100));
            strokeWith(cr, hex(0x9A5A2A, 0.5), 2.5);
        }
        // a marigold string down each pillar
        flowerRope(cr, {{x, Y(820)}, {x + side * 3, Y(560)}, {x, Y(300)}}, 10, 16, {pal::marigold, pal::saffron});
    }
    // the garland swag across the arch's mouth
    flowerRope(cr, swag({ax - w / 2, Y(812)}, {ax + w / 2, Y(812)}, 60), 11, 16,
               {pal::saffron, pal::marigold, pal::rose});
    // the floor: a stage with a rangoli where she stands
    cairo_rectangle(cr, 0, base, kDesignW, kDesignH - base);
    verticalFill(cr, hex(0xC98D62), hex(0xB07550));
    roundRect(cr, 100, base - 10, 568, 22, 8);
    litFill(cr, hex(0xE7B658), 3);
    cairo_save(cr);
    cairo_translate(cr, ax, Y(200));
    cairo_scale(cr, 1, 0.32);
    mandala(cr, 0, 0, 200, hex(0xFFF0D0, 0.6), 4);
    cairo_restore(cr);
    return c;
}

constexpr int kDressCardW = bride::kTallCardW, kDressCardH = 180;

std::unique_ptr<Canvas> dressCard(int n) {
    return bride::itemCard(kDressCardW, kDressCardH, pal::gold, {kX, 500, 230, 452}, [n](cairo_t* cr) {
        drawBody(cr);
        drawDress(cr, n);
        drawHands(cr);
        // a small plain head so the card reads as a bride in the dress
        circle(cr, kX, Y(898), 42);
        litBall(cr, kSkin, 2.5);
        cairo_new_path(cr);
        cairo_arc(cr, kX, Y(900), 46, kPi, 2 * kPi);
        cairo_close_path(cr);
        litFill(cr, hex(0x2B1710), 2.5);
    });
}

std::unique_ptr<Canvas> dressButton() {
    auto c = std::make_unique<Canvas>(128, 128);
    glossyDisc(c->cr(), 64, 63, 59, pal::emerald, [](cairo_t* cr) {
        cairo_save(cr);
        circle(cr, 64, 63, 43);
        cairo_clip(cr);
        const double k = 86.0 / 560;
        cairo_translate(cr, 64, 63);
        cairo_scale(cr, k, k);
        cairo_translate(cr, -kX, -Y(520));
        drawDress(cr, 1);
        cairo_restore(cr);
    });
    return c;
}

}  // namespace

void bride::drawWaistBeltBase(cairo_t* cr) { drawBeltBase(cr); }

void bride::drawWaistBeltPiece(cairo_t* cr, int piece, int n) {
    const BeltDraw draw[3] = {drawBeltMedallion, drawBeltBand, drawBeltFringe};
    draw[piece - 1](cr, n);
}

void addDressupScene(AssetList& out) {
    out.push_back(imageAsset("DV_Bg.png", background));
    out.push_back(imageAsset("DV_BodyLower.png", [](Rng&) { return cropOfDesign(240, 1120, 374, 571, drawBody); }));
    out.push_back(imageAsset("DV_up_hand.png", [](Rng&) { return cropOfDesign(280, 260, 368, 615, drawHands); }));
    for (int n = 1; n <= 10; ++n) {
        out.push_back(imageAsset(numbered("DV_Dress%d.png", n), [n](Rng&) {
            return cropOfDesign(500, 1048, 336, 524, [n](cairo_t* cr) { drawDress(cr, n); });
        }));
        out.push_back(imageAsset(numbered("DV_panelItem2_%d.png", n), [n](Rng&) { return dressCard(n); }));
    }
    out.push_back(imageAsset("DV_Panel_item_2.png", [](Rng&) { return dressButton(); }));
    // the waist belt: its base and three pieces of ten designs, each a crop
    // of the one belt drawing centred where the waist scene places it
    out.push_back(imageAsset("KB_kamarbandh.png", [](Rng&) { return cropOfDesign(320, 140, 372, 585, drawBeltBase); }));
    const Pt beltAt[3] = {{366, 555}, {368, 577}, {372, 535}};
    const int beltSize[3][2] = {{180, 200}, {320, 90}, {320, 200}};
    for (int p = 1; p <= 3; ++p) {
        for (int n = 1; n <= 10; ++n) {
            const Pt at = beltAt[p - 1];
            const int w = beltSize[p - 1][0], h = beltSize[p - 1][1];
            out.push_back(imageAsset(numbered("KB_Panel%d_UI%d.png", p, n), [at, w, h, p, n](Rng&) {
                return cropOfDesign(w, h, at.x, at.y, [p, n](cairo_t* cr) { bride::drawWaistBeltPiece(cr, p, n); });
            }));
        }
    }
    // hand ornaments: each piece centred on its own picture
    // (the medallion's picture is wide enough for its chains to the ring and the bracelet)
    const int handSize[4][2] = {{80, 80}, {240, 240}, {520, 360}, {100, 100}};
    for (int p = 1; p <= 4; ++p) {
        for (int n = 1; n <= 10; ++n) {
            const int w = handSize[p - 1][0], h = handSize[p - 1][1];
            out.push_back(imageAsset(numbered("HD_Panel%d_UI%d.png", p, n), [p, n, w, h](Rng&) {
                auto c = std::make_unique<Canvas>(w, h);
                drawHandPiece(c->cr(), p, n, w / 2.0, h / 2.0);
                return c;
            }));
        }
    }
}

}  // namespace art
