/*
 * Sizes a layer from the conductor's design size once, when it is built.
 */
#include "engine/scene/Pane.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Conductor.h"

namespace eng {

Pane::Pane() {
    setContentSize(conductor().designSize());
    setAnchor(Point(0.5f, 0.5f));
    setPositionIsOrigin(true);
}

}  // namespace eng
