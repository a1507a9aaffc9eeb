/*
 * Pure curve maths for tweens: two elastic eases that swing outside 0..1 on the way but meet both
 * ends exactly, and a point on a cardinal spline.
 */
#include <cmath>

#include "engine/tween/Tween.h"

namespace eng {
namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
}

namespace ease {

float elasticIn(float t, float period) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    // The quarter-period shift makes the sine term exactly 1 at t = 1, so the curve joins its end
    // without a step.
    const float s = period / 4.f;
    const float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * std::sin((u - s) * kTwoPi / period);
}

float elasticOut(float t, float period) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    const float s = period / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * kTwoPi / period) + 1.f;
}

}  // namespace ease

Point cardinalSplineAt(Point p0, Point p1, Point p2, Point p3, float tension, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // t = 0 gives p1 and t = 1 gives p2; at tension 1, s is 0 and the path between them is
    // straight.
    const float s = (1.f - tension) / 2.f;
    const float b1 = s * (-t3 + 2.f * t2 - t);
    const float b2 = s * (-t3 + t2) + (2.f * t3 - 3.f * t2 + 1.f);
    const float b3 = s * (t3 - 2.f * t2 + t) + (-2.f * t3 + 3.f * t2);
    const float b4 = s * (t3 - t2);
    return Point(p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4);
}

}  // namespace eng
