// An offscreen target: a framebuffer object of a fixed pixel size that
// drawings go into, design units stretched over its pixels. It borrows
// the renderer's batcher and textures, so it must not outlive the renderer.
// A target whose framebuffer could not be made draws nothing and reads back
// a transparent image of its size.
#pragma once
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/gles2/ColorFramebuffer.h"

namespace eng {

class GlesRenderer;

class GlOffscreenTarget : public OffscreenTarget {
public:
    explicit GlOffscreenTarget(GlesRenderer& renderer);
    ~GlOffscreenTarget() override;
    GlOffscreenTarget(const GlOffscreenTarget&) = delete;
    GlOffscreenTarget& operator=(const GlOffscreenTarget&) = delete;
    bool create(int width, int height, std::string* error);
    // After a context loss: made again at its size, transparent.
    void remake();

    int width() const override { return width_; }
    int height() const override { return height_; }
    void begin(Rgba clear = Rgba(0, 0, 0, 0)) override;
    void draw(const Drawing& drawing) override;
    void end() override;
    FramebufferPixels readPixels() override;
    bool drawingLost() const override { return lost_; }

    // The colour texture (0 if the target could not be made).
    uint32_t texture() const { return framebuffer_.texture(); }

private:
    GlesRenderer& renderer_;
    ColorFramebuffer framebuffer_;
    std::unique_ptr<FramebufferScope> outside_;  // what begin() found bound
    int width_ = 0, height_ = 0;
    bool lost_ = false;  // remade after a context loss, not drawn into since
};

}  // namespace eng
