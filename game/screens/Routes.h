// The route table: which scene follows a loading screen, by route code.
// Every scene that a loading screen can lead to has its row here.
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

// The factory for a scene code, or nullptr when the table has no such code.
SceneFactory sceneForRoute(int code);
