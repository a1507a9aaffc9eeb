// A stage is the root of one scene: what the conductor runs, replaces,
// pushes and pops. A layer (the design size, placed by its origin) that is
// the root of its tree.
#pragma once
#include "engine/scene/Pane.h"

namespace eng {

class Stage : public Pane {
public:
    Stage();
    const char* typeName() const override { return "scene"; }
    // The class name of the first child layer that names itself (the game's
    // screen), or "Stage".
    std::string className() const override;

    // Set once the stage has asked to be left. It keeps running under the
    // fade that replaces it, but what it asks for after that is not done.
    void markLeaving() { leaving_ = true; }
    bool leaving() const { return leaving_; }

private:
    bool leaving_ = false;
};

}  // namespace eng
