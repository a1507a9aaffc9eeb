// The mehndi levels: both hands or both feet on a silk cloth, the black
// henna guides that lie on them, the design thumbnails, and the bottom
// panel with its page arrows that the panel levels share.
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

using henna::Pose;

constexpr double kPi = 3.14159265358979323846;

// Where the scene places the sprites (design units, y up).
constexpr Pt kLeftHandAt{198, 756};
constexpr Pt kLeftHandGuideAt{198, 756};
constexpr Pt kRightLegAt{581, 716};
constexpr Pt kRightLegGuideAt{566, 680};
constexpr double kGuideScale = 0.85;

// The left hand hangs from above the top edge, fingers down, thumb towards
// the middle; the right hand is its mirror image. The forearm leaves the
// sprite's top upright and centred, so the mirrored child that the scene
// hangs above it continues the arm into the band tall phones show.
constexpr double kHandPx = 1.8;
const Pose kLeftHand{{kLeftHandAt.x, downY(728)}, {kHandPx, 0}, {0, kHandPx}};
// The right foot stands with its toes above the panel, big toe inwards; the
// left foot is its mirror image. Its shin runs past the top edge far enough
// to fill the band tall phones show there.
constexpr double kFootPx = 1.5;
const Pose kRightFoot{{566, downY(445.5)}, {-kFootPx, 0}, {0, kFootPx}};

// The right hand's guide is placed 2 units right and 7 lower than the mirror
// of the left one, the left foot's 2 lower than the right one: the designs
// are cut to what stays on the limb either way.
const std::vector<Pt> kHandGuideShift = {{2, -7}};
const std::vector<Pt> kFootGuideShift = {{0, -2}};

std::unique_ptr<Canvas> handFront() {
    return cropOfDesign(336, 662, kLeftHandAt.x, kLeftHandAt.y,
                        [](cairo_t* cr) { henna::drawSkin(cr, henna::hand(), kLeftHand, kHandPx, true); });
}

// The lehenga's hem over both shins. The left foot is the right one mirrored
// about x = 383.5, so the skirt, drawn symmetric about that line and only in
// plain colour near it, runs on unbroken from one sprite into the other.
constexpr double kFeetMirrorX = (kRightLegAt.x + 186) / 2;

double hemY(double x) {  // design image y of the hem's lower edge
    const double d = std::fabs(x - kFeetMirrorX);
    return downY(820) + 14 * std::cos(d / 62 * kPi) + 10 * (d / 200);
}

void skirtHem(cairo_t* cr) {
    const double x0 = kFeetMirrorX - 10, x1 = kDesignW + 30;
    const auto edge = [&](double lift) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, downY(1260));
        for (double x = x0; x <= x1; x += 4) cairo_line_to(cr, x, hemY(x) - lift);
        cairo_line_to(cr, x1, downY(1260));
        cairo_close_path(cr);
    };
    edge(0);
    verticalFill(cr, hex(0xF7D46A), pal::gold);
    cairo_new_path(cr);
    for (double x = x0; x <= x1; x += 4) {
        if (x == x0)
            cairo_move_to(cr, x, hemY(x));
        else
            cairo_line_to(cr, x, hemY(x));
    }
    strokeWith(cr, inkOf(pal::gold), 3);
    edge(24);
    verticalFill(cr, hex(0xB0123F), hex(0xC4184C));
    // paisleys along the border and gold dots on the cloth, clear of the mirror line
    for (double x = kFeetMirrorX + 31; x < x1; x += 62) {
        paisley(cr, x, hemY(x) - 12, 8, kPi / 2);
        litFill(cr, hex(0xB0123F), 1);
    }
    edge(24);
    cairo_save(cr);
    cairo_clip(cr);
    for (double x = kFeetMirrorX + 40; x < x1; x += 52) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, hemY(x) - 26);
        cairo_line_to(cr, x - 8, downY(1240));
        strokeWith(cr, hex(0x7E0E30, 0.35), 3);
        for (double y = hemY(x) - 60; y > downY(1240); y -= 56) {
            circle(cr, x + 24, y, 2.6);
            flatFill(cr, pal::gold, 0);
        }
    }
    cairo_restore(cr);
    // the hem's shadow on the shin
    for (double x = x0; x <= x1; x += 4) {
        cairo_rectangle(cr, x, hemY(x), 4.5, 10);
    }
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setColor(cr, hex(0x5A1A10, 0.18));
    cairo_fill(cr);
    cairo_restore(cr);
}

std::unique_ptr<Canvas> legFront() {
    return cropOfDesign(404, 960, kRightLegAt.x, kRightLegAt.y, [](cairo_t* cr) {
        henna::drawShadow(cr, henna::foot(), kRightFoot, {7, 10});
        henna::drawSkin(cr, henna::foot(), kRightFoot, kFootPx);
        skirtHem(cr);
    });
}

// A guide is shown scaled (hands also flipped upside down) about its
// centre: its picture is the design seen through the inverse of that.
std::unique_ptr<Canvas> guide(int w, int h, Pt at, double scale, bool flipY,
                              const std::function<void(cairo_t*)>& draw) {
    auto c = std::make_unique<Canvas>(w, h);
    cairo_t* cr = c->cr();
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, 1 / scale, (flipY ? -1 : 1) / scale);
    cairo_translate(cr, -at.x, -downY(at.y));
    draw(cr);
    return c;
}

std::unique_ptr<Canvas> handGuide(int design) {
    return guide(392, 752, kLeftHandGuideAt, kGuideScale, true, [design](cairo_t* cr) {
        henna::drawDesign(cr, henna::hand(), kLeftHand, design, henna::kBlackHenna, 1.0, kHandGuideShift);
    });
}

std::unique_ptr<Canvas> legGuide(int design) {
    return guide(156, 692, kRightLegGuideAt, 1.0, false, [design](cairo_t* cr) {
        henna::drawDesign(cr, henna::foot(), kRightFoot, design, henna::kBlackHenna, 1.0, kFootGuideShift);
    });
}

// ---- thumbnails ------------------------------------------------------------

constexpr int kThumb = 168;  // thumbnails stand 200 apart

void card(cairo_t* cr, double size) {
    softShadow(
        cr, [&](cairo_t* k) { roundRect(k, 6, 6, size - 12, size - 12, 26); }, 0, 3, 5, hex(0x3A1408, 0.4));
    roundRect(cr, 6, 6, size - 12, size - 12, 26);
    litFill(cr, pal::gold, kOutline);
    roundRect(cr, 13, 13, size - 26, size - 26, 20);
    radialFill(cr, size / 2, size * 0.42, size * 0.6, {{0, hex(0xFFF8EA)}, {1, hex(0xF3DDBF)}});
    roundRect(cr, 13, 13, size - 26, size - 26, 20);
    strokeWith(cr, hex(0xC58B3C, 0.8), 1.5);
}

std::unique_ptr<Canvas> thumbnail(const henna::Limb& limb, int design) {
    auto c = std::make_unique<Canvas>(kThumb, kThumb);
    cairo_t* cr = c->cr();
    card(cr, kThumb);
    roundRect(cr, 14, 14, kThumb - 28, kThumb - 28, 19);
    cairo_clip(cr);
    const bool isHand = limb.kind == henna::LimbKind::Hand;
    // the limb fitted to the card: the hand from the wrist, the foot from the lower shin
    const double px = isHand ? 0.54 : 0.56;
    const Pt mid = isHand ? Pt{16, 44} : Pt{1, -66};
    const Pose pose{
        {kThumb / 2.0 - mid.x * px * (isHand ? 1 : -1), kThumb / 2.0 - mid.y * px}, {isHand ? px : -px, 0}, {0, px}};
    henna::drawSkin(cr, limb, pose, px);
    henna::drawDesign(cr, limb, pose, design, henna::kBlackHenna, 1.9);
    gloss(cr, kThumb / 2.0, 30, 56, 14, 0.25);
    return c;
}

// ---- the bottom panel and its arrows ---------------------------------------

// 1024 wide so that it also spans a landscape screen; its top edge is a row
// of arches. It has no border along the bottom: a mirrored copy continues it
// below the screen.
constexpr int kPanelW = 1024, kPanelH = 320;

std::unique_ptr<Canvas> panel() {
    auto c = std::make_unique<Canvas>(kPanelW, kPanelH);
    cairo_t* cr = c->cr();
    const double top = 46, cx = kPanelW / 2.0;
    const auto shape = [&](cairo_t* k, double inset) {
        cairo_new_path(k);
        cairo_move_to(k, -10, kPanelH + 10);
        cairo_line_to(k, -10, top + 30 + inset);
        const int arches = 8;
        const double w = (kPanelW + 20.0) / arches;
        for (int i = 0; i < arches; ++i) {
            const double x0 = -10 + i * w, x1 = x0 + w, xm = (x0 + x1) / 2;
            const double rise = (i == 3 || i == 4) ? 40 : 26;
            cairo_curve_to(k, x0 + w * 0.2, top + 30 + inset, xm - w * 0.2, top + 30 - rise + inset, xm,
                           top + 30 - rise - 10 + inset);
            cairo_curve_to(k, xm + w * 0.2, top + 30 - rise + inset, x1 - w * 0.2, top + 30 + inset, x1,
                           top + 30 + inset);
        }
        cairo_line_to(k, kPanelW + 10, kPanelH + 10);
        cairo_close_path(k);
    };
    softShadow(
        cr, [&](cairo_t* k) { shape(k, 0); }, 0, -4, 10, hex(0x3A1408, 0.45));
    shape(cr, 0);
    verticalFill(cr, pal::gold, hex(0xC98F2C));
    shape(cr, 0);
    strokeWith(cr, hex(0x8A5A14), 3.5);
    shape(cr, 10);
    verticalFill(cr, hex(0xA3164E), hex(0x6E0C34));
    shape(cr, 10);
    strokeWith(cr, hex(0x5A0828), 2.5);
    // a faint trellis of paisleys on the cloth, and a gold line of beads under the arches
    shape(cr, 10);
    cairo_save(cr);
    cairo_clip(cr);
    for (int row = 0; row < 6; ++row) {
        for (int i = 0; i < 22; ++i) {
            const double x = i * 52 + (row % 2 ? 26 : 0), y = 110 + row * 46;
            paisley(cr, x, y, 13, row % 2 ? 0.6 : -0.6);
            setColor(cr, hex(0xF3B8D0, 0.13));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    for (double x = 16; x < kPanelW; x += 22) {
        circle(cr, x, top + 62, 3.2);
        flatFill(cr, pal::gold, 1.2);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 0, top + 74);
    cairo_line_to(cr, kPanelW, top + 74);
    strokeWith(cr, hex(0xEDBE3A, 0.6), 2);
    // the lower cloth carries a zari border between two lines of beads: lotus
    // medallions and paisley pairs, in soft gold so the items above read first
    // (the mirrored copy below doubles it into a wider border)
    for (double y : {206.0, 300.0}) {
        for (double x = 5; x < kPanelW; x += 22) {
            circle(cr, x, y, 2.8);
            flatFill(cr, withAlpha(pal::gold, 0.6), 0);
        }
    }
    for (int i = 0; i < 8; ++i) {
        const double x = 64 + i * 128, y = 253;
        circle(cr, x, y, 30);
        strokeWith(cr, withAlpha(pal::gold, 0.4), 2);
        blossom(cr, x, y, 24, 8, hex(0xC8307A, 0.45), withAlpha(pal::gold, 0.5), 0);
        blossom(cr, x, y, 11, 6, withAlpha(pal::gold, 0.45), hex(0xF6D37A, 0.6), 0.4);
        for (int s = -1; s <= 1; s += 2) {
            paisley(cr, x + s * 64, y, 13, s < 0 ? 0 : kPi);
            setColor(cr, withAlpha(pal::gold, 0.4));
            cairo_fill(cr);
            circle(cr, x + s * 44, y - 22, 3);
            circle(cr, x + s * 44, y + 22, 3);
            flatFill(cr, withAlpha(pal::gold, 0.45), 0);
        }
    }
    // a jewel at the crest of the middle arches
    for (int i = 3; i <= 4; ++i) {
        const double w = (kPanelW + 20.0) / 8, xm = -10 + i * w + w / 2;
        gem(cr, xm, top + 2, 8, i == 3 ? pal::emerald : pal::rani);
    }
    (void)cx;
    return c;
}

std::unique_ptr<Canvas> panelArrow() {
    const int w = 84, h = 108;
    auto c = std::make_unique<Canvas>(w, h);
    cairo_t* cr = c->cr();
    const auto arrow = [&](cairo_t* k, double inset) {
        cairo_new_path(k);
        cairo_move_to(k, 14 + inset, 12 + inset * 1.6);
        cairo_curve_to(k, 30, 12, 70 - inset, 44, 74 - inset, h / 2.0);
        cairo_curve_to(k, 70 - inset, h - 44, 30, h - 12, 14 + inset, h - 12 - inset * 1.6);
        cairo_curve_to(k, 6 + inset, h - 16, 6 + inset, 16, 14 + inset, 12 + inset * 1.6);
        cairo_close_path(k);
    };
    // drawn smaller towards its tip, leaving the end that faces the
    // thumbnails clear, while the picture (and so the finger's target)
    // keeps its size
    cairo_translate(cr, 80, h / 2.0);
    cairo_scale(cr, 0.74, 0.74);
    cairo_translate(cr, -74, -h / 2.0);
    softShadow(
        cr, [&](cairo_t* k) { arrow(k, 0); }, 1, 3, 4, hex(0x3A1408, 0.45));
    arrow(cr, 0);
    litFill(cr, pal::gold, kOutline);
    arrow(cr, 7);
    litFill(cr, pal::saffron, 2, 1.2);
    gloss(cr, 34, 34, 16, 9, 0.55);
    return c;
}

// ---- the backdrop ----------------------------------------------------------

std::unique_ptr<Canvas> handBackground(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    // a rose silk cloth, lighter where the hands lie, with a woven pattern
    cairo_rectangle(cr, 0, 0, kDesignW, kDesignH);
    radialFill(cr, 384, 440, 720, {{0, hex(0xFBE3D6)}, {0.6, hex(0xF2C7B8)}, {1, hex(0xE4AC9E)}});
    brocade(cr, rng, hex(0xB0485A, 0.07), 72);
    // a faint henna mandala in the middle, kept clear of the edges
    const Rgba line = hex(0xB0485A, 0.16);
    mandala(cr, 384, 560, 236, line, 5);
    for (int i = 0; i < 24; ++i) {
        const double a = i * kPi / 12;
        paisley(cr, 384 + std::cos(a) * 200, 560 + std::sin(a) * 200, 20, a + kPi / 2);
        setColor(cr, hex(0xB0485A, 0.08));
        cairo_fill(cr);
    }
    // scattered rose petals and a few jasmine buds between the hands
    const Pt petals[] = {{372, 330}, {404, 372}, {350, 420}, {300, 610}, {470, 650},
                         {392, 760}, {250, 800}, {520, 820}, {420, 520}, {340, 540}};
    for (int i = 0; i < 10; ++i) {
        leafShape(cr, petals[i].x, petals[i].y, 22, 16, rng.range(0, 2 * kPi));
        litFill(cr, i % 3 ? hex(0xD8405E) : hex(0xE97A95), 1.5);
    }
    jasmine(cr, 384, 470, 11, 0.3);
    jasmine(cr, 330, 700, 9, 1.0);
    jasmine(cr, 450, 380, 9, 0.5);
    return c;
}

}  // namespace

void addMehndiScene(AssetList& out) {
    out.push_back(imageAsset("Hand_bg.png", handBackground));
    out.push_back(imageAsset("Panel.png", [](Rng&) { return panel(); }));
    out.push_back(imageAsset("Panel_Next.png", [](Rng&) { return panelArrow(); }));
    out.push_back(imageAsset("Hand_Front.png", [](Rng&) { return handFront(); }));
    out.push_back(imageAsset("Leg_Front.png", [](Rng&) { return legFront(); }));
    for (int d = 1; d <= 10; ++d) {
        out.push_back(imageAsset(henna::numbered("HM_BlackMehndi_%d.png", d), [d](Rng&) { return handGuide(d); }));
        out.push_back(imageAsset(henna::numbered("LM_BlackMehandi_%d.png", d), [d](Rng&) { return legGuide(d); }));
        out.push_back(
            imageAsset(henna::numbered("HM_MehandiThumb%d.png", d), [d](Rng&) { return thumbnail(henna::hand(), d); }));
        out.push_back(
            imageAsset(henna::numbered("LM_MehandiThumb%d.png", d), [d](Rng&) { return thumbnail(henna::foot(), d); }));
    }
}

}  // namespace art
