/*
 * Runs a frame's draw callback against a counting list instead of a GPU, then keeps the counts and
 * the window size for later queries.
 */
#include "engine/render/null/NullRenderer.h"

#include "engine/render/null/NullOffscreenTarget.h"

namespace eng {

void NullRenderer::renderFrame(const Drawing& frame, Extent windowPixels, Rgba clear) {
    (void)clear;
    counts_.reset();
    counts_.setView(Rect(0, 0, frame.designSize.w, frame.designSize.h));
    if (frame.draw) frame.draw(counts_);
    last_.drawCalls = counts_.drawCalls;
    last_.vertices = counts_.vertices;
    // readFrame() sizes its image from this, so it follows the latest frame.
    frame_ = windowPixels;
}

Image NullRenderer::readFrame() { return transparentImage(static_cast<int>(frame_.w), static_cast<int>(frame_.h)); }

std::unique_ptr<OffscreenTarget> NullRenderer::createTarget(int width, int height) {
    return std::make_unique<NullOffscreenTarget>(width, height);
}

std::unique_ptr<Renderer> makeNullRenderer() { return std::make_unique<NullRenderer>(); }

}  // namespace eng
