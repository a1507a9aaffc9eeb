// The node tree: order of children, transforms and boxes, drawing order.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/harness/CoreFixture.h"

namespace core_test {
namespace {

using eng::Extent;
using eng::Point;
using eng::Rect;

// Labels of the children in the order the parent stores them. The cast is unchecked, so each child
// of the given parent must be a Probe; a plain SceneNode among them would be undefined behaviour.
std::vector<std::string> labels(const eng::SceneNode& parent) {
    std::vector<std::string> out;
    for (const auto& child : parent.children()) out.push_back(static_cast<Probe&>(*child).label());
    return out;
}

using NodeTree = CoreTest;

// Children are kept sorted by z, and equal z falls back to the order of arrival. Of the seven, e
// at -1 comes first, then b, d, f at 0, then c and g at 1, and a at 3 last.
TEST_F(NodeTree, EqualZKeepsOrderOfAdditionAndSetLocalZMovesLast) {
    eng::SceneNode parent;
    const struct {
        const char* label;
        int z;
    } adds[] = {{"a", 3}, {"b", 0}, {"c", 1}, {"d", 0}, {"e", -1}, {"f", 0}, {"g", 1}};
    std::vector<Probe*> made;
    for (const auto& a : adds) {
        auto p = eng::make<Probe>(a.label);
        made.push_back(p.get());
        parent.addChild(p, a.z);
    }
    EXPECT_EQ(labels(parent), (std::vector<std::string>{"e", "b", "d", "f", "c", "g", "a"}));

    made[1]->setLocalZ(1);  // b joins z 1 after the siblings already there
    EXPECT_EQ(labels(parent), (std::vector<std::string>{"e", "d", "f", "c", "g", "b", "a"}));

    auto late = eng::make<Probe>("h");
    late->setLocalZ(0);
    parent.addChild(late);  // its own z
    EXPECT_EQ(labels(parent), (std::vector<std::string>{"e", "d", "f", "h", "c", "g", "b", "a"}));

    // z 5 and tag 42. The lookup finds a child by that tag, gives null for a tag nobody carries,
    // and a child added without one reads -1.
    parent.addChild(eng::make<Probe>("t"), 5, 42);
    ASSERT_NE(parent.childByTag(42), nullptr);
    EXPECT_EQ(static_cast<Probe*>(parent.childByTag(42))->label(), "t");
    EXPECT_EQ(parent.childByTag(7), nullptr);
    EXPECT_EQ(made[0]->tag(), -1);
}

// Within a node, children below zero are drawn first, in rising z, then the node itself, then the
// rest. The same rule applies at each depth, so in-z-2 comes before z-2, which comes before z-1
// and root.
TEST_F(NodeTree, DrawsNegativeZBeforeTheParentAndSkipsHiddenSubtrees) {
    std::vector<std::string> log;
    auto root = eng::make<Probe>("root", &log);
    auto hidden = eng::make<Probe>("hidden", &log);
    // This child is itself visible. It stays out of the log only because its parent is hidden,
    // which cuts off the whole subtree.
    hidden->addChild(eng::make<Probe>("under-hidden", &log));
    hidden->setVisible(false);
    root->addChild(eng::make<Probe>("z1", &log), 1);
    root->addChild(eng::make<Probe>("z-1", &log), -1);
    root->addChild(hidden, 0);
    root->addChild(eng::make<Probe>("z0", &log), 0);
    auto back = eng::make<Probe>("z-2", &log);
    back->addChild(eng::make<Probe>("in-z-2", &log), -3);
    root->addChild(back, -2);

    eng::CountingDrawList out;
    eng::drawTree(root.get(), out);
    EXPECT_EQ(log, (std::vector<std::string>{"in-z-2", "z-2", "z-1", "root", "z0", "z1"}));
}

// Points of a node's space through toParent(), and the node's box.
struct TransformCase {
    const char* name;
    // A factory rather than a node: the table is built at program start, while the node has to be
    // made inside a test, when the fixture has set the design size a Pane takes.
    std::function<eng::Ref<eng::SceneNode>()> make;
    std::vector<std::pair<Point, Point>> localToParent;
    Rect box;
};
void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

// The anchor is a fraction of the 100 by 50 content and is the point that lands on pos. Scale is
// applied about it first, then the clockwise turn. With anchor (0.5, 0.5) and scale 2, local (0,0)
// is (-50,-25) from the anchor, becomes (-100,-50) and ends at (100,250).
eng::Ref<eng::SceneNode> sprite(Point anchor, float sx, float sy, float rotation, Point pos = Point(200, 300)) {
    auto n = eng::make<eng::SceneNode>();
    n->setContentSize(Extent(100, 50));
    n->setAnchor(anchor);
    n->setScale(sx, sy);
    n->setRotation(rotation);
    n->setPosition(pos);
    return n;
}

// Unlike a sprite, the position moves the origin while scale and rotation work about the centre
// (384,512). At (-8,350) and scale 0.25, x of local 0 is -8 + 384 - 96 = 280 and y is 350 + 512 -
// 128 = 734.
eng::Ref<eng::SceneNode> layer(Point pos, float sx, float sy, float rotation) {
    auto n = eng::make<eng::Pane>();  // 768 x 1024, the fixture's design size
    n->setPosition(pos);
    n->setScale(sx, sy);
    n->setRotation(rotation);
    return n;
}

// The sine of 30 degrees is one half, so it shows up in the rows as halved lengths: 12.5 is 25 *
// 0.5.
const float kCos30 = 0.86602540f;

// Expected values are worked out by hand. A clockwise quarter turn with y up takes (x,y) to
// (y,-x): in quarter_turn_clockwise (100,0) becomes (0,-100), and from (10,20) that is (10,-80),
// while the box swaps its sides to 50 by 100.
const TransformCase kTransformCases[] = {
    {"anchor_centre",
     [] { return sprite(Point(0.5f, 0.5f), 1, 1, 0); },
     {{Point(0, 0), Point(150, 275)}, {Point(100, 50), Point(250, 325)}},
     Rect(150, 275, 100, 50)},
    {"anchor_bottom_left",
     [] { return sprite(Point(0, 0), 1, 1, 0); },
     {{Point(0, 0), Point(200, 300)}},
     Rect(200, 300, 100, 50)},
    {"anchor_top_right",
     [] { return sprite(Point(1, 1), 1, 1, 0); },
     {{Point(0, 0), Point(100, 250)}},
     Rect(100, 250, 100, 50)},
    {"scaled_about_anchor",
     [] { return sprite(Point(0.5f, 0.5f), 2, 2, 0); },
     {{Point(0, 0), Point(100, 250)}, {Point(50, 25), Point(200, 300)}},
     Rect(100, 250, 200, 100)},
    {"mirrored_x",
     [] { return sprite(Point(0.5f, 0.5f), -1, 1, 0); },
     {{Point(0, 0), Point(250, 275)}, {Point(100, 50), Point(150, 325)}},
     Rect(150, 275, 100, 50)},
    {"mirrored_y",
     [] { return sprite(Point(0.5f, 0.5f), 1, -1, 0); },
     {{Point(0, 0), Point(150, 325)}},
     Rect(150, 275, 100, 50)},
    {"quarter_turn_clockwise",
     [] { return sprite(Point(0, 0), 1, 1, 90, Point(10, 20)); },
     {{Point(100, 0), Point(10, -80)}, {Point(0, 50), Point(60, 20)}},
     Rect(10, -80, 50, 100)},
    {"quarter_turn_about_centre",
     [] { return sprite(Point(0.5f, 0.5f), 1, 1, 90); },
     {{Point(50, 25), Point(200, 300)}},
     Rect(175, 250, 50, 100)},
    {"thirty_degrees_clockwise",
     [] { return sprite(Point(0.5f, 0.5f), 1, 1, 30); },
     {{Point(100, 25), Point(200 + 50 * kCos30, 275)}},
     Rect(200 - 50 * kCos30 - 12.5f, 300 - 25 - 25 * kCos30, 100 * kCos30 + 25, 50 + 50 * kCos30)},
    {"mirrored_and_turned",
     [] { return sprite(Point(0.5f, 0.5f), -1, 1, 90); },
     // (0,0) is (-50,-25) from the anchor; mirrored (50,-25); turned (-25,-50)
     {{Point(0, 0), Point(175, 250)}},
     Rect(175, 250, 50, 100)},
    {"layer_moves_its_origin",
     [] { return layer(Point(10, 20), 1, 1, 0); },
     {{Point(0, 0), Point(10, 20)}, {Point(768, 1024), Point(778, 1044)}},
     Rect(10, 20, 768, 1024)},
    {"layer_phone_scale_y_about_design_centre",
     [] { return layer(Point(0, 0), 1, 0.75f, 0); },
     {{Point(384, 512), Point(384, 512)}, {Point(0, 0), Point(0, 128)}, {Point(768, 1024), Point(768, 896)}},
     Rect(0, 128, 768, 768)},
    {"layer_phone_scale_x_about_design_centre",
     [] { return layer(Point(0, 0), 0.75f, 1, 0); },
     {{Point(0, 0), Point(96, 0)}, {Point(768, 1024), Point(672, 1024)}},
     Rect(96, 0, 576, 1024)},
    {"layer_rotated_about_design_centre",
     [] { return layer(Point(0, 0), 1, 1, 30); },
     {{Point(384, 512), Point(384, 512)}, {Point(484, 512), Point(384 + 100 * kCos30, 462)}},
     Rect(384 - 384 * kCos30 - 256, 512 - 192 - 512 * kCos30, 768 * kCos30 + 512, 384 + 1024 * kCos30)},
    {"small_layer_at_an_offset",
     [] { return layer(Point(-8, 350), 0.25f, 0.25f, 0); },
     {{Point(384, 512), Point(376, 862)}, {Point(0, 0), Point(280, 734)}},
     Rect(280, 734, 192, 256)},
};

class Transforms : public CoreTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(Transforms, MapPointsAndBoundTheContent) {
    const TransformCase& tc = GetParam();
    auto node = tc.make();
    const eng::Affine m = node->toParent();
    for (const auto& [local, expected] : tc.localToParent) {
        const Point got = m.apply(local);
        // Floats near 1000 are about 0.00006 apart, so 1e-3 leaves room for rounding in the matrix
        // yet catches a wrong term.
        EXPECT_NEAR(got.x, expected.x, 1e-3) << "local (" << local.x << ", " << local.y << ")";
        EXPECT_NEAR(got.y, expected.y, 1e-3) << "local (" << local.x << ", " << local.y << ")";
    }
    const Rect box = node->boundingBox();
    EXPECT_NEAR(box.minX(), tc.box.minX(), 1e-3);
    EXPECT_NEAR(box.minY(), tc.box.minY(), 1e-3);
    EXPECT_NEAR(box.maxX(), tc.box.maxX(), 1e-3);
    EXPECT_NEAR(box.maxY(), tc.box.maxY(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, Transforms, ::testing::ValuesIn(kTransformCases),
                         [](const auto& tpi) { return std::string(tpi.param.name); });

// A mirrored, turned sprite inside the phone-scaled root layer, as a scene
// builds it: world points by hand, and the way back through node space.
TEST_F(NodeTree, NestedTransformsAndNodeSpaceRoundTrip) {
    auto root = eng::make<eng::Pane>();
    root->setScaleY(0.75f);
    stage_->addChild(root);
    auto s = eng::make<eng::SceneNode>();
    s->setContentSize(Extent(100, 100));
    s->setPosition(384, 512);
    s->setScale(-1, 1);
    s->setRotation(90);
    root->addChild(s);
    auto leaf = eng::make<eng::SceneNode>();
    leaf->setContentSize(Extent(10, 10));
    leaf->setAnchor(Point(0, 0));
    leaf->setPosition(100, 0);
    leaf->setScale(2);
    s->addChild(leaf);

    // s: (0,0) is (-50,-50) from its anchor; mirrored (50,-50); turned
    // (-50,-50); at (334,462) in the layer, which squeezes y about 512.
    const Point w = s->toWorldSpace(Point(0, 0));
    EXPECT_NEAR(w.x, 334, 1e-3);
    EXPECT_NEAR(w.y, 474.5, 1e-3);
    // leaf (5,0) is (110,0) in s, (60,-50) from its anchor; mirrored
    // (-60,-50); turned (-50,60); (334,572) in the layer; y 512 + 60 * 0.75.
    const Point lw = leaf->toWorldSpace(Point(5, 0));
    EXPECT_NEAR(lw.x, 334, 1e-3);
    EXPECT_NEAR(lw.y, 557, 1e-3);

    for (const Point p : {Point(0, 0), Point(3.5f, -7), Point(10, 10), Point(-120, 40)}) {
        const Point back = leaf->toNodeSpace(leaf->toWorldSpace(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // The world box of the leaf: (0,0)-(10,10) at scale 2 is (100,0)-(120,20)
    // in s, i.e. 50..70 right of s's anchor and -50..-30 below it.
    const Rect box = leaf->worldBox();
    // The quarter turn swaps the sides of the 20 by 20 square without changing its size, and the
    // layer squeezes height alone: 20 * 0.75 = 15.
    EXPECT_NEAR(box.size.w, 20, 1e-3);
    EXPECT_NEAR(box.size.h, 15, 1e-3);
}

TEST_F(NodeTree, ParentsOwnTheirChildrenAndRetainedNodesSurviveRemoval) {
    auto parent = eng::make<Probe>("p");
    parent->addChild(eng::make<Probe>("a"));
    eng::Ref<Probe> kept = eng::make<Probe>("kept");
    parent->addChild(kept);
    EXPECT_EQ(liveProbes(), 1 + 3);  // the fixture's stage and these
    // Both children were added without a z, so the front one is a. The parent held the last
    // reference to it, and removal destroys it at once.
    parent->removeChild(parent->children().front().get());
    EXPECT_EQ(liveProbes(), 1 + 2);
    // Ends the parent. kept lives on through the test's own reference, and its parent pointer is
    // cleared rather than left dangling, so it can be added elsewhere.
    parent.reset();
    EXPECT_EQ(liveProbes(), 1 + 1);
    EXPECT_EQ(kept->parent(), nullptr);
    auto other = eng::make<eng::SceneNode>();
    other->addChild(kept);
    EXPECT_EQ(kept->parent(), other.get());
}

TEST_F(NodeTree, RunningFollowsTheStage) {
    auto group = eng::make<eng::SceneNode>();
    Probe* leaf = addProbe(group.get());
    // Having a parent is not enough: a node runs only when its chain of parents reaches the
    // running stage, and joining or leaving spreads down to grandchildren.
    EXPECT_FALSE(leaf->running());
    stage_->addChild(group);
    EXPECT_TRUE(leaf->running());
    EXPECT_EQ(leaf->stage(), stage_.get());
    // group is still held here, so leaf stays a valid pointer after the removal.
    group->removeFromParent();
    EXPECT_FALSE(leaf->running());
    EXPECT_EQ(leaf->stage(), nullptr);
}

}  // namespace
}  // namespace core_test
