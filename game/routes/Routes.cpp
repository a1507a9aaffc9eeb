// The top of the game: the one file that knows both the screens and the
// level scenes. It turns the destinations that scenes ask for into loading
// screens with their route codes, and a loading screen's route code into
// the scene that follows it. The route codes live here and nowhere else.
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "game/activities/ActivityFacts.h"
#include "game/activities/BrideFigure.h"
#include "game/activities/GroomFigure.h"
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

// The atlas of the scene a destination shows (the art pack makes one per
// scene, its start pages holding what the scene shows when it opens): its
// start pages are decoded while the loading screen waits, so the scene's
// first frame finds its textures ready, and the images several scenes share
// are taken from its pages so that the scene draws in few calls.
struct RouteAtlas {
    int route;
    const char* atlas;
};
const RouteAtlas kRouteAtlases[] = {
    {kRouteTitle, "title"}, {kRouteLevelMap, "map"}, {kRouteBackToMap, "map"},
    {1, "level1"},          {2, "level2"},           {3, "level3"},
    {4, "level4"},          {5, "level5"},           {6, "level6"},
    {7, "level7"},          {8, "level8"},           {9, "level9"},
    {10, "level10"},
};
// Kept for the whole run: every loading screen shows them, and every scene
// leads to one.
const std::vector<std::string> kResidentImages = {"LoadingScreen.png", "LoadingText.png", "LoadingTextDot.png"};

// The scene's figures are dressed from the look state when it is made: the
// choices of earlier levels may lie on its later pages, decoded ahead too.
void preloadRoute(int code) {
    std::vector<std::string> look = BrideFigure::lookPictures();
    const std::vector<std::string> groom = GroomFigure::lookPictures();
    look.insert(look.end(), groom.begin(), groom.end());
    for (const RouteAtlas& r : kRouteAtlases) {
        if (r.route == code) eng::conductor().textures().preloadAtlas(r.atlas, look);
    }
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
