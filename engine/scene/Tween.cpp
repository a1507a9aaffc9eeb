/*
 * Runs a tween's clock: begin() resets it, advance() turns elapsed time into progress for apply().
 */
#include "engine/scene/Tween.h"

#include <algorithm>

#include "engine/base/TimeSlack.h"

namespace eng {

void Tween::begin(SceneNode* target) {
    target_ = target;
    elapsed_ = 0;
    finished_ = false;
}

bool Tween::advance(double& dt) {
    if (finished_) return true;
    elapsed_ += dt;
    if (elapsed_ + kTimeSlack >= duration_) {
        apply(1.f);
        finished_ = true;
        // Ending within the slack could otherwise leave a negative rest; running 0.25 over hands
        // back 0.25.
        dt = std::max(0.0, elapsed_ - duration_);
        return true;
    }
    apply(static_cast<float>(elapsed_ / duration_));
    dt = 0;
    return false;
}

}  // namespace eng
