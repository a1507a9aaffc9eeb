#include "game/activities/KamarBandh.h"

#include "game/app/Globals.h"
#include "game/app/SceneHelpers.h"

using eng::Point;

namespace {

// Parts 1..3: thumbnail (no panel behind them), place on the waist, z and
// lock slot. Completion pulses slower than elsewhere.
const DecorationRules kParts = {
    "KB_Thumb%d.png",       // tool picture
    "KB_Panel%d_UI%d.png",  // ornament picture
    0,                      // tool z
    4,                      // ornament z when created
    {},                     // raised, in this order
    1.1f,                   // pulse scale
    1.0,                    // pulse seconds each way
    true,                   // tags mark use
    {
        {{196, 288}, {366, 555}, 4, 1},
        {{396, 288}, {368, 577}, 4, 0},
        {{596, 288}, {372, 535}, 4, 2},
    },
};

}  // namespace

eng::Ref<eng::Stage> KamarBandh::createScene(const ActivityFacts& facts, const ScreenCapture& capture) {
    return makeActivityScene<KamarBandh>(facts, capture);
}

KamarBandh::KamarBandh(const ActivityFacts& facts) : DecorationLevel(facts, kParts) {}

int* KamarBandh::designCounters() { return WhichKamarBandhTouch + 1; }

void KamarBandh::createContent() {
    CreateBottomPanel();
    CreateKamarBandh();
}

void KamarBandh::CreateBottomPanel() { createButtons(); }

void KamarBandh::CreateKamarBandh() {
    waist_ = createSprite(this, "KB_kamarbandh.png", Point(372, 585));
    // Hidden whatever the look state holds: a part shows again only when
    // its thumbnail is tapped in this visit.
    createDecorations(this);
}
