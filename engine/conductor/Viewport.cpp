/*
 * Maps points between the view, whose y runs down, and the design space, whose y runs up.
 */
#include "engine/conductor/Conductor.h"

namespace eng {

Point Viewport::viewToDesign(Point view) const {
    return Point(view.x / scaleX(), (window_.h - view.y) / scaleY());
}

Point Viewport::designToView(Point design) const {
    return Point(design.x * scaleX(), window_.h - design.y * scaleY());
}

}  // namespace eng
