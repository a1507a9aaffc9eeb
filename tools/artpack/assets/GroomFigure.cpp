// The groom figure. He stands on the axis x = 348 of the design, arms at his
// sides: his head round the face sprite's centre, the safa's band on his
// brow, the upper garment from the collar to the hip (its sleeves end at
// the wrist, inside its crop), and the always-worn body below with kurta,
// trousers, shoes and hands.
#include "tools/artpack/assets/GroomFigure.h"

#include <cmath>
#include <vector>

#include "tools/artpack/kit/Color.h"
#include "tools/artpack/kit/Design.h"
#include "tools/artpack/kit/Motifs.h"
#include "tools/artpack/kit/Paint.h"

namespace art::groom {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Horizontal offsets below count from this axis, negative to the left of the image and positive to
// the right, so a loop over s = -1 and s = 1 gives mirrored pairs from one set of numbers.
constexpr double kAxis = 348;

// Shared by the head, neck, hands and sandalled feet. These are drawn by separate calls, and one
// constant keeps their tones matched.
const Rgba kSkin = hex(0xC2825A);
const Rgba kHair = hex(0x22130D);
const Rgba kLip = hex(0x9A4A3A);

// His garments from the collar down and his arms are drawn narrower than
// modelled, so that an upper garment, sleeves and hands included, fits
// inside the item panel's gold border at the panel's 0.8 and the couple
// stand clear of each other in the photo shoot. Head, neck, legs and shoes
// keep their widths; round details (buttons, jewels) stay round.
constexpr double kTorsoGirth = 0.8;
// kTorsoGirth while the torso and the arms are drawn; per thread, as the
// pack is drawn on several
thread_local double gGirth = 1;
// Narrows every at() call for as long as the object lives, and the destructor undoes it on any way
// out of the scope. It puts back 1, not the earlier value, so two must not be nested: the end of
// the inner one would widen the rest of the outer one's drawing. It has to be a named local, since
// a temporary would end with its own statement.
struct TorsoWidth {
    TorsoWidth() { gGirth = kTorsoGirth; }
    ~TorsoWidth() { gGirth = 1; }
};

// Offset from the axis and height (y up) to image space.
Pt at(double dx, double yUp) { return {kAxis + dx * gGirth, downY(yUp)}; }
// The path helpers take design offsets and heights, while cairo and the kit's shapes take image
// coordinates. Mixing the two in one path loses the girth and the flip of y. Under TorsoWidth a dx
// of 90 lands at 348 + 72 = 420, without it at 438.
void moveTo(cairo_t* cr, double dx, double y) {
    const Pt p = at(dx, y);
    cairo_move_to(cr, p.x, p.y);
}
void lineTo(cairo_t* cr, double dx, double y) {
    const Pt p = at(dx, y);
    cairo_line_to(cr, p.x, p.y);
}
void curveTo(cairo_t* cr, double x1, double y1, double x2, double y2, double x3, double y3) {
    const Pt a = at(x1, y1), b = at(x2, y2), c = at(x3, y3);
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y);
}
// Only the centre passes through the girth. The radii are used as given, which is what keeps
// buttons and jewels round on the narrowed torso.
void ellipseAt(cairo_t* cr, double dx, double y, double rx, double ry) {
    const Pt p = at(dx, y);
    ellipse(cr, p.x, p.y, rx, ry);
}
void circleAt(cairo_t* cr, double dx, double y, double r) {
    const Pt p = at(dx, y);
    circle(cr, p.x, p.y, r);
}
// Starts by clearing the current path, so it must stand between shapes: called halfway through an
// outline it would throw that outline away. The width w is not narrowed by the girth.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba c, double w) {
    cairo_new_path(cr);
    moveTo(cr, x0, y0);
    lineTo(cr, x1, y1);
    strokeWith(cr, c, w);
}
// A shape that is its left half mirrored: `half` draws from the top of the
// axis down the left side (s = -1) or back up the right side (s = 1).
template <class Half>
void symmetric(cairo_t* cr, Half half) {
    // Both halves form one subpath. The left call has to begin with a moveTo and end at the bottom
    // of the axis, and the right call has to carry on from there with lineTo or curveTo. A moveTo
    // in the right half would split the figure in two, and the closing line would join only the
    // second part.
    cairo_new_path(cr);
    half(-1.0);
    half(1.0);
    cairo_close_path(cr);
}
// Paints `pattern` inside the path `shape` builds.
template <class Shape, class Pattern>
void inside(cairo_t* cr, Shape shape, Pattern pattern) {
    // Clipping uses up the path and can only shrink the clip region, so the save and restore pair
    // is what lets later drawing reach outside the shape again. Patterns may therefore run well
    // past the outline and need no fitting of their own.
    cairo_save(cr);
    cairo_new_path(cr);
    shape();
    cairo_clip(cr);
    pattern();
    cairo_restore(cr);
}

// ---- the head -----------------------------------------------------------

constexpr double kHeadX = -3, kHeadY = 848, kHeadRx = 56, kHeadRy = 68;

// The head and the safa are drawn at this size about the head's centre and
// lowered a little, so that beside the full-length bride the couple keeps
// one proportion; the chin stays on the collar.
constexpr double kHeadScale = 0.8, kHeadDrop = 12;
// Multiplies the context's matrix, so callers wrap it in cairo_save and cairo_restore. Heights are
// scaled about 848 and then lowered by 12: the chin at 780 goes to 848 - 54.4 - 12 = 781.6, almost
// where it was, while the crown at 916 comes down to 890.4. Face and safa must both go through it,
// or the safa would no longer fit the brow.
void headSpace(cairo_t* cr) {
    const Pt c = at(kHeadX, kHeadY);
    cairo_translate(cr, c.x, c.y + kHeadDrop);
    cairo_scale(cr, kHeadScale, kHeadScale);
    cairo_translate(cr, -c.x, -c.y);
}

// Leaves a closed path for the caller to paint. It starts at the crown and runs down the left side
// and up the right. The widest point lies 6 above the centre, and the chin's control points sit 2
// above the chin itself, which gives a slight point instead of a flat base.
void headShape(cairo_t* cr) {
    // a rounded crown narrowing to a soft jaw and chin
    cairo_new_path(cr);
    moveTo(cr, kHeadX, kHeadY + kHeadRy);
    curveTo(cr, kHeadX - 36, kHeadY + kHeadRy, kHeadX - kHeadRx, kHeadY + 40, kHeadX - kHeadRx, kHeadY + 6);
    curveTo(cr, kHeadX - kHeadRx, kHeadY - 32, kHeadX - 36, kHeadY - kHeadRy + 2, kHeadX, kHeadY - kHeadRy);
    curveTo(cr, kHeadX + 36, kHeadY - kHeadRy + 2, kHeadX + kHeadRx, kHeadY - 32, kHeadX + kHeadRx, kHeadY + 6);
    curveTo(cr, kHeadX + kHeadRx, kHeadY + 40, kHeadX + 36, kHeadY + kHeadRy, kHeadX, kHeadY + kHeadRy);
    cairo_close_path(cr);
}

// Drawn before the head, which then covers their inner halves. The centres lie 54 from the head's
// middle and the radius is 11, so about 9 of each ear shows beyond the cheek at 56.
void ears(cairo_t* cr) {
    for (int s = -1; s <= 1; s += 2) {
        // The height is a literal, not derived from kHeadY, as with the eyes, nose and mouth.
        // Changing kHeadY alone would move the skull and leave the features behind.
        ellipseAt(cr, kHeadX + s * (kHeadRx - 2), 842, 11, 18);
        litFill(cr, kSkin, 2.5);
        ellipseAt(cr, kHeadX + s * (kHeadRx - 1), 842, 5, 10);
        flatFill(cr, withAlpha(shade(kSkin, -0.25), 0.6), 0);
    }
}

// Each eye is built from back to front: white, iris, pupil, catchlight, then the lid line over the
// top edge of them all. Another order would bury the small parts.
void eyes(cairo_t* cr) {
    for (int s = -1; s <= 1; s += 2) {
        const double x = kHeadX + s * 22, y = 852;
        ellipseAt(cr, x, y, 10.5, 7);
        flatFill(cr, hex(0xFBF6F0), 2);
        // The iris and the pupil share one centre, shifted 1 outward on each side. They have to be
        // moved together.
        circleAt(cr, x + s * 1, y - 0.5, 6.2);
        litBall(cr, hex(0x4A2A14), 0);
        circleAt(cr, x + s * 1, y - 0.5, 3.2);
        flatFill(cr, hex(0x120805), 0);
        // The -2 is not multiplied by s, so the catchlight sits on the left of both pupils, as
        // from one light. Mirroring it would make the eyes look lit from two sides.
        circleAt(cr, x - 2 + s * 1, y + 2, 1.6);
        flatFill(cr, pal::white, 0);
        // upper lid line and the brow
        cairo_new_path(cr);
        moveTo(cr, x - 12, y + 1);
        curveTo(cr, x - 6, y + 9, x + 6, y + 9, x + 12, y + 1);
        strokeWith(cr, hex(0x1A0C08), 2.6);
        cairo_new_path(cr);
        // The brow runs from its inner end to its outer one. The multiplication by s mirrors it,
        // whereas the lid line above is symmetric about x and needs no s.
        moveTo(cr, x - s * 13, 866);
        curveTo(cr, x - s * 6, 872, x + s * 6, 872, x + s * 14, 867);
        strokeWith(cr, kHair, 5);
    }
}

// One open stroke down the left of the bridge and round under the tip. Leaving the right side
// undrawn gives the nose a light side without a filled shape.
void nose(cairo_t* cr) {
    cairo_new_path(cr);
    moveTo(cr, kHeadX - 3, 850);
    curveTo(cr, kHeadX - 5, 838, kHeadX - 10, 832, kHeadX - 7, 828);
    curveTo(cr, kHeadX - 3, 825, kHeadX + 3, 825, kHeadX + 7, 828);
    strokeWith(cr, withAlpha(shade(kSkin, -0.35), 0.9), 2.4);
}

void moustacheAndMouth(cairo_t* cr) {
    // a smile under a neat moustache
    cairo_new_path(cr);
    // The corners lie at 806 and the control points at 799, so the middle dips to about 801. That
    // keeps the smile clear of the moustache, whose tips end at 810.
    moveTo(cr, kHeadX - 15, 806);
    curveTo(cr, kHeadX - 7, 799, kHeadX + 7, 799, kHeadX + 15, 806);
    strokeWith(cr, kLip, 3);
    cairo_new_path(cr);
    // A closed shape from the middle of the upper edge to the left tip, back along the lower edge
    // to the right tip and home. The tips at 810 lie below the middle, which makes both ends
    // droop.
    moveTo(cr, kHeadX, 818);
    curveTo(cr, kHeadX - 8, 822, kHeadX - 20, 820, kHeadX - 26, 810);
    curveTo(cr, kHeadX - 18, 813, kHeadX - 8, 812, kHeadX, 813);
    curveTo(cr, kHeadX + 8, 812, kHeadX + 18, 813, kHeadX + 26, 810);
    curveTo(cr, kHeadX + 20, 820, kHeadX + 8, 822, kHeadX, 818);
    cairo_close_path(cr);
    litFill(cr, kHair, 1.5);
    // cheeks warm a little
    for (int s = -1; s <= 1; s += 2) {
        // The glow takes image coordinates, so the cheek's centre is converted by hand. The
        // current matrix still applies to it, and it shrinks with the rest of the head.
        const Pt c = at(kHeadX + s * 34, 826);
        glow(cr, c.x, c.y, 16, hex(0xD0604A, 0.18));
    }
}

// Drawn after the face, so that the lower edge falls over the forehead as a hairline. The outline
// goes over the top from the left temple to the right one and returns along that hairline. The
// sides differ on purpose in their numbers, so symmetric() is of no use here.
void hairLoose(cairo_t* cr) {
    // thick hair swept up and to the side from a low parting
    cairo_new_path(cr);
    moveTo(cr, kHeadX - kHeadRx - 1, 846);
    curveTo(cr, kHeadX - kHeadRx - 8, 886, kHeadX - 48, 928, kHeadX - 6, 934);
    curveTo(cr, kHeadX + 26, 940, kHeadX + 56, 926, kHeadX + kHeadRx + 4, 892);
    curveTo(cr, kHeadX + kHeadRx + 6, 872, kHeadX + kHeadRx + 2, 856, kHeadX + kHeadRx - 1, 846);
    curveTo(cr, kHeadX + 50, 862, kHeadX + 48, 882, kHeadX + 40, 886);
    curveTo(cr, kHeadX + 10, 888, kHeadX - 18, 890, kHeadX - 34, 880);
    curveTo(cr, kHeadX - 42, 876, kHeadX - 48, 864, kHeadX - kHeadRx + 4, 846);
    cairo_close_path(cr);
    litFill(cr, kHair, 2.5);
    // the wave's strands and a shine
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        // Each strand starts 8 further right and 2 higher than the last, and its control points
        // spread at slightly different rates. The four lines fan out along the sweep where equal
        // steps would give plain parallels.
        moveTo(cr, kHeadX - 34 + i * 8, 884 + i * 2);
        curveTo(cr, kHeadX - 20 + i * 10, 912 + i * 3, kHeadX + 10 + i * 8, 920 + i * 2, kHeadX + 40 + i * 4,
                900 + i * 4);
        strokeWith(cr, withAlpha(hex(0x5A3A2A), 0.6), 1.8);
    }
    const Pt g = at(kHeadX - 18, 920);
    gloss(cr, g.x, g.y, 22, 7, 0.3);
}

// The cap rises to 919, only 3 above the skull, so it stays under all the crown shapes. Its lower
// edge reaches about 886.5 in the middle, just above the safa's edge at 884, and is covered there;
// what remains visible are the strips at the temples.
void hairTrimmed(cairo_t* cr) {
    // close-cut hair: a cap over the crown (the safa hides it) and short sideburns
    cairo_new_path(cr);
    moveTo(cr, kHeadX - kHeadRx - 1, 848);
    curveTo(cr, kHeadX - kHeadRx - 3, 888, kHeadX - 34, 918, kHeadX, 919);
    curveTo(cr, kHeadX + 34, 918, kHeadX + kHeadRx + 3, 888, kHeadX + kHeadRx + 1, 848);
    curveTo(cr, kHeadX + kHeadRx - 6, 856, kHeadX + kHeadRx - 8, 872, kHeadX + 40, 882);
    curveTo(cr, kHeadX + 16, 888, kHeadX - 16, 888, kHeadX - 40, 882);
    curveTo(cr, kHeadX - kHeadRx + 8, 872, kHeadX - kHeadRx + 6, 856, kHeadX - kHeadRx - 1, 848);
    cairo_close_path(cr);
    litFill(cr, kHair, 2.5);
}

void tilak(cairo_t* cr) {
    // red vermilion between the brows with a few grains of rice above it
    cairo_new_path(cr);
    // The mark spans 862 to 884. Its upper tip meets the safa's lower edge at kBrowY, so raising
    // the mark or lowering the safa would cut it off.
    moveTo(cr, kHeadX, 862);
    curveTo(cr, kHeadX - 5, 868, kHeadX - 4, 878, kHeadX, 884);
    curveTo(cr, kHeadX + 4, 878, kHeadX + 5, 868, kHeadX, 862);
    cairo_close_path(cr);
    litFill(cr, hex(0xD01E26), 1.2);
    circleAt(cr, kHeadX, 867, 1.8);
    flatFill(cr, pal::gold, 0);
}

// ---- the body (category 3) -----------------------------------------------

// Heights of the body (y up).
constexpr double kNeckTop = 792, kCollarY = 766, kShoulderY = 740, kArmpitY = 692;
// These constants fix the ends of the curves, while many control points between them are plain
// numbers such as 720, 700 or 620. Changing one constant moves a joint but not the curve round it,
// so the neighbouring points need a look as well.
constexpr double kWristY = 568, kHipY = 530, kCrotchY = 430, kAnkleY = 112, kSoleY = 60;

enum class Legs { Churidar, Pyjama, Dhoti, Patiala, Jodhpur, Salwar };
enum class Shoes { Mojari, Jutti, Boots, Sandals };

// One row describes everything drawBody needs for a design. The trim colour is used widely:
// collar, placket, hem and cuffs of the kurta, and also the border of a dhoti and the ankle bands
// of patiala and salwar.
struct BodyLook {
    Rgba kurta;
    Rgba kurtaTrim;
    double hemY;  // where the kurta ends
    Legs legs;
    // For a dhoti this is the colour of the whole drape, and the pleated fall in front is a
    // slightly darker shade of it.
    Rgba legColor;
    Shoes shoes;
    Rgba shoeColor;
    // Adds trim strokes up the sides above the hem. The kurta's outline is the same with or
    // without it.
    bool kurtaSlits;
};

// Indexed directly by the design number, 0 to 9, with the fields given in the order of the struct.
// Reordering the rows changes which picture each design number yields.
const BodyLook kBodies[10] = {
    {hex(0xF7ECD6), pal::gold, 330, Legs::Churidar, hex(0xF3E6CC), Shoes::Mojari, pal::gold, true},
    {hex(0xFCE9C8), hex(0xC0392B), 450, Legs::Dhoti, hex(0xFBF1DC), Shoes::Sandals, hex(0x8A5A2A), false},
    {hex(0xE9C977), hex(0x8C2A1E), 360, Legs::Pyjama, hex(0xFFFFFF), Shoes::Jutti, pal::maroon, true},
    {hex(0xF08BB4), pal::gold, 400, Legs::Patiala, hex(0xFAEEDB), Shoes::Jutti, pal::gold, true},
    {hex(0xFFFFFF), hex(0x8A6A3A), 400, Legs::Jodhpur, hex(0xD8C4A0), Shoes::Boots, hex(0x4A2A18), false},
    {hex(0xF39A3C), hex(0xB01E3C), 270, Legs::Churidar, hex(0xFFFFFF), Shoes::Mojari, hex(0xC0183C), true},
    {hex(0xA8DCCB), pal::gold, 420, Legs::Salwar, hex(0xF6EEDC), Shoes::Sandals, pal::gold, true},
    {hex(0x8E1F3A), pal::gold, 340, Legs::Churidar, hex(0xE8C66A), Shoes::Mojari, pal::ivory, true},
    {hex(0x2E8F62), pal::gold, 380, Legs::Pyjama, hex(0xF4E8CF), Shoes::Boots, hex(0x2A1A14), true},
    {hex(0xF6B99A), hex(0x3F7A5A), 300, Legs::Salwar, hex(0xFFF8EC), Shoes::Mojari, hex(0xB07A3A), true},
};

// Drawn at full width before the kurta. Its lower end at 756 runs below the collar band, which is
// painted later and hides the cut edge.
void neck(cairo_t* cr) {
    symmetric(cr, [&](double s) {
        if (s < 0) {
            moveTo(cr, -17, kNeckTop);
            curveTo(cr, -18, 780, -19, 770, -24, kCollarY - 10);
        } else {
            lineTo(cr, 24, kCollarY - 10);
            curveTo(cr, 19, 770, 18, 780, 17, kNeckTop);
        }
    });
    litFill(cr, kSkin, 2.5);
    line(cr, -10, 786, 10, 786, withAlpha(shade(kSkin, -0.3), 0.4), 6);
}

void leg(cairo_t* cr, const BodyLook& b, int s) {
    // one trouser leg, from the hip to the ankle
    const double x = s * 30;
    cairo_new_path(cr);
    switch (b.legs) {
        case Legs::Churidar:
        case Legs::Pyjama: {
            // Half the width at the ankle, and the one difference in outline between the two cuts:
            // the churidar leg ends 26 wide, the pyjama leg 44.
            const double ankle = b.legs == Legs::Churidar ? 13 : 22;
            moveTo(cr, s * 2, kCrotchY + 20);
            lineTo(cr, s * 60, kHipY);
            curveTo(cr, s * 60, 400, x + s * (ankle + 8), 220, x + s * ankle, kAnkleY);
            lineTo(cr, x - s * ankle, kAnkleY);
            curveTo(cr, x - s * (ankle + 2), 220, s * 6, 360, s * 2, kCrotchY + 20);
            break;
        }
        case Legs::Patiala: {
            moveTo(cr, s * 2, kCrotchY + 10);
            lineTo(cr, s * 62, kHipY);
            curveTo(cr, s * 86, 380, s * 84, 220, x + s * 16, kAnkleY + 24);
            lineTo(cr, x - s * 16, kAnkleY + 24);
            // For a positive s the inner edge swings to -4, past the axis. The two full legs
            // overlap there, and the one drawn second lies on top, so no gap opens between them.
            curveTo(cr, s * 0, 220, s * -4, 360, s * 2, kCrotchY + 10);
            break;
        }
        case Legs::Jodhpur: {
            moveTo(cr, s * 2, kCrotchY + 10);
            lineTo(cr, s * 60, kHipY);
            // The thigh swells outward and is drawn in to about shin width at 300. Below that the
            // leg runs straight and narrow, so that the shaft of a riding boot, whose top is at
            // 290, can cover it.
            curveTo(cr, s * 84, 440, s * 80, 360, x + s * 22, 300);
            lineTo(cr, x + s * 18, kAnkleY);
            lineTo(cr, x - s * 16, kAnkleY);
            lineTo(cr, x - s * 18, 300);
            curveTo(cr, s * 6, 340, s * 2, 380, s * 2, kCrotchY + 10);
            break;
        }
        case Legs::Salwar: {
            moveTo(cr, s * 2, 380);
            lineTo(cr, s * 62, kHipY);
            curveTo(cr, s * 82, 400, s * 70, 200, x + s * 15, kAnkleY + 8);
            lineTo(cr, x - s * 15, kAnkleY + 8);
            curveTo(cr, s * 4, 200, s * -6, 300, s * 2, 380);
            break;
        }
        // drawBody sends this style to dhoti() and does not call leg() for it. The case only
        // completes the switch.
        case Legs::Dhoti:
            break;  // drawn as one piece
    }
    cairo_close_path(cr);
    litFill(cr, b.legColor, 2.5, 0.8);
    switch (b.legs) {
        case Legs::Churidar:  // the gathers near the ankle
            for (int i = 0; i < 7; ++i) {
                // Seven creases from 124 up to 214, 15 apart. The half width grows from 14 to 19.4
                // with them, following the leg as it widens above the ankle.
                const double y = kAnkleY + 12 + i * 15, w = 14 + i * 0.9;
                cairo_new_path(cr);
                moveTo(cr, x - s * w, y);
                curveTo(cr, x - s * w * 0.3, y - 6, x + s * w * 0.3, y - 6, x + s * w, y + 2);
                strokeWith(cr, withAlpha(shade(b.legColor, -0.35), 0.7), 1.6);
            }
            break;
        case Legs::Patiala:
        case Legs::Salwar:
            for (int i = 0; i < 3; ++i) {
                cairo_new_path(cr);
                // The three folds start 16 apart, at 18, 34 and 50 from the axis, and end only 6
                // apart round the middle of the ankle. This convergence makes the cloth look
                // gathered into the band.
                moveTo(cr, s * (18 + i * 16), 480 - i * 20);
                curveTo(cr, s * (40 + i * 14), 380, s * (44 + i * 6), 260, x + s * (i * 6 - 6), kAnkleY + 36);
                strokeWith(cr, withAlpha(shade(b.legColor, -0.3), 0.7), 1.8);
            }
            // the band gathered at the ankle
            cairo_new_path(cr);
            // roundRect takes image coordinates, so the axis is added by hand and the girth is
            // left out. That agrees with the leg only while gGirth is 1, as it is when drawBody
            // draws the legs. The band straddles the trouser's lower edge: for a patiala it covers
            // 142 down to 126 round the edge at 136, for a salwar 128 down to 112 round 120.
            roundRect(cr, kAxis + x - 17, downY(kAnkleY + (b.legs == Legs::Patiala ? 30 : 16)), 34, 16, 5);
            litFill(cr, b.kurtaTrim, 2);
            break;
        case Legs::Jodhpur:
            cairo_new_path(cr);
            moveTo(cr, s * 40, 470);
            curveTo(cr, s * 62, 420, s * 60, 360, s * 46, 320);
            strokeWith(cr, withAlpha(shade(b.legColor, -0.3), 0.7), 1.8);
            break;
        case Legs::Pyjama:
            line(cr, x, 400, x + s * 2, kAnkleY + 6, withAlpha(shade(b.legColor, -0.25), 0.6), 1.8);
            break;
        default:
            break;
    }
}

// Stands in for both legs. The lower edge rises to 252 at the axis, so the drape parts between the
// ankles, while the outer corners hang to 122.
void dhoti(cairo_t* cr, const BodyLook& b) {
    // one wide drape from the hips to the ankles, pleated down the front
    symmetric(cr, [&](double s) {
        if (s < 0) {
            moveTo(cr, 0, kHipY);
            lineTo(cr, -62, kHipY);
            curveTo(cr, -80, 400, -74, 220, -60, kAnkleY + 10);
            curveTo(cr, -44, kAnkleY + 4, -24, kAnkleY + 8, -10, 200);
            curveTo(cr, -6, 240, -3, 250, 0, 252);
        } else {
            // Goes on from (0, 252), where the left half stopped, and runs through the same points
            // in reverse order. A change to one half has to be repeated in the other with the
            // signs swapped.
            curveTo(cr, 3, 250, 6, 240, 10, 200);
            curveTo(cr, 24, kAnkleY + 8, 44, kAnkleY + 4, 60, kAnkleY + 10);
            curveTo(cr, 74, 220, 80, 400, 62, kHipY);
        }
    });
    litFill(cr, b.legColor, 2.5, 0.8);
    // the pleated fall in front and the coloured border down its edge
    cairo_new_path(cr);
    moveTo(cr, -14, kHipY - 10);
    curveTo(cr, -20, 400, -16, 300, -24, 170);
    lineTo(cr, 8, 160);
    curveTo(cr, 12, 300, 14, 400, 10, kHipY - 10);
    cairo_close_path(cr);
    litFill(cr, shade(b.legColor, -0.04), 2);
    for (int i = 0; i < 3; ++i)
        line(cr, -10 + i * 7, kHipY - 20, -18 + i * 9, 176, withAlpha(shade(b.legColor, -0.3), 0.7), 1.6);
    cairo_new_path(cr);
    // Repeats the right edge of the fall point for point, so that the border lies on it. The hem
    // borders below copy the drape's outline in the same way, and a change of shape has to be made
    // in both places.
    moveTo(cr, 8, 160);
    curveTo(cr, 12, 300, 14, 400, 10, kHipY - 10);
    strokeWith(cr, b.kurtaTrim, 5);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        moveTo(cr, s * 60, kAnkleY + 10);
        curveTo(cr, s * 44, kAnkleY + 4, s * 24, kAnkleY + 8, s * 10, 200);
        strokeWith(cr, b.kurtaTrim, 5);
    }
}

// Draws one foot round x = s * 30. Boots and sandals are finished in their own blocks and return,
// and the rest of the function is shared by the two slippers.
void shoe(cairo_t* cr, const BodyLook& b, int s) {
    // Every shoe is seen from the front, its toe towards the player, and no
    // wider than a trouser hem: a toe turned out sideways would reach over
    // the bride's hem where the photo shoot stands him beside her.
    const double x = s * 30;
    if (b.shoes == Shoes::Boots) {
        // riding boots: the shaft straight down the shin, narrowing at the
        // ankle, and the foot foreshortened to a rounded toe cap on a sole
        cairo_new_path(cr);
        moveTo(cr, x - 21, 290);
        lineTo(cr, x + 21, 290);
        curveTo(cr, x + 21, 200, x + 18, 140, x + 18, 116);
        curveTo(cr, x + 18, 100, x + 22, 88, x + 22, kSoleY + 12);
        curveTo(cr, x + 22, kSoleY + 4, x + 14, kSoleY, x, kSoleY);
        curveTo(cr, x - 14, kSoleY, x - 22, kSoleY + 4, x - 22, kSoleY + 12);
        curveTo(cr, x - 22, 88, x - 18, 100, x - 18, 116);
        curveTo(cr, x - 18, 140, x - 21, 200, x - 21, 290);
        cairo_close_path(cr);
        litFill(cr, b.shoeColor, 2.5);
        // The cuff spans 292 down to 278 and is 46 wide against the shaft's 42, so it overlaps the
        // open top of the boot on all sides. Like the ankle bands it bypasses at() and relies on a
        // girth of 1.
        roundRect(cr, kAxis + x - 23, downY(292), 46, 14, 4);
        litFill(cr, shade(b.shoeColor, 0.15), 2);
        // the toe cap, its seam across the instep and a shine on it
        cairo_new_path(cr);
        moveTo(cr, x - 19, kSoleY + 14);
        curveTo(cr, x - 18, 96, x + 18, 96, x + 19, kSoleY + 14);
        strokeWith(cr, shade(b.shoeColor, -0.4), 2);
        // Subtracting s * 6 puts the shine on the inner side of each boot, so the pair is
        // mirrored.
        const Pt toe = at(x - s * 6, kSoleY + 18);
        gloss(cr, toe.x, toe.y, 6, 8, 0.3);
        // the sole's edge under the toe
        cairo_new_path(cr);
        moveTo(cr, x - 21, kSoleY + 7);
        curveTo(cr, x - 14, kSoleY + 1, x + 14, kSoleY + 1, x + 21, kSoleY + 7);
        strokeWith(cr, shade(b.shoeColor, -0.5), 4);
        const Pt g = at(x - s * 4, 220);
        gloss(cr, g.x, g.y, 6, 40, 0.25);
        return;
    }
    if (b.shoes == Shoes::Sandals) {
        // bare feet on a flat sole, a strap across the instep and a loop
        // round the big toe, which lies on the inner side
        ellipseAt(cr, x, kSoleY + 3, 22, 6);
        litFill(cr, b.shoeColor, 2.5);
        cairo_new_path(cr);
        moveTo(cr, x - 13, kAnkleY + 4);
        curveTo(cr, x - 13, 98, x - 19, 86, x - 19, kSoleY + 12);
        lineTo(cr, x + 19, kSoleY + 12);
        curveTo(cr, x + 19, 86, x + 13, 98, x + 13, kAnkleY + 4);
        cairo_close_path(cr);
        litFill(cr, kSkin, 2.5);
        // the toes, from the little one outside to the big one inside
        const double toes[5][2] = {{15.5, 3}, {10.5, 3.3}, {4.5, 3.7}, {-2.5, 4.2}, {-11.5, 5.6}};
        for (const auto& t : toes) {
            ellipseAt(cr, x + s * t[0], kSoleY + 9, t[1], t[1] * 0.95);
            litFill(cr, kSkin, 1.4);
        }
        ellipseAt(cr, x - s * 11.5, kSoleY + 11, 3, 2);
        flatFill(cr, shade(kSkin, 0.35), 0);
        // The same line is stroked twice, wide in the shoe colour and then narrow in gold, which
        // leaves a gold stripe with a coloured edge on either side.
        line(cr, x - 16, 86, x + 16, 86, b.shoeColor, 7);
        line(cr, x - 16, 86, x + 16, 86, pal::gold, 2.5);
        // Centred on the big toe with a radius of 6.5 against the toe's 5.6, so the ring goes
        // round it. If the toe's offset in the table changes, this one and the nail's have to
        // follow.
        circleAt(cr, x - s * 11.5, kSoleY + 9, 6.5);
        strokeWith(cr, b.shoeColor, 2.2);
        return;
    }
    // mojari and jutti: a slipper, its pointed toe curling up over the vamp
    // (the mojari's higher)
    const bool mojari = b.shoes == Shoes::Mojari;
    cairo_new_path(cr);
    moveTo(cr, x - 16, kAnkleY + 6);
    // The toe reaches kSoleY - 4, slightly below the line on which boots stand, and forms the
    // point from which the curled tip rises.
    curveTo(cr, x - 22, 96, x - 22, kSoleY + 14, x - 12, kSoleY + 4);
    curveTo(cr, x - 6, kSoleY, x - 2, kSoleY - 2, x, kSoleY - 4);
    curveTo(cr, x + 2, kSoleY - 2, x + 6, kSoleY, x + 12, kSoleY + 4);
    curveTo(cr, x + 22, kSoleY + 14, x + 22, 96, x + 16, kAnkleY + 6);
    cairo_close_path(cr);
    litFill(cr, b.shoeColor, 2.5);
    // embroidery: a gold line along the opening and dots across the vamp
    const Rgba trim = mojari ? shade(b.shoeColor, -0.35) : pal::gold;
    cairo_new_path(cr);
    moveTo(cr, x - 17, 104);
    curveTo(cr, x - 8, 97, x + 8, 97, x + 17, 104);
    strokeWith(cr, trim, 2.5);
    for (int i = -1; i <= 1; ++i) {
        // The middle dot sits 3 higher than its neighbours, at 86 against 83, so the row arches
        // with the vamp.
        circleAt(cr, x + i * 9, kSoleY + 26 - std::abs(i) * 3, 2.6);
        flatFill(cr, mojari ? hex(0xC0183C) : pal::ivory, 0);
    }
    // the toe's tip, turned up over the vamp and curled
    const double tip = mojari ? 18 : 11;
    cairo_new_path(cr);
    moveTo(cr, x, kSoleY - 3);
    // The stroke climbs from the toe to the tip's height, 78 for mojari and 71 for jutti, then
    // bends over and comes back 5 lower to form the hook. It does not use s, so both toes curl to
    // the same side.
    curveTo(cr, x - 1, kSoleY + tip * 0.5, x, kSoleY + tip, x + 4, kSoleY + tip);
    curveTo(cr, x + 7, kSoleY + tip, x + 7, kSoleY + tip - 5, x + 4, kSoleY + tip - 5);
    strokeWith(cr, trim, 2.8);
}

// Leaves the closed outline as the current path. kurta() needs it twice, once to fill and once to
// clip, and painting or clipping uses a path up.
void kurtaShape(cairo_t* cr, const BodyLook& b) {
    // The skirt widens by 0.06 for each unit it hangs below the hip. A hem at 330 gives 70 + 200 *
    // 0.06 = 82 to each side, or 65.6 once the torso's girth is applied.
    const double hemW = 70 + (kHipY - b.hemY) * 0.06;
    symmetric(cr, [&](double s) {
        if (s < 0) {
            moveTo(cr, 0, kCollarY - 4);
            curveTo(cr, -26, kCollarY - 2, -62, kShoulderY + 6, -80, kShoulderY - 4);
            curveTo(cr, -84, 720, -64, 700, -60, kArmpitY);
            curveTo(cr, -56, 620, -62, kHipY + 40, -62, kHipY);
            curveTo(cr, -hemW * 0.96, b.hemY + 60, -hemW, b.hemY + 10, -hemW, b.hemY);
            curveTo(cr, -30, b.hemY - 8, -10, b.hemY - 6, 0, b.hemY - 6);
        } else {
            curveTo(cr, 10, b.hemY - 6, 30, b.hemY - 8, hemW, b.hemY);
            curveTo(cr, hemW, b.hemY + 10, hemW * 0.96, b.hemY + 60, 62, kHipY);
            curveTo(cr, 62, kHipY + 40, 56, 620, 60, kArmpitY);
            curveTo(cr, 64, 700, 84, 720, 80, kShoulderY - 4);
            curveTo(cr, 62, kShoulderY + 6, 26, kCollarY - 2, 0, kCollarY - 4);
        }
    });
}

void kurta(cairo_t* cr, const BodyLook& b) {
    kurtaShape(cr, b);
    litFill(cr, b.kurta, 2.8, 0.8);
    // Must stay the same formula as in kurtaShape, because the hem border and the slit trims are
    // placed from it and would otherwise leave the cloth's edge.
    const double hemW = 70 + (kHipY - b.hemY) * 0.06;
    inside(
        cr, [&] { kurtaShape(cr, b); },
        [&] {
            // a border along the hem and up the side slits
            cairo_new_path(cr);
            // The border follows the hem 4 higher. It is 9 wide, so its lower side would spill
            // just over the edge, and the clip trims it flush.
            moveTo(cr, -hemW, b.hemY + 4);
            curveTo(cr, -30, b.hemY - 4, -10, b.hemY - 2, 0, b.hemY - 2);
            curveTo(cr, 10, b.hemY - 2, 30, b.hemY - 4, hemW, b.hemY + 4);
            strokeWith(cr, b.kurtaTrim, 9);
            // the placket down from the collar with its buttons
            cairo_new_path(cr);
            moveTo(cr, 0, kCollarY - 4);
            lineTo(cr, 0, 650);
            strokeWith(cr, withAlpha(b.kurtaTrim, 0.85), 4);
            for (int i = 0; i < 4; ++i) {
                circleAt(cr, 0, 740 - i * 24, 3.4);
                litBall(cr, pal::gold, 1);
            }
            // folds
            for (int s = -1; s <= 1; s += 2) {
                cairo_new_path(cr);
                moveTo(cr, s * 36, 520);
                curveTo(cr, s * 40, 470, s * 44, 420, s * 48, b.hemY + 10);
                strokeWith(cr, withAlpha(shade(b.kurta, -0.25), 0.5), 2);
            }
        });
    if (b.kurtaSlits) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_new_path(cr);
            // Drawn after the clip is released, so the stroke keeps its full width along the edge.
            // It leans inward by 5 over its 60 of height, following the side seam as it narrows
            // upward.
            moveTo(cr, s * (hemW - 2), b.hemY + 2);
            curveTo(cr, s * (hemW - 2), b.hemY + 30, s * (hemW - 5), b.hemY + 50, s * (hemW - 7), b.hemY + 62);
            strokeWith(cr, b.kurtaTrim, 4);
        }
    }
    // the band collar
    cairo_new_path(cr);
    // The band comes last because it has to cover the neck's lower end, the kurta's top edge and
    // the start of the placket together.
    moveTo(cr, -24, kCollarY - 8);
    curveTo(cr, -22, kCollarY + 6, -20, kCollarY + 10, -18, kCollarY + 12);
    curveTo(cr, -6, kCollarY + 6, 6, kCollarY + 6, 18, kCollarY + 12);
    curveTo(cr, 20, kCollarY + 10, 22, kCollarY + 6, 24, kCollarY - 8);
    curveTo(cr, 8, kCollarY - 14, -8, kCollarY - 14, -24, kCollarY - 8);
    cairo_close_path(cr);
    litFill(cr, b.kurtaTrim, 2.2);
}

// Serves the kurta and the upper garments alike; only colour and cuff height differ. The inner
// edge runs along the torso's side, from 62 at the shoulder to 60 below the armpit, so the two
// meet without a gap.
void sleeve(cairo_t* cr, Rgba c, int s, double cuffY) {
    cairo_new_path(cr);
    moveTo(cr, s * 62, kShoulderY + 2);
    curveTo(cr, s * 82, kShoulderY + 2, s * 90, 722, s * 90, 690);
    curveTo(cr, s * 91, 640, s * 90, 600, s * 88, cuffY);
    lineTo(cr, s * 64, cuffY + 2);
    curveTo(cr, s * 64, 620, s * 62, 660, s * 60, kArmpitY - 6);
    cairo_close_path(cr);
    litFill(cr, c, 2.6, 0.8);
    // a crease at the elbow
    cairo_new_path(cr);
    moveTo(cr, s * 70, 628);
    curveTo(cr, s * 76, 622, s * 82, 622, s * 86, 626);
    strokeWith(cr, withAlpha(shade(c, -0.3), 0.6), 1.8);
}

// Reaches from just above the wrist to about 70 below it, and is drawn after the sleeve. Palm and
// thumb are separate shapes, and the thumb is a little lighter so that it stands out against the
// palm.
void hand(cairo_t* cr, int s) {
    // a relaxed hand, fingers together and slightly curled, the thumb in front
    const double w = kWristY;
    cairo_new_path(cr);
    moveTo(cr, s * 65, w + 4);
    curveTo(cr, s * 63, w - 18, s * 64, w - 44, s * 68, w - 60);
    curveTo(cr, s * 71, w - 72, s * 82, w - 72, s * 85, w - 62);
    curveTo(cr, s * 89, w - 44, s * 90, w - 18, s * 88, w + 4);
    cairo_close_path(cr);
    litFill(cr, kSkin, 2.2, 0.6);
    for (int i = 0; i < 3; ++i) {
        const double x = s * (71 + i * 5);
        // The creases between the fingers end at 62, 64 and 62 below the wrist: abs(i - 1) is 0
        // for the middle one and makes it the longest.
        line(cr, x, w - 46 - i, x + s * 0.5, w - 64 + std::abs(i - 1) * 2, withAlpha(shade(kSkin, -0.4), 0.55), 1.3);
    }
    cairo_new_path(cr);
    moveTo(cr, s * 66, w - 8);
    curveTo(cr, s * 60, w - 16, s * 58, w - 32, s * 62, w - 40);
    curveTo(cr, s * 65, w - 44, s * 69, w - 40, s * 69, w - 30);
    curveTo(cr, s * 69, w - 22, s * 68, w - 14, s * 68, w - 8);
    cairo_close_path(cr);
    litFill(cr, shade(kSkin, 0.06), 1.8, 0.6);
}

// Paints from the lowest layer up, so that the kurta covers the tops of the legs and the foot of
// the neck. The index d goes straight into the table and has to be 0 to 9.
void drawBody(cairo_t* cr, int d) {
    const BodyLook& b = kBodies[d];
    neck(cr);
    if (b.legs == Legs::Dhoti) {
        dhoti(cr, b);
    } else {
        for (int s = -1; s <= 1; s += 2) leg(cr, b, s);
    }
    for (int s = -1; s <= 1; s += 2) shoe(cr, b, s);
    // Placed here on purpose: neck, legs and shoes above are drawn at full width, and all that
    // follows is narrowed until the function returns. Moving it up would also part the legs from
    // their ankle bands and boot cuffs, which do not go through at().
    const TorsoWidth torso;
    kurta(cr, b);
    for (int s = -1; s <= 1; s += 2) {
        sleeve(cr, b.kurta, s, kWristY);
        line(cr, s * 65, kWristY + 6, s * 88, kWristY + 4, b.kurtaTrim, 5);
        hand(cr, s);
    }
}

// ---- the upper garment (category 2) -----------------------------------

enum class Cut { Sherwani, Waistcoat, Angrakha, Kurta };
enum class Neck { Band, Vee, Round };
enum class Motif { None, Buttons, Brocade, Paisley, Mirrors, Embroidery };

// The cut decides the outline, the sleeves and the kind of front. The neck and the motif are
// chosen separately, but not all combinations get the same details; closure() and drawTop() show
// which.
struct TopLook {
    Cut cut;
    Neck neck;
    Rgba base, trim;
    Motif motif;
    bool stole;
    // Height of the garment's lower edge. The rows keep it at 566 to 580, well above the hip at
    // 530, so the kurta of the body shows below.
    double hemY;
    // The default lets rows leave the field out. One design sets it.
    bool mala = false;  // strings of pearls over the chest
};

const TopLook kTops[10] = {
    {Cut::Sherwani, Neck::Band, hex(0xF5E7C8), pal::gold, Motif::Buttons, false, 568},
    {Cut::Sherwani, Neck::Band, hex(0x7A1230), pal::gold, Motif::Brocade, false, 566},
    {Cut::Waistcoat, Neck::Vee, pal::royal, pal::gold, Motif::Paisley, false, 580},
    {Cut::Kurta, Neck::Round, hex(0x1F9D6B), pal::gold, Motif::Embroidery, false, 566},
    {Cut::Sherwani, Neck::Band, hex(0xE2B24A), hex(0x8A4A10), Motif::Paisley, true, 568},
    {Cut::Kurta, Neck::Band, pal::rani, pal::gold, Motif::Mirrors, false, 566},
    {Cut::Sherwani, Neck::Band, hex(0x2E2A36), hex(0xC8CCD8), Motif::Buttons, false, 568},
    {Cut::Angrakha, Neck::Vee, pal::saffron, hex(0xB0183C), Motif::Embroidery, false, 566},
    {Cut::Sherwani, Neck::Band, hex(0xF6C2A8), pal::gold, Motif::Embroidery, false, 568, true},
    {Cut::Waistcoat, Neck::Band, pal::teal, pal::gold, Motif::Buttons, false, 580},
};

// Outline of the garment without sleeves. The figures run slightly outside the kurta's, 82 against
// 80 at the shoulder and at least 66 against 62 near the hem, so that a top laid over the body
// covers the cloth beneath.
void topShape(cairo_t* cr, const TopLook& t) {
    const bool vest = t.cut == Cut::Waistcoat;
    // Extra width at the hem: 62 + 14 = 76 to each side for an angrakha and 66 for the others.
    // drawTop works it out again for the hem border, and both must agree.
    const double flare = t.cut == Cut::Angrakha ? 14 : 4;
    symmetric(cr, [&](double s) {
        if (s < 0) {
            if (t.neck == Neck::Vee) {
                moveTo(cr, 0, 690);
                lineTo(cr, -22, kCollarY);
            } else if (t.neck == Neck::Round) {
                moveTo(cr, 0, 744);
                curveTo(cr, -12, 744, -22, 752, -24, kCollarY);
            } else {
                moveTo(cr, 0, kCollarY - 8);
                lineTo(cr, -24, kCollarY - 6);
            }
            if (vest) {
                // A waistcoat stops at 66 on the shoulder and its armhole runs down to 660,
                // leaving the kurta's sleeve bare. The other cuts go out to 82, where their own
                // sleeve takes over.
                curveTo(cr, -40, kShoulderY + 10, -60, kShoulderY + 4, -66, kShoulderY - 2);
                curveTo(cr, -60, 720, -56, 700, -62, 660);
            } else {
                curveTo(cr, -50, kShoulderY + 8, -70, kShoulderY + 4, -82, kShoulderY - 6);
                curveTo(cr, -84, 720, -66, 700, -62, kArmpitY);
            }
            curveTo(cr, -58, 620, -60 - flare * 0.3, 590, -62 - flare, t.hemY);
            curveTo(cr, -30, t.hemY - 6, -10, t.hemY - 4, 0, t.hemY - 4);
        } else {
            curveTo(cr, 10, t.hemY - 4, 30, t.hemY - 6, 62 + flare, t.hemY);
            curveTo(cr, 60 + flare * 0.3, 590, 58, 620, vest ? 62 : 62, vest ? 660 : kArmpitY);
            if (vest) {
                curveTo(cr, 56, 700, 60, 720, 66, kShoulderY - 2);
                curveTo(cr, 60, kShoulderY + 4, 40, kShoulderY + 10, 24, t.neck == Neck::Vee ? kCollarY : kCollarY - 6);
            } else {
                curveTo(cr, 66, 700, 84, 720, 82, kShoulderY - 6);
                curveTo(cr, 70, kShoulderY + 4, 50, kShoulderY + 8, 24, t.neck == Neck::Vee ? kCollarY : kCollarY - 6);
            }
            // A band neck needs no segment here: the right half has already reached (24, 760), and
            // closing the path draws the line back to the start at (0, 758).
            if (t.neck == Neck::Vee) {
                lineTo(cr, 0, 690);
            } else if (t.neck == Neck::Round) {
                curveTo(cr, 22, 752, 12, 744, 0, 744);
            }
        }
    });
}

// Drawn inside the garment's clip, so the grids are made larger than the torso and cut off at its
// edges. Positions pass through at() and close up with the girth, while the figures keep their
// size.
void motif(cairo_t* cr, const TopLook& t) {
    switch (t.motif) {
        case Motif::Brocade:
            for (int row = 0; row < 9; ++row) {
                for (int col = -4; col <= 4; ++col) {
                    // Odd rows shift by half a column, 9 of 18, so each star sits between two of
                    // the row above. The paisleys and mirrors below are staggered in the same way.
                    const double x = col * 18 + (row % 2 ? 9 : 0), y = 752 - row * 24;
                    const Pt p = at(x, y);
                    star(cr, p.x, p.y, 4, 5, 2, 0.3);
                    flatFill(cr, withAlpha(t.trim, 0.8), 0);
                }
            }
            break;
        case Motif::Paisley:
            for (int row = 0; row < 6; ++row) {
                for (int col = -3; col <= 3; ++col) {
                    const double x = col * 24 + (row % 2 ? 12 : 0), y = 740 - row * 34;
                    const Pt p = at(x, y);
                    // The lean changes sign from row to row, which gives the print its woven back
                    // and forth.
                    paisley(cr, p.x, p.y, 8, row % 2 ? 0.6 : -0.6);
                    flatFill(cr, withAlpha(t.trim, 0.85), 0);
                }
            }
            break;
        case Motif::Mirrors:
            for (int row = 0; row < 3; ++row) {
                for (int col = -3; col <= 3; ++col) {
                    const double x = col * 14 + (row % 2 ? 7 : 0), y = 736 - row * 14;
                    circleAt(cr, x, y, 4);
                    litBall(cr, hex(0xE6F0F8), 1.2);
                }
            }
            break;
        case Motif::Embroidery:
            // a yoke of gold vines round the neck
            for (int i = 0; i < 12; ++i) {
                // Twelve angles from 0.1 to 0.9 of a half turn. Dividing by 11.0 makes the last
                // one reach the end exactly and avoids integer division. The leaves form a hanging
                // arc: the outer ones sit near 745, the middle ones near 710.
                const double a = kPi * (0.1 + 0.8 * i / 11.0);
                const Pt p = at(std::cos(a) * 46, 760 - std::sin(a) * 50);
                leaf(cr, p.x, p.y, 10, a + kPi / 2, t.trim);
            }
            break;
        // Buttons are left to closure(), which places them on the front seam outside this clip.
        default:
            break;
    }
}

// Angrakha and kurta have fronts of their own and return early. The seam and button row at the end
// are therefore for sherwanis and waistcoats.
void closure(cairo_t* cr, const TopLook& t) {
    if (t.cut == Cut::Angrakha) {
        // the wrap-over front: a curved edge from the left shoulder to the right hip, with ties
        cairo_new_path(cr);
        moveTo(cr, -20, kCollarY);
        curveTo(cr, -10, 690, 30, 640, 58, 600);
        strokeWith(cr, t.trim, 7);
        cairo_new_path(cr);
        moveTo(cr, -20, kCollarY);
        curveTo(cr, -10, 690, 30, 640, 58, 600);
        strokeWith(cr, pal::gold, 2);
        for (int i = 0; i < 2; ++i) {
            const Pt p = at(22 + i * 20, 650 - i * 26);
            tassel(cr, p.x, p.y, 30, pal::gold);
        }
        return;
    }
    if (t.cut == Cut::Kurta) {
        line(cr, 0, t.neck == Neck::Round ? 744 : kCollarY - 8, 0, 660, t.trim, 5);
        for (int i = 0; i < 3; ++i) {
            circleAt(cr, 0, 730 - i * 24, 3.6);
            litBall(cr, pal::gold, 1);
        }
        return;
    }
    // The seam must start at the lowest point of the neckline, or it would cross the open neck of
    // a V.
    const double top = t.neck == Neck::Vee ? 690 : kCollarY - 8;
    line(cr, 0, top, 0, t.hemY + 2, shade(t.base, -0.3), 2);
    // Every sherwani gets buttons whatever its motif, but a waistcoat only with the button motif.
    // The paisley waistcoat thus shows a bare seam.
    if (t.motif == Motif::Buttons || t.cut == Cut::Sherwani) {
        const int n = t.cut == Cut::Waistcoat ? 4 : 7;
        for (int i = 0; i < n; ++i) {
            // Spreads n buttons evenly from 14 below the neckline. For a sherwani with its hem at
            // 568 the step is (758 - 568 - 20) / 7, about 24.3, so they run from 744 down to about
            // 598, clear of the hem border.
            const double y = top - 14 - i * (top - t.hemY - 20) / n;
            circleAt(cr, 0, y, 4.6);
            litBall(cr, t.trim, 1.2);
        }
    }
}

void stole(cairo_t* cr, const TopLook& t) {
    // a dupatta over the right shoulder, falling across to the left hip
    const Rgba c = t.base.r > 0.8 && t.base.g > 0.6 ? hex(0xB0183C) : pal::ivory;
    cairo_new_path(cr);
    moveTo(cr, 30, kCollarY - 6);
    curveTo(cr, 58, kShoulderY + 6, 76, kShoulderY, 82, kShoulderY - 12);
    curveTo(cr, 50, 670, 0, 616, -56, 576);
    lineTo(cr, -64, 598);
    curveTo(cr, -10, 644, 30, 690, 30, kCollarY - 6);
    cairo_close_path(cr);
    litFill(cr, c, 2.5);
    cairo_new_path(cr);
    // Follows the lower edge of the drape with the same points, so the gold line stays on it.
    moveTo(cr, 82, kShoulderY - 12);
    curveTo(cr, 50, 670, 0, 616, -56, 576);
    strokeWith(cr, pal::gold, 4);
    for (int i = 0; i < 5; ++i) {
        const Pt p = at(-8 + i * 15, 610 + i * 16);
        circle(cr, p.x, p.y, 2.6);
        flatFill(cr, pal::gold, 0);
    }
}

void drawTop(cairo_t* cr, int d) {
    // Held for the whole function, as everything here belongs to the torso. Work done straight in
    // image coordinates has to apply the girth by itself, as the pocket does.
    const TorsoWidth torso;
    const TopLook& t = kTops[d];
    const bool vest = t.cut == Cut::Waistcoat;
    if (!vest) {
        for (int s = -1; s <= 1; s += 2) {
            // The sleeves go first and the torso is painted over their inner edge. The cuff ends 2
            // lower than the kurta's and its trim is 7 wide against 5, so the sleeve of the body
            // does not peep out.
            sleeve(cr, t.base, s, kWristY - 2);
            line(cr, s * 65, kWristY + 6, s * 89, kWristY + 3, t.trim, 7);
        }
    }
    topShape(cr, t);
    litFill(cr, t.base, 2.8, 0.9);
    // The pattern goes on before borders, collar and front, which then cover the places where the
    // clip cuts it short.
    inside(
        cr, [&] { topShape(cr, t); }, [&] { motif(cr, t); });
    // borders: the hem, and on sherwanis the front and the cuffs
    cairo_new_path(cr);
    const double flare = t.cut == Cut::Angrakha ? 14 : 4;
    // Runs 4 above the garment's lower edge. At a width of 8 the stroke reaches just down to that
    // edge, which is why it needs no clip.
    moveTo(cr, -62 - flare, t.hemY + 4);
    curveTo(cr, -30, t.hemY - 2, -10, t.hemY, 0, t.hemY);
    curveTo(cr, 10, t.hemY, 30, t.hemY - 2, 62 + flare, t.hemY + 4);
    strokeWith(cr, t.trim, t.cut == Cut::Kurta ? 5 : 8);
    if (vest) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_new_path(cr);
            moveTo(cr, s * 65, kShoulderY - 2);
            curveTo(cr, s * 58, 720, s * 56, 700, s * 61, 662);
            strokeWith(cr, t.trim, 4);
        }
        if (t.neck == Neck::Vee) {
            cairo_new_path(cr);
            moveTo(cr, -22, kCollarY);
            lineTo(cr, 0, 690);
            lineTo(cr, 22, kCollarY);
            strokeWith(cr, t.trim, 5);
        }
        // a pocket and a folded kerchief
        const Pt pocket = at(-52, 694);
        // Its width is multiplied by the girth by hand, since roundRect knows nothing of it: 26
        // becomes 20.8. Without this it would be too wide for the kerchief, whose points are
        // narrowed by at().
        roundRect(cr, pocket.x, pocket.y, 26 * gGirth, 5, 2);
        flatFill(cr, t.trim, 0);
        cairo_new_path(cr);
        moveTo(cr, -50, 694);
        lineTo(cr, -44, 708);
        lineTo(cr, -38, 700);
        lineTo(cr, -32, 706);
        lineTo(cr, -28, 694);
        cairo_close_path(cr);
        litFill(cr, pal::rani, 1.5);
    }
    closure(cr, t);
    if (t.neck == Neck::Band) {
        cairo_new_path(cr);
        // One unit wider and higher than the collar of the kurta, so that it hides that collar
        // when the garment lies over the body.
        moveTo(cr, -25, kCollarY - 8);
        curveTo(cr, -23, kCollarY + 6, -21, kCollarY + 10, -19, kCollarY + 13);
        curveTo(cr, -6, kCollarY + 7, 6, kCollarY + 7, 19, kCollarY + 13);
        curveTo(cr, 21, kCollarY + 10, 23, kCollarY + 6, 25, kCollarY - 8);
        curveTo(cr, 8, kCollarY - 14, -8, kCollarY - 14, -25, kCollarY - 8);
        cairo_close_path(cr);
        // the collar in the trim's colour, or in the cloth's where the trim is a dark edging
        const bool darkTrim = t.trim.r * 0.3 + t.trim.g * 0.59 + t.trim.b * 0.11 < 0.4;
        litFill(cr, t.cut == Cut::Waistcoat || darkTrim ? t.base : t.trim, 2.2);
    } else if (t.neck == Neck::Round) {
        cairo_new_path(cr);
        moveTo(cr, -24, kCollarY);
        curveTo(cr, -22, 752, -12, 744, 0, 744);
        curveTo(cr, 12, 744, 22, 752, 24, kCollarY);
        strokeWith(cr, t.trim, 5);
    }
    if (t.stole) stole(cr, t);
    if (t.mala) {
        for (int k = 0; k < 3; ++k) {
            // Each further strand starts 6 wider on both sides and is given a sag 20 greater, so
            // the three hang one inside the other without touching. The middle one is green.
            const std::vector<Pt> strand =
                swag(at(-24 - k * 6, kCollarY - 6), at(24 + k * 6, kCollarY - 6), 44 + k * 20, 18 + k * 4);
            for (const Pt& p : strand) pearl(cr, p.x, p.y, 3.4, k == 1 ? pal::emerald : pal::ivory);
        }
        // Set 92 below the strands' ends, 8 more than the sag of 84 given to the longest, so that
        // it hangs under the lowest pearl.
        const Pt pendant = at(0, kCollarY - 6 - 92);
        teardrop(cr, pendant.x, pendant.y, 8, 22);
        litFill(cr, pal::gold, 2);
        gem(cr, pendant.x, pendant.y + 12, 5, pal::rani);
    }
    // Left out when a stole or pearls already lie across the chest.
    if (t.cut == Cut::Sherwani && !t.stole && !t.mala) {
        // a brooch on the chest
        circleAt(cr, -34, 712, 6);
        litBall(cr, pal::gold, 1.5);
        const Pt brooch = at(-34, 712);
        gem(cr, brooch.x, brooch.y, 3.5, pal::emerald);
    }
}

// ---- the safa (category 1) ------------------------------------------------

enum class Crown { Dome, Peta, Peak, Wide, Crest };
enum class Cloth { Plain, Leheriya, Bandhani, Stripes };
enum class Jewel { Sarpech, Plume, Pearls, Fringe, Marigolds };

// The accent colours the print and the edge along the brow, and on printed cloth the fan too. The
// other fields each choose a branch in safaShape, safaCloth or safaJewel.
struct SafaLook {
    Crown crown;
    Cloth cloth;
    Rgba base, accent;
    Jewel jewel;
    bool fan;  // a pleated fan rising at the side
};

// Indexed directly by the design number, 0 to 9. Crown, cloth and jewel are independent, so rows
// may combine them freely.
const SafaLook kSafas[10] = {
    {Crown::Wide, Cloth::Plain, hex(0xF07A1E), pal::gold, Jewel::Sarpech, true},
    {Crown::Dome, Cloth::Leheriya, pal::rani, hex(0xFFD23F), Jewel::Plume, false},
    {Crown::Peak, Cloth::Plain, pal::royal, pal::gold, Jewel::Pearls, false},
    {Crown::Peta, Cloth::Stripes, hex(0xF8ECCE), pal::gold, Jewel::Sarpech, false},
    {Crown::Dome, Cloth::Plain, pal::emerald, pal::gold, Jewel::Plume, true},
    {Crown::Wide, Cloth::Bandhani, hex(0xA8163A), pal::ivory, Jewel::Pearls, false},
    {Crown::Crest, Cloth::Leheriya, hex(0xF7B21E), pal::rani, Jewel::Sarpech, false},
    {Crown::Peak, Cloth::Plain, hex(0xF6D6C0), pal::gold, Jewel::Fringe, false},
    {Crown::Dome, Cloth::Bandhani, hex(0xD0202E), pal::gold, Jewel::Marigolds, true},
    {Crown::Crest, Cloth::Stripes, pal::plum, pal::gold, Jewel::Plume, false},
};

// The outlines of the safa are written as plain offsets round -3, the head's middle, and do not
// use kHeadX. If the head moves sideways they have to be shifted by hand.
constexpr double kBrowY = 884;  // the safa's lower edge over the brow, at the axis

// The brow edge is common to all crowns: it runs from the middle to the left temple before the
// switch and comes back from the right temple after it. Each case must therefore start from (-66,
// 862) and end at (60, 862), or the closing curve bends out of place.
void safaShape(cairo_t* cr, Crown crown) {
    cairo_new_path(cr);
    moveTo(cr, -3, kBrowY);
    curveTo(cr, -30, kBrowY - 2, -56, 878, -66, 862);
    switch (crown) {
        case Crown::Dome:
            curveTo(cr, -76, 900, -64, 950, -3, 962);
            curveTo(cr, 58, 950, 70, 900, 60, 862);
            break;
        case Crown::Peta:
            curveTo(cr, -72, 900, -76, 940, -60, 956);
            curveTo(cr, -20, 964, 40, 956, 70, 938);
            curveTo(cr, 80, 910, 70, 880, 60, 862);
            break;
        case Crown::Peak:
            curveTo(cr, -74, 900, -50, 940, -3, 972);
            curveTo(cr, 44, 940, 68, 900, 60, 862);
            break;
        case Crown::Wide:
            curveTo(cr, -86, 890, -84, 944, -40, 958);
            curveTo(cr, -10, 966, 20, 966, 46, 958);
            curveTo(cr, 82, 944, 82, 890, 60, 862);
            break;
        case Crown::Crest:
            curveTo(cr, -74, 896, -66, 930, -36, 938);
            curveTo(cr, 0, 946, 30, 962, 58, 970);
            curveTo(cr, 70, 950, 70, 900, 60, 862);
            break;
    }
    curveTo(cr, 50, 878, 24, kBrowY - 2, -3, kBrowY);
    cairo_close_path(cr);
}

// Runs inside the safa's clip. The lines go from -90 to 90, beyond the widest crown, so their ends
// do not show.
void safaCloth(cairo_t* cr, const SafaLook& l) {
    // the wraps: bands sweeping up from the left temple, and the cloth's print
    for (int i = 0; i < 7; ++i) {
        const double y0 = 870 + i * 15;
        cairo_new_path(cr);
        moveTo(cr, -90, y0 - 20);
        curveTo(cr, -40, y0 + 4, 20, y0 + 14, 90, y0 + 34);
        strokeWith(cr, withAlpha(shade(l.base, -0.35), 0.55), 2.2);
    }
    switch (l.cloth) {
        case Cloth::Leheriya:
            for (int i = -8; i < 10; ++i) {
                cairo_new_path(cr);
                for (int k = 0; k <= 16; ++k) {
                    // Each line climbs 80 from left to right with a small ripple on it. That is
                    // why i starts at -8: lines that begin far below the brow are needed to fill
                    // the right side. The one for i = -3 starts at 792 and enters near the right
                    // temple at about 870.
                    const double t = k / 16.0, x = -90 + t * 180, y = 840 + i * 16 + t * 80 + std::sin(t * 12) * 3;
                    if (k == 0)
                        moveTo(cr, x, y);
                    else
                        lineTo(cr, x, y);
                }
                strokeWith(cr, withAlpha(l.accent, 0.85), 5);
            }
            break;
        case Cloth::Bandhani:
            for (int row = 0; row < 8; ++row) {
                for (int col = -6; col <= 6; ++col) {
                    circleAt(cr, col * 13 + (row % 2 ? 6 : 0), 866 + row * 14, 2.4);
                    flatFill(cr, withAlpha(l.accent, 0.9), 0);
                }
            }
            break;
        case Cloth::Stripes:
            for (int i = 0; i < 6; ++i) {
                cairo_new_path(cr);
                moveTo(cr, -90, 856 + i * 20);
                curveTo(cr, -40, 880 + i * 20, 20, 890 + i * 20, 90, 912 + i * 20);
                // Alternates the design's accent with a fixed pink that does not come from the
                // table.
                strokeWith(cr, withAlpha(i % 2 ? l.accent : pal::rani, 0.75), 4);
            }
            break;
        case Cloth::Plain:
            break;
    }
}

// Drawn before the turban itself, which then covers the foot of the fan. From base on it works in
// image space, where y grows downward and an angle of -kPi / 2 points straight up.
void fan(cairo_t* cr, const SafaLook& l) {
    // the turra: a pleated fan of the cloth's end standing up at the right
    const Pt base = at(34, 934);
    cairo_new_path(cr);
    cairo_move_to(cr, base.x, base.y);
    for (int i = 0; i <= 6; ++i) {
        // The seven points lean from 0.15 to 0.93 radians right of upright. The radius alternates
        // between 34 and 39, which makes the zigzag edge of the pleats.
        const double a = -kPi / 2 + 0.15 + i * 0.13;
        const double r = 34 + (i % 2) * 5;
        cairo_line_to(cr, base.x + std::cos(a) * r, base.y + std::sin(a) * r);
    }
    cairo_close_path(cr);
    // The sharp points would grow spikes with cairo's default mitre join. The setting lasts until
    // drawSafa restores the context.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Plain cloth keeps its own colour. On a printed safa the fan takes the accent, so that it
    // stands apart from the pattern.
    litFill(cr, l.cloth == Cloth::Plain ? l.base : l.accent, 2.2);
    for (int i = 1; i < 6; ++i) {
        const double a = -kPi / 2 + 0.15 + i * 0.13;
        cairo_new_path(cr);
        cairo_move_to(cr, base.x, base.y);
        // The fold lines stop at 33, just short of the inner points of the zigzag, and so stay
        // within the outline.
        cairo_line_to(cr, base.x + std::cos(a) * 33, base.y + std::sin(a) * 33);
        strokeWith(cr, withAlpha(shade(l.base, -0.4), 0.6), 1.5);
    }
}

// Only the anchor passes through at(). The rest is offset in image space, where subtracting from y
// moves up. The drop is painted over the foot of the plume and the stone over the drop, so the
// order matters.
void sarpech(cairo_t* cr, double dx, double y, Rgba stone) {
    // the turban jewel: a gold drop with a stone and a short plume above
    const Pt p = at(dx, y);
    cairo_new_path(cr);
    cairo_move_to(cr, p.x, p.y - 34);
    cairo_curve_to(cr, p.x + 10, p.y - 24, p.x + 6, p.y - 12, p.x + 2, p.y - 8);
    cairo_line_to(cr, p.x - 2, p.y - 8);
    cairo_curve_to(cr, p.x - 6, p.y - 12, p.x - 10, p.y - 24, p.x, p.y - 34);
    cairo_close_path(cr);
    litFill(cr, pal::ivory, 1.5);
    teardrop(cr, p.x, p.y - 14, 10, 26);
    litFill(cr, pal::gold, 2);
    gem(cr, p.x, p.y + 2, 5.5, stone);
    // The outer pearls sit 3 higher than the middle one, as abs(i) * -3 lifts them, and the three
    // hang in a shallow V.
    for (int i = -1; i <= 1; ++i) pearl(cr, p.x + i * 6, p.y + 14 + std::abs(i) * -3, 2.8, pal::ivory);
}

void plume(cairo_t* cr, double dx, double y) {
    // the kalgi: a tall white feather curving out from a jewelled clasp
    const Pt p = at(dx, y);
    cairo_new_path(cr);
    cairo_move_to(cr, p.x, p.y);
    cairo_curve_to(cr, p.x + 4, p.y - 30, p.x + 22, p.y - 50, p.x + 34, p.y - 62);
    cairo_curve_to(cr, p.x + 24, p.y - 40, p.x + 14, p.y - 20, p.x + 6, p.y + 2);
    cairo_close_path(cr);
    litFill(cr, pal::white, 2);
    for (int i = 0; i < 5; ++i) {
        const double t = 0.2 + i * 0.15;
        cairo_new_path(cr);
        // t runs from 0.2 to 0.8 along the feather, so the barbs keep clear of its tip and of the
        // clasp, which is drawn last over the quill's foot.
        cairo_move_to(cr, p.x + 4 + t * 24, p.y - t * 56);
        cairo_line_to(cr, p.x + 12 + t * 28, p.y - t * 50);
        strokeWith(cr, hex(0xC8C0B0, 0.8), 1.2);
    }
    roundRect(cr, p.x - 7, p.y - 6, 16, 14, 4);
    litFill(cr, pal::gold, 1.8);
    gem(cr, p.x + 1, p.y + 1, 4, pal::rani);
}

void safaJewel(cairo_t* cr, const SafaLook& l) {
    switch (l.jewel) {
        case Jewel::Sarpech:
            sarpech(cr, -3, 902, pal::emerald);
            break;
        case Jewel::Plume:
            plume(cr, 22, 900);
            break;
        case Jewel::Pearls: {
            // strings of pearls swagged across the front
            for (int k = 0; k < 3; ++k) {
                // The strings' ends rise by 10 from one to the next. The jewel below is therefore
                // set at 922, higher than the 902 it has when alone, so that it sits above the
                // lowest string.
                const std::vector<Pt> sw = swag(at(-58, 880 + k * 10), at(52, 880 + k * 10), 14 + k * 4, 16);
                for (size_t i = 0; i < sw.size(); ++i)
                    pearl(cr, sw[i].x, sw[i].y, 3.6, k == 1 ? pal::rani : pal::ivory);
            }
            sarpech(cr, -3, 922, pal::rani);
            break;
        }
        case Jewel::Fringe: {
            // a short fringe of gold drops along the lower edge
            for (int i = -6; i <= 6; ++i) {
                const double x = -3 + i * 9.5, t = i / 6.0;
                // A parabola that follows the brow edge: the middle drop hangs from 882, and with
                // t at 1 or -1 the outer ones hang from 862, the height of the temples.
                const double y = kBrowY - 2 - t * t * 20;
                cairo_new_path(cr);
                moveTo(cr, x, y);
                lineTo(cr, x, y - 8);
                strokeWith(cr, pal::gold, 1.6);
                const Pt p = at(x, y - 10);
                pearl(cr, p.x, p.y, 2.8, i % 2 ? pal::gold : pal::ivory);
            }
            // Drawn after the drops, so that the gold line covers the upper ends of their threads.
            line(cr, -56, 870, -3, kBrowY - 1, pal::gold, 3);
            line(cr, -3, kBrowY - 1, 52, 870, pal::gold, 3);
            sarpech(cr, -3, 912, pal::royal);
            break;
        }
        case Jewel::Marigolds: {
            const std::vector<Pt> sw = swag(at(-64, 890), at(58, 890), 12, 24);
            flowerRope(cr, sw, 7, 11, {pal::marigold, pal::saffron});
            plume(cr, 20, 906);
            break;
        }
    }
}

// Draws in the head's space at full girth, so it lines up with drawHead without sharing any state.
// The jewel comes last because it has to lie over print, band and outline.
void drawSafa(cairo_t* cr, int d) {
    const SafaLook& l = kSafas[d];
    cairo_save(cr);
    headSpace(cr);
    // the safa's soft shadow on the brow seats it on his head
    softShadow(
        cr, [&](cairo_t* k) { safaShape(k, l.crown); }, 0, 5, 4, hex(0x3A1A0A, 0.3));
    if (l.fan) fan(cr, l);
    safaShape(cr, l.crown);
    litFill(cr, l.base, 3, 0.9);
    inside(
        cr, [&] { safaShape(cr, l.crown); }, [&] { safaCloth(cr, l); });
    // the band across the brow: a gold-edged fold of the cloth
    cairo_new_path(cr);
    moveTo(cr, -66, 862);
    curveTo(cr, -56, 878, -30, kBrowY - 2, -3, kBrowY);
    curveTo(cr, 24, kBrowY - 2, 50, 878, 60, 862);
    // The stroke is centred on the lower edge, so half of it hangs below the cloth and closes the
    // seam with the forehead. The thin dark line after it retraces the same curve.
    strokeWith(cr, l.accent, 6);
    cairo_new_path(cr);
    moveTo(cr, -66, 862);
    curveTo(cr, -56, 878, -30, kBrowY - 2, -3, kBrowY);
    curveTo(cr, 24, kBrowY - 2, 50, 878, 60, 862);
    strokeWith(cr, inkOf(l.base), 1.5);
    // The outline is traced again because the print and the band have been painted over the inner
    // half of the first one.
    safaShape(cr, l.crown);
    strokeWith(cr, inkOf(l.base), 3);
    const Pt g = at(-30, 940);
    gloss(cr, g.x, g.y, 22, 8, 0.3);
    safaJewel(cr, l);
    cairo_restore(cr);
}

}  // namespace

// Ears go under the skull, features over it, and the hair last so that it falls on the forehead.
// The restore at the end undoes the head's scaling, so a safa can be drawn next on the same
// context and apply its own.
void drawHead(cairo_t* cr, bool underSafa) {
    cairo_save(cr);
    headSpace(cr);
    ears(cr);
    headShape(cr);
    litFill(cr, kSkin, 3, 0.8);
    eyes(cr);
    nose(cr);
    moustacheAndMouth(cr);
    // The trimmed hair stays within the turban's outline, where the loose hair, rising well above
    // the skull, would stick out beside it. The mark on the brow goes with the safa version alone.
    if (underSafa) {
        hairTrimmed(cr);
        tilak(cr);
    } else {
        hairLoose(cr);
    }
    cairo_restore(cr);
}

// The category counts from 1 and the design from 0. The design indexes a table of ten without a
// check, so callers must keep it within 0 to 9.
void drawWear(cairo_t* cr, int category, int design) {
    switch (category) {
        case 1:
            drawSafa(cr, design);
            break;
        case 2:
            drawTop(cr, design);
            break;
        // Category 3 arrives here, and so would any number other than 1 and 2.
        default:
            drawBody(cr, design);
            break;
    }
}

}  // namespace art::groom
