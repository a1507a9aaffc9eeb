/*
 * Builds the title screen and handles its taps and back key. The constructor resets the level last
 * played, starts the entrance and idle tweens and places a row of four small buttons. play_
 * carries the busy mark for the whole screen: pressing it keeps the mark until the scene is left,
 * while the small buttons and the back key set it and fade it out again. The title has a busy mark
 * of its own, which holds back only its particle trail.
 */
#include "game/screens/MainScreen.h"

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/particles/EmitterNode.h"
#include "engine/scene/Conductor.h"
#include "engine/tween/Tween.h"
#include "game/app/BridgeClass.h"
#include "game/app/Globals.h"
#include "game/app/Navigation.h"
#include "game/app/SceneHelpers.h"
#include "game/app/ScreenScene.h"

using eng::Point;
namespace tw = eng::tw;

namespace {

// u in [0, 1] and v in [0, 1), each a new draw.
double drawU() { return eng::randomSource().unit(); }
double drawV() { return eng::randomSource().unitOpen(); }

// Rotate to +a1, to -a2, back to 0 in 1 s, for ever; drawn once.
eng::TweenRef wobble(float amplitude) {
    // Each turn takes 0.2 to 1 s and its angle runs from 1 degree up to just under 1 + amplitude:
    // with 39, a draw of 0.5 gives 20.5 degrees. Named locals fix the order of the draws.
    const double d1 = 0.2 + 0.8 * drawU();
    const float a1 = static_cast<float>(1 + amplitude * drawV());
    const double d2 = 0.2 + 0.8 * drawU();
    const float a2 = static_cast<float>(1 + amplitude * drawV());
    return tw::forever(tw::chain(tw::rotateTo(d1, a1), tw::rotateTo(d2, -a2), tw::rotateTo(1.0, 0)));
}

// The particle trail starts on the first point and is steered through the rest in this order.
const std::vector<Point> kTitleTapPath = {{355, 947}, {674, 703}, {654, 968}, {430, 694}, {360, 953}};

}  // namespace

eng::Ref<eng::Stage> MainScreen::createScene(const ScreenCapture& capture) {
    return sceneWith<MainScreen>(nullptr, capture);
}

MainScreen::MainScreen(const ScreenCapture& capture) : capture_(capture) {
    keyBackPopupAction = -1;
    whichLevel = 0;
    applyPhoneAdaptation(this);

    background_ = createSpriteBG(this, "MS_background.png", designCentre(), 0, 1, 1);

    title_ = createSprite(this, "MS_Title1.png", Point(515, 1983), 1, 1, 1);
    title_->setAnchor(Point(0.5f, 1.0f));
    // The bounce and the slide run at the same time, so both are relative moves. The slide brings
    // the top of the title from y 1983 down to 983 in the first second, and the bounce goes on
    // after it.
    title_->runTween(tw::repeat(tw::jumpBy(1.0, Point(0, 0), 30, 1), 4294967295u));
    title_->runTween(tw::moveBy(1.0, Point(0, -1000)));
    {
        const double t1 = 0.5 + 0.5 * drawU();
        const double t2 = 0.5 + 0.5 * drawU();
        const double t3 = 0.5 + 0.5 * drawU();
        // The remainder is 0, 1 or 2, so the title rests for 1, 2 or 3 s between swings.
        const double wait = 1 + eng::randomSource().next32() % 3;
        title_->runTween(
            tw::forever(tw::chain(tw::rotateTo(t1, -20), tw::rotateTo(t2, 20), tw::rotateTo(t3, 0), tw::delay(wait))));
    }

    play_ = createSprite(this, "MS_play-button.png", Point(60, 1190 + phonePosChange), 7, 1, 1);
    play_->setAnchor(Point(0.5f, 1.0f));
    // The target is absolute, so phonePosChange moves only the point the button starts from; it
    // lands on (522, 560) on every device.
    play_->runTween(tw::elasticOut(tw::jumpTo(0.8, Point(522, 560), 50, 1), 0.8f));
    play_->runTween(tw::forever(tw::chain(tw::rotateTo(1.0, -10), tw::rotateTo(1.0, 10))));

    const eng::Extent playSize = play_->contentSize();
    // As a child of the button the rays travel, tilt and pulse with it while turning once every 6
    // s on their own.
    auto rays = eng::make<eng::ImageNode>("MS_rays.png");
    play_->addChild(rays, -7);  // behind the button
    rays->setPosition(playSize.w / 2, playSize.h / 2);
    rays_ = rays.get();
    rays_->runTween(tw::forever(tw::rotateBy(6.0, 360)));

    const float rowY = 120 - phonePosChange / 3;
    // Along the row the buttons stand 105 apart, and each portrait x is the landscape one less
    // 256, twice the 128 between the two design centres' x of 512 and 384.
    moreApps_ = createSprite(this, "more-appss.png", Point(byOrientation(654.f, 398.f), rowY), 5, 1, 1);
    moreApps_->runTween(wobble(39));
    rate_ = createSprite(this, "RateUs.png", Point(byOrientation(759.f, 503.f), rowY), 5, 1, 1);
    rate_->runTween(wobble(39));
    sound_ = createSprite(this, Music == 1 ? "Sound-On.png" : "Sound-OFF.png", Point(byOrientation(864.f, 608.f), rowY),
                          0, 1, 1);
    sound_->runTween(wobble(39));
    share_ = createSprite(this, "share.png", Point(byOrientation(969.f, 713.f), rowY), 5, 1, 1);
    share_->runTween(wobble(29));

    scheduleTouchRegister(2.0f);
}

// Gives the press feedback of a small button and blocks the screen for busyFade seconds, the time
// play_ takes to fade back to full opacity. Keep busyFade at 0.5 or more: the pulse lasts 0.2 +
// 0.3 s, and a shorter block would let a second tap start another pulse over it.
void MainScreen::pressSmallButton(eng::ImageNode* button, double busyFade) {
    TapButton();
    markBusy(play_);
    play_->runTween(tw::fadeIn(busyFade));
    button->runTween(tw::chain(tw::scaleTo(0.2, 0.9f), tw::scaleTo(0.3, 1.0f)));
}

bool MainScreen::onTouchBegan(const eng::Touch& touch) {
    touchPoint_ = toNodeSpace(touch.location);
    if (isBusy(play_)) return false;
    const Point p = touchPoint_;

    // The boxes are tested in turn and the first hit takes the tap, so the title, tested last,
    // reacts only where no button lies over it.
    if (play_->boundingBox().contains(p)) {
        markBusy(play_);  // stays: the scene is being left
        setParticle(this, p, false);
        play_->runTween(tw::chain(tw::scaleTo(0.2, 0.9f), tw::scaleTo(0.3, 1.0f),
                                  tw::call([this] { nav::goTo(this, nav::levelMap(), true); })));
    } else if (moreApps_->boundingBox().contains(p)) {
        pressSmallButton(moreApps_, 1.0);
        BridgeClass::moreApps();
    } else if (rate_->boundingBox().contains(p)) {
        pressSmallButton(rate_, 1.0);
        BridgeClass::rateUs();
    } else if (share_->boundingBox().contains(p)) {
        pressSmallButton(share_, 1.0);
        // The capture is taken at layer scale 1, also on phones.
        const float sx = scaleX(), sy = scaleY();
        // captureRunningScene() undoes the stage's y scale but not this layer's, so that is done
        // here. The two axes are saved apart because the phone adaptation scales just one of them.
        setScale(1.0f);
        BridgeClass::shareImage(capture_);
        setScale(sx, sy);
    } else if (sound_->boundingBox().contains(p)) {
        pressSmallButton(sound_, 0.5);
        eng::Audio& audio = eng::conductor().audio();
        const bool turnOff = Music == 1;
        // The switch, the picture and both volumes change together; the constructor picks the
        // picture from Music alone, so a switch left behind would show the wrong one on the next
        // visit.
        Music = turnOff ? 0 : 1;
        sound_->setImage(turnOff ? "Sound-OFF.png" : "Sound-On.png");
        audio.setMusicVolume(turnOff ? kMinimumVolume : 1.0f);
        audio.setEffectsVolume(turnOff ? kMinimumVolume : 1.0f);
    } else if (title_->boundingBox().contains(p)) {
        if (!isBusy(title_)) {
            // The mark lasts 2 s, as long as the trail takes along its path, so repeated taps
            // don't stack trails. play_ is left unmarked and the buttons stay usable meanwhile.
            markBusy(title_);
            title_->runTween(tw::fadeIn(2.0));
            ParticlePos();
        }
    }
    return true;
}

void MainScreen::ParticlePos() {
    playSound("TitleTap.mp3");
    auto trail = eng::make<eng::EmitterNode>("ToolCompletion.plist", eng::conductor().textures());
    trail->setPosition(kTitleTapPath.front());
    addChild(trail, 100);
    // Emission lasts as long as the 2 s path below, so particles are given off along its full
    // length; change the two together.
    trail->setDuration(2.0f);
    trail->setScale(0.3f);
    const eng::Rgba white(1, 1, 1, 1);
    trail->setStartColor(white);
    trail->setStartColorVariance(white);
    trail->setEndColor(white);
    trail->setEndColorVariance(white);
    trail->setTotalParticles(150);
    trail->setAutoRemoveOnFinish(true);
    trail->runTween(tw::splineTo(2.0, kTitleTapPath, 1.0f));
}

void MainScreen::onKeyReleased(eng::KeyCode key) {
    // A press during the busy time is ignored, which keeps a repeated back key from asking the
    // host for the exit popup again within the second.
    if (key != eng::KeyCode::Back || isBusy(play_)) return;
    markBusy(play_);
    play_->runTween(tw::fadeIn(1.0));
    BridgeClass::exitGameAdPopup();
}
