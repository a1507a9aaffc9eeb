/*
 * Sets up a scene root of the design size and names it after its first child with a non-empty
 * class name.
 */
#include "engine/nodes/Stage.h"

#include "engine/director/Conductor.h"

namespace eng {

Stage::Stage() {
    setContentSize(conductor().designSize());
    setAnchor(Point(0.5f, 0.5f));
    setPositionIsOrigin(true);
}

std::string Stage::className() const {
    for (const auto& child : children()) {
        std::string name = child->className();
        if (!name.empty()) return name;
    }
    return "Stage";
}

}  // namespace eng
