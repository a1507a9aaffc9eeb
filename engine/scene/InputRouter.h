// The conductor's input handlers and the touches they have claimed. Nodes
// register through addTouchHandler / addKeyHandler (Conductor.h); the conductor
// feeds it what the platform delivers.
#pragma once
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Input.h"

namespace eng {

class SceneNode;

class InputRouter {
public:
    void addTouch(SceneNode* node, Ref<TouchHandler> h);
    void addKey(SceneNode* node, Ref<KeyHandler> h);
    void removeAll(SceneNode* node);
    int touchHandlerCount() const;
    // Handlers a touch down could reach now: enabled, with a running node
    // shown under `stage` or `overlay` (either may be null).
    int listeningTouchHandlers(SceneNode* stage, SceneNode* overlay) const;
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
    struct TouchEntry {
        SceneNode* node;
        Ref<TouchHandler> h;
    };
    struct KeyEntry {
        SceneNode* node;
        Ref<KeyHandler> h;
    };
    std::vector<TouchEntry> touch_;
    std::vector<KeyEntry> keys_;
    struct Claim {
        int id;
        Ref<TouchHandler> h;
        SceneNode* node;
    };
    std::vector<Claim> claims_;
    SceneNode* root_ = nullptr;
    SceneNode* overlay_ = nullptr;
};

}  // namespace eng
