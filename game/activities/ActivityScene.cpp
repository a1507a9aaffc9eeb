#include "game/activities/ActivityScene.h"

#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/nodes/ColorPane.h"
#include "engine/scene/Conductor.h"
#include "engine/store/KeyStore.h"
#include "engine/tween/Tween.h"
#include "game/app/BridgeClass.h"
#include "game/app/Globals.h"
#include "game/app/Navigation.h"
#include "game/app/PhotoAlbum.h"
#include "game/app/SceneHelpers.h"
#include "game/app/ScreenCapture.h"
#include "game/app/StoreKeys.h"

using eng::Point;
namespace tw = eng::tw;

namespace {

const char* const kPollingKey = "updateCheckForVideo";
const char* const kEnableTouchKey = "EnableTouch";

// A settings button's spot; portrait phones raise it by phonePosChange.
struct Spot {
    Point landscape, portrait;
    Point at() const { return byOrientation(landscape, portrait) + Point(0, phoneShiftY()); }
};
struct ClusterSpots {
    ClusterLayout layout;
    Spot menu;
    Spot second;  // the next button, or the camera
};
constexpr ClusterSpots kClusters[] = {
    {ClusterLayout::MenuLeftNextRight, {{60, 708}, {60, 964}}, {{964, 708}, {708, 964}}},
    {ClusterLayout::BothRight, {{964, 708}, {708, 964}}, {{964, 608}, {708, 864}}},
    {ClusterLayout::MenuAndCamera, {{60, 708}, {60, 964}}, {{60, 608}, {60, 864}}},
};

const ClusterSpots& clusterSpots(ClusterLayout layout) {
    for (const ClusterSpots& c : kClusters) {
        if (c.layout == layout) return c;
    }
    return kClusters[0];
}

}  // namespace

ActivityScene::ActivityScene(const ActivityFacts& facts) : facts_(facts) {}

void ActivityScene::build() {
    // The one place a level writes whichLevel; the henna scene of levels 3
    // and 5 leaves it as the map or the previous level's next button set it.
    if (facts_.writesLevel) whichLevel = facts_.level;
    applyPhoneAdaptation(this);
    nextAd_ = true;
    background_ = createSpriteBG(this, backgroundImage(), designCentre(), 0, 1, 1);
    createContent();
    addLocks();

    const auto z = static_cast<unsigned>(facts_.clusterZ);
    const ClusterSpots& spots = clusterSpots(facts_.cluster);
    menu_ = createSprite(this, "setting_Menu.png", spots.menu.at(), z);
    if (facts_.cluster == ClusterLayout::MenuAndCamera) {
        camera_ = createSprite(this, "Setting_Camera.png", spots.second.at(), z);
    } else if (facts_.next != 0) {
        next_ = createSprite(this, "setting_next.png", spots.second.at(), z);
    }
    scheduleTouchRegister(facts_.listenerDelay);
}

std::string ActivityScene::lockKey(int slot) const { return lockKeyOf(facts_, slot); }

bool ActivityScene::checkIsToolLock(int slot) const {
    const std::string key = lockKey(slot);
    return !key.empty() && eng::keyStore().getBool(key);
}

eng::ImageNode* ActivityScene::addToolLock(eng::SceneNode* node, int slot) {
    const eng::Extent size = node->contentSize();
    eng::ImageNode* overlay = createSprite(node, "VideoLock.png", Point(size.w / 2, size.h / 2));
    const std::string key = lockKey(slot);
    lockOverlays_[key] = overlay;
    bool locked = checkIsToolLock(slot);
    // A scene that still has a locked item opens its next loading screen
    // without an advertisement, even after the item is unlocked.
    if (locked) nextAd_ = false;
    // A reward earned for this lock whose unlock was never stored (the game
    // was killed under the video) opens it now.
    eng::KeyStore& store = eng::keyStore();
    if (locked && store.getBool(keys::kVideoCompleted) && store.getString(keys::kVideoUnlockPending) == key) {
        storeUnlock(key);
        locked = false;
    }
    overlay->setVisible(locked);
    return overlay;
}

bool ActivityScene::tapLockable(int slot) {
    TapItem();
    if (!checkIsToolLock(slot)) return true;
    beginVideoUnlock(slot);
    return false;
}

void ActivityScene::beginVideoUnlock(int slot) {
    // Two locked taps before the video is up would ask for two videos and
    // unlock only the last: the first one asked for is the one.
    if (videoAsked_) return;
    videoAsked_ = true;
    // A reward left over from an earlier video must not unlock this item:
    // only a video watched from here on counts. The item it is for is kept
    // with it, so a reward that comes just before the game is killed still
    // unlocks it when its scene is made next.
    eng::KeyStore& store = eng::keyStore();
    store.beginBatch();
    store.setBool(keys::kVideoCompleted, false);
    store.setString(keys::kVideoUnlockPending, lockKey(slot));
    store.commitBatch();
    nav::watchRewardedVideo(this);
    checkForVideoCompletion();
}

void ActivityScene::storeUnlock(const std::string& key) {
    eng::KeyStore& store = eng::keyStore();
    store.beginBatch();
    store.setBool(key, false);
    store.setString(keys::kVideoUnlockPending, "");
    store.commitBatch();
}

void ActivityScene::checkForVideoCompletion() {
    schedule(kPollingKey, [this](float) { updateCheckForVideo(); });
}

void ActivityScene::updateCheckForVideo() {
    // The polling runs only while this scene is the one shown: the video
    // asked for is up (or was refused) and a new locked tap may ask again.
    videoAsked_ = false;
    if (!BridgeClass::checkRewardedVideoCompleted()) return;
    unschedule(kPollingKey);
    const std::string key = eng::keyStore().getString(keys::kVideoUnlockPending);
    auto it = lockOverlays_.find(key);
    if (it == lockOverlays_.end()) return;  // not one of this scene's locks
    it->second->setOpacity(0);
    storeUnlock(key);
}

void ActivityScene::HoldTouchOFF(float seconds) {
    DisableTouch();
    unschedule(kEnableTouchKey);
    scheduleOnce(
        kEnableTouchKey, [this] { EnableTouch(); }, seconds);
}

void ActivityScene::DisableTouch() {
    if (touchListener_) touchListener_->setEnabled(false);
}

void ActivityScene::EnableTouch() {
    if (touchListener_) touchListener_->setEnabled(true);
}

void ActivityScene::pressButton(eng::ImageNode* button, std::function<void()> then) {
    if (then) {
        button->runTween(tw::chain(tw::scaleTo(0.2, 0.9f), tw::scaleTo(0.2, 1.0f), tw::call(std::move(then))));
    } else {
        button->runTween(tw::chain(tw::scaleTo(0.2, 0.9f), tw::scaleTo(0.2, 1.0f)));
    }
}

void ActivityScene::giveCompletionSignal(float pulseScale, double pulseSeconds) {
    if (completed_ != 0) return;
    setParticle(this, designCentre(), true);
    if (next_) {
        next_->runTween(tw::forever(tw::chain(tw::scaleTo(pulseSeconds, pulseScale), tw::scaleTo(pulseSeconds, 1.0f))));
    }
    completed_ = 1;
}

void ActivityScene::menuAction() { nav::goTo(this, nav::levelMap(), true); }

void ActivityScene::nextAction() {
    // Written before the loading screen, which shows for a while: from the
    // press on, the game is on its way to the next level.
    whichLevel = facts_.next;
    nav::goTo(this, nav::level(facts_.next), nextAd_);
}

void ActivityScene::cameraAction() {
    TapButton();
    markBusy(menu_);
    menu_->runTween(tw::fadeIn(1.0));
    pressButton(camera_, nullptr);
    playSound("camera.mp3");
    // The photo is the scene as it stood when the button was pressed,
    // without the buttons over it, drawn now. It is read back after the
    // flash's first step, when the GL has drawn it, made a picture and
    // compressed on a worker meanwhile, and written once the flash is over.
    const bool drawn = drawPhoto();
    auto photo = std::make_shared<std::unique_ptr<PendingPhoto>>();
    auto flash = eng::make<eng::ColorPane>(eng::Rgb::white(), 255);
    addChild(flash, 1000);
    flash->setScale(5);
    flash->runTween(tw::chain({tw::fadeOut(0.1), tw::call([this, drawn, photo] {
                                   if (!drawn) return;
                                   eng::FramebufferPixels pixels = capture_.readAsShown();
                                   if (!pixels.rgba.empty()) *photo = std::make_unique<PendingPhoto>(std::move(pixels));
                               }),
                               tw::fadeIn(0.05), tw::fadeOut(0.09), tw::fadeIn(0.11), tw::fadeOut(0.07),
                               tw::fadeIn(0.1), tw::call([photo] {
                                   if (*photo) savePhoto(**photo);
                               }),
                               tw::removeSelf()}));
}

bool ActivityScene::drawPhoto() {
    std::vector<eng::SceneNode*> buttons = {menu_, next_, camera_};
    const std::vector<eng::SceneNode*> own = buttonsOutOfPhotos();
    buttons.insert(buttons.end(), own.begin(), own.end());
    std::vector<bool> shown;
    for (eng::SceneNode* b : buttons) {
        shown.push_back(b && b->visible());
        if (b) b->setVisible(false);
    }
    std::string why;
    const bool captured = capture_.drawAsShown(why);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) buttons[i]->setVisible(shown[i]);
    }
    if (!captured) eng::logWarn("photo: nothing to take it from (%s); no photo saved", why.c_str());
    return captured;
}

bool ActivityScene::onTouchBegan(const eng::Touch& touch) {
    touchPoint_ = toNodeSpace(touch.location);
    if (isBusy(menu_)) return false;
    const Point p = touchPoint_;
    bool handled = false;
    if (menu_->boundingBox().contains(p)) {
        TapButton();
        markBusy(menu_);
        pressButton(menu_, [this] { menuAction(); });
        handled = true;
    } else if (next_ && next_->boundingBox().contains(p)) {
        TapButton();
        markBusy(menu_);
        pressButton(next_, [this] { nextAction(); });
        handled = true;
    } else if (camera_ && camera_->boundingBox().contains(p)) {
        cameraAction();
        handled = true;
    }
    // Most scenes stop at a settings button; some try their own items all
    // the same (they lie away from the buttons, so a touch still acts once).
    if (handled && !facts_.itemsAfterSettings) return true;
    const bool claimed = touchItems(p);
    return handled || claimed;
}

void ActivityScene::onTouchMoved(const eng::Touch& touch) {
    touchPoint_ = toNodeSpace(touch.location);
    if (dragged_ && dragged_->parent()) {
        dragged_->setPosition(dragged_->parent()->toNodeSpace(toWorldSpace(touchPoint_)));
    }
}

void ActivityScene::onTouchEnded(const eng::Touch& touch) {
    touchPoint_ = toNodeSpace(touch.location);
    if (dragged_ && dragged_->parent()) {
        touchPoint_ = dragged_->parent()->toNodeSpace(toWorldSpace(touchPoint_));
    }
}
