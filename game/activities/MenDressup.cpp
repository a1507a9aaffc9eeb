#include "game/activities/MenDressup.h"

#include <utility>
#include <vector>

#include "game/app/Globals.h"

using eng::Point;

namespace {

constexpr Point kGroomAt(50, 0);

// Items k = 1, 4, 7, 10 at the top, 2, 5, 8 in the middle, 3, 6, 9 below.
const std::vector<Point> kItemSpots = {{693, 692}, {693, 512}, {693, 322}};

ChooserCategory category(const char* button, Point at, const char* items, float scale, float pulse,
                         std::vector<Point> trail, std::vector<ItemLock> locks, float lockScale) {
    ChooserCategory c;
    c.button = button;
    c.buttonAt = at;
    c.itemPattern = items;
    c.itemsPerPage = 3;
    c.spots = kItemSpots;
    c.itemScale = scale;
    c.pulseScale = pulse;
    c.trailSeconds = 1.5;
    c.trail = std::move(trail);
    c.locks = std::move(locks);
    c.lockScale = lockScale;
    return c;
}

ChooserTable groomTable() {
    ChooserTable t;
    t.itemsPerCategory = 10;
    // Columns: button, button position, item picture, display scale, pulse,
    // trail points, locks (item, slot), lock overlay scale. Legs garments
    // are drawn long and shown small in the panel; their lock overlays grow
    // back to a readable size.
    t.categories = {
        category("MDV_Panel_item_1.png", {71, 700}, "MDV_Panel1_UI%d.png", 0.8f, 0.75f,
                 {{344, 869}, {387, 951}, {416, 867}, {449, 915}}, {{2, 1}, {4, 2}, {8, 3}}, 1.0f),
        category("MDV_Panel_item_2.png", {71, 548}, "MDV_Panel2_UI%d.png", 0.8f, 0.75f,
                 {{336, 764}, {357, 684}, {403, 631}, {441, 688}, {454, 769}}, {{1, 4}, {4, 5}, {7, 6}, {10, 7}}, 1.0f),
        category("MDV_Panel_item_3.png", {71, 360}, "MDV_Panel3_UI%d.png", 0.23f, 0.22f,
                 {{452, 114}, {308, 229}, {451, 323}, {305, 470}, {455, 592}, {319, 687}, {456, 771}},
                 {{2, 8}, {4, 9}, {8, 10}}, 3.5f),
    };
    // The category strip stands at the left edge, whole.
    t.barOwnLayer = true;
    t.barZ = 0;
    t.barBase = "SP_Panel.png";
    t.barBaseAt = {{0, 511}, {0, 511}};
    t.barBaseAnchor = Point(0, 0.5f);
    t.barBaseMirrored = false;
    t.barFollowsBand = false;
    t.buttonsPerBarPage = 0;
    // The item panel.
    t.panelZ = 0;
    t.panelBaseAt = {{1024, 511}, {768, 511}};
    t.itemNextAt = Point(693, 198);
    t.itemPrevAt = Point(693, 825);
    t.itemPrevOpacity = 150;
    // The trail.
    t.markerSeconds = 1.6;
    t.trailZ = 0;
    t.sparkleSounds = 3;
    // A used flag for each category, and no completion signal.
    t.flagCount = 3;
    t.completionFlag = 0;
    return t;
}

const ChooserTable& groomChooser() {
    static const ChooserTable t = groomTable();
    return t;
}

}  // namespace

eng::Ref<eng::Stage> MenDressup::createScene(const ActivityFacts& facts, const ScreenCapture& capture) {
    return makeActivityScene<MenDressup>(facts, capture);
}

MenDressup::MenDressup(const ActivityFacts& facts) : ItemChooser(facts, groomChooser()) {}

void MenDressup::createContent() {
    groom_ = buildGroomFigure(this, kGroomAt);
    CreateBottomPanel();
    CreateSidePanel();
}

void MenDressup::putOnFigure(int category, int item) {
    WhichMenDressTouch[category] = item;
    groom_.wear(category, item);
}

std::vector<std::string> MenDressup::wornPictures(int category, int item) const {
    return GroomFigure::wornPictures(category, item);
}
