/*
 * Combines tweens into larger ones and supplies the steps that act at once. A composite passes
 * begin, advance and stop down to the tweens it owns; advance takes the frame's time by reference,
 * and what a finished tween leaves there is available to whatever runs next. Since a closure may
 * stop the very composite that is running it, the composites check finished_ again after running a
 * child. Eased differs: it never advances its inner tween, but hands it reshaped progress.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/scene/SceneNode.h"
#include "engine/tween/TweenKit.h"

namespace eng {

namespace {

// ---- composites ----

class Chain : public Tween {
public:
    // The base is initialised before the members, so the durations are summed before the list is
    // moved away.
    explicit Chain(std::vector<TweenRef> steps) : Tween(total(steps)), steps_(std::move(steps)) {}
    void begin(SceneNode* target) override {
        Tween::begin(target);
        index_ = 0;
        // Later steps begin only when their turn comes, so each reads the state the one before it
        // left.
        if (!steps_.empty()) steps_[0]->begin(target);
    }
    bool advance(double& dt) override {
        if (finished_) return true;
        // Leftover time of a finished step goes on into the next, so that
        // loops keep their period; instant steps run in the same frame.
        while (index_ < steps_.size()) {
            if (!steps_[index_]->advance(dt)) return false;
            if (finished_) return true;  // stopped by the step just run
            if (++index_ < steps_.size()) steps_[index_]->begin(target_);
        }
        // Reached at once by an empty chain, which leaves dt untouched.
        finished_ = true;
        return true;
    }
    // Steps carry their own progress, so a copy needs its own steps.
    TweenRef clone() const override { return TweenRef(new Chain(cloneAll(steps_))); }
    void stop() override {
        Tween::stop();
        for (auto& s : steps_) s->stop();
    }

private:
    static double total(const std::vector<TweenRef>& steps) {
        double d = 0;
        for (const auto& s : steps) d += s->duration();
        return d;
    }
    std::vector<TweenRef> steps_;
    size_t index_ = 0;
};

class Together : public Tween {
public:
    explicit Together(std::vector<TweenRef> parts) : Tween(longest(parts)), parts_(std::move(parts)) {}
    void begin(SceneNode* target) override {
        Tween::begin(target);
        for (auto& p : parts_) p->begin(target);
    }
    bool advance(double& dt) override {
        if (finished_) return true;
        double leftover = std::numeric_limits<double>::max();
        bool all = true;
        for (auto& p : parts_) {
            if (finished_) return true;  // stopped by a part
            if (p->finished()) continue;
            // Parts run side by side, so each gets a copy of the whole frame time; sharing dt
            // would let the first part use up the time of the others.
            double mine = dt;
            if (p->advance(mine)) {
                // If parts finish in this frame with 0.07 and 0.02 left, the group ends with the
                // later one and passes on 0.02.
                leftover = std::min(leftover, mine);  // the longest part finishes last
            } else {
                all = false;
            }
        }
        if (!all) {
            dt = 0;
            return false;
        }
        finished_ = true;
        // The maximum still stands when no part finished in this call, as in an empty group; the
        // frame time is then passed on whole.
        dt = leftover == std::numeric_limits<double>::max() ? dt : leftover;
        return true;
    }
    TweenRef clone() const override { return TweenRef(new Together(cloneAll(parts_))); }
    void stop() override {
        Tween::stop();
        for (auto& p : parts_) p->stop();
    }

private:
    static double longest(const std::vector<TweenRef>& parts) {
        double d = 0;
        for (const auto& p : parts) d = std::max(d, p->duration());
        return d;
    }
    std::vector<TweenRef> parts_;
};

// times == 0 in the constructor means without end.
class Repeat : public Tween {
public:
    // As in Chain, the base reads the inner duration before inner is moved from.
    Repeat(TweenRef inner, uint64_t times)
        : Tween(times ? inner->duration() * static_cast<double>(times) : std::numeric_limits<double>::infinity()),
          inner_(std::move(inner)),
          times_(times) {}
    void begin(SceneNode* target) override {
        Tween::begin(target);
        done_ = 0;
        inner_->begin(target);
    }
    bool advance(double& dt) override {
        if (finished_) return true;
        for (;;) {
            if (!inner_->advance(dt)) return false;
            if (finished_) return true;  // stopped from inside
            ++done_;
            // Returns with the rest of dt in place, so a following chain step can use it.
            if (times_ && done_ >= times_) {
                finished_ = true;
                return true;
            }
            // The same inner tween begins anew, so a repeated moveBy goes on from where the last
            // round ended.
            inner_->begin(target_);
            // An instant inner tween runs once a frame, not a count of times
            // in one go.
            if (inner_->duration() <= 0 || dt <= 0) {
                // Without this return, an endless repeat of an instant tween would never leave the
                // loop.
                dt = 0;
                return false;
            }
        }
    }
    TweenRef clone() const override { return TweenRef(new Repeat(inner_->clone(), times_)); }
    void stop() override {
        Tween::stop();
        inner_->stop();
    }

private:
    TweenRef inner_;
    uint64_t times_;
    uint64_t done_ = 0;
};

// ---- instants ----

class Delay : public Tween {
public:
    explicit Delay(double d) : Tween(d) {}
    TweenRef clone() const override { return TweenRef(new Delay(duration_)); }
};

class Call : public Tween {
public:
    explicit Call(std::function<void()> fn) : Tween(0), fn_(std::move(fn)) {}
    bool advance(double&) override {
        if (!finished_) {
            // Set before the call, so that a closure which leads back here does not run twice.
            finished_ = true;
            if (fn_) fn_();
        }
        return true;
    }
    // The closure is copied, so anything it captured by pointer is shared between the copies.
    TweenRef clone() const override { return TweenRef(new Call(fn_)); }

private:
    std::function<void()> fn_;
};

class RemoveSelf : public Tween {
public:
    RemoveSelf() : Tween(0) {}
    bool advance(double&) override {
        if (!finished_) {
            finished_ = true;
            // The runner holds a reference to the node during advance, so the node outlives its
            // own removal here.
            if (target_) target_->removeFromParent();
        }
        return true;
    }
    TweenRef clone() const override { return TweenRef(new RemoveSelf()); }
};

// ---- easing ----

class Eased : public Tween {
public:
    Eased(TweenRef inner, float period, bool out)
        : Tween(inner->duration()), inner_(std::move(inner)), period_(period), out_(out) {}
    void begin(SceneNode* target) override {
        Tween::begin(target);
        inner_->begin(target);
    }
    TweenRef clone() const override { return TweenRef(new Eased(inner_->clone(), period_, out_)); }
    void stop() override {
        Tween::stop();
        inner_->stop();
    }

protected:
    void apply(float p) override {
        // The end is pinned to exactly 1 because the inner tweens compare p with 1 to write their
        // exact end state.
        const float e = p >= 1.f ? 1.f : (out_ ? ease::elasticOut(p, period_) : ease::elasticIn(p, period_));
        applyTo(inner_.get(), e);
    }

private:
    TweenRef inner_;
    float period_;
    bool out_;
};

}  // namespace

// Keeps the order; the entries must not be null.
std::vector<TweenRef> cloneAll(const std::vector<TweenRef>& tweens) {
    std::vector<TweenRef> out;
    out.reserve(tweens.size());
    for (const auto& t : tweens) out.push_back(t->clone());
    return out;
}

namespace tw {

TweenRef chain(std::vector<TweenRef> steps) { return TweenRef(new Chain(std::move(steps))); }
TweenRef together(std::vector<TweenRef> parts) { return TweenRef(new Together(std::move(parts))); }
TweenRef repeat(TweenRef inner, uint32_t times) {
    // Repeat takes 0 as endless, so zero rounds become an empty delay instead.
    if (times == 0) return delay(0);
    return TweenRef(new Repeat(std::move(inner), times));
}
TweenRef forever(TweenRef inner) { return TweenRef(new Repeat(std::move(inner), 0)); }
TweenRef delay(double d) { return TweenRef(new Delay(d)); }
TweenRef call(std::function<void()> fn) { return TweenRef(new Call(std::move(fn))); }
TweenRef removeSelf() { return TweenRef(new RemoveSelf()); }
TweenRef elasticIn(TweenRef inner, float period) { return TweenRef(new Eased(std::move(inner), period, false)); }
TweenRef elasticOut(TweenRef inner, float period) { return TweenRef(new Eased(std::move(inner), period, true)); }

}  // namespace tw
}  // namespace eng
