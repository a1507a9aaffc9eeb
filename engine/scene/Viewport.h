// The mapping between the window and the design area.
#pragma once
#include "engine/base/Geometry.h"

namespace eng {

// Window pixels <-> design units. The design area is stretched over the
// picture, a rectangle of the window: at launch the whole window (exact
// fit; the game's phone adaptation gives back the design's proportions for
// that shape). A later resize keeps the launch shape: the picture is the
// largest rectangle of that shape that fits, centred, with bars beside or
// above and below it, so nothing is stretched unevenly. Drawing and
// touches go through the same picture.
class Viewport {
public:
    // The window at launch (or a new surface): the picture fills it and its
    // shape is the one kept from now on.
    void setWindowSize(Extent pixels);
    // The window resized: the picture keeps the launch shape.
    void resizeWindow(Extent pixels);
    // The picture keeps `shape` from now on, in this window and every later
    // one (a new surface too): the largest rectangle of that shape that
    // fits, centred, with bars beside or above and below it.
    void keepShape(Extent shape);
    void setDesignSize(Extent design) { design_ = design; }
    Extent windowSize() const { return window_; }
    Extent designSize() const { return design_; }
    // In window pixels, origin top-left, y down; whole pixels.
    Rect picture() const { return picture_; }
    float scaleX() const { return design_.w > 0 ? picture_.size.w / design_.w : 1.f; }
    float scaleY() const { return design_.h > 0 ? picture_.size.h / design_.h : 1.f; }
    // View: pixels, origin top-left, y down. Design: origin bottom-left, y up.
    Point viewToDesign(Point view) const;
    Point designToView(Point design) const;

private:
    Extent window_{768, 1024};
    Extent design_{768, 1024};
    Extent shape_{768, 1024};
    Extent keptShape_{0, 0};  // keepShape's, or none: the window's at launch
    Rect picture_{0, 0, 768, 1024};
};

}  // namespace eng
