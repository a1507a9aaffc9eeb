// Shared pieces of the tween implementations (not for game code).
#pragma once
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

// A step that reaches its end within this much of its duration counts as
// done: sums of 1/60 s frames fall short of whole seconds by rounding.
constexpr double kTimeSlack = 1e-9;

std::vector<TweenRef> cloneAll(const std::vector<TweenRef>& tweens);

}  // namespace eng
