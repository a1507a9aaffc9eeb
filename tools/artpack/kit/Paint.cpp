/*
 * Paints cairo paths with gradients, ink outlines, highlights and shadows. Most fills work on the
 * path the caller has already built: they measure its box or take a centre, lay a gradient over
 * it, and consume the path. gloss, glow and softShadow build their own path instead and discard
 * the current one. softShadow draws its shape into a separate alpha mask, blurs that and paints
 * the colour through it. Helpers that do not save and restore the context leave their source and
 * line width set on it.
 */
#include "tools/artpack/kit/Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/artpack/kit/Canvas.h"

namespace art {
namespace {

void pathBox(cairo_t* cr, double& x0, double& y0, double& x1, double& y1) {
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
}

// Takes over the caller's reference to pat and drops it at the end; cairo keeps its own while pat
// is the source. The stroke is centred on the edge, so an outline of 3.5 reaches 1.75 outwards and
// covers 1.75 of the fill.
void fillThenInk(cairo_t* cr, cairo_pattern_t* pat, Rgba base, double outline) {
    cairo_set_source(cr, pat);
    if (outline > 0) {
        cairo_fill_preserve(cr);
        setColor(cr, inkOf(base));
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_pattern_destroy(pat);
}

void addStop(cairo_pattern_t* pat, double at, Rgba c) {
    cairo_pattern_add_color_stop_rgba(pat, at, c.r, c.g, c.b, c.a);
}

// One pass of a horizontal then vertical box blur over an A8 buffer.
void boxBlur(std::vector<uint8_t>& a, int w, int h, int stride, int r) {
    std::vector<uint8_t> tmp(a.size());
    const int win = 2 * r + 1;
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = &a[static_cast<size_t>(y) * stride];
        uint8_t* dst = &tmp[static_cast<size_t>(y) * stride];
        int sum = 0;
        for (int i = -r; i <= r; ++i) sum += src[std::clamp(i, 0, w - 1)];
        for (int x = 0; x < w; ++x) {
            dst[x] = static_cast<uint8_t>(sum / win);
            // Slides the window instead of summing it again, so the cost does not grow with r.
            // With r = 1 and x = 4 the sum covers 3..5; adding 6 and dropping 3 makes it ready for
            // x = 5. Clamped indices repeat the edge pixel, which keeps the divisor constant.
            sum += src[std::min(x + r + 1, w - 1)] - src[std::max(x - r, 0)];
        }
    }
    for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int i = -r; i <= r; ++i) sum += tmp[static_cast<size_t>(std::clamp(i, 0, h - 1)) * stride + x];
        for (int y = 0; y < h; ++y) {
            a[static_cast<size_t>(y) * stride + x] = static_cast<uint8_t>(sum / win);
            sum += tmp[static_cast<size_t>(std::min(y + r + 1, h - 1)) * stride + x] -
                   tmp[static_cast<size_t>(std::max(y - r, 0)) * stride + x];
        }
    }
}

}  // namespace

void litFill(cairo_t* cr, Rgba base, double outline, double contrast) {
    double x0, y0, x1, y1;
    pathBox(cr, x0, y0, x1, y1);
    // The axis leans: for a 100 x 100 box it runs from (0, 0) to (45, 100). The bottom right
    // corner lies past its end and keeps the last stop's colour.
    cairo_pattern_t* pat = cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.45, y1);
    addStop(pat, 0.0, shade(base, 0.30 * contrast));
    addStop(pat, 0.55, base);
    addStop(pat, 1.0, shade(base, -0.18 * contrast));
    fillThenInk(cr, pat, base, outline);
}

void litFillMerged(cairo_t* cr, Rgba base, double outline) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, inkOf(base));
    // Every piece is stroked at double width first, then the fill covers the inner half and any
    // lines inside the union, leaving `outline` showing outside. This needs an opaque base, and
    // pieces wound the same way so that overlaps do not cancel.
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke_preserve(cr);
    litFill(cr, base, 0);
}

void litBall(cairo_t* cr, Rgba base, double outline, double contrast) {
    double x0, y0, x1, y1;
    pathBox(cr, x0, y0, x1, y1);
    const double w = x1 - x0, h = y1 - y0;
    const double r = std::max(w, h);
    // The light starts up and left of the centre. For a disc 100 across the outer circle has
    // radius 62, beyond the rim at 50, so the rim stays short of the darkest stop.
    cairo_pattern_t* pat =
        cairo_pattern_create_radial(x0 + w * 0.35, y0 + h * 0.3, r * 0.05, x0 + w * 0.5, y0 + h * 0.5, r * 0.62);
    addStop(pat, 0.0, shade(base, 0.38 * contrast));
    addStop(pat, 0.6, base);
    addStop(pat, 1.0, shade(base, -0.22 * contrast));
    fillThenInk(cr, pat, base, outline);
}

void flatFill(cairo_t* cr, Rgba base, double outline) {
    fillThenInk(cr, cairo_pattern_create_rgba(base.r, base.g, base.b, base.a), base, outline);
}

void verticalFill(cairo_t* cr, Rgba top, Rgba bottom) {
    double x0, y0, x1, y1;
    pathBox(cr, x0, y0, x1, y1);
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(pat, 0, top);
    addStop(pat, 1, bottom);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
}

void strokeWith(cairo_t* cr, Rgba c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Circle and gradient are both in unit space, so one gradient fits any ellipse. A zero rx or
    // ry would put the context into an error state.
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, -1, 0, 1);
    cairo_pattern_add_color_stop_rgba(pat, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(pat, 1, 1, 1, 1, 0);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgba c) {
    cairo_pattern_t* pat = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(pat, 0, c);
    addStop(pat, 0.4, withAlpha(c, c.a * 0.45));
    addStop(pat, 1, withAlpha(c, 0));
    cairo_set_source(cr, pat);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
}

void radialFill(cairo_t* cr, double cx, double cy, double r, std::initializer_list<GradientStop> stops) {
    cairo_pattern_t* pat = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    for (const GradientStop& s : stops) addStop(pat, s.at, s.color);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
}

void softShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy, double blur,
                Rgba color) {
    // The shape's device-space box, grown by the blur, is all that is blurred.
    cairo_save(cr);
    // `shape` runs twice, here to measure and later on the mask, so it must build the same path
    // both times.
    cairo_new_path(cr);
    cairo_translate(cr, dx, dy);
    shape(cr);
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    // The box is in pixels, and so must the blur be.
    const double pixelBlur = blur * pixelsPerUnit(cr);
    // The padding leaves room for the blur to spread. A blur of 10 at scale 2 is 20 pixels: pad is
    // 42, while r below is 11 and three passes spread 33.
    const int pad = static_cast<int>(std::ceil(pixelBlur * 2)) + 2;
    const int bx = static_cast<int>(std::floor(x0)) - pad, by = static_cast<int>(std::floor(y0)) - pad;
    const int bw = static_cast<int>(std::ceil(x1)) + pad - bx, bh = static_cast<int>(std::ceil(y1)) + pad - by;
    if (bw <= 0 || bh <= 0) {
        cairo_restore(cr);
        return;
    }
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, bw, bh);
    cairo_t* m = cairo_create(mask);
    cairo_matrix_t mat;
    cairo_get_matrix(cr, &mat);
    cairo_matrix_t shift;
    cairo_matrix_init_translate(&shift, -bx, -by);
    // Applies the drawing transform first and the shift second, so device point (bx, by) lands on
    // the mask's (0, 0).
    cairo_matrix_multiply(&mat, &mat, &shift);
    cairo_set_matrix(m, &mat);
    cairo_new_path(m);
    shape(m);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    cairo_fill(m);
    cairo_destroy(m);
    cairo_surface_flush(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    std::vector<uint8_t> a(data, data + static_cast<size_t>(stride) * bh);
    const int r = std::max(1, static_cast<int>(pixelBlur / 1.7));
    for (int pass = 0; pass < 3; ++pass) boxBlur(a, bw, bh, stride, r);
    std::copy(a.begin(), a.end(), data);
    cairo_surface_mark_dirty(mask);
    // Restoring the context does not restore its path, so the measured one is cleared here rather
    // than left for the caller.
    cairo_new_path(cr);
    // The mask is already in device pixels; under the old matrix it would be scaled and offset a
    // second time.
    cairo_identity_matrix(cr);
    setColor(cr, color);
    cairo_mask_surface(cr, mask, bx, by);
    cairo_surface_destroy(mask);
    cairo_restore(cr);
}

}  // namespace art
