#include "tools/artpack/kit/Text.h"

#include "tools/artpack/kit/Canvas.h"
#include "tools/artpack/kit/Paint.h"

namespace art {
namespace {

void selectFont(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

// Hinting rounds each glyph's advance to a whole pixel, so a canvas of more
// pixels per unit would space a word otherwise than the 1x set does. Text is
// laid out as on a 1x canvas under the same transform: every set puts each
// glyph at the same design point, only its outline is drawn finer.
class OneXLayout {
public:
    OneXLayout(cairo_t* cr, double size) : probe_(1, 1, 1) {
        const int scale = pixelsPerUnit(cr);
        cairo_matrix_t m, unscale;
        cairo_get_matrix(cr, &m);
        cairo_matrix_init_scale(&unscale, 1.0 / scale, 1.0 / scale);
        cairo_matrix_multiply(&m, &m, &unscale);
        cairo_set_matrix(probe_.cr(), &m);
        selectFont(probe_.cr(), size);
    }
    cairo_t* cr() const { return probe_.cr(); }

private:
    Canvas probe_;
};

// The outline of `text` with its origin at (x, y), spaced as the 1x set spaces it.
void addTextPath(cairo_t* cr, const std::string& text, double size, double x, double y) {
    if (pixelsPerUnit(cr) == 1) {
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text.c_str());
        return;
    }
    const OneXLayout layout(cr, size);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(layout.cr()), x, y, text.c_str(), -1, &glyphs, &count,
                                         nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
        return;
    cairo_glyph_path(cr, glyphs, count);
    cairo_glyph_free(glyphs);
}

}  // namespace

TextBox measureText(cairo_t* cr, const std::string& text, double size) {
    cairo_text_extents_t e;
    if (pixelsPerUnit(cr) == 1) {
        cairo_save(cr);
        selectFont(cr, size);
        cairo_text_extents(cr, text.c_str(), &e);
        cairo_restore(cr);
    } else {
        cairo_text_extents(OneXLayout(cr, size).cr(), text.c_str(), &e);
    }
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
    cairo_new_path(cr);
    if (s.shadow > 0) {
        addTextPath(cr, text, s.size, x + s.shadow, baselineY + s.shadow);
        setColor(cr, withAlpha(shade(s.outline, -0.5), 0.45));
        cairo_set_line_width(cr, s.outlineWidth);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    addTextPath(cr, text, s.size, x, baselineY);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (s.outlineWidth > 0) {
        setColor(cr, s.outline);
        cairo_set_line_width(cr, s.outlineWidth);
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
