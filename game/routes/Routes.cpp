// The top of the game: the one file that knows both the screens and the
// level scenes. It turns the destinations that scenes ask for into loading
// screens with their route codes, and a loading screen's route code into
// the scene that follows it. The route codes live here and nowhere else.
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/conductor/Conductor.h"
#include "engine/nodes/Stage.h"
#include "engine/render/Texture.h"
#include "game/activities/ActivityFacts.h"
#include "game/app/Globals.h"
#include "game/app/Navigation.h"
#include "game/screens/LevelScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/LoadingVideo.h"
#include "game/screens/MainScreen.h"

namespace {

constexpr int kRouteTitle = 0;
// Levels 1..10 are route codes 1..10.
// The rewarded-video screen returns to the scene that pushed it.
constexpr int kRouteReturn = 11;
constexpr int kRouteLevelMap = 20;
// The host's back key from a level; leads to the level map like 20.
constexpr int kRouteBackToMap = 100000;

eng::Stage* stageOf(const eng::SceneNode* node) {
    for (const eng::SceneNode* n = node; n; n = n->parent()) {
        if (n->parent() == nullptr) return dynamic_cast<eng::Stage*>(const_cast<eng::SceneNode*>(n));
    }
    return eng::conductor().runningStage();
}

// The stage of `from` may ask to be left once; a second request (from a
// step it runs while fading out) is dropped.
bool departFrom(const eng::SceneNode* from, const char* what) {
    eng::Stage* stage = stageOf(from);
    if (!stage) return true;
    if (stage->leaving()) {
        eng::logDebug("%s: %s is already being left; the request is dropped", what, stage->className().c_str());
        return false;
    }
    stage->markLeaving();
    return true;
}

int routeCodeOf(nav::Destination to) {
    switch (to.place) {
        case nav::Place::Title:
            return kRouteTitle;
        case nav::Place::Level:
            return to.level;
        case nav::Place::LevelMap:
            return kRouteLevelMap;
        case nav::Place::MapFromHostBack:
            return kRouteBackToMap;
    }
    return kRouteLevelMap;
}

// What a destination shows, decoded while its loading screen waits so the
// scene's first frame finds its textures ready. Names or name prefixes
// ('*') of the pack's images; a level without a row only has the frame's
// buttons ready.
struct RoutePreload {
    int route;
    std::vector<std::string> images;
};
const std::vector<std::string> kFrameButtons = {"setting_*", "Setting_Camera.png", "VideoLock.png"};
const RoutePreload kRoutePreloads[] = {
    {kRouteTitle, {"MS_*", "more-appss.png", "RateUs.png", "Sound-*", "share.png"}},
    {kRouteLevelMap, {"Level*", "home.png"}},
    {kRouteBackToMap, {"Level*", "home.png"}},
    // Levels: their own images, the bride's or groom's figure and the item
    // chooser's where they show them.
    {1, {"makeup bg.png", "MV_*", "SV_*", "DV_*", "Panel*", "SP_*"}},
    {2, {"GV_*"}},
    {3, {"HM_*", "LM_*", "Hand*", "Leg*", "Panel*"}},
    {4, {"Hand_bg.png", "HD_*", "HM_*"}},
    {5, {"HM_*", "LM_*", "Hand*", "Leg*", "Panel*"}},
    {6, {"Hand_bg.png", "LD_*"}},
    {7, {"KB_*"}},
    {8, {"DV_*", "MV_*", "SV_*", "HD_*", "KB_*", "Panel*", "SP_*"}},
    {9, {"MDV_*", "MD_*", "SP_*", "Panel*"}},
    {10, {"PhotoShoot*", "MD_*", "MDV_*", "MV_*", "DV_*", "SV_*", "HD_*", "KB_*"}},
};
// Kept for the whole run: every loading screen shows its images, and every
// scene leads to one; the buttons most scenes show (one atlas page holds
// them all).
const std::vector<std::string> kResidentImages = {"LoadingScreen.png",  "LoadingText.png",  "LoadingTextDot.png",
                                                  "home.png",           "setting_Menu.png", "setting_next.png",
                                                  "Setting_Camera.png", "VideoLock.png"};

void preloadRoute(int code) {
    std::vector<std::string> images;
    if (code >= 1 && code <= 10) images = kFrameButtons;
    for (const RoutePreload& p : kRoutePreloads) {
        if (p.route == code) images.insert(images.end(), p.images.begin(), p.images.end());
    }
    if (!images.empty()) eng::conductor().textures().preload(images);
}

// The scene that follows a loading screen with this code; empty for a code
// that leads nowhere.
eng::Ref<eng::Stage> sceneOfRoute(int code) {
    if (code == kRouteTitle) return MainScreen::createScene();
    if (code == kRouteLevelMap || code == kRouteBackToMap) return LevelScreen::createScene();
    if (code >= 1 && code <= 10) {
        const ActivityFacts* facts = findActivityFacts(code);
        if (facts && facts->make) return facts->make(*facts);
    }
    return {};
}

}  // namespace

namespace nav {

void goTo(const eng::SceneNode* from, Destination to, bool withAd) {
    if (!departFrom(from, "leaving a scene")) return;
    eng::conductor().replaceStageFaded(LoadingScreen::createScene(routeCodeOf(to), withAd), 1.0);
    preloadRoute(routeCodeOf(to));
}

void watchRewardedVideo(const eng::SceneNode*) {
    eng::conductor().pushStage(LoadingVideo::createScene(kRouteReturn, true));
}

void followRoute(const eng::SceneNode* loadingScreen, int routeCode, bool returnsBelow) {
    if (!departFrom(loadingScreen, "routing")) return;
    eng::Conductor& c = eng::conductor();
    if (routeCode == kRouteReturn && returnsBelow) {
        c.popStage();
        return;
    }
    eng::Ref<eng::Stage> next = sceneOfRoute(routeCode);
    if (!next) {
        // Nobody is left on a loading screen: an unknown code leads to the map.
        eng::logWarn("%s: route code %d leads nowhere, going to the level map",
                     stageOf(loadingScreen)->className().c_str(), routeCode);
        next = LevelScreen::createScene();
    }
    c.replaceStageFaded(next, 1.0);
}

void hostBackKey() {
    eng::Conductor& c = eng::conductor();
    if (keyBackPopupAction == 0) {
        goTo(c.runningStage(), title(), false);
        return;
    }
    // From a level: through a loading screen to the level map. A loading
    // video pushed over the level goes first; left running under the fade,
    // its own steps would show the video and then pop the loading screen
    // that replaced it, back to the level.
    const auto& stack = c.stack();
    for (size_t n = stack.size(); n > 1; --n) {
        eng::Stage* top = stack[n - 1].get();
        for (const auto& child : top->children()) {
            if (auto* loading = dynamic_cast<LoadingLayer*>(child.get())) loading->abandon();
        }
        top->markLeaving();
        c.popStage();
    }
    if (stack.empty()) return;
    goTo(stack.front().get(), {Place::MapFromHostBack, 0}, true);
}

void showFirstScene() {
    eng::conductor().textures().keepResident(kResidentImages);
    eng::conductor().runStage(LoadingScreen::createScene(kRouteTitle, false));
    preloadRoute(kRouteTitle);
}

}  // namespace nav
