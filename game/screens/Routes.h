// The route table: what follows a loading screen, by route code. Every
// scene that a loading screen can lead to has its row here, and so has the
// loading video's return to the scene below it.
#pragma once
#include "engine/base/Ref.h"
#include "engine/nodes/Stage.h"

// Code 11: the loading video returns to the scene that pushed it.
constexpr int kRouteReturn = 11;
// Code 20: the level map.
constexpr int kRouteLevelMap = 20;
// The host's back key while a level is played: leads to the level map.
constexpr int kRouteBackToMap = 100000;

using SceneFactory = eng::Ref<eng::Stage> (*)();

struct Route {
    int code;
    // The scene that replaces the loading screen through the fade; nullptr
    // for the return to the scene below, which only the loading video makes.
    SceneFactory scene;
};

// The row of a code, or nullptr when the table has none.
const Route* findRoute(int code);
