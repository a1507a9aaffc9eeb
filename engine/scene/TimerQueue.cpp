#include "engine/scene/TimerQueue.h"

#include <algorithm>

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

void TimerQueue::advance(double dt) {
    entries_.advance([&](Entry& e) {
        if (!e.owner->running()) return false;
        e.elapsed += dt;
        // The first call comes after the delay, or after one interval when
        // there is no delay; later ones an interval apart.
        const double wait = e.fired ? e.interval : (e.delay > 0 ? e.delay : e.interval);
        if (e.elapsed + kTimeSlack < wait) return false;
        const float passed = static_cast<float>(e.elapsed);
        e.elapsed = wait > 0 ? std::max(0.0, e.elapsed - wait) : 0.0;
        // `repeats` counts the calls after the first.
        if (e.fired && e.repeats != SceneNode::kForever) --e.repeats;
        e.fired = true;
        if (e.repeats == 0) e.alive = false;  // this call is the last
        Ref<SceneNode> keep(e.owner);
        std::function<void(float)> fn = e.fn;  // it may unschedule (and so free) itself
        fn(passed);
        return false;
    });
}

void TimerQueue::clear() { entries_.clear(); }

}  // namespace eng
