// An offscreen target without pixels: draws are counted, read-backs are
// transparent images of the target's size.
#pragma once
#include "engine/render/Renderer.h"

namespace eng {

class NullOffscreenTarget : public OffscreenTarget {
public:
    NullOffscreenTarget(int width, int height);
    int width() const override { return w_; }
    int height() const override { return h_; }
    void begin(Rgba clear) override;
    void draw(const Drawing& drawing) override;
    void end() override {}
    FramebufferPixels readPixels() override;
    const CountingDrawList& counts() const { return counts_; }

private:
    int w_, h_;
    CountingDrawList counts_;
};

// A transparent image of the given size.
Image transparentImage(int width, int height);

}  // namespace eng
