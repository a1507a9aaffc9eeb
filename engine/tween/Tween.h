// The kinds of tween: sequences, groups, repeats, moves, fades, tints,
// eases, closures, each made by one of the tw:: functions below and started
// on a node with SceneNode::runTween (engine/scene/Tween.h says how a tween
// is timed).
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Tween.h"

namespace eng {

namespace tw {

TweenRef chain(std::vector<TweenRef> steps);      // one after another
TweenRef together(std::vector<TweenRef> parts);   // all at once; as long as the longest
TweenRef repeat(TweenRef inner, uint32_t times);  // times up to 4294967295
TweenRef forever(TweenRef inner);

TweenRef scaleTo(double d, float s);
TweenRef scaleTo(double d, float sx, float sy);
TweenRef rotateTo(double d, float degrees);  // the shorter way round
TweenRef rotateBy(double d, float degrees);
TweenRef moveTo(double d, Point to);
// The relative moves add to whatever else moves the node at the same time
// (two moveBy's at once, or a jump in place during a move, both count).
TweenRef moveBy(double d, Point by);
TweenRef jumpTo(double d, Point to, float height, int jumps);
TweenRef jumpBy(double d, Point by, float height, int jumps);
TweenRef fadeIn(double d);   // to opacity 255
TweenRef fadeOut(double d);  // to opacity 0
TweenRef fadeTo(double d, uint8_t opacity);
TweenRef tintTo(double d, Rgb color);
TweenRef delay(double d);
TweenRef call(std::function<void()> fn);
TweenRef removeSelf();  // removes the target from its parent
// Cardinal spline through the points (absolute positions) with a tension
// (0 gives Catmull-Rom, 1 straight joins with zero tangents). Other moves
// running at the same time add to it, as for moveBy.
TweenRef splineTo(double d, std::vector<Point> points, float tension);

// Eases reshape the progress of a tween that changes one property (scale,
// move, jump, rotate, fade, tint); sequences, groups and repeats have no
// progress of their own to reshape.
TweenRef elasticIn(TweenRef inner, float period);
TweenRef elasticOut(TweenRef inner, float period);

template <class... T>
TweenRef chain(TweenRef first, T... rest) {
    return chain(std::vector<TweenRef>{first, rest...});
}
template <class... T>
TweenRef together(TweenRef first, T... rest) {
    return together(std::vector<TweenRef>{first, rest...});
}

}  // namespace tw

// Easing curves and the spline, exposed for tests and particles.
namespace ease {
float elasticIn(float t, float period);
float elasticOut(float t, float period);
}  // namespace ease
Point cardinalSplineAt(Point p0, Point p1, Point p2, Point p3, float tension, float t);

}  // namespace eng
