/*
 * Stands in for an offscreen target where there is no GPU: draw callbacks run against a counting
 * list, and reads give zeroed pixels.
 */
#include "engine/render/null/NullOffscreenTarget.h"

#include <utility>

namespace eng {

Image transparentImage(int width, int height) {
    Image img;
    // A size without area gives an empty image.
    if (width <= 0 || height <= 0) return img;
    img.width = width;
    img.height = height;
    // Widened before multiplying: 30000 x 30000 x 4 is 3.6 billion, too much for an int.
    img.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    return img;
}

NullOffscreenTarget::NullOffscreenTarget(int width, int height)
    : w_(width > 0 ? width : 0), h_(height > 0 ? height : 0) {}

void NullOffscreenTarget::begin(Rgba clear) {
    (void)clear;
    // Counts start over with each begin(), then add up over the draws that follow.
    counts_.reset();
}

void NullOffscreenTarget::draw(const Drawing& drawing) {
    counts_.setView(Rect(0, 0, drawing.designSize.w, drawing.designSize.h));
    if (drawing.draw) drawing.draw(counts_);
}

FramebufferPixels NullOffscreenTarget::readPixels() {
    Image blank = transparentImage(w_, h_);
    FramebufferPixels out;
    out.width = blank.width;
    out.height = blank.height;
    out.rgba = std::move(blank.rgba);
    return out;
}

}  // namespace eng
