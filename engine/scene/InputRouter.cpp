/*
 * Leads touches and keys to the handlers that nodes registered. A touch-down ranks the handlers by
 * their node's drawing order under the two roots and asks from the top until one claims it; the
 * claim then takes that touch's moves and its end or cancel straight to the same handler. Keys
 * need no claim and go to the handlers of running nodes. Entries hold nodes by bare pointer, so
 * removeAll must run before a node is freed.
 */
#include "engine/scene/InputRouter.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/SceneNode.h"

namespace eng {
namespace {

// Drawing order of the visible nodes under root: children with z < 0, the
// node, then the other children. Later means on top.
void drawOrder(SceneNode* node, std::unordered_map<const SceneNode*, size_t>& order) {
    // A hidden node takes its whole subtree out of the map, so no descendant is offered a
    // touch-down.
    if (!node->visible()) return;
    const auto& kids = node->children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZ() < 0; ++i) drawOrder(kids[i].get(), order);
    // The size before insertion is the rank: with children at z -1 and 0, the first gets 0, the
    // node 1, the second 2. The overlay is walked into the same map after the stage, so its ranks
    // are higher.
    order.emplace(node, order.size());
    for (; i < kids.size(); ++i) drawOrder(kids[i].get(), order);
}

}  // namespace

void InputRouter::addTouch(SceneNode* node, Ref<TouchHandler> h) {
    if (node && h) touch_.push_back(TouchEntry{node, std::move(h)});
}

void InputRouter::addKey(SceneNode* node, Ref<KeyHandler> h) {
    if (node && h) keys_.push_back(KeyEntry{node, std::move(h)});
}

void InputRouter::removeAll(SceneNode* node) {
    touch_.erase(std::remove_if(touch_.begin(), touch_.end(), [&](const TouchEntry& e) { return e.node == node; }),
                 touch_.end());
    keys_.erase(std::remove_if(keys_.begin(), keys_.end(), [&](const KeyEntry& e) { return e.node == node; }),
                keys_.end());
    // Without a claim, the touch's later moves and its end find no handler; onCancelled is not
    // called.
    claims_.erase(std::remove_if(claims_.begin(), claims_.end(), [&](const Claim& c) { return c.node == node; }),
                  claims_.end());
}

int InputRouter::touchHandlerCount() const { return static_cast<int>(touch_.size()); }

int InputRouter::listeningTouchHandlers(SceneNode* stage, SceneNode* overlay) const {
    std::unordered_map<const SceneNode*, size_t> order;
    if (stage) drawOrder(stage, order);
    if (overlay) drawOrder(overlay, order);
    int n = 0;
    for (const TouchEntry& e : touch_)
        if (e.h->enabled() && e.h->onBegan && e.node->running() && order.count(e.node)) ++n;
    return n;
}

void InputRouter::touchDown(const Touch& t, bool blocked) {
    if (blocked || (!root_ && !overlay_)) return;
    // An old claim under the same id goes silently, so that one id never leads to two handlers.
    claims_.erase(std::remove_if(claims_.begin(), claims_.end(), [&](const Claim& c) { return c.id == t.id; }),
                  claims_.end());
    std::unordered_map<const SceneNode*, size_t> order;
    if (root_) drawOrder(root_, order);
    if (overlay_) drawOrder(overlay_, order);  // drawn last, so asked first
    struct Candidate {
        size_t rank;
        size_t added;
        TouchEntry entry;
    };
    std::vector<Candidate> candidates;
    for (size_t i = 0; i < touch_.size(); ++i) {
        const TouchEntry& e = touch_[i];
        if (!e.h->enabled() || !e.h->onBegan || !e.node->running()) continue;
        auto it = order.find(e.node);
        if (it == order.end()) continue;  // hidden, or not under the running stage
        candidates.push_back(Candidate{it->second, i, e});
    }
    // Topmost first; on one node, in the order the handlers were added.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // Handlers with ranks 5, 5, 2, added as 3, 1, 0, are asked in the order 1, 3, 0.
        return a.rank != b.rank ? a.rank > b.rank : a.added < b.added;
    });
    for (const Candidate& c : candidates) {
        // A handler earlier in the list may have removed this one's node.
        const bool still = std::any_of(touch_.begin(), touch_.end(),
                                       [&](const TouchEntry& e) { return e.h == c.entry.h && e.node == c.entry.node; });
        if (!still || !c.entry.h->enabled()) continue;
        Ref<SceneNode> keep(c.entry.node);
        if (c.entry.h->onBegan(t)) {
            claims_.push_back(Claim{t.id, c.entry.h, c.entry.node});
            return;
        }
    }
}

void InputRouter::touchMove(const Touch& t) {
    for (const Claim& c : claims_) {
        if (c.id != t.id) continue;
        // c refers into claims_, which onMoved may change by removing the node, so the handler is
        // copied before the call.
        Ref<TouchHandler> h = c.h;
        Ref<SceneNode> keep(c.node);
        // A disabled handler (a touch hold-off) keeps its claim but hears nothing.
        if (h->enabled() && h->onMoved) h->onMoved(t);
        return;
    }
}

void InputRouter::touchUp(const Touch& t) { finishClaim(t, &TouchHandler::onEnded); }
void InputRouter::touchCancel(const Touch& t) { finishClaim(t, &TouchHandler::onCancelled); }

void InputRouter::finishClaim(const Touch& t, TouchCall TouchHandler::*call) {
    for (size_t i = 0; i < claims_.size(); ++i) {
        if (claims_[i].id != t.id) continue;
        Claim c = claims_[i];
        // The claim goes before the call, so the callback finds the touch already finished. A
        // disabled handler loses its claim without being told.
        claims_.erase(claims_.begin() + static_cast<long>(i));
        Ref<SceneNode> keep(c.node);
        if (c.h->enabled() && ((*c.h).*call)) ((*c.h).*call)(t);
        return;
    }
}

void InputRouter::keyPressed(KeyCode k) { sendKey(k, &KeyHandler::onPressed); }
void InputRouter::keyReleased(KeyCode k) { sendKey(k, &KeyHandler::onReleased); }

void InputRouter::sendKey(KeyCode k, KeyCall KeyHandler::*call) {
    const std::vector<KeyEntry> now = keys_;  // handlers may change the list
    for (const KeyEntry& e : now) {
        if (!((*e.h).*call)) continue;
        // Checked before e.node is used: an earlier handler may have destroyed the node, while the
        // copied list keeps only the handler alive.
        const bool still = std::any_of(keys_.begin(), keys_.end(), [&](const KeyEntry& x) { return x.h == e.h; });
        if (!still || !e.node->running()) continue;
        Ref<SceneNode> keep(e.node);
        ((*e.h).*call)(k);
    }
}

void InputRouter::clear() {
    // The members are emptied before the handlers are released at the end of the function, so a
    // destructor set off by that release finds empty lists if it calls back here.
    std::vector<TouchEntry> t;
    std::vector<KeyEntry> k;
    std::vector<Claim> c;
    t.swap(touch_);
    k.swap(keys_);
    c.swap(claims_);
    root_ = nullptr;
    overlay_ = nullptr;
}

}  // namespace eng
