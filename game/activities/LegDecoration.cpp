#include "game/activities/LegDecoration.h"

#include "game/app/Globals.h"
#include "game/app/SceneHelpers.h"

using eng::Point;

namespace {

// Tools 1..4 (anklet, toe ring, foot chain, payal): button, place on the
// leg, z and lock slot. Ornaments 3 and then 2 are raised over the others.
const DecorationRules kTools = {
    "LD_PanelTool%d.png",   // tool picture
    "LD_Panel%d_UI%d.png",  // ornament picture
    8,                      // tool z
    4,                      // ornament z when created
    {3, 2},                 // raised, in this order
    0.9f,                   // pulse scale
    0.2,                    // pulse seconds each way
    true,                   // tags mark use
    {
        {{74, 183}, {496, 405}, 4, 0},
        {{258, 158}, {134, 924}, 5, 1},
        {{432, 157}, {501, 515}, 5, 0},
        {{647, 168}, {289, 719}, 4, 2},
    },
};

}  // namespace

eng::Ref<eng::Stage> LegDecoration::createScene(const ActivityFacts& facts, const ScreenCapture& capture) {
    return makeActivityScene<LegDecoration>(facts, capture);
}

LegDecoration::LegDecoration(const ActivityFacts& facts) : DecorationLevel(facts, kTools) {}

void LegDecoration::createContent() {
    leg_ = createSprite(this, "LD_leg.png", Point(299, 697));
    // Its mirror image continues the leg above the top edge.
    const eng::Extent size = leg_->contentSize();
    eng::ImageNode* above = createSprite(leg_, "LD_leg.png", Point(size.w / 2, size.h), 0, 1, -1);
    above->setAnchor(Point(0.5f, 1));
    createPanel();
}

void LegDecoration::createPanel() {
    panel_ = createBottomPanel(this, Point(byOrientation(512.0f, 384.0f), 0.0f - phonePosChange / 3), 7);
    createButtons();
    createDecorations(this);
}
