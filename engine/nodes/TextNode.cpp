/*
 * Shows text as a texture made by the conductor's text back-end. Changes to the text or alignment
 * go through rebuild, which renews the texture and content size; shadow settings are only read by
 * draw.
 */
#include "engine/nodes/TextNode.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Conductor.h"
#include "engine/text/TextRasterizer.h"

namespace eng {

TextNode::TextNode(const std::string& text, const std::string& fontFamily, float size)
    : text_(text), font_(fontFamily), fontSize_(size) {
    rebuild();
}

TextNode::~TextNode() = default;

void TextNode::setText(const std::string& text) {
    // Unchanged text returns here, so setting the same string repeatedly renders nothing.
    if (text == text_) return;
    text_ = text;
    rebuild();
}

void TextNode::setAlignment(HAlign h, VAlign v) {
    if (h == h_ && v == v_) return;
    h_ = h;
    v_ = v;
    rebuild();
}

void TextNode::enableShadow(Rgb color, uint8_t opacity, Point offset) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOpacity_ = opacity;
    shadowOffset_ = offset;
}

void TextNode::disableShadow() { shadow_ = false; }

void TextNode::rebuild() {
    Conductor& c = conductor();
    texture_ = c.text().render(c.textures(), text_, font_, fontSize_, static_cast<int>(h_));
    setContentSize(texture_ ? Extent(static_cast<float>(texture_->width()), static_cast<float>(texture_->height()))
                            : Extent());
}

void TextNode::draw(DrawList& out, const Affine& world, uint8_t opacity, Rgb color) {
    if (!texture_) return;
    const Extent s = contentSize();
    const Rect local(0, 0, s.w, s.h), uv(0, 0, 1, 1);
    // The shadow goes out first so that the text lands on top. Adding 127 rounds to nearest:
    // shadow opacity 200 under label opacity 128 gives 25727 / 255, so 100.
    if (shadow_) {
        // The shadow's own opacity under the label's.
        const auto a = static_cast<uint8_t>((static_cast<unsigned>(shadowOpacity_) * opacity + 127) / 255);
        // The offset is applied before the world transform, which keeps it in the label's own
        // space.
        out.quad(texture_.get(), world * Affine::translation(shadowOffset_.x, shadowOffset_.y), local, uv,
                 shadowColor_.r, shadowColor_.g, shadowColor_.b, a);
    }
    out.quad(texture_.get(), world, local, uv, color.r, color.g, color.b, opacity);
}

}  // namespace eng
