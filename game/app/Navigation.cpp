/*
 * Forwards each scene request to the one installed Navigator; without one, the request is logged
 * and dropped.
 */
#include "game/app/Navigation.h"

#include "engine/base/Log.h"

namespace nav {

namespace {

// Not owned. Whoever installs a navigator must clear this with setNavigator(nullptr) before
// destroying it, or the next request follows a dangling pointer.
Navigator* gNavigator = nullptr;

Navigator* navigator(const char* request) {
    if (!gNavigator) eng::logWarn("%s: no game is running to take the request; dropped", request);
    return gNavigator;
}

}  // namespace

void setNavigator(Navigator* navigator) { gNavigator = navigator; }

void goTo(const eng::SceneNode* from, Destination to, bool withAd) {
    if (Navigator* n = navigator("leaving a scene")) n->goTo(from, to, withAd);
}

void watchRewardedVideo(const eng::SceneNode* from) {
    if (Navigator* n = navigator("rewarded video")) n->watchRewardedVideo(from);
}

void followRoute(const eng::SceneNode* loadingScreen, int routeCode, bool returnsBelow) {
    if (Navigator* n = navigator("routing")) n->followRoute(loadingScreen, routeCode, returnsBelow);
}

}  // namespace nav
