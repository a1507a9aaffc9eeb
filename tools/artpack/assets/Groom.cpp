// The groom's dressing room: its background, his two faces, the thirty
// garments (each one crop of the figure, so it sits on him where the scene
// places it and is also its own panel picture) and the category buttons.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/assets/GroomFigure.h"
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
// The scene moves the groom's layer 50 to the right: the room is centred on him.
constexpr double kRoomX = 398;

std::string numbered(const char* format, int a, int b = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

// A cusped arch: straight sides up to a crown of small lobes.
void cuspedArch(cairo_t* cr, double cx, double baseY, double w, double sideH, int lobes) {
    const double l = cx - w / 2, r = cx + w / 2, spring = baseY - sideH;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l, baseY);
    cairo_line_to(cr, l, spring);
    // the lobes run along a half ellipse from the left spring to the right one
    const double rx = w / 2, ry = w * 0.42;
    for (int i = 0; i < lobes; ++i) {
        const double a0 = kPi + kPi * i / lobes, a1 = kPi + kPi * (i + 1) / lobes, am = (a0 + a1) / 2;
        const double x1 = cx + rx * std::cos(a1), y1 = spring + ry * std::sin(a1);
        const double bulge = 1.1;
        const double mx = cx + rx * bulge * std::cos(am), my = spring + ry * bulge * std::sin(am);
        cairo_curve_to(cr, mx, my, mx, my, x1, y1);
    }
    cairo_line_to(cr, r, baseY);
    cairo_close_path(cr);
}

void jali(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba c) {
    // a lattice of quatrefoils, as carved in a stone screen
    const double step = 34;
    for (double y = y0; y < y1 + step; y += step) {
        for (double x = x0; x < x1 + step; x += step) {
            for (int k = 0; k < 4; ++k) {
                const double a = k * kPi / 2;
                circle(cr, x + std::cos(a) * 7, y + std::sin(a) * 7, 6.5);
            }
            setColor(cr, c);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr);
        }
    }
}

void hangingLamp(cairo_t* cr, double x, double topY, double len) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, topY);
    cairo_line_to(cr, x, topY + len);
    strokeWith(cr, hex(0x9A6A2A), 2.5);
    const double y = topY + len;
    glow(cr, x, y + 26, 60, hex(0xFFD27A, 0.35));
    cairo_new_path(cr);
    cairo_move_to(cr, x - 16, y + 8);
    cairo_curve_to(cr, x - 26, y + 22, x - 22, y + 40, x, y + 52);
    cairo_curve_to(cr, x + 22, y + 40, x + 26, y + 22, x + 16, y + 8);
    cairo_close_path(cr);
    litFill(cr, hex(0xE8B44A), 2.5);
    ogeeArch(cr, x, y + 10, 26, 2, 12);
    litFill(cr, hex(0xD89A30), 2);
    for (int i = -1; i <= 1; ++i) {
        circle(cr, x + i * 8, y + 30, 3);
        flatFill(cr, hex(0xFFF2C0), 0);
    }
    teardrop(cr, x, y + 52, 4, 14);
    litFill(cr, pal::rani, 1.5);
}

std::unique_ptr<Canvas> roomBackground(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    // a soft teal wall with a faint brocade; the outer bands stay plain wall and floor
    cairo_rectangle(cr, 0, 0, kDesignW, kDesignH);
    verticalFill(cr, hex(0xCFE2DA), hex(0xB7D2C8));
    brocade(cr, rng, hex(0x2F6E66, 0.07), 80);
    const double floorY = downY(300);
    // the floor: warm stone, lighter towards the wall
    cairo_rectangle(cr, 0, floorY, kDesignW, kDesignH - floorY);
    verticalFill(cr, hex(0xE3C6A2), hex(0xCFA982));
    for (int i = 1; i < 5; ++i) {
        const double y = floorY + i * i * 14;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kDesignW, y);
        strokeWith(cr, hex(0x9A7050, 0.18), 2);
    }
    cairo_rectangle(cr, 0, floorY - 14, kDesignW, 18);
    verticalFill(cr, hex(0xEBD7B4), hex(0xC9A77E));
    // the great arch behind him, its lattice glowing warm
    const double w = 420, base = floorY - 10, side = 318;
    softShadow(
        cr, [&](cairo_t* k) { cuspedArch(k, kRoomX, base, w + 56, side, 9); }, 0, 8, 14, hex(0x1E4A44, 0.35));
    cuspedArch(cr, kRoomX, base, w + 56, side, 9);
    litFill(cr, hex(0xF4E6CC), 4, 0.6);
    cuspedArch(cr, kRoomX, base, w, side, 9);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    verticalFill(cr, hex(0xF9D9A8), hex(0xF4C48E));
    jali(cr, kRoomX - w / 2, base - side - w * 0.5, kRoomX + w / 2, base, hex(0xFFF4DE, 0.55));
    const Pt sun{kRoomX, base - side * 0.55};
    glow(cr, sun.x, sun.y, 260, hex(0xFFF2D0, 0.55));
    cairo_restore(cr);
    cuspedArch(cr, kRoomX, base, w, side, 9);
    strokeWith(cr, hex(0xB8894A), 4);
    // a marigold string along the inside of the arch, and tassels from its crown
    {
        const double inset = 16, rx = w / 2 - inset, ry = w * 0.42 - inset, spring = base - side;
        std::vector<Pt> edge;
        for (int i = 0; i <= 8; ++i) edge.push_back({kRoomX - rx, base - 30 - (base - 30 - spring) * i / 8.0});
        for (int i = 1; i < 40; ++i) {
            const double a = kPi + kPi * i / 40;
            edge.push_back({kRoomX + rx * std::cos(a), spring + ry * std::sin(a)});
        }
        for (int i = 0; i <= 8; ++i) edge.push_back({kRoomX + rx, spring + (base - 30 - spring) * i / 8.0});
        flowerRope(cr, edge, 8, 13, {pal::marigold, pal::saffron});
    }
    // pillars at the sides of the arch
    for (int s = -1; s <= 1; s += 2) {
        const double x = kRoomX + s * (w / 2 + 58);
        roundRect(cr, x - 22, base - side - 30, 44, side + 30, 6);
        litFill(cr, hex(0xF1E0C2), 3, 0.7);
        for (int k = 0; k < 3; ++k) {
            roundRect(cr, x - 28, base - side - 40 + k * (side * 0.5), 56, 14, 5);
            litFill(cr, hex(0xE2B25C), 2.5);
        }
        roundRect(cr, x - 30, base - 16, 60, 20, 5);
        litFill(cr, hex(0xE2B25C), 2.5);
        hangingLamp(cr, kRoomX + s * 136, base - side - 122, 90);
    }
    // a low dais the groom stands in front of
    roundRect(cr, kRoomX - w / 2 - 10, base - 6, w + 20, 22, 8);
    litFill(cr, hex(0xE8CFA6), 3, 0.6);
    return c;
}

std::unique_ptr<Canvas> faceAsset(bool underSafa) {
    return cropOfDesign(groom::kFaceSize[0], groom::kFaceSize[1], groom::kFaceAt.x, groom::kFaceAt.y,
                        [underSafa](cairo_t* cr) { groom::drawHead(cr, underSafa); });
}

std::unique_ptr<Canvas> wearAsset(int category, int design) {
    const Pt at = groom::kWearAt[category - 1];
    return cropOfDesign(groom::kWearSize[category - 1][0], groom::kWearSize[category - 1][1], at.x, at.y,
                        [category, design](cairo_t* cr) { groom::drawWear(cr, category, design); });
}

constexpr int kCategoryButton = 132;  // the strip's buttons stand 152 and 188 apart at x 71
const Rgba kCategoryFace[3] = {pal::emerald, pal::saffron, pal::royal};

std::unique_ptr<Canvas> categoryButton(int category) {
    auto c = std::make_unique<Canvas>(kCategoryButton, kCategoryButton);
    const double cx = kCategoryButton / 2.0, cy = kCategoryButton / 2.0 - 1, r = kCategoryButton / 2.0 - 4;
    glossyDisc(c->cr(), cx, cy, r, kCategoryFace[category - 1], [&](cairo_t* cr) {
        // the icon is the first design of the category itself, fitted to the face
        struct Fit {
            double x, yUp, scale;
        };
        const Fit fits[3] = {{348, 874, 0.44}, {352, 662, 0.36}, {349, 318, 0.168}};
        const Fit f = fits[category - 1];
        cairo_save(cr);
        circle(cr, cx, cy, r * 0.8 - 2);
        cairo_clip(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, f.scale, f.scale);
        cairo_translate(cr, -f.x, -downY(f.yUp));
        if (category == 1) groom::drawHead(cr, true);  // a safa reads best on a head
        groom::drawWear(cr, category, category == 2 ? 1 : 0);
        cairo_restore(cr);
    });
    return c;
}

}  // namespace

void addGroomScene(AssetList& out) {
    out.push_back(imageAsset("MD_Bg.png", roomBackground));
    out.push_back(imageAsset("MD_Face1.png", [](Rng&) { return faceAsset(false); }));
    out.push_back(imageAsset("MD_Face2.png", [](Rng&) { return faceAsset(true); }));
    for (int c = 1; c <= 3; ++c) {
        out.push_back(imageAsset(numbered("MDV_Panel_item_%d.png", c), [c](Rng&) { return categoryButton(c); }));
        for (int d = 1; d <= 10; ++d)
            out.push_back(
                imageAsset(numbered("MDV_Panel%d_UI%d.png", c, d), [c, d](Rng&) { return wearAsset(c, d - 1); }));
    }
}

}  // namespace art
