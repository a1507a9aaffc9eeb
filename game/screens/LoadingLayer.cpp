/*
 * Runs the timed sequence common to the loading screens. The constructor builds the picture and
 * starts a 1 s timer; removalStep() then shrinks the label, shows the advertisement if asked, and
 * schedules routingStep(), which follows the route code. Both steps give up once the stage is
 * leaving, and routed_ and adShown_ tell abandon() what is still owed to the host.
 */
#include "game/screens/LoadingLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Tween.h"
#include "game/app/BridgeClass.h"
#include "game/app/Navigation.h"
#include "game/app/SceneHelpers.h"

using eng::Point;

namespace {

// The three dots vanish together every 0.8 s and come back one by one.
struct Dot {
    Point landscape, portrait;
    double hidden, shown;
};
// Hidden and shown add up to 0.8 s in each row, which keeps the loops in step: the dots return at
// 0.2, 0.4 and 0.6 s and vanish together at 0.8.
constexpr Dot kDots[] = {
    {{597, 247}, {469, 332}, 0.2, 0.6},
    {{612, 247}, {484, 332}, 0.4, 0.4},
    {{627, 247}, {499, 332}, 0.6, 0.2},
};

}  // namespace

LoadingLayer::LoadingLayer() {
    applyPhoneAdaptation(this);
    createSpriteBG(this, "LoadingScreen.png", designCentre(), 0, 1, 1);

    auto label = eng::make<eng::TextNode>("", "arial", 50.0f);
    addChild(label);
    label->setPosition(byOrientation(Point(512, 316), Point(384, 401)));
    label->setAlignment(eng::HAlign::Centre, eng::VAlign::Centre);
    label->enableShadow(eng::Rgb::black(), 255, Point(2, -2));
    label_ = label.get();

    createSprite(this, "LoadingText.png", byOrientation(Point(487, 256), Point(359, 341)), 0, 1, 1);
    for (const Dot& d : kDots) {
        eng::ImageNode* dot = createSprite(this, "LoadingTextDot.png", byOrientation(d.landscape, d.portrait), 0, 1, 1);
        dot->runTween(eng::tw::forever(eng::tw::chain(eng::tw::fadeOut(0), eng::tw::delay(d.hidden), eng::tw::fadeIn(0),
                                                      eng::tw::delay(d.shown))));
    }
    routeCode_ = 0;
    withAd_ = false;
    // The delay also matters for construction: removalStep() reaches pure virtual methods, which
    // must not be called before the derived object exists, and it reads withAd_ only then, so a
    // value set after construction counts.
    runTween(eng::tw::chain(eng::tw::delay(1.0), eng::tw::call([this] { removalStep(); })));
}

bool LoadingLayer::beingLeft() const {
    const auto* stage = dynamic_cast<const eng::Stage*>(parent());
    return stage && stage->leaving();
}

void LoadingLayer::removalStep() {
    // Replaced already (the host's back key): the screen that replaced it
    // asks for its own advertisement, so this one asks the host for nothing.
    if (beingLeft()) return;
    beforeRemoval();
    label_->runTween(eng::tw::scaleTo(1.0, 0.0f));
    double wait = 1.0;
    if (withAd_) {
        showAdvertisement();
        adShown_ = true;
        for (const auto& child : children()) child->setVisible(false);
        wait = 0.08;
    }
    scheduleOnce(
        "routingStep", [this] { routingStep(); }, static_cast<float>(wait));
}

void LoadingLayer::routingStep() {
    // Set before the check below, so a later abandon() finds the sequence finished and does
    // nothing.
    routed_ = true;
    if (beingLeft()) return;
    if (withAd_) {
        BridgeClass::showBannerAd();
        requestNextAdvertisement();
    }
    nav::followRoute(this, routeCode_, returnsBelow());
}

// This stops no timer. The caller also marks the stage as leaving, and that makes a step still
// pending return early.
void LoadingLayer::abandon() {
    if (routed_) return;
    routed_ = true;
    if (adShown_) {
        BridgeClass::showBannerAd();
        requestNextAdvertisement();
    }
}
