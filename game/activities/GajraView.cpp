/*
 * Runs the garland scene, where a tap on one of four buttons shows that panel's garland and moves
 * it to its next design. kPanels drives it all: createContent takes places and depths from it,
 * addLocks and getToolNo the lock slots, and tapPanel the spot for the sparkle. A touch goes
 * through touchItems, which checks the lock before tapPanel changes anything. The visibility of
 * the garlands doubles as the record of which panels have been used.
 */
#include "game/activities/GajraView.h"

#include "engine/base/Log.h"
#include "game/app/SceneHelpers.h"

using eng::Point;

namespace {

struct Panel {
    Point buttonLandscape, buttonPortrait;
    Point item;
    int itemZ;  // 1 behind the hair back, 2 between back and front, 3 in front
    int lockSlot;
};
constexpr Panel kPanels[4] = {
    {{924, 568}, {668, 824}, {323, 849}, 1, 1},
    {{924, 368}, {668, 624}, {323, 798}, 2, 0},
    {{924, 168}, {668, 424}, {326, 801}, 3, 0},
    {{924, -32}, {668, 224}, {327, 400}, 2, 2},
};
// Only a starting place: createContent gives each sprite its real position in the same pass of the
// loop.
constexpr Point kOffStage(100000, 100000);

}  // namespace

eng::Ref<eng::Stage> GajraView::createScene(const ActivityFacts& facts, const ScreenCapture& capture) {
    return makeActivityScene<GajraView>(facts, capture);
}

GajraView::GajraView(const ActivityFacts& facts) : ActivityScene(facts) {}

void GajraView::createContent() {
    auto layer = eng::make<eng::Pane>();
    addChild(layer, 5);
    characterLayer_ = layer.get();

    bride_ = createSprite(characterLayer_, "GV_Girl.png", Point(302, 417), 0, 1, 1);
    hairBack_ = createSprite(characterLayer_, "GV_hair1.png", Point(322, 803), 2, 1, 1);
    hairFront_ = createSprite(characterLayer_, "GV_hair2.png", Point(322, 803), 2, 1, 1);
    // Raised from the 2 it was created with, so that the garlands at z 2 can lie under the front
    // hair and over the back hair.
    hairFront_->setLocalZ(3);

    for (int i = 0; i < 4; ++i) {
        const int panel = i + 1;
        panelButtons_[i] = createSprite(this, eng::strFormat("GV_PanelButton%d.png", panel), kOffStage, 6, 1, 1);
        panelItems_[i] = createSprite(characterLayer_, eng::strFormat("GV_Panel%d_UI1.png", panel), kOffStage, 2, 1, 1);
        // Hidden until its first tap, since tapPanel reads a visible garland as a used panel.
        panelItems_[i]->setVisible(false);
        panelButtons_[i]->setPosition(byOrientation(kPanels[i].buttonLandscape, kPanels[i].buttonPortrait));
        panelItems_[i]->setPosition(kPanels[i].item);
        panelItems_[i]->setLocalZ(kPanels[i].itemZ);
    }
}

void GajraView::addLocks() {
    for (int i = 0; i < 4; ++i) {
        if (kPanels[i].lockSlot != 0) addToolLock(panelButtons_[i], kPanels[i].lockSlot);
    }
}

// Panel 4 gives slot 2. Slot 0 stands for no lock, and is also the answer for a panel outside
// 1..4.
int GajraView::getToolNo(int panel, int) const { return panel >= 1 && panel <= 4 ? kPanels[panel - 1].lockSlot : 0; }

// Returns false only when the tapped panel is locked; a touch that hits nothing returns true. A
// button still pulsing is passed over.
bool GajraView::touchItems(Point p) {
    for (int i = 0; i < 4; ++i) {
        eng::ImageNode* button = panelButtons_[i];
        if (!button->boundingBox().contains(p) || isPulsing(button)) continue;
        const int panel = i + 1;
        if (!tapLockable(getToolNo(panel, 0))) return false;
        tapPanel(panel);
        return true;
    }
    return true;
}

void GajraView::tapPanel(int panel) {
    const int i = panel - 1;
    currentPanel_ = panel;
    // Steps round 1..10: 0 becomes 1 on the first tap, 9 becomes 10, and 10 goes back to 1.
    counters_[i] = counters_[i] % 10 + 1;
    eng::ImageNode* item = panelItems_[i];
    item->setVisible(true);
    item->setImage(eng::strFormat("GV_Panel%d_UI%d.png", panel, counters_[i]));
    setParticle(this, kPanels[i].item, false);

    // One hidden garland is enough to hold back the signal. Garlands are not hidden again, so
    // after the fourth panel is used each further tap reaches the signal too.
    for (eng::ImageNode* shown : panelItems_) {
        if (!shown->visible()) return;
    }
    giveCompletionSignal(1.2f, 0.2);
}
