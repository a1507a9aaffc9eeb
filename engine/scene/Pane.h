// A layer: a node the size of the design size whose position moves its
// origin and whose scale and rotation apply about the design centre. The
// game's screens derive from it.
#pragma once
#include "engine/scene/SceneNode.h"

namespace eng {

class Pane : public SceneNode {
public:
    Pane();  // content size = conductor's design size, anchor (0.5, 0.5)
    const char* typeName() const override { return "layer"; }
};

}  // namespace eng
