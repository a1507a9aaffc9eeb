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

}  // namespace eng
