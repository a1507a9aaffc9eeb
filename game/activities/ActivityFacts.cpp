#include "game/activities/ActivityFacts.h"

namespace {

// Levels 3 and 5 are one scene class that tells hand from leg by whichLevel.
const ActivityFacts kFacts[10] = {
    {"MakeupView", 1, true, "MakeupView_%d", 1.0f, 100, 2, 0, false},
    {"GajraView", 2, true, "GajraView_%d", 2.0f, 10, 3, 3, false},
    {"HandBackMehndi", 3, false, "HandMehndi_%d", 1.0f, 100, 4, 4, false},
    {"HandDecoration", 4, true, "HandDecoration_%d", 2.0f, 100, 5, 5, false},
    {"HandBackMehndi", 5, false, "LegMehndi_%d", 1.0f, 100, 6, 6, false},
    {"LegDecoration", 6, true, "LegDecoration_%d", 2.0f, 100, 7, 0, false},
    {"KamarBandh", 7, true, "KamarBandh_%d", 2.0f, 100, 8, 0, false},
    {"DressupView", 8, true, "DressupView_%d", 2.0f, 100, 9, 0, false},
    {"MenDressup", 9, true, "MenDressup_%d", 2.0f, 100, 10, 0, false},
    {"PhotoShoot", 10, true, nullptr, 2.0f, 100, 0, 0, true},
};

}  // namespace

const ActivityFacts& activityFacts(int level) {
    if (level < 1 || level > 10) level = 1;
    return kFacts[level - 1];
}
