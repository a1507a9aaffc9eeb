// How a scene asks to go somewhere. Scenes name a destination; which
// screen that is, and which route code the loading screen carries there,
// is known only to the top floor (game/top), the one place that sees both
// the screens and the level scenes. It hands its Navigator in at launch;
// everything below includes this header instead.
//
// A scene that has asked to leave cannot ask again: while the old scene
// keeps running under the fade, its own later requests (a delayed step, a
// loading screen's routing step) are dropped, so the first request wins.
#pragma once

namespace eng {
class SceneNode;
}

namespace nav {

enum class Place {
    Title,            // through a loading screen to the title screen
    Level,            // through a loading screen to level `level`
    LevelMap,         // through a loading screen to the level map
    MapFromHostBack,  // the host's back key from a level: to the map, with an advertisement
};

struct Destination {
    Place place = Place::Title;
    int level = 0;  // the level's number for Place::Level
};
inline Destination title() { return {Place::Title, 0}; }
inline Destination level(int n) { return {Place::Level, n}; }
inline Destination levelMap() { return {Place::LevelMap, 0}; }

// What the top floor provides; see the functions below.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void goTo(const eng::SceneNode* from, Destination to, bool withAd) = 0;
    virtual void watchRewardedVideo(const eng::SceneNode* from) = 0;
    virtual void followRoute(const eng::SceneNode* loadingScreen, int routeCode, bool returnsBelow) = 0;
};

// The navigator the running game asks (nullptr: none; every request is
// then dropped with a warning). The application object installs its own
// at construction and removes it when it goes.
void setNavigator(Navigator* navigator);

// Replaces the scene holding `from` through a 1 s fade by a loading screen
// for the destination, with an advertisement when `withAd` (and online).
void goTo(const eng::SceneNode* from, Destination to, bool withAd);
// Pushes the rewarded-video loading screen over the scene holding `from`;
// it returns to that scene.
void watchRewardedVideo(const eng::SceneNode* from);
// A loading screen's routing step: the scene its route code leads to (or
// back to the scene below, for the rewarded-video screen).
void followRoute(const eng::SceneNode* loadingScreen, int routeCode, bool returnsBelow);

}  // namespace nav
