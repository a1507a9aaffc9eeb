#include "game/top/Routes.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "game/activities/BrideFigure.h"
#include "game/activities/GroomFigure.h"
#include "game/activities/HandDecoration.h"
#include "game/app/Globals.h"
#include "game/screens/LevelScreen.h"
#include "game/screens/LoadingLayer.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/LoadingVideo.h"
#include "game/screens/MainScreen.h"
#include "game/top/Levels.h"

namespace {

eng::Stage* stageOf(const eng::SceneNode* node) {
    for (const eng::SceneNode* n = node; n; n = n->parent()) {
        if (n->parent() == nullptr) return dynamic_cast<eng::Stage*>(const_cast<eng::SceneNode*>(n));
    }
    return eng::conductor().runningStage();
}

// Whether the stage of `from` may change the scene now: it is the top of
// the stack as this frame's end will leave it (a push asked for in the same
// frame, by a tap, lies above it), and it is not being left already (a
// second request, from a step it runs while fading out). A request that
// cannot happen is dropped and marks nothing.
bool mayAct(const eng::Stage* stage, const char* what) {
    if (!stage) return true;
    if (stage->leaving()) {
        eng::logDebug("%s: %s is already being left; the request is dropped", what, stage->className().c_str());
        return false;
    }
    const std::vector<eng::Stage*> after = eng::conductor().stackAfterChanges();
    if (after.empty() || after.back() != stage) {
        eng::logDebug("%s: %s is not the scene on top; the request is dropped", what, stage->className().c_str());
        return false;
    }
    return true;
}

// The stage of `from` is left once: from here on its own requests are dropped.
bool departFrom(const eng::SceneNode* from, const char* what) {
    eng::Stage* stage = stageOf(from);
    if (!mayAct(stage, what)) return false;
    if (stage) stage->markLeaving();
    return true;
}

// A level the table does not hold leads to the map (with the table's error
// in the log), as an unknown route code would.
int routeCodeOf(nav::Destination to) {
    switch (to.place) {
        case nav::Place::Title:
            return route::kTitle;
        case nav::Place::Level: {
            const Level* level = levelNumbered(to.level);
            return level ? level->routeCode : route::kLevelMap;
        }
        case nav::Place::LevelMap:
            return route::kLevelMap;
        case nav::Place::MapFromHostBack:
            return route::kMapFromHostBack;
    }
    return route::kLevelMap;
}

// The atlas of the scene a route code shows (the art pack makes one per
// scene, its start pages holding what the scene shows when it opens): its
// start pages are decoded while the loading screen waits, so the scene's
// first frame finds its textures ready, and the images several scenes share
// are taken from its pages so that the scene draws in few calls.
const char* atlasOfRoute(int code) {
    if (code == route::kTitle) return "title";
    if (code == route::kLevelMap || code == route::kMapFromHostBack) return "map";
    const Level* level = levelOfRoute(code);
    return level ? level->place.atlas : nullptr;
}

std::vector<MapLevel> mapLevels() {
    std::vector<MapLevel> spots;
    for (const Level& l : levels()) {
        const LevelPlace& p = l.place;
        spots.push_back({l.facts.level, eng::Point(p.mapX, p.mapY), eng::Point(p.labelDx, p.labelDy)});
    }
    return spots;
}
// Kept for the whole run: the loading screen's pictures (every scene leads
// to one), and the sparkle a tap on the title or the map shows, from the
// pack's small shared page, so that no tap uploads a page for it.
const std::vector<std::string> kResidentImages = {"LoadingScreen.png", "LoadingText.png", "LoadingTextDot.png",
                                                  "ParticleSoft.png"};

// The scene's figures are dressed from the look state when it is made: the
// choices of earlier levels may lie on its later pages, decoded ahead too.
void preloadRoute(int code) {
    std::vector<std::string> look = BrideFigure::lookPictures();
    for (const std::vector<std::string>& more : {GroomFigure::lookPictures(), HandDecoration::lookPictures()})
        look.insert(look.end(), more.begin(), more.end());
    if (const char* atlas = atlasOfRoute(code)) eng::conductor().textures().preloadAtlas(atlas, look);
}

// The scene that follows a loading screen with this code; empty for a code
// that leads nowhere.
eng::Ref<eng::Stage> sceneOfRoute(int code, const ScreenCapture& capture) {
    if (code == route::kTitle) return MainScreen::createScene(capture);
    if (code == route::kLevelMap || code == route::kMapFromHostBack) return LevelScreen::createScene(mapLevels());
    if (const Level* level = levelOfRoute(code)) return level->make(level->facts, capture);
    return {};
}

}  // namespace

void Routes::goTo(const eng::SceneNode* from, nav::Destination to, bool withAd) {
    if (!departFrom(from, "leaving a scene")) return;
    const int code = routeCodeOf(to);
    eng::conductor().replaceStageFaded(LoadingScreen::createScene(code, withAd), 1.0);
    preloadRoute(code);
}

void Routes::watchRewardedVideo(const eng::SceneNode* from) {
    if (!mayAct(stageOf(from), "rewarded video")) return;
    eng::conductor().pushStage(LoadingVideo::createScene(route::kVideoReturn, true));
}

void Routes::followRoute(const eng::SceneNode* loadingScreen, int routeCode, bool returnsBelow) {
    if (!departFrom(loadingScreen, "routing")) return;
    eng::Conductor& c = eng::conductor();
    if (routeCode == route::kVideoReturn && returnsBelow) {
        c.popStage();
        return;
    }
    eng::Ref<eng::Stage> next = sceneOfRoute(routeCode, capture_);
    if (!next) {
        // Nobody is left on a loading screen: an unknown code leads to the map.
        eng::logWarn("%s: route code %d leads nowhere, going to the level map",
                     stageOf(loadingScreen)->className().c_str(), routeCode);
        next = LevelScreen::createScene(mapLevels());
    }
    c.replaceStageFaded(next, 1.0);
}

void Routes::hostBackKey() {
    eng::Conductor& c = eng::conductor();
    // The stack as the frame's end will leave it: a loading video asked for
    // by a tap in this same frame is already on it.
    const std::vector<eng::Stage*> stack = c.stackAfterChanges();
    if (keyBackPopupAction == 0) {
        if (!stack.empty()) goTo(stack.back(), nav::title(), false);
        return;
    }
    // From a level: through a loading screen to the level map. A loading
    // video pushed over the level goes first; left running under the fade,
    // its own steps would show the video and then pop the loading screen
    // that replaced it, back to the level.
    for (size_t n = stack.size(); n > 1; --n) {
        eng::Stage* top = stack[n - 1];
        for (const auto& child : top->children()) {
            if (auto* loading = dynamic_cast<LoadingLayer*>(child.get())) loading->abandon();
        }
        top->markLeaving();
        c.popStage();
    }
    if (stack.empty()) return;
    goTo(stack.front(), {nav::Place::MapFromHostBack, 0}, true);
}

void Routes::showFirstScene() {
    eng::conductor().textures().keepResident(kResidentImages);
    eng::conductor().runStage(LoadingScreen::createScene(route::kTitle, false));
    preloadRoute(route::kTitle);
}
