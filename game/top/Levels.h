// The levels of the game, one row a level: the only list of them. Each row
// holds what the activity scene frame needs (its facts), the factory of its
// scene, the route code a loading screen carries to it, and where it stands
// outside its scene (its atlas, map spot and name plate, LevelPlaces.h).
// The level count is this table's size; everything below the top floor is
// handed its own row or the part of the table it shows.
//
// Adding a level: its row here (and its place in LevelPlaces.h, in the same
// order), its scene class and its art.
#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Stage.h"
#include "game/activities/ActivityFacts.h"
#include "game/app/ScreenCapture.h"
#include "game/top/LevelPlaces.h"

// A level scene made from its facts; it captures photos with `capture`.
using SceneFactory = eng::Ref<eng::Stage> (*)(const ActivityFacts& facts, const ScreenCapture& capture);

struct Level {
    ActivityFacts facts;
    SceneFactory make = nullptr;
    int routeCode = 0;  // the loading screen's code that leads to this level
    LevelPlace place;
};

// The route codes of the screens that are no level. A level's code is its
// row's; none may be one of these (checked where the table is written).
namespace route {
constexpr int kTitle = 0;
constexpr int kVideoReturn = 11;  // the rewarded-video screen returns to the scene below
constexpr int kLevelMap = 20;
constexpr int kMapFromHostBack = 100000;  // the host's back key from a level: the map
}  // namespace route

// Every level, in level order.
const std::vector<Level>& levels();
// The row of level `number`; nullptr (and an error in the log) for a
// number that is no level's.
const Level* levelNumbered(int number);
// The row a route code leads to; nullptr for a code that is no level's.
const Level* levelOfRoute(int routeCode);
// The lock keys the very first launch writes true, in the order it writes
// them: slot by slot, each slot in level order.
std::vector<std::string> firstLaunchLocks();
