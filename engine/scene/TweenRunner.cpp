#include "engine/scene/TweenRunner.h"

#include "engine/scene/SceneNode.h"

namespace eng {

Tween* TweenRunner::add(SceneNode* target, TweenRef tween) {
    if (!target || !tween) return nullptr;
    Tween* raw = tween.get();
    tween->begin(target);
    entries_.add(Entry{target, std::move(tween), true});
    return raw;
}

void TweenRunner::remove(Tween* tween) {
    entries_.removeIf([&](Entry& e) {
        if (e.tween.get() != tween) return false;
        e.tween->stop();
        return true;
    });
}

void TweenRunner::removeAll(SceneNode* target) {
    entries_.removeIf([&](Entry& e) {
        if (e.target != target) return false;
        e.tween->stop();
        return true;
    });
}

int TweenRunner::count(const SceneNode* target) const {
    return entries_.countIf([&](const Entry& e) { return e.target == target && !e.tween->finished(); });
}

int TweenRunner::total() const { return entries_.count(); }

void TweenRunner::markFrameStart() { entries_.markFrameStart(); }

void TweenRunner::advance(double dt) {
    entries_.advance([&](Entry& e) {
        if (!e.target->running()) return false;
        // Both held for the call: the tween may remove its own node (and so
        // itself) from the tree.
        Ref<SceneNode> keepNode(e.target);
        TweenRef keepTween = e.tween;
        double left = dt;
        return keepTween->advance(left);
    });
}

void TweenRunner::clear() {
    // Tweens may hold closures that hold nodes: they go outside the list.
    entries_.clear();
}

}  // namespace eng
