// Input handlers attached to nodes. Touch handlers take one touch at a time:
// a touch-down goes to the enabled handlers of running nodes in scene-graph
// priority (the node drawn last, i.e. topmost, first) until one claims it;
// only the claiming handler gets that touch's moves, end or cancel. A
// handler goes with its node. Key handlers get every key release while their
// node is running. Nodes register them with the conductor that routes them
// (addTouchHandler, addKeyHandler in conductor/Conductor.h).
#pragma once
#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

struct Touch {
    int id = 0;
    Point view;      // window pixels, origin top-left, y down
    Point location;  // design units (y up): view mapped through the viewport
    Point start;     // location at touch-down
};

class TouchHandler : public RefCounted {
public:
    std::function<bool(const Touch&)> onBegan;  // return true to claim
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

private:
    bool enabled_ = true;
};

enum class KeyCode { Back, Menu, Other };

class KeyHandler : public RefCounted {
public:
    std::function<void(KeyCode)> onPressed;
    std::function<void(KeyCode)> onReleased;
};

}  // namespace eng
