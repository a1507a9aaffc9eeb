#include <algorithm>

#include "engine/tween/TweenKit.h"
#include "engine/conductor/Internals.h"
#include "engine/nodes/SceneNode.h"

namespace eng {

void TimerQueue::add(SceneNode* owner, const std::string& key, std::function<void(float)> fn,
                     float interval, uint32_t repeats, float delay) {
    if (!owner || !fn) return;
    remove(owner, key);  // the same key replaces the timer
    entries_.push_back(std::unique_ptr<Entry>(new Entry{owner, key, std::move(fn), interval, delay, 0,
                                                         repeats, false, true}));
}

void TimerQueue::remove(SceneNode* owner, const std::string& key) {
    for (auto& e : entries_) {
        if (e->alive && e->owner == owner && e->key == key) e->alive = false;
    }
    if (!advancing_) compact();
}

void TimerQueue::removeAll(SceneNode* owner) {
    for (auto& e : entries_) {
        if (e->owner == owner) {
            e->alive = false;
            e->owner = nullptr;
        }
    }
    if (!advancing_) compact();
}

bool TimerQueue::has(const SceneNode* owner, const std::string& key) const {
    for (const auto& e : entries_) {
        if (e->alive && e->owner == owner && e->key == key) return true;
    }
    return false;
}

int TimerQueue::total() const {
    int n = 0;
    for (const auto& e : entries_) n += e->alive ? 1 : 0;
    return n;
}

void TimerQueue::markFrameStart() { limit_ = entries_.size(); }

void TimerQueue::advance(double dt) {
    advancing_ = true;
    const size_t n = std::min(limit_, entries_.size());
    for (size_t i = 0; i < n; ++i) {
        Entry* e = entries_[i].get();  // entries are boxed: stable while the list grows
        if (!e->alive || !e->owner->running()) continue;
        e->elapsed += dt;
        // The first call comes after the delay, or after one interval when
        // there is no delay; later ones an interval apart.
        const double wait = e->fired ? e->interval : (e->delay > 0 ? e->delay : e->interval);
        if (e->elapsed + kTimeSlack < wait) continue;
        const float passed = static_cast<float>(e->elapsed);
        e->elapsed = wait > 0 ? std::max(0.0, e->elapsed - wait) : 0.0;
        // `repeats` counts the calls after the first.
        if (e->fired && e->repeats != SceneNode::kForever) --e->repeats;
        e->fired = true;
        if (e->repeats == 0) e->alive = false;  // this call is the last
        Ref<SceneNode> keep(e->owner);
        std::function<void(float)> fn = e->fn;  // it may unschedule (and so free) itself
        fn(passed);
    }
    advancing_ = false;
    compact();
    limit_ = 0;
}

void TimerQueue::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& e) { return !e->alive; }),
                   entries_.end());
}

void TimerQueue::clear() {
    std::vector<std::unique_ptr<Entry>> gone;
    gone.swap(entries_);
    limit_ = 0;
}

}  // namespace eng
