// The conductor's running tweens, each with the node it runs on. Nodes reach
// it through SceneNode (runTween, stopTween); game code does not use it
// directly.
#pragma once
#include "engine/base/FrameList.h"
#include "engine/scene/Tween.h"

namespace eng {

class SceneNode;

class TweenRunner {
public:
    Tween* add(SceneNode* target, TweenRef tween);
    void remove(Tween* tween);
    void removeAll(SceneNode* target);
    int count(const SceneNode* target) const;
    int total() const;
    // Marks the start of a frame: only tweens started before it advance in
    // the frame's advance(); those started later (by timers, by other
    // tweens) first advance in the next frame.
    void markFrameStart();
    void advance(double dt);
    void clear();

private:
    struct Entry {
        SceneNode* target;
        TweenRef tween;
        bool alive;
    };
    FrameList<Entry> entries_;
};

}  // namespace eng
