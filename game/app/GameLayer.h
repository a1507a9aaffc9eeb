// A screen layer that takes touches and keys: the listeners that
// setTouchRegister creates call the four touch handlers and the key-release
// handler below. Every handler first stores the touch point in layer space.
#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Input.h"
#include "engine/scene/Pane.h"

class GameLayer : public eng::Pane {
public:
    // Creates and registers the single-touch listener and the keyboard
    // listener with this layer's scene-graph priority.
    virtual void setTouchRegister();
    // Registers setTouchRegister to run once after `seconds`.
    void scheduleTouchRegister(float seconds);

    virtual bool onTouchBegan(const eng::Touch& touch) = 0;
    virtual void onTouchMoved(const eng::Touch& touch) { touchPoint_ = toNodeSpace(touch.location); }
    virtual void onTouchEnded(const eng::Touch& touch) { touchPoint_ = toNodeSpace(touch.location); }
    virtual void onTouchCancelled(const eng::Touch& touch) { onTouchEnded(touch); }
    virtual void onKeyReleased(eng::KeyCode key) { (void)key; }

    eng::Point touchPoint() const { return touchPoint_; }
    eng::TouchHandler* touchListener() const { return touchListener_.get(); }

protected:
    eng::Point touchPoint_;
    eng::Ref<eng::TouchHandler> touchListener_;
    eng::Ref<eng::KeyHandler> keyListener_;
};
