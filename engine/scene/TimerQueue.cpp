#include "engine/scene/TimerQueue.h"

#include <algorithm>
#include <limits>

#include "engine/base/TimeSlack.h"
#include "engine/scene/SceneNode.h"

namespace eng {

void TimerQueue::add(SceneNode* owner, const std::string& key, std::function<void(float)> fn, float interval,
                     uint32_t repeats, float delay) {
    if (!owner || !fn) return;
    remove(owner, key);  // the same key replaces the timer
    entries_.add(Entry{owner, key, std::move(fn), interval, delay, 0, repeats, false, true});
}

void TimerQueue::remove(SceneNode* owner, const std::string& key) {
    entries_.removeIf([&](const Entry& e) { return e.owner == owner && e.key == key; });
}

void TimerQueue::removeAll(SceneNode* owner) {
    entries_.removeIf([&](const Entry& e) { return e.owner == owner; });
}

bool TimerQueue::has(const SceneNode* owner, const std::string& key) const {
    return entries_.countIf([&](const Entry& e) { return e.owner == owner && e.key == key; }) > 0;
}

int TimerQueue::total() const { return entries_.count(); }

void TimerQueue::markFrameStart() { entries_.markFrameStart(); }

// The first call comes after the delay, or after one interval when there
// is no delay; later ones an interval apart.
double TimerQueue::waitOf(const Entry& e) { return e.fired ? e.interval : (e.delay > 0 ? e.delay : e.interval); }

bool TimerQueue::moves(const Entry& e) { return e.key != kUpdateKey || e.owner->updateMoves(); }

double TimerQueue::nextMovingCallIn() const {
    double soonest = std::numeric_limits<double>::infinity();
    entries_.forEach([&](const Entry& e) {
        if (!e.owner->running() || !moves(e)) return;
        const double wait = waitOf(e);
        soonest = std::min(soonest, std::max(0.0, wait - e.elapsed));
    });
    return soonest;
}

void TimerQueue::advance(double dt) {
    movingCalls_ = 0;
    entries_.advance([&](Entry& e) {
        if (!e.owner->running()) return false;
        e.elapsed += dt;
        const double wait = waitOf(e);
        if (e.elapsed + kTimeSlack < wait) return false;
        const float passed = static_cast<float>(e.elapsed);
        e.elapsed = wait > 0 ? std::max(0.0, e.elapsed - wait) : 0.0;
        // `repeats` counts the calls after the first.
        if (e.fired && e.repeats != SceneNode::kForever) --e.repeats;
        e.fired = true;
        if (e.repeats == 0) e.alive = false;  // this call is the last
        if (moves(e)) ++movingCalls_;
        Ref<SceneNode> keep(e.owner);
        std::function<void(float)> fn = e.fn;  // it may unschedule (and so free) itself
        fn(passed);
        return false;
    });
}

void TimerQueue::clear() { entries_.clear(); }

}  // namespace eng
