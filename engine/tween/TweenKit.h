// Shared pieces of the tween implementations (not for game code).
#pragma once
#include <vector>

#include "engine/base/TimeSlack.h"
#include "engine/tween/Tween.h"

namespace eng {

std::vector<TweenRef> cloneAll(const std::vector<TweenRef>& tweens);

}  // namespace eng
