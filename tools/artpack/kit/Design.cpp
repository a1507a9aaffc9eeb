/*
 * Draws a design-space picture on a small canvas, shifted so that the chosen point, flipped from y
 * up, lands in the centre.
 */
#include "tools/artpack/kit/Design.h"

namespace art {

std::unique_ptr<Canvas> cropOfDesign(int w, int h, double cx, double cyUp, const std::function<void(cairo_t*)>& draw) {
    auto canvas = std::make_unique<Canvas>(w, h);
    cairo_t* cr = canvas->cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2.0 - cx, h / 2.0 - downY(cyUp));
    draw(cr);
    cairo_restore(cr);
    return canvas;
}

}  // namespace art
