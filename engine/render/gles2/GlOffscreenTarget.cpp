/*
 * Draws into an offscreen framebuffer between begin() and end(). outside_ doubles as the "drawing
 * now" flag: begin() fills it with the framebuffer and viewport found, draw() does nothing without
 * it, and end() resets it, which restores both. The target announces itself to the renderer for
 * its whole life.
 */
#include "engine/render/gles2/GlOffscreenTarget.h"

#include "engine/base/Log.h"
#include "engine/render/gles2/GlesRenderer.h"

namespace eng {

GlOffscreenTarget::GlOffscreenTarget(GlesRenderer& renderer) : renderer_(renderer) { renderer_.adopt(this); }

GlOffscreenTarget::~GlOffscreenTarget() { renderer_.release(this); }

void GlOffscreenTarget::remake() {
    outside_.reset();
    lost_ = true;
    std::string error;
    // A target that never got a framebuffer has nothing to make again.
    if (framebuffer_.framebuffer() && !framebuffer_.remake(&error))
        logWarn("offscreen target %d x %d after a context loss: %s", width_, height_, error.c_str());
}

bool GlOffscreenTarget::create(int width, int height, std::string* error) {
    // Kept even if the framebuffer fails, as readPixels() sizes its blank image by these; negative
    // sides become 0.
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    return framebuffer_.create(width, height, error);
}

void GlOffscreenTarget::begin(Rgba clear) {
    if (!framebuffer_.framebuffer()) return;
    lost_ = false;
    // A second begin() without end() keeps the first saved state, not this target's own.
    if (!outside_) outside_ = std::make_unique<FramebufferScope>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.framebuffer());
    glViewport(0, 0, width_, height_);
    clearPremultiplied(clear);
}

void GlOffscreenTarget::draw(const Drawing& drawing) {
    if (!outside_) return;  // not between begin() and end()
    renderer_.drawMapped(drawing);
}

void GlOffscreenTarget::end() { outside_.reset(); }

FramebufferPixels GlOffscreenTarget::readPixels() {
    if (!framebuffer_.framebuffer()) {
        FramebufferPixels blank;
        blank.width = width_;
        blank.height = height_;
        blank.rgba.assign(static_cast<size_t>(width_) * height_ * 4, 0);
        return blank;
    }
    return readFramebufferPixels(framebuffer_.framebuffer(), width_, height_);
}

}  // namespace eng
