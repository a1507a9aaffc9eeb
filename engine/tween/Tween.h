// Tweens: timed changes of a node (what other engines call actions). A tween
// is started on a node with SceneNode::runTween and is owned by the
// conductor until it finishes or is stopped.
//
// Timing: a tween started during the frame at time t first advances in the
// next frame; one of duration d finishes on the first frame whose time is at
// or after t + d, and then sets its exact end state (a scale to 0.9 ends at
// 0.9f). Time left over when a part of a sequence or repeat finishes carries
// into the next part, so loops keep their period.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

class SceneNode;

class Tween : public RefCounted {
public:
    ~Tween() override = default;
    double duration() const { return duration_; }
    bool finished() const { return finished_; }
    SceneNode* target() const { return target_; }

    // Starts (or restarts) the tween on a target: reads the start state.
    virtual void begin(SceneNode* target);
    // Advances by dt seconds. Returns true when the tween has finished; dt is
    // then set to the time it did not use.
    virtual bool advance(double& dt);
    // A fresh, unstarted copy.
    virtual Ref<Tween> clone() const = 0;
    // Ends the tween where it stands; a sequence stopped from one of its own
    // steps runs none of the steps after it.
    virtual void stop() { finished_ = true; }

protected:
    explicit Tween(double duration) : duration_(duration) {}
    // Sets the state at progress p (0..1). Interval tweens override this.
    virtual void apply(float p) { (void)p; }
    // Lets a wrapping tween (an ease) drive another's progress.
    static void applyTo(Tween* t, float p) { t->apply(p); }

    double duration_;
    double elapsed_ = 0;
    bool finished_ = false;
    SceneNode* target_ = nullptr;
};

using TweenRef = Ref<Tween>;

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
