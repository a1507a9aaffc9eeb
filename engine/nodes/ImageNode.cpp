/*
 * Draws one texture as a quad over the node's content size. Each way of choosing a picture ends in
 * setTexture, which changes texture, name and size together, so draw can derive its scales from
 * the size and the texture.
 */
#include "engine/nodes/ImageNode.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/DrawnScales.h"
#include "engine/render/Texture.h"
#include "engine/scene/Conductor.h"

namespace eng {

ImageNode::ImageNode() = default;

ImageNode::ImageNode(const std::string& file) { setImage(file); }

ImageNode::~ImageNode() = default;

void ImageNode::setImage(const std::string& file) {
    if (file.empty()) {
        setTexture(nullptr, file);
        return;
    }
    setTexture(conductor().textures().get(file), file);
}

void ImageNode::setImageBeside(const std::string& file, const ImageNode& other) {
    const Texture* page = other.texture() ? other.texture()->page() : nullptr;
    // With no name, or no page to share, this falls back to setImage, so an empty name still
    // clears the sprite.
    if (file.empty() || !page) {
        setImage(file);
        return;
    }
    setTexture(conductor().textures().getOnPage(file, page->name()), file);
}

void ImageNode::setTexture(Ref<Texture> texture, const std::string& name) {
    texture_ = std::move(texture);
    file_ = name;
    setContentSize(texture_ ? Extent(static_cast<float>(texture_->width()), static_cast<float>(texture_->height()))
                            : Extent());
}

void ImageNode::draw(DrawList& out, const Affine& world, uint8_t opacity, Rgb color) {
    if (!texture_) return;
    const Extent s = contentSize();
    // An opaque picture drawn at full opacity covers what is under it.
    const BlendFunc blend = texture_->opaque() && opacity == 255 ? BlendFunc::replacing() : BlendFunc();
    Rect local(0, 0, s.w, s.h);
    if (!texture_->storedWhole()) {
        // Only the stored part of the image is drawn; the rest is clear.
        const Rect part = texture_->stored();
        // The stored part is in image pixels and is scaled to the content size: an image 100 wide
        // on a node 50 wide has kx 0.5, so a part starting at x 20 is drawn from x 10.
        const float kx = s.w / static_cast<float>(texture_->width()), ky = s.h / static_cast<float>(texture_->height());
        local = Rect(part.minX() * kx, part.minY() * ky, part.size.w * kx, part.size.h * ky);
    }
    if (DrawnScales* record = DrawnScales::recording()) {
        // The length of the transformed axis gives the scale whatever the rotation; a node scaled
        // by 2 at its image's own size yields 2.
        const float sx = std::hypot(world.a, world.b) * s.w / static_cast<float>(texture_->width());
        const float sy = std::hypot(world.c, world.d) * s.h / static_cast<float>(texture_->height());
        record->note(file_.empty() ? texture_->name() : file_, texture_->page() ? texture_->page()->name() : "",
                     std::fmax(sx, sy));
    }
    out.quad(texture_.get(), world, local, texture_->uv(), color.r, color.g, color.b, opacity, blend);
}

}  // namespace eng
