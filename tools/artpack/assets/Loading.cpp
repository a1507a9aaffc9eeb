// The loading screen: a dusky rose background with a toran of marigolds, the
// "Loading" line and its blinking dot.
#include <cmath>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/assets/Scenery.h"
#include "tools/artpack/kit/Design.h"
#include "tools/artpack/kit/Motifs.h"
#include "tools/artpack/kit/Paint.h"
#include "tools/artpack/kit/Shapes.h"
#include "tools/artpack/kit/Text.h"
#include "tools/artpack/kit/Widgets.h"

namespace art {
namespace {

// The text lines sit at design y 401 (the label) and 341 (this image).
constexpr double kTextCentreY = downY(371);
// The mirrored rows at the top and bottom hold only the wall and its
// pattern; the beam, the toran and the lamps stay inside.
constexpr double kCalm = kMirroredRows;

std::unique_ptr<Canvas> loadingBackground(Rng& rng) {
    auto c = std::make_unique<Canvas>(kDesignW, kDesignH);
    cairo_t* cr = c->cr();
    cairo_rectangle(cr, 0, 0, kDesignW, kDesignH);
    verticalFill(cr, hex(0x93405F), hex(0x5A2140));
    // the mandala ends before the mirrored rows; the glow fades out on its way there
    glow(cr, kDesignW / 2.0, kTextCentreY, 340, hex(0xE7867A, 0.55));
    mandala(cr, kDesignW / 2.0, kTextCentreY, 196, hex(0xF3C770, 0.2), 5);
    brocade(cr, rng, hex(0xF3C770, 0.07), 96);
    // a soft panel behind the two lines keeps white and gold text readable
    softShadow(
        cr, [](cairo_t* k) { roundRect(k, 104, kTextCentreY - 96, 560, 192, 60); }, 0, 6, 14, hex(0x2A0716, 0.45));
    roundRect(cr, 104, kTextCentreY - 96, 560, 192, 60);
    verticalFill(cr, hex(0x5C1C3C, 0.82), hex(0x431230, 0.82));
    roundRect(cr, 104, kTextCentreY - 96, 560, 192, 60);
    strokeWith(cr, hex(0xE9B949, 0.9), 4);
    roundRect(cr, 116, kTextCentreY - 84, 536, 168, 50);
    strokeWith(cr, hex(0xE9B949, 0.35), 2);
    // a carved beam across the wall for the toran to hang from
    cairo_rectangle(cr, -10, kCalm + 4, kDesignW + 20, 22);
    litFill(cr, hex(0xB2714A), kOutline);
    cairo_rectangle(cr, -10, kCalm + 12, kDesignW + 20, 5);
    flatFill(cr, pal::gold, 0);
    toran(cr, 0, kDesignW, kCalm + 24, 3);
    diyaRow(cr, downY(kCalm + 40), 5);
    return c;
}

std::unique_ptr<Canvas> loadingText() {
    // The dots start at design x 469 and this image is centred on 359: the
    // ink must end a little before, and the baseline sit 15 below the centre.
    const int w = 212, h = 96;
    auto c = std::make_unique<Canvas>(w, h);
    TextStyle s;
    s.top = hex(0xFFF3B0);
    s.bottom = pal::marigold;
    s.outline = hex(0x4A140E);
    s.outlineWidth = 7;
    s.shadow = 3;
    s.size = fitTextSize(c->cr(), "Loading", 64, w - 14, s.outlineWidth);
    drawText(c->cr(), "Loading", w / 2.0, h / 2.0 + 15, s);
    return c;
}

std::unique_ptr<Canvas> loadingDot() {
    auto c = std::make_unique<Canvas>(16, 16);
    circle(c->cr(), 8, 8, 5.6);
    litBall(c->cr(), hex(0xFFD35A), 2.6);
    return c;
}

}  // namespace

void addLoadingScreen(AssetList& out) {
    out.push_back(imageAsset("LoadingScreen.png", loadingBackground));
    out.push_back(imageAsset("LoadingText.png", [](Rng&) { return loadingText(); }));
    out.push_back(imageAsset("LoadingTextDot.png", [](Rng&) { return loadingDot(); }));
}

}  // namespace art
