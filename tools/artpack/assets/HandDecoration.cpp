// The hand decoration level: the hand close up, the red stain of each henna
// design as it lies on that hand, and the four ornament buttons. The
// ornaments themselves are drawn with the full-length bride.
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

constexpr Pt kHandAt{402, 507};
constexpr Pt kRedAt{408, 574};
constexpr double kRedRotation = -55, kRedScale = 0.85;

// The right hand lies with its back up, the forearm coming in from the
// lower right and the fingers pointing to the upper left (145 degrees), as
// the red design's turn lays the guides' picture. Its model is placed so
// that the ornament places fall on it: the fingertip ring on the middle
// finger, the bracelet on the wrist, the medallion on the back of the hand
// and the ring on the ring finger.
constexpr double kHandPx = 2.6;
const double kAxis = 145 * kPi / 180;
const Pt kAlong{std::cos(kAxis), -std::sin(kAxis)};  // towards the fingers (y down)
const Pt kAcross{std::sin(kAxis), std::cos(kAxis)};  // towards the thumb
const Pose kHand{
    {458.6, downY(501.5)}, {kHandPx * kAcross.x, kHandPx* kAcross.y}, {kHandPx * kAlong.x, kHandPx* kAlong.y}};

std::unique_ptr<Canvas> hand() {
    return cropOfDesign(808, 800, kHandAt.x, kHandAt.y, [](cairo_t* cr) {
        henna::drawShadow(cr, henna::hand(), kHand, {8, 12});
        henna::drawSkin(cr, henna::hand(), kHand, kHandPx);
    });
}

// The red design is shown turned and scaled about its centre: its picture is
// the design on the hand seen through the inverse of that.
std::unique_ptr<Canvas> redDesign(int design) {
    const int w = 460, h = 1280;
    auto c = std::make_unique<Canvas>(w, h);
    cairo_t* cr = c->cr();
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, 1 / kRedScale, 1 / kRedScale);
    cairo_rotate(cr, -kRedRotation * kPi / 180);
    cairo_translate(cr, -kRedAt.x, -downY(kRedAt.y));
    henna::drawDesign(cr, henna::hand(), kHand, design, henna::kRedHenna, 1.0);
    return c;
}

// ---- ornament buttons ------------------------------------------------------

void bangleIcon(cairo_t* cr, double cx, double cy, double s) {
    // three glass bangles in a stack, red and green between gold
    const Rgba colours[] = {pal::gold, hex(0xD0103A), pal::emerald, hex(0xD0103A), pal::gold};
    for (int i = 0; i < 5; ++i) {
        const double y = cy - s * 0.32 + i * s * 0.16;
        ellipse(cr, cx, y, s * 0.62, s * 0.2);
        strokeWith(cr, hex(0x3A1408), s * 0.14);
        ellipse(cr, cx, y, s * 0.62, s * 0.2);
        strokeWith(cr, colours[i], s * 0.09);
        cairo_new_path(cr);
        cairo_arc(cr, cx, y, s * 0.55, kPi * 1.15, kPi * 1.45);
        strokeWith(cr, hex(0xFFFFFF, 0.6), s * 0.03);
    }
}

void fingerRingIcon(cairo_t* cr, double cx, double cy, double s) {
    // a small hand, fingers up, a ring near the tip of its middle finger
    const double k = s * 0.0105;
    const Pose pose{{cx - 8 * k, cy + 30 * k}, {k, 0}, {0, -k}};
    cairo_save(cr);
    circle(cr, cx, cy, s * 1.28);
    cairo_clip(cr);
    henna::drawSkin(cr, henna::hand(), pose, k * 2.4);
    cairo_restore(cr);
    const henna::Digit& middle = henna::hand().digits[2];
    const double v = middle.length * 0.62;
    const Pt at{pose.origin.x + (middle.base.x + std::sin(middle.lean) * v) * k,
                pose.origin.y - (middle.base.y + std::cos(middle.lean) * v) * k};
    ellipse(cr, at.x, at.y, middle.width * k * 0.62, middle.width * k * 0.22);
    strokeWith(cr, hex(0x3A1408), s * 0.12);
    ellipse(cr, at.x, at.y, middle.width * k * 0.62, middle.width * k * 0.22);
    strokeWith(cr, pal::gold, s * 0.07);
    gem(cr, at.x, at.y, s * 0.13, pal::rani);
}

void ringIcon(cairo_t* cr, double cx, double cy, double s) {
    ellipse(cr, cx, cy + s * 0.18, s * 0.46, s * 0.42);
    strokeWith(cr, hex(0x3A1408), s * 0.2);
    ellipse(cr, cx, cy + s * 0.18, s * 0.46, s * 0.42);
    strokeWith(cr, pal::gold, s * 0.13);
    // a flower of stones on top
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        circle(cr, cx + std::cos(a) * s * 0.22, cy - s * 0.3 + std::sin(a) * s * 0.22, s * 0.13);
        litBall(cr, pal::ivory, 1.5);
    }
    gem(cr, cx, cy - s * 0.3, s * 0.2, pal::rani);
}

void medallionIcon(cairo_t* cr, double cx, double cy, double s) {
    // the back-of-hand medallion with its chains to the fingers and the wrist
    for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + i * s * 0.3, cy - s * 0.85);
        strokeWith(cr, pal::gold, s * 0.06);
        circle(cr, cx + i * s * 0.3, cy - s * 0.85, s * 0.08);
        litBall(cr, pal::gold, 1);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.6, cy + s * 0.8);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + s * 0.6, cy + s * 0.8);
    strokeWith(cr, pal::gold, s * 0.06);
    softStar(cr, cx, cy, 8, s * 0.5, s * 0.34);
    litFill(cr, pal::gold, 2);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        pearl(cr, cx + std::cos(a) * s * 0.3, cy + std::sin(a) * s * 0.3, s * 0.07, pal::ivory);
    }
    gem(cr, cx, cy, s * 0.18, pal::emerald);
}

constexpr int kTool = 136;  // the buttons stand at least 177 apart
const Rgba kToolFace[4] = {pal::rani, pal::emerald, pal::royal, pal::saffron};

std::unique_ptr<Canvas> toolButton(int tool) {
    auto c = std::make_unique<Canvas>(kTool, kTool);
    const double r = kTool / 2.0 - 5, cx = kTool / 2.0, cy = kTool / 2.0 - 1;
    glossyDisc(c->cr(), cx, cy, r, kToolFace[tool - 1], [&](cairo_t* cr) {
        const double s = r * 0.62;
        switch (tool) {
            case 1:
                fingerRingIcon(cr, cx, cy, s);
                break;
            case 2:
                bangleIcon(cr, cx, cy, s);
                break;
            case 3:
                medallionIcon(cr, cx, cy, s);
                break;
            default:
                ringIcon(cr, cx, cy, s);
                break;
        }
    });
    return c;
}

}  // namespace

void addHandDecorationScene(AssetList& out) {
    out.push_back(imageAsset("HD_hand.png", [](Rng&) { return hand(); }));
    for (int d = 1; d <= 10; ++d)
        out.push_back(imageAsset(henna::numbered("HM_RedMehndi_%d.png", d), [d](Rng&) { return redDesign(d); }));
    for (int t = 1; t <= 4; ++t)
        out.push_back(imageAsset(henna::numbered("HD_PanelTool%d.png", t), [t](Rng&) { return toolButton(t); }));
}

}  // namespace art
