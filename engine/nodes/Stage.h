// A stage is the root of one scene: what the conductor runs, replaces,
// pushes and pops. It has the design size and sits at the origin.
#pragma once
#include "engine/nodes/Pane.h"

namespace eng {

class Stage : public SceneNode {
public:
    Stage();
    const char* typeName() const override { return "scene"; }
    // The class name of the first child layer that names itself (the game's
    // screen), or "Stage".
    std::string className() const override;
};

}  // namespace eng
