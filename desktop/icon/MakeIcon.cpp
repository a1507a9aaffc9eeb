// Draws the launcher icon with the art pack's kit, so it matches the game's
// buttons: a marigold on a glossy rani-pink disc. Usage: make_icon OUT.png [SIZE]
#include <cstdio>
#include <cstdlib>

#include "tools/artpack/kit/Canvas.h"
#include "tools/artpack/kit/Color.h"
#include "tools/artpack/kit/Motifs.h"
#include "tools/artpack/kit/Png.h"
#include "tools/artpack/kit/Widgets.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [SIZE]\n", argv[0]);
        return 2;
    }
    const int size = argc > 2 ? std::atoi(argv[2]) : 128;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "%s: size %d is not in 16..1024\n", argv[0], size);
        return 2;
    }
    art::Canvas canvas(size, size);
    const double c = size / 2.0;
    art::glossyDisc(canvas.cr(), c, c, size * 0.46, art::pal::rani, [&](cairo_t* cr) {
        art::marigold(cr, c, c, size * 0.27, art::pal::marigold);
        art::twinkle(cr, c + size * 0.25, c - size * 0.22, size * 0.07, art::pal::ivory);
    });
    if (!art::writePng(argv[1], canvas.pixels())) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
