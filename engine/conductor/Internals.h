// Conductor-owned registries. Nodes reach them through SceneNode; game code
// does not use them directly.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/input/Input.h"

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
    struct Entry { SceneNode* target; TweenRef tween; bool alive; };
    void compact();
    std::vector<Entry> entries_;
    size_t limit_ = 0;
    bool advancing_ = false;
};

class TimerQueue {
public:
    void add(SceneNode* owner, const std::string& key, std::function<void(float)> fn,
             float interval, uint32_t repeats, float delay);
    void remove(SceneNode* owner, const std::string& key);
    void removeAll(SceneNode* owner);
    bool has(const SceneNode* owner, const std::string& key) const;
    int total() const;
    void markFrameStart();  // as for TweenRunner
    void advance(double dt);
    void clear();

private:
    struct Entry {
        SceneNode* owner; std::string key; std::function<void(float)> fn;
        double interval, delay, elapsed; uint32_t repeats; bool fired, alive;
    };
    void compact();
    std::vector<std::unique_ptr<Entry>> entries_;
    size_t limit_ = 0;
    bool advancing_ = false;
};

class InputRouter {
public:
    void addTouch(SceneNode* node, Ref<TouchHandler> h);
    void addKey(SceneNode* node, Ref<KeyHandler> h);
    void removeAll(SceneNode* node);
    int touchHandlerCount() const;
    // `blocked`: true during a fade; touches are dropped.
    void touchDown(const Touch& t, bool blocked);
    void touchMove(const Touch& t);
    void touchUp(const Touch& t);
    void touchCancel(const Touch& t);
    void keyPressed(KeyCode k);
    void keyReleased(KeyCode k);
    // The trees whose nodes take touches: the running stage and, above it,
    // the overlay (may be null). Nodes outside them, hidden ones and those
    // not running get none.
    void setTouchRoots(SceneNode* stage, SceneNode* overlay) {
        root_ = stage;
        overlay_ = overlay;
    }
    void clear();

private:
    using TouchCall = std::function<void(const Touch&)>;
    using KeyCall = std::function<void(KeyCode)>;
    void finishClaim(const Touch& t, TouchCall TouchHandler::*call);
    void sendKey(KeyCode k, KeyCall KeyHandler::*call);
    struct TouchEntry { SceneNode* node; Ref<TouchHandler> h; };
    struct KeyEntry { SceneNode* node; Ref<KeyHandler> h; };
    std::vector<TouchEntry> touch_;
    std::vector<KeyEntry> keys_;
    struct Claim { int id; Ref<TouchHandler> h; SceneNode* node; };
    std::vector<Claim> claims_;
    SceneNode* root_ = nullptr;
    SceneNode* overlay_ = nullptr;
};

}  // namespace eng
