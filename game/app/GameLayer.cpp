/*
 * Connects the engine's touch and key listeners to the layer's virtual handlers, at once or after
 * a delay.
 */
#include "game/app/GameLayer.h"

#include "engine/scene/Conductor.h"

void GameLayer::setTouchRegister() {
    touchListener_ = eng::make<eng::TouchHandler>();
    // The lambdas hold a plain this, so they must not run after the layer is gone.
    touchListener_->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    touchListener_->onMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    touchListener_->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    touchListener_->onCancelled = [this](const eng::Touch& t) { onTouchCancelled(t); };
    eng::addTouchHandler(this, touchListener_);

    keyListener_ = eng::make<eng::KeyHandler>();
    keyListener_->onReleased = [this](eng::KeyCode k) { onKeyReleased(k); };
    eng::addKeyHandler(this, keyListener_);
}

void GameLayer::scheduleTouchRegister(float seconds) {
    // The call is virtual, so a subclass's override runs here.
    scheduleOnce(
        "setTouchRegister", [this] { setTouchRegister(); }, seconds);
}
