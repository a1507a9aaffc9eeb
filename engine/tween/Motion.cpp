// Interval tweens that change one property of their target.
#include <cmath>

#include "engine/scene/SceneNode.h"
#include "engine/tween/Tween.h"

namespace eng {
namespace {

// Progress is not clamped, so an eased p of 1.1 overshoots b. Rounding can leave the result just
// off b at p = 1, which is why the tweens below write their stored end value there.
float lerp(float a, float b, float p) { return a + (b - a) * p; }

// A byte moves by a whole step only once the tween has covered that step, so
// a fade from 254 back to 255 (a busy marker) reaches 255 at its end, not
// half way through.
uint8_t lerpByte(uint8_t a, uint8_t b, float p) {
    // The difference is taken as int, so fades downwards work too: 255 to 0 at p = 0.5 gives
    // trunc(-127.5) = -127, hence 128.
    const float v = static_cast<float>(a) + std::trunc(static_cast<float>(b - a) * p);
    // The clamp comes before the cast because an overshooting ease can leave the byte range (0 to
    // 200 at p = 1.3 is 260), and casting such a float to uint8_t is undefined.
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Progress is exactly 1 only at a tween's end; an ease may pass values
// beyond 0..1 on the way (elastic overshoot), which must not be pinned to
// the end state.
//
// Moves along a path relative to where the node started, keeping whatever
// other tweens moved it in between (so moves stack).
class PathMove : public Tween {
public:
    // Both points start equal, so the first apply counts only movement made by others since this
    // call.
    void begin(SceneNode* target) override {
        Tween::begin(target);
        start_ = last_ = target->position();
    }

protected:
    explicit PathMove(double d) : Tween(d) {}
    virtual Point offsetAt(float p) const = 0;
    void apply(float p) override {
        const Point now = target_->position();
        // Whatever differs from the position written last was added by someone else, and the
        // origin takes it over. With a move by (100, 0) from (0, 0), p = 0.5 writes (50, 0); if
        // another tween makes that (50, 10), p = 0.6 shifts the origin to (0, 10) and writes (60,
        // 10).
        start_ = start_ + (now - last_);
        last_ = start_ + offsetAt(p);
        target_->setPosition(last_);
    }
    // start_ is the path's origin including outside movement; last_ is the position this tween
    // wrote last.
    Point start_, last_;
};

class MoveBy : public PathMove {
public:
    MoveBy(double d, Point by) : PathMove(d), by_(by) {}
    TweenRef clone() const override { return TweenRef(new MoveBy(duration_, by_)); }

protected:
    Point offsetAt(float p) const override { return p == 1.f ? by_ : by_ * p; }
    Point by_;
};

// Writes absolute positions between two fixed points, so unlike a PathMove it overwrites what
// other moves did since its last step.
class MoveTo : public Tween {
public:
    MoveTo(double d, Point to) : Tween(d), to_(to) {}
    void begin(SceneNode* target) override {
        Tween::begin(target);
        from_ = target->position();
    }
    TweenRef clone() const override { return TweenRef(new MoveTo(duration_, to_)); }

protected:
    void apply(float p) override {
        target_->setPosition(p == 1.f ? to_ : Point(lerp(from_.x, to_.x, p), lerp(from_.y, to_.y, p)));
    }
    Point to_, from_;
};

class JumpBy : public PathMove {
public:
    JumpBy(double d, Point by, float height, int jumps, bool absolute)
        : PathMove(d), by_(by), goal_(by), height_(height), jumps_(jumps), absolute_(absolute) {}
    void begin(SceneNode* target) override {
        PathMove::begin(target);
        // The delta can only be known here, since it depends on where the node stands when the
        // jump begins.
        if (absolute_) by_ = goal_ - start_;
    }
    // Passes goal_, not by_: begin may have turned by_ into a delta, which an absolute copy would
    // take for a destination.
    TweenRef clone() const override { return TweenRef(new JumpBy(duration_, goal_, height_, jumps_, absolute_)); }

protected:
    Point offsetAt(float p) const override {
        if (p == 1.f) return by_;
        // frac runs from 0 to 1 within each jump, and the parabola 4 * frac * (1 - frac) peaks at
        // 1 in its middle. With two jumps, p = 0.25 gives frac 0.5 and the full height; p = 0.5
        // gives frac 0, back on the ground.
        const float frac = std::fmod(p * static_cast<float>(jumps_), 1.f);
        const float lift = height_ * 4.f * frac * (1.f - frac);
        return Point(by_.x * p, by_.y * p + lift);
    }
    void apply(float p) override {
        PathMove::apply(p);
        // Outside movement has shifted start_, so start plus delta may miss the destination; an
        // absolute jump drops that drift at its end.
        if (absolute_ && p == 1.f) target_->setPosition(goal_);
    }

private:
    Point by_;
    Point goal_;  // the delta for jumpBy, the destination for jumpTo
    float height_;
    int jumps_;
    bool absolute_;
};

class SplineTo : public PathMove {
public:
    SplineTo(double d, std::vector<Point> points, float tension)
        : PathMove(d), points_(std::move(points)), tension_(tension) {}
    void begin(SceneNode* target) override {
        PathMove::begin(target);
        // Keeps the original start, while start_ goes on collecting outside movement; their
        // difference is the drift.
        begin0_ = start_;
    }
    TweenRef clone() const override { return TweenRef(new SplineTo(duration_, points_, tension_)); }

protected:
    // The path is absolute; what other moves added since the start (the
    // drift) is added to it, so that without them the node sits exactly on
    // the path and ends exactly on its last point.
    void apply(float p) override {
        // pathAt needs at least one point; with none the node stays where it is.
        if (points_.empty()) return;
        const Point now = target_->position();
        start_ = start_ + (now - last_);
        last_ = pathAt(p) + (start_ - begin0_);
        target_->setPosition(last_);
    }
    Point offsetAt(float p) const override { return points_.empty() ? Point() : pathAt(p) - begin0_; }
    // Splits progress evenly over the n - 1 stretches between points, whatever their lengths. With
    // five points a segment is 0.25, so p = 0.6 falls in stretch 2 at t = (0.6 - 0.5) / 0.25 =
    // 0.4.
    Point pathAt(float p) const {
        const size_t n = points_.size();
        // A single point has no stretch, and going on would divide by zero.
        if (p >= 1.f || n == 1) return points_.back();
        const float segment = 1.f / static_cast<float>(n - 1);
        size_t i = static_cast<size_t>(p / segment);
        // Rounding in the division can give n - 1 for a p just below 1; the last stretch starts at
        // n - 2.
        if (i > n - 2) i = n - 2;
        const float t = (p - segment * static_cast<float>(i)) / segment;
        // The curve needs a neighbour on either side of the stretch, so the end points stand in
        // for the missing ones. The index is signed because the first stretch asks for -1.
        auto at = [&](long k) {
            const long last = static_cast<long>(n) - 1;
            return points_[static_cast<size_t>(k < 0 ? 0 : k > last ? last : k)];
        };
        const long k = static_cast<long>(i);
        return cardinalSplineAt(at(k - 1), at(k), at(k + 1), at(k + 2), tension_, t);
    }

private:
    std::vector<Point> points_;
    float tension_;
    Point begin0_;
};

class ScaleTo : public Tween {
public:
    ScaleTo(double d, float sx, float sy) : Tween(d), sx_(sx), sy_(sy) {}
    void begin(SceneNode* target) override {
        Tween::begin(target);
        // Read at begin, not at construction, so that a later step of a chain starts from the
        // scale the earlier steps left.
        fx_ = target->scaleX();
        fy_ = target->scaleY();
    }
    TweenRef clone() const override { return TweenRef(new ScaleTo(duration_, sx_, sy_)); }

protected:
    void apply(float p) override {
        if (p == 1.f)
            target_->setScale(sx_, sy_);
        else
            target_->setScale(lerp(fx_, sx_, p), lerp(fy_, sy_, p));
    }
    float sx_, sy_, fx_ = 1, fy_ = 1;
};

class RotateTo : public Tween {
public:
    RotateTo(double d, float to) : Tween(d), to_(to) {}
    void begin(SceneNode* target) override {
        Tween::begin(target);
        from_ = target->rotation();
        // The shorter way round: a difference within [-180, 180].
        diff_ = std::fmod(to_ - from_, 360.f);
        // fmod leaves a difference between -360 and 360, so one correction is enough: from 350 to
        // 10 it is -340, which becomes +20.
        if (diff_ > 180.f) diff_ -= 360.f;
        if (diff_ < -180.f) diff_ += 360.f;
    }
    TweenRef clone() const override { return TweenRef(new RotateTo(duration_, to_)); }

protected:
    // The turn from 350 to 10 climbs towards 370, and the end writes 10, the same angle as asked
    // for.
    void apply(float p) override { target_->setRotation(p == 1.f ? to_ : from_ + diff_ * p); }
    float to_, from_ = 0, diff_ = 0;
};

// Keeps the full signed angle, so 720 makes two whole turns where RotateTo would not move.
class RotateBy : public Tween {
public:
    RotateBy(double d, float by) : Tween(d), by_(by) {}
    void begin(SceneNode* target) override {
        Tween::begin(target);
        from_ = target->rotation();
    }
    TweenRef clone() const override { return TweenRef(new RotateBy(duration_, by_)); }

protected:
    void apply(float p) override { target_->setRotation(p == 1.f ? from_ + by_ : from_ + by_ * p); }
    float by_, from_ = 0;
};

class FadeTo : public Tween {
public:
    FadeTo(double d, uint8_t to) : Tween(d), to_(to) {}
    void begin(SceneNode* target) override {
        Tween::begin(target);
        from_ = target->opacity();
    }
    TweenRef clone() const override { return TweenRef(new FadeTo(duration_, to_)); }

protected:
    void apply(float p) override { target_->setOpacity(p == 1.f ? to_ : lerpByte(from_, to_, p)); }
    uint8_t to_, from_ = 255;
};

class TintTo : public Tween {
public:
    TintTo(double d, Rgb to) : Tween(d), to_(to) {}
    void begin(SceneNode* target) override {
        Tween::begin(target);
        from_ = target->color();
    }
    TweenRef clone() const override { return TweenRef(new TintTo(duration_, to_)); }

protected:
    // Each channel steps on its own through lerpByte, so channels with a larger difference change
    // more often.
    void apply(float p) override {
        target_->setColor(
            p == 1.f ? to_
                     : Rgb(lerpByte(from_.r, to_.r, p), lerpByte(from_.g, to_.g, p), lerpByte(from_.b, to_.b, p)));
    }
    Rgb to_, from_;
};

}  // namespace

namespace tw {

TweenRef scaleTo(double d, float s) { return TweenRef(new ScaleTo(d, s, s)); }
TweenRef scaleTo(double d, float sx, float sy) { return TweenRef(new ScaleTo(d, sx, sy)); }
TweenRef rotateTo(double d, float degrees) { return TweenRef(new RotateTo(d, degrees)); }
TweenRef rotateBy(double d, float degrees) { return TweenRef(new RotateBy(d, degrees)); }
TweenRef moveTo(double d, Point to) { return TweenRef(new MoveTo(d, to)); }
TweenRef moveBy(double d, Point by) { return TweenRef(new MoveBy(d, by)); }
TweenRef jumpTo(double d, Point to, float height, int jumps) {
    // With true the point is a destination, and JumpBy works out the delta at begin.
    return TweenRef(new JumpBy(d, to, height, jumps, true));
}
TweenRef jumpBy(double d, Point by, float height, int jumps) {
    return TweenRef(new JumpBy(d, by, height, jumps, false));
}
// Starts from the opacity the node has at begin and does not set it to 0 first, so a fully opaque
// node shows no change.
TweenRef fadeIn(double d) { return TweenRef(new FadeTo(d, 255)); }
TweenRef fadeOut(double d) { return TweenRef(new FadeTo(d, 0)); }
TweenRef fadeTo(double d, uint8_t opacity) { return TweenRef(new FadeTo(d, opacity)); }
TweenRef tintTo(double d, Rgb color) { return TweenRef(new TintTo(d, color)); }
TweenRef splineTo(double d, std::vector<Point> points, float tension) {
    return TweenRef(new SplineTo(d, std::move(points), tension));
}

}  // namespace tw
}  // namespace eng
