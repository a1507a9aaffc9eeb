/*
 * Supplies the makeup scene's values and its bride, while the base chooser runs the bar, the panel
 * and the taps. The constructor passes one shared table to the base, which reads it by reference
 * for as long as the scene lives. Content is then built with the bride first and the bar and panel
 * after her. A chosen item comes back through putOnFigure() as a category and item number, and
 * kMakeupCategories turns the category into the part the bride changes.
 */
#include "game/activities/MakeupView.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Conductor.h"

using eng::Point;

namespace {

// Two items a page: the odd one on top, the even one below it.
const std::vector<Point> kSpots = {{700, 620}, {700, 390}};
// Hair and tikka items are pictured larger, so the panel shows them smaller.
constexpr float kSmall = 0.7f, kSmallPulse = 0.65f;
constexpr float kFull = 1.0f, kFullPulse = 0.9f;
// The trail sweeps over the part changed; bindi and tikka are small spots.
constexpr double kLongTrail = 1.5, kShortTrail = 0.3;

// Shared by categories 4 and 7. Category 8 traces the same six points 50 units higher, so a change
// here usually needs one there too.
const std::vector<Point> kEyeTrail = {{258, 678}, {300, 705}, {333, 662}, {448, 666}, {470, 704}, {514, 674}};

// A row's place is its category number, so rows must keep the order of kMakeupCategories. Lock
// slots run on from row to row, 1 to 30 without a gap, and category 5 has none.
ChooserTable makeTable() {
    ChooserTable t;
    // At two items a page this makes five pages. Item 7 gets spot (7 - 1) % 2 = 0, the upper one.
    t.itemsPerCategory = 10;
    // Columns: button, button position, item picture, items a page, spots,
    // display scale, pulse, trail seconds, trail points, locks (item, slot).
    t.categories = {
        {"MV_panel_tools_1.png",
         {243, 250},
         "MV_panelItem_1_%d.png",
         2,
         kSpots,
         kSmall,
         kSmallPulse,
         kLongTrail,
         {{199, 375}, {185, 583}, {198, 819}, {395, 959}, {569, 848}, {557, 596}, {532, 376}},
         {{4, 1}, {6, 2}, {7, 3}, {9, 4}}},
        {"MV_panel_tools_2.png",
         {541, 230},
         "MV_panelItem_2_%d.png",
         2,
         kSpots,
         kSmall,
         kSmallPulse,
         kShortTrail,
         {{381, 1007}, {381, 954}, {385, 903}, {382, 839}},
         {{1, 5}, {4, 6}, {8, 7}, {9, 8}}},
        {"MV_panel_tools_3.png",
         {245, 192},
         "MV_panelItem_3_%d.png",
         2,
         kSpots,
         kFull,
         kFullPulse,
         kShortTrail,
         {{382, 715}, {366, 746}, {387, 748}, {399, 728}},
         {{1, 9}, {3, 10}, {6, 11}}},
        {"MV_panel_tools_4.png",
         {508, 190},
         "MV_panelItem_4_%d.png",
         2,
         kSpots,
         kFull,
         kFullPulse,
         kLongTrail,
         kEyeTrail,
         {{3, 12}, {6, 13}, {9, 14}}},
        {"MV_panel_tools_5.png",
         {219, 220},
         "MV_panelItem_5_%d.png",
         2,
         kSpots,
         kFull,
         kFullPulse,
         kLongTrail,
         {{276, 544}, {254, 595}, {507, 603}, {477, 559}},
         {}},
        {"MV_panel_tools_6.png",
         {504, 220},
         "MV_panelItem_6_%d.png",
         2,
         kSpots,
         kFull,
         kFullPulse,
         kLongTrail,
         {{338, 531}, {388, 548}, {431, 532}},
         {{3, 15}, {8, 16}, {10, 17}}},
        {"MV_panel_tools_7.png",
         {239, 200},
         "MV_panelItem_7_%d.png",
         2,
         kSpots,
         kFull,
         kFullPulse,
         kLongTrail,
         kEyeTrail,
         {{4, 18}, {5, 19}, {8, 20}}},
        {"MV_panel_tools_8.png",
         {504, 220},
         "MV_panelItem_8_%d.png",
         2,
         kSpots,
         kFull,
         kFullPulse,
         kLongTrail,
         {{258, 728}, {300, 755}, {333, 712}, {448, 716}, {470, 754}, {514, 724}},
         {{4, 21}, {5, 22}, {9, 23}}},
        {"MV_panel_tools_9.png",
         {219, 220},
         "MV_panelItem_9_%d.png",
         2,
         kSpots,
         kFull,
         kFullPulse,
         kLongTrail,
         {{233, 547}, {227, 592}, {533, 597}, {526, 539}},
         {{1, 24}, {4, 25}, {6, 26}, {9, 27}}},
        {"MV_panel_tools_10.png",
         {504, 220},
         "MV_panelItem_10_%d.png",
         2,
         kSpots,
         kFull,
         kFullPulse,
         kLongTrail,
         {{279, 388}, {346, 353}, {414, 349}, {484, 393}},
         {{1, 28}, {4, 29}, {9, 30}}},
    };

    // The bar: loose sprites on the scene layer over the bride.
    t.barOwnLayer = false;
    t.barZ = 4;
    t.barBaseAt = {{512, 0}, {384, 0}};
    // Ten categories make five bar pages, so each two neighbouring rows, such as 3 and 4, need
    // button positions that fit side by side.
    t.buttonsPerBarPage = 2;
    t.barNextAt = {{718, 170}, {718, 170}};
    t.barPrevAt = {{49, 170}, {49, 170}};
    t.barArrowsBeforeButtons = true;
    t.buttonHitScale = 0.5f;

    // One above barZ, so the panel covers the bar's sprites where they overlap.
    t.panelZ = 5;
    // The base hangs by its right edge, so x is the full design width: 1024 in landscape, 768 in
    // portrait.
    t.panelBaseAt = {{1024, 384}, {768, 512}};
    t.itemNextAt = {698, 278};
    t.itemPrevAt = {698, 750};
    t.itemPrevOpacity = 255;
    t.panelOnlyWhenIn = false;

    // Shorter than the 1.5 second trails, so a new trail may start while a long one is still
    // running.
    t.markerSeconds = 0.9;
    t.trailZ = 0;  // over the bride, under the bar and the panel
    // Picks from Sparkle_2.mp3 and Sparkle_3.mp3.
    t.sparkleSounds = 2;

    t.flagCount = 20;
    // Lies within 1..flagCount but above the ten category numbers, so it cannot coincide with a
    // category's own number.
    t.completionFlag = 16;
    t.completionPulseScale = 0.9f;
    t.completionPulseSeconds = 0.2;
    return t;
}

}  // namespace

const ChooserTable& MakeupView::chooserTable() {
    // Built on the first call and kept until the program ends, because each scene's base holds
    // only a reference to it.
    static const ChooserTable table = makeTable();
    return table;
}

eng::Ref<eng::Stage> MakeupView::createScene(const ActivityFacts& facts, const ScreenCapture& capture) {
    return makeActivityScene<MakeupView>(facts, capture);
}

MakeupView::MakeupView(const ActivityFacts& facts) : ItemChooser(facts, chooserTable()) {}

void MakeupView::createContent() {
    eng::conductor().audio().stopAllEffects();
    figure_.CreateCharacter(this, BrideBuild::CloseUp);
    CreateBottomPanel();
    CreateSidePanel();
    figure_.InitMaintain();
}

// Categories count from 1 and the array from 0: category 10 reads entry 9. A category of 0 would
// wrap to a huge index.
void MakeupView::putOnFigure(int category, int item) {
    figure_.ChangeCharacterItem(kMakeupCategories[static_cast<size_t>(category - 1)], item);
}

// Uses the same category mapping as putOnFigure(), so the pictures decoded ahead belong to the
// part that a tap will change.
std::vector<std::string> MakeupView::wornPictures(int category, int item) const {
    return BrideFigure::wornPictures(kMakeupCategories[static_cast<size_t>(category - 1)], item);
}
