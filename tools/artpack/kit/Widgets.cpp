/*
 * Builds buttons, icons and plates by painting shapes from back to front: shadow, border, face,
 * then highlight. Sizes derive mostly from the radius or height passed in, while outlines and
 * insets are fixed amounts. An icon callback given to glossyDisc can build a path and hand it to
 * iconFill, which needs that path to be current.
 */
#include "tools/artpack/kit/Widgets.h"

#include <cmath>

#include "tools/artpack/kit/Paint.h"
#include "tools/artpack/kit/Shapes.h"

namespace art {

void glossyDisc(cairo_t* cr, double cx, double cy, double r, Rgba face, const std::function<void(cairo_t*)>& icon,
                Rgba rim) {
    softShadow(
        cr, [&](cairo_t* c) { circle(c, cx, cy, r - 1); }, 0, r * 0.06, r * 0.07, hex(0x2A0E05, 0.45));
    circle(cr, cx, cy, r - 2);
    litBall(cr, rim, kOutline);
    // For r = 50 the rim is drawn at 48 and the face at 40, leaving a ring 8 wide.
    const double inner = r * 0.80;
    circle(cr, cx, cy, inner);
    litBall(cr, face, 2.5, 1.1);
    // a thin dark line inside the rim gives the face depth
    cairo_new_path(cr);
    // With y growing downwards, these angles sweep over the top of the face.
    cairo_arc(cr, cx, cy, inner - 1.5, M_PI * 1.05, M_PI * 1.95);
    strokeWith(cr, withAlpha(shade(face, -0.5), 0.35), 2.5);
    if (icon) icon(cr);
    gloss(cr, cx - inner * 0.08, cy - inner * 0.5, inner * 0.72, inner * 0.42, 0.5);
}

void iconFill(cairo_t* cr, Rgba fill, Rgba ink) {
    // The shape is painted twice and cairo_fill clears the path, so a copy is kept for the second
    // pass.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 1.2, 2.2);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    setColor(cr, withAlpha(hex(0x2A0E05), 0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // Restoring drops the shadow's offset before the path is appended again, so the icon itself
    // lands unshifted.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(pat, 0, 1, 1, 1, fill.a);
    cairo_pattern_add_color_stop_rgba(pat, 1, fill.r, fill.g, fill.b, fill.a);
    setColor(cr, ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
}

void plate(cairo_t* cr, double x, double y, double w, double h, Rgba face, Rgba border) {
    const double r = h * 0.42;
    softShadow(
        cr, [&](cairo_t* c) { roundRect(c, x, y, w, h, r); }, 0, 3, 4, hex(0x2A0E05, 0.4));
    roundRect(cr, x, y, w, h, r);
    litFill(cr, border, kOutline);
    // The inset of 5 on each side leaves the border visible; w and h must exceed 10 for the face
    // to have any area.
    roundRect(cr, x + 5, y + 5, w - 10, h - 10, r - 4);
    litFill(cr, face, 2, 1.2);
    gloss(cr, x + w / 2, y + h * 0.3, w * 0.42, h * 0.22, 0.35);
}

}  // namespace art
