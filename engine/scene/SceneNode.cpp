/*
 * Keeps the scene tree: which node holds which, in what order siblings are drawn, where a node
 * lies and when it runs. A parent owns its children through Ref; parent_ is a bare pointer back,
 * cleared on removal or when the parent dies. Siblings are sorted by z, then by arrival, but only
 * when children() is next called. Entering and leaving pass from parent to child. Tweens and
 * timers live in the current conductor, filed under the node's pointer, and drawTree walks the
 * tree to draw it.
 */
#include "engine/scene/SceneNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TimerQueue.h"
#include "engine/scene/TweenRunner.h"

namespace eng {
namespace {

// One counter serves all nodes, so arrivals do not tie. std::sort is not stable and needs this to
// keep siblings of equal z in order.
uint64_t nextArrival() {
    static uint64_t n = 0;
    return ++n;
}

// Adding 127 rounds to nearest: 128 by 128 gives 16511 / 255 = 64, and 255 leaves the other value
// unchanged.
uint8_t modulate(uint8_t a, uint8_t b) { return static_cast<uint8_t>((static_cast<unsigned>(a) * b + 127) / 255); }

Rgb modulate(Rgb a, Rgb b) { return Rgb(modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b)); }

}  // namespace

SceneNode::SceneNode() = default;

SceneNode::~SceneNode() {
    // The conductor may already be gone (a node kept past resetConductor).
    if (Conductor* c = currentConductor()) c->forgetNode(this);
    // Children held elsewhere outlive this node, so their parent_ must not go on pointing at it.
    // They get no onExit here.
    std::vector<Ref<SceneNode>> gone;
    gone.swap(children_);
    for (auto& child : gone) child->parent_ = nullptr;
}

// ---- tree ----

void SceneNode::addChild(Ref<SceneNode> child) {
    const int z = child ? child->z_ : 0;
    insertChild(std::move(child), z);
}

void SceneNode::addChild(Ref<SceneNode> child, int z) { insertChild(std::move(child), z); }

void SceneNode::addChild(Ref<SceneNode> child, int z, int tag) {
    if (child) child->tag_ = tag;
    insertChild(std::move(child), z);
}

void SceneNode::insertChild(Ref<SceneNode> child, int z) {
    if (!child || child.get() == this) return;
    if (child->parent_) {
        logWarn("%s added to a second parent; ignored", child->typeName());
        return;
    }
    child->z_ = z;
    child->arrival_ = nextArrival();
    child->parent_ = this;
    // An append keeps a sorted list sorted unless the last z is greater: after 0 and 5, another 5
    // needs no sort but a 3 does.
    if (!children_.empty() && children_.back()->z_ > z) childrenDirty_ = true;
    SceneNode* added = child.get();
    children_.push_back(std::move(child));
    // Under a parent that is not running the child waits until the parent's onEnter reaches it.
    if (running_ && !added->running_) added->onEnter();
}

void SceneNode::removeChild(SceneNode* child) {
    if (!child || child->parent_ != this) return;
    // Held until the end so that the child's own tween or closure can call
    // this and the node outlives the call.
    Ref<SceneNode> hold(child);
    // Runs while parent_ is still set, so onExit can reach the parent and the stage. The child's
    // place in the list is looked up afterwards because onExit may change the siblings.
    if (child->running_) child->onExit();
    if (child->parent_ != this) return;  // its onExit took it away already
    auto it = std::find(children_.begin(), children_.end(), hold);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
}

void SceneNode::removeAllChildren() {
    // The list is taken first, so a child that some onExit adds goes into the emptied children_
    // and stays.
    std::vector<Ref<SceneNode>> gone;
    gone.swap(children_);
    childrenDirty_ = false;
    for (auto& child : gone) {
        if (child->running_) child->onExit();
        child->parent_ = nullptr;
    }
}

void SceneNode::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

const std::vector<Ref<SceneNode>>& SceneNode::children() const {
    if (childrenDirty_) sortChildren();
    return children_;
}

void SceneNode::sortChildren() const {
    std::sort(children_.begin(), children_.end(), [](const Ref<SceneNode>& a, const Ref<SceneNode>& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

SceneNode* SceneNode::childByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

void SceneNode::setLocalZ(int z) {
    if (z == z_) return;
    z_ = z;
    // Like a fresh addition: last among the siblings of the new z.
    if (parent_) {
        arrival_ = nextArrival();
        parent_->childrenDirty_ = true;
    }
}

Stage* SceneNode::stage() const {
    const SceneNode* root = this;
    while (root->parent_) root = root->parent_;
    // Null when the topmost node is not a Stage, as in a tree not yet put on one.
    return dynamic_cast<Stage*>(const_cast<SceneNode*>(root));
}

// ---- properties ----

void SceneNode::setPosition(Point p) { pos_ = p; }
void SceneNode::setAnchor(Point a) { anchor_ = a; }
void SceneNode::setContentSize(Extent s) { size_ = s; }
void SceneNode::setScale(float sx, float sy) {
    sx_ = sx;
    sy_ = sy;
}
void SceneNode::setScaleX(float sx) { sx_ = sx; }
void SceneNode::setScaleY(float sy) { sy_ = sy; }
void SceneNode::setRotation(float degreesClockwise) { rot_ = degreesClockwise; }
void SceneNode::setPositionIsOrigin(bool on) { positionIsOrigin_ = on; }

// ---- transforms ----

Affine SceneNode::toParent() const {
    // T(p) * R * S * T(-anchor point), with p the anchor's place in the
    // parent (or the origin's plus the anchor point for layers).
    const Point ap(anchor_.x * size_.w, anchor_.y * size_.h);
    Affine m = Affine::rotation(rot_);
    m.a *= sx_;
    m.b *= sx_;
    m.c *= sy_;
    m.d *= sy_;
    const Point p = positionIsOrigin_ ? pos_ + ap : pos_;
    // Puts the anchor point at p. With size 100 x 50, anchor (0.5, 0.5), scale 2, no rotation and
    // position (10, 20), p is (60, 45) if the position is the origin, giving tx -40 and ty -5;
    // otherwise p is (10, 20), giving -90 and -30.
    m.tx = p.x - (m.a * ap.x + m.c * ap.y);
    m.ty = p.y - (m.b * ap.x + m.d * ap.y);
    return m;
}

Affine SceneNode::toWorld() const {
    Affine m = toParent();
    for (const SceneNode* p = parent_; p; p = p->parent_) m = p->toParent() * m;
    return m;
}

Point SceneNode::toNodeSpace(Point world) const { return toWorld().inverse().apply(world); }
Point SceneNode::toWorldSpace(Point local) const { return toWorld().apply(local); }
Rect SceneNode::boundingBox() const { return toParent().apply(Rect(0, 0, size_.w, size_.h)); }
Rect SceneNode::worldBox() const { return toWorld().apply(Rect(0, 0, size_.w, size_.h)); }

// ---- life on stage ----

void SceneNode::markRunning(bool on) { running_ = on; }

void SceneNode::onEnter() {
    // Set before the children enter, so insertChild enters a child added meanwhile at once; the
    // running_ check below then skips one that was taken out and put back.
    markRunning(true);
    const std::vector<Ref<SceneNode>> kids = children();  // an onEnter may change the tree
    for (const auto& child : kids) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void SceneNode::onExit() {
    // Cleared first, so a child added to this node during the exit is not entered.
    markRunning(false);
    const std::vector<Ref<SceneNode>> kids = children();
    for (const auto& child : kids) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// ---- tweens ----

Tween* SceneNode::runTween(Ref<Tween> tween) { return conductor().tweens().add(this, std::move(tween)); }
void SceneNode::stopTween(Tween* tween) { conductor().tweens().remove(tween); }
void SceneNode::stopAllTweens() { conductor().tweens().removeAll(this); }
int SceneNode::runningTweens() const { return conductor().tweens().count(this); }

// ---- timers ----

void SceneNode::schedule(const std::string& key, std::function<void(float)> fn, float interval, uint32_t repeats,
                         float delay) {
    conductor().timers().add(this, key, std::move(fn), interval, repeats, delay);
}

void SceneNode::scheduleOnce(const std::string& key, std::function<void()> fn, float delay) {
    conductor().timers().add(
        this, key, [fn = std::move(fn)](float) { fn(); }, 0, 0, delay);
}

void SceneNode::unschedule(const std::string& key) { conductor().timers().remove(this, key); }
void SceneNode::unscheduleAll() { conductor().timers().removeAll(this); }
bool SceneNode::isScheduled(const std::string& key) const { return conductor().timers().has(this, key); }

void SceneNode::scheduleUpdate() {
    // The closure holds a bare this and relies on ~SceneNode having the conductor forget the
    // node's timers.
    conductor().timers().add(
        this, TimerQueue::kUpdateKey, [this](float dt) { update(dt); }, 0, kForever, 0);
}

void SceneNode::unscheduleUpdate() { conductor().timers().remove(this, TimerQueue::kUpdateKey); }

// ---- drawing ----

void SceneNode::draw(DrawList& out, const Affine& world, uint8_t opacity, Rgb color) {
    (void)out;
    (void)world;
    (void)opacity;
    (void)color;
}

Drawing treeDrawing(SceneNode* root, Extent designSize) {
    // root is captured as a bare pointer, so the tree must outlive the Drawing.
    return Drawing{designSize, [root](DrawList& out) { drawTree(root, out); }};
}

void drawTree(SceneNode* root, DrawList& out, const Affine& parentWorld, uint8_t parentOpacity, Rgb parentColor) {
    if (!root || !root->visible()) return;
    const Affine world = parentWorld * root->toParent();
    // The node's own draw takes the parent's share whatever it passes on: at opacity 128 under 128
    // it draws at 64, and its children get 64 with cascadeOpacity, 255 without.
    const uint8_t opacity = modulate(root->opacity(), parentOpacity);
    const Rgb color = modulate(root->color(), parentColor);
    // Without cascading the children see only their own opacity and tint.
    const uint8_t childOpacity = root->cascadeOpacity() ? opacity : 255;
    const Rgb childColor = root->cascadeColor() ? color : Rgb::white();
    // A reference to the live list, so draw() must not add, remove or reorder the children of
    // root.
    const auto& kids = root->children();
    size_t i = 0;
    // drawOrder in InputRouter.cpp walks in this same order; if the two differed, touches would go
    // to a node other than the one seen on top.
    for (; i < kids.size() && kids[i]->localZ() < 0; ++i) {
        drawTree(kids[i].get(), out, world, childOpacity, childColor);
    }
    root->draw(out, world, opacity, color);
    for (; i < kids.size(); ++i) drawTree(kids[i].get(), out, world, childOpacity, childColor);
}

}  // namespace eng
