/*
 * Mixes and shades colours by straight interpolation of their channels and passes them to cairo.
 */
#include "tools/artpack/kit/Color.h"

#include <algorithm>

#include <cairo.h>

namespace art {

Rgba mix(Rgba a, Rgba b, double t) {
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba shade(Rgba c, double k) {
    // The target takes the alpha of c, so only the colour moves; k = -0.5 halves each channel.
    const Rgba target = k < 0 ? Rgba{0, 0, 0, c.a} : Rgba{1, 1, 1, c.a};
    return mix(c, target, std::min(1.0, k < 0 ? -k : k));
}

Rgba withAlpha(Rgba c, double a) {
    c.a = a;
    return c;
}

Rgba inkOf(Rgba c) {
    // darker, and pulled a little towards henna so outlines stay warm
    return mix(shade(c, -0.5), Rgba{0.30, 0.10, 0.06, c.a}, 0.25);
}

void setColor(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace art
