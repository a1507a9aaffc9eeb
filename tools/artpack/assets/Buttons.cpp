// Round buttons of the title row and the scene frame, and the lock badge.
#include <cmath>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/kit/Paint.h"
#include "tools/artpack/kit/Shapes.h"
#include "tools/artpack/kit/Widgets.h"

namespace art {
namespace {

// Paints round icon buttons and a small lock badge, and appends a named image asset for each to
// the caller's list. A table pairs a file name, pixel size and face colour with an icon painter,
// and one shared routine builds the glossy disc and hands that painter its centre and a scale s.
// Icon shapes are fractions of s, so they follow the button's size, while several outline widths
// are fixed numbers and do not. The lock badge bypasses that routine and is laid out in absolute
// coordinates on its own canvas.
constexpr double kPi = 3.14159265358979323846;
constexpr int kRowButton = 96;     // title row: 105 apart, so under 100
constexpr int kFrameButton = 100;  // menu, next, camera: the camera stands 100 below the menu
constexpr int kHomeButton = 96;    // the map's home: level 10's medallion sits 87 units away

using Icon = std::function<void(cairo_t*, double cx, double cy, double s)>;

// A size of 96 gives a disc of radius 44 centred at (48, 47), which leaves 3 units above and 5
// below. The icon then gets s = 35.2, so a shape reaching 1.25 s from the centre would touch the
// disc's rim.
std::unique_ptr<Canvas> roundButton(int size, Rgba face, const Icon& icon) {
    auto c = std::make_unique<Canvas>(size, size);
    const double cx = size / 2.0, cy = size / 2.0 - 1, r = size / 2.0 - 4;
    glossyDisc(c->cr(), cx, cy, r, face, [&](cairo_t* cr) { icon(cr, cx, cy, r * 0.8); });
    return c;
}

void gridIcon(cairo_t* cr, double cx, double cy, double s) {
    // Cells step by 0.48 s, so the grid reaches 0.66 s from the centre along each axis and about
    // 0.93 s at its corners, still inside the disc's 1.25 s.
    const double cell = s * 0.36, gap = s * 0.12, step = cell + gap;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i)
            roundRect(cr, cx + i * step - cell / 2, cy + j * step - cell / 2, cell, cell, cell * 0.28);
    iconFill(cr);
}

void arrowIcon(cairo_t* cr, double cx, double cy, double s) {
    const double w = s * 1.05, shaft = s * 0.34, head = s * 0.5;
    // Tail and tip are both moved right by 0.05 s: they land at -0.475 s and +0.575 s from cx,
    // with the head starting at +0.084 s.
    const double x0 = cx - w / 2 + s * 0.05, xh = cx + w * 0.08, x1 = cx + w / 2 + s * 0.05;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, cy - shaft / 2);
    cairo_line_to(cr, xh, cy - shaft / 2);
    cairo_line_to(cr, xh, cy - head);
    cairo_line_to(cr, x1, cy);
    cairo_line_to(cr, xh, cy + head);
    cairo_line_to(cr, xh, cy + shaft / 2);
    cairo_line_to(cr, x0, cy + shaft / 2);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    iconFill(cr);
}

void cameraIcon(cairo_t* cr, double cx, double cy, double s) {
    const double w = s * 1.15, h = s * 0.78;
    // The viewfinder hump spans -0.55 s to -0.31 s from cy and the body starts at -0.39 s, so the
    // two overlap by 0.08 s and leave no gap.
    roundRect(cr, cx - w * 0.22, cy - h / 2 - s * 0.16, w * 0.44, s * 0.24, s * 0.08);
    roundRect(cr, cx - w / 2, cy - h / 2, w, h, s * 0.16);
    iconFill(cr);
    // From here on order matters: lens, pupil and glint are painted one over another on the
    // finished body.
    circle(cr, cx, cy + s * 0.02, s * 0.27);
    litBall(cr, pal::royal, 2.5);
    circle(cr, cx, cy + s * 0.02, s * 0.13);
    flatFill(cr, hex(0x14204A), 0);
    gloss(cr, cx - s * 0.08, cy - s * 0.08, s * 0.08, s * 0.05, 0.9);
    circle(cr, cx + w * 0.34, cy - h * 0.28, s * 0.06);
    flatFill(cr, pal::saffron, 1.5);
}

void homeIcon(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    const double top = cy - s * 0.6, eave = cy - s * 0.08, base = cy + s * 0.52;
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx + s * 0.62, eave);
    cairo_line_to(cr, cx + s * 0.42, eave);
    cairo_line_to(cr, cx + s * 0.42, base);
    cairo_line_to(cr, cx - s * 0.42, base);
    cairo_line_to(cr, cx - s * 0.42, eave);
    cairo_line_to(cr, cx - s * 0.62, eave);
    cairo_close_path(cr);
    iconFill(cr);
    // The door ends at 0.12 s + 0.4 s = 0.52 s below the centre, flush with the wall's base; keep
    // the two in step.
    roundRect(cr, cx - s * 0.13, cy + s * 0.12, s * 0.26, s * 0.4, s * 0.1);
    flatFill(cr, pal::saffron, 2);
}

// The shape stays left of cx, from -0.62 s to -0.02 s, which leaves the right half to the caller's
// waves or cross.
void speaker(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.62, cy - s * 0.2);
    cairo_line_to(cr, cx - s * 0.36, cy - s * 0.2);
    cairo_line_to(cr, cx - s * 0.02, cy - s * 0.52);
    cairo_line_to(cr, cx - s * 0.02, cy + s * 0.52);
    cairo_line_to(cr, cx - s * 0.36, cy + s * 0.2);
    cairo_line_to(cr, cx - s * 0.62, cy + s * 0.2);
    cairo_close_path(cr);
    iconFill(cr);
}

// An icon stroke: a thick ivory line with ink on both sides.
void iconStroke(cairo_t* cr, double width) {
    // Stroking in cairo clears the current path, so a copy is kept for the second pass. The ink is
    // 6 wider than the ivory and shows 3 on each side, whatever the width. The copy belongs to
    // this function and must be destroyed here.
    cairo_path_t* path = cairo_copy_path(cr);
    strokeWith(cr, hex(0x4A1E10), width + 6);
    cairo_append_path(cr, path);
    strokeWith(cr, pal::ivory, width);
    cairo_path_destroy(path);
}

void soundOnIcon(cairo_t* cr, double cx, double cy, double s) {
    speaker(cr, cx - s * 0.05, cy, s);
    for (int i = 0; i < 2; ++i) {
        // Without a fresh path, cairo_arc would draw a line from any current point to the arc's
        // start. The radii come out as 0.3 s and 0.54 s, each arc spanning 45 degrees above and
        // below the horizontal.
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * 0.02, cy, s * (0.3 + 0.24 * i), -kPi / 4, kPi / 4);
        iconStroke(cr, s * 0.1);
    }
}

void soundOffIcon(cairo_t* cr, double cx, double cy, double s) {
    speaker(cr, cx - s * 0.1, cy, s);
    // The cross runs from 0.22 s to 0.62 s right of cx, clear of the speaker, whose shift puts its
    // right edge at -0.12 s.
    const double x = cx + s * 0.42, d = s * 0.2;
    cairo_new_path(cr);
    cairo_move_to(cr, x - d, cy - d);
    cairo_line_to(cr, x + d, cy + d);
    cairo_move_to(cr, x + d, cy - d);
    cairo_line_to(cr, x - d, cy + d);
    iconStroke(cr, s * 0.11);
}

void shareIcon(cairo_t* cr, double cx, double cy, double s) {
    const Pt a{cx + s * 0.34, cy - s * 0.38}, b{cx - s * 0.36, cy}, c{cx + s * 0.34, cy + s * 0.38};
    // The links go down first so that the dots cover their ends; b is the shared left corner of
    // both.
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    iconStroke(cr, s * 0.1);
    for (const Pt& p : {a, b, c}) circle(cr, p.x, p.y, s * 0.2);
    iconFill(cr);
}

void starIcon(cairo_t* cr, double cx, double cy, double s) {
    softStar(cr, cx, cy + s * 0.04, 5, s * 0.7, s * 0.33);
    // The same outline is needed twice: the stroke first, then the fill, which hides its inner
    // half and leaves a rim of 3. Appending copies the data into the context, so the saved path
    // can be freed before the fill.
    cairo_path_t* path = cairo_copy_path(cr);
    strokeWith(cr, hex(0x4A1E10), 6);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    litBall(cr, hex(0xFFD23F), 0, 1.3);
    gloss(cr, cx - s * 0.1, cy - s * 0.2, s * 0.22, s * 0.14, 0.8);
}

void moreAppsIcon(cairo_t* cr, double cx, double cy, double s) {
    const Rgba tiles[4] = {pal::marigold, pal::emerald, pal::royal, pal::rani};
    const double cell = s * 0.56, gap = s * 0.12;
    for (int i = 0; i < 4; ++i) {
        // The low bit of i picks the column and i / 2 the row: i = 2 is the lower left tile, at
        // (-0.62 s, +0.06 s) from the centre.
        const double x = cx + (i % 2 ? gap / 2 : -gap / 2 - cell), y = cy + (i / 2 ? gap / 2 : -gap / 2 - cell);
        roundRect(cr, x, y, cell, cell, cell * 0.3);
        cairo_path_t* path = cairo_copy_path(cr);
        strokeWith(cr, pal::ivory, 6);
        cairo_append_path(cr, path);
        cairo_path_destroy(path);
        litFill(cr, tiles[i], 2);
    }
    // the plus on the last tile says "more"
    const double px = cx + gap / 2 + cell / 2, py = cy + gap / 2 + cell / 2, d = cell * 0.26;
    cairo_new_path(cr);
    cairo_move_to(cr, px - d, py);
    cairo_line_to(cr, px + d, py);
    cairo_move_to(cr, px, py - d);
    cairo_line_to(cr, px, py + d);
    strokeWith(cr, pal::ivory, 4);
}

std::unique_ptr<Canvas> videoLock() {
    const int size = 56;
    auto c = std::make_unique<Canvas>(size, size);
    cairo_t* cr = c->cr();
    const double cx = size / 2.0;
    const auto shackle = [&](cairo_t* k) {
        cairo_new_path(k);
        // With y pointing down, the sweep from pi to 2 pi goes over the top, from (17, 22) through
        // (28, 11) to (39, 22). The legs then run down to 27.
        cairo_arc(k, cx, 22, 11, kPi, 2 * kPi);
        cairo_line_to(k, cx + 11, 27);
        cairo_move_to(k, cx - 11, 27);
        cairo_line_to(k, cx - 11, 22);
    };
    // The body starts at y = 24, above the legs' ends at 27, and is painted after the shackle so
    // that it covers them.
    const auto body = [&](cairo_t* k) { roundRect(k, cx - 20, 24, 40, 29, 8); };
    // a pale halo keeps the badge legible on dark and bright items alike
    softShadow(
        cr, [&](cairo_t* k) { circle(k, cx, 32, 24); }, 0, 0, 5, hex(0xFFFFFF, 0.75));
    // The shackle's path is rebuilt before each stroke. Widths 10, 5 and 1.5 narrow in turn,
    // leaving 2.5 of ink on either side of the gold and a thin highlight along its middle.
    shackle(cr);
    strokeWith(cr, hex(0x4A1E10), 10);
    shackle(cr);
    strokeWith(cr, pal::gold, 5);
    shackle(cr);
    strokeWith(cr, withAlpha(pal::white, 0.5), 1.5);
    body(cr);
    litFill(cr, pal::magenta, 3);
    // The height 38.5 is the body's middle, 24 + 29 / 2.
    playTriangle(cr, cx + 1, 38.5, 15, 0.2);
    iconFill(cr, pal::white);
    gloss(cr, cx - 4, 28, 13, 4, 0.45);
    return c;
}

}  // namespace

void addButtons(AssetList& out) {
    struct ButtonLook {
        const char* name;
        int size;
        Rgba face;
        Icon icon;
    };
    const ButtonLook looks[] = {
        {"setting_Menu.png", kFrameButton, pal::magenta, gridIcon},
        {"setting_next.png", kFrameButton, pal::emerald, arrowIcon},
        {"Setting_Camera.png", kFrameButton, pal::royal, cameraIcon},
        {"home.png", kHomeButton, pal::saffron, homeIcon},
        {"more-appss.png", kRowButton, pal::teal, moreAppsIcon},
        {"RateUs.png", kRowButton, pal::rani, starIcon},
        {"Sound-On.png", kRowButton, pal::emerald, soundOnIcon},
        {"Sound-OFF.png", kRowButton, hex(0x8C5A6E), soundOffIcon},
        {"share.png", kRowButton, pal::royal, shareIcon},
    };
    // Each generator captures its own copy of the row, so it does not depend on the local table,
    // which is gone once this function returns.
    for (const ButtonLook& s : looks)
        out.push_back(imageAsset(s.name, [s](Rng&) { return roundButton(s.size, s.face, s.icon); }));
    out.push_back(imageAsset("VideoLock.png", [](Rng&) { return videoLock(); }));
}

}  // namespace art
