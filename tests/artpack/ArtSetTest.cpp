// The large screens' art set: each image drawn at 2 pixels per design unit is
// twice as wide and tall as its 1x image and, averaged back down over each
// 2 x 2 block, the same picture. The comparison is a PSNR over premultiplied
// RGBA: no pixel-for-pixel identity is expected, since each set's antialiased
// edges fall on its own pixel grid and text outlines are hinted to it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/kit/Canvas.h"
#include "tools/artpack/kit/Paint.h"
#include "tools/artpack/kit/Rng.h"
#include "tools/artpack/kit/Shapes.h"
#include "tools/artpack/kit/Text.h"

namespace {

// Premultiplied, so a transparent pixel's colour counts for nothing.
std::vector<double> premultiplied(const art::Pixels& px) {
    std::vector<double> out(px.rgba.size());
    for (size_t i = 0; i < px.rgba.size(); i += 4) {
        const double a = px.rgba[i + 3] / 255.0;
        for (int c = 0; c < 3; ++c) out[i + c] = px.rgba[i + c] * a;
        out[i + 3] = px.rgba[i + 3];
    }
    return out;
}

// The 2x picture, each 2 x 2 block averaged into one pixel, against the 1x
// one; 99 when equal.
double psnrOfHalved(const art::Pixels& two, const art::Pixels& one) {
    const std::vector<double> big = premultiplied(two), small = premultiplied(one);
    double sum = 0;
    for (int y = 0; y < one.height; ++y)
        for (int x = 0; x < one.width; ++x)
            for (int c = 0; c < 4; ++c) {
                double avg = 0;
                for (int d = 0; d < 4; ++d)
                    avg += big[(static_cast<size_t>(2 * y + d / 2) * two.width + 2 * x + d % 2) * 4 + c] / 4;
                const double diff = avg - small[(static_cast<size_t>(y) * one.width + x) * 4 + c];
                sum += diff * diff;
            }
    const double mse = sum / (static_cast<double>(one.width) * one.height * 4);
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

art::Pixels drawn(const art::Asset& a, int scale) {
    const art::DrawScale at(scale);
    art::Rng rng = art::Rng::forAsset(1, a.name);
    return a.drawImage(rng)->pixels();
}

// Every fourth image of the pack (a sample of every family: the table adds
// each family's pieces one after another). Seen: text at 24 dB and more
// (its outlines hinted to each set's grid), everything else 37 dB and more;
// with the context left unscaled every one fails.
TEST(ArtSet, ImagesAreTwiceTheSizeAndTheSamePictureHalved) {
    const std::vector<art::Asset> assets = art::allAssets();
    int compared = 0;
    for (size_t i = 0; i < assets.size(); ++i) {
        const art::Asset& a = assets[i];
        if (a.kind != art::AssetKind::Image || i % 4 != 0) continue;
        const art::Pixels one = drawn(a, 1), two = drawn(a, 2);
        ASSERT_EQ(two.width, 2 * one.width) << a.name;
        ASSERT_EQ(two.height, 2 * one.height) << a.name;
        EXPECT_GE(psnrOfHalved(two, one), 22.0) << a.name;
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

// The drawing kit's pieces that work in pixels or that cairo would lay out
// per pixel, each alone on a canvas, where a shortfall is not drowned by
// the rest of a picture.
struct KitCase {
    const char* what;
    double minPsnr;  // dB; seen 7 to 9 dB more
    std::function<void(cairo_t*)> draw;
};

TEST(ArtSet, KitPiecesKeepTheirDesignSizeInEverySet) {
    const std::vector<KitCase> cases = {
        // its blur is in pixels (at half the radius, 40 dB)
        {"soft shadow", 50,
         [](cairo_t* cr) {
             art::softShadow(
                 cr, [](cairo_t* c) { art::roundRect(c, 30, 30, 60, 40, 10); }, 4, 6, 8, art::hex(0x000000, 0.5));
         }},
        // hinting rounds its advances to whole pixels (laid out per set, 20 dB)
        {"text", 32,
         [](cairo_t* cr) {
             art::TextStyle s;
             s.size = 17;
             s.outlineWidth = 3;
             art::drawTextCentred(cr, "Mehndi on the hands and feet", 100, 60, s);
         }},
        {"lit fill and gloss", 45,
         [](cairo_t* cr) {
             art::ellipse(cr, 100, 60, 70, 40);
             art::litBall(cr, art::hex(0xD04070));
             art::gloss(cr, 90, 45, 30, 12);
         }},
    };
    for (const KitCase& c : cases) {
        art::Pixels px[2];
        for (int scale = 1; scale <= 2; ++scale) {
            art::Canvas canvas(200, 120, scale);
            c.draw(canvas.cr());
            px[scale - 1] = canvas.pixels();
        }
        EXPECT_GE(psnrOfHalved(px[1], px[0]), c.minPsnr) << c.what;
    }
}

}  // namespace
