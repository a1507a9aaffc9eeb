/*
 * Names a stage after its lowest-z direct child that has a class name.
 */
#include "engine/scene/Stage.h"

namespace eng {

Stage::Stage() = default;

std::string Stage::className() const {
    for (const auto& child : children()) {
        std::string name = child->className();
        if (!name.empty()) return name;
    }
    return "Stage";
}

}  // namespace eng
