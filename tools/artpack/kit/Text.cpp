/*
 * Turns a string into outlined, gradient-filled glyph paths placed by their ink rather than by the
 * pen position. Measuring and drawing both go through selectFont, since a different face or size
 * in either would shift the centring. Each restores the context state afterwards, so the caller's
 * font survives.
 */
#include "tools/artpack/kit/Text.h"

#include "tools/artpack/kit/Paint.h"

namespace art {
namespace {

void selectFont(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

}  // namespace

TextBox measureText(cairo_t* cr, const std::string& text, double size) {
    cairo_save(cr);
    selectFont(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_restore(cr);
    // Cairo's y_bearing is negative for ink above the baseline: a bearing of -30 with height 38
    // gives ascent 30 and descent 8.
    return TextBox{e.width, -e.y_bearing, e.height + e.y_bearing, e.x_bearing};
}

double fitTextSize(cairo_t* cr, const std::string& text, double maxSize, double maxWidth, double outlineWidth) {
    double size = maxSize;
    while (size > 6 && measureText(cr, text, size).width + outlineWidth > maxWidth) size -= 1;
    return size;
}

void drawText(cairo_t* cr, const std::string& text, double cx, double baselineY, const TextStyle& s) {
    const TextBox box = measureText(cr, text, s.size);
    const double x = cx - box.width / 2 - box.inkLeft;
    cairo_save(cr);
    selectFont(cr, s.size);
    // The current path is not part of cairo_save, so leftovers from the caller would be painted
    // too.
    cairo_new_path(cr);
    if (s.shadow > 0) {
        cairo_move_to(cr, x + s.shadow, baselineY + s.shadow);
        cairo_text_path(cr, text.c_str());
        setColor(cr, withAlpha(shade(s.outline, -0.5), 0.45));
        cairo_set_line_width(cr, s.outlineWidth);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, baselineY);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (s.outlineWidth > 0) {
        setColor(cr, s.outline);
        cairo_set_line_width(cr, s.outlineWidth);
        // The fill below covers the inner half of this stroke, so a width of 6 shows about 3
        // outside the glyphs.
        cairo_stroke_preserve(cr);
    }
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, baselineY - box.ascent, 0, baselineY + box.descent);
    cairo_pattern_add_color_stop_rgba(pat, 0, s.top.r, s.top.g, s.top.b, s.top.a);
    cairo_pattern_add_color_stop_rgba(pat, 1, s.bottom.r, s.bottom.g, s.bottom.b, s.bottom.a);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
    cairo_restore(cr);
}

void drawTextCentred(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& s) {
    const TextBox box = measureText(cr, text, s.size);
    // With ascent 30 and descent 8 the baseline lands at cy + 11, leaving 19 of ink on either side
    // of cy.
    drawText(cr, text, cx, cy + (box.ascent - box.descent) / 2, s);
}

}  // namespace art
