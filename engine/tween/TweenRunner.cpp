#include <algorithm>

#include "engine/conductor/Internals.h"
#include "engine/nodes/SceneNode.h"

namespace eng {

Tween* TweenRunner::add(SceneNode* target, TweenRef tween) {
    if (!target || !tween) return nullptr;
    Tween* raw = tween.get();
    tween->begin(target);
    entries_.push_back(Entry{target, std::move(tween), true});
    return raw;
}

void TweenRunner::remove(Tween* tween) {
    for (auto& e : entries_) {
        if (e.alive && e.tween.get() == tween) {
            e.alive = false;
            e.tween->stop();
        }
    }
    // Not between markFrameStart and advance (a timer stopping tweens): the
    // list must not shift under the frame's limit, or tweens started after
    // the mark would slip into this frame.
    if (!advancing_ && limit_ == 0) compact();
}

void TweenRunner::removeAll(SceneNode* target) {
    for (auto& e : entries_) {
        if (e.target == target) {
            if (e.alive) e.tween->stop();
            e.alive = false;
            e.target = nullptr;
        }
    }
    if (!advancing_ && limit_ == 0) compact();  // as in remove()
}

int TweenRunner::count(const SceneNode* target) const {
    int n = 0;
    for (const auto& e : entries_) {
        if (e.alive && e.target == target && !e.tween->finished()) ++n;
    }
    return n;
}

int TweenRunner::total() const {
    int n = 0;
    for (const auto& e : entries_) n += e.alive ? 1 : 0;
    return n;
}

void TweenRunner::markFrameStart() { limit_ = entries_.size(); }

void TweenRunner::advance(double dt) {
    advancing_ = true;
    const size_t n = std::min(limit_, entries_.size());
    for (size_t i = 0; i < n; ++i) {
        if (!entries_[i].alive || !entries_[i].target->running()) continue;
        // Both held for the call: the tween may remove its own node (and so
        // itself) from the tree.
        Ref<SceneNode> keepNode(entries_[i].target);
        TweenRef keepTween = entries_[i].tween;
        double left = dt;
        if (keepTween->advance(left)) entries_[i].alive = false;
    }
    advancing_ = false;
    compact();
    limit_ = 0;
}

void TweenRunner::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.alive; }),
                   entries_.end());
}

void TweenRunner::clear() {
    // Tweens may hold closures that hold nodes: let them go outside the list.
    std::vector<Entry> gone;
    gone.swap(entries_);
    limit_ = 0;
}

}  // namespace eng
