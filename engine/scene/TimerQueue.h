// The conductor's timers, each keyed by its owner node and a name. Nodes
// reach it through SceneNode (schedule, scheduleOnce, unschedule); game code
// does not use it directly.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/FrameList.h"

namespace eng {

class SceneNode;

class TimerQueue {
public:
    // The key of a node's per-frame update (SceneNode::scheduleUpdate).
    static constexpr const char* kUpdateKey = "<update>";

    // The same owner and key replace the timer. The first call comes after
    // `delay`, or after one `interval` when there is no delay; `repeats`
    // counts the calls after the first.
    void add(SceneNode* owner, const std::string& key, std::function<void(float)> fn, float interval, uint32_t repeats,
             float delay);
    void remove(SceneNode* owner, const std::string& key);
    void removeAll(SceneNode* owner);
    bool has(const SceneNode* owner, const std::string& key) const;
    int total() const;
    void markFrameStart();  // as for TweenRunner
    void advance(double dt);
    // Calls in the last advance() that may have changed what is shown: all
    // but the per-frame updates of nodes whose update does not move.
    int movingCalls() const { return movingCalls_; }
    // Seconds until the next such call is due (0: one is due every frame;
    // infinity: none is waiting).
    double nextMovingCallIn() const;
    void clear();

private:
    struct Entry {
        SceneNode* owner;
        std::string key;
        std::function<void(float)> fn;
        double interval, delay, elapsed;
        uint32_t repeats;
        bool fired, alive;
    };
    static double waitOf(const Entry& e);
    static bool moves(const Entry& e);
    FrameList<Entry> entries_;
    int movingCalls_ = 0;
};

}  // namespace eng
