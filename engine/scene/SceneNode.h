// The node tree. A node has a position (of its anchor point in the parent's
// space), an anchor (0..1 of its content size), a content size, x and y
// scales (negative mirrors), a rotation in degrees clockwise, an opacity
// 0..255, a colour tint, visibility, a tag (-1 when it has none) and a name.
// Children are kept sorted by local z; equal z keeps the order of addition.
// Opacity and tint apply to the node itself only (no cascading) unless
// setCascadeOpacity / setCascadeColor is switched on.
//
// Ownership: a parent owns its children. A node that is destroyed removes
// its children and tells the conductor to forget its tweens, timers and
// input handlers, so nothing outlives it pointing at it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"

namespace eng {

class Tween;
class Stage;

class SceneNode : public RefCounted {
public:
    SceneNode();
    ~SceneNode() override;

    // ---- tree ----
    void addChild(Ref<SceneNode> child);
    void addChild(Ref<SceneNode> child, int z);
    void addChild(Ref<SceneNode> child, int z, int tag);
    void removeChild(SceneNode* child);  // the child is released
    void removeAllChildren();
    void removeFromParent();  // safe to call from the node's own tween
    SceneNode* parent() const { return parent_; }
    // Sorted by (z, order of addition); drawing and hit order follow it.
    const std::vector<Ref<SceneNode>>& children() const;
    SceneNode* childByTag(int tag) const;
    void setLocalZ(int z);  // re-sorts within the parent
    int localZ() const { return z_; }
    Stage* stage() const;  // the root stage, or nullptr

    // ---- properties ----
    void setPosition(Point p);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    Point position() const { return pos_; }
    void setAnchor(Point a);
    Point anchor() const { return anchor_; }
    void setContentSize(Extent s);
    Extent contentSize() const { return size_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    float scaleX() const { return sx_; }
    float scaleY() const { return sy_; }
    // Only meaningful when both scales are equal; returns scaleX.
    float scale() const { return sx_; }
    void setRotation(float degreesClockwise);
    float rotation() const { return rot_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t opacity() const { return opacity_; }
    void setColor(Rgb c) { color_ = c; }
    Rgb color() const { return color_; }
    void setVisible(bool v) { visible_ = v; }
    bool visible() const { return visible_; }
    void setTag(int t) { tag_ = t; }
    int tag() const { return tag_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& name() const { return name_; }
    void setCascadeOpacity(bool on) { cascadeOpacity_ = on; }
    void setCascadeColor(bool on) { cascadeColor_ = on; }
    bool cascadeOpacity() const { return cascadeOpacity_; }
    bool cascadeColor() const { return cascadeColor_; }
    // When set (layers, stages), the position is that of the node's origin
    // (bottom-left corner) rather than of its anchor; scale and rotation
    // still apply about the anchor.
    void setPositionIsOrigin(bool on);
    bool positionIsOrigin() const { return positionIsOrigin_; }

    // ---- transforms ----
    Affine toParent() const;  // node space -> parent space
    Affine toWorld() const;   // node space -> stage (design) space
    Point toNodeSpace(Point world) const;
    Point toWorldSpace(Point local) const;
    // The content rectangle (0,0,w,h) through toParent(): axis-aligned box in
    // the parent's space. Children are not included.
    Rect boundingBox() const;
    // The same box in stage (design) space.
    Rect worldBox() const;

    // ---- life on stage ----
    // True between onEnter and onExit: the node is in the tree of a stage that
    // the conductor is running (not suspended under a pushed stage).
    bool running() const { return running_; }
    virtual void onEnter();  // calls children after itself
    virtual void onExit();   // calls children after itself

    // ---- tweens (owned by the conductor; they run only while running()) ----
    Tween* runTween(Ref<Tween> tween);
    void stopTween(Tween* tween);
    void stopAllTweens();
    int runningTweens() const;  // count of unfinished tweens

    // ---- timers (owned by the conductor; they run only while running()) ----
    // Calls fn every `interval` seconds (0: every frame), `repeats` times after
    // the first call (kForever: without end), the first call `delay` seconds
    // after scheduling, or one interval after it when there is no delay. A key identifies the timer for unschedule;
    // scheduling an existing key replaces it.
    static constexpr uint32_t kForever = 0xFFFFFFFFu;
    void schedule(const std::string& key, std::function<void(float)> fn, float interval = 0,
                  uint32_t repeats = kForever, float delay = 0);
    void scheduleOnce(const std::string& key, std::function<void()> fn, float delay);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    // Whether the per-frame update may change what is shown now; a window
    // draws no frame for one that does not (an emitter with nothing left
    // to show).
    virtual bool updateMoves() const { return true; }

    // ---- drawing ----
    // Draws this node's own content with the given node-to-stage transform
    // and effective opacity/colour. Children are drawn by drawTree().
    virtual void draw(DrawList& out, const Affine& world, uint8_t opacity, Rgb color);

    // ---- description (dumps, logs) ----
    virtual const char* typeName() const { return "node"; }
    // The game's layers return their class name ("MainScreen"); "" otherwise.
    virtual std::string className() const { return std::string(); }

private:
    friend class Stage;
    void insertChild(Ref<SceneNode> child, int z);
    void sortChildren() const;
    void markRunning(bool on);

    SceneNode* parent_ = nullptr;
    mutable std::vector<Ref<SceneNode>> children_;
    mutable bool childrenDirty_ = false;
    uint64_t arrival_ = 0;  // order of addition, for stable z sorting
    int z_ = 0;
    Point pos_;
    Point anchor_{0.5f, 0.5f};
    Extent size_;
    float sx_ = 1, sy_ = 1, rot_ = 0;
    uint8_t opacity_ = 255;
    Rgb color_;
    bool visible_ = true;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool positionIsOrigin_ = false;
    bool running_ = false;
    int tag_ = -1;
    std::string name_;
};

// Visits a tree in drawing order: children with z < 0, the node, then the
// rest; invisible subtrees are skipped.
void drawTree(SceneNode* root, DrawList& out, const Affine& parentWorld = Affine(), uint8_t parentOpacity = 255,
              Rgb parentColor = Rgb::white());
// A tree as an offscreen target takes it (root may be null: nothing drawn).
// The tree must outlive the drawing.
Drawing treeDrawing(SceneNode* root, Extent designSize);

}  // namespace eng
