#include "game/activities/ActivityFacts.h"

namespace {

using L = ClusterLayout;

// Levels 3 and 5 are one scene class that tells hand from leg by whichLevel.
const ActivityFacts kFacts[10] = {
    {"MakeupView", 1, true, "MakeupView_%d", 1.0f, 100, L::MenuLeftNextRight, 2, 0},
    {"GajraView", 2, true, "GajraView_%d", 2.0f, 10, L::MenuLeftNextRight, 3, 3},
    {"HandBackMehndi", 3, false, "HandMehndi_%d", 1.0f, 100, L::MenuLeftNextRight, 4, 4},
    {"HandDecoration", 4, true, "HandDecoration_%d", 2.0f, 100, L::MenuLeftNextRight, 5, 5},
    {"HandBackMehndi", 5, false, "LegMehndi_%d", 1.0f, 100, L::MenuLeftNextRight, 6, 6},
    {"LegDecoration", 6, true, "LegDecoration_%d", 2.0f, 100, L::BothRight, 7, 0},
    {"KamarBandh", 7, true, "KamarBandh_%d", 2.0f, 100, L::MenuLeftNextRight, 8, 0},
    {"DressupView", 8, true, "DressupView_%d", 2.0f, 100, L::MenuLeftNextRight, 9, 0},
    {"MenDressup", 9, true, "MenDressup_%d", 2.0f, 100, L::MenuLeftNextRight, 10, 0},
    {"PhotoShoot", 10, true, nullptr, 2.0f, 100, L::MenuAndCamera, 0, 0},
};

}  // namespace

const ActivityFacts& activityFacts(int level) {
    if (level < 1 || level > 10) level = 1;
    return kFacts[level - 1];
}
