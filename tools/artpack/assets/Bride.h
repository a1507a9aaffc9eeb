// The bride, close up and full length. The close-up build is one drawing in
// design space (768 x 1024) from which every sprite of the makeup scene is a
// crop centred where the game places it; the full-length build shows the same
// face parts inside a head layer at a quarter scale above a body of its own
// (Dressup.cpp). The thumbnails of both choosing scenes are drawn from the
// same routines, so an item's card shows what it puts on.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "tools/artpack/kit/Canvas.h"
#include "tools/artpack/kit/Color.h"
#include "tools/artpack/kit/Shapes.h"

namespace art {
namespace bride {

// Design y (up from the bottom) to image y.
constexpr double Y(double yUp) { return 1024 - yUp; }
// Design points with y up to image space.
std::vector<Pt> up(const std::vector<Pt>& yUpPoints);
// The points mirrored about the vertical line x = cx, in reverse order, so
// that a left outline followed by its mirror runs round a closed shape.
std::vector<Pt> mirrored(const std::vector<Pt>& pts, double cx);
std::string numbered(const char* format, int a, int b = 0);

// The face's middle line and its features (design units, y up).
constexpr double kMidX = 383;
constexpr double kEyeY = 687, kEyeLX = 300, kEyeRX = 466;
constexpr double kChinY = 452;
constexpr double kLobeLX = 231, kLobeRX = 535, kLobeY = 612;  // where earrings hang
// The face sprite's crop ends this low on the neck: below it the bust (close
// up) or the full-length body takes the neck over, drawn the same width.
constexpr double kFaceCropBottom = 392;
constexpr double kNeckHalf = 58;

const Rgba kSkin = pal::skin;

bool hasHairBack(int hair);  // 1, 4, 6, 9

void drawHairBack(cairo_t* cr, int hair);
void drawBust(cairo_t* cr);
void drawEyeWhites(cairo_t* cr);
void drawEyeballs(cairo_t* cr, int n);  // 0..10
void drawFace(cairo_t* cr);             // the eyes left open
void drawEyeShadow(cairo_t* cr, int n);
void drawEyeLine(cairo_t* cr);
void drawLashes(cairo_t* cr, int n);
void drawLips(cairo_t* cr, int n);  // 0..10
void drawBlush(cairo_t* cr, int n);
void drawNecklace(cairo_t* cr, int n);
void drawBindi(cairo_t* cr, int n);
void drawHair(cairo_t* cr, int n);
void drawEarrings(cairo_t* cr, int n);
void drawTikka(cairo_t* cr, int n);

// What the figure wears; 0 leaves a hidden part off (eyeballs and lips 0
// are their plain pictures).
struct Look {
    int hair = 1, eyeball = 0, lips = 0, lash = 1, shadow = 0, blush = 0;
    int necklace = 0, bindi = 0, earring = 0, tikka = 0;
};
// The head as the stacked sprites show it, from the eye whites to the tikka
// (neither the hair back nor the bust).
void drawHead(cairo_t* cr, const Look& look);

// An item card of w x h: a lit ivory card with a coloured border, and on it
// the design-space window (centre cx, cyUp; half sizes hw, hh) fitted inside,
// drawn by `draw` in design image space.
struct Window {
    double cx, cyUp, hw, hh;
};
std::unique_ptr<Canvas> itemCard(int w, int h, Rgba border, Window win, const std::function<void(cairo_t*)>& draw);

// The item card of a makeup category (1 hair, 2 tikka, 3 bindi, 4 eye colour,
// 5 blush, 6 lipstick, 7 eyelash, 8 eye shadow, 9 earrings, 10 necklace; the
// dress-up scene shows the cards of 1, 2, 9 and 10 again), and the sizes they
// are drawn at.
std::unique_ptr<Canvas> makeupItemCard(int category, int item);
constexpr int kTallCardW = 136, kTallCardH = 170;  // hair and tikka (shown at 0.7 or 1.0)
constexpr int kCardW = 120, kCardH = 120;          // the others (three to a page, 150 apart)
// The waist belt in the waist scene's design space, where it lies at scale 1
// (Dressup.cpp): its base, and piece 1 (medallion), 2 (band) or 3 (fringe)
// of design n, so the waist scene's thumbnails show what they put on.
void drawWaistBeltBase(cairo_t* cr);
void drawWaistBeltPiece(cairo_t* cr, int piece, int n);

}  // namespace bride
}  // namespace art
