/*
 * Draws a layer as one untextured quad over its content size, in the colour and opacity handed to
 * draw.
 */
#include "engine/nodes/ColorPane.h"
#include "engine/render/DrawList.h"

namespace eng {

ColorPane::ColorPane(Rgb color, uint8_t opacity) {
    setColor(color);
    setOpacity(opacity);
}

void ColorPane::draw(DrawList& out, const Affine& world, uint8_t opacity, Rgb color) {
    const Extent s = contentSize();
    out.quad(nullptr, world, Rect(0, 0, s.w, s.h), Rect(0, 0, 1, 1), color.r, color.g, color.b, opacity);
}

}  // namespace eng
