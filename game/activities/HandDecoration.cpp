#include "game/activities/HandDecoration.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/app/Globals.h"
#include "game/app/SceneHelpers.h"

using eng::Point;

namespace {

// Ornaments 1..4 (say ring, bangle, hand chain, bracelet): button, place on
// the hand, z and lock slot. Ornament 2 lies over the others.
const DecorationRules kOrnaments = {
    "HD_PanelTool%d.png",   // tool picture
    "HD_Panel%d_UI%d.png",  // ornament picture
    8,                      // tool z
    4,                      // ornament z when created
    {2},                    // raised, in this order
    0.9f,                   // pulse scale
    0.2,                    // pulse seconds each way
    false,                  // tags mark use
    {
        {{498, 210}, {228, 710}, 4, 0},
        {{270, 182}, {676, 365}, 5, 0},
        {{77, 255}, {448, 509}, 4, 1},
        {{675, 202}, {252, 592}, 4, 2},
    },
};

// Level 3's design lies on this hand turned and a little smaller.
constexpr Point kRedMehndiAt(408, 574);
constexpr float kRedMehndiRotation = -55;
constexpr float kRedMehndiScale = 0.85f;
constexpr const char* kRedMehndiPicture = "HM_RedMehndi_%d.png";  // the hand's henna as level 3 left it

}  // namespace

eng::Ref<eng::Stage> HandDecoration::createScene(const ActivityFacts& facts, const ScreenCapture& capture) {
    return makeActivityScene<HandDecoration>(facts, capture);
}

HandDecoration::HandDecoration(const ActivityFacts& facts) : DecorationLevel(facts, kOrnaments) {}

int* HandDecoration::designCounters() { return WhichHandDecorationTouch; }

namespace {

// The henna level 3 left on the hand; with none chosen yet the hand stays
// bare and the first design waits hidden.
std::string carriedHenna() { return eng::strFormat(kRedMehndiPicture, std::max(1, WhichHandMehandiTouch)); }

}  // namespace

std::vector<std::string> HandDecoration::lookPictures() { return {carriedHenna()}; }

void HandDecoration::createContent() {
    auto layer = eng::make<eng::Pane>();
    addChild(layer, 0);
    handLayer_ = layer.get();
    hand_ = createSprite(handLayer_, "HD_hand.png", Point(402, 507));

    redMehndi_ = createSprite(handLayer_, carriedHenna(), kRedMehndiAt, 0, kRedMehndiScale);
    redMehndi_->setRotation(kRedMehndiRotation);
    redMehndi_->setOpacity(WhichHandMehandiTouch >= 1 ? 255 : 0);
    createPanel();
}

void HandDecoration::createPanel() {
    panel_ = createBottomPanel(this, Point(byOrientation(512.0f, 384.0f), 0.0f - phonePosChange / 3), 7);
    createButtons();
    createDecorations(handLayer_);
}
