/*
 * Fits the picture into the window and converts points through it. The scales derive from the
 * picture, so conversions follow each resize.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/Viewport.h"

namespace eng {

void Viewport::setWindowSize(Extent pixels) {
    window_ = pixels;
    if (keptShape_.w > 0 && keptShape_.h > 0) {
        shape_ = keptShape_;
        resizeWindow(pixels);
        return;
    }
    shape_ = pixels;
    picture_ = Rect(0, 0, pixels.w, pixels.h);
}

void Viewport::keepShape(Extent shape) {
    keptShape_ = shape;
    // Refits at once; a shape with a zero side goes back to filling the window.
    setWindowSize(window_);
}

void Viewport::resizeWindow(Extent pixels) {
    window_ = pixels;
    if (shape_.w <= 0 || shape_.h <= 0) {
        setWindowSize(pixels);
        return;
    }
    // The tighter axis decides: shape 768x1024 in a 1000x1024 window gives fit 1, a 768-wide
    // picture and 116-pixel side bars.
    const float fit = std::min(pixels.w / shape_.w, pixels.h / shape_.h);
    // Whole pixels, so that the picture's edges are sharp and the bars even.
    const float w = std::max(1.f, std::round(shape_.w * fit)), h = std::max(1.f, std::round(shape_.h * fit));
    picture_ = Rect(std::floor((pixels.w - w) / 2), std::floor((pixels.h - h) / 2), w, h);
}

Point Viewport::viewToDesign(Point view) const {
    const Rect& p = picture_;
    // The y axis flips: the picture's bottom edge is design y 0.
    return Point((view.x - p.origin.x) / scaleX(), (p.origin.y + p.size.h - view.y) / scaleY());
}

Point Viewport::designToView(Point design) const {
    const Rect& p = picture_;
    return Point(p.origin.x + design.x * scaleX(), p.origin.y + p.size.h - design.y * scaleY());
}

}  // namespace eng
