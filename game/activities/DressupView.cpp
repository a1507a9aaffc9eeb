/*
 * Sets up the dress-up scene from one constant table and a bride figure, and leaves tapping,
 * paging and locks to ItemChooser. A choice made there comes back through putOnFigure, which
 * changes the figure, while wornPictures names the same item's pictures beforehand so that they
 * can be preloaded. Both turn a category counted from 1 into an entry of kDressupCategories, so
 * the rows of the table must stand in the order of that list.
 */
#include "game/activities/DressupView.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Conductor.h"
#include "game/app/StoreKeys.h"

using eng::Point;

namespace {

// Hair, dress and tikka: two items a page; earrings and necklaces: three.
const std::vector<Point> kTwoSpots = {{700, 750}, {700, 550}};
const std::vector<Point> kThreeSpots = {{700, 780}, {700, 630}, {700, 480}};
constexpr float kScale = 1.0f, kPulse = 0.9f;
constexpr double kTrail = 1.0;

ChooserTable makeTable() {
    ChooserTable t;
    t.itemsPerCategory = 10;
    // Hair and jewellery are the makeup level's items: their slots above 100
    // are its lock keys (the level's lock-key rule).
    // Columns: button, button position, item picture, items a page, spots,
    // display scale, pulse, trail seconds, trail points, locks (item, slot).
    t.categories = {
        {"MV_panel_tools_1.png",
         {190, 239},
         "MV_panelItem_1_%d.png",
         2,
         kTwoSpots,
         kScale,
         kPulse,
         kTrail,
         {{319, 915}, {324, 936}, {334, 956}, {367, 960}, {389, 954}, {403, 933}, {410, 900}},
         {{4, 101}, {6, 102}, {7, 103}, {9, 104}}},
        {"DV_Panel_item_2.png",
         {396, 239},
         "DV_panelItem2_%d.png",
         2,
         kTwoSpots,
         kScale,
         kPulse,
         kTrail,
         {{413, 172}, {295, 278}, {405, 421}, {305, 506}, {467, 632}, {293, 718}, {438, 799}, {352, 837}},
         {{4, 1}, {5, 2}, {8, 3}, {10, 4}}},
        {"MV_panel_tools_2.png",
         {578, 239},
         "MV_panelItem_2_%d.png",
         2,
         kTwoSpots,
         kScale,
         kPulse,
         kTrail,
         {{374, 977}, {378, 943}},
         {{1, 105}, {4, 106}, {8, 107}, {9, 108}}},
        {"MV_panel_tools_9.png",
         {260, 239},
         "MV_panelItem_9_%d.png",
         3,
         kThreeSpots,
         kScale,
         kPulse,
         kTrail,
         {{340, 849}, {336, 890}, {417, 886}, {415, 858}},
         {{1, 124}, {4, 125}, {6, 126}, {9, 127}}},
        {"MV_panel_tools_10.png",
         {486, 239},
         "MV_panelItem_10_%d.png",
         3,
         kThreeSpots,
         kScale,
         kPulse,
         kTrail,
         {{336, 815}, {347, 790}, {369, 782}, {385, 793}, {396, 820}},
         {{1, 128}, {4, 129}, {9, 130}}},
    };

    // The bar: a layer of its own over the bride.
    t.barOwnLayer = true;
    t.barZ = 0;
    t.barBaseAt = {{512, 0}, {384, 0}};
    // Five categories at three a page make two bar pages, 1..3 and 4..5, which is why the last two
    // rows reuse the same stretch of the bar.
    t.buttonsPerBarPage = 3;
    t.barNextAt = {{964, 167}, {708, 167}};
    t.barPrevAt = {{60, 167}, {60, 167}};
    t.barArrowsBeforeButtons = false;
    t.buttonHitScale = 0.3f;

    t.panelZ = 0;
    t.panelBaseAt = {{1024, 514}, {768, 642}};
    t.itemNextAt = {701, 413};
    t.itemPrevAt = {701, 879};
    t.itemPrevOpacity = 150;
    // Item taps are ignored until the panel has slid fully in, at x 0.
    t.panelOnlyWhenIn = true;

    t.markerSeconds = 0.9;
    t.trailZ = 0;  // added after the bar and the panel, so drawn over them too
    t.sparkleSounds = 3;

    // The flags are indexed from 0 to 15. Flag 11 lies beyond categories 1..5, so setting it lifts
    // the sum of used flags from 5 to 6 and the completion test cannot match again.
    t.flagCount = 15;
    t.completionFlag = 11;
    t.completionPulseScale = 0.9f;
    t.completionPulseSeconds = 1.0;
    return t;
}

}  // namespace

// Slot 4 gives the dress-up key 4, while slot 104 gives the makeup key 4. The two ranges must stay
// apart, or two items would share one unlock.
std::string DressupView::lockKeyOfSlot(int slot) {
    return slot <= 100 ? eng::strFormat(keys::kDressupLock, slot) : eng::strFormat(keys::kMakeupLock, slot - 100);
}

// The table is built on the first call, and later calls return the same object.
const ChooserTable& DressupView::chooserTable() {
    static const ChooserTable table = makeTable();
    return table;
}

eng::Ref<eng::Stage> DressupView::createScene(const ActivityFacts& facts, const ScreenCapture& capture) {
    return makeActivityScene<DressupView>(facts, capture);
}

DressupView::DressupView(const ActivityFacts& facts) : ItemChooser(facts, chooserTable()) {}

// The figure comes first and the panels after it, the bar before the side panel: both panels have
// z 0, so the order of adding decides what covers what.
void DressupView::createContent() {
    eng::conductor().audio().stopAllEffects();
    figure_.CreateCharacter(this, BrideBuild::FullLength);
    CreateBottomPanel();
    CreateSidePanel();
    figure_.InitMaintain();
}

// Category 1 reads entry 0. A category of 0 would wrap round to a huge index, so callers pass 1 or
// more.
void DressupView::putOnFigure(int category, int item) {
    figure_.ChangeCharacterItem(kDressupCategories[static_cast<size_t>(category - 1)], item);
}

std::vector<std::string> DressupView::wornPictures(int category, int item) const {
    return BrideFigure::wornPictures(kDressupCategories[static_cast<size_t>(category - 1)], item);
}
